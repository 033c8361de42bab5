// Element expressions: what parses, what is refused, and the aggregates' values.
#include "platform/report/expression.h"

#include <gtest/gtest.h>

namespace {

using report::Aggregate;
using report::Expression;
using F = Expression::Function;

// Checks the parser that splits an element's expression into function, dataset and field, and the
// accumulator that computes the function over records. Parsing ignores the case of function names
// and the blanks around the parts but keeps names as they were written; a field without a dataset
// leaves the dataset empty.
TEST(Expression, FieldsAndFunctionsOfThem) {
    const struct {
        const char* text;
        F function;
        const char* dataSet;
        const char* field;
    } cases[] = {
        {"SUM(Q_Relatorio.Valor)", F::Sum, "Q_Relatorio", "Valor"},
        {" sum( q_relatorio . VALOR ) ", F::Sum, "q_relatorio", "VALOR"},
        {"COUNT(DOCUMENTO)", F::Count, "", "DOCUMENTO"},
        {"Average(VL_PENDENTE)", F::Average, "", "VL_PENDENTE"},
        {"Q_Cheque.NOMINAL", F::None, "Q_Cheque", "NOMINAL"},
        {"VALOR", F::None, "", "VALOR"},
    };
    for (const auto& c : cases) {
        const Expression e = Expression::Parse(c.text);
        EXPECT_EQ(e.function, c.function) << c.text;
        EXPECT_EQ(e.dataSet, c.dataSet) << c.text;
        EXPECT_EQ(e.field, c.field) << c.text;
    }
}

// Covers empty text, an unclosed bracket, an unknown function, arithmetic, a missing field name
// and a name starting with a digit. Each message quotes the text unchanged.
TEST(Expression, AnythingElseIsRefusedByItsText) {
    for (const char* text : {"", "SUM(Valor", "TOTAL(Valor)", "Valor + 1", "SUM(Q.)", "1abc"}) {
        try {
            Expression::Parse(text);
            FAIL() << text;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message(), "'" + std::string(text) +
                                       "' is not an expression of a field: write FIELD, DATASET.FIELD, or SUM, COUNT, "
                                       "MIN, MAX or AVERAGE of one");
        }
    }
}

// Nulls count as records but not as values: Count gives 4, while Average divides 10.5 + 2 - 1.5 =
// 11 by 3.
TEST(Aggregate, ValuesOverRecordsWithNulls) {
    const rtl::Variant values[] = {rtl::Variant(10.5), rtl::Variant::Null(), rtl::Variant(2), rtl::Variant(-1.5)};
    const struct {
        F function;
        rtl::Variant expected;
        rtl::Variant empty;
    } cases[] = {
        {F::Sum, 11.0, 0.0},
        {F::Count, 4, 0},
        {F::Average, 11.0 / 3, rtl::Variant::Null()},
        {F::Min, -1.5, rtl::Variant::Null()},
        {F::Max, 10.5, rtl::Variant::Null()},
    };
    for (const auto& c : cases) {
        Aggregate a(c.function);
        // Before any record, Sum and Count are zero and the others null; Reset must bring back
        // that same state.
        EXPECT_EQ(a.Value(), c.empty);
        for (const auto& v : values)
            a.Add(v);
        EXPECT_NEAR(a.Value().AsDouble(), c.expected.AsDouble(), 1e-12);
        a.Reset();
        EXPECT_EQ(a.Value(), c.empty);
    }
}

} // namespace
