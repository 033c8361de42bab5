// Contracts and arrays driven by their descriptions: empty creation, typed access by name, specified flags
// and stored predicates, errors naming the contract and element, and the lexical forms of decimals and dates.
#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"
#include "sample_service.h"
#include "tests/error_of.h"
#include "webservice_clients/runtime/array.h"
#include "webservice_clients/runtime/contract.h"
#include "webservice_clients/runtime/xs_types.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using soap::Array;
using soap::Contract;

using testsupport::ErrorOf;

// Builds contracts and arrays from the sample descriptions and reaches their elements by name or
// index, with the C++ type checked against the described one. Get reads plain values, while Held
// returns a pointer to an object the holder keeps. Setting an optional element marks it specified,
// and Stored depends on that mark. Failures are exceptions, and ErrorOf yields their text for
// comparison. The last test covers the accepted text forms of decimals and date-times.
TEST(Contract, IsCreatedEmpty) {
    const Contract c(sample::Todo);
    EXPECT_EQ(c.Get<int32_t>("Codigo"), 0);
    EXPECT_EQ(c.Get<std::string>("Nome"), "");
    EXPECT_FALSE(c.Get<bool>("Ativo"));
    EXPECT_EQ(c.Get<int64_t>("Longo"), 0);
    EXPECT_EQ(c.Get<int16_t>("Curto"), 0);
    EXPECT_EQ(c.Get<uint8_t>("Octeto"), 0);
    EXPECT_EQ(c.Get<double>("Real"), 0.0);
    EXPECT_EQ(c.Get<soap::EnumValue>("Cor").ordinal, 0);
    EXPECT_TRUE(c.Get<rtl::Variant>("Livre").IsEmpty());
    EXPECT_EQ(c.Held<soap::TXSDecimal>("Peso"), nullptr);
    EXPECT_EQ(c.Held<soap::TXSDateTime>("Quando"), nullptr);
    EXPECT_EQ(c.Held<Contract>("Principal"), nullptr);
    EXPECT_EQ(c.Held<Array>("Partes"), nullptr);
    EXPECT_EQ(c.Get<soap::IXMLDocument>("Documento"), nullptr);
    for (const soap::Element& e : sample::Todo.elements) {
        // Required elements have no specified flag and asking for it raises an error, so they are
        // skipped.
        if (!e.Optional()) continue;
        EXPECT_FALSE(c.Specified(e.name)) << e.name;
    }
}

// Which elements a serializer writes: optional ones only when specified, the others always.
TEST(Contract, StoredFollowsTheSpecifiedFlag) {
    Contract c(sample::Todo);
    EXPECT_TRUE(c.Stored("Codigo"));
    // Quando is required and therefore stored even though it holds no object yet.
    EXPECT_TRUE(c.Stored("Quando"));
    EXPECT_TRUE(c.Stored("Documento"));
    EXPECT_FALSE(c.Stored("Nome"));
    EXPECT_FALSE(c.Stored("Principal"));

    // These calls pass the values the elements already have, so the flag must come from the act of
    // setting and not from a changed value.
    c.Set("Nome", "");
    c.Set("Codigo", 0);
    c.Set("Cor", soap::EnumValue{0});
    c.Set("Partes", std::unique_ptr<Array>());
    EXPECT_TRUE(c.Specified("Nome")) << "an empty text marks the element specified";
    EXPECT_TRUE(c.Specified("Cor")) << "the first identifier marks the element specified";
    EXPECT_TRUE(c.Specified("Partes")) << "an empty array marks the element specified";
    EXPECT_TRUE(c.Stored("Nome"));
    c.Set("Nome", "outro");
    EXPECT_TRUE(c.Specified("Nome")) << "setting again keeps the flag";
    // The flag belongs to a single element: setting the others did not touch Livre.
    EXPECT_FALSE(c.Specified("Livre"));
}

TEST(Contract, TypedAccessByName) {
    Contract c(sample::Todo);
    c.Set("Codigo", 42);
    c.Set("Nome", std::string("Carga"));
    c.Set("Ativo", true);
    // 9000000000 does not fit in 32 bits, so a narrowed value would show up when it is read back.
    c.Set("Longo", int64_t{9000000000});
    // The argument's C++ type selects the check, so the cast is needed: a plain int is refused for
    // a short element even when its value would fit.
    c.Set("Curto", int16_t{-7});
    c.Set("Octeto", uint8_t{255});
    c.Set("Real", 1.5);
    c.Set("Cor", soap::EnumValue{1});
    c.Set("Livre", rtl::Variant("x"));
    // The decimal keeps its text as written, so the trailing zero of -12.50 must come back.
    c.Set("Peso", std::make_unique<soap::TXSDecimal>("-12.50"));
    c.Set("Quando", std::make_unique<soap::TXSDateTime>("2024-02-29T23:59:59.5-03:00"));
    EXPECT_EQ(c.Get<int32_t>("Codigo"), 42);
    EXPECT_EQ(c.Get<std::string>("Nome"), "Carga");
    EXPECT_TRUE(c.Get<bool>("Ativo"));
    EXPECT_EQ(c.Get<int64_t>("Longo"), 9000000000);
    EXPECT_EQ(c.Get<int16_t>("Curto"), -7);
    EXPECT_EQ(c.Get<uint8_t>("Octeto"), 255);
    EXPECT_EQ(c.Get<double>("Real"), 1.5);
    // Ordinals count from zero, so 1 selects the second identifier.
    EXPECT_EQ(sample::Cor.identifiers[c.Get<soap::EnumValue>("Cor").ordinal], "Verde");
    EXPECT_EQ(c.Get<rtl::Variant>("Livre").AsString(), "x");
    EXPECT_EQ(c.Held<soap::TXSDecimal>("Peso")->Text(), "-12.50");
    EXPECT_EQ(c.Held<soap::TXSDateTime>("Quando")->Text(), "2024-02-29T23:59:59.5-03:00");
}

TEST(Contract, ElementFormHasItsTypeClassElements) {
    Contract form(sample::TodoElement);
    form.Set("Nome", "x");
    EXPECT_TRUE(form.Specified("Nome"));
    Contract holder(sample::Todo);
    auto other = std::make_unique<Contract>(sample::Todo);
    // The check compares descriptions: both objects are contracts, but Principal accepts only
    // Parte.
    EXPECT_EQ(ErrorOf([&] { holder.Set("Principal", std::move(other)); }), "Todo.Principal holds Parte, not Todo");
}

TEST(Contract, ErrorsNameTheContractAndElement) {
    Contract c(sample::Todo);
    // The rows cover unknown names, with case being significant (nome is not Nome), values of the
    // wrong type, an ordinal outside the enumeration, a flag asked of a required element, and a
    // description that is no contract. Each action runs only inside ErrorOf.
    const struct {
        std::function<void()> action;
        std::string message;
    } cases[] = {
        {[&] { c.Set("Inexistente", 1); }, "Todo has no element Inexistente"},
        {[&] { (void)c.Get<int32_t>("nome"); }, "Todo has no element nome"},
        {[&] { c.Set("Nome", 1); }, "Todo.Nome holds string, not int"},
        {[&] { c.Set("Curto", 1); }, "Todo.Curto holds short, not int"},
        {[&] { (void)c.Held<Contract>("Peso"); }, "Todo.Peso holds decimal, not a contract"},
        {[&] { c.Set("Partes", std::make_unique<Array>(sample::ArrayOfstring)); },
         "Todo.Partes holds ArrayOfParte, not ArrayOfstring"},
        {[&] { c.Set("Cor", soap::EnumValue{2}); }, "Todo.Cor: 2 is no ordinal of Cor"},
        {[&] { (void)c.Specified("Codigo"); }, "Todo.Codigo is not optional and has no specified flag"},
        {[&] { Contract x(soap::xs::Decimal); }, "TXSDecimal is not a contract class"},
    };
    for (const auto& c2 : cases)
        EXPECT_EQ(ErrorOf(c2.action), c2.message);
    // The row with ordinal 2 tried to set Cor; the check comes before any change, so the flag
    // stays off.
    EXPECT_FALSE(c.Specified("Cor")) << "a refused value leaves the element as it was";
}

TEST(Array, ItemsByIndex) {
    Array names(sample::ArrayOfstring, 2);
    names.Set(1, "b");
    EXPECT_EQ(names.Get<std::string>(0), "");
    EXPECT_EQ(names.Get<std::string>(1), "b");
    // Growing from 2 to 3 adds an item at index 2, which starts as an empty text.
    names.SetLength(3);
    EXPECT_EQ(names.Length(), 3u);
    EXPECT_EQ(names.Get<std::string>(2), "");

    Array parts(sample::ArrayOfParte, 1);
    EXPECT_EQ(parts.Held<Contract>(0), nullptr);
    parts.Set(0, std::make_unique<Contract>(sample::Parte));
    // Held returns the item inside the array and not a copy, so the next Held call sees the new
    // name.
    parts.Held<Contract>(0)->Set("Nome", "p");
    EXPECT_EQ(parts.Held<Contract>(0)->Get<std::string>("Nome"), "p");

    // With length 3 the valid indexes are 0 to 2.
    EXPECT_EQ(ErrorOf([&] { (void)names.Get<std::string>(3); }), "ArrayOfstring has no item 3 (length 3)");
    EXPECT_EQ(ErrorOf([&] { names.Set(0, 5); }), "ArrayOfstring[0] holds string, not int");
    EXPECT_EQ(ErrorOf([&] { parts.Set(0, std::make_unique<Contract>(sample::Todo)); }),
              "ArrayOfParte[0] holds Parte, not Todo");
}

TEST(XSValues, LexicalForms) {
    // A sign, leading or trailing zeros and digits on just one side of the point are all accepted,
    // and the text is returned exactly as given.
    for (const char* text : {"0", "-1", "+1.5", ".5", "12.", "0012.3400"})
        EXPECT_EQ(soap::TXSDecimal(text).Text(), text);
    // Each text breaks the form in its own way: no digits at all, a comma, an exponent, a leading
    // space or a second point.
    for (const char* text : {"", "1,5", "1e3", "-", ".", " 1", "1.2.3"})
        EXPECT_EQ(ErrorOf([&] { soap::TXSDecimal d(text); }),
                  "'" + std::string(text) + "' is not an XML Schema decimal");
    // These lie at the edges of what is allowed: 29 February in a leap year, 24:00:00 as the end
    // of a day, the widest zone offset of 14 hours, a negative year and a year with five digits.
    for (const char* text : {"2024-02-29T00:00:00", "2024-01-31T23:59:59.999Z", "2024-01-01T24:00:00",
                             "-0044-03-15T12:00:00+14:00", "12024-01-01T00:00:00-03:00"})
        EXPECT_EQ(soap::TXSDateTime(text).Text(), text);
    // The counterparts just outside: 2023 is no leap year, 24:00:01 passes the end of the day, and
    // +15:00 exceeds the offset limit. A year 0000, a point without fraction digits, a blank in
    // place of T and a two-digit year are refused too.
    for (const char* text : {"2023-02-29T00:00:00", "2024-13-01T00:00:00", "2024-01-01", "2024-01-01T24:00:01",
                             "2024-01-01T10:60:00", "2024-01-01T10:00:00+15:00", "2024-01-01 10:00:00",
                             "0000-01-01T00:00:00", "2024-01-01T10:00:00.", "24-01-01T10:00:00"})
        EXPECT_EQ(ErrorOf([&] { soap::TXSDateTime d(text); }),
                  "'" + std::string(text) + "' is not an XML Schema dateTime");
    // Date and time add up because the date is a count of days and the time a fraction of one. The
    // 7 milliseconds are padded to .007, and no zone is written.
    EXPECT_EQ(soap::TXSDateTime(rtl::EncodeDate(2024, 3, 1) + rtl::EncodeTime(8, 30, 5, 7)).Text(),
              "2024-03-01T08:30:05.007");
}

} // namespace
