// Modulo-11 check digits of CPF and CNPJ numbers and of boleto bar codes.
#include "base/check_digits.h"

#include "platform/rtl/text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

namespace base {

namespace {

// The digits of a text made only of digits and the separators given; nothing when another character appears.
std::optional<std::vector<int>> DigitsOf(std::string_view text, std::string_view separators) {
    std::vector<int> digits;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digits.push_back(c - '0');
        else if (separators.find(c) == std::string_view::npos)
            return std::nullopt;
    }
    return digits;
}

// The weighted sum of the first weights.size() digits, mod 11 mod 10.
int CheckDigit(std::span<const int> digits, std::span<const int> weights) {
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i)
        sum += digits[i] * weights[i];
    return sum % 11 % 10;
}

constexpr std::string_view kCnpjSeparators = " -./";
constexpr std::array<int, 13> kCnpjWeights = {5, 6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};

constexpr size_t kBarCodeLength = 44;
constexpr size_t kBarCodeDigitPosition = 5;

} // namespace

bool ValidaCPF(std::string_view text) {
    const auto digits = DigitsOf(text, " -.");
    if (!digits) return false;
    if (digits->empty()) return true;
    if (digits->size() != 11) return false;
    constexpr std::array<int, 9> weights = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::span<const int> d(*digits);
    const int first = CheckDigit(d, weights);
    // The second digit weighs d2..d9 and the computed first digit.
    std::array<int, 9> second{};
    std::copy(d.begin() + 1, d.begin() + 9, second.begin());
    second[8] = first;
    return d[9] == first && d[10] == CheckDigit(second, weights);
}

bool ValidaCNPJ(std::string_view text) {
    const auto digits = DigitsOf(text, kCnpjSeparators);
    if (!digits) return false;
    if (digits->empty()) return true;
    if (digits->size() != 14) return false;
    const std::span<const int> d(*digits);
    const std::span<const int> weights(kCnpjWeights);
    // The first digit weighs d1..d12 from weight 6; the second weighs d1..d13, d13 as written.
    return d[12] == CheckDigit(d, weights.subspan(1)) && d[13] == CheckDigit(d, weights);
}

bool CnpjAlfanumericoValido(std::string_view text) {
    std::vector<int> values;
    bool letter = false;
    for (char c : text) {
        letter = letter || (c >= 'A' && c <= 'Z');
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))
            values.push_back(c - '0');
        else if (kCnpjSeparators.find(c) == std::string_view::npos)
            return false;
    }
    if (!letter || values.size() != 14 || values[12] > 9 || values[13] > 9) return false;
    const std::span<const int> v(values);
    const std::span<const int> weights(kCnpjWeights);
    return v[12] == CheckDigit(v, weights.subspan(1)) && v[13] == CheckDigit(v, weights);
}

bool SoCaracteresDeCnpj(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || kCnpjSeparators.find(c) != std::string_view::npos;
    });
}

int DigitoCodigoBarras(std::string_view text) {
    std::u32string code = rtl::ToChars(rtl::Trim(text));
    code.resize(kBarCodeLength, U'0');
    int sum = 0;
    int weight = 2;
    for (size_t position = kBarCodeLength; position >= 1; --position) {
        if (position == kBarCodeDigitPosition) continue;
        const char32_t c = code[position - 1];
        if (c >= U'0' && c <= U'9') sum += static_cast<int>(c - U'0') * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    const int rest = sum % 11;
    return rest == 0 || rest == 1 || rest == 10 ? 1 : 11 - rest;
}

} // namespace base
