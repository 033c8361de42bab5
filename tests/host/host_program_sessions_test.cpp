// Two host programs on one database, as two clerks' sessions: the second started while the first is held
// at a named call by the write-fault object, or waits for its person. Each payment ends with one whole file
// under the name it is marked with; no run writes over another's file, nor over a sent payment's file left
// under its temporary name; a payment that another session sent, deleted or changed meanwhile (its date, its
// number or another value its file carries, its paying account or that account's row, the company's CNPJ, its
// items), or one of whose titles it settled, is not marked; a run that asks for another name holds nothing
// while it asks.
#include "fault_runs.h"
#include "host_program_session.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using hosttest::FileText;
using hosttest::FirstNameOfTheDay;
using hosttest::HeldRun;
using hosttest::Names;
using hosttest::ProgramRun;
using hosttest::QueryFile;
using hosttest::RunHost;
using hosttest::SameBarTheClock;

class Sessions : public hosttest::HostProgramOnDemo {
protected:
    std::vector<std::string> Pay(const std::string& bank, const std::string& payment, const fs::path& dir) const {
        return {"--db", file, "pay", bank, payment, "--dir", dir.string()};
    }

    static std::string PayLine(const std::string& bank, const std::string& payment, const fs::path& dir) {
        return "pay " + bank + " " + payment + " --dir " + dir.string();
    }

    // SITUACAO/NOME_ARQUIVO of the payment.
    std::string Marks(const std::string& payment) const {
        return QueryFile(file, "SELECT SITUACAO || '/' || NOME_ARQUIVO FROM VALMO_FIN.PAGAMENTO_ELETRONICO "
                               "WHERE SEQUENCIAL_PAGAMENTO = " +
                                   payment);
    }

    // The file that the payment gets from its writer alone, on a copy of the database as it is now.
    std::string Reference(const std::string& bank, const std::string& payment) const {
        const fs::path copy = folder / ("reference-" + bank);
        fs::create_directories(copy / "remessa");
        fs::copy_file(file, copy / "erp.db");
        const ProgramRun run =
            RunHost("--db " + (copy / "erp.db").string() + " " + PayLine(bank, payment, copy / "remessa"));
        EXPECT_EQ(run.status, 0) << run.output;
        const std::vector<std::string> files = Names(copy / "remessa");
        EXPECT_EQ(files.size(), 1u) << run.output;
        const std::string bytes = files.empty() ? std::string() : FileText((copy / "remessa" / files[0]).string());
        fs::remove_all(copy);
        return bytes;
    }

    static void ExpectWhole(const fs::path& path, const std::string& reference) {
        EXPECT_TRUE(SameBarTheClock(FileText(path.string()), reference)) << path;
    }

    static std::string Taken(const fs::path& path) {
        return "[warning] O arquivo " + path.string() + " já existe no diretório! Por favor, digite outro nome!\n";
    }

    const fs::path remessa = folder / "remessa";
    const std::string name = FirstNameOfTheDay();
    const fs::path final = remessa / (name + ".REM");
    const fs::path temporary = remessa / (name + ".REM.gravando");
};

// Two writers whose files take one name at once: the second finds the name being written, says it is taken
// and asks for another (the ask once rule of both), and each payment gets its own whole file.
TEST_F(Sessions, ANameBeingWrittenIsTakenAndEachPaymentGetsItsOwnFile) {
    const std::string safraFile = Reference("safra", "12");
    const std::string pagforFile = Reference("bradesco", "11");
    HeldRun safra(folder, Pay("safra", "12", remessa), "fsync .gravando");
    ASSERT_TRUE(safra.Held()) << safra.Output();
    EXPECT_EQ(Names(remessa), std::vector<std::string>{temporary.filename().string()});

    const fs::path other = remessa / "PAGFOR.REM";
    const ProgramRun pagfor = RunWithAnswers(PayLine("bradesco", "11", remessa), "Open = " + other.string() + "\n");
    EXPECT_EQ(pagfor.status, 0) << pagfor.output;
    EXPECT_NE(pagfor.output.find(Taken(final) + "[file] Open -> " + other.string() + "\n"), std::string::npos)
        << pagfor.output;

    const ProgramRun held = safra.Release();
    EXPECT_EQ(held.status, 0) << held.output;
    EXPECT_EQ(Names(remessa), (std::vector<std::string>{"PAGFOR.REM", final.filename().string()}));
    ExpectWhole(final, safraFile);
    ExpectWhole(other, pagforFile);
    EXPECT_EQ(Marks("12"), "E/" + name + "\n");
    EXPECT_EQ(Marks("11"), "E/PAGFOR\n");
}

// A sent payment whose file was left under its temporary name (the rename failed): its name is taken for a
// payment of another date, asked until free, and the file stays as it was; the host's question for the sent
// payment tells how to finish the rename.
TEST_F(Sessions, ASentPaymentsFileLeftUnderItsTemporaryNameIsNeverWrittenOver) {
    const ProgramRun failed = hosttest::RunWithFaults(folder, Pay("safra", "12", remessa),
                                                      {"VALMO_FAULT_AT=renameat2 .gravando", "VALMO_FAULT_MODE=EIO"});
    ASSERT_EQ(failed.status, 2) << failed.output;
    ASSERT_EQ(Marks("12"), "E/" + name + "\n");
    ASSERT_EQ(Names(remessa), std::vector<std::string>{temporary.filename().string()});
    const std::string left = FileText(temporary.string());

    // Another payment date, whose first file of the day takes the same name.
    hosttest::RunSql(file, "UPDATE VALMO_FIN.PAGAMENTO_ELETRONICO SET DATA_PAGAMENTO = TO_DATE('18/12/2026', "
                           "'DD/MM/YYYY') WHERE SEQUENCIAL_PAGAMENTO = 14");
    const std::string citibankFile = Reference("citibank", "14");
    const fs::path other = remessa / "CITI.REM";
    const ProgramRun citibank = RunWithAnswers(PayLine("citibank", "14", remessa), "Open = " + other.string() + "\n");
    EXPECT_EQ(citibank.status, 0) << citibank.output;
    EXPECT_NE(citibank.output.find(Taken(final) + "[file] Open -> " + other.string() + "\n"), std::string::npos)
        << citibank.output;
    EXPECT_EQ(Names(remessa), (std::vector<std::string>{"CITI.REM", temporary.filename().string()}));
    EXPECT_EQ(FileText(temporary.string()), left);
    ExpectWhole(other, citibankFile);
    EXPECT_EQ(Marks("14"), "E/CITI\n");
    EXPECT_EQ(Marks("12"), "E/" + name + "\n");

    const ProgramRun again = RunHost("--db " + file + " " + PayLine("safra", "12", remessa) + " </dev/null");
    EXPECT_EQ(again.status, 1) << again.output;
    EXPECT_NE(again.output.find("[confirmation] payment 12 was already sent as " + name + "; its file exists only as " +
                                temporary.string() + ": rename it to " + final.string() + " (mv '" +
                                temporary.string() + "' '" + final.string() +
                                "') before sending it to the bank; write it again? -> No\n"),
              std::string::npos)
        << again.output;
    EXPECT_EQ(FileText(temporary.string()), left);
}

// One payment sent by two runs at once: the run that marks it second finds it sent by the other session,
// writes no mark, removes its file and says so.
TEST_F(Sessions, APaymentSentByAnotherSessionMeanwhileIsNotMarkedAgain) {
    const fs::path first = folder / "d1", second = folder / "d2";
    fs::create_directories(first);
    fs::create_directories(second);
    const char* const counters = "SELECT SEQUENCIAL_CONTA_CORRENTE, NVL(SEQUENCIAL_PAGA_ELETRONICO, 0) "
                                 "FROM VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO ORDER BY 1";
    const std::string raisedOnce =
        QueryFile(file, "SELECT SEQUENCIAL_CONTA_CORRENTE, NVL(SEQUENCIAL_PAGA_ELETRONICO, 0) + 1 "
                        "FROM VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO ORDER BY 1");
    HeldRun held(folder, Pay("cnab240", "1", first), "fsync .gravando");
    ASSERT_TRUE(held.Held()) << held.Output();

    const ProgramRun other = RunHost("--db " + file + " " + PayLine("cnab240", "1", second));
    EXPECT_EQ(other.status, 0) << other.output;
    EXPECT_EQ(Marks("1"), "E/" + name + "\n");

    const ProgramRun late = held.Release();
    EXPECT_EQ(late.status, 1) << late.output;
    EXPECT_NE(late.output.find("[error] O pagamento 1 já foi enviado por outra sessão como " + name +
                               "; o arquivo não foi gerado.\n"),
              std::string::npos)
        << late.output;
    EXPECT_EQ(late.output.find("gerado !"), std::string::npos) << late.output;
    EXPECT_EQ(Names(first), std::vector<std::string>{});
    EXPECT_EQ(Names(second), std::vector<std::string>{final.filename().string()});
    EXPECT_EQ(Marks("1"), "E/" + name + "\n");
    EXPECT_EQ(QueryFile(file, counters), raisedOnce);
}

// What another session writes while a run is held, and what the run then says.
struct OtherWrite {
    OtherWrite(const char* name, const char* bank, const char* payment, std::string sql, std::string refusal,
               std::string later = {})
        : name(name), bank(bank), payment(payment), sql(std::move(sql)), refusal(std::move(refusal)),
          later(std::move(later)) {}

    const char* name;
    const char* bank;
    const char* payment;
    std::string sql;     // written while the run is held just before its marks, or at its file dialog
    std::string refusal; // the run's error; empty: the run sends and marks its payment as alone
    std::string later;   // after `sql` at the dialog: written once the run is held just before its marks
};

void PrintTo(const OtherWrite& w, std::ostream* out) { *out << w.name; }

class WrittenMeanwhile : public Sessions, public testing::WithParamInterface<OtherWrite> {
protected:
    std::string Counters() const {
        return QueryFile(file, "SELECT SEQUENCIAL_CONTA_CORRENTE, NVL(SEQUENCIAL_PAGA_ELETRONICO, 0) "
                               "FROM VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO ORDER BY 1");
    }
    std::string RaisedOnce() const {
        return QueryFile(file, "SELECT SEQUENCIAL_CONTA_CORRENTE, NVL(SEQUENCIAL_PAGA_ELETRONICO, 0) + 1 "
                               "FROM VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO ORDER BY 1");
    }
    std::string SettledTitles() const {
        return QueryFile(file, "SELECT SEQUENCIAL_TITULO_PAGAR FROM VALMO_FIN.TITULO_PAGAR "
                               "WHERE DATA_BAIXA IS NOT NULL ORDER BY 1");
    }
};

// Guards the mend: the marks read, under their write lock, whether the payment still exists, whether a title
// its checks found open has been settled since and whether the payment and its items are as the file was made
// from them; if not, no mark is written, no counter raised, the file is removed and the run says why. A write
// of another payment's rows meanwhile leaves the run as it was alone.
TEST_P(WrittenMeanwhile, TheMarksReadThePaymentAndItsTitlesUnderTheirLock) {
    const OtherWrite& w = GetParam();
    const std::string alone = w.refusal.empty() ? Reference(w.bank, w.payment) : std::string();
    const std::string raisedOnce = RaisedOnce();
    HeldRun held(folder, Pay(w.bank, w.payment, remessa), "fsync .gravando");
    ASSERT_TRUE(held.Held()) << held.Output();
    hosttest::RunSql(file, w.sql);
    const std::string marks = Marks(w.payment), counters = Counters(), settled = SettledTitles();

    const ProgramRun run = held.Release();
    EXPECT_EQ(SettledTitles(), settled);
    EXPECT_EQ(QueryFile(file, "SELECT COUNT(*) FROM VALMO_FIN.LOG_REMESSA_PAGFOR"), "0\n");
    if (w.refusal.empty()) {
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("[information] Arquivo " + final.string() + " gerado !\n"), std::string::npos)
            << run.output;
        EXPECT_EQ(Names(remessa), std::vector<std::string>{final.filename().string()});
        ExpectWhole(final, alone);
        EXPECT_EQ(Marks(w.payment), "E/" + name + "\n");
        EXPECT_EQ(Counters(), raisedOnce);
        return;
    }
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("[error] " + w.refusal + "\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("gerado !"), std::string::npos) << run.output;
    EXPECT_EQ(Names(remessa), std::vector<std::string>{});
    EXPECT_EQ(Marks(w.payment), marks);
    EXPECT_EQ(Counters(), counters);
}

// Another session's changes of a payment's items (by their keys: title and modality row are one number in the
// banks' demo payments; payment 1's modality rows are 501 to 509, of titles 1001 to 1009), in the host's SQL.
std::string Block(const std::string& statements) { return "BEGIN " + statements + "; END;"; }

std::string ItemDeleted(int item) {
    const std::string k = std::to_string(item);
    return Block("DELETE FROM VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE ID_TITULO_PAGAR_MODALIDADE = " + k +
                 "; DELETE FROM VALMO_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = " + k);
}

std::string ValueRaised(int item) {
    return "UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET VALOR_PAGAMENTO = VALOR_PAGAMENTO + 1000 "
           "WHERE ID_TITULO_PAGAR_MODALIDADE = " +
           std::to_string(item);
}

std::string MovedTo(int item, int payment) {
    return "UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET SEQUENCIAL_PAGAMENTO = " + std::to_string(payment) +
           " WHERE ID_TITULO_PAGAR_MODALIDADE = " + std::to_string(item);
}

std::string TitleRowDeleted(int title) {
    return "DELETE FROM VALMO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = " + std::to_string(title);
}

// The statements that add an open title of no payment (8101 to 8104 in the demo) to the payment, of a modality
// and service type (SQL literals) that one of its batches has.
std::string AddTitle(int title, int payment, const std::string& modality, const std::string& finalidade) {
    const std::string k = std::to_string(title);
    return "INSERT INTO VALMO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
           "SEQUENCIAL_PAGAMENTO, VALOR_PAGAMENTO, MODALIDADE_PAGAMENTO, FINALIDADE_DOC, CODIGO_BANCO_FORNECEDOR) "
           "VALUES (" +
           k + ", " + k + ", " + std::to_string(payment) + ", 150, " + modality + ", " + finalidade +
           ", '001'); INSERT INTO VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, "
           "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES "
           "(VALMO_FIN.SEQ_ITEM_PAGAMENTO_ELETRONICO.NEXTVAL, " +
           k + ", " + k + ")";
}

std::string DateChanged(int payment) {
    return "UPDATE VALMO_FIN.PAGAMENTO_ELETRONICO SET DATA_PAGAMENTO = DATA_PAGAMENTO + 1 "
           "WHERE SEQUENCIAL_PAGAMENTO = " +
           std::to_string(payment);
}

// The paying account of payment 21 (another bank's) in the payment's place.
std::string AccountChanged(int payment) {
    return "UPDATE VALMO_FIN.PAGAMENTO_ELETRONICO SET SEQUENCIAL_CONTA_CORRENTE = (SELECT SEQUENCIAL_CONTA_CORRENTE "
           "FROM VALMO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 21) WHERE SEQUENCIAL_PAGAMENTO = " +
           std::to_string(payment);
}

std::string TransfersRaised(int payment) {
    return "UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET VALOR = VALOR + 1000 WHERE SEQUENCIAL_PAGAMENTO = " +
           std::to_string(payment);
}

std::string ItemsChanged(const std::string& payment) {
    return "Os itens do pagamento " + payment +
           " foram alterados por outra sessão depois que foram conferidos; o arquivo não foi gerado.";
}

const char* const kSettle8103 = "UPDATE VALMO_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE "
                                "WHERE SEQUENCIAL_TITULO_PAGAR = 8103";

const char* const kSettle1003 = "UPDATE VALMO_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE "
                                "WHERE SEQUENCIAL_TITULO_PAGAR = 1003";

INSTANTIATE_TEST_SUITE_P(
    Writes, WrittenMeanwhile,
    testing::Values(
        OtherWrite{"ATitleSettled", "cnab240", "1", kSettle1003,
                   "O título 1003 do pagamento 1 foi liquidado por outra sessão; o arquivo não foi gerado."},
        OtherWrite{"TwoTitlesSettled", "cnab240", "1",
                   "UPDATE VALMO_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE "
                   "WHERE SEQUENCIAL_TITULO_PAGAR IN (1005, 1001)",
                   "Os títulos 1001, 1005 do pagamento 1 foram liquidados por outra sessão; o arquivo não foi gerado."},
        OtherWrite{"ATitleOfThePayingAccountsRunSettled", "safra", "12",
                   "UPDATE VALMO_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_PAGAR = 1203",
                   "O título 1203 do pagamento 12 foi liquidado por outra sessão; o arquivo não foi gerado."},
        OtherWrite{"ThePaymentDeleted", "cnab240", "1",
                   "DELETE FROM VALMO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1",
                   "O pagamento 1 não existe mais; o arquivo não foi gerado."},
        OtherWrite{"ATitleOfAnotherPaymentSettled", "cnab240", "1",
                   "UPDATE VALMO_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_PAGAR = 1201",
                   ""},
        OtherWrite{"AnotherPaymentDeleted", "cnab240", "1",
                   "DELETE FROM VALMO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 2", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The generic writer and one writer of each family, held as they make their file durable.
INSTANTIATE_TEST_SUITE_P(
    Items, WrittenMeanwhile,
    testing::Values(OtherWrite{"AnItemDeleted", "cnab240", "1", ItemDeleted(501), ItemsChanged("1")},
                    OtherWrite{"AValueRaised", "cnab240", "1", ValueRaised(502), ItemsChanged("1")},
                    OtherWrite{"AnItemMovedToAnotherPayment", "cnab240", "1", MovedTo(501, 2), ItemsChanged("1")},
                    OtherWrite{"ATitleAdded", "cnab240", "1", Block(AddTitle(8101, 1, "'41'", "'01'")),
                               ItemsChanged("1")},
                    OtherWrite{"ATitlesRowDeleted", "cnab240", "1", TitleRowDeleted(1004), ItemsChanged("1")},
                    OtherWrite{"ThePaymentDateChanged", "cnab240", "1", DateChanged(1), ItemsChanged("1")},
                    OtherWrite{"ThePayingAccountChanged", "cnab240", "1", AccountChanged(1), ItemsChanged("1")},
                    OtherWrite{"AnItemOfAnotherPaymentChanged", "cnab240", "1", ValueRaised(1201), ""},
                    OtherWrite{"ABradescoCnab240ValueRaised", "bradescocnab240", "20", ValueRaised(2001),
                               ItemsChanged("20")},
                    OtherWrite{"AnItauTitleAdded", "itau", "17", Block(AddTitle(8101, 17, "'01'", "'20'")),
                               ItemsChanged("17")},
                    OtherWrite{"APagforItemDeleted", "bradesco", "11", ItemDeleted(1101), ItemsChanged("11")},
                    OtherWrite{"ASafraTransferRaised", "safra", "12", TransfersRaised(12), ItemsChanged("12")},
                    OtherWrite{"AUnibancoTitlesRowDeleted", "unibanco", "13", TitleRowDeleted(1309),
                               ItemsChanged("13")},
                    OtherWrite{"ACitibankItemMovedToAnotherPayment", "citibank", "14", MovedTo(1401, 13),
                               ItemsChanged("14")}),
    [](const auto& info) { return std::string(info.param.name); });

class ChangedAtTheDialog : public WrittenMeanwhile {
protected:
    // The extension of the writer's files: Santander's ".TXT", the others' ".REM".
    static std::string Extension(const std::string& bank) { return bank == "santander" ? ".TXT" : ".REM"; }

    // The host program on a terminal, to be held just before its marks through the write-fault object (the
    // preloads quoted: libfaketime's path holds a "$LIB" that the loader expands).
    std::string HeldProgram() const {
        return "env 'LD_PRELOAD=" + hosttest::PreloadsWithFaults() +
               "' VALMO_FAULT_AT='fsync .gravando' VALMO_FAULT_MODE=PAUSE VALMO_FAULT_FIFO=" + fifo.string() +
               " VALMO_FAULT_REPORT=/dev/stderr " + VALMO_HOST_PROGRAM;
    }
    // Lets the held call run.
    void Release() const {
        const int fd = open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_NE(fd, -1);
        [[maybe_unused]] const ssize_t written = write(fd, "x", 1);
        close(fd);
    }

    const fs::path fifo = folder / "held.fifo";
    const fs::path chosen = remessa / "OUTRO.REM";
};

// Guards the mend: a run that waits at its file dialog (today's name taken) while another session changes the
// payment writes the file after it, from the items it read before (or, in the CNAB 240 writers, from each
// batch's items read again): the marks find the payment changed and refuse, the taken name's file untouched.
// An item added at the dialog goes out in a CNAB 240 batch without the checks: it is refused even when it is
// gone again by the time of the marks.
TEST_P(ChangedAtTheDialog, TheFileIsMarkedOnlyAsThePaymentStands) {
    const OtherWrite& w = GetParam();
    const std::string alone = w.refusal.empty() ? Reference(w.bank, w.payment) : std::string();
    const fs::path taken = remessa / (name + Extension(w.bank));
    std::ofstream(taken, std::ios::binary) << "outro arquivo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string marks = Marks(w.payment), counters = Counters(), raisedOnce = RaisedOnce();

    hosttest::HostOnTerminal asking("--db " + file + " " + PayLine(w.bank, w.payment, remessa), HeldProgram());
    asking.WaitFor(Taken(taken));
    asking.WaitFor("[file] Open (a path, Enter: Cancel) ");
    hosttest::RunSql(file, w.sql);
    asking.Type(chosen.string());
    asking.WaitFor("paused fsync");
    if (!w.later.empty()) hosttest::RunSql(file, w.later);
    Release();
    asking.WaitFor(w.refusal.empty() ? "[information] Arquivo " + chosen.string() + " gerado !"
                                     : "[error] " + w.refusal);
    const ProgramRun run = asking.End();

    EXPECT_EQ(FileText(taken.string()), "outro arquivo");
    EXPECT_EQ(QueryFile(file, "SELECT COUNT(*) FROM VALMO_FIN.LOG_REMESSA_PAGFOR"), "0\n");
    if (w.refusal.empty()) {
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(Names(remessa), (std::vector<std::string>{"OUTRO.REM", taken.filename().string()}));
        ExpectWhole(chosen, alone);
        EXPECT_EQ(Marks(w.payment), "E/OUTRO\n");
        EXPECT_EQ(Counters(), raisedOnce);
        return;
    }
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_EQ(run.output.find("gerado !"), std::string::npos) << run.output;
    EXPECT_EQ(Names(remessa), std::vector<std::string>{taken.filename().string()});
    EXPECT_EQ(Marks(w.payment), marks);
    EXPECT_EQ(Counters(), counters);
}

// Unibanco's payment 13 in every way of change; then a writer of each family.
INSTANTIATE_TEST_SUITE_P(
    Items, ChangedAtTheDialog,
    testing::Values(
        OtherWrite{"AnItemDeleted", "unibanco", "13", ItemDeleted(1309), ItemsChanged("13")},
        OtherWrite{"AValueRaised", "unibanco", "13", ValueRaised(1309), ItemsChanged("13")},
        OtherWrite{"AnItemMovedToAnotherPayment", "unibanco", "13", MovedTo(1309, 12), ItemsChanged("13")},
        OtherWrite{"ATitleAdded", "unibanco", "13", Block(AddTitle(8101, 13, "'01'", "'01'")), ItemsChanged("13")},
        OtherWrite{"ATitlesRowDeleted", "unibanco", "13", TitleRowDeleted(1309), ItemsChanged("13")},
        OtherWrite{"ThePaymentDateChanged", "unibanco", "13", DateChanged(13), ItemsChanged("13")},
        OtherWrite{"ThePayingAccountChanged", "unibanco", "13", AccountChanged(13), ItemsChanged("13")},
        OtherWrite{"AnItemOfAnotherPaymentChanged", "unibanco", "13", ValueRaised(1201), ""},
        OtherWrite{"APagforValueRaised", "bradesco", "11", ValueRaised(1103), ItemsChanged("11")},
        OtherWrite{"ASafraItemDeleted", "safra", "12", ItemDeleted(1201), ItemsChanged("12")},
        OtherWrite{"ACitibankTitleAdded", "citibank", "14", Block(AddTitle(8101, 14, "'01'", "NULL")),
                   ItemsChanged("14")},
        OtherWrite{"ASettledTitleAddedToABatchThenTakenOut", "cnab240", "1",
                   Block(AddTitle(8103, 1, "'41'", "'01'") + "; " + kSettle8103), ItemsChanged("1"),
                   ItemDeleted(8103)},
        OtherWrite{"ABradescoCnab240ItemDeleted", "bradescocnab240", "20", ItemDeleted(2003), ItemsChanged("20")},
        OtherWrite{"AGenericItemOfAnotherPaymentChanged", "cnab240", "1", ValueRaised(1201), ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Another session's change of a column of the payment's row, of its paying account's (its CONTA_CORRENTE row) or
// of the company's address row (company 1, every demo account's), in the host's SQL.
std::string PaymentSet(int payment, const std::string& set) {
    return "UPDATE VALMO_FIN.PAGAMENTO_ELETRONICO SET " + set + " WHERE SEQUENCIAL_PAGAMENTO = " +
           std::to_string(payment);
}

std::string AccountSet(const std::string& table, int payment, const std::string& set) {
    return "UPDATE " + table + " SET " + set +
           " WHERE SEQUENCIAL_CONTA_CORRENTE = (SELECT SEQUENCIAL_CONTA_CORRENTE FROM VALMO_FIN.PAGAMENTO_ELETRONICO "
           "WHERE SEQUENCIAL_PAGAMENTO = " +
           std::to_string(payment) + ")";
}

const char* const kCompanyCnpjChanged =
    "UPDATE VALMO_FIS.EMPRESA_ENDERECO SET CNPJ = '11.222.333/0001-81' WHERE CODIGO_EMPRESA = 1";

// Guards the mend: the values a file carries besides its items (the payment's date for the bank, its number,
// its PIX mark, the paying account, its agreement, the company's CNPJ) are compared by the marks as the items
// are; a change of another account leaves the run as alone.
INSTANTIATE_TEST_SUITE_P(
    Values, ChangedAtTheDialog,
    testing::Values(
        OtherWrite{"APagforFileDateMoved", "bradesco", "11",
                   PaymentSet(11, "DATA_PAGAMENTO_ARQUIVO = DATA_PAGAMENTO_ARQUIVO + 3"), ItemsChanged("11")},
        OtherWrite{"APagforNumberChanged", "bradesco", "11", PaymentSet(11, "NUMERO_PAGAMENTO = NUMERO_PAGAMENTO + 1"),
                   ItemsChanged("11")},
        OtherWrite{"APagforCompanysCnpjChanged", "bradesco", "11", kCompanyCnpjChanged, ItemsChanged("11")},
        OtherWrite{"ASafraNumberChanged", "safra", "12", PaymentSet(12, "NUMERO_PAGAMENTO = NUMERO_PAGAMENTO + 1"),
                   ItemsChanged("12")},
        OtherWrite{"ASafraCompanysCnpjChanged", "safra", "12", kCompanyCnpjChanged, ItemsChanged("12")},
        OtherWrite{"ThePayingAgencyChanged", "cnab240", "1",
                   AccountSet("VALMO_FIN.CONTA_CORRENTE", 1, "CODIGO_AGENCIA = '9999'"), ItemsChanged("1")},
        OtherWrite{"ThePayingAccountsNumberChanged", "cnab240", "1",
                   AccountSet("VALMO_FIN.CONTA_CORRENTE", 1, "NUMERO_CONTA = '000999999'"), ItemsChanged("1")},
        OtherWrite{"ThePayingAccountsAgreementChanged", "cnab240", "1",
                   AccountSet("VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO", 1, "CODIGO_CONVENIO_PAGAMENTO = '999'"),
                   ItemsChanged("1")},
        OtherWrite{"ThePixMarkSet", "cnab240", "1", PaymentSet(1, "REMESSA_PIX = 1"), ItemsChanged("1")},
        OtherWrite{"AnotherAccountsAgencyChanged", "cnab240", "1",
                   AccountSet("VALMO_FIN.CONTA_CORRENTE", 21, "CODIGO_AGENCIA = '9999'"), ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Guards the mend: in the writers whose batches read their items again after the dialog, items changed at the
// dialog are refused as such before the file check, which would find the file's sums other than the checked
// items': no file is left, a refused one neither.
INSTANTIATE_TEST_SUITE_P(
    BeforeTheFileCheck, ChangedAtTheDialog,
    testing::Values(OtherWrite{"AnItauValueRaised", "itau", "17", ValueRaised(1701), ItemsChanged("17")},
                    OtherWrite{"AnHsbcValueRaised", "hsbc", "16", ValueRaised(1601), ItemsChanged("16")},
                    OtherWrite{"ARealValueRaised", "real", "18", ValueRaised(1801), ItemsChanged("18")},
                    OtherWrite{"ASantanderValueRaised", "santander", "19", ValueRaised(1901), ItemsChanged("19")}),
    [](const auto& info) { return std::string(info.param.name); });

// Guards the mend: a value the file carries, changed after the test before the file check (the run held as it
// asks for the marks' write lock, its third, its file written and checked), is refused by the marks themselves.
TEST_F(Sessions, TheMarksCompareTheFilesValuesUnderTheirLock) {
    const std::string marks = Marks("1");
    HeldRun held(folder, Pay("cnab240", "1", remessa), "fcntl erp.db-shm F_WRLCK 120", {"VALMO_FAULT_NTH=3"});
    ASSERT_TRUE(held.Held()) << held.Output();
    ASSERT_EQ(Names(remessa), std::vector<std::string>{temporary.filename().string()});
    hosttest::RunSql(file, AccountSet("VALMO_FIN.CONTA_CORRENTE", 1, "CODIGO_AGENCIA = '9999'"));

    const ProgramRun run = held.Release();
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("[error] " + ItemsChanged("1") + "\n"), std::string::npos) << run.output;
    EXPECT_EQ(Names(remessa), std::vector<std::string>{});
    EXPECT_EQ(Marks("1"), marks);
}

// A file that takes the name after the run tested it (another program's, or a person's) is not replaced: the
// payment is marked, its file stays under the temporary name and the error says so.
TEST_F(Sessions, AFileThatAppearsAfterTheNameWasTestedIsNotReplaced) {
    HeldRun held(folder, Pay("cnab240", "1", remessa), "fsync .gravando");
    ASSERT_TRUE(held.Held()) << held.Output();
    std::ofstream(final, std::ios::binary) << "outro arquivo";
    const ProgramRun run = held.Release();
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("[error] Não foi possível renomear o arquivo " + temporary.string() + " para " +
                              final.string() +
                              ": File exists\nO pagamento foi marcado como enviado: o arquivo de remessa está em " +
                              temporary.string() + " e deve ser renomeado para um nome livre (" + final.string() +
                              " é outro arquivo, que ficou como estava) antes de ir ao banco.\n"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(FileText(final.string()), "outro arquivo");
    EXPECT_EQ(Names(remessa), (std::vector<std::string>{final.filename().string(), temporary.filename().string()}));
    EXPECT_EQ(Marks("1"), "E/" + name + "\n");
}

// What the sessions' rules leave as it was: with ask once, a confirmed choice of an existing file is written
// over, without a second question.
TEST_F(Sessions, AnExistingFileChosenInTheAskOnceDialogIsWrittenOver) {
    const std::string safraFile = Reference("safra", "12");
    std::ofstream(final, std::ios::binary) << "outro arquivo";
    const fs::path chosen = remessa / "ESCOLHIDO.REM";
    std::ofstream(chosen, std::ios::binary) << "arquivo antigo";
    const ProgramRun run = RunWithAnswers(PayLine("safra", "12", remessa), "Open = " + chosen.string() + "\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(Taken(final) + "[file] Open -> " + chosen.string() + "\n[information] Arquivo " +
                              chosen.string() + " gerado !\n"),
              std::string::npos)
        << run.output;
    ExpectWhole(chosen, safraFile);
    EXPECT_EQ(FileText(final.string()), "outro arquivo");
    EXPECT_EQ(Names(remessa), (std::vector<std::string>{"ESCOLHIDO.REM", final.filename().string()}));
    EXPECT_EQ(Marks("12"), "E/ESCOLHIDO\n");
}

// Two writers of one payment date, whose files take one name: the first run held as it reserves the name.
struct Race {
    const char* held;
    const char* heldPayment;
    const char* other;
    const char* otherPayment;
};

void PrintTo(const Race& r, std::ostream* out) { *out << r.held << "_" << r.other; }

class Races : public Sessions, public testing::WithParamInterface<Race> {
protected:
    // The held run, with an answers file that picks `chosen` in the dialog.
    std::vector<std::string> HeldPay(const fs::path& chosen) const {
        return {"--db", file, "--answers", Write("held-answers.txt", "Open = " + chosen.string() + "\n"),
                "pay",  GetParam().held, GetParam().heldPayment, "--dir", remessa.string()};
    }

    // Both runs ended sent: the other run's file under the day's name, the held run's under the chosen one.
    void ExpectTwoWholeFiles(const fs::path& chosen, const std::string& heldFile, const std::string& otherFile) {
        EXPECT_EQ(Names(remessa), (std::vector<std::string>{chosen.filename().string(), final.filename().string()}));
        ExpectWhole(chosen, heldFile);
        ExpectWhole(final, otherFile);
        EXPECT_EQ(Marks(GetParam().heldPayment), "E/" + chosen.stem().string() + "\n");
        EXPECT_EQ(Marks(GetParam().otherPayment), "E/" + name + "\n");
    }

    static void ExpectAskedFor(const ProgramRun& run, const fs::path& taken, const fs::path& chosen) {
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(Taken(taken) + "[file] Open -> " + chosen.string() + "\n[information] Arquivo " +
                                  chosen.string() + " gerado !\n"),
                  std::string::npos)
            << run.output;
    }

    static void ExpectAlone(const ProgramRun& run) {
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("já existe"), std::string::npos) << run.output;
    }

    const fs::path chosen = remessa / "ESCOLHIDO.REM";
};

// Guards the mend: a run whose name another run took after it tested the name (here: while it made its
// temporary file) finds the name taken once its own file is made, removes it, says so and asks for another
// name, by its rule.
TEST_P(Races, TheNameIsTestedOnceTheRunHoldsItsTemporaryFile) {
    const std::string heldFile = Reference(GetParam().held, GetParam().heldPayment);
    const std::string otherFile = Reference(GetParam().other, GetParam().otherPayment);
    HeldRun held(folder, HeldPay(chosen), "linkat .gravando");
    ASSERT_TRUE(held.Held()) << held.Output();
    ExpectAlone(RunHost("--db " + file + " " + PayLine(GetParam().other, GetParam().otherPayment, remessa)));
    ExpectAskedFor(held.Release(), final, chosen);
    ExpectTwoWholeFiles(chosen, heldFile, otherFile);
}

// Guards the mend: a run whose temporary file meets the other run's, being written, takes the name as taken
// and asks for another; the other run ends as if alone.
TEST_P(Races, ATemporaryFileBeingWrittenByAnotherRunIsATakenName) {
    const std::string heldFile = Reference(GetParam().held, GetParam().heldPayment);
    const std::string otherFile = Reference(GetParam().other, GetParam().otherPayment);
    HeldRun first(folder, HeldPay(chosen), "linkat .gravando");
    ASSERT_TRUE(first.Held()) << first.Output();
    HeldRun writing(folder, Pay(GetParam().other, GetParam().otherPayment, remessa), "fsync .gravando");
    ASSERT_TRUE(writing.Held()) << writing.Output();
    ExpectAskedFor(first.Release(), final, chosen);
    ExpectAlone(writing.Release());
    ExpectTwoWholeFiles(chosen, heldFile, otherFile);
}

INSTANTIATE_TEST_SUITE_P(Pairs, Races,
                         testing::Values(Race{"safra", "12", "bradesco", "11"},
                                         Race{"citibank", "14", "unibanco", "13"}),
                         [](const auto& info) { return std::string(info.param.held) + "_" + info.param.other; });

// Guards the mend: while a run asks its person for another name it holds no file and no lock: its folder
// keeps no temporary file of it, and another run meets the same taken name, writes and marks its payment
// meanwhile. A name typed without an extension gets the dialog's default one.
TEST_F(Sessions, ARunAskingForAnotherNameHoldsNothing) {
    std::ofstream(final, std::ios::binary) << "outro arquivo";
    hosttest::HostOnTerminal asking("--db " + file + " " + PayLine("safra", "12", remessa));
    asking.WaitFor(Taken(final));
    asking.WaitFor("[file] Open (a path, Enter: Cancel) ");
    EXPECT_EQ(Names(remessa), std::vector<std::string>{final.filename().string()});

    const fs::path other = remessa / "PAGFOR.REM";
    const ProgramRun pagfor = RunWithAnswers(PayLine("bradesco", "11", remessa), "Open = " + other.string() + "\n");
    EXPECT_EQ(pagfor.status, 0) << pagfor.output;
    EXPECT_EQ(Marks("11"), "E/PAGFOR\n");

    asking.Type((remessa / "safra").string());
    asking.WaitFor("[information] Arquivo " + (remessa / "safra.REM").string() + " gerado !");
    const ProgramRun run = asking.End();
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Names(remessa), (std::vector<std::string>{"PAGFOR.REM", final.filename().string(), "SAFRA.REM"}));
    EXPECT_EQ(FileText(final.string()), "outro arquivo");
    EXPECT_EQ(Marks("12"), "E/safra\n");
}

struct Creation {
    const char* name;
    bool leftover;                  // a file under the temporary name left by a run that is gone
    std::vector<std::string> fault; // the write-fault object's settings, its report on the run's output
};

void PrintTo(const Creation& c, std::ostream* out) { *out << c.name; }

// The folder's file system refuses a file without a name, as some do.
const std::vector<std::string> kNoUnnamedFiles = {"VALMO_FAULT_AT=open remessa", "VALMO_FAULT_MODE=EOPNOTSUPP",
                                                  "VALMO_FAULT_REPORT=/dev/stderr"};

class TemporaryFile : public Sessions, public testing::WithParamInterface<Creation> {};

// The temporary file is created afresh whether or not the folder's file system makes files without a name
// (O_TMPFILE); a leftover of a run that is gone, named by no sent payment, is removed, not asked about.
TEST_P(TemporaryFile, IsCreatedAfreshAndLeavesNothingBeside) {
    const std::string cnab240File = Reference("cnab240", "1");
    if (GetParam().leftover) std::ofstream(temporary, std::ios::binary) << "resto de uma gravação interrompida";
    const ProgramRun run = hosttest::RunWithFaults(folder, Pay("cnab240", "1", remessa), GetParam().fault);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("já existe"), std::string::npos) << run.output;
    if (!GetParam().fault.empty()) {
        EXPECT_NE(run.output.find(" open " + remessa.string() + "\n"), std::string::npos) << run.output;
    }
    EXPECT_EQ(Names(remessa), std::vector<std::string>{final.filename().string()});
    ExpectWhole(final, cnab240File);
    EXPECT_EQ(Marks("1"), "E/" + name + "\n");
}

INSTANTIATE_TEST_SUITE_P(Ways, TemporaryFile,
                         testing::Values(Creation{"StaleLeftover", true, {}},
                                         Creation{"NoUnnamedFiles", false, kNoUnnamedFiles},
                                         Creation{"StaleLeftoverNoUnnamedFiles", true, kNoUnnamedFiles}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
