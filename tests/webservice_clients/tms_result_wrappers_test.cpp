// The result and paging wrappers: 68 types in DUD.WebService with the generic names of the services, their
// elements and flags, the payload's specified flag, and (under the sanitizers) a wrapper releasing its page
// and the page's items.
#include "webservice_clients/runtime/array.h"
#include "webservice_clients/runtime/contract.h"
#include "webservice_clients/tms/arrays.h"
#include "webservice_clients/tms/contracts.h"
#include "webservice_clients/tms/result_wrappers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace soap::flag;

// Writes one line per element in declared order: name, XSD type name, flags as a number and, for
// arrays, the item name. The Itens element of PaginacaoOfint gives "Itens ArrayOfint 5 items int".
std::string ElementsText(const soap::RemotableClass& cls) {
    std::string text;
    for (const soap::Element& e : cls.elements)
        text += std::string(e.name) + " " + std::string(e.type->XsdName()) + " " + std::to_string(e.flags) +
                (e.itemName.empty() ? "" : " items " + std::string(e.itemName)) + "\n";
    return text;
}

TEST(TmsResultWrappers, NamesElementsAndFlags) {
    // A name cannot start with both prefixes, so 49 and 19 adding up to the 68 types proves that
    // no type falls outside the two kinds.
    int retorno = 0, paginacao = 0;
    for (const tms::DataModelType& entry : tms::kResultWrapperTypes.types) {
        EXPECT_EQ(entry.nameSpace, "DUD.WebService");
        const std::string_view name = entry.type->name;
        if (name.starts_with("RetornoOf")) ++retorno;
        if (name.starts_with("PaginacaoOf")) ++paginacao;
    }
    EXPECT_EQ(retorno, 49);
    EXPECT_EQ(paginacao, 19);
    EXPECT_EQ(tms::kResultWrapperTypes.types.size(), 68u);

    // The wrappers compared here share three leading elements and a closing Status, with Objeto
    // between them. The payload is therefore elements[3], the index used below.
    const std::string head = "CodigoMensagem int 1\nDataRetorno string 5\nMensagem string 5\n";
    const std::string status = "Status boolean 1\n";
    EXPECT_EQ(ElementsText(tms::RetornoOfboolean), head + "Objeto boolean 1\n" + status);
    EXPECT_EQ(ElementsText(tms::RetornoOfstring), head + "Objeto string 5\n" + status);
    EXPECT_EQ(ElementsText(tms::RetornoOfStatusMDFeCgwIm_SdB), head + "Objeto StatusMDFe 1\n" + status);
    EXPECT_EQ(ElementsText(tms::RetornoOfCTepIzbOyUQ), head + "Objeto CTe 5\n" + status);
    // Both CT-e payloads have the XSD name CTe, so their texts look alike. Only the address of the
    // type shows which contract is meant.
    EXPECT_EQ(tms::RetornoOfCTepIzbOyUQ.elements[3].type, &tms::CTe2) << "the CT-e message";
    EXPECT_EQ(tms::RetornoOfCTe_S2VakUsz.elements[3].type, &tms::CTe1) << "the transport document";
    EXPECT_EQ(ElementsText(tms::RetornoOfArrayOfstringuHEDJ7Dj),
              head + "Objeto ArrayOfstring 5 items string\n" + status);
    EXPECT_EQ(ElementsText(tms::RetornoOfPaginacaoOfint51p1vPsU), head + "Objeto PaginacaoOfint 5\n" + status);
    EXPECT_EQ(ElementsText(tms::PaginacaoOfint), "Itens ArrayOfint 5 items int\nNumeroTotalDeRegistro int 1\n");
    // The two Protocolos pages are told apart in the same way, by the address of their array type.
    EXPECT_EQ(tms::PaginacaoOfProtocolosVQbIXuKl.elements[0].type, &tms::ArrayOfProtocolos2);
    EXPECT_EQ(tms::PaginacaoOfProtocolosoGuvdyq5.elements[0].type, &tms::ArrayOfProtocolos1);
}

TEST(TmsResultWrappers, PayloadIsSpecifiedOnceSet) {
    soap::Contract answer(tms::RetornoOfboolean);
    EXPECT_FALSE(answer.Specified("Objeto"));
    answer.Set("Objeto", false);
    EXPECT_TRUE(answer.Specified("Objeto")) << "a false payload is written";
    soap::Contract empty(tms::RetornoOfCTepIzbOyUQ);
    // An element that was never set yields a null pointer instead of an exception, so callers can
    // test for a missing payload.
    EXPECT_EQ(empty.Held<soap::Contract>("Objeto"), nullptr);
    EXPECT_FALSE(empty.Specified("Objeto"));
}

// The leak check of the sanitized build finds anything of the page left behind.
TEST(TmsResultWrappers, WrapperReleasesItsPageAndItsItems) {
    // The tree is built from the inside out, because each Set takes over the unique_ptr it is
    // given. After a move the local pointer is null, and the page and items can only be reached
    // through answer.
    soap::Contract answer(tms::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU);
    auto page = std::make_unique<soap::Contract>(tms::PaginacaoOfCTepIzbOyUQ);
    auto items = std::make_unique<soap::Array>(tms::ArrayOfCTe2, 3);
    items->Set(0, std::make_unique<soap::Contract>(tms::CTe2));
    items->Set(2, std::make_unique<soap::Contract>(tms::CTe2)); // slot 1 left empty
    page->Set("Itens", std::move(items));
    page->Set("NumeroTotalDeRegistro", 2);
    answer.Set("Objeto", std::move(page));
    // The length counts slots, so the empty slot 1 is included: 3 here, although the page states a
    // total of 2.
    EXPECT_EQ(answer.Held<soap::Contract>("Objeto")->Held<soap::Array>("Itens")->Length(), 3u);
}

} // namespace
