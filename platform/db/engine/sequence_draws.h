// What a connection keeps so that a sequence number once drawn is never drawn again, whatever is undone
// afterwards (Oracle's rule): the value each sequence drawn on it gives next, written back after work is
// undone while the write lock is still held, so that no other connection draws those numbers meanwhile.
#pragma once

#include "platform/db/engine/connection.h"

#include <cstdint>
#include <map>
#include <string>

namespace db {

struct SequenceDraws {
    std::map<std::string, int64_t> nextAfterDraw;
    uint64_t count = 0;     // draws made, to tell whether a failed statement drew
    int statementDepth = 0; // statements running, those run by package functions inside others included
    bool rerunUnderLock = false; // a statement of its own running again under the write lock it took first
};

// The savepoint an explicit transaction opens with, so that undoing its work keeps the write lock.
inline constexpr const char* kTransactionSavepoint = "$transaction";

// Writes back the next value of each sequence whose draws on the connection were undone; writes nothing
// (and waits for no lock) when none was.
void KeepDraws(Connection& connection);

} // namespace db
