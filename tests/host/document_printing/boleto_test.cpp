// The boleto printouts through their exports on the demo titles: each form's cells at their lines and
// columns on both pages, their fonts, the notes, the running bank numbers and the titles' state; nothing
// written when the set-up is declined or the hand-off fails.
#include "document_fixture.h"

#include "platform/print/rdprint.h"
#include "platform/print/text_page_render.h"

#include "platform/rtl/text.h"

#include <sstream>

namespace hosttest {

namespace {

using Export = void (*)(db::TDataSet**, print::TRDprint**);
using print::TFontes;
using print::TTipoFonte;

// The tests call the boleto exports by name with the demo titles query and a print component, then
// compare the pages kept in that component, the files that reached the printer and the titles'
// rows. An export opens the query itself, lays out a page for each title, and writes bank number
// and SITUACAO only after the hand-off. Tests that print repeatedly therefore reset the titles and
// close the query before each run. The cases pick a form by its index in this array, so its order
// must not change on its own.
const char* const kExports[] = {"ex_imprime_boletos_nota_saida_banco_do_brasil",
                                "ex_imprime_boletos_nota_saida_bradesco", "ex_imprime_boletos_nota_saida_credinosp",
                                "ex_imprime_boletos_nota_saida_real", "ex_impressao_boleto_pirokan"};

class BoletoTest : public DocumentTest {
protected:
    BoletoTest() {
        titles.SetDatabase(&database);
        titles.SQL().SetText(host::BoletoTitlesSql());
        // The running bank number starts here: with 100 the titles 5001 and 5002 get 100 and 101.
        titles.ParamByName("primeiro").SetAsFloat(100);
        titles.ParamByName("cnpj").SetAsString(host::kDemoIssuerCnpj);
        titles.ParamByName("empresa").SetAsInteger(1);
    }

    // The export takes the addresses of pointer variables. The query needs a variable of the base
    // type, because the address of a TQuery pointer would not convert to TDataSet**.
    void Print(const std::string& exportName) {
        db::TDataSet* titleVariable = &titles;
        print::TRDprint* rdVariable = &rd;
        Procedure<Export>(exportName)(&titleVariable, &rdVariable);
    }

    // The text of the cells from the column on, as long as the expected text.
    std::string Cells(int page, int line, int column, size_t length) const {
        // Pages count from 1. A page that does not exist throws, while a line without cells gives
        // empty text below.
        const auto& lines = rd.Paginas().at(page - 1).lines;
        const auto found = lines.find(line);
        std::u32string text;
        // Columns past the end of the line are skipped, so the result may be shorter than length;
        // asking for 200 characters from column 1 returns a whole line.
        for (size_t i = 0; found != lines.end() && i < length; ++i)
            if (column - 1 + i < found->second.size()) text += found->second[column - 1 + i].ch;
        return rtl::FromChars(text);
    }

    // Unlike Cells, this throws when the line or the cell does not exist, so a case has to name a
    // position that the form prints.
    TFontes FontsAt(int page, int line, int column) const {
        return rd.Paginas().at(page - 1).lines.at(line).at(column - 1).fonts;
    }

    // One "title|bank number|state" line for each title, where NULL reads as empty: an untouched
    // title is "5001||".
    std::vector<std::string> TitleState() {
        return Rows("SELECT SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO_BANCO, SITUACAO FROM VALMO_FIN.TITULO_RECEBER "
                    "ORDER BY 1");
    }

    db::TQuery titles{nullptr};
    // The fixture is built anew for every test, but within one test the page settings stay as the
    // last export left them.
    print::TRDprint rd{nullptr};
};

// A missing file gives empty text rather than an error, so it shows up as a failed comparison with
// the printed pages.
std::string Expected(const std::string& exportName) {
    std::ifstream in(std::string(VALMO_TEST_DATA) + "/host/document_printing/boletos/" + exportName + ".txt");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(BoletoTest, EachFormPlacesItsCellsOnOnePagePerTitleAndNumbersTheTitlesAfterTheHandOff) {
    // A cooperative code of 1 brings the notes onto the forms; with 0 or NULL they are left out,
    // as the notes test shows.
    Exec("UPDATE VALMO.CONFIG_VALMO SET CODIGO_COOPERATIVA = 1");
    for (const char* exportName : kExports) {
        SCOPED_TRACE(exportName);
        // Both columns are cleared so that the 100 and 101 checked below are this export's own and
        // not left from the previous form.
        Exec("UPDATE VALMO_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = NULL, SITUACAO = NULL");
        // The previous export left the query at its end; closing it makes the next one open and
        // read it again.
        titles.Close();
        Print(exportName);
        EXPECT_EQ(print::TextPagesText(rd.Paginas()), Expected(exportName));
        EXPECT_TRUE(titles.Eof());
        EXPECT_EQ(TitleState(), (std::vector<std::string>{"5001|100|I", "5002|101|I"}));
    }
    // Counted over the whole loop: one printed file for each export, not one for each title.
    EXPECT_EQ(PrintedFiles(), std::size(kExports));
}

TEST_F(BoletoTest, FontsAndPrintSettingsOfEachForm) {
    struct Case {
        const char* exportName;
        int line, column;
        TFontes fonts;
        print::TSize pitch;
        int lines;
        print::TLinha lpp;
    };
    const TFontes due{TTipoFonte::negrito, TTipoFonte::comp12};
    using print::TLinha;
    using print::TSize;
    // What a form does not set keeps the host's value (eight lines an inch, 90 columns, 40 lines, 15 cpi).
    const Case cases[] = {
        {kExports[0], 2, 67, due, TSize::S12cpp, 24, TLinha::Oito},
        {kExports[1], 1, 68, due, TSize::S12cpp, 24, TLinha::Oito},
        {kExports[2], 3, 62, due, TSize::S12cpp, 32, TLinha::Oito},
        {kExports[2], 7, 44, {TTipoFonte::comp17}, TSize::S12cpp, 32, TLinha::Oito},
        {kExports[2], 12, 1, {TTipoFonte::comp12}, TSize::S12cpp, 32, TLinha::Oito},
        {kExports[2], 21, 3, {TTipoFonte::comp20}, TSize::S12cpp, 32, TLinha::Oito},
        {kExports[3], 2, 68, due, TSize::S12cpp, 24, TLinha::Oito},
        {kExports[3], 15, 5, {TTipoFonte::comp20}, TSize::S12cpp, 24, TLinha::Oito},
        {kExports[3], 9, 1, {}, TSize::S12cpp, 24, TLinha::Oito},
        {kExports[4], 2, 62, {}, TSize::S15cpp, 40, TLinha::Oito},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.exportName) + " line " + std::to_string(c.line));
        Exec("UPDATE VALMO_FIN.TITULO_RECEBER SET SITUACAO = NULL");
        titles.Close();
        // The print component is shared by all cases, so the host's values are set again before
        // each one. Otherwise the last form, which should leave 15 cpi, 90 columns and 40 lines
        // alone, would show what the form before it had set.
        rd.FonteTamanhoPadrao = print::TSize::S15cpp;
        rd.TamanhoQteColunas = 90;
        rd.TamanhoQteLinhas = 40;
        rd.TamanhoQteLPP = print::TLinha::Oito;
        Print(c.exportName);
        // Looks at the second page, so fonts that were applied to the first title only would be
        // noticed.
        EXPECT_EQ(FontsAt(2, c.line, c.column), c.fonts);
        EXPECT_EQ(rd.FonteTamanhoPadrao, c.pitch);
        // The forms that change the pitch to 12 cpi also set 82 columns; the one that keeps 15 cpi
        // keeps the 90.
        EXPECT_EQ(rd.TamanhoQteColunas, c.pitch == print::TSize::S15cpp ? 90 : 82);
        EXPECT_EQ(rd.TamanhoQteLinhas, c.lines);
        EXPECT_EQ(rd.TamanhoQteLPP, c.lpp);
    }
}

TEST_F(BoletoTest, NotesAndTheAdditionalFee) {
    struct Case {
        const char* name;
        // A null setup leaves the data as the previous case made it, so the order of the cases
        // matters.
        const char* setup; // run before the export, after the earlier cases
        const char* exportName;
        int page, line;
        std::string text; // the whole line from column 1
    };
    // "Nota Fiscal: " takes 13 characters, so a first line of 55 holds 42 of the note and the
    // second starts at index 42. The joined text has 183 characters; the second line ends at the
    // 166th, leaving the last 17 off it.
    const std::string note170(170, 'x');
    // Kept in a variable because the case stores only its c_str(), which must stay valid until the
    // loop has run.
    const std::string longNote = "INSERT INTO VALMO_FIN.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO, "
                                 "SEQUENCIAL_TITULO_RECEBER, OBSERVACAO2) VALUES (5103, 5002, '" +
                                 note170 + "')";
    // The last two cases fix the limit for the fee: an amount of exactly 50 carries none, 49.99
    // does.
    const Case cases[] = {
        {"cooperative code 0: no notes", "UPDATE VALMO.CONFIG_VALMO SET CODIGO_COOPERATIVA = 0", kExports[2], 1, 15,
         ""},
        {"no cooperative code: no notes", "UPDATE VALMO.CONFIG_VALMO SET CODIGO_COOPERATIVA = NULL", kExports[3], 1, 12,
         ""},
        {"two notes joined", "UPDATE VALMO.CONFIG_VALMO SET CODIGO_COOPERATIVA = 1", kExports[2], 1, 15,
         "Nota Fiscal: 000123/000125"},
        {"a long note: characters 1-55", longNote.c_str(), kExports[3], 2, 12, "Nota Fiscal: " + note170.substr(0, 42)},
        // Characters 56-166 whole: 111 characters at 20 an inch fit the 82 cells of 12 an inch.
        {"a long note: from character 56", nullptr, kExports[3], 2, 13, note170.substr(42, 111)},
        {"Credinosp's second note line whole", nullptr, kExports[2], 2, 16, note170.substr(42, 111)},
        {"amount equal to the minimum: no fee",
         "UPDATE VALMO_FIN.TITULO_RECEBER SET VALOR = 50 WHERE SEQUENCIAL_TITULO_RECEBER = 5002", kExports[1], 2, 13,
         ""},
        {"amount below the minimum: the fee",
         "UPDATE VALMO_FIN.TITULO_RECEBER SET VALOR = 49.99 WHERE SEQUENCIAL_TITULO_RECEBER = 5002", kExports[1], 2, 13,
         "Taxa Adicional: 2,50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only SITUACAO is cleared; the bank numbers of earlier cases stay, as this test looks at
        // the printed lines alone.
        Exec("UPDATE VALMO_FIN.TITULO_RECEBER SET SITUACAO = NULL");
        if (c.setup) Exec(c.setup);
        titles.Close();
        Print(c.exportName);
        // Reads the whole line, so an expected empty text means that nothing at all was printed
        // there.
        EXPECT_EQ(Cells(c.page, c.line, 1, 200), c.text);
    }
}

TEST_F(BoletoTest, NothingIsWrittenWhenTheSetUpIsDeclinedOrTheHandOffFails) {
    const std::vector<std::string> untouched = {"5001||", "5002||"};
    // Declining is no error: Print returns normally and the user gets the message checked below.
    user.AcceptPrint(false);
    Print(kExports[0]);
    EXPECT_EQ(user.MessageTexts(), (std::vector<std::string>{"Impressão dos boletos cancelada. Nenhum título foi "
                                                             "numerado nem marcado como impresso."}));
    EXPECT_EQ(TitleState(), untouched);
    EXPECT_EQ(PrintedFiles(), 0u);

    // A printer folder that does not exist makes the hand-off itself fail, which ends in an
    // exception, unlike the decline above.
    Settings("VALMO_PRINTER_FOLDER=" + (dir / "missing").string() + "\n");
    titles.Close();
    try {
        Print(kExports[1]);
        ADD_FAILURE() << "the hand-off did not fail";
    } catch (const rtl::Exception& e) {
        // Only the closing note is compared; what precedes it in the message is left open.
        EXPECT_NE(e.Message().find("\rNenhum título foi numerado nem marcado como impresso."), std::string::npos)
            << e.Message();
    }
    EXPECT_EQ(TitleState(), untouched);
}

TEST_F(BoletoTest, AnEmptyDatasetOpensAndClosesAnEmptyJob) {
    // Set before the export opens the query, which finds no titles for company 2.
    titles.ParamByName("empresa").SetAsInteger(2);
    Print(kExports[4]);
    // The job still has its one page, but without a single line on it.
    EXPECT_EQ(rd.Paginas().size(), 1u);
    EXPECT_TRUE(rd.Paginas()[0].lines.empty());
    EXPECT_EQ(TitleState(), (std::vector<std::string>{"5001||", "5002||"}));
}

TEST_F(BoletoTest, AMissingColumnEndsTheExportWithTheDatasetsError) {
    // Only two columns are supplied, so the export stops at DATA_VENCIMENTO, the first missing one
    // it reports.
    titles.SQL().SetText("SELECT 1 NUMERO_PRIMEIRO_BOLETO, 5001 SEQUENCIAL_TITULO_RECEBER FROM DUAL");
    try {
        Print(kExports[0]);
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_NE(e.Message().find("DATA_VENCIMENTO"), std::string::npos) << e.Message();
    }
    // The error comes before the hand-off, so no title may have been numbered or marked.
    EXPECT_EQ(TitleState(), (std::vector<std::string>{"5001||", "5002||"}));
}

} // namespace

} // namespace hosttest
