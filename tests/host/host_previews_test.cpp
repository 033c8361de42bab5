// The previews of the host program: saved as new PDF files, each named by its report's title, and one that
// cannot be saved reported as an error.
#include "host_program_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using hosttest::FileText;
using hosttest::HostProgram;
using hosttest::ProgramRun;
using hosttest::RunHost;

// A row in the payment log stops payment 1 with a preview of the log report.
TEST_F(HostProgram, EachPreviewIsANewFileNamedByItsReportsTitleAndOneThatCannotBeSavedIsAnError) {
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    hosttest::RunSql(file, "INSERT INTO VALMO_FIN.LOG_REMESSA_PAGFOR VALUES (1, 2, 'pendente')");
    const std::string pay = "--db " + file + " pay cnab240 1";
    for (const std::string name : {"preview-1.pdf", "preview-2.pdf"}) {
        const ProgramRun run = RunHost(pay, "cd " + folder.string() + " && " VALMO_HOST_PROGRAM);
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find("[preview] Inconsistências Arquivo Remessa Pag-For -> ./" + name + "\n"),
                  std::string::npos)
            << run.output;
    }
    for (const std::string name : {"preview-1.pdf", "preview-2.pdf"})
        EXPECT_EQ(FileText((folder / name).string()).substr(0, 5), "%PDF-") << name;
    // /proc takes no new file, whoever runs the program.
    const ProgramRun lost = RunHost(pay, "cd /proc && " VALMO_HOST_PROGRAM);
    EXPECT_EQ(lost.status, 2) << lost.output;
    EXPECT_NE(lost.output.find("[error] The preview \"Inconsistências Arquivo Remessa Pag-For\" was not saved, so the report "
                               "was not written: Cannot write the PDF file ./preview-1.pdf: "),
              std::string::npos)
        << lost.output;
    EXPECT_NE(lost.output.find("[information] Envio do arquivo cancelado !\n"), std::string::npos) << lost.output;
}

} // namespace
