// The form every payment writer states its records in: a record is a table of fields in position order,
// one field a line, that reads like the bank's manual and is composed from the writer's state.
//
// Writing a new layout file (see cnab240_generic_records.cpp):
// 1. In its header, the writer's state: a struct with the datasets the records read (`db::TDataSet*`
//    members: `parametro`, `pagamento`, `lote`, `arquivo`) and the run values (`double` members: sequence,
//    counts; `db::Decimal` members: totals, the item's additions; `std::string` members: the bar code). The
//    writer's code sets the run values; the tables only read them. Declare each record
//    `extern const Record<State> kName;`.
// 2. In the records file, short names for the datasets (`constexpr auto arquivo = &State::arquivo;`),
//    then each record at namespace scope, between `// clang-format off` and `// clang-format on`:
//        const Record<State> kSegmentoA{"Banco X CNAB 240, segmento A", 240, {kInicioSegmento, {
//            // field          first last  kind      cut          treatment  value
//            {"segmento",          14,  14, Lit("A")},
//            {"banco_favorecido",  21,  23, Num,      Uncut,       AsStored,  Col(arquivo, "CODIGO_BANCO_FORNECEDOR")},
//            {"digito_conta_2",    43,  43, Alpha,    Chars(2, 2), AsStored,  TrimmedCol(arquivo, "DIGITO_CONTA")},
//            {"nome_favorecido",   44,  73, Alpha,    First(30),   Cleaned,   Col(arquivo, "RAZAO_SOCIAL")},
//            {"data_pagamento",    94, 101, DDMMYYYY, ToWidth,     AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
//            {"valor",            120, 134, Cents,    ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
//            {"sequencia",          9,  13, Num,      Uncut,       AsStored,  RunValue(&State::sequencia)},
//            {"tipo_conta",       225, 226, Alpha,    ToWidth,     AsStored,  Rule(&TipoConta)},
//            {"ocorrencias",      231, 240, Blank},
//        }}};
//    Each part of the braces is a `Fields<State>` list; a part that several records of this layout share
//    (the first 13 columns of every detail segment) is a `const Fields<State>` of its own, named in each.
//    Share a part only where it is identical field by field; another bank's part is never reused.
// 3. A value field states its kind, cut and treatment, with no default, because the manuals use opposite
//    cut policies: kinds Num, Alpha, Bare (as it stands, no fill), DDMMYYYY and the other date masks (or
//    Date("mask")), Cents, CommaCents, HalfEven; cuts ToWidth, First(n), Chars(i, j), Uncut; treatments
//    Cleaned, UpperCase, AsStored. Literal (Lit), Blank and Zeros fields state neither.
// 4. Sources: Col, TrimmedCol, DigitsOf, PersonFlag (a column of one of the state's datasets), CnpjDigitsOf
//    and CnpjZeros15Of (a column of a CNPJ or CPF written as digits, so that the writer's checks find it),
//    RunValue (a run value), Rule (a function of the state written beside the table: a choice by modality, a
//    sum of columns), Today and Now (the local clock). An amount (Cents, CommaCents) comes from a column or
//    from a `db::Decimal` run value or rule, so that it is exact to the cent however large. Which record an
//    item gets, sequence numbers and totals stay in the writer's code, which writes a record with
//    `ComposeRecord(kSegmentoA, state, line)`.
// 5. Every record registers itself as the library loads; one test checks every table for gaps, overlaps,
//    its width and literals that do not fit their positions.
#pragma once

#include "base/record_layout.h"
#include "payment_files/caractere_invalido.h"
#include "platform/db/dataset.h"
#include "platform/db/engine/decimal.h"
#include "platform/rtl/datetime.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace payment_files {

// How a field fills its width: Num, Date and the amounts with "0" on the left, Alpha with blanks on the
// right; Bare writes the value as it stands, without fill (an empty value leaves the field out).
enum class Fill { Zeros, Blanks, None };
enum class Rendering {
    Text,       // the value's text
    Date,       // a date or time through the kind's mask ("ddmmyyyy", "hhnnss" ...)
    Cents,      // value x 100 in whole cents through a mask of as many zeros as the field is wide
    CommaCents, // value formatted with "0.00" and its first comma deleted
    HalfEven    // value rounded to a whole number, halves to even, through a mask as wide as the field
};
struct Kind {
    Rendering rendering;
    Fill fill;
    const char* mask = nullptr;
};
inline constexpr Kind Num{Rendering::Text, Fill::Zeros};    // 9: digits, zero-filled on the left
inline constexpr Kind Alpha{Rendering::Text, Fill::Blanks}; // X: text, blank-filled on the right
inline constexpr Kind Bare{Rendering::Text, Fill::None};    // written as it stands
inline constexpr Kind Cents{Rendering::Cents, Fill::Zeros};
inline constexpr Kind CommaCents{Rendering::CommaCents, Fill::Zeros};
inline constexpr Kind HalfEven{Rendering::HalfEven, Fill::Zeros};
constexpr Kind Date(const char* mask) { return {Rendering::Date, Fill::Zeros, mask}; }
// The masks the manuals use, named as they print them.
inline constexpr Kind DDMMYYYY = Date("ddmmyyyy");
inline constexpr Kind DDMMYY = Date("ddmmyy");
inline constexpr Kind YYYYMMDD = Date("yyyymmdd");
inline constexpr Kind YYMMDD = Date("yymmdd");
inline constexpr Kind HHNNSS = Date("hhnnss");
inline constexpr Kind HHNN = Date("hhnn");

// How much of the value is kept before the fill: its first `width` characters, its first n, characters
// first to last of it, or all of it (a longer value then lengthens the record; the file check reports it).
enum class CutRule { ToWidth, First, Chars, Uncut };
struct Cut {
    CutRule rule;
    int from = 1;
    int count = 0;
};
inline constexpr Cut ToWidth{CutRule::ToWidth};
inline constexpr Cut Uncut{CutRule::Uncut};
constexpr Cut First(int count) { return {CutRule::First, 1, count}; }
constexpr Cut Chars(int first, int last) { return {CutRule::Chars, first, last - first + 1}; }

// What is done to the text after the cut: upper-cased and stripped of accents, upper-cased, or nothing.
enum class Treatment { Cleaned, UpperCase, AsStored };
inline constexpr Treatment Cleaned = Treatment::Cleaned;
inline constexpr Treatment UpperCase = Treatment::UpperCase;
inline constexpr Treatment AsStored = Treatment::AsStored;

// A column's text before the cut: as read, trimmed of blanks, its digits only (SomenteNumeros), the
// person-type flag ("1" when the column holds "F", "2" for anything else), or a CNPJ's (or CPF's) digits
// alone, as SomenteNumeros or NumeroZeros15 give them.
enum class ColumnText { AsRead, Trimmed, DigitsOnly, PersonFlag, CnpjDigits, CnpjZeros15 };

// Where a field's value comes from: a column of one of the state's datasets, a run value of the state,
// a rule (a function of the state written beside the table) or the local clock.
template <class S> struct Source {
    enum class From { Column, RunText, RunNumber, RunAmount, TextRule, NumberRule, AmountRule, Today, Now };
    From from;
    db::TDataSet* S::*dataset = nullptr;
    const char* column = nullptr;
    ColumnText text = ColumnText::AsRead;
    std::string S::*runText = nullptr;
    double S::*runNumber = nullptr;
    db::Decimal S::*runAmount = nullptr;
    std::string (*textRule)(const S&) = nullptr;
    double (*numberRule)(const S&) = nullptr;
    db::Decimal (*amountRule)(const S&) = nullptr;
};

template <class S> Source<S> ColumnSource(db::TDataSet* S::*dataset, const char* column, ColumnText text) {
    return {Source<S>::From::Column, dataset, column, text};
}
template <class S> Source<S> Col(db::TDataSet* S::*dataset, const char* column) {
    return ColumnSource(dataset, column, ColumnText::AsRead);
}
template <class S> Source<S> TrimmedCol(db::TDataSet* S::*dataset, const char* column) {
    return ColumnSource(dataset, column, ColumnText::Trimmed);
}
template <class S> Source<S> DigitsOf(db::TDataSet* S::*dataset, const char* column) {
    return ColumnSource(dataset, column, ColumnText::DigitsOnly);
}
template <class S> Source<S> PersonFlag(db::TDataSet* S::*dataset, const char* column) {
    return ColumnSource(dataset, column, ColumnText::PersonFlag);
}
// A CNPJ or CPF written as its digits alone, through SomenteNumeros or NumeroZeros15. The writer's checks
// refuse one that holds any other character than the separators (ColunasCnpjDe): its digits alone would be
// another company's number.
template <class S> Source<S> CnpjDigitsOf(db::TDataSet* S::*dataset, const char* column) {
    return ColumnSource(dataset, column, ColumnText::CnpjDigits);
}
template <class S> Source<S> CnpjZeros15Of(db::TDataSet* S::*dataset, const char* column) {
    return ColumnSource(dataset, column, ColumnText::CnpjZeros15);
}
template <class S> Source<S> RunValue(std::string S::*value) {
    Source<S> source{Source<S>::From::RunText};
    source.runText = value;
    return source;
}
// A number run value; as text (Num) it is written without decimals when it is whole.
template <class S> Source<S> RunValue(double S::*value) {
    Source<S> source{Source<S>::From::RunNumber};
    source.runNumber = value;
    return source;
}
// An amount run value (Cents, CommaCents).
template <class S> Source<S> RunValue(db::Decimal S::*value) {
    Source<S> source{Source<S>::From::RunAmount};
    source.runAmount = value;
    return source;
}
template <class S> Source<S> Rule(std::string (*rule)(const S&)) {
    Source<S> source{Source<S>::From::TextRule};
    source.textRule = rule;
    return source;
}
template <class S> Source<S> Rule(double (*rule)(const S&)) {
    Source<S> source{Source<S>::From::NumberRule};
    source.numberRule = rule;
    return source;
}
template <class S> Source<S> Rule(db::Decimal (*rule)(const S&)) {
    Source<S> source{Source<S>::From::AmountRule};
    source.amountRule = rule;
    return source;
}
// Today's date or the time of the moment of writing, from the local clock (for Date kinds).
enum class Clock { Today, Now };
inline constexpr Clock Today = Clock::Today;
inline constexpr Clock Now = Clock::Now;

struct Literal {
    const char* text;
};
// A fixed literal, written as it stands.
constexpr Literal Lit(const char* text) { return {text}; }
enum class Filler { Blanks, Zeros };
inline constexpr Filler Blank = Filler::Blanks; // blanks over the whole field
inline constexpr Filler Zeros = Filler::Zeros;  // zeros over the whole field

enum class FieldClass { Value, Literal, Filler };

template <class S> struct Field {
    // A value field: its kind, cut, treatment and source, all stated.
    Field(const char* name, int first, int last, Kind kind, Cut cut, Treatment treatment, Source<S> source)
        : name(name), first(first), last(last), fieldClass(FieldClass::Value), kind(kind), cut(cut),
          treatment(treatment), source(source) {}
    Field(const char* name, int first, int last, Kind kind, Cut cut, Treatment treatment, Clock clock)
        : Field(name, first, last, kind, cut, treatment,
                Source<S>{clock == Clock::Today ? Source<S>::From::Today : Source<S>::From::Now}) {}
    Field(const char* name, int first, int last, Literal literal)
        : name(name), first(first), last(last), fieldClass(FieldClass::Literal), literal(literal.text) {}
    Field(const char* name, int first, int last, Filler filler)
        : name(name), first(first), last(last), fieldClass(FieldClass::Filler), filler(filler) {}

    const char* name;
    int first;
    int last;
    FieldClass fieldClass;
    Kind kind = Alpha;
    Cut cut = Uncut;
    Treatment treatment = AsStored;
    Source<S> source{};
    const char* literal = nullptr;
    Filler filler = Filler::Blanks;

    int Width() const { return last - first + 1; }
};

template <class S> using Fields = std::vector<Field<S>>;

// What a field's source can give: text, a number (double), an exact amount, a date.
struct SourceGives {
    bool text = false;
    bool number = false;
    bool amount = false;
    bool date = false;
};
// The field's problem that the table itself shows (empty when none): a literal of another width than its
// positions, a kind that its source cannot give (an amount kind from a double among them).
std::string FieldFormProblem(const char* name, int first, int last, FieldClass fieldClass, const char* literal,
                             Rendering rendering, SourceGives gives);

// One record type of a layout, registered for the layout check while it lives.
template <class S> class Record {
public:
    Record(const char* name, int width, std::initializer_list<Fields<S>> parts) {
        for (const Fields<S>& part : parts)
            fields_.insert(fields_.end(), part.begin(), part.end());
        table_.name = name;
        table_.width = width;
        table_.coverage = base::Coverage::WholeLine;
        for (const Field<S>& f : fields_) {
            table_.spans.push_back({f.name, f.first, f.last});
            using From = typename Source<S>::From;
            const From from = f.source.from;
            const bool column = from == From::Column;
            SourceGives gives;
            gives.text = column || from == From::RunText || from == From::RunNumber || from == From::TextRule;
            gives.number = column || from == From::RunNumber || from == From::NumberRule;
            gives.amount = column || from == From::RunAmount || from == From::AmountRule;
            gives.date = column || from == From::RunNumber || from == From::Today || from == From::Now;
            if (table_.fieldProblem.empty())
                table_.fieldProblem =
                    FieldFormProblem(f.name, f.first, f.last, f.fieldClass, f.literal, f.kind.rendering, gives);
        }
    }
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    const Fields<S>& FieldList() const { return fields_; }
    const base::LayoutTable& Table() const { return table_; }

private:
    Fields<S> fields_;
    base::LayoutTable table_;
    base::LayoutRegistration registration_{table_};
};

// Appending one field to a record's text, by its class, kind, cut and treatment (record_layout.cpp). A text
// is taken in its composed form (NFC) before the cut; a character that Windows-1252 lacks is written as its
// base letter, and AppendText returns the first that has none (0 when the text was appended).
void AppendFiller(std::string& line, Filler filler, int width);
[[nodiscard]] char32_t AppendText(std::string& line, std::string text, Kind kind, Cut cut, Treatment treatment,
                                  int width);
// HalfEven.
void AppendNumber(std::string& line, double value, Kind kind, Cut cut, Treatment treatment, int width);
// Cents and CommaCents: whole cents, halves away from zero, all digits kept.
void AppendAmount(std::string& line, const db::Decimal& value, Kind kind, Cut cut, Treatment treatment, int width);
void AppendDate(std::string& line, rtl::TDateTime value, Kind kind, Cut cut, Treatment treatment, int width);
// The text of a column by its ColumnText.
std::string ColumnTextOf(const db::TDataSet& dataset, const char* column, ColumnText text);
// A number run value as text: without decimals when whole.
std::string NumberText(double value);

// The refusal of a character of the field that the file cannot hold, naming the column it comes from: the
// field's own column, or else the first column of the state's rows that holds it.
template <class S> ECaractereInvalido CaractereRecusado(char32_t c, const Field<S>& f, const S& state) {
    using From = typename Source<S>::From;
    const db::TDataSet* item = nullptr;
    std::vector<const db::TDataSet*> datasets;
    if constexpr (requires { state.parametro; }) datasets.push_back(state.parametro);
    if constexpr (requires { state.pagamento; }) datasets.push_back(state.pagamento);
    if constexpr (requires { state.lote; }) datasets.push_back(state.lote);
    if constexpr (requires { state.arquivo; }) datasets.push_back(item = state.arquivo);
    if (f.source.from == From::Column) {
        const db::TDataSet* dataset = state.*f.source.dataset;
        return {c, f.name, f.source.column, dataset == item ? item : nullptr};
    }
    for (const db::TDataSet* dataset : datasets)
        if (std::string column = ColunaComCaractere(dataset, c); !column.empty())
            return {c, f.name, column, dataset == item ? item : nullptr};
    return {c, f.name, "valor calculado", nullptr};
}

template <class S> void AppendField(std::string& line, const Field<S>& f, const S& state) {
    using From = typename Source<S>::From;
    const int width = f.Width();
    if (f.fieldClass == FieldClass::Literal) {
        line += f.literal;
        return;
    }
    if (f.fieldClass == FieldClass::Filler) {
        AppendFiller(line, f.filler, width);
        return;
    }
    const Source<S>& s = f.source;
    switch (f.kind.rendering) {
    case Rendering::Text: {
        std::string text;
        switch (s.from) {
        case From::Column:
            text = ColumnTextOf(*(state.*s.dataset), s.column, s.text);
            break;
        case From::RunText:
            text = state.*s.runText;
            break;
        case From::RunNumber:
            text = NumberText(state.*s.runNumber);
            break;
        case From::TextRule:
            text = s.textRule(state);
            break;
        default:
            break;
        }
        if (const char32_t refused = AppendText(line, std::move(text), f.kind, f.cut, f.treatment, width))
            throw CaractereRecusado(refused, f, state);
        return;
    }
    case Rendering::Date: {
        rtl::TDateTime value = 0;
        switch (s.from) {
        case From::Column:
            value = (state.*s.dataset)->FieldByName(s.column).AsDateTime();
            break;
        case From::RunNumber:
            value = state.*s.runNumber;
            break;
        case From::Today:
            value = rtl::Date();
            break;
        case From::Now:
            value = rtl::Now();
            break;
        default:
            break;
        }
        AppendDate(line, value, f.kind, f.cut, f.treatment, width);
        return;
    }
    case Rendering::HalfEven: {
        double value = 0;
        switch (s.from) {
        case From::Column:
            value = (state.*s.dataset)->FieldByName(s.column).AsFloat();
            break;
        case From::RunNumber:
            value = state.*s.runNumber;
            break;
        case From::NumberRule:
            value = s.numberRule(state);
            break;
        default:
            break;
        }
        AppendNumber(line, value, f.kind, f.cut, f.treatment, width);
        return;
    }
    case Rendering::Cents:
    case Rendering::CommaCents: {
        db::Decimal value;
        switch (s.from) {
        case From::Column:
            value = (state.*s.dataset)->FieldByName(s.column).AsDecimal();
            break;
        case From::RunAmount:
            value = state.*s.runAmount;
            break;
        case From::AmountRule:
            value = s.amountRule(state);
            break;
        default:
            break;
        }
        AppendAmount(line, value, f.kind, f.cut, f.treatment, width);
        return;
    }
    }
}

// The columns that records fill with a CNPJ's digits alone (CnpjDigitsOf, CnpjZeros15Of), each once in the
// order the records name them: those of the paying account's parameters (the company's) and the items'.
struct ColunasCnpj {
    std::vector<std::string> empresa;
    std::vector<std::string> item;
};
template <class S> ColunasCnpj ColunasCnpjDe(std::initializer_list<const Record<S>*> records) {
    ColunasCnpj colunas;
    for (const Record<S>* record : records)
        for (const Field<S>& f : record->FieldList()) {
            const Source<S>& s = f.source;
            if (s.from != Source<S>::From::Column ||
                (s.text != ColumnText::CnpjDigits && s.text != ColumnText::CnpjZeros15))
                continue;
            std::vector<std::string>& lista = s.dataset == &S::parametro ? colunas.empresa : colunas.item;
            if (std::find(lista.begin(), lista.end(), s.column) == lista.end()) lista.push_back(s.column);
        }
    return colunas;
}

// The record's fields in order into `line` (emptied first), without the line end. A character the file cannot
// hold raises ECaractereInvalido.
template <class S> void ComposeRecord(const Record<S>& record, const S& state, std::string& line) {
    line.clear();
    for (const Field<S>& f : record.FieldList())
        AppendField(line, f, state);
}

} // namespace payment_files
