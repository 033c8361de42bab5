// Editing datasets: field values of the current record, Insert, Edit, Post, Cancel and Delete, and the
// writing of a record through the update object or the dataset's own writer.
#include "platform/db/dataset.h"
#include "platform/db/errors.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace db {

namespace {

// The record the update object writes, as the fields read it while it writes.
class Applying {
public:
    // Holds the dataset's view_ by reference, so assigning it here redirects the fields at once.
    // The previous view comes back in the destructor, also when the writer raises.
    Applying(TRecord*& view, TRecord* record) : view_(view), previous_(view) { view_ = record; }
    ~Applying() { view_ = previous_; }
    Applying(const Applying&) = delete;
    Applying& operator=(const Applying&) = delete;

private:
    TRecord*& view_;
    TRecord* previous_;
};

} // namespace

// Insert, Edit and Delete refuse when this is false, so a subclass that writes through ApplyRecord
// without cached updates has to override it.
bool TDataSet::CanModify() const { return cachedUpdates_ || updateObject_; }

void TDataSet::ApplyRecord(TUpdateKind, TRecord&) { DatabaseError(Name() + ": Cannot modify a read-only dataset"); }

// The record is made the viewed one because it need not be the current one: ApplyUpdates goes
// through all pending rows, deleted ones included.
void TDataSet::Write(TUpdateKind kind, TRecord& record) {
    Applying applying(view_, &record);
    if (updateObject_) updateObject_->Apply(kind, *this);
    else ApplyRecord(kind, record);
}

void TDataSet::CheckEditing() const {
    if (!Editing()) DatabaseError(Name() + ": Dataset not in edit or insert mode");
}

// The oldest known value wins. With cached updates, a price read as 10, posted as 12 and now being
// edited to 15 gives 10 from the original; without them the original is gone after the post and
// the edit's backup gives 12. An inserted row has no old values, so the result is Null.
ValueView TDataSet::OldFieldData(const TField& field) const {
    const TRecord* r = CurrentRecord();
    if (!r || field.column_ < 0 || r->status == TUpdateStatus::usInserted) return {};
    if (r->original) return rows_.Get(*r->original, field.column_);
    if (state_ == TDataSetState::dsEdit && r == visible_[current_] && editBackup_)
        return rows_.Get(*editBackup_, field.column_);
    return rows_.Get(*r, field.column_);
}

bool TDataSet::BlobModified(const TField& field) const {
    const TRecord* r = CurrentRecord();
    return r && field.column_ >= 0 && rows_.BlobModified(*r, field.column_);
}

// Called once EditedRecord has found one of three obstacles; the checks run in turn, so the last
// message is reached only for a field without a column.
void TDataSet::RefuseFieldData(const TField& field) const {
    CheckEditing();
    if (field.ReadOnly) DatabaseError("Field '" + field.FieldName() + "' cannot be modified");
    DatabaseError("Field '" + field.FieldName() + "' is not bound to a column");
}

// The record whose field may be written: the one inserted or edited.
inline TRecord& TDataSet::EditedRecord(const TField& field) {
    if (!Editing() || field.ReadOnly || field.column_ < 0) [[unlikely]]
        RefuseFieldData(field);
    // Writes go to the row in edit or insert state even while view_ makes the fields read another
    // one.
    return state_ == TDataSetState::dsInsert ? *inserted_ : *visible_[current_];
}

// Inlined in both writes, with the hints below: it runs on every field set, a dozen times per return line.
[[gnu::always_inline]] inline void TDataSet::FieldChanged(TField& field, TRecord& r) {
    if (field.IsBlob()) [[unlikely]]
        MarkBlobModified(field, r);
    // Set on every write, also when the new value equals the old one; CheckBrowseMode decides
    // between Post and Cancel by it.
    modified_ = true;
    DataEvent(TDataEvent::deFieldChange, &field);
    if (field.OnChange) [[unlikely]]
        field.OnChange(&field);
}

void TDataSet::MarkBlobModified(const TField& field, TRecord& r) { rows_.MarkBlobModified(r, field.column_); }

void TDataSet::SetFieldData(TField& field, SqlValue&& value) {
    TRecord& r = EditedRecord(field);
    if (field.OnValidate) [[unlikely]] {
        // The value stays only when the field's OnValidate accepts it.
        const RecordStore::Saved old = rows_.Save(r, field.column_);
        // The value goes in before the handler runs, so that OnValidate reads the new value
        // through the field. If it raises, the old value returns and FieldChanged is not reached:
        // no event, and modified_ stays as it was.
        rows_.Set(r, field.column_, value);
        try {
            field.OnValidate(&field);
        } catch (...) {
            rows_.Restore(r, field.column_, old);
            throw;
        }
    } else {
        rows_.Set(r, field.column_, value);
    }
    FieldChanged(field, r);
}

void TDataSet::SetFieldText(TField& field, std::string_view text) {
    // Only SetFieldData saves and restores the old value around OnValidate, so a validating field
    // takes that path.
    if (field.OnValidate) [[unlikely]]
        return SetFieldData(field, SqlValue::Text(std::string(text)));
    TRecord& r = EditedRecord(field);
    rows_.SetText(r, field.column_, text);
    FieldChanged(field, r);
}

// The integer or float written into the row in place; a field that validates gets it as a value.
template <typename Number> void TDataSet::SetFieldNumber(TField& field, Number value) {
    constexpr bool integer = std::is_integral_v<Number>;
    if (field.OnValidate) [[unlikely]]
        return SetFieldData(field, integer ? SqlValue::Int(static_cast<int64_t>(value))
                                           : SqlValue::Real(static_cast<double>(value)));
    TRecord& r = EditedRecord(field);
    if constexpr (integer) rows_.SetInteger(r, field.column_, value);
    else rows_.SetReal(r, field.column_, value);
    FieldChanged(field, r);
}

void TDataSet::SetFieldInteger(TField& field, int64_t value) { SetFieldNumber(field, value); }

void TDataSet::SetFieldReal(TField& field, double value) { SetFieldNumber(field, value); }

void TDataSet::UpdateRecord() {
    if (Editing()) DataEvent(TDataEvent::deUpdateRecord);
}

void TDataSet::CheckBrowseMode() {
    CheckActive();
    DataEvent(TDataEvent::deCheckBrowseMode);
    if (!Editing()) return;
    // Must come before the test of modified_: a control that puts its pending edit into a field
    // sets the flag, and without this call that edit would be cancelled.
    UpdateRecord();
    if (modified_) Post();
    else Cancel();
}

void TDataSet::Insert() { InsertAt(false); }
void TDataSet::Append() { InsertAt(true); }

void TDataSet::InsertAt(bool append) {
    CheckActive();
    CheckBrowseMode();
    if (!CanModify()) DatabaseError(Name() + ": Cannot modify a read-only dataset");
    // Handlers run before a row is allocated, so one that raises stops the insert with nothing to
    // undo.
    Run(BeforeInsert);
    Run(BeforeScroll);
    TRecord* added = &rows_.Allocate();
    added->status = TUpdateStatus::usInserted;
    const bool atEnd = append || visible_.empty();
    const TRecord* const next = atEnd ? nullptr : visible_[current_]; // the record the new one goes before
    TRecords& order = rows_.Order();
    // The place is looked up by pointer, not by current_, because the store also holds rows the
    // view leaves out. With A, hidden X and B in the store, inserting before B is index 1 in the
    // view but 2 in the store.
    order.insert(atEnd ? order.end() : std::find(order.begin(), order.end(), next), added);
    const int before = current_;
    // Of 3 rows, Append makes the new one index 3; Insert at row 1 keeps index 1 and pushes the
    // old row to 2.
    current_ = atEnd ? static_cast<int>(visible_.size()) : current_;
    visible_.insert(visible_.begin() + current_, added);
    inserted_ = added;
    eof_ = bof_ = false;
    SetState(TDataSetState::dsInsert);
    try {
        Run(OnNewRecord);
    } catch (...) {
        Cancel();
        throw;
    }
    // Defaults filled in by OnNewRecord do not count as changes, so moving away from an untouched
    // new row cancels it.
    modified_ = false;
    DataEvent(TDataEvent::deDataSetChange);
    Run(AfterInsert);
    Scrolled(before);
}

// Leaves visible_ alone: Cancel removes the pointer itself beforehand, and Delete rebuilds the
// view afterwards.
void TDataSet::Drop(TRecord& record) {
    std::erase(rows_.Order(), &record);
    rows_.Free(record);
}

// The freed rows may still be listed in visible_, so callers must call Rebuild before the view is
// used again.
void TDataSet::DropAll(TUpdateStatus status) {
    std::erase_if(rows_.Order(), [&](TRecord* r) {
        if (r->status != status) return false;
        rows_.Free(*r);
        return true;
    });
}

void TDataSet::Settle(TRecord& record) {
    record.status = TUpdateStatus::usUnmodified;
    rows_.FreeOriginal(record);
    rows_.ClearBlobMarks(record);
}

void TDataSet::RestoreBackup(TRecord& record) {
    rows_.CopyValues(*editBackup_, record);
    rows_.Free(*std::exchange(editBackup_, nullptr));
}

void TDataSet::Edit() {
    CheckActive();
    if (Editing()) return;
    if (visible_.empty()) return Insert();
    if (!CanModify()) DatabaseError(Name() + ": Cannot modify a read-only dataset");
    Run(BeforeEdit);
    // This copy serves Cancel and OldFieldData, and becomes the row's original at the first cached
    // Post.
    editBackup_ = &rows_.Copy(*visible_[current_]);
    modified_ = false;
    SetState(TDataSetState::dsEdit);
    DataEvent(TDataEvent::deRecordChange);
    Run(AfterEdit);
}

void TDataSet::Post() {
    if (!Editing()) return;
    UpdateRecord();
    // Runs before the Required check, so the handler can still fill in missing values. An
    // exception from here through the write leaves the dataset in edit or insert state.
    Run(BeforePost);
    TRecord& r = *visible_[current_];
    for (TField* f : fields_.fields_)
        if (f->Required && f->column_ >= 0 && rows_.IsNull(r, f->column_))
            DatabaseError("Field '" + f->DisplayLabel() + "' must have a value");
    const bool inserting = state_ == TDataSetState::dsInsert;
    if (cachedUpdates_) {
        // Only the first post of a row as read keeps its backup as original. After 10 to 12 to 15
        // the original is still 10, and the backup holding 12 is freed below. An inserted row
        // stays usInserted however often it is edited.
        if (!inserting && r.status == TUpdateStatus::usUnmodified) {
            // The values as read are the backup's.
            r.original = std::exchange(editBackup_, nullptr);
            r.status = TUpdateStatus::usModified;
        }
    } else {
        // Written while the state and the backup still stand, so that the update object can read
        // old values through OldFieldData.
        Write(inserting ? TUpdateKind::ukInsert : TUpdateKind::ukModify, r);
        Settle(r);
    }
    if (editBackup_) rows_.Free(*std::exchange(editBackup_, nullptr));
    inserted_ = nullptr;
    modified_ = false;
    SetState(TDataSetState::dsBrowse);
    // Without a filter the posted record stays where it is: rebuilding the view on every post would make
    // filling a cached dataset quadratic.
    if (filtered_ && compiledFilter_) Rebuild(&r);
    DataEvent(TDataEvent::deDataSetChange);
    Run(AfterPost);
}

void TDataSet::Cancel() {
    if (!Editing()) return;
    Run(BeforeCancel);
    if (state_ == TDataSetState::dsInsert) {
        TRecord* gone = inserted_;
        inserted_ = nullptr;
        visible_.erase(std::find(visible_.begin(), visible_.end(), gone));
        Drop(*gone);
        // Cancelling a row appended after 3 others moves from index 3 to 2; cancelling one
        // inserted at 1 stays at 1, the row it was put before. An emptied view gives -1.
        current_ = std::min(current_, static_cast<int>(visible_.size()) - 1);
        if (visible_.empty()) eof_ = bof_ = true;
    } else {
        RestoreBackup(*visible_[current_]);
    }
    modified_ = false;
    SetState(TDataSetState::dsBrowse);
    DataEvent(TDataEvent::deDataSetChange);
    Run(AfterCancel);
}

void TDataSet::Delete() {
    CheckActive();
    if (state_ == TDataSetState::dsInsert) return Cancel();
    if (visible_.empty()) DatabaseError(Name() + ": Cannot perform this operation on an empty dataset");
    if (!CanModify()) DatabaseError(Name() + ": Cannot modify a read-only dataset");
    DataEvent(TDataEvent::deCheckBrowseMode);
    Run(BeforeDelete);
    Run(BeforeScroll);
    TRecord& r = *visible_[current_];
    // Undoes the unposted edit, so the delete works with the values the row had at Edit.
    if (state_ == TDataSetState::dsEdit) RestoreBackup(r);
    const int before = current_;
    if (cachedUpdates_) {
        // The database never received this row, so nothing remains to be deleted there and no
        // pending change is kept.
        if (r.status == TUpdateStatus::usInserted) {
            Drop(r);
        } else {
            // A row modified earlier already has its original, which must stay: CancelUpdates
            // restores from it.
            if (!r.original) r.original = &rows_.Copy(r);
            r.status = TUpdateStatus::usDeleted;
        }
    } else {
        // Written before the row is dropped, so a refused delete keeps it in the store.
        Write(TUpdateKind::ukDelete, r);
        Drop(r);
    }
    modified_ = false;
    SetState(TDataSetState::dsBrowse);
    Rebuild(nullptr);
    // The following row takes the deleted one's index: deleting index 1 of 4 stays at 1. Deleting
    // index 3 of 4 falls back to 2 and sets EOF.
    current_ = std::min(before, static_cast<int>(visible_.size()) - 1);
    eof_ = visible_.empty() || before >= static_cast<int>(visible_.size());
    bof_ = visible_.empty();
    DataEvent(TDataEvent::deDataSetChange);
    Run(AfterDelete);
    Scrolled(before);
}

} // namespace db
