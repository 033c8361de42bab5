// The reading frame under what the mends of the PIX items and of the file checks must not change, and a file cut
// while it is read.
#include "base/line_reader.h"
#include "return_fixture.h"
#include "tests/host/host_program_run.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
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

// A file cut after its lines were counted, while it is read: the change is found before the line it cut reaches
// the reader, the reading stops with its message, the rows posted before stay and processing is disabled. Guards
// the cut line that reached the reader as a conversion error of its amount.
TEST_F(ReturnScreen, AFileCutWhileItIsReadStopsBeforeTheLineItCut) {
    struct Case {
        const char* reader;
        const char* fixture;
        size_t trailers; // the fixture's last lines that follow its details
    };
    const Case cases[] = {
        {"ex_processar_retorno_hsbc", "hsbc_payments.ret", 2},
        {"ex_processar_retorno_brasil", "cnab240_mixed.ret", 2},
        {"ex_processar_retorno_bradesco", "pagfor_mixed.ret", 1},
        {"ex_processar_retorno_safra", "safra_mixed.ret", 1},
    };
    constexpr size_t kChunk = base::LineReader::kChunkSize;
    const std::string path = testing::TempDir() + "return_cut_test.ret";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        // The fixture's details repeated past the first chunk the reading takes, then its trailers.
        std::vector<std::string> lines;
        std::istringstream in(
            hosttest::FileText(std::string(VALMO_TEST_DATA) + "/host/payment_returns/returns/" + c.fixture));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line + "\n");
        std::string text = lines.front();
        while (text.size() < 3 * kChunk)
            for (size_t i = 1; i + c.trailers < lines.size(); ++i)
                text += lines[i];
        const size_t cut = text.find('\n', 2 * kChunk) + 20; // inside the line after
        for (size_t i = lines.size() - c.trailers; i < lines.size(); ++i)
            text += lines[i];
        std::ofstream(path, std::ios::binary) << text;

        const db::TDataSetNotifyEvent hostsOwn = form->Q_Retorno->AfterInsert;
        bool cutOnce = false;
        form->Q_Retorno->AfterInsert = [&](db::TDataSet* rows) {
            if (hostsOwn) hostsOwn(rows);
            if (!std::exchange(cutOnce, true)) std::filesystem::resize_file(path, cut);
        };
        form->b_processa->SetEnabled(true);
        form->Edit2->SetText(path);
        ui::TForm* variable = form;
        try {
            plugin.Procedure<Export>(c.reader)(&variable);
            ADD_FAILURE() << "the cut file was read without an error";
        } catch (const rtl::EInOutError& e) {
            EXPECT_EQ(e.Message(), "O arquivo de retorno \"" + path + "\" mudou durante a leitura");
        }
        form->Q_Retorno->AfterInsert = hostsOwn;
        EXPECT_TRUE(cutOnce);
        EXPECT_EQ(form->Q_Retorno->State(), db::TDataSetState::dsBrowse);
        EXPECT_FALSE(Rows().empty());
        EXPECT_FALSE(form->b_processa->Enabled());
    }
    std::filesystem::remove(path);
}

} // namespace
