// Ownership in contracts and arrays: what a contract destroys and in which order, what a setter releases,
// and shared XML documents. Also built with AddressSanitizer, whose leak check guards every case here.
#include "ownership_probe.h"
#include "sample_service.h"
#include "webservice_clients/runtime/array.h"
#include "webservice_clients/runtime/contract.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using soap::Array;
using soap::Contract;
using soap_test::Log;
using soap_test::LoggedDecimal;
using soap_test::Probe;

// Fills contracts and arrays with probes that write their name to a log when destroyed, then
// compares the log with the expected order. Passing a unique_ptr to Set hands ownership to the
// holder, while Held gives back a plain pointer that the holder still owns. Each log is declared
// before the objects that write to it and so outlives them.
std::unique_ptr<Probe> Part(Log& log, const std::string& name) {
    return std::make_unique<Probe>(sample::Parte, log, name);
}

TEST(ContractOwnership, DestroysArraysFirstThenObjectsInDeclaredOrder) {
    Log log;
    {
        Probe todo(sample::Todo, log, "todo");
        auto reserva = Part(log, "reserva");
        // HeldBy has to come before the move below, after which reserva is null.
        reserva->HeldBy(todo, "Reserva");
        todo.Set("Reserva", std::move(reserva));
        auto principal = Part(log, "principal");
        principal->HeldBy(todo, "Principal");
        todo.Set("Principal", std::move(principal));
        // Peso is set last of the three single objects but goes first among them, since the
        // declared order decides and not the order of these calls.
        todo.Set("Peso", std::make_unique<LoggedDecimal>(log, "peso"));
        auto parts = std::make_unique<Array>(sample::ArrayOfParte, 3);
        parts->Set(0, Part(log, "item 0"));
        parts->Set(2, Part(log, "item 2")); // slot 1 stays empty
        todo.Set("Partes", std::move(parts));
        auto names = std::make_unique<Array>(sample::ArrayOfstring, 1);
        names->Set(0, "n");
        todo.Set("Nomes", std::move(names));
    }
    // The probe's own destructor runs before the contract's; then the arrays, then Peso, Principal and
    // Reserva in declared order, each field emptied before its object goes.
    EXPECT_EQ(log, (Log{"todo", "item 0", "item 2", "peso", "principal", "reserva"}));
}

TEST(ContractOwnership, NestedContractsAreDestroyedThroughEveryLevel) {
    Log log;
    {
        // Plain contracts log nothing, so the two decimals inside are the evidence that both
        // nested levels were destroyed. The item's decimal comes first because arrays go before
        // single objects.
        Contract todo(sample::Todo);
        auto principal = std::make_unique<Contract>(sample::Parte);
        principal->Set("Peso", std::make_unique<LoggedDecimal>(log, "peso of principal"));
        todo.Set("Principal", std::move(principal));
        auto parts = std::make_unique<Array>(sample::ArrayOfParte, 1);
        auto item = std::make_unique<Contract>(sample::Parte);
        item->Set("Peso", std::make_unique<LoggedDecimal>(log, "peso of item"));
        parts->Set(0, std::move(item));
        todo.Set("Partes", std::move(parts));
    }
    EXPECT_EQ(log, (Log{"peso of item", "peso of principal"}));
}

TEST(ContractOwnership, EmptyContractDestroysNothingElse) {
    Log log;
    {
        Probe todo(sample::Todo, log, "todo");
        // An array without items and a text hold nothing that logs, so only the probe's own name
        // may appear.
        todo.Set("Partes", std::make_unique<Array>(sample::ArrayOfParte));
        todo.Set("Nome", "x");
    }
    EXPECT_EQ(log, Log{"todo"});
}

TEST(ContractOwnership, SetterReleasesTheObjectItReplaces) {
    Log log;
    Contract todo(sample::Todo);
    todo.Set("Principal", Part(log, "first"));
    todo.Set("Principal", Part(log, "second"));
    EXPECT_EQ(log, Log{"first"});
    // A null pointer empties the element: "second" is destroyed at once and Held returns null.
    todo.Set("Principal", std::unique_ptr<Contract>());
    EXPECT_EQ(log, (Log{"first", "second"}));
    EXPECT_EQ(todo.Held<Contract>("Principal"), nullptr);

    todo.Set("Peso", std::make_unique<LoggedDecimal>(log, "old peso"));
    // The replacement is an ordinary decimal that does not log, so a new last entry can only come
    // from the old one.
    todo.Set("Peso", std::make_unique<soap::TXSDecimal>("2"));
    EXPECT_EQ(log.back(), "old peso");

    auto parts = std::make_unique<Array>(sample::ArrayOfParte, 1);
    parts->Set(0, Part(log, "old item"));
    todo.Set("Partes", std::move(parts));
    // Replacing an array destroys its items with it; the new array has length 0.
    todo.Set("Partes", std::make_unique<Array>(sample::ArrayOfParte));
    EXPECT_EQ(log.back(), "old item");
    EXPECT_EQ(todo.Held<Array>("Partes")->Length(), 0u);
}

// Guards the choice that giving a holder the object it holds keeps it, rather than destroying it and keeping
// a dangling reference.
TEST(ContractOwnership, SameObjectGivenAgainIsKept) {
    Log log;
    Contract todo(sample::Todo);
    todo.Set("Principal", Part(log, "kept"));
    Contract* held = todo.Held<Contract>("Principal");
    // This wraps a pointer the contract already owns in a second unique_ptr. It works only because
    // the setter recognises its own object and does not delete it; with any other holder the
    // object would have two owners.
    todo.Set("Principal", std::unique_ptr<Contract>(held));
    EXPECT_EQ(todo.Held<Contract>("Principal"), held);
    // Writing through the old pointer makes AddressSanitizer report the case where the object was
    // freed after all.
    held->Set("Nome", "still usable");

    todo.Set("Partes", std::make_unique<Array>(sample::ArrayOfParte, 1));
    Array* array = todo.Held<Array>("Partes");
    array->Set(0, Part(log, "item"));
    todo.Set("Partes", std::unique_ptr<Array>(array));
    Contract* item = array->Held<Contract>(0);
    // The same rule holds for a single array slot.
    array->Set(0, std::unique_ptr<Contract>(item));
    EXPECT_EQ(array->Held<Contract>(0), item);
    EXPECT_TRUE(log.empty());
}

TEST(ArrayOwnership, ItemsGoInOrderAndShrinkingDestroysTheRest) {
    Log log;
    {
        Array parts(sample::ArrayOfParte, 4);
        parts.Set(0, Part(log, "0"));
        parts.Set(1, Part(log, "1"));
        parts.Set(3, Part(log, "3"));
        // Going from 4 to 2 drops slots 2 and 3; slot 2 is empty, so only "3" is logged.
        parts.SetLength(2);
        EXPECT_EQ(log, Log{"3"});
        parts.Set(1, Part(log, "1b"));
        EXPECT_EQ(log, (Log{"3", "1"}));
    }
    // Leaving the block destroys the remaining slots from the front: "0", then "1b", which had
    // replaced "1".
    EXPECT_EQ(log, (Log{"3", "1", "0", "1b"}));
}

TEST(ContractOwnership, SharedDocumentOutlivesTheContract) {
    auto document = std::make_shared<soap::TXMLDocument>("<xs:schema/>");
    {
        Contract todo(sample::Todo);
        todo.Set("Documento", document);
        // One reference is held by the local variable and one by the contract.
        EXPECT_EQ(document.use_count(), 2);
        // The temporary adds a reference only during the call, and the one stored before is given
        // up, so the count is 2 again.
        todo.Set("Documento", soap::IXMLDocument(document));
        EXPECT_EQ(document.use_count(), 2) << "the contract holds one reference";
    }
    EXPECT_EQ(document.use_count(), 1);
    EXPECT_EQ(document->XML(), "<xs:schema/>");
}

} // namespace
