// Tables: every row of one table (in index order when asked), edited in place through the table's own
// row ids unless an update object is set.
#pragma once

#include "platform/db/db_dataset.h"

namespace db {

class TTable : public TDBDataSet {
    VALMO_COMPONENT_CLASS(TTable)
public:
    using TDBDataSet::TDBDataSet;

    // The table's Oracle name ("WORK_CHEQUE", "VALMO_FIN.BANCO"); changing it closes the table.
    const std::string& TableName() const { return tableName_; }
    void SetTableName(std::string name);
    // The order of the rows: an index of the table by name, or field names separated by ';'.
    const std::string& IndexName() const { return indexName_; }
    void SetIndexName(std::string name);
    const std::string& IndexFieldNames() const { return indexFieldNames_; }
    void SetIndexFieldNames(std::string names);
    bool ReadOnly = false;
    // Reads the rows again, staying on the current record when it still exists.
    void Refresh();
    bool CanModify() const override;

protected:
    void OpenCursor(std::vector<TFieldDef>& defs, RecordStore& rows) override;
    void ApplyRecord(TUpdateKind kind, TRecord& record) override;

private:
    std::string OrderBy();
    std::string tableName_;
    std::string indexName_;
    std::string indexFieldNames_;
};

} // namespace db
