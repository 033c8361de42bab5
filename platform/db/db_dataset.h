// Datasets that read a database: found by DatabaseName in their session (the host may bind one to its
// database object directly), opening the database when needed, and listed as open on it.
#pragma once

#include "platform/db/database.h"
#include "platform/db/dataset.h"

#include <functional>
#include <string>

namespace db {

class TDBDataSet : public TDataSet {
    VALMO_COMPONENT_CLASS(TDBDataSet)
public:
    using TDataSet::TDataSet;
    ~TDBDataSet() override;

    const std::string& DatabaseName() const { return databaseName_; }
    // Changing the database closes the dataset.
    void SetDatabaseName(std::string name);
    const std::string& SessionName() const { return sessionName_; }
    void SetSessionName(std::string name);
    // The database bound directly, or else the session's database of DatabaseName; raises EDatabaseError
    // "Unknown database: X" when none has that name.
    TDatabase& Database() const;
    void SetDatabase(TDatabase* database);
    HDBIDb DBHandle() const;

protected:
    // The database's connection, opening the database first when closed; a cursor also lists the dataset
    // as open on the database until CloseCursor.
    Connection& OpenConnection(bool cursor);
    // Runs the query with its rows going straight into the store, then describes its columns; the first
    // `hidden` columns go to TRecord::rowid. A column that is just a bind takes the type bindType gives for
    // its name.
    void ReadResult(Connection& connection, std::string_view sql, const BindLookup& binds, ResultSet& result,
                    size_t hidden, std::vector<TFieldDef>& defs, RecordStore& rows,
                    const std::function<TFieldType(const std::string&)>& bindType = {});
    void CloseCursor() override;
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override;

private:
    std::string databaseName_;
    std::string sessionName_ = "Default";
    TDatabase* database_ = nullptr;
    TDatabase* openOn_ = nullptr;
    TDatabase* watched_ = nullptr; // the database this dataset asked to be told of the end of
    // The statement whose declared columns the descriptions of the last open are (0: none), so that a reopen
    // of it keeps them.
    uint64_t describedBy_ = 0;
    // The database last found by name, while no name changed (NamesGeneration).
    mutable TDatabase* found_ = nullptr;
    mutable uint64_t foundAt_ = 0;
};

} // namespace db
