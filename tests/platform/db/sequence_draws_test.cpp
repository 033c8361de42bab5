// Sequence numbers on a database file: a number drawn in a transaction that was rolled back is drawn
// neither again by the connection that drew it nor by another process that opens the file afterwards.
#include "platform/db/engine/connection.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

int64_t Draw(db::Connection& c) {
    db::ResultSet result;
    c.Execute("SELECT valmo_fin.sq_credito.NEXTVAL FROM DUAL", {}, &result);
    return result.rows.at(0).at(0).integer;
}

// The number a new process draws on the file, or -1 when it could not.
int64_t DrawInAnotherProcess(const std::string& file) {
    int ends[2];
    if (pipe(ends) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        int64_t drawn = -1;
        try {
            drawn = Draw(*db::Connection::Open(file, "VALMO", "Default"));
        } catch (...) {
        }
        const bool written = write(ends[1], &drawn, sizeof drawn) == sizeof drawn;
        _exit(written ? 0 : 1);
    }
    close(ends[1]);
    int64_t drawn = -1;
    if (read(ends[0], &drawn, sizeof drawn) != sizeof drawn) drawn = -1;
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return drawn;
}

TEST(SequenceDraws, ANumberDrawnInARolledBackTransactionIsNotDrawnAgainHereOrInAnotherProcess) {
    std::string pattern = (fs::temp_directory_path() / "valmo-sequences-XXXXXX").string();
    const fs::path folder = mkdtemp(pattern.data());
    const std::string file = (folder / "erp.db").string();
    {
        const auto c = db::Connection::Open(file, "VALMO", "Default");
        c->Execute("CREATE SEQUENCE valmo_fin.sq_credito START WITH 1000", {});
        c->StartTransaction();
        EXPECT_EQ(Draw(*c), 1000);
        c->Rollback();
        EXPECT_EQ(Draw(*c), 1001);
        c->StartTransaction();
        EXPECT_EQ(Draw(*c), 1002);
        c->Rollback();
    }
    EXPECT_EQ(DrawInAnotherProcess(file), 1003);
    EXPECT_EQ(DrawInAnotherProcess(file), 1004);
    fs::remove_all(folder);
}

} // namespace
