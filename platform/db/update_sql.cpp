// Update objects: statements per kind of change, their parameters filled from the record.
#include "platform/db/update_sql.h"

#include "platform/db/errors.h"
#include "platform/rtl/text.h"

namespace db {

// Writes one changed record of a dataset through the statement set for its kind of change. Apply
// binds the dataset, SetParams fills the parameters from the record, and ExecSQL runs the
// statement and checks the row count. The last two both go through Query, which makes one query
// per kind on first use and points it at the dataset's session and database on every call.
VALMO_DEFINE_CLASS(TUpdateSQL, TDataSetUpdateObject, [](rtl::ClassInfo& c) {
    c.Strings<TUpdateSQL>("InsertSQL", [](TUpdateSQL& u) -> rtl::TStrings& { return u.InsertSQL(); });
    c.Strings<TUpdateSQL>("ModifySQL", [](TUpdateSQL& u) -> rtl::TStrings& { return u.ModifySQL(); });
    c.Strings<TUpdateSQL>("DeleteSQL", [](TUpdateSQL& u) -> rtl::TStrings& { return u.DeleteSQL(); });
})

TUpdateSQL::TUpdateSQL(rtl::TComponent* owner) : TDataSetUpdateObject(owner) {}

TUpdateSQL::~TUpdateSQL() = default;

TQuery& TUpdateSQL::Query(TUpdateKind kind) {
    auto& q = queries_[static_cast<int>(kind)];
    if (!q) q = std::make_unique<TQuery>(nullptr);
    auto* source = dynamic_cast<TDBDataSet*>(DataSet());
    if (!source) DatabaseError(Name() + ": no dataset to write to");
    q->SetSessionName(source->SessionName());
    q->SetDatabaseName(source->DatabaseName());
    q->SetDatabase(&source->Database());
    // Assigned only when the text differs, so the call from ExecSQL does not replace the statement
    // that SetParams has just filled.
    if (q->SQL().Text() != SQL(kind).Text()) q->SQL().Assign(SQL(kind));
    return *q;
}

void TUpdateSQL::SetParams(TUpdateKind kind) {
    // Comes first because it raises when there is no dataset, before DataSet() is dereferenced.
    TQuery& q = Query(kind);
    TDataSet& ds = *DataSet();
    TParams& params = q.Params();
    for (int i = 0; i < params.Count(); ++i) {
        TParam& p = params[i];
        std::string name = p.Name();
        const bool old = rtl::UpperCase(rtl::Copy(name, 1, 4)) == "OLD_";
        if (old) name = name.substr(4);
        const TField* field = ds.FindField(name);
        if (!field) continue;  // left unbound: running the statement names it
        p.SetDataType(field->DataType());
        if (old) p.SetValue(field->OldValue());
        else p.AssignField(*field);
        if (p.Value().IsNull()) p.Clear();
    }
}

void TUpdateSQL::ExecSQL(TUpdateKind kind) {
    TQuery& q = Query(kind);
    q.ExecSQL();
    // Checked after the statement has run; no matching row is as much a failure as two.
    if (q.RowsAffected() != 1) DatabaseError(kUpdateFailed);
}

void TUpdateSQL::Apply(TUpdateKind kind, TDataSet& dataSet) {
    if (DataSet() != &dataSet) SetDataSet(&dataSet);
    SetParams(kind);
    ExecSQL(kind);
}

} // namespace db
