// Expressions of report elements: a field (FIELD or DATASET.FIELD), or SUM, COUNT, MIN, MAX or AVERAGE of
// one over the records printed since the element last printed.
#pragma once

#include "platform/rtl/variant.h"

#include <string>
#include <string_view>

namespace report {

struct Expression {
    enum class Function { None, Sum, Count, Min, Max, Average };
    Function function = Function::None;
    std::string dataSet; // empty: the dataset of the element's band
    std::string field;

    // Case and blanks are free ("sum( Q_Relatorio.Valor )"); anything else raises rtl::Exception naming
    // the text.
    static Expression Parse(std::string_view text);
};

// The running value of an aggregate function over the values added to it; Null values are skipped except
// by COUNT, which counts records.
class Aggregate {
public:
    explicit Aggregate(Expression::Function function = Expression::Function::Sum) : function_(function) {}
    void Add(const rtl::Variant& value);
    // Null when no value was added, but COUNT and SUM, which give 0.
    rtl::Variant Value() const;
    void Reset();

private:
    Expression::Function function_;
    int count_ = 0; // values added (records, for COUNT)
    double sum_ = 0;
    rtl::Variant extreme_;
};

} // namespace report
