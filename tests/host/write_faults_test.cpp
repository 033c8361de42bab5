// The host program's jobs with a fault at every write-like call in turn: the preloaded write-fault object
// fails the N-th call with ENOSPC or EIO, or ends the process there, for every N up to the job's count.
// After each run: a fault that was hit gives a non-zero exit status, the database passes its integrity
// check, no remessa file is under its final name for an unsent payment and a sent one has its file, a failed
// payment is sent whole by its retry, no cut printer file is in the printer folder and nothing is recorded as
// printed that was not handed off, no cut PDF is under a PDF's name, and what a stopped init left is removed
// and named by the next. Each job prints the runs it made and how many held.
#include "fault_runs.h"
#include "host/demo_data.h"

#include "platform/db/query.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using hosttest::FileText;
using hosttest::Names;
using hosttest::IntegrityCheck;
using hosttest::SameBarTheClock;

struct FaultRun {
    int status = 0;     // the exit status, -1 when the process was killed
    std::string output; // standard output and standard error
    std::string hit;    // the call that failed, empty when the fault was not reached
    long calls = 0;     // write-like calls of a run that ended by itself
    std::string mode;   // ENOSPC, EIO or KILL
};

// Runs the host program in the folder with the write-fault object preloaded, failing call `at` (0: none).
FaultRun RunWithFault(const fs::path& folder, const std::vector<std::string>& args, long at, const char* mode) {
    const fs::path report = folder.parent_path() / (folder.filename().string() + ".faults");
    fs::remove(report);
    const hosttest::ProgramRun program =
        hosttest::RunWithFaults(folder, args,
                                {"VALMO_FAULT_AT=" + std::to_string(at), std::string("VALMO_FAULT_MODE=") + mode,
                                 "VALMO_FAULT_REPORT=" + report.string()});
    FaultRun run;
    run.mode = mode;
    run.status = program.status;
    run.output = program.output;
    std::istringstream lines(FileText(report.string()));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("hit ", 0) == 0) run.hit = line.substr(4);
        if (line.rfind("calls ", 0) == 0) run.calls = std::stol(line.substr(6));
    }
    // The report of a run in the sweep's own folder lies beside that folder.
    fs::remove(report);
    return run;
}

// The first column of the query's first row through the project's layers.
std::string Value(const fs::path& file, const std::string& sql) {
    db::TDatabase database(nullptr);
    host::OpenHostDatabase(database, file.string());
    db::TQuery q(nullptr);
    q.SetDatabase(&database);
    q.SQL().SetText(sql);
    q.Open();
    return q.Eof() ? std::string() : q.Fields()[0].AsString();
}

constexpr const char* kTemporarySuffix = ".gravando";

bool Temporary(const std::string& name) {
    return name.size() > std::string(kTemporarySuffix).size() &&
           name.compare(name.size() - std::string(kTemporarySuffix).size(), std::string::npos, kTemporarySuffix) == 0;
}

// A printer folder's file that a spooler would take: not hidden.
bool Printable(const std::string& name) { return !name.empty() && name[0] != '.'; }

// A fault the job may survive with exit status 0: a failed sync of a folder, which the database engine does
// not report (the journal's folder), a call on the database's own files that the engine goes on from without
// losing a commit (a checkpoint that moves the write-ahead log into the file, which the next open does
// again; the log's side files at close), a leftover file that the job warns of, or an error that a screen
// showed in its error dialog ("Mensagem") and went on from, as a person would. The other rules still check
// what the job left.
bool Tolerated(const FaultRun& r) {
    return r.hit.find("(folder)") != std::string::npos || r.hit.find("/erp.db") != std::string::npos ||
           r.output.find("[warning]") != std::string::npos || r.output.find("[form] Mensagem\n") != std::string::npos;
}

// What a job leaves that the checks read.
struct Outcome {
    std::vector<std::pair<std::string, std::string>> remessas; // final-named files and their bytes
    std::vector<std::string> temporaries;
    std::vector<std::string> printed; // printable files of the printer folder, bytes
    std::vector<std::string> pdfs;    // PDF files of the run folder, bytes
    std::string state;                // the job's record in the database
};

struct Job {
    std::string name;
    std::vector<std::string> args;
    // The database query of what the job records (empty: none); for pay, SITUACAO of the payment.
    std::string record;
    bool pay = false;
    bool init = false;
    std::map<std::string, std::string> files = {}; // files of the run folder: name and text
    long step = 1;                                 // every N, or every step-th where the count is large
};

struct Sweep {
    Job job;
    const char* mode; // ENOSPC, EIO or KILL
};

void PrintTo(const Sweep& s, std::ostream* out) { *out << s.job.name << " " << s.mode; }

class WriteFaults : public testing::TestWithParam<Sweep> {
protected:
    ~WriteFaults() override { fs::remove_all(root); }

    // A fresh run folder: the demo database (none for init), its remessa folder, the printer folder and the
    // settings that name it.
    void Reset(const Job& job) {
        fs::remove_all(run);
        fs::create_directories(run / "remessa");
        fs::create_directories(run / "spool");
        std::ofstream(run / "settings.ini") << "VALMO_PRINTER_FOLDER=" << (run / "spool").string() << "\n";
        if (!job.init) fs::copy_file(root / "template.db", run / "erp.db");
        for (const auto& [name, text] : job.files)
            std::ofstream(run / name, std::ios::binary) << text;
    }

    Outcome Look(const Job& job) {
        Outcome o;
        for (const std::string& name : Names(run / "remessa")) {
            if (Temporary(name))
                o.temporaries.push_back(name);
            else
                o.remessas.emplace_back(name, FileText((run / "remessa" / name).string()));
        }
        for (const std::string& name : Names(run / "spool"))
            if (Printable(name)) o.printed.push_back(FileText((run / "spool" / name).string()));
        for (const std::string& name : Names(run))
            if (name.ends_with(".pdf")) o.pdfs.push_back(FileText((run / name).string()));
        if (!job.record.empty() && fs::exists(run / "erp.db")) o.state = Value(run / "erp.db", job.record);
        return o;
    }

    // What went wrong in the run, empty when every rule held.
    std::string Check(const Job& job, const FaultRun& r, const Outcome& clean) {
        std::ostringstream problems;
        if (!r.hit.empty() && r.status == 0 && !Tolerated(r))
            problems << "the fault was hit and the exit status is 0; ";
        if (job.pay && !r.hit.empty() && r.status > 0) CheckMessage(r, problems);
        const std::string integrity = IntegrityCheck((run / "erp.db").string());
        if (integrity != "ok") problems << "integrity check: " << integrity << "; ";
        const Outcome o = Look(job);
        for (const std::string& printed : o.printed)
            if (std::find(clean.printed.begin(), clean.printed.end(), printed) == clean.printed.end())
                problems << "a cut printer file in the printer folder; ";
        for (const std::string& pdf : o.pdfs)
            if (!pdf.starts_with("%PDF-") ||
                pdf.find("%%EOF", pdf.size() < 8 ? 0 : pdf.size() - 8) == std::string::npos)
                problems << "a cut PDF under its name; ";
        if (!job.pay && !job.record.empty() && o.state != initialState && o.printed.empty())
            problems << "recorded as printed (" << o.state << ") with nothing handed off; ";
        if (job.pay) CheckRemessa(job, r, o, clean, problems);
        if (job.init) CheckInit(job, problems);
        return problems.str();
    }

    // A failure of the remessa names a file, the system's reason (the one the fault gave) and what became of
    // the payment or the file.
    static void CheckMessage(const FaultRun& r, std::ostringstream& problems) {
        const std::string& out = r.output;
        const bool namesFile = out.find("remessa/") != std::string::npos || out.find("erp.db") != std::string::npos;
        const bool reason = out.find(std::strerror(r.mode == "ENOSPC" ? ENOSPC : EIO)) != std::string::npos ||
                            // the engine keeps no reason when it could not open its log or its shared
                            // memory, or could open them only for reading
                            out.find("unable to open database file") != std::string::npos ||
                            out.find("-wal or its shared memory") != std::string::npos;
        const bool outcome = out.find("não foi gerado") != std::string::npos ||
                             out.find("marcado como enviado") != std::string::npos ||
                             out.find("cannot be opened") != std::string::npos;
        if (!namesFile || !reason || !outcome)
            problems << "the message does not name the file, the reason and what became of the remessa; ";
    }

    void CheckRemessa(const Job& job, const FaultRun& r, const Outcome& o, const Outcome& clean,
                      std::ostringstream& problems) {
        const bool sent = o.state == clean.state;
        const auto whole = [&](const std::string& bytes) { return SameBarTheClock(bytes, clean.remessas[0].second); };
        if (!sent && !o.remessas.empty()) problems << "a final-named file for the unsent payment; ";
        if (sent) {
            const bool inPlace = o.remessas.size() == 1 && whole(o.remessas[0].second);
            const bool besideIt = o.remessas.empty() && o.temporaries.size() == 1 &&
                                  whole(FileText((run / "remessa" / o.temporaries[0]).string())) &&
                                  (r.status == -1 || r.output.find(o.temporaries[0]) != std::string::npos);
            if (!inPlace && !besideIt) problems << "the payment is sent without its whole file in place; ";
            return;
        }
        // The retry writes the file afresh.
        const FaultRun retry = RunWithFault(run, job.args, 0, "");
        const Outcome after = Look(job);
        if (retry.status != 0 || after.state != clean.state || after.remessas.size() != 1 ||
            !whole(after.remessas[0].second))
            problems << "the retry did not send the whole file (" << retry.output << "); ";
    }

    void CheckInit(const Job& job, std::ostringstream& problems) {
        if (fs::exists(run / "erp.db")) {
            if (Value(run / "erp.db", "SELECT COUNT(*) FROM VALMO_FIN.PAGAMENTO_ELETRONICO") != paymentsOfTheDemo)
                problems << "a database with part of the demo data; ";
            return;
        }
        std::vector<std::string> left;
        for (const std::string& name : Names(run))
            if (name.starts_with("erp.db.init-")) left.push_back(name);
        const FaultRun retry = RunWithFault(run, job.args, 0, "");
        if (retry.status != 0) problems << "the retry of init failed (" << retry.output << "); ";
        // The retry removes what the stopped init left, naming each file.
        for (const std::string& name : left)
            if (fs::exists(run / name) ||
                retry.output.find(name + ", left by an init that was stopped") == std::string::npos)
                problems << "the retry did not remove and name " << name << "; ";
    }

    // Runs the job with the fault at every N (by the job's step) in the mode; prints the runs made and held.
    void SweepJob(const Job& job, const char* mode) {
        if (!job.init) {
            const FaultRun init = RunWithFault(root, {"--db", (root / "template.db").string(), "init"}, 0, "");
            ASSERT_EQ(init.status, 0) << init.output;
        }
        Reset(job);
        const FaultRun counting = RunWithFault(run, job.args, 0, "");
        ASSERT_EQ(counting.status, 0) << counting.output;
        ASSERT_GT(counting.calls, 0) << "the write-fault object counted nothing";
        const Outcome clean = Look(job);
        if (job.pay) {
            ASSERT_EQ(clean.remessas.size(), 1u);
        }
        if (job.init) paymentsOfTheDemo = Value(run / "erp.db", "SELECT COUNT(*) FROM VALMO_FIN.PAGAMENTO_ELETRONICO");
        Reset(job);
        initialState = Look(job).state;
        int runs = 0, held = 0;
        for (long n = 1; n <= counting.calls; n += job.step) {
            Reset(job);
            const FaultRun r = RunWithFault(run, job.args, n, mode);
            const std::string problems = Check(job, r, clean);
            ++runs;
            if (problems.empty())
                ++held;
            else if (runs - held <= 10)
                ADD_FAILURE() << job.name << ": " << mode << " at call " << n << " (" << r.hit << "): " << problems
                              << "\noutput: " << r.output;
        }
        std::cout << job.name << ", " << mode << ": " << counting.calls << " write-like calls, step " << job.step
                  << ": " << runs << " runs, " << held << " held\n";
        EXPECT_EQ(held, runs);
    }

    const fs::path root = [] {
        std::string pattern = (fs::temp_directory_path() / "valmo-faults-XXXXXX").string();
        return fs::path(mkdtemp(pattern.data()));
    }();
    const fs::path run = root / "run";
    std::string initialState;
    std::string paymentsOfTheDemo;
};

const char* const kSent = "SELECT SITUACAO || '/' || NOME_ARQUIVO FROM VALMO_FIN.PAGAMENTO_ELETRONICO "
                          "WHERE SEQUENCIAL_PAGAMENTO = ";

Job Pay(const std::string& bank, const std::string& payment) {
    return {"pay " + bank + " " + payment, {"--db", "erp.db", "pay", bank, payment, "--dir", "remessa"},
            kSent + payment, true};
}

// The numbering pass of the cheques of bank 756 with their faces printed.
const char* const kChequeNumbering = "Deseja imprimir o(s) cheque(s) = Yes\n"
                                     "verso(s) = No\n"
                                     "cópia(s) = No\n"
                                     "relação de cheques = No\n"
                                     "> set AdrockSpinEdit1 756\n"
                                     "> press AdrockSpinEdit1 Tab\n"
                                     "> click b_executa\n"
                                     "> click B_Print\n";

const std::vector<Job> kJobs = {
    Pay("cnab240", "1"),
    Pay("itau", "17"),
    Pay("bradesco", "11"),
    // Building the demo database makes about two thousand calls: every 40th.
    {"init", {"--db", "erp.db", "init"}, "", false, true, {}, 40},
    {"return",
     {"--db", "erp.db", "return", "cnab240", "retorno.ret"},
     "",
     false,
     false,
     {{"retorno.ret", FileText(std::string(VALMO_TEST_DATA) + "/host/payment_returns/returns/cnab240_mixed.ret")}}},
    {"boletos",
     {"--db", "erp.db", "--settings", "settings.ini", "boletos", "banco_do_brasil"},
     "SELECT COUNT(*) FROM VALMO_FIN.TITULO_RECEBER WHERE SITUACAO = 'I'"},
    {"duplicatas",
     {"--db", "erp.db", "--settings", "settings.ini", "duplicatas", "kellomarsh"},
     "SELECT COUNT(*) FROM VALMO_FIN.TITULO_RECEBER WHERE SITUACAO_DUPLICATA = 'I'"},
    {"cheque numbering",
     {"--db", "erp.db", "--settings", "settings.ini", "--answers", "cheques.txt", "screen", "cheques"},
     "SELECT COUNT(*) FROM VALMO_FIN.MOVIMENTO_BANCARIO WHERE CODIGO_ESPECIE_MOVIMENTO = 'CHE' AND DOCUMENTO <> '-'",
     false,
     false,
     {{"cheques.txt", kChequeNumbering}}},
};

std::vector<Sweep> Sweeps() {
    std::vector<Sweep> sweeps;
    for (const Job& job : kJobs)
        for (const char* mode : {"ENOSPC", "EIO", "KILL"})
            sweeps.push_back({job, mode});
    return sweeps;
}

// GCC and clang say in their own ways that AddressSanitizer instruments the build.
#if defined(__SANITIZE_ADDRESS__)
#define VALMO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VALMO_ADDRESS_SANITIZER 1
#endif
#endif

TEST_P(WriteFaults, EveryWriteLikeCallFailsInTurn) {
#if defined(VALMO_ADDRESS_SANITIZER)
    // The sweep checks how the program meets faults, which the plain build shows; its 1,500 runs of an
    // instrumented program, with an object preloaded ahead of the sanitizer's runtime, would add much to
    // CI's time and nothing to what the sanitizer checks in the other tests.
    GTEST_SKIP() << "the write-faults sweep runs in the build without AddressSanitizer";
#endif
    SweepJob(GetParam().job, GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(Jobs, WriteFaults, testing::ValuesIn(Sweeps()), [](const auto& info) {
    std::string name = info.param.job.name + "_" + info.param.mode;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

} // namespace
