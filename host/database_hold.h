// Whether another session uses a database file, and a hold that keeps new sessions from reading it while
// init replaces it.
#pragma once

#include <string>
#include <sys/types.h>

namespace host {

// Takes, without waiting, the lock of the file's bytes that every session of the engine locks a part of
// while it reads; a session in write-ahead-log mode keeps its part from its first read until it closes the
// file, so an idle sqlite3 shell that has read the file holds it too. Held until destroyed: a session that
// tries to read the file meanwhile finds the database busy.
class DatabaseHold {
public:
    // Raises rtl::EInOutError naming the file when it cannot be opened for writing.
    explicit DatabaseHold(const std::string& file);
    ~DatabaseHold();
    DatabaseHold(const DatabaseHold&) = delete;
    DatabaseHold& operator=(const DatabaseHold&) = delete;

    // True when the lock was taken and no other process has the file open: the open files of the processes
    // this one may look at (its user's, or all for root) show a session that opened the file and has not read
    // it yet, which holds no lock.
    bool Sole() const;

private:
    int fd_ = -1;
    bool locked_ = false;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

} // namespace host
