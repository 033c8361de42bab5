// Two clerks' sessions on one database, as two host programs: one works a screen on a terminal that the test
// answers step by step, and while it waits for its person (at a step or at a question) the other works the
// credits through its answers file. A title is never received for more than it still has to receive, and a
// question that waits holds nothing that stops the other clerk's reversal.
#include "host_program_session.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using hosttest::HostOnTerminal;
using hosttest::ProgramRun;
using hosttest::QueryFile;
using hosttest::RunHost;
using hosttest::RunSql;

// Clerk A's credits are of 13/11/2026, clerk B's of 12/11/2026, on an account of their own; each lists its day.
constexpr const char* kDiaA = "13/11/2026";
constexpr const char* kDiaB = "12/11/2026";

using Passos = std::vector<std::string>;

class HostSessionsReceipts : public hosttest::HostProgramOnDemo {
protected:
    HostSessionsReceipts() {
        RunSql(file, "INSERT INTO VALMO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
                     "CODIGO_AGENCIA, NUMERO_CONTA, DIGITO_CONTA, DESCRICAO, SEQUENCIAL_AGENCIA, NOME, ATIVA, "
                     "CODIGO_INDICE) VALUES (39, 1, 1, '3064', '55555-5', '5', 'BB - CLERKS', 301, 'BB CLERKS', 'S', 1)");
    }

    // An open title of the first company due at the end of the year, of that local company.
    void Titulo(int id, const char* valor, int empresaLocal = 1) {
        RunSql(file, "INSERT INTO VALMO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                     "NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, CODIGO_ESPECIE, CODIGO_INDICE, CODIGO_BANCO, "
                     "DATA_VENCIMENTO_ORIGINAL, CODIGO_EMPRESA_LOCAL) VALUES (" +
                         std::to_string(id) + ", 1, 301, 'T-" + std::to_string(id) +
                         "', TO_DATE('01/11/2026', 'DD/MM/YYYY'), TO_DATE('31/12/2026', 'DD/MM/YYYY'), " + valor +
                         ", 'DM', 1, 1, TO_DATE('31/12/2026', 'DD/MM/YYYY'), " + std::to_string(empresaLocal) + ")");
    }

    // A pending manual credit of the clerks' account on that day, over a bank movement of its own.
    void Credito(int id, const char* valor, const char* dia) {
        const std::string m = std::to_string(90000 + id);
        RunSql(file, "INSERT INTO VALMO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, "
                     "CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, VALOR, DATA, CODIGO_HISTORICO, ORIGEM, CODIGO_EMPRESA) VALUES (" +
                         m + ", 39, 'DEP', 'D" + std::to_string(id) + "', " + valor + ", TO_DATE('" + dia +
                         "', 'DD/MM/YYYY'), 10, 'M', 1)");
        RunSql(file, "INSERT INTO VALMO_FIN.CREDITO_INDEFINIDO (ID_CREDITO_INDEFINIDO, SEQUENCIAL_MOVIMENTO_BANCARIO, "
                     "CODIGO_TIPO_BAIXA, VALOR, ORIGEM, TIPO, TIPO_CRIACAO) VALUES (" +
                         std::to_string(id) + ", " + m + ", 2, " + valor + ", 'M', 'I', 'I')");
    }

    // Title 9216 of 300,00, A's credit 226 and B's credit 224 of 300,00 each.
    void TituloDeDoisBalconistas() {
        Titulo(9216, "300");
        Credito(226, "300", kDiaA);
        Credito(224, "300", kDiaB);
    }

    // The credit list of the clerks' account on the day.
    static Passos Lista(const char* dia) {
        return {"set Edit2 55555-5", std::string("set AdrockDateTimeEdit1 ") + dia,
                std::string("set AdrockDateTimeEdit2 ") + dia, "click b_executa"};
    }

    // The settlement screen opened on the list's current credit, which joins the working set, and the title loaded.
    static Passos Baixa(int titulo) {
        return {"click btnPorTitulo", "click btnAdiciona", "set edPesquisa " + std::to_string(titulo),
                "press edPesquisa Tab"};
    }

    // The list's current credit opened, the title searched by its key.
    static Passos Detalhe(int titulo) { return {"click B_Altera", "set edPesquisa " + std::to_string(titulo)}; }

    static Passos Junta(std::initializer_list<Passos> partes) {
        Passos todos;
        for (const Passos& parte : partes) todos.insert(todos.end(), parte.begin(), parte.end());
        return todos;
    }

    // Clerk B's whole job through its answers file.
    ProgramRun Outro(const Passos& passos, const std::string& respostas = "") {
        std::string texto = respostas;
        for (const std::string& passo : passos) texto += "> " + passo + "\n";
        return RunHost("--db " + file + " --answers " + Write("b.txt", texto) + " screen creditos");
    }

    // A clerk on a terminal, at the credit list's first step.
    std::unique_ptr<HostOnTerminal> Balconista() const {
        auto a = std::make_unique<HostOnTerminal>("--db " + file + " screen creditos");
        a->WaitFor(Prompt("F_Identificacao_Credito"));
        return a;
    }

    // Types each step, waiting after each for the prompt of the form it leaves open.
    static void Digita(HostOnTerminal& a, const Passos& passos, const std::string& forma) {
        for (const std::string& passo : passos) {
            a.Type(passo);
            a.WaitFor(Prompt(forma));
        }
    }

    static std::string Prompt(const std::string& forma) { return "[step] " + forma + "> "; }

    // The title's receipts: credit, gross and net value.
    std::string Recebimentos(int titulo) const {
        return QueryFile(file, "SELECT ci.ID_CREDITO_INDEFINIDO, r.VALOR_BRUTO, r.VALOR_LIQUIDO FROM "
                               "VALMO_FIN.RECEBIMENTO_TITULO r, VALMO_FIN.CREDITO_IDENTIFICADO ci WHERE "
                               "ci.ID_RECEBIMENTO_TITULO = r.ID_RECEBIMENTO_TITULO AND r.SEQUENCIAL_TITULO_RECEBER = " +
                                   std::to_string(titulo) + " ORDER BY 1");
    }

    std::string Estado(int credito) const {
        return QueryFile(file, "SELECT CASE WHEN DATA_IDENTIFICACAO IS NULL THEN 'pending' ELSE 'identified' END || "
                               "' ' || CASE WHEN USUARIO_ESTORNO IS NULL THEN 'not reversed' ELSE 'reversed' END FROM "
                               "VALMO_FIN.CREDITO_INDEFINIDO WHERE ID_CREDITO_INDEFINIDO = " +
                                   std::to_string(credito));
    }
};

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
