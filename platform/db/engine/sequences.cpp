// Sequences: rows of the "$SEQUENCES" table holding each sequence's next value, the session's current
// values, and the draws that stay drawn when the work that made them is undone.
#include "platform/db/engine/connection.h"
#include "platform/db/engine/sequence_draws.h"
#include "platform/db/errors.h"

#include <sqlite3.h>

namespace db {

namespace {

// Draws numbers from the rows of "$SEQUENCES" and keeps drawn numbers drawn. NextValue hands out
// the stored NEXT_VALUE, moves the row on by INCREMENT and notes the new next value in the
// session's SequenceDraws. Once undone work has put the row back, KeepDraws compares it with that
// note and writes the later value again. Creating or dropping a sequence erases the note, so that
// a stale one is not applied to another sequence of the same name.
class Statement {
public:
    Statement(Connection& c, const char* sql) : c_(c) {
        const int rc = sqlite3_prepare_v2(c.Native(), sql, -1, &s_, nullptr);
        // On failure SQLite leaves the handle null, so raising here, which skips the destructor,
        // leaks no statement.
        if (rc != SQLITE_OK) c.RaiseEngineError(rc);
    }
    ~Statement() { sqlite3_finalize(s_); }
    Statement& Text(int i, const std::string& v) {
        // SQLITE_TRANSIENT has SQLite copy the text, so the string need not outlive this call.
        sqlite3_bind_text(s_, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Int(int i, int64_t v) {
        sqlite3_bind_int64(s_, i, v);
        return *this;
    }
    bool Step() {
        const int rc = sqlite3_step(s_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) c_.RaiseEngineError(rc);
        return false;
    }
    int64_t Column(int i) const { return sqlite3_column_int64(s_, i); }

private:
    Connection& c_;
    sqlite3_stmt* s_ = nullptr;
};

[[noreturn]] void NoSequence() { RaiseOracle(2289, "sequence does not exist"); }

} // namespace

int64_t Connection::NextValue(const std::string& sequence) {
    Statement read(*this, "SELECT NEXT_VALUE, INCREMENT FROM \"$SEQUENCES\" WHERE NAME = ?1");
    if (!read.Text(1, sequence).Step()) NoSequence();
    // The value returned is the one stored before the update: with NEXT_VALUE 10 and INCREMENT 5
    // the caller gets 10 and the row moves to 15.
    const int64_t value = read.Column(0), increment = read.Column(1);
    Statement(*this, "UPDATE \"$SEQUENCES\" SET NEXT_VALUE = ?2 WHERE NAME = ?1")
        .Text(1, sequence)
        .Int(2, value + increment)
        .Step();
    currentValues_[sequence] = value;
    SequenceDraws& draws = SessionState<SequenceDraws>();
    draws.nextAfterDraw[sequence] = value + increment;
    ++draws.count;
    return value;
}

void KeepDraws(Connection& connection) {
    for (const auto& [sequence, next] : connection.SessionState<SequenceDraws>().nextAfterDraw) {
        // Read first: a sequence the undone work did not draw is not written, so no write lock is waited for.
        int64_t stored = 0, increment = 0;
        {
            Statement read(connection, "SELECT NEXT_VALUE, INCREMENT FROM \"$SEQUENCES\" WHERE NAME = ?1");
            // A sequence whose row is gone, because its creation was undone for example, is passed
            // over.
            if (!read.Text(1, sequence).Step()) continue;
            stored = read.Column(0);
            increment = read.Column(1);
        }
        // Past or at the note, in the sequence's own direction, means nothing to restore. With
        // increment 1 and a note of 12, a stored 12 is left alone and a stored 10 is written back
        // to 12; a descending sequence compares the other way.
        if (increment > 0 ? stored >= next : stored <= next) continue;
        Statement(connection, "UPDATE \"$SEQUENCES\" SET NEXT_VALUE = ?2 WHERE NAME = ?1")
            .Text(1, sequence)
            .Int(2, next)
            .Step();
    }
}

int64_t Connection::CurrentValue(const std::string& sequence) const {
    const auto found = currentValues_.find(sequence);
    // The message names the part after the last dot. Without a dot rfind gives npos, npos + 1
    // wraps to 0 and the whole name is used.
    if (found == currentValues_.end())
        RaiseOracle(8002, "sequence " + sequence.substr(sequence.rfind('.') + 1) + ".CURRVAL is not yet defined in this session");
    return found->second;
}

void Connection::CreateSequence(const std::string& sequence, int64_t start, int64_t increment) {
    // Sequences share their names with the schema's objects. The second half compares upper(name),
    // so it matches a name passed in upper case.
    Statement exists(*this, "SELECT 1 FROM \"$SEQUENCES\" WHERE NAME = ?1 UNION ALL "
                            "SELECT 1 FROM sqlite_schema WHERE upper(name) = ?1");
    if (exists.Text(1, sequence).Step()) RaiseOracle(955, "name is already used by an existing object");
    Statement(*this, "INSERT INTO \"$SEQUENCES\" (NAME, NEXT_VALUE, INCREMENT) VALUES (?1, ?2, ?3)")
        .Text(1, sequence)
        .Int(2, start)
        .Int(3, increment)
        .Step();
    SessionState<SequenceDraws>().nextAfterDraw.erase(sequence);
}

void Connection::DropSequence(const std::string& sequence) {
    Statement(*this, "DELETE FROM \"$SEQUENCES\" WHERE NAME = ?1").Text(1, sequence).Step();
    // No row deleted means there was no such sequence.
    if (sqlite3_changes(db_) == 0) NoSequence();
    currentValues_.erase(sequence);
    SessionState<SequenceDraws>().nextAfterDraw.erase(sequence);
}

} // namespace db
