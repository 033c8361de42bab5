// The remessa file's steps through the host program: a file that fails the check kept as NAME.recusado, the
// folder's and the disk's errors ending pay with 2, a read error in the file check and on the database's
// pages; for every writer, the test of the name, the name chosen in the dialog and the files its messages
// name. After each run: the payment's marks, the folder's files, and the retry.
#include "fault_runs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using hosttest::Names;
using hosttest::ProgramRun;
using hosttest::QueryFile;
using hosttest::RunHost;

class FileSteps : public hosttest::HostProgramOnDemo {
protected:
    std::string Pay(const std::string& dir) const { return "--db " + file + " pay cnab240 2 --dir " + dir; }

    // SITUACAO/NOME_ARQUIVO of payment 2 and the sum of the remessa counters, as "A/ 0".
    std::string Marks() const {
        const std::string marks =
            QueryFile(file, "SELECT SITUACAO || '/' || NOME_ARQUIVO || ' ' || (SELECT SUM(SEQUENCIAL_PAGA_ELETRONICO) "
                            "FROM VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO) FROM VALMO_FIN.PAGAMENTO_ELETRONICO "
                            "WHERE SEQUENCIAL_PAGAMENTO = 2");
        return marks.substr(0, marks.find('\n'));
    }

    // The name of the day's first file of the payment's date, from a sent run on a copy of the database.
    std::string Reference() {
        const fs::path copy = folder / "reference";
        fs::create_directories(copy / "remessa");
        fs::copy_file(file, copy / "erp.db");
        const ProgramRun run = RunHost("--db " + (copy / "erp.db").string() + " pay cnab240 2 --dir " +
                                       (copy / "remessa").string());
        EXPECT_EQ(run.status, 0) << run.output;
        const std::vector<std::string> names = Names(copy / "remessa");
        EXPECT_EQ(names.size(), 1u);
        return names.empty() ? std::string() : names[0];
    }

    const fs::path remessa = folder / "remessa";
    const std::string unsent = "A/ 0";
};

// Guards the mend: a file that fails the check is kept as NAME.recusado, never under its final name, an
// earlier refused file of the name replaced; pay ends with 1, the payment unsent; the retry of the mended
// payment writes its file afresh under the final name.
TEST_F(FileSteps, ARefusedFileIsKeptAsRecusadoAndTheRetryWritesItAfresh) {
    const std::string name = Reference();
    const std::string path = (remessa / name).string();
    Write("remessa/" + name + ".recusado", "recusado antes");
    // A service type longer than its uncut field lengthens line 2.
    const std::string finalidade =
        QueryFile(file, "SELECT FINALIDADE_DOC FROM VALMO_FIN.TRANSFERENCIA_PAGAMENTO WHERE SEQUENCIAL_PAGAMENTO = 2");
    hosttest::RunSql(file, "UPDATE \"VALMO_FIN.TRANSFERENCIA_PAGAMENTO\" SET FINALIDADE_DOC = '00010' "
                           "WHERE SEQUENCIAL_PAGAMENTO = 2");
    const ProgramRun refused = RunHost(Pay(remessa.string()));
    EXPECT_EQ(refused.status, 1) << refused.output;
    EXPECT_NE(refused.output.find("[information] Arquivo com erro na linha 2 (Tamanho inválido).\nTente gerá-lo "
                                  "novamente!\n[information] O arquivo " +
                                  path + " não passou na verificação e foi renomeado para " + path +
                                  ".recusado. Não o envie ao banco!\n"),
              std::string::npos)
        << refused.output;
    EXPECT_EQ(Names(remessa), std::vector<std::string>{name + ".recusado"});
    EXPECT_NE(hosttest::FileText(path + ".recusado"), "recusado antes");
    EXPECT_EQ(Marks(), unsent);
    hosttest::RunSql(file, "UPDATE \"VALMO_FIN.TRANSFERENCIA_PAGAMENTO\" SET FINALIDADE_DOC = '" +
                               finalidade.substr(0, finalidade.find('\n')) + "' WHERE SEQUENCIAL_PAGAMENTO = 2");
    const ProgramRun retry = RunHost(Pay(remessa.string()));
    EXPECT_EQ(retry.status, 0) << retry.output;
    EXPECT_EQ(retry.output.find("já existe"), std::string::npos) << retry.output;
    EXPECT_EQ(Names(remessa), (std::vector<std::string>{name, name + ".recusado"}));
    EXPECT_EQ(Marks(), "E/" + name.substr(0, name.size() - 4) + " 13");
}

// Guards the mend: a remessa folder that is missing or may not be written is a file error: pay ends with 2,
// the message says what happened (no removal of a file that was never created), nothing is marked.
TEST_F(FileSteps, AFolderThatCannotTakeTheFileEndsPayWithTwo) {
    const std::string name = Reference();
    const std::string missing = (folder / "no/such").string();
    struct Case {
        std::string dir;
        std::string program; // empty: as this user
        const char* reason;
    };
    std::vector<Case> cases = {{missing, "", "No such file or directory"}};
    const std::string nobody = hosttest::AsNobody();
    const fs::path readOnly = folder / "read-only";
    if (!nobody.empty()) {
        fs::create_directories(readOnly);
        fs::permissions(folder, fs::perms::all);
        fs::permissions(file, fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all);
        cases.push_back({readOnly.string(), nobody, "Permission denied"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        const ProgramRun run = c.program.empty() ? RunHost(Pay(c.dir)) : RunHost(Pay(c.dir), c.program);
        EXPECT_EQ(run.status, 2) << run.output;
        const std::string final = c.dir + "/" + name;
        EXPECT_EQ(run.output, "[error] Erro ao gravar o arquivo " + final + ": Não foi possível criar o arquivo " +
                                  final + ".gravando: " + c.reason + "\nO arquivo não foi gerado.\n");
        EXPECT_EQ(Marks(), unsent);
    }
    if (!nobody.empty()) {
        EXPECT_TRUE(fs::is_empty(readOnly));
    }
}

// Guards the mend: a read error while the check reads the file back is a file error, not a refusal: the
// temporary file removed, nothing marked, pay ends with 2 naming the file and the reason; the retry writes
// the file afresh.
TEST_F(FileSteps, AReadErrorInTheFileCheckRemovesTheFileAndEndsPayWithTwo) {
    const std::string name = Reference();
    const ProgramRun run = hosttest::RunWithFaults(
        folder, {"--db", "erp.db", "pay", "cnab240", "2", "--dir", "remessa"},
        {"VALMO_FAULT_AT=pread .gravando", "VALMO_FAULT_MODE=EIO", "VALMO_FAULT_REPORT=/dev/null"});
    EXPECT_EQ(run.status, 2) << run.output;
    const std::string temporary = "remessa/" + name + ".gravando";
    EXPECT_EQ(run.output, "[error] Erro ao verificar o arquivo remessa/" + name +
                              ": Erro ao ler o arquivo de remessa \"" + temporary +
                              "\": Input/output error\nO pagamento não foi marcado como enviado; o arquivo " +
                              temporary + " foi removido.\n");
    EXPECT_TRUE(fs::is_empty(remessa)) << Names(remessa).front();
    EXPECT_EQ(Marks(), unsent);
    const ProgramRun retry = RunHost(Pay(remessa.string()));
    EXPECT_EQ(retry.status, 0) << retry.output;
    EXPECT_EQ(Names(remessa), std::vector<std::string>{name});
}

// Guards the mend: a read error on any page of the database that pay reads, in turn, is told as one: the
// database file, the system's reason and that nothing was changed (or that the database could not be
// opened), never as a malformed database or a missing table; a payment is sent with its file in place or
// stays unsent without one.
TEST_F(FileSteps, AReadErrorOnADatabasePageIsToldAsOne) {
    const std::string clean = (folder / "clean.db").string();
    fs::copy_file(file, clean);
    int failed = 0;
    for (int nth = 1; nth <= 160; nth += 3) {
        SCOPED_TRACE(nth);
        fs::remove_all(remessa);
        fs::create_directories(remessa);
        for (const char* part : {"-wal", "-shm"}) fs::remove(file + part);
        fs::copy_file(clean, file, fs::copy_options::overwrite_existing);
        const ProgramRun run = hosttest::RunWithFaults(
            folder, {"--db", "erp.db", "pay", "cnab240", "2", "--dir", "remessa"},
            {"VALMO_FAULT_AT=pread erp.db", "VALMO_FAULT_NTH=" + std::to_string(nth), "VALMO_FAULT_MODE=EIO",
             "VALMO_FAULT_REPORT=/dev/null"});
        EXPECT_EQ(hosttest::IntegrityCheck(file), "ok");
        const bool sent = Marks() != unsent;
        EXPECT_EQ(Names(remessa).size(), sent ? 1u : 0u) << run.output;
        if (run.status == 0) {
            EXPECT_TRUE(sent) << run.output;
            continue;
        }
        ++failed;
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_TRUE(run.output.find("(database file " + file + ": Input/output error") != std::string::npos ||
                    run.output.find("(erp.db: disk I/O error: Input/output error)") != std::string::npos)
            << run.output;
        EXPECT_TRUE(run.output.find("nothing was changed") != std::string::npos ||
                    run.output.find("cannot be opened") != std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("malformed"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("ORA-00942"), std::string::npos) << run.output;
    }
    EXPECT_GT(failed, 0);
}

// A writer on its demo payment, whose file the pay job writes in the folder it is given.
struct PathWriter {
    const char* writer;
    const char* payment;
    const char* extension; // of the name the writer builds
    const char* generated; // its success message after "Arquivo " + path
    const char* refusal;   // a change of the data whose file the check refuses
};

void PrintTo(const PathWriter& w, std::ostream* out) { *out << w.writer; }

const char* const kUnknownLayout = "UPDATE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET LEIAUTE_PAGFOR = 'CNAB 4OO'";

const PathWriter kPathWriters[] = {
    {"cnab240", "1", ".REM", " gerado !", kUnknownLayout},
    {"itau", "17", ".REM", " gerado !",
     "UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET FINALIDADE_DOC = NULL WHERE SEQUENCIAL_PAGAMENTO = 17 "
     "AND MODALIDADE_PAGAMENTO = '41'"},
    {"bradescocnab240", "20", ".REM", " gerado !", kUnknownLayout},
    {"brasil", "15", ".REM", " gerado !",
     "UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET FINALIDADE_DOC = '00020' WHERE SEQUENCIAL_PAGAMENTO = 15"},
    {"santander", "19", ".TXT", " gerado!",
     "UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET FINALIDADE_DOC = NULL WHERE SEQUENCIAL_PAGAMENTO = 19"},
    {"bradesco", "11", ".REM", " gerado !", kUnknownLayout},
    {"safra", "12", ".REM", " gerado !", kUnknownLayout},
    {"citibank", "14", ".REM", " gerado !",
     "UPDATE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET LEIAUTE_PAGFOR = 'CNAB 240'"},
    {"unibanco", "13", ".REM", " gerado !",
     "UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '08' WHERE ID_TITULO_PAGAR_MODALIDADE = "
     "1301"},
    {"real", "18", ".REM", " gerado !",
     "UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET FINALIDADE_DOC = NULL WHERE SEQUENCIAL_PAGAMENTO = 18"},
    {"hsbc", "16", ".REM", " gerado !",
     "UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET DIGITO_CODIGO_BARRA = NULL WHERE ID_TITULO_PAGAR_MODALIDADE = "
     "1606"},
};

class WriterPaths : public hosttest::HostProgramOnDemo, public testing::WithParamInterface<PathWriter> {
protected:
    // The job's arguments, with the answers file when it has answers.
    std::vector<std::string> Pay(const std::string& dir, const std::string& answers = {}) const {
        std::vector<std::string> args = {"--db", file};
        if (!answers.empty()) args.insert(args.end(), {"--answers", Write("answers.txt", answers)});
        args.insert(args.end(), {"pay", GetParam().writer, GetParam().payment, "--dir", dir});
        return args;
    }
    // The job run in the test's folder, with the given settings of the write-fault object.
    ProgramRun Run(const std::vector<std::string>& args, const std::vector<std::string>& faults = {}) const {
        return hosttest::RunWithFaults(folder, args, faults);
    }

    std::string Marks() const {
        return QueryFile(file, "SELECT SITUACAO || '/' || NOME_ARQUIVO FROM VALMO_FIN.PAGAMENTO_ELETRONICO "
                               "WHERE SEQUENCIAL_PAGAMENTO = " +
                                   std::string(GetParam().payment));
    }

    static std::string Taken(const std::string& path) {
        return "[warning] O arquivo " + path + " já existe no diretório! Por favor, digite outro nome!\n";
    }

    const std::string remessa = (folder / "remessa").string() + "/";
    // The day's first file of the payment's date: "PG" + today's day and month + "00" + the extension.
    const std::string name = hosttest::FirstNameOfTheDay() + GetParam().extension;
};

// Guards the mend: the name is tested by its entry itself: a folder that is a file is a file error at once,
// with no box about an existing file and nothing marked; a link to nothing takes the name, which is asked
// about. A name chosen without an extension gets the dialog's default one (REM, for every writer): the
// message gives the path as chosen, the job the file on disk.
TEST_P(WriterPaths, TheNameIsTestedByItsEntryAndAChosenNameGetsTheDefaultExtension) {
    Write("afile", "um arquivo");
    const std::string inAFile = (folder / "afile/remessa/").string();
    const ProgramRun error = Run(Pay(inAFile));
    EXPECT_EQ(error.status, 2) << error.output;
    EXPECT_EQ(error.output, "[error] Erro ao gravar o arquivo " + inAFile + name +
                                ": Não foi possível criar o arquivo " + inAFile + name +
                                ".gravando: Not a directory\nO arquivo não foi gerado.\n");
    EXPECT_EQ(Marks(), "A/\n");

    fs::create_symlink(folder / "nowhere", remessa + name);
    const ProgramRun sent = Run(Pay(remessa, "Open = " + remessa + "outro\n"));
    EXPECT_EQ(sent.status, 0) << sent.output;
    EXPECT_NE(sent.output.find(Taken(remessa + name) + "[file] Open -> " + remessa + "outro\n[information] Arquivo " +
                               remessa + "outro.REM" + GetParam().generated + "\n" + remessa + "OUTRO.REM\n"),
              std::string::npos)
        << sent.output;
    EXPECT_EQ(Names(remessa), (std::vector<std::string>{"OUTRO.REM", name}));
    EXPECT_TRUE(fs::is_symlink(remessa + name));
    EXPECT_EQ(Marks(), "E/outro\n");
}

// Guards the mend: the file errors and the refusal of a name chosen in the dialog name the files as they are
// on disk, the name part upper-cased in the folder as typed; nothing is marked.
TEST_P(WriterPaths, TheMessagesOfAChosenNameNameItsFilesAsOnDisk) {
    std::ofstream(remessa + name, std::ios::binary) << "outro arquivo";
    const std::string answers = "Open = " + remessa + "meu.rem\n";
    const std::string chosen = remessa + "MEU.REM";
    struct Fault {
        const char* call;
        const char* mode;
        std::string error;
    };
    const Fault faults[] = {
        {"write remessa/", "ENOSPC",
         "Erro ao gravar o arquivo " + chosen + ": Não foi possível gravar o arquivo " + chosen +
             ".gravando: No space left on device\nO arquivo não foi gerado."},
        {"pread .gravando", "EIO",
         "Erro ao verificar o arquivo " + chosen + ": Erro ao ler o arquivo de remessa \"" + chosen +
             ".gravando\": Input/output error\nO pagamento não foi marcado como enviado; o arquivo " + chosen +
             ".gravando foi removido."},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.call);
        const ProgramRun run = Run(Pay(remessa, answers), {std::string("VALMO_FAULT_AT=") + f.call,
                                                           std::string("VALMO_FAULT_MODE=") + f.mode,
                                                           "VALMO_FAULT_REPORT=/dev/null"});
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find(Taken(remessa + name) + "[file] Open -> " + remessa + "meu.rem\n[error] " +
                                  f.error + "\n"),
                  std::string::npos)
            << run.output;
        EXPECT_EQ(Names(remessa), std::vector<std::string>{name});
        EXPECT_EQ(Marks(), "A/\n");
    }

    hosttest::RunSql(file, GetParam().refusal);
    const ProgramRun refused = Run(Pay(remessa, answers));
    EXPECT_EQ(refused.status, 1) << refused.output;
    EXPECT_NE(refused.output.find("[information] O arquivo " + chosen +
                                  " não passou na verificação e foi renomeado para " + chosen +
                                  ".recusado. Não o envie ao banco!\n"),
              std::string::npos)
        << refused.output;
    EXPECT_EQ(Names(remessa), (std::vector<std::string>{"MEU.REM.recusado", name}));
    EXPECT_EQ(Marks(), "A/\n");
}

INSTANTIATE_TEST_SUITE_P(Writers, WriterPaths, testing::ValuesIn(kPathWriters),
                         [](const testing::TestParamInfo<PathWriter>& info) { return std::string(info.param.writer); });

} // namespace
