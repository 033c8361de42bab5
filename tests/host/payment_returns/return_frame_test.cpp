// The reading frame under what the mends of the PIX items and of the file checks must not change, and a file cut
// or whose lines are joined while it is read.
#include "base/line_reader.h"
#include "return_fixture.h"
#include "tests/host/host_program_run.h"

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <unistd.h>
#include <vector>

namespace {

using hosttest::ReturnScreen;

// Three segment A lines and nothing else: the loop bound (the line count minus 2) still reads one detail, in the
// readers that hand a PIX item's J no row as in the others.
TEST_F(ReturnScreen, ThreeSegmentALinesAndNothingElseGiveOneRow) {
    for (const char* reader : {"ex_processar_retorno_brasil", "ex_processar_retorno_bradescocnab240",
                               "ex_processar_retorno_itau", "ex_processar_retorno_real"}) {
        Read(reader, "cnab240_details_only.ret");
        EXPECT_EQ(Rows().size(), 1u) << reader;
    }
}

// A return whose lines are read past the first chunks a reading takes, changed once while it is read.
class FileChangedWhileRead : public ReturnScreen {
protected:
    struct Case {
        const char* reader;
        const char* fixture;
        size_t trailers; // the fixture's last lines that follow its details
    };
    static constexpr size_t kChunk = base::LineReader::kChunkSize;

    ~FileChangedWhileRead() override { std::filesystem::remove(path); }

    // Writes the fixture's details repeated past the third chunk, then its trailers; its text.
    std::string WriteLong(const Case& c) const {
        std::vector<std::string> lines;
        std::istringstream in(
            hosttest::FileText(std::string(VALMO_TEST_DATA) + "/host/payment_returns/returns/" + c.fixture));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line + "\n");
        std::string text = lines.front();
        while (text.size() < 3 * kChunk)
            for (size_t i = 1; i + c.trailers < lines.size(); ++i)
                text += lines[i];
        for (size_t i = lines.size() - c.trailers; i < lines.size(); ++i)
            text += lines[i];
        std::ofstream(path, std::ios::binary) << text;
        return text;
    }

    // Reads the file through the reader while `change` alters it once, when the first row is posted: the change
    // is found before the line it changed reaches the reader, the reading stops with its message, the rows
    // posted before stay and processing is disabled.
    void ExpectStoppedByTheChange(const char* reader, const std::function<void()>& change) {
        const db::TDataSetNotifyEvent hostsOwn = form->Q_Retorno->AfterInsert;
        bool changed = false;
        form->Q_Retorno->AfterInsert = [&](db::TDataSet* rows) {
            if (hostsOwn) hostsOwn(rows);
            if (!std::exchange(changed, true)) change();
        };
        form->b_processa->SetEnabled(true);
        form->Edit2->SetText(path);
        ui::TForm* variable = form;
        try {
            plugin.Procedure<Export>(reader)(&variable);
            ADD_FAILURE() << "the changed file was read without an error";
        } catch (const rtl::EInOutError& e) {
            EXPECT_EQ(e.Message(), "O arquivo de retorno \"" + path + "\" mudou durante a leitura");
        }
        form->Q_Retorno->AfterInsert = hostsOwn;
        EXPECT_TRUE(changed);
        EXPECT_EQ(form->Q_Retorno->State(), db::TDataSetState::dsBrowse);
        EXPECT_FALSE(Rows().empty());
        EXPECT_FALSE(form->b_processa->Enabled());
    }

    // One of its own for each test process: the tests run at once.
    const std::string path = testing::TempDir() + "return_changed_test_" + std::to_string(getpid()) + ".ret";
};

// A file cut after its lines were counted, while it is read. Guards the cut line that reached the reader as a
// conversion error of its amount.
TEST_F(FileChangedWhileRead, AFileCutWhileItIsReadStopsBeforeTheLineItCut) {
    const Case cases[] = {
        {"ex_processar_retorno_hsbc", "hsbc_payments.ret", 2},
        {"ex_processar_retorno_brasil", "cnab240_mixed.ret", 2},
        {"ex_processar_retorno_bradesco", "pagfor_mixed.ret", 1},
        {"ex_processar_retorno_safra", "safra_mixed.ret", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        const size_t cut = WriteLong(c).find('\n', 2 * kChunk) + 20; // inside the line after
        ExpectStoppedByTheChange(c.reader, [&] { std::filesystem::resize_file(path, cut); });
    }
}

// Two lines joined after the lines were counted, their line end written over by as many other characters: the
// file keeps its size, but its line no longer ends where the count found it end. Guards the joined line that
// reached the reader, refused by the record's width as a file of another layout or encoding.
TEST_F(FileChangedWhileRead, TwoLinesJoinedWhileTheFileIsReadStopTheReadingBeforeTheJoinedLine) {
    const Case cases[] = {
        {"ex_processar_retorno_brasil", "cnab240_mixed.ret", 2},
        {"ex_processar_retorno_cnab240", "cnab240_mixed.ret", 2},
        {"ex_processar_retorno_bradescocnab240", "cnab240_mixed.ret", 2},
        {"ex_processar_retorno_real", "real_mixed.ret", 2},
        {"ex_processar_retorno_itau", "itau_mixed.ret", 2},
        {"ex_processar_retorno_santander", "santander_mixed.ret", 2},
        {"ex_processar_retorno_hsbc", "hsbc_payments.ret", 2},
        {"ex_processar_retorno_bradesco", "pagfor_mixed.ret", 1},
        {"ex_processar_retorno_unibanco", "unibanco_mixed.ret", 2},
        {"ex_processar_retorno_safra", "safra_mixed.ret", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        const std::string text = WriteLong(c);
        const size_t lf = text.find('\n', 2 * kChunk);
        const size_t lineEnd = text[lf - 1] == '\r' ? lf - 1 : lf;
        ExpectStoppedByTheChange(c.reader, [&] {
            std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
            out.seekp(static_cast<std::streamoff>(lineEnd));
            out << std::string(lf + 1 - lineEnd, '#');
        });
        EXPECT_EQ(std::filesystem::file_size(path), text.size());
    }
}

} // namespace
