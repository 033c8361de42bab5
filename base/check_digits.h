// Check digits of the Brazilian taxpayer numbers (CPF, CNPJ) and of the 44-digit boleto bar code.
#pragma once

#include <string_view>

namespace base {

// True when the text, made only of digits, blanks, "-" and ".", holds no digit at all or 11 digits whose
// last two are the CPF check digits; any other character or count of digits gives False.
bool ValidaCPF(std::string_view text);

// The same for a CNPJ: digits, blanks, "-", "." and "/", no digit at all or 14 digits with their check digits.
bool ValidaCNPJ(std::string_view text);

// True for an alphanumeric CNPJ: blanks, "-", "." and "/" apart, 14 characters with at least one letter, the
// first 12 digits or upper-case letters, the last two digits that are its check digits, each character
// weighed by its ASCII code minus 48 as ValidaCNPJ weighs digits. A CNPJ of digits alone gives False.
bool CnpjAlfanumericoValido(std::string_view text);

// True when the text holds only the characters ValidaCNPJ takes: digits, blanks, "-", "." and "/".
bool SoCaracteresDeCnpj(std::string_view text);

// The FEBRABAN general check digit (modulo 11, 1 to 9) of a bar code: the text is trimmed, cut or
// zero-filled on the right to 44 characters; position 5, the digit's own place, is skipped and a
// character that is not a digit counts as 0.
int DigitoCodigoBarras(std::string_view text);

} // namespace base
