// Database components: a named connection of a session. It either opens a connection of its own from
// its parameters (the file in SERVER NAME, the user in USER NAME, OPEN MODE READ ONLY for reading only;
// then AfterConnect runs) or borrows the handle of a connection opened elsewhere in the same session
// (attaching never runs AfterConnect and detaching or closing never closes a borrowed connection).
// Transactions and the open datasets go with it.
#pragma once

#include "platform/db/engine/connection.h"
#include "platform/rtl/component.h"
#include "platform/rtl/string_list.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace db {

class TDataSet;
class TSession;

class TDatabase : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TDatabase)
public:
    explicit TDatabase(rtl::TComponent* owner);
    ~TDatabase() override;

    // The alias datasets name it by; registers it with its session.
    const std::string& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(std::string name);
    const std::string& SessionName() const { return sessionName_; }
    void SetSessionName(std::string name);
    TSession& Session() const;
    std::string DriverName;
    bool LoginPrompt = true;
    // NAME=VALUE lines; changing them while connected raises EDatabaseError and leaves them as they were.
    rtl::TStrings& Params() { return params_; }
    const rtl::TStrings& Params() const { return params_; }

    // The connection's handle (null while closed). Setting a handle borrows that connection: the
    // database must be closed, the handle live ("Invalid database handle") and of this database's session
    // ("Database handle owned by a different session"). Setting null detaches (or closes an own connection).
    HDBIDb Handle() const { return connection_; }
    void SetHandle(HDBIDb handle);
    bool Connected() const { return connection_ != nullptr; }
    void SetConnected(bool connected);
    // Opens a connection of its own unless connected; AfterConnect runs then, and when it raises the
    // connection is closed again and the error passes on.
    void Open();
    // Closes the open datasets, then lets go of the connection.
    void Close();
    // The connection while connected; raises EDatabaseError otherwise.
    db::Connection& Engine() const;

    // Datasets open on this database.
    int DataSetCount() const { return static_cast<int>(dataSets_.size()); }
    TDataSet* DataSets(int index) const { return dataSets_.at(index); }
    void CloseDataSets();

    // Transactions of the connection (which a borrowed handle shares with its owner).
    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const;
    // Inside a transaction: the write lock taken now, so that what is read next stays current (see
    // Connection::LockForWrite).
    void LockForWrite();

    std::function<void(rtl::TComponent* sender)> AfterConnect;

    // For datasets.
    void AddDataSet(TDataSet* dataSet);
    void RemoveDataSet(TDataSet* dataSet);

protected:
    void Loaded() override;

private:
    class ParamList : public rtl::TStringList {};
    void Register();
    void Unregister();
    void CheckClosed() const;
    bool BorrowedLive() const;

    std::string databaseName_;
    std::string sessionName_ = "Default";
    ParamList params_;
    std::string paramsSnapshot_;
    bool restoringParams_ = false;
    db::Connection* connection_ = nullptr;
    std::unique_ptr<db::Connection> own_;
    // A borrowed connection found live, and Connection::Closings() when it was.
    mutable db::Connection* liveConnection_ = nullptr;
    mutable uint64_t liveAt_ = 0;
    std::vector<TDataSet*> dataSets_;
    TSession* registeredIn_ = nullptr;
    bool streamedConnected_ = false;
};

} // namespace db
