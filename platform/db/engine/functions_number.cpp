// NUMBER arithmetic as Oracle does it, exact to 38 digits: chains of + (and -) and of *, /, unary minus,
// ABS, MOD, comparisons and sort keys of numbers of any form, numbers too wide for SQLite's literals, and
// the SUM, AVG, MIN and MAX aggregates.
#include "platform/db/engine/number_storage.h"
#include "platform/db/engine/sql_functions.h"
#include "platform/db/errors.h"

#include <cstdint>
#include <new>
#include <type_traits>

namespace db::functions {

namespace {

static_assert(std::is_trivially_destructible_v<Decimal>, "aggregate states are freed without a destructor");

// Both operands, or nullopt when either is NULL.
bool Operands(sqlite3_context* c, sqlite3_value** argv, Decimal& a, Decimal& b) {
    const std::optional<Decimal> x = NumberArg(c, argv[0]);
    if (!x) return false;
    const std::optional<Decimal> y = NumberArg(c, argv[1]);
    if (!y) return false;
    a = *x;
    b = *y;
    return true;
}

template <Decimal (*Operation)(const Decimal&, const Decimal&)>
void Binary(sqlite3_context* c, int, sqlite3_value** argv) {
    Decimal a, b;
    if (!Operands(c, argv, a, b)) return sqlite3_result_null(c);
    ResultNumber(c, Operation(a, b));
}

// The operation over all the arguments from the left, each step rounded to 38 digits.
template <Decimal (*Operation)(const Decimal&, const Decimal&)>
void Fold(sqlite3_context* c, int argc, sqlite3_value** argv) {
    std::optional<Decimal> result = NumberArg(c, argv[0]);
    for (int i = 1; i < argc && result; ++i) {
        const std::optional<Decimal> next = NumberArg(c, argv[i]);
        if (next) result = Operation(*result, *next);
        else result.reset();
    }
    if (!result) return sqlite3_result_null(c);
    ResultNumber(c, *result);
}

Decimal Add(const Decimal& a, const Decimal& b) { return a + b; }
Decimal Multiply(const Decimal& a, const Decimal& b) { return a * b; }
Decimal Divide(const Decimal& a, const Decimal& b) { return a / b; }
Decimal Modulo(const Decimal& a, const Decimal& b) { return a.Mod(b); }

void Negate(sqlite3_context* c, int, sqlite3_value** argv) {
    const std::optional<Decimal> a = NumberArg(c, argv[0]);
    if (!a) return sqlite3_result_null(c);
    ResultNumber(c, -*a);
}

void Absolute(sqlite3_context* c, int, sqlite3_value** argv) {
    const std::optional<Decimal> a = NumberArg(c, argv[0]);
    if (!a) return sqlite3_result_null(c);
    ResultNumber(c, a->Abs());
}

// -1, 0 or 1 as the first number is below, equal to or above the second; NULL when either is NULL.
void Compare(sqlite3_context* c, int, sqlite3_value** argv) {
    Decimal a, b;
    if (!Operands(c, argv, a, b)) return sqlite3_result_null(c);
    sqlite3_result_int(c, a.Compare(b));
}

// A literal wider than SQLite's own numbers, written as text with '.'.
void Literal(sqlite3_context* c, int, sqlite3_value** argv) {
    const SqlValue text = Arg(argv[0]);
    const std::optional<Decimal> number = Decimal::Parse(text.text);
    if (!number) RaiseOracle(1722, "invalid number");
    ResultNumber(c, *number);
}

// SUM, AVG, MIN and MAX keep a running value and a count of values: NULLs are skipped, and no value at all
// gives NULL.
struct Running {
    alignas(Decimal) unsigned char storage[sizeof(Decimal)];
    int64_t count;
    Decimal& Value() { return *std::launder(reinterpret_cast<Decimal*>(storage)); }
};

// The row group's running value in SQLite's zeroed memory, which is aligned for 8 bytes only; null when
// it was never made and make is false.
Running* RunningOf(sqlite3_context* c, bool make) {
    void* memory = sqlite3_aggregate_context(c, make ? static_cast<int>(sizeof(Running) + alignof(Running)) : 0);
    if (!memory) return nullptr;
    const auto address = reinterpret_cast<uintptr_t>(memory);
    return reinterpret_cast<Running*>((address + alignof(Running) - 1) & ~(uintptr_t{alignof(Running)} - 1));
}

// Takes a row's value into the running one: Combine(running, value) is what runs on.
template <Decimal (*Combine)(const Decimal&, const Decimal&)>
void Step(sqlite3_context* c, int, sqlite3_value** argv) {
    const std::optional<Decimal> v = NumberArg(c, argv[0]);
    if (!v) return;
    Running* running = RunningOf(c, true);
    if (!running) return sqlite3_result_error_nomem(c);
    if (running->count++ == 0) new (running->storage) Decimal(*v);
    else running->Value() = Combine(running->Value(), *v);
}

Decimal Least(const Decimal& a, const Decimal& b) { return b.Compare(a) < 0 ? b : a; }
Decimal Greatest(const Decimal& a, const Decimal& b) { return b.Compare(a) > 0 ? b : a; }

Running* Finished(sqlite3_context* c) {
    Running* running = RunningOf(c, false);
    return running && running->count > 0 ? running : nullptr;
}

void ValueFinal(sqlite3_context* c) {
    Running* running = Finished(c);
    if (!running) return sqlite3_result_null(c);
    ResultNumber(c, running->Value());
}

void AverageFinal(sqlite3_context* c) {
    Running* running = Finished(c);
    if (!running) return sqlite3_result_null(c);
    ResultNumber(c, running->Value() / Decimal(running->count));
}

void SortKeyFunction(sqlite3_context* c, int, sqlite3_value** argv) {
    const std::optional<Decimal> v = NumberArg(c, argv[0]);
    if (!v) return sqlite3_result_null(c);
    const std::string key = SortKey(*v);
    sqlite3_result_blob(c, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

} // namespace

void InstallArithmetic(sqlite3* db, Connection* connection) {
    Register(db, connection, "ORA_ADD", -1, Fold<Add>);
    Register(db, connection, "ORA_MUL", -1, Fold<Multiply>);
    Register(db, connection, "ORA_DIV", 2, Binary<Divide>);
    Register(db, connection, "ORA_MOD", 2, Binary<Modulo>);
    Register(db, connection, "ORA_NEG", 1, Negate);
    Register(db, connection, "ORA_ABS", 1, Absolute);
    Register(db, connection, "ORA_CMP", 2, Compare);
    Register(db, connection, "ORA_NUMBER", 1, Literal);
    RegisterAggregate(db, connection, "ORA_SUM", 1, Step<Add>, ValueFinal);
    RegisterAggregate(db, connection, "ORA_AVG", 1, Step<Add>, AverageFinal);
    RegisterAggregate(db, connection, "ORA_MIN", 1, Step<Least>, ValueFinal);
    RegisterAggregate(db, connection, "ORA_MAX", 1, Step<Greatest>, ValueFinal);
    Register(db, connection, "ORA_SORT_KEY", 1, SortKeyFunction);
}

} // namespace db::functions
