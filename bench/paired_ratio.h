// Timing an export beside its plain loop in pairs: each iteration runs one and then the other, so that the
// machine's changes of speed between two separate benchmarks do not enter their ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

// The seconds `work` takes.
template <class Work> double Seconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration's time is what `timedExport` returns, the seconds of one export; `timedLoop` then gives
// the seconds of one plain loop. The counter times_the_plain_loop is the median of their ratios.
template <class Export, class Loop> void TimeInPairs(benchmark::State& state, Export&& timedExport, Loop&& timedLoop) {
    std::vector<double> ratios;
    for (auto _ : state) {
        const double exportTime = timedExport();
        const double loopTime = timedLoop();
        state.SetIterationTime(exportTime);
        ratios.push_back(exportTime / loopTime);
    }
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    state.counters["times_the_plain_loop"] = ratios.empty() ? 0 : ratios[ratios.size() / 2]; // median pair
}

} // namespace bench
