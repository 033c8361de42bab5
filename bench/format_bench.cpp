// Speed of the number and date formatting and reading routines that bank files use for every field.
#include "platform/rtl/format.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FormatFloatCents(benchmark::State& state) {
    double value = 1234.567;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rtl::FormatFloat("000000000000000", value * 100));
        value += 0.01;
    }
}
BENCHMARK(BM_FormatFloatCents);

void BM_FormatFloatThousands(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(rtl::FormatFloat("###,###,##0.00", 1234567.891));
}
BENCHMARK(BM_FormatFloatThousands);

void BM_FormatDateTime(benchmark::State& state) {
    const rtl::TDateTime moment = rtl::EncodeDate(2026, 12, 15) + rtl::EncodeTime(10, 11, 12);
    for (auto _ : state) benchmark::DoNotOptimize(rtl::FormatDateTime("DDMMYYYY", moment));
}
BENCHMARK(BM_FormatDateTime);

// Return files read a date per record: "15/12/2026" in the library's short date format.
void BM_StrToDate(benchmark::State& state) {
    rtl::TDateTime value;
    for (auto _ : state) benchmark::DoNotOptimize(rtl::TryStrToDate("15/12/2026", value));
}
BENCHMARK(BM_StrToDate);

} // namespace
