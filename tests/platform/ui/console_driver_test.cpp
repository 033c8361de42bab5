// The host program's console driver: what it prints and how it answers.
#include "platform/ui/console_driver.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/stdctrls.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct Console {
    std::ostringstream out;
    ui::ConsoleDriver driver;
    ui::DriverScope scope{driver};
    explicit Console(std::string_view answers)
        : driver(out, ui::ConsoleDriver::ParseAnswers(answers), ::testing::TempDir()) {}
};

TEST(ConsoleDriver, PrintsEveryMessageWithItsAnswer) {
    Console console("# answers\nexcluir = Yes\nDeseja = No\ngravar = Cancel\nValor inicial = 150\narquivo = "
                    "/tmp/x.txt\nImpressora = No\n");
    using ui::TMsgDlgType;
    EXPECT_EQ(ui::MessageDlg("Deseja excluir registro?", TMsgDlgType::mtConfirmation, ui::mbYesNo),
              ui::mrYes); // first line wins
    EXPECT_EQ(ui::MessageDlg("Deseja gravar?", TMsgDlgType::mtConfirmation, ui::mbYesNo), ui::mrNo);
    EXPECT_EQ(ui::MessageDlg("Sem resposta", TMsgDlgType::mtConfirmation, ui::mbYesNoCancel),
              ui::mrYes); // default button
    ui::MessageDlg("Arquivo\rgerado !", TMsgDlgType::mtInformation, ui::mbOK);
    ui::MessageDlg("Banco Inexistente !", TMsgDlgType::mtError, ui::mbOK);
    ui::MessageDlg("Data/hora diferente.", TMsgDlgType::mtWarning, ui::mbOK);
    EXPECT_EQ(ui::InputBox("Valor inicial", "", "0"), "150");
    EXPECT_EQ(ui::InputBox("Valor final", "", "9"), "9");
    ui::TOpenDialog open(nullptr);
    open.Title = "Abrir";
    EXPECT_FALSE(open.Execute());
    ui::TPrinterSetupDialog setup(nullptr);
    EXPECT_TRUE(setup.Execute());
    EXPECT_EQ(console.out.str(), "[confirmation] Deseja excluir registro? -> Yes\n"
                                 "[confirmation] Deseja gravar? -> No\n"
                                 "[confirmation] Sem resposta -> Yes\n"
                                 "[information] Arquivo\ngerado !\n"
                                 "[error] Banco Inexistente !\n"
                                 "[warning] Data/hora diferente.\n"
                                 "[input] Valor inicial -> \"150\"\n"
                                 "[input] Valor final -> \"9\"\n"
                                 "[file] Abrir -> Cancel\n"
                                 "[printer] Printer set-up -> OK\n");
}

TEST(ConsoleDriver, AnswersPickFilesDeclinePrintersAndCloseModalForms) {
    Console console("Abrir = /tmp/retorno.txt\nPrinter set-up = No\n");
    ui::TOpenDialog open(nullptr);
    open.Title = "Abrir";
    ASSERT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName, "/tmp/retorno.txt");
    ui::TPrinterSetupDialog setup(nullptr);
    EXPECT_FALSE(setup.Execute());
    ui::TForm form(nullptr);
    form.SetCaption("Impressão dos Cheques");
    EXPECT_EQ(form.ShowModal(), ui::mrCancel);
    EXPECT_NE(console.out.str().find("[form] Impressão dos Cheques -> Cancel\n"), std::string::npos);
    // A dialog that shows a message in a memo (the error dialog) prints the message under its title.
    ui::TForm dialog(nullptr);
    dialog.SetCaption("Mensagem");
    (new ui::TMemo(&dialog))->SetText("Banco inexistente !");
    dialog.ShowModal();
    EXPECT_NE(console.out.str().find("[form] Mensagem\nBanco inexistente ! -> Cancel\n"), std::string::npos);
}

TEST(ConsoleDriver, PreviewsAreSavedAsNumberedFiles) {
    Console console("");
    std::vector<std::string> saved;
    ui::PreviewRequest preview;
    preview.title = "Relação de Cheques";
    preview.pageCount = 2;
    preview.savePdf = [&saved](const std::string& path) { saved.push_back(path); };
    ui::ShowPreview(preview);
    ui::ShowPreview(preview);
    const std::string folder = ::testing::TempDir(); // ends with a separator
    EXPECT_EQ(saved, (std::vector<std::string>{folder + "preview-1.pdf", folder + "preview-2.pdf"}));
    EXPECT_EQ(console.out.str(),
              "[preview] Relação de Cheques -> " + saved[0] + "\n[preview] Relação de Cheques -> " + saved[1] + "\n");
}

TEST(ConsoleDriver, AnswersFileErrorsNameTheProblem) {
    try {
        ui::ConsoleDriver::ParseAnswers("ok = Yes\nno equals sign\n");
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "Answers line 2 has no \"=\": no equals sign");
    }
    try {
        ui::ConsoleDriver::ReadAnswersFile("/nonexistent/answers.txt");
        FAIL();
    } catch (const rtl::EInOutError& e) {
        EXPECT_EQ(e.Message(), "Cannot read the answers file /nonexistent/answers.txt");
    }
}

} // namespace
