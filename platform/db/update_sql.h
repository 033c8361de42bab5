// Update objects: the INSERT, UPDATE and DELETE statements through which a dataset's changed records
// are written. In them :NAME is the field's new value and :OLD_NAME its old one; each statement must
// change exactly one row ("Update failed" otherwise).
#pragma once

#include "platform/db/dataset.h"
#include "platform/db/query.h"
#include "platform/rtl/string_list.h"

#include <memory>

namespace db {

class TUpdateSQL : public TDataSetUpdateObject {
    VALMO_COMPONENT_CLASS(TUpdateSQL)
public:
    explicit TUpdateSQL(rtl::TComponent* owner);
    ~TUpdateSQL() override;

    rtl::TStrings& InsertSQL() { return sql_[1]; }
    rtl::TStrings& ModifySQL() { return sql_[0]; }
    rtl::TStrings& DeleteSQL() { return sql_[2]; }
    rtl::TStrings& SQL(TUpdateKind kind) { return sql_[static_cast<int>(kind)]; }
    // The query that runs the statement of that kind (on the dataset's database).
    TQuery& Query(TUpdateKind kind);
    // Fills the statement's parameters from the dataset's current record.
    void SetParams(TUpdateKind kind);
    void ExecSQL(TUpdateKind kind);
    void Apply(TUpdateKind kind, TDataSet& dataSet) override;

private:
    rtl::TStringList sql_[3];
    std::unique_ptr<TQuery> queries_[3];
};

} // namespace db
