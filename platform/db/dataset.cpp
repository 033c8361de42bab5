// Datasets: opening and closing, fields, navigation, events and the data sources that listen.
#include "platform/db/dataset.h"

#include "platform/db/data_source.h"
#include "platform/db/errors.h"
#include "platform/rtl/text.h"

#include <algorithm>
#include <iterator>

namespace db {

// Holds an opened cursor's rows in memory and moves a current position through those that are
// visible. Open fills rows_ through OpenCursor, ties fields to columns in BindFields, and lets
// Rebuild derive visible_ from status and filter; current_ is an index into visible_, or -1 when
// it is empty. Field reads go through CurrentRecord, which picks the row of a temporary view, the
// row being inserted or the current one. Navigation runs BeforeScroll, moves the index, and ends
// in Scrolled, which tells the data sources and then runs AfterScroll.
VALMO_DEFINE_CLASS(TDataSetUpdateObject, rtl::TComponent, [](rtl::ClassInfo&) {})

VALMO_DEFINE_CLASS(TDataSet, rtl::TComponent, [](rtl::ClassInfo& c) {
    // Loading only records the value; Loaded opens the dataset after its other properties are in
    // place.
    c.Value<TDataSet>("Active", [](const TDataSet& d) { return d.Active(); },
                      [](TDataSet& d, const rtl::Variant& v) { d.streamedActive_ = v.AsBoolean(); });
    c.Value<TDataSet>("CachedUpdates", [](const TDataSet& d) { return d.CachedUpdates(); },
                      [](TDataSet& d, const rtl::Variant& v) { d.SetCachedUpdates(v.AsBoolean()); });
    c.Reference<TDataSet>("UpdateObject", [](const TDataSet& d) -> rtl::TComponent* { return d.UpdateObject(); },
                          [](TDataSet& d, rtl::TComponent* r) { d.SetUpdateObject(dynamic_cast<TDataSetUpdateObject*>(r)); });
    c.Value<TDataSet>("Filter", [](const TDataSet& d) { return d.Filter(); },
                      [](TDataSet& d, const rtl::Variant& v) { d.SetFilter(v.AsString()); });
    c.Value<TDataSet>("Filtered", [](const TDataSet& d) { return d.Filtered(); },
                      [](TDataSet& d, const rtl::Variant& v) { d.SetFiltered(v.AsBoolean()); });
    c.Event("BeforeOpen", &TDataSet::BeforeOpen);
    c.Event("AfterOpen", &TDataSet::AfterOpen);
    c.Event("BeforeClose", &TDataSet::BeforeClose);
    c.Event("AfterClose", &TDataSet::AfterClose);
    c.Event("BeforeInsert", &TDataSet::BeforeInsert);
    c.Event("AfterInsert", &TDataSet::AfterInsert);
    c.Event("BeforeEdit", &TDataSet::BeforeEdit);
    c.Event("AfterEdit", &TDataSet::AfterEdit);
    c.Event("BeforePost", &TDataSet::BeforePost);
    c.Event("AfterPost", &TDataSet::AfterPost);
    c.Event("BeforeCancel", &TDataSet::BeforeCancel);
    c.Event("AfterCancel", &TDataSet::AfterCancel);
    c.Event("BeforeDelete", &TDataSet::BeforeDelete);
    c.Event("AfterDelete", &TDataSet::AfterDelete);
    c.Event("BeforeScroll", &TDataSet::BeforeScroll);
    c.Event("AfterScroll", &TDataSet::AfterScroll);
    c.Event("OnNewRecord", &TDataSet::OnNewRecord);
})

namespace {

using FT = TFieldType;

// Groups types that may stand in for one another when BindFields compares a persistent field with
// its column, so ftString accepts a memo column but not a date. The result 0 is compatible with
// everything.
int Family(FT t) {
    switch (t) {
    case FT::ftString:
    case FT::ftFixedChar:
    case FT::ftMemo: return 1;
    case FT::ftDate:
    case FT::ftTime:
    case FT::ftDateTime: return 3;
    case FT::ftBlob:
    case FT::ftGraphic: return 4;
    case FT::ftUnknown: return 0;
    default: return 2;  // numbers and Booleans
    }
}

} // namespace

TDataSet::TDataSet(rtl::TComponent* owner) : TComponent(owner) {}

TDataSet::~TDataSet() {
    // Nothing is raised from here: the rows and fields simply go.
    state_ = TDataSetState::dsInactive;
    FreeFields();
    closedFields_.clear();
    // Runs over a copy because a field that leaves its dataset may come back through
    // RemovePersistentField and change the list.
    for (TField* f : std::vector<TField*>(persistentFields_)) f->SetDataSet(nullptr);
}

void TDataSet::Loaded() {
    TComponent::Loaded();
    if (streamedActive_) Open();
}

void TDataSet::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    if (operation != rtl::TOperation::opRemove) return;
    if (component == updateObject_) updateObject_ = nullptr;
    // A source going away is dropped here, thanks to the free notification that AddDataSource
    // asked for.
    std::erase(dataSources_, component);
}

void TDataSet::CheckActive() const {
    if (!Active()) DatabaseError(Name() + ": Cannot perform this operation on a closed dataset");
}

void TDataSet::SetActive(bool active) {
    if (active) Open();
    else Close();
}

void TDataSet::SetState(TDataSetState state) {
    // Setting the same state again sends no event, so listeners hear of real transitions only.
    if (state_ == state) return;
    state_ = state;
    DataEvent(TDataEvent::deUpdateState);
}

void TDataSet::Open() {
    if (Active()) return;
    Run(BeforeOpen);
    // The last open's descriptions go in, so that a cursor describing the same columns reuses their storage.
    std::vector<TFieldDef> defs = std::move(fieldDefs_);
    try {
        // If this throws, the dataset stays inactive with no rows, and AfterOpen does not run.
        OpenCursor(defs, rows_);
    } catch (...) {
        rows_.Clear();
        throw;
    }
    fieldDefs_ = std::move(defs);
    try {
        BindFields();
    } catch (...) {
        // The cursor is already open at this point, so a failed binding has to close it as well as
        // drop the rows.
        rows_.Clear();
        CloseCursor();
        throw;
    }
    Rebuild(nullptr);
    // The position is settled before SetState, because listeners told of dsBrowse may read the
    // current record at once. An empty result is at both ends: current_ is -1 and bof_ and eof_
    // are true.
    current_ = visible_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = visible_.empty();
    SetState(TDataSetState::dsBrowse);
    Run(AfterOpen);
    if (!visible_.empty()) Run(AfterScroll);
}

void TDataSet::Close() {
    if (!Active()) return;
    // Runs while the rows are still there, so a handler can read them; an exception from it leaves
    // the dataset open.
    Run(BeforeClose);
    CloseCursor();
    rows_.Clear();
    // visible_, inserted_, editBackup_ and view_ refer to records of the store just cleared, so
    // they are reset before any listener hears of the change.
    visible_.clear();
    current_ = -1;
    inserted_ = nullptr;
    editBackup_ = nullptr;
    view_ = nullptr;
    modified_ = false;
    // Comes before FreeFields: the event lets field links rebind to null while their fields are
    // still bound to the dataset.
    SetState(TDataSetState::dsInactive);
    FreeFields();
    Run(AfterClose);
}

void TDataSet::Reread() {
    CheckBrowseMode();
    const TRecord* cur = CurrentRecord();
    const int64_t rowid = cur ? cur->rowid : 0;
    const int index = current_;
    std::vector<TFieldDef> defs;
    RecordStore rows;
    // Reads into local stores first, so an error here leaves the old rows and position untouched.
    // The new descriptions are not bound, so the fields keep their column numbers and the cursor
    // must deliver the same columns in the same order.
    OpenCursor(defs, rows);
    rows_.Swap(rows);
    TRecord* keep = nullptr;
    // The current row is found again by rowid, where 0 stands for no identity. If it is gone,
    // Rebuild falls back to the old index: at index 4 with three rows left, the position becomes
    // 2. The old records live on in the local store until the end, so their addresses cannot be
    // mistaken for new ones.
    for (TRecord* r : rows_.Order())
        if (rowid && r->rowid == rowid) keep = r;
    current_ = index;
    Rebuild(keep);
    DataEvent(TDataEvent::deDataSetChange);
}

void TDataSet::BindFields() {
    fields_.Clear();
    // With persistent fields, exactly those are bound: each must find a column by name, ignoring
    // case, and columns without a field get none. When names repeat, the last matching column
    // wins.
    if (!persistentFields_.empty()) {
        for (TField* f : persistentFields_) {
            int column = -1;
            for (size_t i = 0; i < fieldDefs_.size(); ++i)
                if (rtl::SameText(fieldDefs_[i].name, f->FieldName())) column = static_cast<int>(i);
            if (column < 0) DatabaseError(Name() + ": Field '" + f->FieldName() + "' not found");
            const TFieldDef& def = fieldDefs_[column];
            if (Family(f->DataType()) != Family(def.type) && Family(f->DataType()) && Family(def.type))
                DatabaseError("Type mismatch for field '" + f->FieldName() + "', expecting: " +
                              FieldTypeName(f->DataType()) + " actual: " + FieldTypeName(def.type));
            f->column_ = column;
            // A Size, Precision or Scale already set on the field is kept; 0 means take it from
            // the column.
            if (f->Size == 0) f->Size = def.size;
            if (f->Precision == 0) f->Precision = def.precision;
            if (f->Scale == 0) f->Scale = def.scale;
            fields_.Add(f);
        }
        return;
    }
    // A reopen with the same columns takes back the fields of the last close, reset as new ones are made.
    dynamicFields_.clear(); // none but those of an open that failed while making them
    if (ClosedFieldsMatch()) {
        // The same field objects return, so pointers to them stay usable over a close and reopen
        // as long as the columns match.
        dynamicFields_.swap(closedFields_);
        for (auto& f : dynamicFields_) f->ResetAsNew();
    } else {
        closedFields_.clear();
        for (const TFieldDef& def : fieldDefs_) {
            rtl::ComponentPtr<TField> f = CreateField(def.type);
            f->fieldName_ = def.name;
            f->dataSet_ = this;
            dynamicFields_.push_back(std::move(f));
        }
    }
    // Runs for reused and newly made fields alike, since FreeFields set the column numbers to -1
    // and sizes may differ from the last open.
    for (size_t i = 0; i < fieldDefs_.size(); ++i) {
        const TFieldDef& def = fieldDefs_[i];
        TField& f = *dynamicFields_[i];
        f.Size = def.size;
        f.Precision = def.precision;
        f.Scale = def.scale;
        f.column_ = static_cast<int>(i);
        fields_.Add(&f);
    }
}

void TDataSet::FreeFields() {
    fields_.Clear();
    // Swapped, so that both lists keep their storage from one open to the next.
    closedFields_.swap(dynamicFields_);
    dynamicFields_.clear();
    // A column of -1 marks a field as unbound, and FieldData and FieldIsNull then answer empty and
    // null instead of indexing a row.
    for (auto& f : closedFields_) f->column_ = -1;
    for (TField* f : persistentFields_) f->column_ = -1;
}

// Compares position by position, so the same columns in another order do not match. The name
// comparison is exact, and a field that has been given a component name is not reused.
bool TDataSet::ClosedFieldsMatch() const {
    if (closedFields_.size() != fieldDefs_.size()) return false;
    for (size_t i = 0; i < fieldDefs_.size(); ++i) {
        const TField& f = *closedFields_[i];
        if (f.dataType_ != fieldDefs_[i].type || f.fieldName_ != fieldDefs_[i].name || !f.Name().empty()) return false;
    }
    return true;
}

void TDataSet::AddPersistentField(TField* field) {
    if (std::find(persistentFields_.begin(), persistentFields_.end(), field) == persistentFields_.end())
        persistentFields_.push_back(field);
}

void TDataSet::RemovePersistentField(TField* field) {
    std::erase(persistentFields_, field);
    fields_.Remove(field);
}

TField& TDataSet::FieldByName(std::string_view name) const {
    TField* f = fields_.FindField(name);
    if (!f) DatabaseError((Name().empty() ? ClassName() : Name()) + ": Field '" + std::string(name) + "' not found");
    return *f;
}

const TRecord* TDataSet::CurrentRecord() const {
    // A RowView takes precedence even over a record being inserted, so code reading through fields
    // sees the viewed row.
    if (view_) return view_;
    // While inserting, the current record is the one inserted.
    if (state_ == TDataSetState::dsInsert) return inserted_;
    return current_ >= 0 && current_ < static_cast<int>(visible_.size()) ? visible_[current_] : nullptr;
}

ValueView TDataSet::FieldData(const TField& field) const {
    const TRecord* r = CurrentRecord();
    return r && field.column_ >= 0 ? rows_.Get(*r, field.column_) : ValueView();
}

bool TDataSet::FieldIsNull(const TField& field) const {
    const TRecord* r = CurrentRecord();
    return !r || field.column_ < 0 || rows_.IsNull(*r, field.column_);
}

int TDataSet::RecordCount() const {
    // An inserted row sits in visible_ before it is posted but is not counted: five rows and one
    // being inserted give 5.
    return static_cast<int>(visible_.size()) - (inserted_ ? 1 : 0);
}

// Counts from 1, so an empty dataset gives 0.
int TDataSet::RecNo() const { return current_ + 1; }

void TDataSet::Rebuild(TRecord* keep) {
    // Without a record to keep, the current one is remembered by pointer before the list is
    // emptied.
    if (!keep && current_ >= 0 && current_ < static_cast<int>(visible_.size())) keep = visible_[current_];
    const int before = current_;
    visible_.clear();
    for (TRecord* r : rows_.Order())
        if (r->status != TUpdateStatus::usDeleted && (r == inserted_ || Passes(*r))) visible_.push_back(r);
    const auto found = std::find(visible_.begin(), visible_.end(), keep);
    if (found != visible_.end()) current_ = static_cast<int>(found - visible_.begin());
    else current_ = std::min(std::max(before, 0), static_cast<int>(visible_.size()) - 1);
    if (visible_.empty()) {
        current_ = -1;
        eof_ = bof_ = true;
    }
}

void TDataSet::Scrolled(int before) {
    // The distance travels inside the pointer argument, and TDataLink::DataEvent casts it back to
    // an integer.
    DataEvent(TDataEvent::deDataSetScroll, reinterpret_cast<void*>(static_cast<intptr_t>(current_ - before)));
    Run(AfterScroll);
}

void TDataSet::First() {
    CheckBrowseMode();
    Run(BeforeScroll);
    // Taken after BeforeScroll, so the distance reported does not include a move made by that
    // handler.
    const int before = current_;
    current_ = visible_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = visible_.empty();
    Scrolled(before);
}

void TDataSet::Last() {
    CheckBrowseMode();
    Run(BeforeScroll);
    const int before = current_;
    // Gives -1 for an empty dataset, in line with the rule for current_.
    current_ = static_cast<int>(visible_.size()) - 1;
    eof_ = true;
    bof_ = visible_.empty();
    Scrolled(before);
}

int TDataSet::MoveBy(int distance) {
    CheckBrowseMode();
    // An empty dataset has both end flags set, so it returns here and the clamping below always
    // has a row to land on.
    if (distance == 0 || (distance > 0 && eof_) || (distance < 0 && bof_)) return 0;
    Run(BeforeScroll);
    const int before = current_;
    int target = current_ + distance;
    // End flags are set by trying to pass an end, not by reaching it. With five rows, Next from
    // index 3 lands on 4 with eof_ false; another Next stays on 4, sets eof_ and returns 0, though
    // the scroll events run. That is what lets a loop until eof_ handle the last row.
    eof_ = bof_ = false;
    if (target >= static_cast<int>(visible_.size())) {
        target = static_cast<int>(visible_.size()) - 1;
        eof_ = true;
    }
    if (target < 0) {
        target = 0;
        bof_ = true;
    }
    current_ = target;
    Scrolled(before);
    // Returns the rows really moved: from index 3 of five rows, a distance of 4 gives 1.
    return current_ - before;
}

void TDataSet::Next() { MoveBy(1); }
void TDataSet::Prior() { MoveBy(-1); }

void TDataSet::SetRecNo(int recNo) {
    CheckBrowseMode();
    if (visible_.empty()) return;
    Run(BeforeScroll);
    const int before = current_;
    // A number outside the range is clamped: with five rows, 9 goes to index 4 and 0 to index 0.
    // Neither end flag is set, even on the first or last row.
    current_ = std::clamp(recNo - 1, 0, static_cast<int>(visible_.size()) - 1);
    eof_ = bof_ = false;
    Scrolled(before);
}

bool TDataSet::Locate(std::string_view keyFields, const std::vector<rtl::Variant>& keyValues, TLocateOptions options) {
    CheckActive();
    CheckBrowseMode();
    std::vector<TField*> keys;
    // Splits names at semicolons and trims each, so "A; B" gives two keys; an unknown name raises
    // through FieldByName. A trailing semicolon adds no key.
    for (std::string_view rest = keyFields; !rest.empty();) {
        const size_t semi = rest.find(';');
        keys.push_back(&FieldByName(rtl::Trim(rest.substr(0, semi))));
        rest = semi == std::string_view::npos ? std::string_view() : rest.substr(semi + 1);
    }
    if (keys.size() != keyValues.size()) DatabaseError("Locate needs one value per key field");
    // Searches the visible rows from the first, whatever the current position. With no keys and no
    // values, the first row matches.
    for (size_t row = 0; row < visible_.size(); ++row) {
        bool match = true;
        for (size_t k = 0; k < keys.size() && match; ++k) {
            const rtl::Variant have = keys[k]->ToVariant(rows_.Get(*visible_[row], keys[k]->column_));
            const rtl::Variant& want = keyValues[k];
            // A null field matches only a null or empty wanted value; an empty string wanted as
            // text is not the same as null here.
            if (have.IsNull() || want.IsNull() || want.IsEmpty()) {
                match = have.IsNull() && (want.IsNull() || want.IsEmpty());
            } else if (have.IsText()) {
                std::string a = have.AsString(), b = want.AsString();
                if (options & loCaseInsensitive) {
                    a = rtl::AnsiUpperCase(a);
                    b = rtl::AnsiUpperCase(b);
                }
                // A partial key matches the start of the field's text, so "SIL" finds "SILVA".
                // Both options apply to text fields only.
                match = (options & loPartialKey) ? a.compare(0, b.size(), b) == 0 : a == b;
            } else {
                match = have == want;
            }
        }
        if (!match) continue;
        // A match on the current row moves nothing and runs no scroll events.
        if (static_cast<int>(row) != current_) {
            Run(BeforeScroll);
            const int before = current_;
            current_ = static_cast<int>(row);
            eof_ = bof_ = false;
            Scrolled(before);
        }
        return true;
    }
    return false;
}

TRecord* TDataSet::RowRecord(int row) const {
    if (row < 0 || row >= RowCount()) throw rtl::Exception("List index out of bounds (" + std::to_string(row) + ")");
    return visible_[row];
}

// While this object lives, fields read the given row without moving current_ or running events.
// Views can be nested, since each restores the one before it, and so they must end in reverse
// order. A bad row throws before view_ is changed.
TDataSet::RowView::RowView(TDataSet& dataSet, int row) : dataSet_(dataSet), previous_(dataSet.view_) {
    dataSet.view_ = dataSet.RowRecord(row);
}

TDataSet::RowView::~RowView() { dataSet_.view_ = previous_; }

void TDataSet::RowValues(int row, std::vector<ValueView>& values) const {
    const TRecord& record = *RowRecord(row);
    // Values follow the order of fields_, with an empty one for an unbound field. Clearing keeps
    // the vector's storage, so a caller can reuse it from row to row.
    values.clear();
    for (const TField* field : fields_.fields_)
        values.push_back(field->column_ >= 0 ? rows_.Get(record, static_cast<size_t>(field->column_)) : ValueView());
}

void TDataSet::EnableControls() {
    // Calls nest, and only the one that brings the count to 0 refreshes the listeners, state
    // before data. An extra call at 0 does nothing.
    if (controlsDisabled_ > 0 && --controlsDisabled_ == 0) {
        DataEvent(TDataEvent::deUpdateState);
        DataEvent(TDataEvent::deDataSetChange);
    }
}

void TDataSet::AddDataSource(TDataSource* source) {
    if (std::find(dataSources_.begin(), dataSources_.end(), source) == dataSources_.end()) {
        dataSources_.push_back(source);
        FreeNotification(source);
    }
}

void TDataSet::RemoveDataSource(TDataSource* source) { std::erase(dataSources_, source); }

void TDataSet::TellDataSources(TDataEvent event, void* info) {
    // A lone source is told directly; several are told from a copy, as a listener may unlink one.
    if (dataSources_.size() == 1) return dataSources_.front()->DataEvent(event, info);
    for (TDataSource* source : std::vector<TDataSource*>(dataSources_)) source->DataEvent(event, info);
}

} // namespace db
