// The parties contracts: counts, element samples, and a person and a company releasing their trees, the bank data's
// holder (a person again) included.
#include "platform/rtl/exceptions.h"
#include "tms_checks.h"
#include "webservice_clients/runtime/contract.h"
#include "webservice_clients/runtime/enumeration.h"
#include "webservice_clients/tms/contracts.h"
#include "webservice_clients/tms/enumerations.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace soap::flag;
using namespace tms_test;
namespace ns = tms::ns;

TEST(TmsParties, CountsAreThoseStated) { ExpectCounts("parties", {6, 6, 6, 6, 6}); }

// Empresa2.Ativo and ExigirNumeroNumeroReferenciaCliente are both booleans, but only the first
// carries nil. A scalar's type therefore does not settle its flags, and each row has to state
// them.
TEST(TmsParties, SamplesOfElements) {
    const ElementSample samples[] = {
        {tms::Pessoa, ns::EmbarcadorPessoas, "MesoRegiao", 25, "MesoRegiao", ns::WebService, opt | nil, ""},
        {tms::Pessoa, ns::EmbarcadorPessoas, "ExigirNumeroNumeroReferenciaCliente", 18, "boolean", "", opt, ""},
        {tms::GrupoPessoa, ns::EmbarcadorPessoas, "TiposOperacaoes", 3, "ArrayOfTipoOperacao", "", opt | nil,
         "TipoOperacao"},
        {tms::DadosBancarios, ns::EmbarcadorPessoas, "TipoContaBanco", 5, "TipoContaBanco", ns::EmbarcadorEnumeradores,
         opt, ""},
        {tms::Empresa2, ns::EmbarcadorPessoas, "Ativo", 1, "boolean", "", opt | nil, ""},
    };
    ExpectSamples(samples);
    // Of the two booleans sampled above, Ativo appears in this list and
    // ExigirNumeroNumeroReferenciaCliente does not, in line with their flags.
    ExpectNillableValues("parties",
                         {"Empresa.Ativo", "Pessoa.ExigeAgendamento", "Pessoa.GerarCIOT", "Pessoa.IndicadorIE",
                          "Pessoa.NaoEObrigatorioInformarNfeNaColeta", "Pessoa.NaoExigePreenchimentoDeChecklistEntrega",
                          "Pessoa.TipoFavorecidoCIOT", "Pessoa.TipoPagamentoCIOT"});
}

// Both contracts have the same XSD name, so that name alone cannot pick one. The namespace tells
// them apart on the wire, and the differing client name tells them apart in the registry.
TEST(TmsParties, NamesOfTwoNamespacesStayApart) {
    EXPECT_EQ(tms::Empresa1.XsdName(), tms::Empresa2.XsdName());
    EXPECT_NE(tms::Empresa1.name, tms::Empresa2.name);
    EXPECT_NE(Entry(tms::Empresa1).nameSpace, Entry(tms::Empresa2).nameSpace);
}

// An enumeration element holds an ordinal; MesoRegiao holds the meso-region message and no other contract.
TEST(TmsParties, ElementsTakeTheirValues) {
    soap::Contract dados(tms::DadosBancarios);
    dados.Set("TipoContaBanco", soap::EnumValue{2});
    // The literal is split because a hex escape takes in every hex digit that follows. Written in
    // one piece, the final "a" would become part of \xA7.
    EXPECT_EQ(soap::ToWire(tms::TipoContaBanco, dados.Get<soap::EnumValue>("TipoContaBanco")), "Poupan\xC3\xA7"
                                                                                               "a");
    soap::Contract pessoa(tms::Pessoa);
    // The exception is caught by hand so that its text can be compared. If Set returns normally,
    // ADD_FAILURE marks the test as failed.
    try {
        pessoa.Set("MesoRegiao", std::make_unique<soap::Contract>(tms::Regiao));
        ADD_FAILURE() << "a value was stored";
    } catch (const rtl::Exception& e) {
        EXPECT_STREQ(e.what(), "Pessoa.MesoRegiao holds MesoRegiao, not Regiao");
    }
    // The refused value must leave no trace: the element is still unspecified, and the same
    // contract then accepts a message of the right class.
    EXPECT_FALSE(pessoa.Specified("MesoRegiao"));
    pessoa.Set("MesoRegiao", std::make_unique<soap::Contract>(tms::MesoRegiao));
    EXPECT_TRUE(pessoa.Specified("MesoRegiao"));
    // Comparing addresses checks the identity of the class description, which is stricter than
    // comparing names.
    EXPECT_EQ(&pessoa.Held<soap::Contract>("MesoRegiao")->Class(), &tms::MesoRegiao);
}

// The account holder has an Endereco of its own beside the person's. The full paths keep the two
// apart, so releasing only one of them would not satisfy the list.
TEST(TmsParties, PersonAndCompanyReleaseTheirTrees) {
    const Release releases[] = {
        {tms::Pessoa,
         {{"Endereco", {}}, {"DadosBancarios", {{"PortadorConta", {{"Endereco", {}}}}, {"Banco", {}}}}},
         {"Pessoa", "Pessoa.DadosBancarios", "Pessoa.DadosBancarios.Banco", "Pessoa.DadosBancarios.PortadorConta",
          "Pessoa.DadosBancarios.PortadorConta.Endereco", "Pessoa.Endereco"}},
        {tms::Empresa2,
         {{"Certificado", {{"DataInicio", {}}, {"DataFim", {}}}}},
         {"Empresa", "Empresa.Certificado", "Empresa.Certificado.DataFim", "Empresa.Certificado.DataInicio"}},
    };
    ExpectReleases(releases);
}

} // namespace
