// The client filter of datasets: a condition on field names read with the dialect's parser and evaluated
// on each record (NULL compares as unknown, which fails the record).
#include "platform/db/dataset.h"
#include "platform/db/errors.h"
#include "platform/db/sql/ast.h"
#include "platform/rtl/text.h"

#include <cstdlib>
#include <optional>

namespace db {

// Parses a filter text once, when it is set, and walks the resulting tree for one record at a
// time. SetFilter stores text and tree, SetFiltered switches filtering on or off, and Passes gives
// the verdict on a record. The walk is done by two methods that call each other: Value computes
// operands, and Test computes a truth value whose empty optional means unknown. An open dataset is
// rebuilt and moved to its first record when a change affects what it filters.
struct TDataSet::CompiledFilter {
    sql::ExprPtr condition;
};

namespace {

using sql::ExprKind;

// Holds references only, so it must not outlive the dataset, rows and record; Passes makes one for
// a single test.
struct Evaluator {
    const TDataSet& dataSet;
    const RecordStore& rows;
    const TRecord& record;

    SqlValue Value(const sql::Expr& e) const {
        switch (e.kind) {
        case ExprKind::Null: return {};
        case ExprKind::String: return SqlValue::Text(e.text);
        case ExprKind::Number: return SqlValue::Real(std::strtod(e.text.c_str(), nullptr));
        case ExprKind::Column: {
            // Only the last part of a qualified name is looked up. FieldNo is 1-based and the
            // store 0-based, and an unbound field (0) reads as Null.
            const TField& f = dataSet.FieldByName(e.names.back().text);
            return f.FieldNo() > 0 ? rows.Get(record, f.FieldNo() - 1).ToValue() : SqlValue();
        }
        case ExprKind::Unary:
            if (e.text == "-") {
                const SqlValue v = Value(*e.args[0]);
                return v.IsNull() ? v : SqlValue::Real(-v.AsDouble());
            }
            break;
        case ExprKind::Binary:
            if (e.text == "+" || e.text == "-" || e.text == "*" || e.text == "/") {
                const SqlValue a = Value(*e.args[0]), b = Value(*e.args[1]);
                // Null spreads through arithmetic, so a sum with a Null operand is Null, not the
                // other operand.
                if (a.IsNull() || b.IsNull()) return {};
                const double x = Number(a), y = Number(b);
                if (e.text == "+") return SqlValue::Real(x + y);
                if (e.text == "-") return SqlValue::Real(x - y);
                if (e.text == "*") return SqlValue::Real(x * y);
                // Division by zero gives Null, so 10 / 0 > 1 is unknown and does not raise.
                return y == 0 ? SqlValue() : SqlValue::Real(x / y);
            }
            break;
        default: break;
        }
        // A condition used as an operand becomes 1, 0 or Null, which lets (A > 5) = 1 work.
        const std::optional<bool> t = Test(e);
        return t ? SqlValue::Int(*t) : SqlValue();
    }

    // Text without a leading number counts as 0, since strtod finds nothing to convert.
    static double Number(const SqlValue& v) {
        return v.kind == SqlValue::Kind::Text ? std::strtod(v.text.c_str(), nullptr) : v.AsDouble();
    }

    // One number is enough to make the comparison numeric: '10' against 9 is greater, while '10'
    // against '9' compares as case-sensitive text and is less.
    static std::optional<int> Compare(const SqlValue& a, const SqlValue& b) {
        if (a.IsNull() || b.IsNull()) return std::nullopt;
        if (a.IsNumber() || b.IsNumber()) {
            const double x = Number(a), y = Number(b);
            return x < y ? -1 : x > y ? 1 : 0;
        }
        return a.text < b.text ? -1 : a.text > b.text ? 1 : 0;
    }

    std::optional<bool> Test(const sql::Expr& e) const {
        switch (e.kind) {
        case ExprKind::Unary:
            if (e.text == "NOT") {
                const auto v = Test(*e.args[0]);
                return v ? std::optional<bool>(!*v) : std::nullopt;
            }
            break;
        case ExprKind::Binary: {
            const std::string& op = e.text;
            if (op == "AND" || op == "OR") {
                // Both sides are evaluated before either is examined, so a false left side does
                // not skip the right.
                const auto a = Test(*e.args[0]), b = Test(*e.args[1]);
                if (op == "AND") {
                    // One false side settles AND even when the other is unknown; OR below is
                    // settled likewise by one true side.
                    if ((a && !*a) || (b && !*b)) return false;
                    if (a && b) return true;
                    return std::nullopt;
                }
                if ((a && *a) || (b && *b)) return true;
                if (a && b) return false;
                return std::nullopt;
            }
            const auto c = Compare(Value(*e.args[0]), Value(*e.args[1]));
            if (!c) return std::nullopt;
            if (op == "=") return *c == 0;
            if (op == "<>") return *c != 0;
            if (op == "<") return *c < 0;
            if (op == ">") return *c > 0;
            if (op == "<=") return *c <= 0;
            if (op == ">=") return *c >= 0;
            break;
        }
        // Never unknown: this is the way for a filter to select records by a missing value.
        case ExprKind::IsNull: return Value(*e.args[0]).IsNull() != e.negated;
        case ExprKind::Between: {
            const SqlValue v = Value(*e.args[0]);
            const auto lo = Compare(v, Value(*e.args[1])), hi = Compare(v, Value(*e.args[2]));
            if (!lo || !hi) return std::nullopt;
            return (*lo >= 0 && *hi <= 0) != e.negated;
        }
        case ExprKind::InList: {
            const SqlValue v = Value(*e.args[0]);
            for (size_t i = 1; i < e.args.size(); ++i) {
                const auto c = Compare(v, Value(*e.args[i]));
                if (c && *c == 0) return !e.negated;
            }
            return e.negated;
        }
        default: break;
        }
        // A bare value serves as a condition: nonzero is true, zero false and Null unknown.
        const SqlValue v = Value(e);
        if (v.IsNull()) return std::nullopt;
        return Number(v) != 0;
    }
};

} // namespace

// Unknown is folded into false only here, at the top, so that NOT, AND and OR can still tell the
// two apart inside the condition.
bool TDataSet::Passes(const TRecord& r) const {
    if (!filtered_ || !compiledFilter_) return true;
    const auto result = Evaluator{*this, rows_, r}.Test(*compiledFilter_->condition);
    return result && *result;
}

void TDataSet::SetFilter(std::string filter) {
    // Parsing goes into a local first, so if it raises, the previous text and condition both stay
    // in place. A blank filter leaves this null, and Passes then accepts every record.
    std::shared_ptr<CompiledFilter> compiled;
    if (!rtl::Trim(filter).empty()) {
        compiled = std::make_shared<CompiledFilter>();
        compiled->condition = sql::ParseCondition(filter);
    }
    filter_ = std::move(filter);
    compiledFilter_ = std::move(compiled);
    if (Active() && filtered_) {
        CheckBrowseMode();
        Rebuild(nullptr);
        First();
        DataEvent(TDataEvent::deDataSetChange);
    }
}

void TDataSet::SetFiltered(bool filtered) {
    // Setting the same state again leaves the current record where it is.
    if (filtered == filtered_) return;
    // Runs before the flag changes, so an exception here leaves the filtering state as it was.
    if (Active()) CheckBrowseMode();
    filtered_ = filtered;
    if (Active()) {
        Rebuild(nullptr);
        First();
        DataEvent(TDataEvent::deDataSetChange);
    }
}

} // namespace db
