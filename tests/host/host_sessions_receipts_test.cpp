// Two clerks' sessions on one database, as two host programs: one works a screen on a terminal that the test
// answers step by step, and while it waits for its person (at a step or at a question) the other works the
// credits through its answers file. A title is never received for more than it still has to receive, and a
// question that waits holds nothing that stops the other clerk's reversal.
#include "host_sessions_credits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using hosttest::ProgramRun;
using hosttest::QueryFile;

using HostSessionsReceipts = hosttest::HostSessionsCredits;

// Guards the mend of the settlement, which did not look at the title again when it saved: A has valued title
// 9216 for its credit and waits before "&Grava" while B settles the title with its own credit.
TEST_F(HostSessionsReceipts, TwoSettlementsOfOneTitleReceiveItOnce) {
    TituloDeDoisBalconistas();
    const auto a = Balconista();
    Digita(*a, Lista(kDiaA), "F_Identificacao_Credito");
    Digita(*a, Baixa(9216), "F_Identificacao_Credito_Por_Titulo");
    const ProgramRun b = Outro(Junta({Lista(kDiaB), Baixa(9216), {"click SpeedButton3"}}));
    EXPECT_EQ(b.status, 0) << b.output;
    a->Type("click SpeedButton3");
    a->WaitFor("[error] O valor bruto não pode ser maior que o valor em aberto do título.\n");
    a->WaitFor(Prompt("F_Identificacao_Credito_Por_Titulo"));
    const ProgramRun fim = a->End();
    EXPECT_EQ(fim.status, 0) << fim.output;
    EXPECT_EQ(Recebimentos(9216), "224\t300\t300\n");
    EXPECT_EQ(Estado(226), "pending not reversed\n");
    EXPECT_EQ(Estado(224), "identified not reversed\n");
}

// Guards the mend of the additions: A's detailed addition dialog is open on title 9216 (valued at 300,00) while B
// adds the same title quickly; A's save is refused and B's receipt stands.
TEST_F(HostSessionsReceipts, ADetailedAdditionOpenWhileAnotherClerkAddsTheTitleQuicklyIsRefused) {
    TituloDeDoisBalconistas();
    const auto a = Balconista();
    Digita(*a, Lista(kDiaA), "F_Identificacao_Credito");
    Digita(*a, Detalhe(9216), "F_Identificacao_Credito_Detalhe");
    Digita(*a, {"click b_baixardetalhe"}, "F_Identificacao_Credito_Titulo");
    const ProgramRun b = Outro(Junta({Lista(kDiaB), Detalhe(9216), {"click b_baixar", "click B_Sair"}}),
                               "Dados alterados = Yes\n");
    EXPECT_EQ(b.status, 0) << b.output;
    a->Type("click B_Grava");
    a->WaitFor("[error] Total de Valor Bruto maior que Valor do Título!\n");
    a->WaitFor(Prompt("F_Identificacao_Credito_Titulo"));
    const ProgramRun fim = a->End();
    EXPECT_EQ(fim.status, 0) << fim.output;
    EXPECT_EQ(Recebimentos(9216), "224\t300\t300\n");
    EXPECT_EQ(Estado(226), "pending not reversed\n");
}

// A title received today by a quick addition, then settled again in the same session by a credit of 13/11: the
// settlement values it at 13/11, before today's receipt, and is refused when it saves.
TEST_F(HostSessionsReceipts, ATitleReceivedTodayIsNotSettledAgainAtAnEarlierBaseDate) {
    Titulo(9217, "100");
    Credito(231, "100", kDiaA);
    Credito(232, "100", kDiaA);
    const ProgramRun run =
        Outro(Junta({Lista(kDiaA), Detalhe(9217), {"click b_baixar", "click B_Sair"}, Baixa(9217),
                     {"click SpeedButton3"}}),
              "Dados alterados = Yes\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[error] O valor bruto não pode ser maior que o valor em aberto do título.\n"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(Recebimentos(9217), "231\t100\t100\n");
    EXPECT_EQ(Estado(232), "pending not reversed\n");
}

// A's quick addition waits at its question with nothing written: B's reversal goes through at once. Where a
// session's unsaved work holds the database (A's company change, held here by the test's own session for as long
// as a message of A's addition could wait), C is told so and that nothing of its reversal was saved, and C's
// screen reverses the credit once that work has ended.
TEST_F(HostSessionsReceipts, AQuestionThatWaitsStopsNoReversalAndABusyReversalSavesNothingAndCanBeRetried) {
    Titulo(9218, "200", 2);
    Credito(241, "200", kDiaA);
    Credito(242, "50", kDiaB);
    Credito(243, "60", "11/11/2026");
    const auto a = Balconista();
    Digita(*a, Lista(kDiaA), "F_Identificacao_Credito");
    Digita(*a, Detalhe(9218), "F_Identificacao_Credito_Detalhe");
    a->Type("click b_baixar");
    a->WaitFor("[confirmation] O Título não pertence a mesma empresa da conta seleciona.Deseja alterar a empresa "
               "local (2) para a mesma empresa da conta (1)? (Yes/No, Enter: Yes) ");
    const ProgramRun b = Outro(Junta({Lista(kDiaB), {"click bEstornar"}}));
    EXPECT_EQ(b.status, 0) << b.output;
    EXPECT_EQ(Estado(242), "pending reversed\n");
    a->Type("Yes");
    a->WaitFor(Prompt("F_Identificacao_Credito_Detalhe"));
    const ProgramRun fim = a->End();
    EXPECT_EQ(fim.status, 0) << fim.output;
    EXPECT_EQ(Recebimentos(9218), "241\t200\t200\n");
    EXPECT_EQ(QueryFile(file, "SELECT CODIGO_EMPRESA_LOCAL FROM VALMO_FIN.TITULO_RECEBER WHERE "
                              "SEQUENCIAL_TITULO_RECEBER = 9218"),
              "1\n");

    db::TDatabase outra(nullptr);
    host::OpenHostDatabase(outra, file);
    outra.StartTransaction();
    hosttest::ExecSql(outra, "UPDATE VALMO_FIN.TITULO_RECEBER SET CODIGO_EMPRESA_LOCAL = 2 WHERE "
                             "SEQUENCIAL_TITULO_RECEBER = 9218");
    const auto c = Balconista();
    Digita(*c, Lista("11/11/2026"), "F_Identificacao_Credito");
    // The reversal waits the busy timeout for the lock, then its error shows.
    c->Type("click bEstornar");
    c->WaitFor(" is held by another session's unsaved work)\nNada deste estorno foi gravado; faça de novo quando a "
               "outra sessão tiver gravado ou deixado o seu trabalho.\n");
    c->WaitFor(Prompt("F_Erro"));
    EXPECT_EQ(Estado(243), "pending not reversed\n");
    outra.Rollback();
    Digita(*c, {"click SpeedButton1", "click bEstornar"}, "F_Identificacao_Credito");
    const ProgramRun depois = c->End();
    EXPECT_EQ(depois.status, 0) << depois.output;
    EXPECT_EQ(Estado(243), "pending reversed\n");
}

} // namespace
