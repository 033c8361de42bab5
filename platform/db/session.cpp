// Sessions and the databases registered in them.
#include "platform/db/session.h"

#include "platform/db/database.h"
#include "platform/db/errors.h"
#include "platform/rtl/text.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace db {

VALMO_DEFINE_CLASS(TSession, rtl::TComponent, [](rtl::ClassInfo& c) {
    c.Value<TSession>("SessionName", [](const TSession& s) { return s.SessionName(); },
                      [](TSession& s, const rtl::Variant& v) { s.SetSessionName(v.AsString()); });
})

namespace {

std::vector<TSession*>& AllSessions() {
    // The list is never deleted, so sessions destroyed while the process exits can still take
    // themselves off it.
    static auto* sessions = new std::vector<TSession*>;
    return *sessions;
}

std::atomic<uint64_t> namesGeneration{1};

// Relaxed order is enough for a number that is only compared; it makes no other data visible to
// another thread.
void NamesChanged() { namesGeneration.fetch_add(1, std::memory_order_relaxed); }

TSession* Named(std::string_view sessionName) {
    for (TSession* s : AllSessions())
        if (rtl::SameText(s->SessionName(), sessionName)) return s;
    return nullptr;
}

} // namespace

TSession::TSession(rtl::TComponent* owner) : TComponent(owner) {
    // The session is listed at once, under an empty name until SetSessionName gives it one.
    AllSessions().push_back(this);
    NamesChanged();
}

TSession::~TSession() {
    // Walks a copy, so that a database leaving the session during its Close does not upset the
    // loop. The databases are closed, not deleted: the session does not own them.
    for (TDatabase* d : std::vector<TDatabase*>(databases_)) d->Close();
    std::erase(AllSessions(), this);
    NamesChanged();
}

void TSession::SetSessionName(std::string name) {
    TSession* other = Named(name);
    // Raised before anything changes, so the old name stays. Finding itself is fine, which lets a
    // session change just the case of its name.
    if (other && other != this) DatabaseError("Duplicate session name '" + name + "'");
    sessionName_ = std::move(name);
    NamesChanged();
}

TDatabase* TSession::FindDatabase(std::string_view databaseName) const {
    for (TDatabase* d : databases_)
        if (rtl::SameText(d->DatabaseName(), databaseName)) return d;
    return nullptr;
}

TDatabase& TSession::OpenDatabase(std::string_view databaseName) {
    TDatabase* d = FindDatabase(databaseName);
    if (!d) DatabaseError("Unknown database: " + std::string(databaseName));
    d->Open();
    return *d;
}

void TSession::AddDatabase(TDatabase* database) {
    TDatabase* other = FindDatabase(database->DatabaseName());
    if (other && other != database) DatabaseError("Duplicate database name '" + database->DatabaseName() + "'");
    // A database already found under its name is not listed a second time.
    if (!other) databases_.push_back(database);
    NamesChanged();
}

void TSession::RemoveDatabase(TDatabase* database) {
    std::erase(databases_, database);
    NamesChanged();
}

TSession& Session() {
    // The default session lives as long as the process: databases of any module may name it until the end.
    static TSession* session = [] {
        auto* s = new TSession(nullptr);
        // The name check inside uses Named and not FindSession, which would call Session() again
        // while this static is still being set up.
        s->SetSessionName("Default");
        return s;
    }();
    return *session;
}

TSession* FindSession(std::string_view sessionName) {
    // Creates the default session if need be, so that looking up "Default" succeeds even as the
    // first call of the process.
    Session();
    return Named(sessionName);
}

TSession& SessionByName(std::string_view sessionName) {
    TSession* s = FindSession(sessionName);
    if (!s) DatabaseError("Session " + std::string(sessionName) + " not found");
    return *s;
}

// Keep the number together with what a lookup gave, and look up again once it differs. It also
// rises when nothing really changed, as when removing a database that was not listed, which costs
// only an extra lookup.
uint64_t NamesGeneration() { return namesGeneration.load(std::memory_order_relaxed); }

} // namespace db
