// Two clerks on one credit's detail screen, as two host programs on one database: a save looks at the credit
// again under the write lock (what other sessions identified of it by now, whether it was reversed, whether its
// header was changed since the screen read it), and a save that meets another session's unsaved work says that
// nothing of it was saved and can be done again.
#include "host_sessions_credits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using hosttest::ProgramRun;
using hosttest::QueryFile;

class HostSessionsCreditDetail : public hosttest::HostSessionsCredits {
protected:
    std::string Cabecalho(int credito) const {
        return QueryFile(file, "SELECT TIPO || '/' || CODIGO_CLIENTE FROM VALMO_FIN.CREDITO_INDEFINIDO WHERE "
                               "ID_CREDITO_INDEFINIDO = " +
                                   std::to_string(credito));
    }

    static constexpr const char* kEstornado = "[error] Número de Conta Corrente Inválido ou Crédito Estornado !\n";
    static constexpr const char* kAlterado = "[error] O crédito foi alterado por outra sessão depois de aberto. "
                                             "Feche-o e abra-o de novo; nada foi gravado.\n";
    static constexpr const char* kSemBaixa = "[error] Erro! Não foi possível efetuar a baixa!\n";
};

// Guards the mend of the header's save of a credit that another clerk deleted after A opened it, which was refused as
// changed by another session: A is told that it was deleted, and nothing is saved.
TEST_F(HostSessionsCreditDetail, AHeaderSaveOfACreditAnotherClerkDeletedSaysItWasDeleted) {
    Credito(228, "100", kDiaA);
    const auto a = Balconista();
    Digita(*a, Lista(kDiaA), "F_Identificacao_Credito");
    Digita(*a, {"click B_Altera", "choose AdrockDBRadioGroup1 Adiantamento"}, "F_Identificacao_Credito_Detalhe");
    const ProgramRun b = Outro(Junta({Lista(kDiaA), {"click B_Exclui"}}), "Deseja excluir registro = Yes\n");
    EXPECT_EQ(b.status, 0) << b.output;
    a->Type("click B_Grava");
    const std::string gravacao = a->WaitFor("[information] O crédito foi excluído por outra sessão.\n");
    EXPECT_EQ(gravacao.find("alterado por outra sessão"), std::string::npos) << gravacao;
    a->WaitFor(Prompt("F_Identificacao_Credito_Detalhe"));
    const ProgramRun fim = a->End();
    EXPECT_EQ(fim.status, 0) << fim.output;
    EXPECT_EQ(Cabecalho(228), "");
}

// A has credit 251 open while B settles another title with the whole credit: A's quick addition is refused, the
// credit's totals read under the lock of A's save.
TEST_F(HostSessionsCreditDetail, AnAdditionAfterAnotherClerkIdentifiedTheCreditIsRefusedAsOverIdentification) {
    Titulo(9250, "100");
    Titulo(9251, "100");
    Credito(251, "100", kDiaA);
    const auto a = Balconista();
    Digita(*a, Lista(kDiaA), "F_Identificacao_Credito");
    Digita(*a, Detalhe(9251), "F_Identificacao_Credito_Detalhe");
    const ProgramRun b = Outro(Junta({Lista(kDiaA), Baixa(9250), {"click SpeedButton3"}}));
    EXPECT_EQ(b.status, 0) << b.output;
    a->Type("click b_baixar");
    a->WaitFor("[error] ATENÇÃO: O Total líquido dos (Títulos, Cheques e Devoluções Créditos) ultrapassam o valor do "
               "crédito!\n");
    a->WaitFor(Prompt("F_Identificacao_Credito_Detalhe"));
    const ProgramRun fim = a->End();
    EXPECT_EQ(fim.status, 0) << fim.output;
    EXPECT_EQ(Recebimentos(9250), "251\t100\t100\n");
    EXPECT_EQ(Recebimentos(9251), "");
}

// A has the credit open (for the detailed addition, with the value dialog open on the title) while B reverses it from
// the list: A's save is refused and writes nothing.
TEST_F(HostSessionsCreditDetail, AnAdditionToACreditAnotherClerkReversedIsRefused) {
    struct Caso {
        const char* dia;
        int credito, titulo;
        Passos abre;
        const char* forma;
        const char* grava;
        std::string mensagens;
    };
    const Caso casos[] = {
        {kDiaA,
         252,
         9252,
         {},
         "F_Identificacao_Credito_Detalhe",
         "click b_baixar",
         std::string(kEstornado) + kSemBaixa},
        {kDiaB, 253, 9253, {"click b_baixardetalhe"}, "F_Identificacao_Credito_Titulo", "click B_Grava", kEstornado},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.credito);
        Titulo(caso.titulo, "100");
        Credito(caso.credito, "100", caso.dia);
        const auto a = Balconista();
        Digita(*a, Lista(caso.dia), "F_Identificacao_Credito");
        Digita(*a, Detalhe(caso.titulo), "F_Identificacao_Credito_Detalhe");
        Digita(*a, caso.abre, caso.forma);
        const ProgramRun b = Outro(Junta({Lista(caso.dia), {"click bEstornar"}}));
        EXPECT_EQ(b.status, 0) << b.output;
        a->Type(caso.grava);
        a->WaitFor(caso.mensagens);
        a->WaitFor(Prompt(caso.forma));
        const ProgramRun fim = a->End();
        EXPECT_EQ(fim.status, 0) << fim.output;
        EXPECT_EQ(Recebimentos(caso.titulo), "");
        EXPECT_EQ(Estado(caso.credito), "pending reversed\n");
    }
}

// B opened credit 226 before A saved it as an advance of customer 301; B's save of the header (alone, or before a
// title's quick addition) would put back the type and customer B read: it is refused and A's change stands.
TEST_F(HostSessionsCreditDetail, AHeaderSavedOverAnotherClerksChangeIsRefused) {
    struct Caso {
        const char* dia;
        int credito, titulo;
        const char* acao;
        std::string mensagens;
        const char* forma;
    };
    const Caso casos[] = {
        {kDiaA, 226, 9226, "click b_baixar", std::string(kAlterado) + kSemBaixa, "F_Identificacao_Credito_Detalhe"},
        {kDiaB, 227, 9227, "click B_Grava", kAlterado, "F_Identificacao_Credito_Detalhe"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.credito);
        Titulo(caso.titulo, "100");
        Credito(caso.credito, "100", caso.dia);
        const auto b = Balconista();
        Digita(*b, Lista(caso.dia), "F_Identificacao_Credito");
        Digita(*b, Detalhe(caso.titulo), "F_Identificacao_Credito_Detalhe");
        const ProgramRun a = Outro(Junta({Lista(caso.dia),
                                          {"click B_Altera", "choose AdrockDBRadioGroup1 Adiantamento",
                                           "set DbCliente 301", "press DbCliente Tab", "click B_Grava"}}));
        EXPECT_EQ(a.status, 0) << a.output;
        EXPECT_EQ(Cabecalho(caso.credito), "A/301\n");
        b->Type(caso.acao);
        b->WaitFor(caso.mensagens);
        b->WaitFor(Prompt(caso.forma));
        const ProgramRun fim = b->End();
        EXPECT_EQ(fim.status, 0) << fim.output;
        EXPECT_EQ(Cabecalho(caso.credito), "A/301\n");
        EXPECT_EQ(Recebimentos(caso.titulo), "");
    }
}

// Another session's unsaved work holds the database while a clerk saves the header, saves a new manual credit or undoes
// a title's identification: the busy error says that nothing of it was saved, and the same step, taken again once that
// work has ended, saves it; the job, which met the error, ends with 2.
TEST_F(HostSessionsCreditDetail, ASaveThatMeetsAnotherSessionsWorkSavesNothingAndCanBeDoneAgain) {
    Titulo(9262, "100");
    Credito(261, "100", kDiaA);
    // Partly identified, so that the list of pending credits shows it.
    Credito(262, "200", kDiaB);
    const ProgramRun identificado =
        Outro(Junta({Lista(kDiaB), Detalhe(9262), {"click b_baixar", "click B_Sair"}}), "Dados alterados = Yes\n");
    ASSERT_EQ(identificado.status, 0) << identificado.output;
    std::string maior = QueryFile(file, "SELECT MAX(ID_CREDITO_INDEFINIDO) FROM VALMO_FIN.CREDITO_INDEFINIDO");
    maior.pop_back();
    const std::string novos = "SELECT ROUND(VALOR, 2) FROM VALMO_FIN.CREDITO_INDEFINIDO WHERE "
                              "ID_CREDITO_INDEFINIDO > " +
                              maior;
    struct Caso {
        const char* nome;
        const char* dia;
        const char* abre;
        Passos passos;
        const char* acao;
        const char* nota;
        const char* forma;
        std::string consulta, antes, depois;
    };
    const Caso casos[] = {
        {"header",
         kDiaA,
         "click B_Altera",
         {"choose AdrockDBRadioGroup1 Adiantamento", "set DbCliente 301", "press DbCliente Tab"},
         "click B_Grava",
         "Nada das alterações deste crédito foi gravado",
         "F_Identificacao_Credito",
         "SELECT TIPO || '/' || CODIGO_CLIENTE FROM VALMO_FIN.CREDITO_INDEFINIDO WHERE ID_CREDITO_INDEFINIDO = 261",
         "I/\n",
         "A/301\n"},
        {"new credit",
         kDiaA,
         "click B_Novo",
         {"set DBEdit4 10", "press DBEdit4 Tab", "set DBEdit8 50", "set DBEdit3 2", "press DBEdit3 Tab",
          "set DBEdit2 N-50"},
         "click B_Grava",
         "Nada deste crédito novo foi gravado",
         "F_Identificacao_Credito",
         novos,
         "",
         "50\n"},
        {"undo",
         kDiaB,
         "click B_Altera",
         {},
         "click b_exclui",
         "Nada desta exclusão foi gravado",
         "F_Identificacao_Credito_Detalhe",
         "",
         "262\t100\t100\n",
         ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto consulta = [&] {
            return caso.consulta.empty() ? Recebimentos(9262) : QueryFile(file, caso.consulta);
        };
        const auto a = Balconista();
        Digita(*a, Lista(caso.dia), "F_Identificacao_Credito");
        Digita(*a, Junta({{caso.abre}, caso.passos}), "F_Identificacao_Credito_Detalhe");
        const auto passo = [&] {
            a->Type(caso.acao);
            if (std::string(caso.acao) == "click b_exclui") {
                a->WaitFor("[confirmation] Deseja realmente excluir este registro?");
                a->Type("Yes");
            }
        };
        db::TDatabase outra(nullptr);
        host::OpenHostDatabase(outra, file);
        outra.StartTransaction();
        hosttest::ExecSql(outra, "UPDATE VALMO_FIN.TITULO_RECEBER SET CODIGO_EMPRESA_LOCAL = 1 WHERE "
                                 "SEQUENCIAL_TITULO_RECEBER = 9262");
        passo();
        a->WaitFor(std::string(" is held by another session's unsaved work)\n") + caso.nota +
                   "; faça de novo quando a outra sessão tiver gravado ou deixado o seu trabalho.\n");
        a->WaitFor(Prompt("F_Erro"));
        EXPECT_EQ(consulta(), caso.antes);
        outra.Rollback();
        a->Type("click SpeedButton1");
        a->WaitFor(Prompt("F_Identificacao_Credito_Detalhe"));
        passo();
        a->WaitFor(Prompt(caso.forma));
        const ProgramRun fim = a->End();
        EXPECT_EQ(fim.status, 2) << fim.output;
        EXPECT_EQ(consulta(), caso.depois);
    }
}

} // namespace
