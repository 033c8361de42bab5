// The host program's start-up as a person meets it: `valmo-host --help` and a `return` of a file with one
// matched item, each run as its own process and timed by its CPU seconds (user and system). Each run is
// paired with the same run followed by reading the whole plug-in file once for each export list the job
// makes, as the host read it to list the export names before it read only the dynamic symbol table.
#include "bench/return_lines.h"
#include "bench/run_folder.h"
#include "host/demo_data.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

const std::string kPlugin = std::string(VALMO_PLUGIN_DIR) + "/libvalmo_banco.so";

double CpuSeconds(const rusage& usage) {
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The program's CPU seconds for one run with those arguments, its output thrown away.
double ProgramSeconds(const std::vector<std::string>& arguments) {
    std::vector<char*> argv = {const_cast<char*>(VALMO_HOST_PROGRAM)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed = posix_spawn(&child, VALMO_HOST_PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return 0;
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return CpuSeconds(usage);
}

// This process's CPU seconds for reading the whole plug-in file `times` times, as the export names were read.
double WholeFileSeconds(int times) {
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    for (int i = 0; i < times; ++i) {
        std::ifstream in(kPlugin, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        benchmark::DoNotOptimize(bytes.data());
    }
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    return CpuSeconds(after) - CpuSeconds(before);
}

// A demo database and a CNAB 240 return file whose one detail matches the demo's first payment item.
const std::vector<std::string>& ReturnArguments() {
    static const std::vector<std::string> arguments = [] {
        const std::string database = (bench::RunFolder() / "startup.db").string();
        host::CreateDemoDatabase(database, false);
        const std::string file = (bench::RunFolder() / "one-item.ret").string();
        std::ofstream out(file, std::ios::binary);
        for (const std::string& line : {bench::Line(240, {{1, "00100000"}}), bench::Line(240, {{1, "0010001103001"}}),
                                        bench::Cnab240Detail(1), bench::Line(240, {{1, "00100015"}}),
                                        bench::Line(240, {{1, "00199999"}})})
            out << line << "\r\n";
        return std::vector<std::string>{"--db", database, "return", "cnab240", file};
    }();
    return arguments;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Each iteration times today's run, then the same run with the whole-file readings of its `lists` export
// lists; the counters give the median of the latter in milliseconds and its median ratio to today's.
void Run(benchmark::State& state, const std::vector<std::string>& arguments, int lists) {
    std::vector<double> earlier, ratios;
    for (auto _ : state) {
        const double now = ProgramSeconds(arguments);
        earlier.push_back(ProgramSeconds(arguments) + WholeFileSeconds(lists));
        state.SetIterationTime(now);
        ratios.push_back(earlier.back() / now);
    }
    state.counters["reading_the_whole_file_ms"] = Median(earlier) * 1000;
    state.counters["times_today"] = Median(ratios);
}

// --help lists the writers' and the readers' banks: two export lists.
void BM_Help(benchmark::State& state) { Run(state, {"--help"}, 2); }
// return finds its reader's export: one list.
void BM_ReturnOneItem(benchmark::State& state) { Run(state, ReturnArguments(), 1); }

} // namespace

BENCHMARK(BM_Help)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ReturnOneItem)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
