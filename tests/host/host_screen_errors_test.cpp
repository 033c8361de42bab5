// The screen job's exit status and notes when a database error stops an action: the job ends with 2, and the error
// says what of the action was not saved or, met after a commit, what was saved; a refusal shown and answered, and an
// action that succeeds, still end with 0. The errors come from another session holding the database or from
// triggers that fail a write as a full disk does.
#include "host_sessions_credits.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sqlite3.h>
#include <string>

namespace {

using hosttest::ProgramRun;
using hosttest::QueryFile;
using hosttest::RunSql;

constexpr const char* kDiscoCheio = "database or disk is full";
constexpr const char* kRegra = "Lançamento bloqueado pela regra R7.";

// Runs a statement of SQLite's own SQL on the file.
void Sqlite(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A trigger that fails the writes its condition picks with the error's text.
void Falha(const std::string& file, const std::string& nome, const std::string& quando, const std::string& erro) {
    Sqlite(file, "CREATE TRIGGER " + nome + " " + quando + " BEGIN SELECT RAISE(ABORT, '" + erro + "'); END");
}

// A trigger that fails the writes its condition picks as on a full disk.
void FalhaComoDiscoCheio(const std::string& file, const std::string& nome, const std::string& quando) {
    Falha(file, nome, quando, kDiscoCheio);
}

// A trigger that refuses the writes its condition picks as the database's rules do (RAISE_APPLICATION_ERROR).
void RecusaPelaRegra(const std::string& file, const std::string& nome, const std::string& quando) {
    Falha(file, nome, quando, std::string("ORA-20001: ") + kRegra);
}

class HostScreenErrors : public hosttest::HostSessionsCredits {
protected:
    // A new manual credit of 50,00 on the clerks' account, saved.
    static Passos NovoCredito() {
        return {"set Edit2 55555-5", "press Edit2 Tab", "click B_Novo",      "set DBEdit4 10",   "press DBEdit4 Tab",
                "set DBEdit8 50",    "set DBEdit3 2",   "press DBEdit3 Tab", "set DBEdit2 N-50", "click B_Grava"};
    }
};

// Guards the mend: each of these actions stopped by a database error ended the job with 0, and the busy delete, the
// failed delete, reversal, undo and new credit did not say what of them was saved.
TEST_F(HostScreenErrors, AnActionStoppedByADatabaseErrorEndsTheJobWith2AndSaysWhatWasSaved) {
    const std::string nada = "Nada desta exclusão foi gravado; faça de novo ";
    const std::string depois = "depois de corrigir a causa do erro.";
    // The new credit with its bank movement.
    const std::string novos = "SELECT COUNT(*) FROM VALMO_FIN.CREDITO_INDEFINIDO c, VALMO_FIN.MOVIMENTO_BANCARIO m "
                              "WHERE m.SEQUENCIAL_MOVIMENTO_BANCARIO = c.SEQUENCIAL_MOVIMENTO_BANCARIO AND "
                              "m.DOCUMENTO = 'N-50'";
    const auto credito = [](int id, const char* condicao) {
        return "SELECT COUNT(*) FROM VALMO_FIN.CREDITO_INDEFINIDO WHERE ID_CREDITO_INDEFINIDO = " +
               std::to_string(id) + condicao;
    };
    struct Caso {
        const char* nome;
        int credito;
        const char* dia;
        Passos passos;
        std::string gatilho; // when the write fails; empty: another session holds the database all along
        std::string nota;    // the error's text from its last line on
        std::string consulta, esperado;
    };
    const Caso casos[] = {
        {"a delete while another session holds the database", 271, "01/11/2026", {"click B_Exclui"}, "",
         "is held by another session's unsaved work)\n" + nada +
             "quando a outra sessão tiver gravado ou deixado o seu trabalho.",
         credito(271, ""), "1\n"},
        {"a delete on a full disk", 272, "02/11/2026", {"click B_Exclui"},
         "BEFORE DELETE ON \"VALMO_FIN.CREDITO_INDEFINIDO\" WHEN OLD.ID_CREDITO_INDEFINIDO = 272",
         std::string(kDiscoCheio) + "\n" + nada + depois, credito(272, ""), "1\n"},
        {"a reversal on a full disk", 273, "03/11/2026", {"click bEstornar"},
         "BEFORE UPDATE OF USUARIO_ESTORNO ON \"VALMO_FIN.CREDITO_INDEFINIDO\" WHEN NEW.USUARIO_ESTORNO IS NOT NULL",
         std::string(kDiscoCheio) + "\nNada deste estorno foi gravado; faça de novo " + depois,
         credito(273, " AND USUARIO_ESTORNO IS NULL"), "1\n"},
        {"an undo of a reversal on a full disk", 274, "04/11/2026", {"click bEstornar"},
         "BEFORE UPDATE OF USUARIO_ESTORNO ON \"VALMO_FIN.CREDITO_INDEFINIDO\" WHEN NEW.USUARIO_ESTORNO IS NULL",
         std::string(kDiscoCheio) + "\nNada da desfeita do estorno foi gravado; faça de novo " + depois,
         credito(274, " AND USUARIO_ESTORNO = 'OUTRA'"), "1\n"},
        {"a new credit on a full disk", 0, nullptr, NovoCredito(),
         "BEFORE INSERT ON \"VALMO_FIN.CREDITO_INDEFINIDO\"",
         std::string(kDiscoCheio) + "\nNada deste crédito novo foi gravado; faça de novo " + depois, novos, "0\n"},
        // The hand-over of the movement data after the save, which the refresh of the list runs, fails.
        {"a new credit saved, its list refresh on a full disk", 0, nullptr, NovoCredito(),
         "BEFORE INSERT ON \"VALMO_FIN.MOVIMENTO_CREDITO_PENDENTE\" WHEN EXISTS (SELECT 1 FROM "
         "\"VALMO_FIN.MOVIMENTO_BANCARIO\" WHERE DOCUMENTO = 'N-50')",
         std::string(kDiscoCheio) + "\nOs dados do crédito foram gravados; a atualização da lista não: não "
                                    "lance o crédito de novo, reabra a lista para vê-lo.",
         novos, "1\n"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::string gatilho = "falha_" + std::to_string(&caso - casos);
        if (caso.credito != 0) Credito(caso.credito, "100", caso.dia);
        if (caso.credito == 274)
            RunSql(file, "UPDATE VALMO_FIN.CREDITO_INDEFINIDO SET USUARIO_ESTORNO = 'OUTRA', DATA_ESTORNO = "
                         "TO_DATE('01/11/2026', 'DD/MM/YYYY') WHERE ID_CREDITO_INDEFINIDO = 274");
        std::optional<hosttest::HeldWriteTransaction> outra;
        if (caso.gatilho.empty())
            outra.emplace(file);
        else
            FalhaComoDiscoCheio(file, gatilho, caso.gatilho);
        const Passos passos =
            caso.credito == 0 ? caso.passos : Junta({{"tick CheckBox3"}, Lista(caso.dia), caso.passos});
        const ProgramRun run = Outro(passos, "Deseja excluir registro = Yes\n");
        outra.reset();
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find(caso.nota), std::string::npos) << run.output;
        EXPECT_EQ(QueryFile(file, caso.consulta), caso.esperado);
        if (!caso.gatilho.empty()) Sqlite(file, "DROP TRIGGER " + gatilho);
    }
}

// What does not change: the same actions that meet no error, and a refusal shown and answered, end the job with 0
// and add no note.
TEST_F(HostScreenErrors, AnActionThatSucceedsOrIsRefusedEndsTheJobWith0) {
    Credito(275, "100", "05/11/2026");
    Credito(276, "100", "06/11/2026");
    const ProgramRun exclusao =
        Outro(Junta({Lista("05/11/2026"), {"click B_Exclui"}}), "Deseja excluir registro = Yes\n");
    EXPECT_EQ(exclusao.status, 0) << exclusao.output;
    const ProgramRun estorno = Outro(Junta({Lista("06/11/2026"), {"click bEstornar"}}));
    EXPECT_EQ(estorno.status, 0) << estorno.output;
    const ProgramRun novo = Outro(NovoCredito());
    EXPECT_EQ(novo.status, 0) << novo.output;
    // Without the account the new credit is refused.
    const ProgramRun recusado = Outro({"click B_Novo"});
    EXPECT_EQ(recusado.status, 0) << recusado.output;
    EXPECT_NE(recusado.output.find("[error] Número de Conta Corrente Inválido !\n"), std::string::npos)
        << recusado.output;
    for (const ProgramRun* run : {&exclusao, &estorno, &novo, &recusado}) {
        EXPECT_EQ(run->output.find("[form] Mensagem"), std::string::npos) << run->output;
        EXPECT_EQ(run->output.find("foi gravado"), std::string::npos) << run->output;
        EXPECT_EQ(run->output.find("foram gravados"), std::string::npos) << run->output;
    }
    EXPECT_EQ(QueryFile(file, "SELECT COUNT(*) FROM VALMO_FIN.CREDITO_INDEFINIDO WHERE ID_CREDITO_INDEFINIDO = 275"),
              "0\n");
    EXPECT_EQ(Estado(276), "pending reversed\n");
}

// Guards the mend: a new credit refused by the database's rules after it was saved ended the job with 0, and the
// error form showed the rule's text alone, without the note that the credit was saved. Refused before its save,
// the job still ends with 0 and the form says that nothing was saved.
TEST_F(HostScreenErrors, ARefusalByTheRulesAfterTheCreditWasSavedEndsTheJobWith2AndSaysSo) {
    const std::string novos = "SELECT COUNT(*) FROM VALMO_FIN.CREDITO_INDEFINIDO c, VALMO_FIN.MOVIMENTO_BANCARIO m "
                              "WHERE m.SEQUENCIAL_MOVIMENTO_BANCARIO = c.SEQUENCIAL_MOVIMENTO_BANCARIO AND "
                              "m.DOCUMENTO = 'N-50'";
    const struct {
        const char* nome;
        const char* quando;
        int status;
        std::string caixa; // the error form's text
        const char* gravados;
    } casos[] = {
        {"refused before its save", "BEFORE INSERT ON \"VALMO_FIN.CREDITO_INDEFINIDO\"", 0,
         std::string(kRegra) + "\nNada deste crédito novo foi gravado; faça de novo depois de corrigir a causa do erro.",
         "0\n"},
        // The hand-over of the movement data after the save, which the refresh of the list runs, is refused.
        {"refused after its save",
         "BEFORE INSERT ON \"VALMO_FIN.MOVIMENTO_CREDITO_PENDENTE\" WHEN EXISTS (SELECT 1 FROM "
         "\"VALMO_FIN.MOVIMENTO_BANCARIO\" WHERE DOCUMENTO = 'N-50')",
         2,
         std::string(kRegra) + "\nOs dados do crédito foram gravados; a atualização da lista não: não lance o crédito "
                               "de novo, reabra a lista para vê-lo.",
         "1\n"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        RecusaPelaRegra(file, "regra", caso.quando);
        const ProgramRun run = Outro(NovoCredito());
        Sqlite(file, "DROP TRIGGER regra");
        EXPECT_EQ(run.status, caso.status) << run.output;
        EXPECT_NE(run.output.find("[form] Mensagem\n" + caso.caixa + " -> Cancel\n"), std::string::npos) << run.output;
        EXPECT_EQ(QueryFile(file, novos), caso.gravados);
    }
}

// Guards the mend: a cheque pass whose faces went to the printer and whose numbers the database's rules refused
// ended the job with 0, and the error form showed the rule's text alone, without the cheques printed and not
// numbered.
TEST_F(HostScreenErrors, AChequePassPrintedAndRefusedByTheRulesEndsTheJobWith2AndNamesTheCheques) {
    const std::filesystem::path impressora = folder / "printer";
    std::filesystem::create_directories(impressora);
    const std::string numerados = "SELECT COUNT(*) FROM VALMO_FIN.MOVIMENTO_BANCARIO WHERE CODIGO_ESPECIE_MOVIMENTO = "
                                  "'CHE' AND DOCUMENTO <> '-'";
    const std::string antes = QueryFile(file, numerados);
    RecusaPelaRegra(file, "p", "BEFORE UPDATE OF DOCUMENTO ON \"VALMO_FIN.MOVIMENTO_BANCARIO\"");
    const ProgramRun run = hosttest::RunHost(
        "--db " + file + " --settings " + Write("settings.ini", "VALMO_PRINTER_FOLDER=" + impressora.string() + "\n") +
        " --answers " +
        Write("cheques.txt", "Deseja imprimir o(s) cheque(s) = Yes\nverso(s) = No\ncópia(s) = No\n"
                             "relação de cheques = No\n> set AdrockSpinEdit1 756\n> press AdrockSpinEdit1 Tab\n"
                             "> click b_executa\n> set AdrockSpinEdit3 1001\n> set AdrockSpinEdit4 1010\n"
                             "> click B_Print\n") +
        " screen cheques");
    EXPECT_EQ(run.status, 2) << run.output;
    const std::string caixa = "[form] Mensagem\n" + std::string(kRegra) +
                              "\nOs cheques foram enviados à impressora, mas o número e o nominal destes cheques não "
                              "foram gravados: 1001 (";
    const size_t lista = run.output.find(caixa);
    ASSERT_NE(lista, std::string::npos) << run.output;
    const std::string cheques = run.output.substr(lista + caixa.size(), run.output.find('\n', lista + caixa.size()) -
                                                                            lista - caixa.size());
    EXPECT_NE(cheques.find("), 1002 ("), std::string::npos) << cheques;
    EXPECT_NE(cheques.find("), 1003 ("), std::string::npos) << cheques;
    EXPECT_TRUE(cheques.ends_with("). -> Cancel")) << cheques;
    EXPECT_EQ(QueryFile(file, numerados), antes);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(impressora), {}), 1);
    EXPECT_NE(run.output.find("It went to the printer: running the job again prints it again.\n"), std::string::npos)
        << run.output;
}

// Guards the mend: the help's exit statuses say what the README says of a screen job.
TEST_F(HostScreenErrors, TheHelpSaysThatAScreenJobEndsWith2WhenAnErrorStoppedAnAction) {
    const ProgramRun help = hosttest::RunHost("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("; 2 an error\n             (a screen job ends 2 when an error stopped one of its "
                               "actions, a refusal by the\n             database's rules met after part of the "
                               "action was saved or printed included; a\n             refusal shown and answered, or "
                               "a value typed that is no number or date, ends 0)\n"),
              std::string::npos)
        << help.output;
}

// Guards the mend: a cheque pass whose faces went to the printer and whose numbers could not be recorded ended the
// screen job with 0.
TEST_F(HostScreenErrors, AChequePassPrintedButNotRecordedEndsTheJobWith2) {
    const std::filesystem::path impressora = folder / "printer";
    std::filesystem::create_directories(impressora);
    FalhaComoDiscoCheio(file, "falha_cheque",
                        "BEFORE UPDATE OF DOCUMENTO ON \"VALMO_FIN.MOVIMENTO_BANCARIO\" WHEN "
                        "NEW.SEQUENCIAL_MOVIMENTO_BANCARIO = 7003");
    const ProgramRun run = hosttest::RunHost(
        "--db " + file + " --settings " + Write("settings.ini", "VALMO_PRINTER_FOLDER=" + impressora.string() + "\n") +
        " --answers " +
        Write("cheques.txt", "Deseja imprimir o(s) cheque(s) = Yes\nverso(s) = No\ncópia(s) = No\n"
                             "relação de cheques = No\n> set AdrockSpinEdit1 756\n> press AdrockSpinEdit1 Tab\n"
                             "> click b_executa\n> click B_Print\n") +
        " screen cheques");
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("Os cheques foram enviados à impressora, mas o número e o nominal destes cheques não "
                              "foram gravados: "),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("It went to the printer: running the job again prints it again.\n"), std::string::npos)
        << run.output;
}

} // namespace
