// Two host programs on one database: a writer whose item checks logged a settled title, held before its log's
// test asks for the write lock, while another clerk's Unibanco writer empties the log and sends its own payment.
// The held writer still stops on its own rows: its report lists them, nothing is written or marked, and the
// log holds them again, as if the other writer had emptied it first.
#include "fault_runs.h"
#include "host_program_run.h"
#include "tests/platform/print/pdf_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using hosttest::Names;
using hosttest::ProgramRun;
using hosttest::QueryFile;
using hosttest::RunHost;

struct HeldWriter {
    const char* bank;
    const char* payment;
    const char* title;    // a title of the payment, settled
    const char* supplier; // its supplier
    // The write locks the run asks for up to its log's test: two as the host opens the database file (the
    // write-ahead log's recovery, no other session having it open), the Real writer's emptying of the log, one
    // per log row, then the test's own.
    int logTestLock;
};

void PrintTo(const HeldWriter& w, std::ostream* out) { *out << w.bank; }

class PaymentLogSessions : public hosttest::HostProgramOnDemo, public testing::WithParamInterface<HeldWriter> {
protected:
    std::string Marks(const std::string& payment) const {
        return QueryFile(file, "SELECT SITUACAO || '/' || NOME_ARQUIVO FROM VALMO_FIN.PAGAMENTO_ELETRONICO "
                               "WHERE SEQUENCIAL_PAGAMENTO = " +
                                   payment);
    }

    std::string Log() const {
        return QueryFile(file, "SELECT SEQUENCIAL_TITULO_PAGAR || '|' || CODIGO_FORNECEDOR || '|' || OBSERVACAO "
                               "FROM VALMO_FIN.LOG_REMESSA_PAGFOR");
    }

    const fs::path heldFolder = folder / "held";
    const fs::path otherFolder = folder / "other";
};

// Guards the mend: the rows a run wrote in its own checks stop it even though another session's writer deleted
// them before its log's test read the table; the report lists them and the payment stays unsent.
TEST_P(PaymentLogSessions, ARunsOwnLogRowsStopItThoughAnotherSessionEmptiedTheLogMeanwhile) {
    const HeldWriter& w = GetParam();
    fs::create_directories(heldFolder);
    fs::create_directories(otherFolder);
    hosttest::RunSql(file, std::string("UPDATE VALMO_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE "
                                       "WHERE SEQUENCIAL_TITULO_PAGAR = ") +
                               w.title);
    const std::string unsent = Marks(w.payment);
    const std::string ownRow = std::string(w.title) + "|" + w.supplier + "|Título já está liquidado!\n";

    hosttest::HeldRun held(folder, {"--db", file, "pay", w.bank, w.payment, "--dir", heldFolder.string()},
                           "fcntl erp.db-shm F_WRLCK 120", {"VALMO_FAULT_NTH=" + std::to_string(w.logTestLock)});
    ASSERT_TRUE(held.Held()) << held.Output();
    ASSERT_EQ(Log(), ownRow);

    const ProgramRun other = RunHost("--db " + file + " pay unibanco 13 --dir " + otherFolder.string());
    EXPECT_EQ(other.status, 0) << other.output;
    EXPECT_EQ(Names(otherFolder).size(), 1u) << other.output;
    EXPECT_EQ(Marks("13").substr(0, 2), "E/");
    ASSERT_EQ(Log(), "");

    const ProgramRun late = held.Release();
    EXPECT_EQ(late.status, 1) << late.output;
    EXPECT_NE(late.output.find("[preview] Inconsistências Arquivo Remessa Pag-For -> ./preview-1.pdf\n"
                               "[information] Envio do arquivo cancelado !\n"),
              std::string::npos)
        << late.output;
    EXPECT_EQ(late.output.find("gerado !"), std::string::npos) << late.output;
    EXPECT_EQ(Names(heldFolder), std::vector<std::string>{});
    EXPECT_EQ(Marks(w.payment), unsent);
    EXPECT_EQ(Log(), ownRow);
    const std::vector<std::string> report = pdfcheck::Lines(pdfcheck::Words((folder / "preview-1.pdf").string(), 1));
    EXPECT_TRUE(std::any_of(report.begin(), report.end(), [&](const std::string& line) {
        return line.rfind(std::string(w.title) + " ", 0) == 0 &&
               line.find("Título já está liquidado!") != std::string::npos;
    })) << testing::PrintToString(report);
}

INSTANTIATE_TEST_SUITE_P(Writers, PaymentLogSessions,
                         testing::Values(HeldWriter{"safra", "12", "1201", "102", 4},
                                         HeldWriter{"real", "18", "1801", "102", 5}),
                         [](const auto& info) { return std::string(info.param.bank); });

} // namespace
