// The host program on a connection where each statement commits as it runs, as the ERP's shared one: saves
// that succeed end the job with 0 and stay, a refusal or a failed addition undoes nothing done before it,
// sequence numbers drawn by undone work are never drawn again, and a printout marks what it printed.
#include "host/demo_data.h"
#include "host_program_run.h"
#include "tests/host/database_rows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using hosttest::ProgramRun;

class HostProgramCommits : public hosttest::HostProgramOnDemo {
protected:
    void Exec(const std::string& sql) const { hosttest::RunSql(file, sql); }

    std::vector<std::string> Rows(const std::string& sql) {
        db::TDatabase database(nullptr);
        host::OpenHostDatabase(database, file);
        return hosttest::QueryRows(database, sql);
    }
};

// December's pending credits of the account 12345-6; with kTodos, those in every state.
const std::string kPendentes = "> set Edit2 12345-6\n"
                               "> press Edit2 Tab\n"
                               "> set AdrockDateTimeEdit1 01/12/2026\n"
                               "> set AdrockDateTimeEdit2 31/12/2026\n"
                               "> click b_executa\n";
const std::string kTodos = "> tick CheckBox2\n"
                           "> tick CheckBox3\n"
                           "> click b_executa\n";

// A new credit of 100,00 on a debit history, refused on save; the person leaves it unsaved.
const std::string kNovoRecusado = "> click B_Novo\n"
                                  "> set DBEdit4 20\n"
                                  "> set DBEdit1 DEP\n"
                                  "> set DBEdit8 100\n"
                                  "> click B_Grava\n"
                                  "> close\n"
                                  "Deseja gravar o registro? = No\n";
constexpr const char* kRecusa =
    "[error] ATENÇÃO: Não é pemitido lançar crédito indefinido com Histórico Bancário do tipo \"DÉBITO\" \n";

// The receipts of a title, each with the credit its link names.
std::string Recebimentos(int titulo) {
    return "SELECT r.VALOR_LIQUIDO, ci.ID_CREDITO_INDEFINIDO FROM VALMO_FIN.RECEBIMENTO_TITULO r, "
           "VALMO_FIN.CREDITO_IDENTIFICADO ci WHERE ci.ID_RECEBIMENTO_TITULO = r.ID_RECEBIMENTO_TITULO AND "
           "r.SEQUENCIAL_TITULO_RECEBER = " +
           std::to_string(titulo) + " ORDER BY ci.ID_CREDITO_INDEFINIDO";
}

TEST_F(HostProgramCommits, ASuccessfulSaveEndsTheJobWithZeroAndAFailedQuickAdditionLeavesTheScreenOpen) {
    // The pending credit 1 (1500,00) identified against title 6002 by the quick addition, then saved.
    const std::string identifica = kPendentes + kTodos +
                                   "> rows DBGrid1 1\n"
                                   "> click B_Altera\n"
                                   "> set cxDateEdit1 15/12/2026\n"
                                   "> set edPesquisa 6002\n"
                                   "> click b_baixar\n";
    const ProgramRun salvo = RunWithAnswers("screen creditos", identifica + "> click B_Grava\n> click B_Sair\n");
    EXPECT_EQ(salvo.status, 0) << salvo.output;
    EXPECT_EQ(salvo.output.find("[error]"), std::string::npos) << salvo.output;
    EXPECT_EQ(Rows(Recebimentos(6002)), std::vector<std::string>{"1200|1"});
    // The link cannot be written (its sequence is gone): the error is shown and the detail screen is still
    // there to be read, with nothing of the addition written and the note that the header was saved before it; the
    // error ends the job with 2.
    Exec("DROP SEQUENCE VALMO_FIN.SQ_CREDITO_IDENTIFICADO");
    const ProgramRun falhou = RunWithAnswers("screen creditos", identifica + "> show\n> close\n> show\n");
    EXPECT_EQ(falhou.status, 2) << falhou.output;
    EXPECT_NE(falhou.output.find("form: Mensagem (F_Erro)\n"), std::string::npos) << falhou.output;
    EXPECT_NE(falhou.output.find("Memo1: ORA-02289: sequence does not exist\rOs dados do crédito foram gravados; a "
                                 "baixa do título não: faça-a de novo depois de corrigir a causa do erro. (focused)\n"),
              std::string::npos)
        << falhou.output;
    EXPECT_NE(falhou.output.find("[step] line 16: show\nform: Identificação de Créditos "
                                 "(F_Identificacao_Credito_Detalhe)\n"),
              std::string::npos)
        << falhou.output;
    EXPECT_EQ(Rows(Recebimentos(6002)), std::vector<std::string>{"1200|1"});
}

TEST_F(HostProgramCommits, EachNewCreditGetsAKeyOfItsOwnAfterARefusedSave) {
    const ProgramRun run = RunWithAnswers("screen creditos", kPendentes +
                                                      "> click B_Novo\n"
                                                      "> set DBEdit4 20\n"
                                                      "> set DBEdit1 DEP\n"
                                                      "> set DBEdit8 100\n"
                                                      "> click B_Grava\n"
                                                      "> set DBEdit4 10\n"
                                                      "> click B_Grava\n"
                                                      "> click B_Novo\n"
                                                      "> set DBEdit4 10\n"
                                                      "> set DBEdit1 DEP\n"
                                                      "> set DBEdit8 200\n"
                                                      "> click B_Grava\n"
                                                      "> click B_Sair\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(kRecusa), std::string::npos) << run.output;
    EXPECT_EQ(Rows("SELECT ci.ID_CREDITO_INDEFINIDO, ci.VALOR, m.CODIGO_HISTORICO FROM VALMO_FIN.CREDITO_INDEFINIDO ci, "
                   "VALMO_FIN.MOVIMENTO_BANCARIO m WHERE m.SEQUENCIAL_MOVIMENTO_BANCARIO = "
                   "ci.SEQUENCIAL_MOVIMENTO_BANCARIO AND ci.ID_CREDITO_INDEFINIDO >= 1000 ORDER BY 1"),
              (std::vector<std::string>{"1000|100|10", "1001|200|10"}));
}

// A credit returned as undue (credit 5, the second pending one, created 'I') without its devolution movement:
// the save that inserts the movement is refused for the missing type-change date and rolled back, the corrected
// save inserts it again under a key of its own and the credit names it. Guards the credit that kept the
// rolled-back key and was stored naming a movement that does not exist.
TEST_F(HostProgramCommits, ACorrectedSaveOfAnUndueCreditNamesTheMovementItInserted) {
    Exec("UPDATE VALMO_FIN.CREDITO_INDEFINIDO SET TIPO = 'V', TIPO_CRIACAO = 'I', DATA_ALTERACAO_TIPO = NULL, "
         "HISTORICO_BANCARIO_DEVOLUCAO = 21, ESPECIE_MOVIMENTO_DEVOLUCAO = 'DEV', DOCUMENTO_DEVOLUCAO = 'DV5', "
         "DATA_DEVOLUCAO = TO_DATE('16/12/2026', 'DD/MM/YYYY') WHERE ID_CREDITO_INDEFINIDO = 5");
    const int drawn = std::stoi(Rows("SELECT VALMO_FIN.SQ_MOVIMENTO_BANCARIO.NEXTVAL FROM DUAL")[0]);
    const ProgramRun run = RunWithAnswers("screen creditos", kPendentes +
                                                                 "> rows DBGrid1 2\n"
                                                                 "> click B_Altera\n"
                                                                 "> set edtDataAlteracaoTipo \"\"\n"
                                                                 "> click B_Grava\n"
                                                                 "> set edtDataAlteracaoTipo 16/12/2026\n"
                                                                 "> click B_Grava\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[error] Houve alteração no tipo de identificação Crédito, é necessário informar a "
                              "data de alteração!\n"),
              std::string::npos)
        << run.output;
    // The rolled-back key is not drawn again: the movement has the next one.
    EXPECT_EQ(Rows("SELECT ci.SEQUENCIAL_MOVIMENTO_DEVOLUCAO, m.VALOR, m.DOCUMENTO, m.COMPLEMENTO, "
                   "DECODE(ci.DATA_IDENTIFICACAO, NULL, '-', 'identified') FROM VALMO_FIN.CREDITO_INDEFINIDO ci, "
                   "VALMO_FIN.MOVIMENTO_BANCARIO m WHERE m.SEQUENCIAL_MOVIMENTO_BANCARIO = "
                   "ci.SEQUENCIAL_MOVIMENTO_DEVOLUCAO AND ci.ID_CREDITO_INDEFINIDO = 5"),
              std::vector<std::string>{std::to_string(drawn + 2) + "|780|DV5|Crédito Indevido|identified"});
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM VALMO_FIN.MOVIMENTO_BANCARIO WHERE COMPLEMENTO = 'Crédito Indevido'"),
              std::vector<std::string>{"1"});
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM VALMO_FIN.CREDITO_INDEFINIDO ci WHERE ci.SEQUENCIAL_MOVIMENTO_DEVOLUCAO IS "
                   "NOT NULL AND NOT EXISTS (SELECT 1 FROM VALMO_FIN.MOVIMENTO_BANCARIO m WHERE "
                   "m.SEQUENCIAL_MOVIMENTO_BANCARIO = ci.SEQUENCIAL_MOVIMENTO_DEVOLUCAO)"),
              std::vector<std::string>{"0"});
}

TEST_F(HostProgramCommits, AReversalAndASettlementStayWhenALaterSaveIsRefused) {
    // Three pending credits that together pay the title 6101 of 100,00.
    const std::pair<int, const char*> creditos[] = {{101, "25"}, {102, "35"}, {103, "40"}};
    for (const auto& [id, valor] : creditos) {
        const std::string movimento = std::to_string(81000 + id);
        Exec("INSERT INTO VALMO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, "
             "CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, VALOR, DATA, CODIGO_HISTORICO, ORIGEM, CODIGO_EMPRESA) VALUES (" +
             movimento + ", 31, 'DEP', 'D" + std::to_string(id) + "', " + valor +
             ", TO_DATE('15/12/2026', 'DD/MM/YYYY'), 10, 'M', 1)");
        Exec("INSERT INTO VALMO_FIN.CREDITO_INDEFINIDO (ID_CREDITO_INDEFINIDO, SEQUENCIAL_MOVIMENTO_BANCARIO, "
             "CODIGO_TIPO_BAIXA, VALOR, ORIGEM, TIPO, TIPO_CRIACAO) VALUES (" +
             std::to_string(id) + ", " + movimento + ", 2, " + valor + ", 'M', 'I', 'I')");
    }
    Exec("INSERT INTO VALMO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, "
         "NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, CODIGO_ESPECIE, CODIGO_INDICE, CODIGO_BANCO, "
         "DATA_VENCIMENTO_ORIGINAL, CODIGO_EMPRESA_LOCAL) VALUES (6101, 1, 301, 'T-6101', TO_DATE('01/12/2026', "
         "'DD/MM/YYYY'), TO_DATE('" +
         hosttest::EndOfNextYear() + "', 'DD/MM/YYYY'), 100, 'DM', 1, 1, TO_DATE('" + hosttest::EndOfNextYear() +
         "', 'DD/MM/YYYY'), 1)");
    struct Case {
        const char* what;
        std::string steps; // on the list of the pending credits, before the refused save
        std::string sql;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"the reversal of credit 1", "> rows DBGrid1 1\n> click bEstornar\n",
         "SELECT USUARIO_ESTORNO, DECODE(DATA_ESTORNO, NULL, '-', 'reversed') FROM VALMO_FIN.CREDITO_INDEFINIDO WHERE "
         "ID_CREDITO_INDEFINIDO = 1",
         {"VALMO|reversed"}},
        // Credit 1, reversed, is offered no longer: 5, 101, 102 and 103 are.
        {"the settlement of title 6101 by credits 101, 102 and 103",
         "> click btnPorTitulo\n"
         "> rows DBGrid1 2 3 4\n"
         "> click btnAdiciona\n"
         "> set edPesquisa 6101\n"
         "> press edPesquisa Tab\n"
         "> click SpeedButton3\n"
         "> click B_Sair\n",
         Recebimentos(6101),
         {"25|101", "35|102", "40|103"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramRun run = RunWithAnswers("screen creditos", kPendentes + c.steps + kNovoRecusado);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(kRecusa), std::string::npos) << run.output;
        EXPECT_EQ(Rows(c.sql), c.rows);
    }
}

// The second demo duplicata's customer has no CPF/CNPJ (none, or one without digits): the export ends with a
// message naming the title and the customer; the first duplicata reached the printer and stays marked as
// printed, the second stays to print (guards the mend of the message, which was the number conversion's).
TEST_F(HostProgramCommits, ADuplicataPrintedStaysMarkedWhenTheNextOneFails) {
    const std::string printer = (folder / "printer").string();
    std::filesystem::create_directory(printer);
    const std::string settings = Write("settings.txt", "VALMO_PRINTER_FOLDER=" + printer + "\n");
    struct Case {
        const char* cgc;
        const char* kind; // TIPO_PESSOA
        const char* document;
    };
    int printed = 0;
    for (const Case& c : {Case{"NULL", "J", "CNPJ"}, Case{"' ./- '", "J", "CNPJ"}, Case{"NULL", "F", "CPF"}}) {
        SCOPED_TRACE(std::string(c.cgc) + " " + c.kind);
        Exec("UPDATE VALMO_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'G' WHERE SEQUENCIAL_TITULO_RECEBER = 5001");
        Exec(std::string("UPDATE VALMO_FIN.CLIENTE SET CGC = ") + c.cgc + ", TIPO_PESSOA = '" + c.kind +
             "' WHERE CODIGO_CLIENTE = 202");
        const ProgramRun run = RunWithAnswers("--settings " + settings + " duplicatas brolvaten", "");
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find(std::string("[error] Título 000124-1: o cliente COOPERATIVA MISTA SÃO JOÃO não tem ") +
                                  c.document + " cadastrado!\n"),
                  std::string::npos)
            << run.output;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(printer), {}), ++printed);
        EXPECT_EQ(Rows("SELECT SEQUENCIAL_TITULO_RECEBER, SITUACAO_DUPLICATA FROM VALMO_FIN.TITULO_RECEBER WHERE "
                       "SEQUENCIAL_TITULO_RECEBER IN (5001, 5002) ORDER BY 1"),
                  (std::vector<std::string>{"5001|I", "5002|G"}));
    }
}

} // namespace
