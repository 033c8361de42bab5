// The remessa file check.
#include "payment_files/file_check.h"

#include "base/line_reader.h"
#include "payment_files/remessa_unit.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"
#include "platform/ui/dialogs.h"

#include <optional>
#include <string>
#include <string_view>

namespace payment_files {

namespace {

// The next line, empty past the end.
std::string_view NextLine(base::LineReader& file) { return file.NextLine().value_or(std::string_view()); }

// Up to `width` bytes from the 1-based start: in Windows-1252 a byte is a character.
std::string_view Chars(std::string_view line, int start, int width) {
    // substr throws when its position lies beyond the end, so a short line has to be caught here.
    // Start 8 on a 5-byte line gives an empty view; on a 10-byte line with width 6 it gives the 3
    // bytes left.
    if (start > static_cast<int>(line.size())) return {};
    return line.substr(start - 1, width);
}

// The characters read as a whole number; raises rtl::EConvertError, quoting them decoded, when they are not one.
int Inteiro(std::string_view line, int start, int width) {
    // An empty slice is no whole number either, so a line too short to reach a tested position
    // raises the conversion error instead of showing a message.
    return rtl::StrToInt(rtl::Cp1252ToUtf8(Chars(line, start, width)));
}

// Shows the message and returns; stopping is left to the caller, so one file can bring up several
// boxes. The tests only ever set the flag, so a later test that passes does not clear an earlier
// failure.
void Falha(const std::string& mensagem) {
    ui::MessageDlg(mensagem, ui::TMsgDlgType::mtInformation, ui::mbOK);
    Unidade().ErroRemessa = 1;
}

// Line lengths in bytes, without the line end. `n` applies to ordinary lines; `t` is used only for
// the TRL lines of bank 745.
struct Lengths {
    int n = 0;
    int t = 0;
};

// The first match wins, and most bank rules stand before the general layout rules: bank 33 expects
// 240 even with "CNAB 400", while bank 237 with "CNAB 400" matches no rule of its own and reaches
// the layout's 400.
Lengths ExpectedLengths(int b, const std::string& l) {
    if (b == 1) return {240, 0};
    if (b == 237 && l == "CNAB 500") return {500, 0};
    if (b == 237 && l == "CNAB 240") return {240, 0};
    if (b == 341 || b == 356 || b == 399) return {240, 0};
    if (b == 409) return {320, 0};
    if (b == 33) return {240, 0};
    if (b == 756 || l == "CNAB 240") return {240, 0};
    if (b == 745) return {600, 100};
    if (l == "CNAB 320") return {320, 0};
    if (l == "CNAB 400") return {400, 0};
    if (l == "CNAB 500") return {500, 0};
    if (l == "CNAB 600") return {600, 0};
    // With no rule for the bank and layout the expected length is 0, so the first line that is not
    // empty is reported.
    return {0, 0};
}

const char* const kTrailerFaltando =
    "Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!";
const char* const kFaltandoLinhas = "Faltando linhas no arquivo, tente gerá-lo novamente!";
const char* const kQuantidadeTitulos =
    "A quantidade de títulos que deveriam ser enviados ao banco,\rnão confere com a quantidade gerada!";

std::string TrailerNaLinha(size_t n) {
    return "Problemas com o registro Trailler(linha " + std::to_string(n) + ")! Tente gerá-lo novamente!";
}

// Reports only the first bad line and returns nothing to the caller, so the header and trailer
// tests still run after a wrong length.
void CheckLengths(base::LineReader& file, int b, Lengths expected) {
    for (size_t number = 1; const std::optional<std::string_view> next = file.NextLine(); ++number) {
        const std::string_view line = *next;
        const std::string_view start = Chars(line, 1, 3);
        int wanted = expected.n;
        // For this bank only PAY and TRL lines have a length to meet; lines that start otherwise
        // are passed over, though they still count in the line number.
        if (b == 745) {
            if (start == "PAY")
                wanted = expected.n;
            else if (start == "TRL")
                wanted = expected.t;
            else
                continue;
        }
        // A lone CR or LF would break the record where the bank reads lines.
        if (static_cast<int>(line.size()) != wanted || line.find_first_of("\r\n") != std::string_view::npos) {
            Falha("Arquivo com erro na linha " + std::to_string(number) +
                  " (Tamanho inválido).\rTente gerá-lo novamente!");
            return;
        }
    }
}

// The header tests on the first lines; false when one failed (the check ends).
bool CheckHeader(base::LineReader& file, int b, const std::string& l) {
    const std::string_view first = NextLine(file);
    // In these layouts positions 1-3 repeat the bank and position 8 is the record type: 0 on the
    // file's header, 1 on the first batch's. This branch consumes two lines and the others one,
    // and CheckLastRecord reads on from there.
    if (b == 1 || (b == 237 && l == "CNAB 240") || b == 341 || b == 356 || b == 399) {
        if (Inteiro(first, 1, 3) != b || Inteiro(first, 8, 1) != 0) {
            Falha("Problemas com o Header do arquivo, tente gerá-lo novamente!");
            return false;
        }
        const std::string_view second = NextLine(file);
        if (Inteiro(second, 1, 3) != b || Inteiro(second, 8, 1) != 1) {
            Falha("Problemas com o Header do Lote, tente gerá-lo novamente!");
            return false;
        }
    } else if (b == 237 && l == "CNAB 500") {
        if (Inteiro(first, 1, 1) != 0 || Inteiro(first, 495, 6) != 1) {
            Falha("Problemas com o Header do arquivo, tente gerá-lo novamente!");
            return false;
        }
    } else if (b == 409) {
        if (Inteiro(first, 1, 1) != 0 || Inteiro(first, 315, 6) != 1) {
            Falha("Problemas com o Header do arquivo(linha 1). Tente gerá-lo novamente!");
            return false;
        }
    }
    return true;
}

// The last record's tests, on the lines that follow the header's.
void CheckLastRecord(base::LineReader& file, int b, const std::string& l) {
    // Has to be the count of the whole file, not of the lines left after the header, because it is
    // compared with the numbering in the last record.
    const size_t n = file.LineCount();
    const bool cnab240Tipo8 = b == 1 || b == 399 || (b == 237 && l == "CNAB 240") || b == 341 || b == 356;
    const bool pagfor = b == 237 && l == "CNAB 500";
    // Starting at 0 makes a file that ends with its header lines fail the trailer test, since the
    // loop below then never runs.
    int tipo = 0;
    int sequencia = 0;
    std::string last;
    // Each remaining line is parsed and the last one's values survive the loop. A position that is
    // not numeric therefore raises on a middle line too, not just on the trailer.
    while (const std::optional<std::string_view> line = file.NextLine()) {
        last = *line;
        if (cnab240Tipo8) tipo = Inteiro(last, 8, 1);
        if (pagfor) tipo = Inteiro(last, 1, 1), sequencia = Inteiro(last, 495, 6);
        if (b == 409) tipo = Inteiro(last, 1, 1), sequencia = Inteiro(last, 315, 6);
    }
    if (b == 1 || b == 399) {
        if (tipo != 9) Falha(kTrailerFaltando);
    } else if (cnab240Tipo8) {
        if (tipo != 9) Falha(TrailerNaLinha(n));
    } else if (pagfor || b == 409) {
        // The sequence is looked at only when the record type is right, so one fault gives one
        // message. In a file of 10 lines the last record must carry 10.
        if (tipo != 9)
            Falha(pagfor ? kTrailerFaltando : TrailerNaLinha(n));
        else if (sequencia != static_cast<int>(n))
            Falha(kFaltandoLinhas);
    } else if (b == 745) {
        // Positions 4-18 of the TRL line hold a count one below the file's lines: 9 there matches
        // a file of 10 lines.
        if (Chars(last, 1, 3) != "TRL")
            Falha(TrailerNaLinha(n));
        else if (Inteiro(last, 4, 15) + 1 != static_cast<int>(n))
            Falha(kFaltandoLinhas);
    }
}

// Compares the writer's detail count with a figure that depends on the bank: QtdeGerada less
// QtdePagar (12 and 2 must match 10), their sum for bank 409, or, for Pagfor 500, the file's lines
// less its header and trailer. Other banks get no count test.
void CheckCounts(const PaymentForms& forms, int b, const std::string& l, size_t n) {
    const double detalhe = Unidade().QtdeRegistrosDetalhe;
    const double gerada = forms.Total("QtdeGerada");
    const double pagar = forms.Total("QtdePagar");
    if (b == 1) {
        if (gerada - pagar != detalhe)
            Falha("A quantidade de títulos/lançamentos que deveriam ser enviados ao banco,\rnão confere com a "
                  "quantidade gerada!");
    } else if (b == 237 && l == "CNAB 500") {
        if (static_cast<double>(n) - 2 != detalhe) Falha(kQuantidadeTitulos);
    } else if ((b == 237 && l == "CNAB 240") || b == 341 || b == 356 || b == 399) {
        if (gerada - pagar != detalhe) Falha(kQuantidadeTitulos);
    } else if (b == 409) {
        if (gerada + pagar != detalhe) Falha(kQuantidadeTitulos);
    }
}

} // namespace

void VerificaArquivoRemessa(PaymentForms& forms) {
    const int b = static_cast<int>(forms.pagamento.FieldByName("CODIGO_BANCO").AsFloat());
    const std::string l = forms.pagamento.FieldByName("LEIAUTE_PAGFOR").AsString();
    // Splitting at CR LF pairs only leaves a lone CR or LF inside its line, where CheckLengths can
    // find it.
    base::LineReader file(Unidade().ArquivoRemessa.Path(), "arquivo de remessa", base::LineEnds::CrLfOnly);
    CheckLengths(file, b, ExpectedLengths(b, l));
    // The length pass leaves the reader at the end; without going back, the header test would read
    // empty lines.
    file.Rewind();
    if (!CheckHeader(file, b, l)) return;
    CheckLastRecord(file, b, l);
    CheckCounts(forms, b, l, file.LineCount());
    // Compared as text with two decimals, so that the binary residue of adding amounts does not
    // count as a difference: 0.1 + 0.2 and 0.3 both read "0.30".
    if (rtl::FormatFloat("0.00", forms.Total("ValorPagar")) != rtl::FormatFloat("0.00", forms.Total("ValorGerado")))
        Falha("O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!");
}

} // namespace payment_files
