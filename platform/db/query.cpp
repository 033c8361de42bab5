// Queries: their SQL, parameters, and running them on their database.
#include "platform/db/query.h"

#include "platform/db/errors.h"
#include "platform/db/sql/token.h"

namespace db {

VALMO_DEFINE_CLASS(TQuery, TDBDataSet, [](rtl::ClassInfo& c) {
    c.Strings<TQuery>("SQL", [](TQuery& q) -> rtl::TStrings& { return q.SQL(); });
    c.Value<TQuery>("RequestLive", [](const TQuery& q) { return q.RequestLive; },
                    [](TQuery& q, const rtl::Variant& v) { q.RequestLive = v.AsBoolean(); });
})

TQuery::TQuery(rtl::TComponent* owner) : TDBDataSet(owner) {
    sql_.OnChange = [this] { SqlChanged(); };
}

TQuery::~TQuery() {
    // sql_ is declared first and so destroyed last, after the members SqlChanged writes to;
    // without its handler it cannot call back into them.
    sql_.OnChange = nullptr;
}

// Runs on each change of the lines and only marks what is out of date. Joining the text and
// parsing the names wait for SqlText and Params, so filling in ten lines in a row costs one parse.
// returnsRows_ was learned from the old text and must be asked again.
void TQuery::SqlChanged() {
    Close();
    prepared_ = false;
    returnsRows_ = false;
    paramsStale_ = true;
    sqlTextStale_ = true;
}

const std::string& TQuery::SqlText() {
    if (sqlTextStale_) {
        sqlText_ = sql_.Text();
        sqlTextStale_ = false;
    }
    return sqlText_;
}

TParams& TQuery::Params() {
    if (paramsStale_) {
        TParams fresh;
        for (std::string& name : sql::BindNames(SqlText())) fresh.CreateParam(TFieldType::ftUnknown, std::move(name));
        // Values move over before the old list is replaced: going from ":a, :b" to ":b, :c" keeps
        // the value of b and leaves c unassigned. The replacement destroys the old parameters, so
        // a TParam reference taken before the SQL changed must not be used after it.
        fresh.AssignValues(params_);
        params_ = std::move(fresh);
        paramsStale_ = false;
    }
    return params_;
}

BindLookup TQuery::Binds() {
    TParams& params = Params();
    // The lookup refers to params_ itself and binds a value only when asked for it. False means no
    // parameter has the name; one that is there but unassigned raises from Bind.
    return [&params](std::string_view name, SqlValue& value) {
        const TParam* p = params.FindParam(name);
        if (!p) return false;
        value = p->Bind();
        return true;
    };
}

bool TQuery::CanModify() const { return TDBDataSet::CanModify(); }

void TQuery::OpenCursor(std::vector<TFieldDef>& defs, RecordStore& rows) {
    Connection& connection = OpenConnection(true);
    try {
        const std::string& text = SqlText();
        // Whether a text gives rows depends on the text alone: it is asked once.
        if (!returnsRows_ && !connection.ReturnsRows(text)) DatabaseError(Name() + ": Error creating cursor handle");
        returnsRows_ = true;
        ReadResult(connection, text, Binds(), result_, 0, defs, rows, [this](const std::string& name) {
            const TParam* p = params_.FindParam(name);
            return p ? p->DataType() : TFieldType::ftUnknown;
        });
    } catch (...) {
        // A failure at any step above must not leave a half-opened cursor, so it is closed before
        // the error goes on to the caller.
        CloseCursor();
        throw;
    }
}

void TQuery::ExecSQL() {
    Connection& connection = OpenConnection(false);
    // Reset first, so that a statement failing in Execute leaves 0 and not the count of the one
    // before.
    rowsAffected_ = 0;
    rowsAffected_ = connection.Execute(SqlText(), Binds());
}

void TQuery::Prepare() {
    OpenConnection(false).Prepare(SqlText());
    // Reached only when the connection accepted the text; if it raises, the flag stays as it was.
    prepared_ = true;
}

} // namespace db
