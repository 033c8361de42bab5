// Queries: Oracle SQL as lines, parameters found by name in the text, run on the dataset's database.
// Changing the SQL closes the query and rebuilds its parameters, keeping the values of those whose names
// stay.
#pragma once

#include "platform/db/db_dataset.h"
#include "platform/db/params.h"
#include "platform/rtl/string_list.h"

#include <cstdint>

namespace db {

class TQuery : public TDBDataSet {
    VALMO_COMPONENT_CLASS(TQuery)
public:
    explicit TQuery(rtl::TComponent* owner);
    ~TQuery() override;

    rtl::TStrings& SQL() { return sql_; }
    const rtl::TStrings& SQL() const { return sql_; }
    TParams& Params();
    // Raises EDatabaseError "Parameter 'X' not found".
    TParam& ParamByName(std::string_view name) { return Params().ParamByName(name); }
    int ParamCount() { return Params().Count(); }

    // Runs a statement that returns no rows (DML, DDL, PL/SQL, COMMIT ...); RowsAffected tells how many
    // rows DML changed. Open on such a statement raises "Error creating cursor handle".
    void ExecSQL();
    int64_t RowsAffected() const { return rowsAffected_; }
    // Translates and prepares the statement, raising its errors now.
    void Prepare();
    void UnPrepare() { prepared_ = false; }
    bool Prepared() const { return prepared_; }
    // Edits need cached updates or an update object; RequestLive alone writes nothing here.
    bool RequestLive = false;
    bool CanModify() const override;

protected:
    void OpenCursor(std::vector<TFieldDef>& defs, RecordStore& rows) override;

private:
    class SqlLines : public rtl::TStringList {};
    BindLookup Binds();
    void SqlChanged();
    // The SQL as one text, joined again only after the lines changed.
    const std::string& SqlText();

    SqlLines sql_;
    std::string sqlText_;
    bool sqlTextStale_ = true;
    TParams params_;
    // Kept from one open to the next, so that the column descriptions reuse their storage.
    ResultSet result_;
    bool paramsStale_ = false;
    bool prepared_ = false;
    bool returnsRows_ = false; // the text was found to be a query
    int64_t rowsAffected_ = 0;
};

} // namespace db
