// What differs between the payment writers at the edges of their shared pipeline, one row per writer, each
// run through its export on its demo payment: the log left by an earlier run, the folder check, a taken file
// name, a payment without items, the success message, extension and counter scope, a failed file check and
// an error while writing. Adding a writer is adding its row.
#include "host/demo_bank_payments.h"
#include "tests/host/payment_files/payment_fixture.h"

#include <sys/resource.h>

#include <csignal>
#include <ostream>

namespace {

using hosttest::PaymentScreen;

// A log row of an earlier run: the writers that empty the log first go on, the others stop on it.
enum class Log { EmptiedFirst, StaleRowStops };
// Whether the name (and so the day's file number, Q_Remessa) is built before the folder is checked.
enum class FolderCheck { BeforeTheName, AfterTheName };
// Whether a folder of blanks counts as empty.
enum class FolderTest { Trimmed, AsStored };
enum class TakenName { AskOnce, AskUntilFree };
enum class WithoutItems {
    NothingAfterTheLog,        // no name, no folder check, no file, no message
    NothingAfterNameAndFolder, // the name built and the folder checked, then no file and no message
    FileWithoutBatches,        // a file of the records that need no item, checked as any other
};
// The rows of VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO whose remessa counter rises.
enum class Counter { PayingAccount, EveryAccount };

struct CheckFailure {
    const char* sql;                   // statements separated by "; "
    std::vector<const char*> messages; // part of each message the file check shows for it, in order
};

struct Edges {
    const char* writer; // the export's suffix
    Log log;
    FolderCheck folderCheck;
    FolderTest folderTest;
    TakenName takenName;
    WithoutItems withoutItems;
    const char* withoutItemsCheck; // the check's message for the file without items; nullptr: it passes
    const char* extension;
    const char* generated; // the success message after "Arquivo " + path
    Counter counter;
    CheckFailure failedCheck; // a change whose file the check refuses
};

void PrintTo(const Edges& e, std::ostream* out) { *out << e.writer; }

// A layout the check does not know, for a bank whose line length it takes from the layout: no line passes.
const CheckFailure kUnknownLayout = {"UPDATE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET LEIAUTE_PAGFOR = 'CNAB 4OO'",
                                     {"Arquivo com erro na linha 1 (Tamanho inválido)."}};
const char* const kTotalDiffers = "O Valor Total a Pagar não confere com a soma \rdos valores de pagamento";
const char* const kNoFileHeader = "Problemas com o Header do arquivo, tente gerá-lo novamente!";
const char* const kNoBatchHeader = "Problemas com o Header do Lote, tente gerá-lo novamente!";

// clang-format off
const Edges kWriters[] = {
    // writer            log                  folder check                folder test            taken name
    //                   without items                              its check       extension  generated     counter
    {"cnab240",          Log::StaleRowStops,  FolderCheck::BeforeTheName, FolderTest::Trimmed,  TakenName::AskUntilFree,
                         WithoutItems::FileWithoutBatches,          nullptr,        ".REM",    " gerado !",  Counter::EveryAccount,
     kUnknownLayout},
    {"itau",             Log::StaleRowStops,  FolderCheck::BeforeTheName, FolderTest::Trimmed,  TakenName::AskUntilFree,
                         WithoutItems::FileWithoutBatches,          kNoFileHeader,  ".REM",    " gerado !",  Counter::EveryAccount,
     {"UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET FINALIDADE_DOC = NULL WHERE SEQUENCIAL_PAGAMENTO = 17 "
      "AND MODALIDADE_PAGAMENTO = '41'", {kTotalDiffers}}},
    {"bradescocnab240",  Log::StaleRowStops,  FolderCheck::BeforeTheName, FolderTest::Trimmed,  TakenName::AskUntilFree,
                         WithoutItems::FileWithoutBatches,          kNoFileHeader,  ".REM",    " gerado !",  Counter::EveryAccount,
     kUnknownLayout},
    {"brasil",           Log::StaleRowStops,  FolderCheck::BeforeTheName, FolderTest::Trimmed,  TakenName::AskUntilFree,
                         WithoutItems::FileWithoutBatches,          kNoFileHeader,  ".REM",    " gerado !",  Counter::EveryAccount,
     {"UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET FINALIDADE_DOC = '00020' WHERE SEQUENCIAL_PAGAMENTO = 15",
      {"Arquivo com erro na linha 10 (Tamanho inválido)."}}},
    {"santander",        Log::StaleRowStops,  FolderCheck::BeforeTheName, FolderTest::Trimmed,  TakenName::AskUntilFree,
                         WithoutItems::FileWithoutBatches,          nullptr,        ".TXT",    " gerado!",   Counter::EveryAccount,
     {"UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET FINALIDADE_DOC = NULL WHERE SEQUENCIAL_PAGAMENTO = 19",
      {kTotalDiffers}}},
    {"bradesco",         Log::StaleRowStops,  FolderCheck::AfterTheName,  FolderTest::AsStored, TakenName::AskOnce,
                         WithoutItems::NothingAfterTheLog,          nullptr,        ".REM",    " gerado !",  Counter::PayingAccount,
     kUnknownLayout},
    {"safra",            Log::StaleRowStops,  FolderCheck::AfterTheName,  FolderTest::AsStored, TakenName::AskOnce,
                         WithoutItems::NothingAfterTheLog,          nullptr,        ".REM",    " gerado !",  Counter::PayingAccount,
     kUnknownLayout},
    {"citibank",         Log::StaleRowStops,  FolderCheck::AfterTheName,  FolderTest::AsStored, TakenName::AskUntilFree,
                         WithoutItems::NothingAfterNameAndFolder,   nullptr,        ".REM",    " gerado !",  Counter::EveryAccount,
     // The check takes a CNAB 240 layout before the bank.
     {"UPDATE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET LEIAUTE_PAGFOR = 'CNAB 240'",
      {"Arquivo com erro na linha 1 (Tamanho inválido)."}}},
    {"unibanco",         Log::EmptiedFirst,   FolderCheck::AfterTheName,  FolderTest::AsStored, TakenName::AskUntilFree,
                         WithoutItems::NothingAfterNameAndFolder,   nullptr,        ".REM",    " gerado !",  Counter::EveryAccount,
     // A modality without a record is counted and written by no line.
     {"UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '08' WHERE ID_TITULO_PAGAR_MODALIDADE = 1301",
      {"Faltando linhas no arquivo, tente gerá-lo novamente!", kTotalDiffers}}},
    {"real",             Log::EmptiedFirst,   FolderCheck::BeforeTheName, FolderTest::Trimmed,  TakenName::AskUntilFree,
                         WithoutItems::FileWithoutBatches,          kNoFileHeader,  ".REM",    " gerado !",  Counter::EveryAccount,
     {"UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET FINALIDADE_DOC = NULL WHERE SEQUENCIAL_PAGAMENTO = 18",
      {kTotalDiffers}}},
    {"hsbc",             Log::StaleRowStops,  FolderCheck::BeforeTheName, FolderTest::Trimmed,  TakenName::AskOnce,
                         WithoutItems::FileWithoutBatches,          kNoBatchHeader, ".REM",    " gerado !",  Counter::EveryAccount,
     // A boleto without its bar code's digit gives a segment J of 239 columns.
     {"UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET DIGITO_CODIGO_BARRA = NULL WHERE ID_TITULO_PAGAR_MODALIDADE = 1606",
      {"Arquivo com erro na linha 27 (Tamanho inválido)."}}},
};
// clang-format on

class WriterEdges : public PaymentScreen, public testing::WithParamInterface<Edges> {
protected:
    WriterEdges() {
        for (const host::DemoBankPayment& demo : host::DemoBankPayments())
            if (std::string(demo.writer) == GetParam().writer) {
                payment_ = demo.payment;
                account_ = demo.account;
            }
        EXPECT_NE(payment_, 0) << "no demo payment for " << GetParam().writer;
    }

    bool SendIt() { return Send(payment_, std::string("ex_gera_pagamento_eletronico_") + GetParam().writer); }

    std::string File(const std::string& name) const { return name + GetParam().extension; }
    std::string Generated(const std::string& path) const { return "Arquivo " + path + GetParam().generated; }

    std::string Situation() { return Situacao(payment_); }

    // The paying account's remessa counter and the sum of all accounts' counters, as "1/1".
    std::string Counters() {
        return Value("SELECT MAX(CASE WHEN SEQUENCIAL_CONTA_CORRENTE = " + std::to_string(account_) +
                     " THEN SEQUENCIAL_PAGA_ELETRONICO END) || '/' || SUM(SEQUENCIAL_PAGA_ELETRONICO) "
                     "FROM VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO");
    }

    // Leaves the payment without titles and transfers.
    void RemoveItems() {
        const std::string key = std::to_string(payment_);
        Exec("DELETE FROM VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE ID_TITULO_PAGAR_MODALIDADE IN (SELECT "
             "ID_TITULO_PAGAR_MODALIDADE FROM VALMO_FIN.TITULO_PAGAR_MODALIDADE WHERE SEQUENCIAL_PAGAMENTO = " +
             key + ")");
        Exec("DELETE FROM VALMO_FIN.TRANSFERENCIA_PAGAMENTO WHERE SEQUENCIAL_PAGAMENTO = " + key);
    }

    // Whether the day's file number was read, that is the file name built.
    bool NameBuilt() const { return envio->Q_Remessa->Active(); }

    int payment_ = 0;
    int account_ = 0;
};

TEST_P(WriterEdges, SendsTheDemoPaymentWithItsMessageExtensionAndCounters) {
    const Edges& w = GetParam();
    user.Expect(Generated(Folder() + File(hosttest::DayPrefix() + "00")));
    EXPECT_TRUE(SendIt());
    EXPECT_EQ(Files(), std::vector<std::string>{File(hosttest::DayPrefix() + "00")});
    EXPECT_EQ(Situation(), "E/" + hosttest::DayPrefix() + "00");
    const std::string accounts = Value("SELECT COUNT(*) FROM VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO");
    EXPECT_EQ(Counters(), w.counter == Counter::PayingAccount ? "1/1" : "1/" + accounts);
    EXPECT_EQ(user.Messages().size(), 1u);
    EXPECT_EQ(user.Problems(), "");
}

TEST_P(WriterEdges, ALogRowOfAnEarlierRunStopsOnlyTheWritersThatDoNotEmptyTheLog) {
    Exec("INSERT INTO VALMO_FIN.LOG_REMESSA_PAGFOR VALUES (77, 9, 'de outra remessa')");
    if (GetParam().log == Log::StaleRowStops) {
        user.Expect("Envio do arquivo cancelado !");
        EXPECT_FALSE(SendIt());
        EXPECT_EQ(Log(), std::vector<std::string>{"77|9|de outra remessa"});
        EXPECT_EQ(user.Previews().size(), 1u);
        EXPECT_EQ(Files(), std::vector<std::string>{});
        EXPECT_EQ(Situation(), "A/");
    } else {
        user.Expect(Generated(Folder() + File(hosttest::DayPrefix() + "00")));
        EXPECT_TRUE(SendIt());
        EXPECT_EQ(Log(), std::vector<std::string>{});
        EXPECT_EQ(Situation(), "E/" + hosttest::DayPrefix() + "00");
    }
    EXPECT_EQ(user.Problems(), "");
}

TEST_P(WriterEdges, AMissingFolderStopsBeforeOrAfterTheName) {
    Exec("UPDATE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = NULL");
    user.Expect("É necessário parametrizar o diretório do arquivo de remessa!");
    EXPECT_FALSE(SendIt());
    EXPECT_EQ(user.Messages().back().type, ui::TMsgDlgType::mtError);
    EXPECT_EQ(NameBuilt(), GetParam().folderCheck == FolderCheck::AfterTheName);
    EXPECT_EQ(Files(), std::vector<std::string>{});
    EXPECT_EQ(Situation(), "A/");
    EXPECT_EQ(user.Problems(), "");
}

// Taken as stored, a folder of blanks glued to the name names a file of the current folder.
TEST_P(WriterEdges, AFolderOfBlanksIsEmptyOnlyWhenTrimmed) {
    Exec("UPDATE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = '  '");
    if (GetParam().folderTest == FolderTest::Trimmed) {
        user.Expect("É necessário parametrizar o diretório do arquivo de remessa!");
        EXPECT_FALSE(SendIt());
        EXPECT_EQ(Files(), std::vector<std::string>{});
        EXPECT_EQ(Situation(), "A/");
    } else {
        const std::filesystem::path here = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        user.Expect(Generated("  " + File(hosttest::DayPrefix() + "00")));
        const bool sent = SendIt();
        std::filesystem::current_path(here);
        EXPECT_TRUE(sent);
        EXPECT_EQ(Files(), std::vector<std::string>{"  " + File(hosttest::DayPrefix() + "00")});
        EXPECT_EQ(Situation(), "E/" + hosttest::DayPrefix() + "00");
    }
    EXPECT_EQ(user.Problems(), "");
}

// Asked once, a chosen file that exists is overwritten; asked until free, it is asked about again.
TEST_P(WriterEdges, ATakenNameIsAskedOnceOrUntilFree) {
    std::ofstream(Folder() + File(hosttest::DayPrefix() + "00")) << "anterior";
    std::ofstream(Folder() + File("OUTRO")) << "outro";
    user.Expect("O arquivo " + Folder() + File(hosttest::DayPrefix() + "00") +
                " já existe no diretório! Por favor, digite outro nome!")
        .PickFile(Folder() + File("OUTRO"));
    std::string chosen = "OUTRO";
    if (GetParam().takenName == TakenName::AskUntilFree) {
        user.Expect("O arquivo " + Folder() + File("OUTRO") + " já existe no diretório!")
            .PickFile(Folder() + File("Escolhido"));
        chosen = "Escolhido";
    }
    user.Expect(Generated(Folder() + File(chosen)));
    EXPECT_TRUE(SendIt());
    EXPECT_EQ(ReadFile(Folder() + File(hosttest::DayPrefix() + "00")), "anterior");
    EXPECT_NE(ReadFile(Folder() + File(chosen)), "outro");
    if (chosen != "OUTRO") {
        EXPECT_EQ(ReadFile(Folder() + File("OUTRO")), "outro");
    }
    EXPECT_EQ(Situation(), "E/" + chosen);
    EXPECT_EQ(user.Problems(), "");
}

TEST_P(WriterEdges, APaymentWithoutItems) {
    const Edges& w = GetParam();
    RemoveItems();
    if (w.withoutItems == WithoutItems::FileWithoutBatches) {
        const char* check = w.withoutItemsCheck;
        user.Expect(check ? check : Generated(Folder() + File(hosttest::DayPrefix() + "00")));
        if (check) ExpectRefused(File(hosttest::DayPrefix() + "00"));
        EXPECT_TRUE(SendIt());
        EXPECT_EQ(Files(), std::vector<std::string>{File(hosttest::DayPrefix() + "00") + (check ? ".recusado" : "")});
        EXPECT_EQ(Situation(), check ? "A/" : "E/" + hosttest::DayPrefix() + "00");
    } else {
        EXPECT_TRUE(SendIt());
        EXPECT_EQ(user.Messages().size(), 0u);
        EXPECT_EQ(NameBuilt(), w.withoutItems == WithoutItems::NothingAfterNameAndFolder);
        EXPECT_EQ(Files(), std::vector<std::string>{});
        EXPECT_EQ(Situation(), "A/");
        EXPECT_EQ(Counters(), "0/0");
    }
    EXPECT_EQ(user.Problems(), "");
}

// A refused file is kept as NAME.recusado, an earlier refused file of the name replaced.
TEST_P(WriterEdges, MarksThePaymentOnlyAfterAPassingCheck) {
    std::ofstream(Folder() + File(hosttest::DayPrefix() + "00") + ".recusado") << "recusado antes";
    Change(GetParam().failedCheck.sql);
    for (const char* message : GetParam().failedCheck.messages)
        user.Expect(message);
    ExpectRefused(File(hosttest::DayPrefix() + "00"));
    EXPECT_TRUE(SendIt());
    EXPECT_EQ(Files(), std::vector<std::string>{File(hosttest::DayPrefix() + "00") + ".recusado"});
    EXPECT_NE(ReadFile(Folder() + File(hosttest::DayPrefix() + "00") + ".recusado"), "recusado antes");
    EXPECT_EQ(Situation(), "A/");
    EXPECT_EQ(Counters(), "0/0");
    EXPECT_EQ(user.Messages().back().type, ui::TMsgDlgType::mtInformation);
    EXPECT_EQ(user.Problems(), "");
}

// Files written by this process may not grow past `bytes` while it lives: a write beyond fails as on a full
// disk (the signal that would end the process is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, signal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*signal_)(int) = nullptr;
};

// A disk that fills while the file is written: the partial file removed, the payment unsent and the error
// raised to the host, naming the file and the reason, in every writer (also in those whose export went on
// with its last steps after an error while writing).
TEST_P(WriterEdges, AnErrorWhileWritingRemovesTheFileAndLeavesThePaymentUnsent) {
    const std::string path = Folder() + File(hosttest::DayPrefix() + "00");
    std::string error;
    {
        FileSizeLimit limit(500);
        try {
            SendIt();
        } catch (const rtl::EInOutError& e) {
            error = e.what();
        }
    }
    EXPECT_EQ(error, "Erro ao gravar o arquivo " + path + ": Não foi possível gravar o arquivo " + path +
                         ".gravando: File too large\rO arquivo não foi gerado.");
    EXPECT_EQ(user.Messages().size(), 0u);
    EXPECT_EQ(Files(), std::vector<std::string>{});
    EXPECT_EQ(Situation(), "A/");
    EXPECT_EQ(Counters(), "0/0");
    EXPECT_EQ(user.Problems(), "");
}

INSTANTIATE_TEST_SUITE_P(Writers, WriterEdges, testing::ValuesIn(kWriters),
                         [](const testing::TestParamInfo<Edges>& info) { return std::string(info.param.writer); });

} // namespace
