// The host program's console driver: what it prints and how it answers.
#include "platform/ui/console_driver.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/stdctrls.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// Runs dialogs, forms and previews against a console driver that prints each question with its
// answer. Console parses the answers text, gives the driver a string stream to print to and a
// temporary folder for previews, and keeps it in force through a scope, so the tests call the
// ordinary dialog functions without passing the driver. An answer line comes first, then the
// person at the console if there is one, then the default. The tests check both the returned
// result and the printed text.
struct Console {
    std::ostringstream out;
    ui::ConsoleDriver driver;
    // Members are built in this order and destroyed in reverse: the driver needs the stream and
    // the scope needs the driver, so the scope must stay last.
    ui::DriverScope scope{driver};
    explicit Console(std::string_view answers)
        : driver(out, ui::ConsoleDriver::ParseAnswers(answers), ::testing::TempDir()) {}
};

TEST(ConsoleDriver, PrintsEveryMessageWithItsAnswer) {
    // A line answers a question whose text contains its left part, and the earliest such line
    // decides. The first question holds both excluir and Deseja and takes Yes from the upper line.
    // The second holds Deseja and gravar and takes No, so the Cancel line is not reached.
    Console console("# answers\nexcluir = Yes\nDeseja = No\ngravar = Cancel\nValor inicial = 150\narquivo = "
                    "/tmp/x.txt\nImpressora = No\n");
    using ui::TMsgDlgType;
    EXPECT_EQ(ui::MessageDlg("Deseja excluir registro?", TMsgDlgType::mtConfirmation, ui::mbYesNo),
              ui::mrYes); // first line wins
    EXPECT_EQ(ui::MessageDlg("Deseja gravar?", TMsgDlgType::mtConfirmation, ui::mbYesNo), ui::mrNo);
    EXPECT_EQ(ui::MessageDlg("Sem resposta", TMsgDlgType::mtConfirmation, ui::mbYesNoCancel),
              ui::mrYes); // default button
    // A box with only an OK button has nothing to decide, so it is printed without an arrow and
    // answer. The carriage return in this text comes out as a line feed.
    ui::MessageDlg("Arquivo\rgerado !", TMsgDlgType::mtInformation, ui::mbOK);
    ui::MessageDlg("Banco Inexistente !", TMsgDlgType::mtError, ui::mbOK);
    ui::MessageDlg("Data/hora diferente.", TMsgDlgType::mtWarning, ui::mbOK);
    EXPECT_EQ(ui::InputBox("Valor inicial", "", "0"), "150");
    EXPECT_EQ(ui::InputBox("Valor final", "", "9"), "9");
    ui::TOpenDialog open(nullptr);
    open.Title = "Abrir";
    // Neither arquivo nor Impressora occurs in the titles Abrir and Printer set-up, so both
    // dialogs fall to their defaults: a file dialog is cancelled, a printer set-up accepted.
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

TEST(ConsoleDriver, LineBreaksOfEveryKindBreakTheLineAndABackslashRStaysText) {
    // A carriage return directly before a line feed forms one break with it, so the three signs in
    // the fourth case make two breaks. The doubled backslash in the source is a real backslash
    // followed by the letter r.
    const std::pair<const char*, const char*> cases[] = {
        {"um\rdois", "um\ndois"},       {"um\ndois", "um\ndois"},   {"um\r\ndois", "um\ndois"},
        {"um\r\r\ndois", "um\n\ndois"}, {"um\\rdois", "um\\rdois"}, {"fim\r", "fim\n"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(ui::ConsoleText(text), shown) << text;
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
    // No answer line matches the caption, and the modal form still returns with Cancel, so a run
    // does not hang on it.
    EXPECT_EQ(form.ShowModal(), ui::mrCancel);
    EXPECT_NE(console.out.str().find("[form] Impressão dos Cheques -> Cancel\n"), std::string::npos);
    // A dialog that shows a message in a memo (the error dialog) prints the message under its title.
    ui::TForm dialog(nullptr);
    dialog.SetCaption("Mensagem");
    (new ui::TMemo(&dialog))->SetText("Banco inexistente !");
    dialog.ShowModal();
    EXPECT_NE(console.out.str().find("[form] Mensagem\nBanco inexistente ! -> Cancel\n"), std::string::npos);
}

// Each preview takes the first free name, so that no file of an earlier job is replaced, and only once it is
// whole: it is written under a hidden working name first.
TEST(ConsoleDriver, PreviewsAreSavedAsNewNumberedFiles) {
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / ("previews-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // Takes the first number beforehand, so the previews below have to start at 2.
    std::ofstream(folder / "preview-1.pdf") << "kept";
    std::ostringstream out;
    ui::ConsoleDriver driver(out, {}, folder.string());
    const ui::DriverScope scope(driver);
    std::vector<std::string> saved;
    ui::PreviewRequest preview;
    preview.title = "Relação de Cheques";
    preview.pageCount = 2;
    // The driver chooses the path and calls this to write the file. Recording the path shows the
    // working name, and writing the running count shows later which call produced which file.
    preview.savePdf = [&saved](const std::string& path) {
        saved.push_back(path);
        std::ofstream(path) << "pdf " << saved.size();
    };
    ui::ShowPreview(preview);
    ui::ShowPreview(preview);
    ASSERT_EQ(saved.size(), 2u);
    // The names passed to savePdf begin with a dot, while the printed ones are the final numbered
    // names, so the file is renamed after the callback returns.
    for (const std::string& working : saved)
        EXPECT_EQ(std::filesystem::path(working).filename().string().substr(0, 1), ".") << working;
    const std::string base = folder.string() + "/";
    EXPECT_EQ(out.str(), "[preview] Relação de Cheques -> " + base + "preview-2.pdf\n[preview] Relação de Cheques -> " +
                             base + "preview-3.pdf\n");
    const auto text = [&folder](const char* name) {
        std::ifstream in(folder / name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(text("preview-1.pdf"), "kept");
    EXPECT_EQ(text("preview-2.pdf"), "pdf 1");
    EXPECT_EQ(text("preview-3.pdf"), "pdf 2");
    // The three entries are the kept file and the two previews; a leftover working file would make
    // four.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 3); // no working file left
    EXPECT_TRUE(driver.UnwrittenPreviews().empty());
    std::filesystem::remove_all(folder);
}

// A person at the console answers what no answer line does; an empty line takes the default (an input box's
// text too at the end of the input), a word that is no button of the box is told with the answers the box
// takes and asks again.
TEST(ConsoleDriver, APersonAtTheConsoleAnswersTheQuestions) {
    Console console("gravar = No\n");
    // The first box uses two lines, since talvez is refused and asked again before no is taken.
    // The empty line gives the third box its default, and 12,50 becomes the text of Valor. The
    // gravar question is answered by its own line and reads nothing here, so Juros is the one that
    // meets the end of the input.
    std::istringstream person("talvez\nno\n\n12,50\n");
    console.driver.AskPerson(person);
    using ui::TMsgDlgType;
    EXPECT_EQ(ui::MessageDlg("Deseja excluir?", TMsgDlgType::mtConfirmation, ui::mbYesNo), ui::mrNo);
    EXPECT_EQ(ui::MessageDlg("Deseja gravar?", TMsgDlgType::mtConfirmation, ui::mbYesNo), ui::mrNo);
    EXPECT_EQ(ui::MessageDlg("Deseja sair?", TMsgDlgType::mtConfirmation, ui::mbYesNo), ui::mrYes);
    EXPECT_EQ(ui::InputBox("Valor", "", "0"), "12,50");
    EXPECT_EQ(ui::InputBox("Juros", "", "1"), "1");
    ui::MessageDlg("Arquivo gerado !", TMsgDlgType::mtInformation, ui::mbOK); // nothing to ask
    // The prompt ends in a blank and no line break, because a person's Enter breaks the line on a
    // terminal. Typed text is not echoed into this stream, so the result follows on the same line.
    // At the end of the input there is no Enter, and the driver prints the break itself, as the
    // Juros lines show.
    const std::string ask = "[confirmation] Deseja excluir? (Yes/No, Enter: Yes) ";
    EXPECT_EQ(console.out.str(),
              ask +
                  "[error] \"talvez\" is no answer to this question; it takes Yes (Sim, S), No (Não, N), or Enter "
                  "for Yes\n" +
                  ask +
                  "[confirmation] Deseja excluir? -> No\n"
                  "[confirmation] Deseja gravar? -> No\n"
                  "[confirmation] Deseja sair? (Yes/No, Enter: Yes) [confirmation] Deseja sair? -> Yes\n"
                  "[input] Valor (Enter: \"0\") [input] Valor -> \"12,50\"\n"
                  "[input] Juros (Enter: \"1\") \n[input] Juros -> \"1\" (the end of the input; nothing more is "
                  "asked)\n"
                  "[information] Arquivo gerado !\n");
}

// Guards the mend: a person answers in English or Portuguese, in any case, or with S or N.
TEST(ConsoleDriver, APersonAnswersABoxInEnglishOrPortugueseOrWithSOrN) {
    const std::pair<const char*, ui::TModalResult> cases[] = {
        {"Sim", ui::mrYes}, {"não", ui::mrNo}, {"Não", ui::mrNo}, {"S", ui::mrYes}, {"n", ui::mrNo},
        {"YES", ui::mrYes}, {"no", ui::mrNo},  {"Cancelar", ui::mrCancel}};
    for (const auto& [word, result] : cases) {
        // A new console for each word keeps the transcript to one question and starts the input
        // afresh.
        Console console("");
        std::istringstream person(std::string(word) + "\n");
        console.driver.AskPerson(person);
        EXPECT_EQ(ui::MessageDlg("Deseja gravar?", ui::TMsgDlgType::mtConfirmation, ui::mbYesNoCancel), result)
            << word;
        // The result alone proves too little: a refused não would be followed by the end of the
        // input, which also answers No. Only the absence of an error line shows that the word was
        // understood.
        EXPECT_EQ(console.out.str().find("[error]"), std::string::npos) << console.out.str();
    }
    // A box without Cancel does not take it.
    Console console("");
    // The first word is refused because the box has no such button, and N then answers the
    // repeated question.
    std::istringstream person("Cancelar\nN\n");
    console.driver.AskPerson(person);
    EXPECT_EQ(ui::MessageDlg("Deseja sair?", ui::TMsgDlgType::mtConfirmation, ui::mbYesNo), ui::mrNo);
    EXPECT_NE(console.out.str().find("[error] \"Cancelar\" is no answer to this question; it takes Yes (Sim, S), "
                                     "No (Não, N), or Enter for Yes\n"),
              std::string::npos)
        << console.out.str();
}

// Guards the mend: the end of the person's input at a question answers it No (Cancel where it has no No) and
// every later question so too, a printer set-up included; before it, the person accepts or declines a set-up.
TEST(ConsoleDriver, TheEndOfThePersonsInputAnswersNoAndEndsTheQuestions) {
    using ui::TMsgDlgType;
    // The end of the input is not treated as Enter, which would give Yes or OK here. An input box
    // differs and keeps its default text, as Juros does above.
    const std::pair<ui::TMsgDlgButtons, ui::TModalResult> boxes[] = {
        {ui::mbYesNo, ui::mrNo}, {ui::mbYesNoCancel, ui::mrNo}, {ui::mbOKCancel, ui::mrCancel}};
    for (const auto& [buttons, result] : boxes) {
        Console console("");
        // The only line is used up by the first set-up, so the imprimir question is the one that
        // meets the end.
        std::istringstream person("cancelar\n");
        console.driver.AskPerson(person);
        ui::TPrinterSetupDialog setup(nullptr);
        EXPECT_FALSE(setup.Execute());
        EXPECT_EQ(ui::MessageDlg("Deseja imprimir?", TMsgDlgType::mtConfirmation, buttons), result);
        EXPECT_EQ(ui::MessageDlg("Deseja gravar?", TMsgDlgType::mtConfirmation, ui::mbYesNo), ui::mrNo);
        // The same dialog is accepted by default when no person is asked, but once a person's
        // input has ended it is declined.
        EXPECT_FALSE(setup.Execute());
        const std::string ended = " (the end of the input; nothing more is asked)\n";
        const std::string choices = buttons == ui::mbOKCancel ? "OK/Cancel, Enter: OK"
                                    : buttons == ui::mbYesNo  ? "Yes/No, Enter: Yes"
                                                              : "Yes/No/Cancel, Enter: Yes";
        // The question that meets the end shows its prompt, a line break and then the result.
        // Later questions show no prompt, only the result with the closing note.
        EXPECT_EQ(console.out.str(),
                  "[printer] Printer set-up (OK/Cancel, Enter: OK) [printer] Printer set-up -> Cancel\n"
                  "[confirmation] Deseja imprimir? (" +
                      choices + ") \n[confirmation] Deseja imprimir? -> " + ui::ModalResultName(result) + ended +
                      "[confirmation] Deseja gravar? -> No" + ended + "[printer] Printer set-up -> Cancel" + ended);
    }
}

// Each answers text, parsed, raises its message.
template <size_t N> void ExpectParseErrors(const std::pair<const char*, const char*> (&cases)[N]) {
    for (const auto& [text, message] : cases) {
        try {
            ui::ConsoleDriver::ParseAnswers(text);
            // Reached only when the text parses without raising. ADD_FAILURE records that and lets
            // the loop go on to the remaining cases, where FAIL would leave the function.
            ADD_FAILURE() << text;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
}

TEST(ConsoleDriver, ScreenStepsAreReadInOrderAndBadOnesNameTheirLine) {
    const ui::Answers answers = ui::ConsoleDriver::ParseAnswers("> set Edit1 a = b\nDeseja = Yes\n\n  > show\n");
    ASSERT_EQ(answers.steps.size(), 2u);
    EXPECT_EQ(answers.steps[0].line, 1);
    EXPECT_EQ(answers.steps[0].text, "set Edit1 a = b");
    EXPECT_EQ(answers.steps[1].line, 4);
    ASSERT_EQ(answers.lines.size(), 1u);
    EXPECT_EQ(answers.lines[0].substring, "Deseja");
    // The first " = " splits a line, else the first "=": an answer may hold "=".
    struct Split {
        const char* line;
        const char* text;
        const char* answer;
    };
    // In x=y = z the spaced sign wins over the earlier bare one and gives x=y and z. In a=b=c no
    // sign is spaced, so the first one splits.
    for (const Split& split : {Split{"a = b = c", "a", "b = c"}, Split{"a=b=c", "a", "b=c"},
                               Split{"Open = /tmp/x=1.REM", "Open", "/tmp/x=1.REM"}, Split{"x=y = z", "x=y", "z"}}) {
        const ui::Answers parsed = ui::ConsoleDriver::ParseAnswers(split.line);
        ASSERT_EQ(parsed.lines.size(), 1u) << split.line;
        EXPECT_EQ(parsed.lines[0].substring, split.text) << split.line;
        EXPECT_EQ(parsed.lines[0].answer, split.answer) << split.line;
    }
    // Steps are checked while the text is parsed, before any form is involved: the step's name,
    // its numbers, its component argument and its shortcut.
    const std::pair<const char*, const char*> bad[] = {
        {"> push B_OK",
         "Answers line 1: unknown screen step \"push\" (the step help lists the steps, as valmo-host --help does)"},
        {"> rows DBGrid1 1 x", "Answers line 1: the row x of rows is not a number"},
        {"> click", "Answers line 1: click needs a component name"},
        {"> press Edit1 Ctrl+Nada", "Answers line 1: unknown shortcut Ctrl+Nada"},
    };
    ExpectParseErrors(bad);
}

// An empty question text would answer every question, the file dialog's too.
TEST(ConsoleDriver, AnswersFileErrorsNameTheProblem) {
    const std::pair<const char*, const char*> bad[] = {
        {"ok = Yes\nno equals sign\n", "Answers line 2 has no \"=\": no equals sign"},
        {"ok = Yes\n\n=Yes\n", "Answers line 3 has no question text before \"=\": =Yes"},
        {"  = /tmp/x\n", "Answers line 1 has no question text before \"=\": = /tmp/x"},
    };
    ExpectParseErrors(bad);
    const std::pair<std::string, std::string> unreadable[] = {
        {"/nonexistent/answers.txt",
         "Cannot read the answers file /nonexistent/answers.txt: No such file or directory"},
        {"/tmp", "Cannot read the answers file /tmp: it is a folder"},
    };
    for (const auto& [path, message] : unreadable) {
        try {
            // Only EInOutError is caught here, so an error of another type would escape and fail
            // the test.
            ui::ConsoleDriver::ReadAnswersFile(path);
            ADD_FAILURE() << path;
        } catch (const rtl::EInOutError& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
}

// A line meant for a box that also matches a file dialog's title must not become the file's name.
TEST(ConsoleDriver, AFileDialogTakesOnlyAPath) {
    // Covers a button word in English, one in Portuguese and an empty answer, none of which may
    // pass as a path.
    for (const char* answer : {"Yes", "cancelar", ""}) {
        Console console(std::string("# boxes\nArquivo = ") + answer + "\n");
        ui::TSaveDialog save(nullptr);
        save.Title = "Arquivo de remessa";
        try {
            save.Execute();
            ADD_FAILURE() << answer;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message(), std::string("Answers line 2 answers the file dialog \"Arquivo de remessa\" with \"") +
                                       answer + "\", which is not a file path");
        }
        // The answer has to be refused before it is stored, so the dialog keeps no trace of it.
        EXPECT_TRUE(save.FileName.empty());
    }
}

} // namespace
