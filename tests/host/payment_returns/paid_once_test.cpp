// Each writer's demo payment paid through the host program and its return read back through its bank's reader: one
// row per item, a processed item never matched again, a PIX QR code's A and J one row; files that are no return of
// this layout (a remessa saved again by an editor, a HSBC remessa, another layout's file, a UTF-8 file, CR-only
// line ends) are refused or stop the reading with a message, with processing disabled.
#include "tests/host/payment_returns/return_of_remessa.h"

#include "platform/rtl/text.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using hosttest::Columns;
using hosttest::PaidRemessa;
using hosttest::PrintedRows;
using hosttest::ProgramRun;
using hosttest::ReturnOfRemessa;
using hosttest::RunHost;

class PaidOnce : public hosttest::HostProgram {
protected:
    PaidOnce() { EXPECT_EQ(RunHost("--db " + file + " init").status, 0); }

    // The return of the writer's demo payment, written into the test's folder; its path.
    std::string ReturnOfPayment(const std::string& bank, int payment) {
        return Write(bank + ".ret", ReturnOfRemessa(bank, PaidRemessa(file, folder / bank, bank, payment)));
    }

    ProgramRun Return(const std::string& bank, const std::string& path) const {
        return RunHost("--db " + file + " return " + bank + " " + path);
    }
};

// The demo payment of every writer that has a return reader, Unibanco's aside (its return is a layout of its own,
// not its remessa's): one row per item, none twice. Guards the PIX items of Itaú and Bradesco CNAB 240, which came
// back twice (their A and their J).
TEST_F(PaidOnce, EachWritersDemoPaymentComesBackOneRowPerItem) {
    struct Case {
        const char* bank;
        int payment;
        size_t rows; // the payment's items, but the transfers where the reader has no transfer lookup
    };
    const Case cases[] = {
        {"bradesco", 11, 10}, {"brasil", 15, 15},    {"hsbc", 16, 9},
        {"itau", 17, 23},     {"real", 18, 17},      {"santander", 19, 18},
        {"cnab240", 21, 12},  {"cnab240", 1, 9},
        // Payment 2's one item is a transfer, which the CNAB 240 reader does not look up.
        {"cnab240", 2, 0},    {"bradescocnab240", 20, 19},
        // The Safra writer puts a transfer's item at 39-62, where its reader looks for titles only.
        {"safra", 12, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bank) + " " + std::to_string(c.payment));
        const ProgramRun run = Return(c.bank, ReturnOfPayment(c.bank, c.payment));
        EXPECT_EQ(run.status, 0) << run.output;
        const std::vector<std::string> items = Columns(run.output, {"TIPO", "NUMERO_PAGAMENTO"});
        EXPECT_EQ(items.size(), c.rows) << run.output;
        EXPECT_EQ(std::set<std::string>(items.begin(), items.end()).size(), items.size()) << run.output;
    }
}

// A PIX QR code item (modality 47) comes back in the row of its segment A; its J (and Itaú's J-52, read as a J)
// still counts as a detail, so the next row's ID skips their numbers as after any detail without a row.
TEST_F(PaidOnce, APixQrCodeItemComesBackInTheRowOfItsSegmentA) {
    struct Case {
        const char* bank;
        int payment;
        int skipped; // the item's records after its A that count as details
    };
    for (const Case& c : {Case{"itau", 17, 2}, Case{"bradescocnab240", 20, 1}}) {
        SCOPED_TRACE(c.bank);
        const ProgramRun run = Return(c.bank, ReturnOfPayment(c.bank, c.payment));
        ASSERT_EQ(run.status, 0) << run.output;
        std::vector<int> ids, pix;
        for (const auto& row : PrintedRows(run.output)) {
            ids.push_back(std::stoi(row.at("ID")));
            if (row.at("FORMA_PAGAMENTO") == "47") pix.push_back(ids.back());
        }
        ASSERT_EQ(pix.size(), 1u) << run.output;
        for (int skipped = 1; skipped <= c.skipped; ++skipped)
            EXPECT_EQ(std::count(ids.begin(), ids.end(), pix[0] + skipped), 0) << run.output;
    }
}

// A return read again after it was processed (every item's RETORNO 'O') matches nothing: the boleto, found through
// its title modality's tracking code, no more than the others. Guards the boleto that came back OK with the
// process button enabled, to be paid twice.
TEST_F(PaidOnce, AProcessedReturnReadAgainMatchesNoItemTheBoletoIncluded) {
    const std::string retorno = ReturnOfPayment("bradesco", 11);
    const ProgramRun first = Return("bradesco", retorno);
    ASSERT_EQ(first.status, 0) << first.output;
    const std::vector<std::string> boletos = Columns(first.output, {"FORMA_PAGAMENTO", "SITUACAO", "VALOR_PAGAMENTO"});
    EXPECT_EQ(std::count(boletos.begin(), boletos.end(), "30|OK|278.5"), 1) << first.output;
    hosttest::RunSql(file, "UPDATE VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO SET RETORNO = 'O'");
    hosttest::RunSql(file, "UPDATE VALMO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA SET RETORNO = 'O'");
    const ProgramRun again = Return("bradesco", retorno);
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(PrintedRows(again.output).size(), 0u) << again.output;
}

// A remessa saved again by an editor, with a byte-order mark, an empty line or a blank before its header, is
// refused before any row, whichever reader is given it, and processing is disabled.
TEST_F(PaidOnce, AFileThatDoesNotBeginWithItsHeaderIsRefused) {
    struct Prefix {
        const char* bytes;
        const char* fault;
    };
    const Prefix prefixes[] = {
        {"\xEF\xBB\xBF", "começa com a marca de ordem de bytes (BOM) de um texto UTF-8"},
        {"\r\n", "está vazia"},
        {"   \r\n", "só tem espaços em branco"},
        {" ", "começa com um espaço em branco"},
    };
    struct Case {
        const char* bank;
        int payment;
    };
    const Case cases[] = {{"brasil", 15},   {"cnab240", 21}, {"bradescocnab240", 20},
                          {"real", 18},     {"itau", 17},    {"safra", 12},
                          {"bradesco", 11}, {"hsbc", 16},    {"santander", 19}};
    for (const Case& c : cases) {
        const std::string remessa = PaidRemessa(file, folder / c.bank, c.bank, c.payment);
        for (const Prefix& prefix : prefixes) {
            SCOPED_TRACE(std::string(c.bank) + ": " + prefix.fault);
            const std::string path = Write(std::string(c.bank) + ".txt", prefix.bytes + remessa);
            const ProgramRun run = Return(c.bank, path);
            EXPECT_EQ(run.status, 1) << run.output;
            EXPECT_NE(run.output.find("[error] O arquivo de retorno \"" + path +
                                      "\" não foi lido: sua primeira linha " + prefix.fault +
                                      ", e a de um arquivo do banco é o header do "
                                      "arquivo. Use o arquivo "
                                      "como o banco o enviou.\n"),
                      std::string::npos)
                << run.output;
            EXPECT_EQ(PrintedRows(run.output).size(), 0u) << run.output;
            EXPECT_NE(run.output.find("process: disabled\n"), std::string::npos) << run.output;
        }
    }
}

// The HSBC writer's own remessa is refused as the other readers refuse theirs (it read as a conversion error of
// position 181).
TEST_F(PaidOnce, TheHsbcReaderRefusesTheHsbcWritersRemessa) {
    const std::string path = Write("hsbc.REM", PaidRemessa(file, folder / "hsbc", "hsbc", 16));
    const ProgramRun run = Return("hsbc", path);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("[warning] Atenção! Não pode ser processado no "
                              "Retorno um arquivo de Remessa!\n"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(PrintedRows(run.output).size(), 0u) << run.output;
    EXPECT_NE(run.output.find("process: disabled\n"), std::string::npos) << run.output;
}

// A line with more than blanks past the layout's record stops the reading, naming the file, the line, its length
// and the record's: another layout's file, a line a character too long (with an accent in Windows-1252) and a
// file whose lines end in a lone CR (one line); a line longer than the record and a CR LF is read only to its first
// character past them that is no blank (the Pagfor header's at 495), its length told as more than that. The rows
// before it stay, processing is disabled. Guards readings that gave shifted amounts or no row, with the button
// enabled and no message.
TEST_F(PaidOnce, ALineLongerThanTheLayoutsRecordStopsTheReading) {
    const std::string pagfor = ReturnOfRemessa("bradesco", PaidRemessa(file, folder / "bradesco", "bradesco", 11));
    std::vector<std::string> lines = hosttest::CrLfLines(pagfor);
    lines[2].replace(17, 5, "JOS\xC9  "); // the second detail's name a character longer
    std::string longer;
    for (const std::string& line : lines)
        longer += line + "\r\n";
    const std::string brasil = ReturnOfRemessa("brasil", PaidRemessa(file, folder / "brasil", "brasil", 15));
    std::string crOnly = brasil;
    for (size_t at; (at = crOnly.find("\r\n")) != std::string::npos;)
        crOnly.erase(at + 1, 1);
    struct Case {
        const char* reader;
        const char* name;
        std::string text;
        int line;
        std::string length;
        size_t width, rows;
    };
    const Case cases[] = {
        {"cnab240", "pagfor.ret", pagfor, 1, "mais de 494", 240, 0},
        {"bradesco", "longer.ret", longer, 3, "501", 500, 1},
        {"brasil", "cr.ret", crOnly, 1, "mais de 242", 240, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write(c.name, c.text);
        const ProgramRun run = Return(c.reader, path);
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find("[error] Arquivo de retorno \"" + path + "\", linha " + std::to_string(c.line) +
                                  ": a linha tem " + c.length +
                                  " caracteres e o registro deste layout tem " + std::to_string(c.width) +
                                  "; o arquivo é de outro layout, foi gravado em "
                                  "outra codificação (UTF-8) ou suas "
                                  "linhas não terminam em CR LF\n"),
                  std::string::npos)
            << run.output;
        EXPECT_EQ(PrintedRows(run.output).size(), c.rows) << run.output;
        EXPECT_NE(run.output.find("process: disabled\n"), std::string::npos) << run.output;
    }
}

// A return saved again in UTF-8 by an editor, a supplier's name with an accent ("METALÚRGICA", two bytes there), is
// refused before the remessa test and any row, whichever reader is given it, naming the first line that holds a
// byte above 127; processing is disabled. The bank's own file, in Windows-1252, reads with the accent as without
// it. Guards
// the UTF-8 lines read shifted where only blanks passed the record's width: amounts of billions, REJEITADO,
// processing enabled and no message.
TEST_F(PaidOnce, AReturnSavedInUtf8IsRefusedBeforeAnyRow) {
    struct Case {
        const char* bank;
        int payment;         // 0: Unibanco's return, of a layout of its own, from its fixture
        bool remittanceTest; // the reader refuses the bank's remessa
    };
    const Case cases[] = {{"brasil", 15, false},   {"cnab240", 21, false}, {"bradescocnab240", 20, false},
                          {"real", 18, false},     {"itau", 17, false},    {"santander", 19, true},
                          {"hsbc", 16, true},      {"bradesco", 11, true}, {"unibanco", 0, false},
                          {"safra", 12, true}};
    const auto accented = [](const std::string& text, const std::string& accent) {
        return rtl::StringReplaceAll(text, "METALURGICA", "METAL" + accent + "RGICA");
    };
    // The file in Windows-1252 with the accent, as the bank sends it, and the first line with a byte above 127.
    const auto cp1252 = [&](const std::string& text) { return accented(text, "\xDA"); };
    const auto firstAbove127 = [](const std::string& text) {
        const auto high = std::find_if(text.begin(), text.end(), [](char b) { return b & 0x80; });
        return std::to_string(std::count(text.begin(), high, '\n') + 1);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bank);
        const std::string bank = c.bank;
        std::string remessa, plain;
        if (c.payment) {
            remessa = PaidRemessa(file, folder / bank, bank, c.payment);
            plain = ReturnOfRemessa(bank, remessa);
        } else {
            plain = rtl::StringReplaceAll(
                hosttest::FileText(std::string(VALMO_TEST_DATA) + "/host/payment_returns/returns/demo_unibanco.ret"),
                "FORNECEDOR UNI", "METALURGICA PA");
        }
        ASSERT_NE(plain.find("METALURGICA"), std::string::npos);

        std::vector<std::pair<std::string, std::string>> saved = {{bank + ".utf8.ret", cp1252(plain)}};
        if (c.remittanceTest) saved.emplace_back(bank + ".utf8.REM", cp1252(remessa));
        for (const auto& [fileName, text] : saved) {
            SCOPED_TRACE(fileName);
            const std::string line = firstAbove127(text);
            const std::string path = Write(fileName, rtl::Cp1252ToUtf8(text));
            const ProgramRun run = Return(bank, path);
            EXPECT_EQ(run.status, 1) << run.output;
            EXPECT_NE(run.output.find("[error] Arquivo de retorno \"" + path + "\", linha " + line +
                                      ": o arquivo está gravado em UTF-8; o banco envia o retorno em Windows-1252. "
                                      "Processe o arquivo como veio do banco.\n"),
                      std::string::npos)
                << run.output;
            EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << run.output;
            EXPECT_EQ(PrintedRows(run.output).size(), 0u) << run.output;
            EXPECT_NE(run.output.find("process: disabled\n"), std::string::npos) << run.output;
        }

        const ProgramRun ascii = Return(bank, Write(bank + ".ret", plain));
        const ProgramRun bankFile = Return(bank, Write(bank + ".cp1252.ret", cp1252(plain)));
        EXPECT_EQ(ascii.status, 0) << ascii.output;
        EXPECT_FALSE(PrintedRows(ascii.output).empty()) << ascii.output;
        EXPECT_EQ(bankFile.status, 0) << bankFile.output;
        EXPECT_EQ(bankFile.output, accented(ascii.output, "Ú"));
    }
}

} // namespace
