// The remessa file check on files made line by line, for the banks and layouts of its rules: every message
// it shows, ErroRemessa, and the conversion error of a position without a number.
#include "payment_files/file_check.h"
#include "payment_files/remessa_unit.h"
#include "tests/payment_files/remessa_form.h"

#include "platform/db/database.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/scripted_driver.h"
#include "tests/error_of.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

// A line of `length` characters: `start` at its beginning, digits at the given positions, blanks elsewhere.
std::string Line(int length, const std::string& start, std::vector<std::pair<int, std::string>> at = {}) {
    // The length test comes before the subtraction because start.size() is unsigned: a start
    // longer than the line would wrap round to a huge count. Such a start is kept whole; otherwise
    // blanks fill up, for example 232 of them after the 8 characters of "34100013" in a line of
    // 240.
    std::string line = start + std::string(length > static_cast<int>(start.size()) ? length - start.size() : 0, ' ');
    // Positions count from 1, hence the minus one. The text overwrites as many characters as it
    // has, so the line keeps its length as long as the text ends inside it: "000001" at 495 fills
    // 495 to 500 of a 500-character line.
    for (const auto& [position, text] : at)
        line.replace(position - 1, text.size(), text);
    return line;
}

// One file with the totals it is checked against. The bank and layout reach the check through
// Q_Pagamento, detalhe through the shared unit and the other four numbers through the form. The
// messages are listed in the order shown; an empty list also means that ErroRemessa must stay 0.
struct Case {
    const char* name;
    int bank;
    const char* layout;
    std::vector<std::string> lines;
    double detalhe, pagar, gerada, valorPagar, valorGerado;
    std::vector<std::string> messages;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its output;
// without it the parameter would be dumped as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Columns 1 to 3 hold the bank, 4 to 7 the batch and 8 the record type: 0 file header, 1 batch
// header, 3 detail, 5 batch trailer, 9 file trailer. These strings must stay above kCases, which
// copies them during static initialisation in order of definition.
const std::string kHeader341 = Line(240, "34100000"), kBatch341 = Line(240, "34100011"),
                  kDetail341 = Line(240, "34100013"), kBatchEnd341 = Line(240, "34100015"),
                  kEnd341 = Line(240, "34199999");

// The five numbers after the lines are detalhe, pagar, gerada, valorPagar and valorGerado. In the
// complete file of 341 the counts agree as 4 + 1 = 5; in the case of bank 1 they are 2 + 2 against
// 3, which brings the message about quantities. In the Pagfor pair only the last line's number
// differs: 000005 fits the five lines, 000004 does not.
const Case kCases[] = {
    {"complete CNAB 240 of 341",
     341,
     "CNAB 240",
     {kHeader341, kBatch341, kDetail341, kBatchEnd341, kEnd341},
     1,
     4,
     5,
     0,
     0,
     {}},
    {"a short line and a batch trailer last",
     341,
     "CNAB 240",
     {kHeader341, kBatch341, Line(239, "34100013"), kDetail341, kDetail341, kBatchEnd341, kBatchEnd341},
     3,
     4,
     7,
     0,
     0,
     {"Arquivo com erro na linha 3 (Tamanho inválido).\rTente gerá-lo novamente!",
      "Problemas com o registro Trailler(linha 7)! Tente gerá-lo novamente!"}},
    {"a non-ASCII byte is one character, a lone LF breaks its record",
     341,
     "CNAB 240",
     {kHeader341, kBatch341, Line(240, "34100013", {{44, "JOS\xc9"}}), Line(240, "34100013", {{44, "NO\nME"}}),
      kBatchEnd341, kEnd341},
     2,
     4,
     6,
     0,
     0,
     {"Arquivo com erro na linha 4 (Tamanho inválido).\rTente gerá-lo novamente!"}},
    {"counts that do not match",
     1,
     "CNAB 240",
     {Line(240, "00100000"), Line(240, "00100011"), Line(240, "00199999")},
     2,
     2,
     3,
     0,
     0,
     {"A quantidade de títulos/lançamentos que deveriam ser enviados ao banco,\rnão confere com a quantidade gerada!"}},
    {"no trailer for 399",
     399,
     "CNAB 240",
     {Line(240, "39900000"), Line(240, "39900011"), Line(240, "39900013")},
     1,
     2,
     3,
     0,
     0,
     {"Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!"}},
    {"a header of another bank ends the check",
     341,
     "CNAB 240",
     {Line(240, "23700000"), Line(239, "x")},
     9,
     0,
     0,
     1,
     2,
     {"Arquivo com erro na linha 2 (Tamanho inválido).\rTente gerá-lo novamente!",
      "Problemas com o Header do arquivo, tente gerá-lo novamente!"}},
    {"a batch header that is not one",
     237,
     "CNAB 240",
     {Line(240, "23700000"), Line(240, "23700013")},
     0,
     0,
     0,
     0,
     0,
     {"Problemas com o Header do Lote, tente gerá-lo novamente!"}},
    {"a generic bank: lengths and total only, 10.004 and 10.001 equal",
     104,
     "CNAB 240",
     {Line(240, "10400000"), Line(240, "1040001C")},
     5,
     0,
     0,
     10.004,
     10.001,
     {}},
    {"totals that differ",
     104,
     "CNAB 240",
     {Line(240, "10400000")},
     0,
     0,
     0,
     10.01,
     10.00,
     {"O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!"}},
    {"an unknown layout of an unknown bank",
     104,
     "CNAB 999",
     {Line(240, "10400000")},
     0,
     0,
     0,
     0,
     0,
     {"Arquivo com erro na linha 1 (Tamanho inválido).\rTente gerá-lo novamente!"}},
    {"Pagfor lines all there",
     237,
     "CNAB 500",
     {Line(500, "0", {{495, "000001"}}), Line(500, "1", {{495, "000002"}}), Line(500, "1", {{495, "000003"}}),
      Line(500, "1", {{495, "000004"}}), Line(500, "9", {{495, "000005"}})},
     3,
     0,
     0,
     0,
     0,
     {}},
    {"Pagfor missing a line",
     237,
     "CNAB 500",
     {Line(500, "0", {{495, "000001"}}), Line(500, "1", {{495, "000002"}}), Line(500, "1", {{495, "000003"}}),
      Line(500, "1", {{495, "000004"}}), Line(500, "9", {{495, "000004"}})},
     3,
     0,
     0,
     0,
     0,
     {"Faltando linhas no arquivo, tente gerá-lo novamente!"}},
    {"Unibanco header ends the check before the total",
     409,
     "CNAB 320",
     {Line(320, "0", {{315, "000002"}})},
     0,
     0,
     0,
     1,
     2,
     {"Problemas com o Header do arquivo(linha 1). Tente gerá-lo novamente!"}},
    {"Citibank lines",
     745,
     "CNAB 600",
     {Line(600, "PAY"), Line(600, "PAY"), Line(37, "OTHER"), Line(100, "TRL000000000000002")},
     0,
     0,
     0,
     0,
     0,
     {"Faltando linhas no arquivo, tente gerá-lo novamente!"}},
    {"Citibank trailer counts the PAY lines",
     745,
     "CNAB 600",
     {Line(600, "PAY"), Line(600, "PAY"), Line(600, "PAY"), Line(100, "TRL000000000000003")},
     0,
     0,
     0,
     0,
     0,
     {}},
};

// Each case gets its own in-memory database and form, and a file on disk that lasts as long as the
// test.
class FileCheck : public testing::TestWithParam<Case> {
protected:
    // GetParam may be used here because GoogleTest sets the parameter before it constructs the
    // fixture.
    FileCheck() {
        database.Params().SetValue("SERVER NAME", ":memory:");
        database.Params().SetValue("USER NAME", "VALMO");
        database.Open();
        form = std::make_unique<checktest::TF_Remessa>(nullptr);
        auto& pagamento = form->Member<db::TQuery>("Q_Pagamento");
        pagamento.SetDatabase(&database);
        // A single row made from DUAL takes the place of a payment table. Both parameters must be
        // set before Open, since the row is built from their values.
        pagamento.SQL().SetText("SELECT :b CODIGO_BANCO, :l LEIAUTE_PAGFOR FROM DUAL");
        pagamento.ParamByName("b").SetAsInteger(GetParam().bank);
        pagamento.ParamByName("l").SetAsString(GetParam().layout);
        pagamento.Open();
    }
    // Removing a file that is already gone is no error for std::filesystem::remove, which matters
    // to the test that deletes it itself.
    ~FileCheck() override { std::filesystem::remove(path); }

    void Write(const std::vector<std::string>& lines) {
        // Binary mode keeps the bytes as given, so the CR LF pairs and the lone LF inside one
        // record reach the check unchanged. An empty list still creates a file of zero bytes, and
        // the stream closes on return, before the check reads it.
        std::ofstream out(path, std::ios::binary);
        for (const std::string& line : lines)
            out << line << "\r\n";
    }

    ui::ScriptedDriver user;
    db::TDatabase database{nullptr};
    // Declared after the database so that it is destroyed first, while the database its query
    // points to still exists.
    std::unique_ptr<checktest::TF_Remessa> form;
    // The process id keeps test processes running at the same time from overwriting each other's
    // file.
    const std::string path = (std::filesystem::temp_directory_path() / ("valmo_check_test_" + std::to_string(getpid()) + ".REM")).string();
};

TEST_P(FileCheck, ShowsTheMessagesOfItsRules) {
    const Case& c = GetParam();
    Write(c.lines);
    form->QtdePagar = c.pagar;
    form->QtdeGerada = c.gerada;
    form->ValorPagar = c.valorPagar;
    form->ValorGerado = c.valorGerado;
    // The unit is reached through a global function and does not belong to the fixture, so a test
    // cannot count on its values. ErroRemessa is cleared here so that a 1 found afterwards comes
    // from this check.
    payment_files::RemessaUnit& unit = payment_files::Unidade();
    unit.ArquivoRemessa.Assign(path);
    unit.QtdeRegistrosDetalhe = c.detalhe;
    unit.ErroRemessa = 0;
    payment_files::PaymentForms forms(*form, *form);
    payment_files::VerificaArquivoRemessa(forms);
    // The whole list is compared, so a missing, additional or reordered message fails the case.
    EXPECT_EQ(user.MessageTexts(), c.messages);
    // ErroRemessa is a flag and not a count: the cases with two messages expect 1 as well.
    EXPECT_EQ(unit.ErroRemessa, c.messages.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Rules, FileCheck, testing::ValuesIn(kCases));

// A suite of its own, so that its test runs for the one case it is given instead of once for each
// entry of kCases.
class FileCheckErrors : public FileCheck {};

TEST_P(FileCheckErrors, APositionWithoutANumberOrAMissingFileRaises) {
    payment_files::Unidade().ArquivoRemessa.Assign(path);
    payment_files::PaymentForms forms(*form, *form);
    // An empty file for a bank with a header test; a bank code holding a non-ASCII byte, quoted decoded.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "'' is not a valid integer value"},
        {{Line(240, "34\xc9" "00000")}, "'34É' is not a valid integer value"},
    };
    // In the second case the bank code is read from columns 1 to 3, where byte C9 comes back in
    // the message as É. Its literal is written in two pieces because the zeros after \xc9 would
    // otherwise be taken as more hexadecimal digits.
    for (const auto& [lines, message] : cases) {
        Write(lines);
        EXPECT_EQ(testsupport::ErrorOf<rtl::EConvertError>([&] { payment_files::VerificaArquivoRemessa(forms); }),
                  message);
    }
    // The unit still holds the path, so the next call meets a name without a file and must raise
    // the file error instead of the conversion error.
    std::filesystem::remove(path);
    EXPECT_EQ(testsupport::ErrorOf<rtl::EInOutError>([&] { payment_files::VerificaArquivoRemessa(forms); }),
              "Não foi possível abrir o arquivo de remessa \"" + path + "\": No such file or directory");
}

// The first case serves for its bank, 341 with CNAB 240, which has a header test; its lines and
// totals are not used.
INSTANTIATE_TEST_SUITE_P(Rules, FileCheckErrors, testing::Values(kCases[0]));

} // namespace
