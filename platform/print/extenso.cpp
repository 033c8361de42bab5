// Amounts in Brazilian Portuguese words: classes of three digits joined by "e" or a comma as usage has it.
#include "platform/print/extenso.h"

#include "platform/rtl/decimal_form.h"
#include "platform/rtl/format.h"

#include <array>
#include <cstdint>
#include <vector>

namespace print {

namespace {

// Writes a currency amount out in words and keeps that text in a component. The amount is rounded
// to cents in decimal form, checked against the range, and split into whole units and cents. The
// units are cut into classes of three digits, each worded from the tables below and followed by
// its scale name, and then the currency words are added. TExtenso recomputes its text whenever the
// amount or the currency words change, and publishes both as properties.
constexpr std::array<const char*, 20> kUnits = {
    "zero", "um",   "dois", "três",  "quatro",   "cinco",  "seis",      "sete",      "oito",    "nove",
    "dez",  "onze", "doze", "treze", "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
// Entries 0 and 1 stay empty because numbers below 20 are taken whole from kUnits.
constexpr std::array<const char*, 10> kTens = {"",          "",         "vinte",   "trinta",  "quarenta",
                                               "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
// "cento" serves only 101 to 199; exactly 100 is "cem" and is handled before this table is read.
constexpr std::array<const char*, 10> kHundreds = {
    "",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
    "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

// 1 to 999.
std::string Hundreds(int n) {
    if (n == 100) return "cem";
    std::string out;
    if (n >= 100) {
        out = kHundreds[n / 100];
        n %= 100;
        // Returns before the connector is added, so 200 gives "duzentos" with no trailing "e".
        if (n == 0) return out;
        out += " e ";
    }
    // For 115 the remainder 15 is taken as one word: "cento e quinze". For 342 the remainder 42
    // goes on to the tens: "trezentos e quarenta e dois".
    if (n < 20) return out + kUnits[n];
    out += kTens[n / 10];
    if (n % 10) out += std::string(" e ") + kUnits[n % 10];
    return out;
}

// The name of a class for one and for several. Empty names mark the units class, which ClassWords
// writes without a scale word.
struct Scale {
    const char* singular;
    const char* plural;
};
// Classes from the highest: billions, millions, thousands, units.
constexpr std::array<Scale, 4> kScales = {{{"bilhão", "bilhões"}, {"milhão", "milhões"}, {"mil", "mil"}, {"", ""}}};

// Expects 1 to 999. One thousand is plain "mil", not "um mil", while 2 gives "dois mil"; the
// higher classes agree in number, as in "um milhão" and "dois milhões".
std::string ClassWords(int value, const Scale& scale) {
    if (scale.singular[0] == '\0') return Hundreds(value);
    if (std::string(scale.singular) == "mil") return value == 1 ? "mil" : Hundreds(value) + " mil";
    return Hundreds(value) + " " + (value == 1 ? scale.singular : scale.plural);
}

// Whole units in words; the connector before the last class is "e" when that class is below a hundred or
// whole hundreds ("mil e cem", "mil e vinte"), a comma otherwise ("mil, duzentos e trinta").
std::string IntegerWords(int64_t n) {
    // Filled from the right: 1234567 becomes {0, 1, 234, 567}. Four classes are enough because the
    // caller admits ten digits at most.
    std::array<int, 4> classes{};
    for (int i = 3; i >= 0; --i, n /= 1000)
        classes[i] = static_cast<int>(n % 1000);
    // Zero classes are left out, so 1000020 reads "um milhão e vinte" with no mention of
    // thousands. For 0 nothing is present and the result is empty, so the caller words zero
    // itself.
    std::vector<int> present;
    for (int i = 0; i < 4; ++i)
        if (classes[i]) present.push_back(i);
    std::string out;
    for (size_t k = 0; k < present.size(); ++k) {
        const int value = classes[present[k]];
        // The last class means the last one present, not the units: 1100000 ends with 100 in the
        // thousands and gives "um milhão e cem mil".
        if (k > 0) out += (k + 1 == present.size() && (value < 100 || value % 100 == 0)) ? " e " : ", ";
        out += ClassWords(value, kScales[present[k]]);
    }
    return out;
}

std::string AmountText(double amount) { return rtl::FormatFloat("#,##0.00", amount); }

} // namespace

std::string AmountInWords(double amount, const CurrencyWords& words) {
    rtl::DecimalForm form = rtl::DecimalForm::Of(amount);
    // Rounding comes before the range check, so 9999999999.996 becomes an eleven-digit number and
    // is refused, while -0.001 becomes zero and is accepted.
    form.RoundTo(2);
    const std::string integerDigits = form.IntegerDigits();
    if ((form.negative && !form.IsZero()) || integerDigits.size() > 10)
        throw rtl::Exception("The amount " + AmountText(amount) +
                             " cannot be written in words: it must be from 0,00 to " +
                             AmountText(kLargestAmountInWords));
    // An empty digit string stands for zero, and std::stoll would throw on it. Ten digits can
    // exceed 32 bits, hence int64_t.
    const int64_t units = integerDigits.empty() ? 0 : std::stoll(integerDigits);
    const int cents = std::stoi(form.FractionDigits(2));

    // Both parts below are skipped when they are zero, so without this line the text would be
    // empty.
    if (units == 0 && cents == 0) return "zero " + words.plural;
    std::string out;
    if (units > 0) {
        out = IntegerWords(units);
        // Whole millions or billions take "de": "um milhão de reais".
        const bool wholeMillions = units >= 1000000 && units % 1000000 == 0;
        // 1 gives "um real", 2000000 gives "dois milhões de reais", and 1500000, not being whole
        // millions, gives "um milhão e quinhentos mil reais".
        out += units == 1 ? " " + words.singular : (wholeMillions ? " de " : " ") + words.plural;
    }
    if (cents > 0) {
        // The connector is needed only after whole units: 1.01 gives "um real e um centavo", 0.50
        // just "cinquenta centavos".
        if (!out.empty()) out += " e ";
        out += Hundreds(cents) + " " + (cents == 1 ? words.centSingular : words.centPlural);
    }
    return out;
}

void TExtenso::SetValor(double value) {
    // The text is computed first, so when it raises, both the old amount and the old text remain.
    texto_ = AmountInWords(value, words_);
    valor_ = value;
}

void TExtenso::SetPalavras(CurrencyWords words) {
    // The words are used for the text before they are moved into the member; swapping these lines
    // would read a moved-from value.
    texto_ = AmountInWords(valor_, words);
    words_ = std::move(words);
}

namespace {

void Publish(rtl::ClassInfo& c) {
    c.Value<TExtenso>(
        "Valor", [](const TExtenso& e) { return e.Valor(); },
        [](TExtenso& e, const rtl::Variant& v) { e.SetValor(v.AsDouble()); });
    // The text is derived from the amount and the words, so the setter exists only to raise.
    c.Value<TExtenso>(
        "Texto", [](const TExtenso& e) { return e.Texto(); },
        [](TExtenso& e, const rtl::Variant&) {
            throw rtl::Exception((e.Name().empty() ? "TExtenso" : e.Name()) + ".Texto is read-only");
        });
    using Member = std::string CurrencyWords::*;
    const std::pair<const char*, Member> words[] = {{"MoedaSingular", &CurrencyWords::singular},
                                                    {"MoedaPlural", &CurrencyWords::plural},
                                                    {"CentavoSingular", &CurrencyWords::centSingular},
                                                    {"CentavoPlural", &CurrencyWords::centPlural}};
    // Each lambda keeps its own copy of the member pointer, since the loop variable is gone by the
    // time it runs.
    for (const auto& [name, member] : words)
        c.Value<TExtenso>(
            name, [member = member](const TExtenso& e) { return e.Palavras().*member; },
            [member = member](TExtenso& e, const rtl::Variant& v) {
                // Changes one word in a copy and hands the whole set to SetPalavras, so that the
                // text is rewritten too.
                CurrencyWords w = e.Palavras();
                w.*member = v.AsString();
                e.SetPalavras(std::move(w));
            });
}

} // namespace

VALMO_DEFINE_CLASS(TExtenso, rtl::TComponent, Publish)

} // namespace print
