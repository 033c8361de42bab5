// Database components: own connections, borrowed handles, parameters, datasets and transactions.
#include "platform/db/database.h"

#include "platform/db/dataset.h"
#include "platform/db/errors.h"
#include "platform/db/session.h"
#include "platform/rtl/text.h"

#include <algorithm>

namespace db {

// Keeps one connection pointer, connection_, for both ways of being connected: own_ holds the
// connection when Open made it, and is null when SetHandle borrowed one. Datasets reach the
// connection through Engine, which checks a borrowed one for being live before handing it out.
// Name and session changes need a closed database and move its registration between sessions.
// Letting go follows a fixed order: datasets first, then the pointer, then the owned connection.
VALMO_DEFINE_CLASS(TDatabase, rtl::TComponent, [](rtl::ClassInfo& c) {
    c.Value<TDatabase>("DatabaseName", [](const TDatabase& d) { return d.DatabaseName(); },
                       [](TDatabase& d, const rtl::Variant& v) { d.SetDatabaseName(v.AsString()); });
    c.Value<TDatabase>("DriverName", [](const TDatabase& d) { return d.DriverName; },
                       [](TDatabase& d, const rtl::Variant& v) { d.DriverName = v.AsString(); });
    c.Value<TDatabase>("LoginPrompt", [](const TDatabase& d) { return d.LoginPrompt; },
                       [](TDatabase& d, const rtl::Variant& v) { d.LoginPrompt = v.AsBoolean(); });
    c.Value<TDatabase>("SessionName", [](const TDatabase& d) { return d.SessionName(); },
                       [](TDatabase& d, const rtl::Variant& v) { d.SetSessionName(v.AsString()); });
    // Streaming only notes the wish to be connected; Loaded opens once the other properties, such
    // as the parameters, have been read.
    c.Value<TDatabase>("Connected", [](const TDatabase& d) { return d.Connected(); },
                       [](TDatabase& d, const rtl::Variant& v) { d.streamedConnected_ = v.AsBoolean(); });
    c.Strings<TDatabase>("Params", [](TDatabase& d) -> rtl::TStrings& { return d.Params(); });
    c.Event("AfterConnect", &TDatabase::AfterConnect);
})

TDatabase::TDatabase(rtl::TComponent* owner) : TComponent(owner) {
    // The list has already changed when this runs, so a refused change is undone from the last
    // accepted text. Putting that text back may fire OnChange again, and restoringParams_ makes
    // that nested call return before it raises a second error.
    params_.OnChange = [this] {
        if (restoringParams_) return;
        if (Connected()) {
            restoringParams_ = true;
            params_.SetText(paramsSnapshot_);
            restoringParams_ = false;
            DatabaseError(DatabaseName() + ": Cannot change the parameters of a connected database");
        }
        paramsSnapshot_ = params_.Text();
    };
}

TDatabase::~TDatabase() {
    try {
        Close();
    } catch (...) {
        // Closing a borrowed or own connection raises nothing worth reporting while the component goes.
    }
    Unregister();
}

void TDatabase::Loaded() {
    TComponent::Loaded();
    if (streamedConnected_) Open();
}

// Leaves the old session first, so a renamed database is not listed twice. A database without a
// name stays unregistered, and registeredIn_ is set only after AddDatabase has succeeded.
void TDatabase::Register() {
    Unregister();
    if (databaseName_.empty()) return;
    TSession& session = SessionByName(sessionName_);
    session.AddDatabase(this);
    registeredIn_ = &session;
}

void TDatabase::Unregister() {
    if (registeredIn_) registeredIn_->RemoveDatabase(this);
    registeredIn_ = nullptr;
}

void TDatabase::CheckClosed() const {
    if (Connected()) DatabaseError(DatabaseName() + ": Cannot perform this operation on an open database");
}

void TDatabase::SetDatabaseName(std::string name) {
    CheckClosed();
    const std::string previous = databaseName_;
    databaseName_ = std::move(name);
    try {
        Register();
    } catch (...) {
        // The old name goes back before registering again, so a refused name leaves the database
        // listed as it was.
        databaseName_ = previous;
        Register();
        throw;
    }
}

void TDatabase::SetSessionName(std::string name) {
    CheckClosed();
    const std::string previous = sessionName_;
    sessionName_ = std::move(name);
    try {
        Register();
    } catch (...) {
        sessionName_ = previous;
        Register();
        throw;
    }
}

TSession& TDatabase::Session() const { return SessionByName(sessionName_); }

void TDatabase::SetHandle(HDBIDb handle) {
    if (!handle) return Close();
    if (handle == connection_) return;
    CheckClosed();
    // Liveness is tested before the handle is dereferenced for its session name, as a stale handle
    // may point to a connection that is gone.
    if (!db::Connection::IsLive(handle)) DatabaseError("Invalid database handle");
    if (!rtl::SameText(handle->SessionName(), sessionName_)) DatabaseError("Database handle owned by a different session");
    connection_ = handle;
}

void TDatabase::SetConnected(bool connected) {
    if (connected) Open();
    else Close();
}

void TDatabase::Open() {
    // A borrowed connection that its owner closed is gone: this database opens its own.
    if (connection_ && !own_ && !BorrowedLive()) connection_ = nullptr;
    if (Connected()) return;
    const std::string file = rtl::Trim(params_.Values("SERVER NAME"));
    if (file.empty()) DatabaseError(DatabaseName() + ": the parameter SERVER NAME names no database file");
    // As the BDE's Oracle driver: OPEN MODE is READ/WRITE unless it says READ ONLY.
    const bool readOnly = rtl::SameText(rtl::Trim(params_.Values("OPEN MODE")), "READ ONLY");
    own_ = db::Connection::Open(file, params_.Values("USER NAME"), sessionName_, readOnly);
    // Set before AfterConnect so that the handler can already use Engine and open datasets.
    connection_ = own_.get();
    try {
        if (AfterConnect) AfterConnect(this);
    } catch (...) {
        // The handler may have opened datasets before it raised; they are closed while the
        // connection still exists.
        CloseDataSets();
        connection_ = nullptr;
        own_.reset();
        throw;
    }
}

void TDatabase::Close() {
    // Datasets close first because they may still need the connection. Resetting own_ then closes
    // an own connection and does nothing for a borrowed one.
    CloseDataSets();
    connection_ = nullptr;
    own_.reset();
}

db::Connection& TDatabase::Engine() const {
    if (!connection_) DatabaseError(DatabaseName() + ": Cannot perform this operation on a closed database");
    if (!own_ && !BorrowedLive()) DatabaseError(DatabaseName() + ": Invalid database handle");
    return *connection_;
}

bool TDatabase::BorrowedLive() const {
    // Asked again only after some connection closed.
    const uint64_t closings = db::Connection::Closings();
    if (liveConnection_ == connection_ && liveAt_ == closings) return true;
    if (!db::Connection::IsLive(connection_)) return false;
    liveConnection_ = connection_;
    liveAt_ = closings;
    return true;
}

void TDatabase::CloseDataSets() {
    // Works on a copy, as a closing dataset may take itself off dataSets_.
    for (TDataSet* d : std::vector<TDataSet*>(dataSets_)) d->Close();
}

void TDatabase::AddDataSet(TDataSet* dataSet) {
    if (std::find(dataSets_.begin(), dataSets_.end(), dataSet) == dataSets_.end()) dataSets_.push_back(dataSet);
}

void TDatabase::RemoveDataSet(TDataSet* dataSet) { std::erase(dataSets_, dataSet); }

void TDatabase::StartTransaction() { Engine().StartTransaction(); }
void TDatabase::Commit() { Engine().Commit(); }
void TDatabase::Rollback() { Engine().Rollback(); }
void TDatabase::LockForWrite() { Engine().LockForWrite(); }
bool TDatabase::InTransaction() const { return connection_ && connection_->InTransaction(); }

} // namespace db
