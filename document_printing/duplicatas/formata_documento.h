// The masks of a customer's CNPJ and CPF on the duplicatas.
#pragma once

#include <string>

namespace document_printing {

// The digits of the text read as a number, written with 14 digits (zeros on the left) and masked
// 99.999.999/9999-99; the text becomes the masked text too. A text without digits raises the number
// conversion's rtl::EConvertError.
std::string FormataCNPJ(std::string& texto);
// The same with 11 digits and the mask 999.999.999-99.
std::string FormataCPF(std::string& texto);

} // namespace document_printing
