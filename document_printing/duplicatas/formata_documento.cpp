// The CNPJ and CPF masks.
#include "document_printing/duplicatas/formata_documento.h"

#include "base/text_routines.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"

namespace document_printing {

namespace {

// The text's digits as a number of at least `width` digits, zero-filled on the left.
std::string Digitos(const std::string& texto, int width) {
    const std::string number = std::to_string(rtl::StrToInt64(base::SomenteNumeros(texto)));
    return base::Replica(U'0', width - rtl::Length(number)) + number;
}

} // namespace

std::string FormataCNPJ(std::string& texto) {
    const std::string n = Digitos(texto, 14);
    texto = rtl::Copy(n, 1, 2) + "." + rtl::Copy(n, 3, 3) + "." + rtl::Copy(n, 6, 3) + "/" + rtl::Copy(n, 9, 4) + "-" +
            rtl::Copy(n, 13, 2);
    return texto;
}

std::string FormataCPF(std::string& texto) {
    const std::string n = Digitos(texto, 11);
    texto = rtl::Copy(n, 1, 3) + "." + rtl::Copy(n, 4, 3) + "." + rtl::Copy(n, 7, 3) + "-" + rtl::Copy(n, 10, 2);
    return texto;
}

} // namespace document_printing
