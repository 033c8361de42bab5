// The duplicata printout on the host form's print component through its export: the cells of one
// duplicata (CNPJ and CPF forms, "C/Apresen.", the abatement remark, the rural property, the notes), the
// special-conditions question asked once per form, and the marking only after a confirmed set-up whose job
// reached the printer.
#include "duplicata_fixture.h"

#include "platform/print/text_page_render.h"
#include "platform/rtl/text.h"

namespace hosttest {

namespace {

using print::TFontes;
using print::TTipoFonte;

class DuplicataComponentTest : public DuplicataTest {
protected:
    // The text of the line from the column on, on the last job's page.
    std::string Cells(int line, int column) const {
        const auto& lines = form->RDprint1->Paginas().at(0).lines;
        const auto found = lines.find(line);
        std::u32string text;
        for (size_t i = column - 1; found != lines.end() && i < found->second.size(); ++i)
            text += found->second[i].ch;
        return rtl::FromChars(text);
    }
    TFontes FontsAt(int line, int column) const {
        return form->RDprint1->Paginas().at(0).lines.at(line).at(column - 1).fonts;
    }
    std::string Page() const { return print::TextPagesText(form->RDprint1->Paginas()); }
};

TEST_F(DuplicataComponentTest, OneDuplicataOnItsFormIsMarkedOnceItsJobReachedThePrinter) {
    Select(2, {5001});
    // Cancelling the question takes its default.
    user.CancelInput().AcceptPrint();
    PrintComponent();
    EXPECT_EQ(Page(), Fixture("duplicata-5001.txt"));
    EXPECT_EQ(FontsAt(11, 29), TFontes{TTipoFonte::comp17});
    EXPECT_EQ(FontsAt(11, 41), TFontes{});
    EXPECT_EQ(FontsAt(11, 62), TFontes{TTipoFonte::comp12});
    EXPECT_EQ(FontsAt(20, 39), TFontes{TTipoFonte::comp17});
    EXPECT_EQ(form->Extenso, "mil, duzentos e trinta e quatro reais e cinquenta centavos " + std::string(135, '*'));
    EXPECT_EQ(form->Extenso_Linha3, std::string(43, '*'));
    EXPECT_EQ(form->Condicoes_Especiais, "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES");
    EXPECT_EQ(Situations(), (std::vector<std::string>{"5001|I", "5002|G"}));
    EXPECT_EQ(PrintedFiles(), 1u);
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(DuplicataComponentTest, CellsThatDependOnTheTitle) {
    struct Case {
        const char* name;
        const char* setup; // run before the export, after the earlier cases
        int title;
        int line, column;
        std::string text; // the rest of the line
    };
    const Case cases[] = {
        {"CNPJ with punctuation", "UPDATE VALMO_FIN.CLIENTE SET CGC = '11.444.777/0001-61' WHERE CODIGO_CLIENTE = 201",
         5001, 20, 39, "11.444.777/0001-61         4190123456"},
        {"CPF of a person", "UPDATE VALMO_FIN.CLIENTE SET CGC = '1', TIPO_PESSOA = 'F' WHERE CODIGO_CLIENTE = 201",
         5001, 20, 39, "000.000.000-01             4190123456"},
        {"CNPJ of the digit 1", "UPDATE VALMO_FIN.CLIENTE SET TIPO_PESSOA = 'J' WHERE CODIGO_CLIENTE = 201", 5001, 20,
         39, "00.000.000/0000-01         4190123456"},
        {"due on its issue date",
         "UPDATE VALMO_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = DATA_EMISSAO WHERE SEQUENCIAL_TITULO_RECEBER = 5001",
         5001, 11, 62, "C/Apresen."},
        {"the original due date by configuration", "UPDATE VALMO.CONFIG_VALMO SET IMPRESSAO_VENCIMENTO_FAT = 'O'", 5001,
         11, 62, "05/12/2026"},
        {"an abatement without agreement, and no discount",
         "UPDATE VALMO_FIN.TITULO_RECEBER SET ABATIMENTO = 20.5 WHERE SEQUENCIAL_TITULO_RECEBER = 5001", 5001, 13, 36,
         "R$ 20,5 "},
        {"an abatement of a commercial agreement",
         "INSERT INTO VALMO_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_TITULO, SEQUENCIAL_TITULO_RECEBER, "
         "CODIGO_INSTRUCAO_COBRANCA) VALUES (9901, 5002, 4)",
         5002, 13, 36, ""},
        {"", "UPDATE VALMO_VEN.ITEM_PEDIDO SET DESCONTO_CONTRATUAL = 1", 5002, 13, 36, ""},
        {"", "UPDATE VALMO_FIN.TITULO_RECEBER SET ABATIMENTO = 3 WHERE SEQUENCIAL_TITULO_RECEBER = 5002", 5002, 13, 36,
         "R$ 3 REF. ACORDO COMERCIAL"},
        {"the rural property of a point-of-sale sale", "", 5002, 17, 39, "CASCAVEL                   85800-000  PR "},
        {"", "", 5002, 20, 66, "0123456789-PR"},
        {"no invoice: no day of leaving", "", 5002, 31, 29, ""},
    };
    user.CancelInput();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.setup);
        if (*c.setup) Exec(c.setup);
        Select(2, {c.title});
        user.AcceptPrint();
        PrintComponent();
        EXPECT_EQ(Cells(c.line, c.column), c.text);
    }
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(DuplicataComponentTest, TheSpecialConditionsAreAskedOncePerForm) {
    Select(2, {5001});
    user.Input("2,5%").AcceptPrint().AcceptPrint();
    PrintComponent();
    PrintComponent();
    EXPECT_EQ(Cells(14, 38), "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 2,5% AO MES");
    // A blank answer on another form leaves the line empty, and it is not asked again.
    form = ui::CreateForm<host::TF_Nota_Faturada>();
    form->BindDatabase(database);
    user.Input("  ").AcceptPrint().AcceptPrint();
    PrintComponent();
    PrintComponent();
    EXPECT_EQ(form->Condicoes_Especiais, "");
    EXPECT_TRUE(form->Condicoes_Perguntadas);
    // The empty line and the blank after it (at column 40) under the second note.
    EXPECT_EQ(Cells(14, 1), " NF 000125  2/2     617,25" + std::string(14, ' '));
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(DuplicataComponentTest, ADeclinedSetUpOrAFailedHandOffMarksNothing) {
    Select(2, {5001, 5002});
    user.CancelInput().AcceptPrint(false).AcceptPrint();
    PrintComponent();
    EXPECT_EQ(Situations(), (std::vector<std::string>{"5001|G", "5002|I"}));
    EXPECT_EQ(PrintedFiles(), 1u);

    Exec("UPDATE VALMO_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'G'");
    Settings("VALMO_PRINTER_DEVICE=" + (dir / "no-printer" / "lp0").string() + "\n");
    user.AcceptPrint();
    EXPECT_EQ(ErrorOf([&] { PrintComponent(); }),
              "The printer device " + (dir / "no-printer" / "lp0").string() +
                  " cannot be opened: No such file or directory\rA duplicata 000123-1 não foi marcada como impressa.");
    EXPECT_EQ(Situations(), (std::vector<std::string>{"5001|G", "5002|G"}));
    EXPECT_EQ(user.Problems(), "");
}

} // namespace

} // namespace hosttest
