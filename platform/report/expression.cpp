// Parsing element expressions and running their aggregates.
#include "platform/report/expression.h"

#include "platform/rtl/text.h"

#include <cctype>

namespace report {

namespace {

// Splits an element's expression into function, dataset and field names, and keeps the running
// values of the five functions listed here. Parse only checks the form of the text; whether the
// dataset and field exist is found out by whoever looks them up. An Aggregate is then fed one
// value per record through Add, read with Value at any time, and emptied with Reset.
constexpr std::pair<const char*, Expression::Function> kFunctions[] = {{"SUM", Expression::Function::Sum},
                                                                       {"COUNT", Expression::Function::Count},
                                                                       {"MIN", Expression::Function::Min},
                                                                       {"MAX", Expression::Function::Max},
                                                                       {"AVERAGE", Expression::Function::Average}};

bool IsName(std::string_view s) {
    // The cast to unsigned char is needed: passing a negative char to isalpha or isalnum is
    // undefined.
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

[[noreturn]] void Refuse(std::string_view text) {
    throw rtl::Exception("'" + std::string(text) +
                         "' is not an expression of a field: write FIELD, DATASET.FIELD, or SUM, COUNT, MIN, MAX "
                         "or AVERAGE of one");
}

} // namespace

// For "sum( Q_Relatorio.Valor )" the bracket is at 3 and the size is 24, so the 19 characters from
// 4 on are kept and trimmed; the dot then splits them into dataset Q_Relatorio and field Valor.
Expression Expression::Parse(std::string_view text) {
    std::string rest = rtl::Trim(text);
    Expression e;
    const size_t open = rest.find('(');
    if (open != std::string::npos) {
        if (rest.back() != ')') Refuse(text);
        const std::string name = rtl::Trim(rest.substr(0, open));
        bool known = false;
        for (const auto& [fn, function] : kFunctions)
            if (rtl::SameText(name, fn)) e.function = function, known = true;
        if (!known) Refuse(text);
        // The last character is known to be ')', so the length cannot drop below zero. "SUM()"
        // leaves an empty name and "SUM(SUM(A))" leaves a bracket, both refused by IsName below.
        rest = rtl::Trim(rest.substr(open + 1, rest.size() - open - 2));
    }
    // Only the first dot splits, so "A.B.C" leaves "B.C" as the field and is refused.
    const size_t dot = rest.find('.');
    if (dot != std::string::npos) {
        e.dataSet = rtl::Trim(rest.substr(0, dot));
        rest = rtl::Trim(rest.substr(dot + 1));
        if (!IsName(e.dataSet)) Refuse(text);
    }
    if (!IsName(rest)) Refuse(text);
    e.field = rest;
    return e;
}

void Aggregate::Add(const rtl::Variant& value) {
    // Comes before the Null test because COUNT counts records, not values.
    if (function_ == Expression::Function::Count) {
        ++count_;
        return;
    }
    if (value.IsNull() || value.IsEmpty()) return;
    ++count_;
    if (function_ == Expression::Function::Sum || function_ == Expression::Function::Average) {
        sum_ += value.AsDouble();
        return;
    }
    // Numbers and dates compare by value, so 9 is less than 10; as text "10" would come first.
    const bool numeric = value.IsNumeric() || value.Type() == rtl::VarType::Date;
    const auto less = [numeric](const rtl::Variant& a, const rtl::Variant& b) {
        return numeric ? a.AsDouble() < b.AsDouble() : rtl::CompareText(a.AsString(), b.AsString()) < 0;
    };
    if (extreme_.IsEmpty() || (function_ == Expression::Function::Min ? less(value, extreme_) : less(extreme_, value)))
        extreme_ = value;
}

rtl::Variant Aggregate::Value() const {
    switch (function_) {
    case Expression::Function::Count:
        return count_;
    case Expression::Function::Sum:
        return sum_;
    case Expression::Function::Average:
        // Nulls are not in count_: 10, Null and 20 average to 30 / 2 = 15. With no values, the
        // test avoids dividing by zero.
        return count_ ? rtl::Variant(sum_ / count_) : rtl::Variant::Null();
    default:
        return extreme_.IsEmpty() ? rtl::Variant::Null() : extreme_;
    }
}

void Aggregate::Reset() {
    count_ = 0;
    sum_ = 0;
    // An empty extreme_ makes the next value added the new minimum or maximum.
    extreme_ = rtl::Variant();
}

} // namespace report
