// The amount-in-words component: Brazilian Portuguese currency words for amounts of a NUMBER(12,2) column.
#pragma once

#include "platform/rtl/component.h"

#include <string>

namespace print {

// The largest amount written in words, the largest a NUMBER(12,2) column holds.
constexpr double kLargestAmountInWords = 9999999999.99;

struct CurrencyWords {
    std::string singular = "real";
    std::string plural = "reais";
    std::string centSingular = "centavo";
    std::string centPlural = "centavos";
};

// Lower-case words of the amount rounded to the cent, halves away from zero: "um real e cinquenta centavos",
// "um milhão de reais", "zero reais". An amount below zero or above kLargestAmountInWords raises
// rtl::Exception naming the amount.
std::string AmountInWords(double amount, const CurrencyWords& words = {});

// The component that forms place: set Valor, read Texto.
class TExtenso : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TExtenso)
public:
    explicit TExtenso(rtl::TComponent* owner) : rtl::TComponent(owner) {}

    double Valor() const { return valor_; }
    // Raises as AmountInWords does, so a bad amount is reported where it is set.
    void SetValor(double value);
    const std::string& Texto() const { return texto_; }

    // The currency words; changing them rewrites the text.
    const CurrencyWords& Palavras() const { return words_; }
    void SetPalavras(CurrencyWords words);

private:
    double valor_ = 0;
    CurrencyWords words_;
    std::string texto_ = AmountInWords(0);
};

} // namespace print
