// The credit screens closed on the demo database: the refresh of the list after the detail screen closes, the
// host's close after the last step or at the end of a person's input, an error of the detail screen's close after
// its save, and the detail screen's quick title addition stopped by another session's write.
#include "host/demo_data.h"
#include "host_program_run.h"
#include "host_program_session.h"
#include "tests/host/database_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using hosttest::ProgramRun;

// The host program with ten seconds of processor time: a run that loops is killed (status -1).
const std::string kBounded = std::string("ulimit -t 10; exec ") + VALMO_HOST_PROGRAM;

// A run that loops writes megabytes; this one's output is a few lines.
constexpr size_t kFewLines = 4096;

class HostScreenCloses : public hosttest::HostProgramOnDemo {
protected:
    void Exec(const std::string& sql) const { hosttest::RunSql(file, sql); }

    std::vector<std::string> Rows(const std::string& sql) const {
        db::TDatabase database(nullptr);
        host::OpenHostDatabase(database, file);
        return hosttest::QueryRows(database, sql);
    }

    // Demo title 6003 falls due at the end of next year, so that its receipt at today's date owes no interest
    // on any day.
    void TituloEmDia() const {
        const std::string dia = "TO_DATE('" + hosttest::EndOfNextYear() + "', 'DD/MM/YYYY')";
        Exec("UPDATE VALMO_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = " + dia + ", DATA_VENCIMENTO_ORIGINAL = " + dia +
             " WHERE SEQUENCIAL_TITULO_RECEBER = 6003");
    }

    ProgramRun Bounded(const std::string& answers) const {
        return hosttest::RunHost("--db " + file + " --answers " + Write("answers.txt", answers) + " screen creditos",
                                 kBounded);
    }
};

// The year's credits of the account 12345-6, pending and identified.
const std::string kDoAno = "> set Edit2 12345-6\n"
                           "> press Edit2 Tab\n"
                           "> set AdrockDateTimeEdit1 01/01/2026\n"
                           "> set AdrockDateTimeEdit2 31/12/2026\n"
                           "> tick CheckBox2\n"
                           "> click b_executa\n";

const char* const kManuais = "SELECT COUNT(*) FROM VALMO_FIN.CREDITO_INDEFINIDO WHERE ID_CREDITO_INDEFINIDO >= 1000";

// Credit 1 made a credit returned as undue outside the library, as a program that writes the table directly does.
const char* const kIndevido =
    "UPDATE VALMO_FIN.CREDITO_INDEFINIDO SET TIPO = 'V', TIPO_CRIACAO = 'V', HISTORICO_BANCARIO_DEVOLUCAO = 21, "
    "ESPECIE_MOVIMENTO_DEVOLUCAO = 'DEV', DOCUMENTO_DEVOLUCAO = 'DV1', "
    "DATA_DEVOLUCAO = TO_DATE('15/12/2026 12:00', 'DD/MM/YYYY HH24:MI') WHERE ID_CREDITO_INDEFINIDO = 1";
// Credit 1 opened and closed with nothing changed.
const std::string kFecha = kDoAno + "> rows DBGrid1 1\n> click B_Altera\n> click B_Sair\n";
const char* const kMovimentos =
    "SELECT COUNT(*) FROM VALMO_FIN.MOVIMENTO_BANCARIO WHERE COMPLEMENTO = 'Crédito Indevido'";
// The refund movement credit 1 names, and whether the credit is identified today.
const char* const kDevolucao = "SELECT m.VALOR, TO_CHAR(m.DATA, 'DD/MM/YYYY'), m.CODIGO_HISTORICO, m.DOCUMENTO, "
                               "DECODE(TRUNC(ci.DATA_IDENTIFICACAO), TRUNC(SYSDATE), 'identified today', '-') "
                               "FROM VALMO_FIN.CREDITO_INDEFINIDO ci, VALMO_FIN.MOVIMENTO_BANCARIO m "
                               "WHERE m.SEQUENCIAL_MOVIMENTO_BANCARIO = ci.SEQUENCIAL_MOVIMENTO_DEVOLUCAO "
                               "AND ci.ID_CREDITO_INDEFINIDO = 1";

// Guards the mend: credit 1, made a credit returned as undue outside the library, got another refund movement of
// R$ 1.500,00 at every close of its detail screen with nothing changed, and never named it. The first close's
// refresh inserts the movement and names it in one transaction, stamping the identification date; the later
// closes make none.
TEST_F(HostScreenCloses, AnUndueCreditClosedThreeTimesGetsOneRefundMovementAndNamesIt) {
    Exec(kIndevido);
    for (int vez = 1; vez <= 3; ++vez) {
        SCOPED_TRACE(vez);
        const ProgramRun run = RunWithAnswers("screen creditos", kFecha);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
        EXPECT_EQ(Rows(kMovimentos), std::vector<std::string>{"1"});
        EXPECT_EQ(Rows(kDevolucao), std::vector<std::string>{"1500|15/12/2026|21|DV1|identified today"});
    }
}

// A clerk has credit 1 open, read before another clerk's close gave it its refund movement: the clerk's close reads
// the credit again and makes none, and the clerk's save, which would make another, is refused as a change of
// another session.
TEST_F(HostScreenCloses, AnUndueCreditWhoseMovementAnotherClerkMadeGetsNoneAgain) {
    struct Caso {
        const char* passo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"click B_Sair", "[step] F_Identificacao_Credito> "},
        {"click B_Grava", "[error] O crédito foi alterado por outra sessão depois de aberto. Feche-o e abra-o de novo; "
                          "nada foi gravado.\n"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.passo);
        Exec(kIndevido);
        hosttest::HostOnTerminal a("--db " + file + " screen creditos", kBounded);
        a.WaitFor("[step] F_Identificacao_Credito> ");
        for (const char* passo : {"set Edit2 12345-6", "press Edit2 Tab", "set AdrockDateTimeEdit1 01/01/2026",
                                  "set AdrockDateTimeEdit2 31/12/2026", "tick CheckBox2", "click b_executa",
                                  "rows DBGrid1 1", "click B_Altera"}) {
            a.Type(passo);
            a.WaitFor("> ");
        }
        const ProgramRun b = RunWithAnswers("screen creditos", kFecha);
        EXPECT_EQ(b.status, 0) << b.output;
        const std::vector<std::string> devolucao = Rows(kDevolucao);
        a.Type(caso.passo);
        a.WaitFor(caso.mensagem);
        const ProgramRun fim = a.End();
        EXPECT_EQ(fim.status, 0) << fim.output;
        EXPECT_EQ(Rows(kMovimentos), std::vector<std::string>{"1"});
        EXPECT_EQ(Rows(kDevolucao), devolucao);
        Exec("DELETE FROM VALMO_FIN.MOVIMENTO_BANCARIO WHERE COMPLEMENTO = 'Crédito Indevido'");
        Exec("UPDATE VALMO_FIN.CREDITO_INDEFINIDO SET SEQUENCIAL_MOVIMENTO_DEVOLUCAO = NULL, DATA_IDENTIFICACAO = NULL "
             "WHERE ID_CREDITO_INDEFINIDO = 1");
    }
}

// A value typed into the new credit's detail screen that is no number or date, with no step after it.
struct Typed {
    const char* edit;
    const char* text;
};

const Typed kTyped[] = {{"DBEdit8", "12x5"}, {"AdrockDBDateTimeEdit3", "31/02/2026"}};

const std::string kNaoGravado = "[confirmation] Dados alterados. Deseja gravar o registro? -> No";

// Guards the mend: the host's close after the last step took the typed value, whose error refused the close, and
// closed again without end (megabytes a second on standard error). The close forgets the value: the new credit is
// not saved, the job ends 0; the same value taken by a step is shown once and the job ends 0 too.
TEST_F(HostScreenCloses, TheHostsCloseForgetsATypedValueThatIsNoNumberOrDate) {
    for (const Typed& typed : kTyped) {
        SCOPED_TRACE(typed.edit);
        const std::string novo = kDoAno + "> click B_Novo\n> set " + typed.edit + " " + typed.text + "\n";
        const ProgramRun fechado = Bounded(novo);
        EXPECT_EQ(fechado.status, 0) << fechado.output.substr(0, kFewLines);
        EXPECT_LT(fechado.output.size(), kFewLines) << fechado.output.substr(0, kFewLines);
        EXPECT_NE(fechado.output.find(kNaoGravado), std::string::npos) << fechado.output;
        EXPECT_EQ(fechado.output.find("is not a valid"), std::string::npos) << fechado.output;
        EXPECT_NE(fechado.output.find("screen closed: creditos\n"), std::string::npos) << fechado.output;
        const ProgramRun tomado = Bounded(novo + "> press " + typed.edit + " Tab\n");
        EXPECT_EQ(tomado.status, 0) << tomado.output.substr(0, kFewLines);
        EXPECT_LT(tomado.output.size(), kFewLines) << tomado.output.substr(0, kFewLines);
        EXPECT_NE(tomado.output.find("'" + std::string(typed.text) + "' is not a valid"), std::string::npos)
            << tomado.output;
        EXPECT_NE(tomado.output.find(kNaoGravado), std::string::npos) << tomado.output;
        EXPECT_EQ(Rows(kManuais), std::vector<std::string>{"0"});
    }
}

// The same typed at a terminal, then the end of the input (Ctrl+D).
TEST_F(HostScreenCloses, TheEndOfAPersonsInputForgetsATypedValueThatIsNoNumberOrDate) {
    for (const Typed& typed : kTyped) {
        SCOPED_TRACE(typed.edit);
        std::string passos;
        for (const std::string& linha : {std::string("set Edit2 12345-6"), std::string("press Edit2 Tab"),
                                         std::string("click B_Novo"),
                                         "set " + std::string(typed.edit) + " " + typed.text})
            passos += linha + "\n";
        const ProgramRun run =
            hosttest::RunHostOnTerminal("--db " + file + " screen creditos", passos + "\x04", kBounded);
        EXPECT_EQ(run.status, 0) << run.output.substr(0, kFewLines);
        EXPECT_LT(run.output.size(), kFewLines) << run.output.substr(0, kFewLines);
        EXPECT_NE(run.output.find(kNaoGravado), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("is not a valid"), std::string::npos) << run.output;
        EXPECT_EQ(Rows(kManuais), std::vector<std::string>{"0"});
    }
}

// Guards the mend: the quick addition of a title stopped by another session's write said so and nothing was
// written, but the job ended 0, as if it had done its work; the cheque's ends 2. Without that write the same
// steps add the title and end 0.
TEST_F(HostScreenCloses, AQuickTitleAdditionStoppedByAnotherSessionsWriteEndsTheJobWith2) {
    TituloEmDia();
    const std::string baixa = kDoAno + "> rows DBGrid1 1\n> click B_Altera\n> set edPesquisa 6003\n"
                                       "> press edPesquisa Tab\n> click b_baixar\n";
    const char* const recebimentos = "SELECT COUNT(*) FROM VALMO_FIN.RECEBIMENTO_TITULO WHERE "
                                     "SEQUENCIAL_TITULO_RECEBER = 6003";
    {
        const hosttest::HeldWriteTransaction outra(file);
        const ProgramRun ocupado = Bounded(baixa);
        EXPECT_EQ(ocupado.status, 2) << ocupado.output;
        EXPECT_NE(ocupado.output.find("Erro! Não foi possível efetuar a baixa!\nORA-00054: "), std::string::npos)
            << ocupado.output;
        EXPECT_NE(ocupado.output.find("\nNada desta baixa foi gravado; faça de novo quando a outra sessão tiver "
                                      "gravado ou deixado o seu trabalho."),
                  std::string::npos)
            << ocupado.output;
    }
    EXPECT_EQ(Rows(recebimentos), std::vector<std::string>{"0"});
    const ProgramRun livre = Bounded(baixa);
    EXPECT_EQ(livre.status, 0) << livre.output;
    EXPECT_EQ(livre.output.find("[error]"), std::string::npos) << livre.output;
    EXPECT_EQ(Rows(recebimentos), std::vector<std::string>{"1"});
}

// A close that the detail screen refuses (credit 1 identified beyond its value) was tried again without end, its
// message shown each time; the host answers it once, then stops the job.
TEST_F(HostScreenCloses, AFormThatRefusesTheHostsCloseIsNotAskedTheSameAgain) {
    Exec("INSERT INTO VALMO_FIN.RECEBIMENTO_TITULO (ID_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER, "
         "SEQUENCIAL_MOVIMENTO_BANCARIO, DATA, VALOR_BRUTO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, "
         "VALOR_LIQUIDO, USUARIO, DATA_CRIACAO) VALUES (7002, 6003, 80001, TO_DATE('15/12/2026', 'DD/MM/YYYY'), "
         "2000, 0, 0, 0, 0, 2000, 'VALMO', TO_DATE('15/12/2026', 'DD/MM/YYYY'))");
    Exec("INSERT INTO VALMO_FIN.CREDITO_IDENTIFICADO VALUES (2, 1, 7002)");
    const std::string excede = "ATENÇÃO: O Total líquido dos (Títulos, Cheques e Devoluções Créditos) ultrapassam o "
                               "valor do crédito!";
    const ProgramRun run = Bounded(kDoAno + "> rows DBGrid1 1\n> click B_Altera\n");
    EXPECT_EQ(run.status, 2) << run.output.substr(0, kFewLines);
    EXPECT_LT(run.output.size(), kFewLines) << run.output.substr(0, kFewLines);
    const size_t shown = run.output.find("[error] " + excede + "\n");
    ASSERT_NE(shown, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[error] " + excede + "\n", shown + 1), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[error] A form stayed open after the host closed it, and closing it again would "
                              "answer \"" + excede + "\" a second time: the job stops\n"),
              std::string::npos)
        << run.output;
}

// An error of the detail screen's close after the screen saved the credit (its header, before a title's quick
// addition) said nothing of the save; it says the credit was saved. The close's totals cannot be read: another
// session dropped the devolutions' table meanwhile.
TEST_F(HostScreenCloses, AnErrorOfTheDetailScreensCloseAfterItsSaveSaysTheCreditWasSaved) {
    TituloEmDia();
    hosttest::HostOnTerminal a("--db " + file + " screen creditos", kBounded);
    const auto digita = [&a](const std::vector<std::string>& passos, const std::string& forma) {
        for (const std::string& passo : passos) {
            a.Type(passo);
            a.WaitFor("[step] " + forma + "> ");
        }
    };
    a.WaitFor("[step] F_Identificacao_Credito> ");
    digita({"set Edit2 12345-6", "press Edit2 Tab", "set AdrockDateTimeEdit1 01/01/2026",
            "set AdrockDateTimeEdit2 31/12/2026", "click b_executa", "rows DBGrid1 1"},
           "F_Identificacao_Credito");
    digita({"click B_Altera", "set edPesquisa 6003", "press edPesquisa Tab", "click b_baixar"},
           "F_Identificacao_Credito_Detalhe");
    hosttest::RunSql(file, "DROP TABLE VALMO_FIN.CREDITO_IDENTIFICADO_DEVOLUCAO");
    a.Type("click B_Sair");
    const std::string erro = a.WaitFor("[step] F_Erro> ");
    EXPECT_NE(erro.find("ORA-00942: table or view does not exist\nOs dados do crédito foram gravados; não lance o "
                        "crédito de novo."),
              std::string::npos)
        << erro;
    const ProgramRun fim = a.End();
    EXPECT_EQ(fim.status, 2) << fim.output;
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM VALMO_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = 6003"),
              std::vector<std::string>{"1"});
}

} // namespace
