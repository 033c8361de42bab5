// Editing datasets: field values of the current record, Insert, Edit, Post, Cancel and Delete, and the
// writing of a record through the update object or the dataset's own writer.
#include "platform/db/dataset.h"
#include "platform/db/errors.h"

#include <algorithm>
#include <type_traits>

namespace db {

namespace {

// The record the update object writes, as the fields read it while it writes.
class Applying {
public:
    Applying(TRecord*& view, TRecord* record) : view_(view), previous_(view) { view_ = record; }
    ~Applying() { view_ = previous_; }
    Applying(const Applying&) = delete;
    Applying& operator=(const Applying&) = delete;

private:
    TRecord*& view_;
    TRecord* previous_;
};

// The value goes into the slot unless the field's OnValidate refuses it.
void ValidatedInto(SqlValue& slot, SqlValue&& value, TField& field) {
    SqlValue old = std::move(slot);
    slot = std::move(value);
    try {
        field.OnValidate(&field);
    } catch (...) {
        slot = std::move(old);
        throw;
    }
}

} // namespace

bool TDataSet::CanModify() const { return cachedUpdates_ || updateObject_; }

void TDataSet::ApplyRecord(TUpdateKind, TRecord&) { DatabaseError(Name() + ": Cannot modify a read-only dataset"); }

void TDataSet::Write(TUpdateKind kind, TRecord& record) {
    Applying applying(view_, &record);
    if (updateObject_) updateObject_->Apply(kind, *this);
    else ApplyRecord(kind, record);
}

void TDataSet::CheckEditing() const {
    if (!Editing()) DatabaseError(Name() + ": Dataset not in edit or insert mode");
}

SqlValue TDataSet::OldFieldData(const TField& field) const {
    const TRecord* r = CurrentRecord();
    if (!r || field.column_ < 0 || r->status == TUpdateStatus::usInserted) return {};
    if (!r->original.empty()) return r->original[field.column_];
    if (state_ == TDataSetState::dsEdit && r == visible_[current_] && !editBackup_.empty())
        return editBackup_[field.column_];
    return r->values[field.column_];
}

bool TDataSet::BlobModified(const TField& field) const {
    const TRecord* r = CurrentRecord();
    const auto column = static_cast<size_t>(field.column_);
    return r && field.column_ >= 0 && column < r->blobModified.size() && r->blobModified[column];
}

void TDataSet::RefuseFieldData(const TField& field) const {
    CheckEditing();
    if (field.ReadOnly) DatabaseError("Field '" + field.FieldName() + "' cannot be modified");
    DatabaseError("Field '" + field.FieldName() + "' is not bound to a column");
}

// The record whose field may be written: the one inserted or edited.
inline TRecord& TDataSet::EditedRecord(const TField& field) {
    if (!Editing() || field.ReadOnly || field.column_ < 0) [[unlikely]]
        RefuseFieldData(field);
    return state_ == TDataSetState::dsInsert ? *inserted_ : *visible_[current_];
}

// Inlined in both writes, with the hints below: it runs on every field set, a dozen times per return line.
[[gnu::always_inline]] inline void TDataSet::FieldChanged(TField& field, TRecord& r) {
    if (field.IsBlob()) [[unlikely]]
        MarkBlobModified(field, r);
    modified_ = true;
    DataEvent(TDataEvent::deFieldChange, &field);
    if (field.OnChange) [[unlikely]]
        field.OnChange(&field);
}

void TDataSet::MarkBlobModified(const TField& field, TRecord& r) {
    r.blobModified.resize(r.values.size());
    r.blobModified[field.column_] = true;
}

void TDataSet::SetFieldData(TField& field, SqlValue&& value) {
    TRecord& r = EditedRecord(field);
    SqlValue& slot = r.values[field.column_];
    if (field.OnValidate) [[unlikely]] {
        ValidatedInto(slot, std::move(value), field);
    } else {
        slot = std::move(value);
    }
    FieldChanged(field, r);
}

void TDataSet::SetFieldText(TField& field, std::string_view text) {
    if (field.OnValidate) [[unlikely]]
        return SetFieldData(field, SqlValue::Text(std::string(text)));
    TRecord& r = EditedRecord(field);
    SqlValue& slot = r.values[field.column_];
    slot.integer = 0;
    slot.text.clear();
    slot.text.append(text); // into the storage the slot has, without assign's care for overlapping texts
    slot.SetKindOfText();
    FieldChanged(field, r);
}

// The integer or float written into the slot in place; a field that validates gets it as a value. Readers
// write every field of every row, so the slot and its text storage are kept rather than replaced.
template <typename Number> void TDataSet::SetFieldNumber(TField& field, Number value) {
    constexpr bool integer = std::is_integral_v<Number>;
    if (field.OnValidate) [[unlikely]]
        return SetFieldData(field, integer ? SqlValue::Int(static_cast<int64_t>(value))
                                           : SqlValue::Real(static_cast<double>(value)));
    TRecord& r = EditedRecord(field);
    SqlValue& slot = r.values[field.column_];
    slot.kind = integer ? SqlValue::Kind::Integer : SqlValue::Kind::Float;
    slot.text.clear();
    if constexpr (integer) slot.integer = value;
    else slot.real = value;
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
    Run(BeforeInsert);
    Run(BeforeScroll);
    std::unique_ptr<TRecord> record = NewRecord();
    record->status = TUpdateStatus::usInserted;
    TRecord* added = record.get();
    const bool atEnd = append || visible_.empty();
    const TRecord* const next = atEnd ? nullptr : visible_[current_]; // the record the new one goes before
    auto rowAt = atEnd ? rows_.end()
                       : std::find_if(rows_.begin(), rows_.end(), [next](const auto& r) { return r.get() == next; });
    rows_.insert(rowAt, std::move(record));
    const int before = current_;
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
    modified_ = false;
    DataEvent(TDataEvent::deDataSetChange);
    Run(AfterInsert);
    Scrolled(before);
}

// Readers and writers open a lookup query for every return line and payment item, and each run fills its
// rows again: records taken back cost neither the freeing nor the allocating of every record and value.
std::unique_ptr<TRecord> TDataSet::SpareRecord() {
    if (spare_.empty()) return std::make_unique<TRecord>();
    // The spares were mostly inserted at the front: the last of them is the first allocated.
    std::unique_ptr<TRecord> record = std::move(spare_.back());
    spare_.pop_back();
    record->original.clear();
    record->blobModified.clear();
    record->status = TUpdateStatus::usUnmodified;
    record->rowid = 0;
    return record;
}

std::unique_ptr<TRecord> TDataSet::NewRecord() {
    std::unique_ptr<TRecord> record = SpareRecord();
    record->values.resize(fieldDefs_.size());
    // Emptied in place: a spare's texts keep their storage.
    for (SqlValue& value : record->values) {
        value.kind = SqlValue::Kind::Null;
        value.integer = 0;
        value.text.clear();
    }
    return record;
}

void TDataSet::Edit() {
    CheckActive();
    if (Editing()) return;
    if (visible_.empty()) return Insert();
    if (!CanModify()) DatabaseError(Name() + ": Cannot modify a read-only dataset");
    Run(BeforeEdit);
    const TRecord& r = *visible_[current_];
    editBackup_ = r.values;
    blobBackup_ = r.blobModified;
    modified_ = false;
    SetState(TDataSetState::dsEdit);
    DataEvent(TDataEvent::deRecordChange);
    Run(AfterEdit);
}

void TDataSet::Post() {
    if (!Editing()) return;
    UpdateRecord();
    Run(BeforePost);
    TRecord& r = *visible_[current_];
    for (TField* f : fields_.fields_)
        if (f->Required && f->column_ >= 0 && r.values[f->column_].IsNull())
            DatabaseError("Field '" + f->DisplayLabel() + "' must have a value");
    const bool inserting = state_ == TDataSetState::dsInsert;
    if (cachedUpdates_) {
        if (!inserting && r.status == TUpdateStatus::usUnmodified) {
            r.original = editBackup_;
            r.status = TUpdateStatus::usModified;
        }
    } else {
        Write(inserting ? TUpdateKind::ukInsert : TUpdateKind::ukModify, r);
        r.status = TUpdateStatus::usUnmodified;
        r.original.clear();
        r.blobModified.clear();
    }
    inserted_ = nullptr;
    editBackup_.clear();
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
        std::erase_if(rows_, [&](const auto& r) { return r.get() == gone; });
        current_ = std::min(current_, static_cast<int>(visible_.size()) - 1);
        if (visible_.empty()) eof_ = bof_ = true;
    } else {
        TRecord& r = *visible_[current_];
        r.values = editBackup_;
        r.blobModified = blobBackup_;
    }
    editBackup_.clear();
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
    if (state_ == TDataSetState::dsEdit) {
        r.values = editBackup_;
        r.blobModified = blobBackup_;
        editBackup_.clear();
    }
    const int before = current_;
    if (cachedUpdates_) {
        if (r.status == TUpdateStatus::usInserted) {
            std::erase_if(rows_, [&](const auto& row) { return row.get() == &r; });
        } else {
            if (r.original.empty()) r.original = r.values;
            r.status = TUpdateStatus::usDeleted;
        }
    } else {
        Write(TUpdateKind::ukDelete, r);
        std::erase_if(rows_, [&](const auto& row) { return row.get() == &r; });
    }
    modified_ = false;
    SetState(TDataSetState::dsBrowse);
    Rebuild(nullptr);
    current_ = std::min(before, static_cast<int>(visible_.size()) - 1);
    eof_ = visible_.empty() || before >= static_cast<int>(visible_.size());
    bof_ = visible_.empty();
    DataEvent(TDataEvent::deDataSetChange);
    Run(AfterDelete);
    Scrolled(before);
}

} // namespace db
