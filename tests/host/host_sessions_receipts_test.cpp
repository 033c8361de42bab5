// Two clerks' sessions on one database, as two host programs: one works a screen on a terminal that the test
// answers step by step, and while it waits for its person (at a step or at a question) the other works the
// credits through its answers file. A title or a cheque is never received for more than it still has to receive,
// nor a credit used for more than it has open, and a question that waits holds nothing that stops the other clerk's
// reversal.
#include "host_sessions_credits.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using hosttest::ProgramRun;
using hosttest::QueryFile;
using hosttest::RunSql;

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
    // The busy error ends C's job with 2, though the reversal was done again.
    const ProgramRun depois = c->End();
    EXPECT_EQ(depois.status, 2) << depois.output;
    EXPECT_EQ(Estado(243), "pending reversed\n");
}

// Guards the mends of the saves that read a credit or a cheque before they save: while A waits before its save, B
// uses what A read (A's working-set credit, A's cheque); A's save is then refused with its screen's message and
// nothing of it is written, B's work standing. A settlement so refused shows its working set's open amounts again.
struct Encontro {
    const char* caso;
    const char* diaDeA;         // the credit list A works on
    std::vector<std::string> a; // A's steps up to its save
    const char* formaDeA;
    const char* diaDeB;
    std::vector<std::string> b; // B's whole job
    const char* gravaDeA;
    const char* mensagem;
    bool mostraCreditos; // whether A's working set then shows its credit and total with nothing open
    const char* identificacoes;
};

void PrintTo(const Encontro& encontro, std::ostream* os) { *os << encontro.caso; }

class HostSessionsEncounters : public HostSessionsReceipts, public ::testing::WithParamInterface<Encontro> {
public:
    static std::vector<Encontro> Casos() {
        const char* credito = "[error] O valor digitado é maior que o valor em aberto do crédito, favor corrigir.\n";
        const char* cheque = "[error] O valor bruto não pode ser maior que o valor em aberto do cheque.\n";
        const char* porTitulo = "F_Identificacao_Credito_Por_Titulo";
        const char* detalhe = "F_Identificacao_Credito_Detalhe";
        return {
            {"SettledAnotherTitleWithTheCredit", kDiaA, Baixa(9247), porTitulo, kDiaA,
             Junta({Baixa(9246), {"click SpeedButton3"}}), "click SpeedButton3", credito, true,
             "249\tT\t9246\t100\t249\n"},
            {"SettledAChequeWithTheCredit", kDiaA, BaixaCheque(8241), porTitulo, kDiaA,
             Junta({BaixaCheque(8240), {"click SpeedButton3"}}), "click SpeedButton3", credito, true,
             "249\tC\t8240\t100\t249\n"},
            {"AddedATitleToTheCreditOnItsDetailScreen", kDiaB, Baixa(9247), porTitulo, kDiaB,
             Junta({Detalhe(9246), {"click b_baixar", "click B_Sair"}}), "click SpeedButton3", credito, true,
             "250\tT\t9246\t100\t250\n"},
            {"SettledTheChequeWithAnotherCredit", kDiaA, BaixaCheque(8240), porTitulo, kDiaB,
             Junta({BaixaCheque(8240), {"click SpeedButton3"}}), "click SpeedButton3", cheque, false,
             "250\tC\t8240\t100\t250\n"},
            {"AddedTheChequeQuicklyToAnotherCredit", kDiaA, DetalheCheque(8241), detalhe, kDiaB,
             Junta({DetalheCheque(8241), {"click b_baixarCh", "click B_Sair"}}), "click b_baixarCh", cheque, false,
             "250\tC\t8241\t100\t250\n"},
            {"AddedTheChequeQuicklyWhileADetailedAdditionOfItIsOpen", kDiaA,
             Junta({DetalheCheque(8241), {"click b_baixardetalheCh"}}), "F_Identificacao_Credito_Cheque", kDiaB,
             Junta({DetalheCheque(8241), {"click b_baixarCh", "click B_Sair"}}), "click B_Grava", cheque, false,
             "250\tC\t8241\t100\t250\n"},
            {"SettledATitleWithTheCreditAChequeIsAddedTo", kDiaA, DetalheCheque(8241), detalhe, kDiaA,
             Junta({Baixa(9246), {"click SpeedButton3"}}), "click b_baixarCh",
             "[error] ATENÇÃO: O Total líquido dos (Títulos, Cheques e Devoluções Créditos) ultrapassam o valor do "
             "crédito!\n",
             false, "249\tT\t9246\t100\t249\n"},
        };
    }
};

TEST_P(HostSessionsEncounters, WhatAnotherClerkUsedMeanwhileRefusesTheWholeSave) {
    const Encontro& caso = GetParam();
    ItensDeCemReais();
    const auto a = Balconista();
    Digita(*a, Lista(caso.diaDeA), "F_Identificacao_Credito");
    // Each step shows one prompt; the last one's is the form A waits in.
    for (const std::string& passo : caso.a) {
        a->Type(passo);
        a->WaitFor("[step] ");
    }
    a->WaitFor(caso.formaDeA + std::string("> "));
    const ProgramRun b = Outro(Junta({Lista(caso.diaDeB), caso.b}), "Dados alterados = Yes\n");
    EXPECT_EQ(b.status, 0) << b.output;
    a->Type(caso.gravaDeA);
    a->WaitFor(caso.mensagem);
    a->WaitFor(Prompt(caso.formaDeA));
    if (caso.mostraCreditos) {
        a->Type("show");
        const std::string tela = a->WaitFor(Prompt(caso.formaDeA));
        EXPECT_NE(tela.find("| 0,00\nLabel9: Total Créditos\nlblTotalCreditos: 0,00\n"), std::string::npos) << tela;
    }
    const ProgramRun fim = a->End();
    EXPECT_EQ(fim.status, 0) << fim.output;
    EXPECT_EQ(Identificacoes(), caso.identificacoes);
}

INSTANTIATE_TEST_SUITE_P(TwoClerks, HostSessionsEncounters, ::testing::ValuesIn(HostSessionsEncounters::Casos()),
                         [](const ::testing::TestParamInfo<Encontro>& info) { return std::string(info.param.caso); });

// Guards the mend of the settlement's save, whose look at the working set under the write lock did not see a
// reversal: B's working set holds a credit that A reverses from the list. B's "&Grava" is refused, then refused
// again, with nothing written and the credit still in the working set; once B removes it, a credit that came in
// meanwhile settles the item.
TEST_F(HostSessionsReceipts, ASettlementWithACreditAnotherClerkReversedIsRefusedUntilTheCreditIsRemoved) {
    struct Caso {
        const char* aba;
        const char* dia;
        int credito, novo;
        Passos baixa;
        std::string escrito; // what the settlement wrote: per linked credit, the gross value
    };
    const Caso casos[] = {
        {"Título", kDiaA, 256, 257, Baixa(9256),
         "SELECT ci.ID_CREDITO_INDEFINIDO, r.VALOR_BRUTO FROM VALMO_FIN.RECEBIMENTO_TITULO r, "
         "VALMO_FIN.CREDITO_IDENTIFICADO ci WHERE ci.ID_RECEBIMENTO_TITULO = r.ID_RECEBIMENTO_TITULO AND "
         "r.SEQUENCIAL_TITULO_RECEBER = 9256"},
        {"Cheque", kDiaB, 253, 254, BaixaCheque(8240),
         "SELECT l.ID_CREDITO_INDEFINIDO, m.VALOR_BRUTO FROM VALMO_FIN.MOVIMENTO_CHEQUE_PRE m, "
         "VALMO_FIN.CREDITO_IDENTIFICADO_CHEQUE l WHERE l.SEQUENCIAL_MOVIMENTO_BANCARIO = "
         "m.SEQUENCIAL_MOVIMENTO_BANCARIO AND l.SEQUENCIAL_CHEQUE_PRE = m.SEQUENCIAL_CHEQUE_PRE AND "
         "m.SEQUENCIAL_CHEQUE_PRE = 8240"},
    };
    Titulo(9256, "100");
    Cheque(8240, "100");
    const std::string tela = "F_Identificacao_Credito_Por_Titulo";
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.aba);
        Credito(caso.credito, "100", caso.dia);
        const auto b = Balconista();
        Digita(*b, Lista(caso.dia), "F_Identificacao_Credito");
        Digita(*b, caso.baixa, tela);
        const ProgramRun a = Outro(Junta({Lista(caso.dia), {"click bEstornar"}}));
        EXPECT_EQ(a.status, 0) << a.output;
        for (int vez = 0; vez < 2; ++vez) {
            b->Type("click SpeedButton3");
            b->WaitFor("[error] Número de Conta Corrente Inválido ou Crédito Estornado !\n");
            b->WaitFor(Prompt(tela));
            b->Type("show");
            const std::string mostra = b->WaitFor(Prompt(tela));
            EXPECT_NE(mostra.find("| D" + std::to_string(caso.credito) + " "), std::string::npos) << mostra;
            EXPECT_NE(mostra.find("lblTotalCreditos: 100,00\n"), std::string::npos) << mostra;
            EXPECT_EQ(QueryFile(file, caso.escrito), "");
            EXPECT_EQ(Estado(caso.credito), "pending reversed\n");
        }
        Credito(caso.novo, "100", caso.dia);
        Digita(*b, {"click btnRemove", "click b_executa", "click btnAdiciona", "click SpeedButton3"}, tela);
        const ProgramRun fim = b->End();
        EXPECT_EQ(fim.status, 0) << fim.output;
        EXPECT_EQ(QueryFile(file, caso.escrito), std::to_string(caso.novo) + "\t100\n");
        EXPECT_EQ(Estado(caso.novo), "identified not reversed\n");
        EXPECT_EQ(Estado(caso.credito), "pending reversed\n");
    }
}

// Guards the mend of the quick cheque addition, which valued the cheque at the credit's date only: one clerk adds
// cheque 8240 to credit 249 today, then to credit 250 of an earlier day, where nothing of it was received yet.
TEST_F(HostSessionsReceipts, AChequeReceivedTodayIsNotAddedAgainToACreditOfAnEarlierDay) {
    ItensDeCemReais();
    const Passos adiciona = Junta({DetalheCheque(8240), {"click b_baixarCh", "click B_Sair"}});
    const ProgramRun run = Outro(Junta({Lista(kDiaA), adiciona, Lista(kDiaB), adiciona}), "Dados alterados = Yes\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[error] O valor bruto não pode ser maior que o valor em aberto do cheque.\n"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(Identificacoes(), "249\tC\t8240\t100\t249\n");
}

// A quick cheque addition while the test's own session holds unsaved work: the credit's header save waits the busy
// timeout and nothing is saved; or, when the header was saved before the cheque's movement date was asked, the note
// says the header stands and the cheque does not. Each time the button adds the cheque once the work has ended; each
// job, which met the error, ends with 2.
TEST_F(HostSessionsReceipts, ABusyChequeAdditionSaysWhatWasSavedAndCanBeRetried) {
    ItensDeCemReais();
    // Cheque 8241 has a movement of nothing at the end of the century, so that its addition asks for a later date.
    RunSql(file, "INSERT INTO VALMO_FIN.MOVIMENTO_CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, SEQUENCIAL_MOVIMENTO_BANCARIO, "
                 "DATA, VALOR_BRUTO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, VALOR_LIQUIDO) VALUES (8241, 90249, "
                 "TO_DATE('31/12/2099', 'DD/MM/YYYY'), 0, 0, 0, 0, 0, 0)");
    const std::string ocupado = " is held by another session's unsaved work)\n";
    const std::string detalhe = "F_Identificacao_Credito_Detalhe";
    db::TDatabase outra(nullptr);
    host::OpenHostDatabase(outra, file);
    const auto segura = [&outra] {
        outra.StartTransaction();
        hosttest::ExecSql(outra, "UPDATE VALMO_FIN.TITULO_RECEBER SET CODIGO_EMPRESA_LOCAL = 2 WHERE "
                                 "SEQUENCIAL_TITULO_RECEBER = 9247");
    };
    const auto a = Balconista();
    Digita(*a, Lista(kDiaA), "F_Identificacao_Credito");
    Digita(*a, DetalheCheque(8240), detalhe);
    segura();
    a->Type("click b_baixarCh");
    a->WaitFor(ocupado + "Nada desta baixa foi gravado; faça de novo quando a outra sessão tiver gravado ou deixado o "
                         "seu trabalho.\n");
    a->WaitFor(Prompt("F_Erro"));
    EXPECT_EQ(Identificacoes(), "249\tC\t8241\t0\t0\n");
    outra.Rollback();
    Digita(*a, {"click SpeedButton1", "click b_baixarCh"}, detalhe);
    ProgramRun fim = a->End();
    EXPECT_EQ(fim.status, 2) << fim.output;
    EXPECT_EQ(Identificacoes(), "249\tC\t8240\t100\t249\n249\tC\t8241\t0\t0\n");

    const auto c = Balconista();
    Digita(*c, Lista(kDiaB), "F_Identificacao_Credito");
    Digita(*c, DetalheCheque(8241), detalhe);
    for (const bool ocupada : {true, false}) {
        c->Type("click b_baixarCh");
        c->WaitFor("Deseja informar uma data válida ?");
        if (ocupada) segura();
        c->Type("Yes");
        Digita(*c, {"set DATA 31/12/2099"}, "F_DataMovimentoCheque");
        c->Type("click B_OK");
        if (!ocupada) break;
        c->WaitFor(ocupado + "Os dados do crédito foram gravados; a baixa do cheque não: faça-a de novo quando a outra "
                             "sessão tiver gravado ou deixado o seu trabalho.\n");
        c->WaitFor(Prompt("F_Erro"));
        EXPECT_EQ(Identificacoes(), "249\tC\t8240\t100\t249\n249\tC\t8241\t0\t0\n");
        outra.Rollback();
        Digita(*c, {"click SpeedButton1"}, detalhe);
    }
    c->WaitFor(Prompt(detalhe));
    fim = c->End();
    EXPECT_EQ(fim.status, 2) << fim.output;
    EXPECT_EQ(Identificacoes(), "249\tC\t8240\t100\t249\n249\tC\t8241\t0\t0\n250\tC\t8241\t100\t250\n");
}

} // namespace
