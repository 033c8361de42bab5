// Datasets: the rows of a query or table held in memory, a current record with navigation (First, Next,
// Prior, Last, EOF/BOF, Locate), a state (browse, edit, insert) with Insert/Edit/Post/Cancel/Delete,
// fields, events, a client filter, cached updates applied through an update object, and the data sources
// that data-aware controls and grids link to. Subclasses read the rows (OpenCursor) and write a record
// when no update object does (ApplyRecord).
#pragma once

#include "platform/db/engine/value.h"
#include "platform/db/field.h"
#include "platform/db/record_store.h"
#include "platform/rtl/component.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace db {

class TDataSource;
class TDataSet;

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };
enum class TUpdateKind { ukModify, ukInsert, ukDelete };
// What happens to the dataset, as data sources pass it on to their links.
enum class TDataEvent {
    deFieldChange,      // info: the field whose value changed
    deRecordChange,     // the current record's values changed (Cancel, Refresh of the record)
    deDataSetChange,    // anything may have changed (open, post, delete, filter, EnableControls)
    deDataSetScroll,    // the current record moved
    deLayoutChange,     // fields were added or removed
    deUpdateRecord,     // controls should put their pending edits into the fields (before Post)
    deUpdateState,      // the state changed
    deCheckBrowseMode,  // the dataset is about to leave edit or insert state by itself
    deFocusControl,     // info: the field whose control should take the focus
};

enum TLocateOption : unsigned { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = unsigned;

using TDataSetNotifyEvent = std::function<void(TDataSet* dataSet)>;

// What writes a dataset's changed records (TUpdateSQL).
class TDataSetUpdateObject : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TDataSetUpdateObject)
public:
    using TComponent::TComponent;
    // Writes the record that the dataset's fields show (new values, and old ones as OldValue).
    virtual void Apply(TUpdateKind kind, TDataSet& dataSet) = 0;
    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet) { dataSet_ = dataSet; }

private:
    TDataSet* dataSet_ = nullptr;
};

// A column as the database describes it.
struct TFieldDef {
    std::string name;
    TFieldType type = TFieldType::ftUnknown;
    int size = 0, precision = 0, scale = 0;
};

class TDataSet : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TDataSet)
public:
    explicit TDataSet(rtl::TComponent* owner);
    ~TDataSet() override;

    // Opening and closing. Open on an open dataset does nothing.
    void Open();
    void Close();
    bool Active() const { return state_ != TDataSetState::dsInactive; }
    void SetActive(bool active);
    TDataSetState State() const { return state_; }
    // In edit or insert state: a record is being changed.
    bool Editing() const { return state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert; }

    // Navigation. Next on the last record sets EOF and leaves that record current; Prior on the first sets
    // BOF; on an empty dataset both are set. Moving posts a pending edit first (or cancels an unchanged one).
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const { return visible_.empty(); }
    // The posted records the dataset shows (filtered, deleted ones left out).
    int RecordCount() const;
    // The 1-based position of the current record (0 when empty); setting it moves there.
    int RecNo() const;
    void SetRecNo(int recNo);
    // Moves to the first record whose key fields ("A;B") hold the values; false leaves the position.
    bool Locate(std::string_view keyFields, const std::vector<rtl::Variant>& keyValues, TLocateOptions options = 0);
    bool Locate(std::string_view keyFields, const rtl::Variant& keyValue, TLocateOptions options = 0) {
        return Locate(keyFields, std::vector<rtl::Variant>{keyValue}, options);
    }

    // Rows as a grid reads them: the records shown now, a record being inserted included. While the
    // returned guard lives, the fields read row index (0-based) instead of the current record.
    int RowCount() const { return static_cast<int>(visible_.size()); }
    int CurrentRow() const { return current_; }
    class RowView {
    public:
        RowView(TDataSet& dataSet, int row);
        ~RowView();
        RowView(const RowView&) = delete;
        RowView& operator=(const RowView&) = delete;

    private:
        TDataSet& dataSet_;
        TRecord* previous_;
    };
    RowView ViewRow(int row) { return RowView(*this, row); }
    // The values of the fields, in their order, at row index `row`, read in place into `values`.
    void RowValues(int row, std::vector<ValueView>& values) const;

    // Editing. Edit on an empty dataset inserts. Post and Cancel outside edit or insert state do nothing.
    // Without cached updates Post and Delete write at once; with them they change only the cache.
    void Insert();
    void Append();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    // A field changed since Edit or Insert.
    bool Modified() const { return modified_; }
    virtual bool CanModify() const;
    // Leaves edit or insert state: posts when something changed, else cancels.
    void CheckBrowseMode();
    // Asks the linked controls to put their pending edits into the fields.
    void UpdateRecord();

    // Fields
    TFields& Fields() { return fields_; }
    const TFields& Fields() const { return fields_; }
    int FieldCount() const { return fields_.Count(); }
    // Raises EDatabaseError "<dataset>: Field 'X' not found".
    TField& FieldByName(std::string_view name) const;
    TField* FindField(std::string_view name) const { return fields_.FindField(name); }
    const std::vector<TFieldDef>& FieldDefs() const { return fieldDefs_; }

    // Cached updates: changes stay in the dataset until ApplyUpdates writes them through the update object
    // (or the dataset's own writer) and CommitUpdates forgets them; CancelUpdates undoes them all.
    bool CachedUpdates() const { return cachedUpdates_; }
    void SetCachedUpdates(bool cached);
    bool UpdatesPending() const;
    void ApplyUpdates();
    void CommitUpdates();
    void CancelUpdates();
    TUpdateStatus UpdateStatus() const;
    // The current record takes the values the database holds now (in column order) and is no longer a
    // pending change; the other records' pending changes stay. Raises outside browse mode or on an empty
    // dataset.
    void RefreshCurrentRecord(const std::vector<SqlValue>& values);
    TDataSetUpdateObject* UpdateObject() const { return updateObject_; }
    void SetUpdateObject(TDataSetUpdateObject* updateObject);

    // The client filter: a condition on field names ("(imprime = 1) and (conta = 5)"), applied when
    // Filtered is set; an unreadable condition raises EDBEngineError when set.
    const std::string& Filter() const { return filter_; }
    void SetFilter(std::string filter);
    bool Filtered() const { return filtered_; }
    void SetFiltered(bool filtered);

    // Data-aware controls: while disabled (counted) the data sources hear nothing; enabling the last time
    // tells them everything changed.
    void DisableControls() { ++controlsDisabled_; }
    void EnableControls();
    bool ControlsDisabled() const { return controlsDisabled_ > 0; }

    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll, OnNewRecord;

    // For fields and data sources.
    // The current record's value of the field (a Null when there is none), read in place.
    ValueView FieldData(const TField& field) const;
    bool FieldIsNull(const TField& field) const;
    ValueView OldFieldData(const TField& field) const;
    bool BlobModified(const TField& field) const;
    void SetFieldData(TField& field, SqlValue&& value);
    // As SetFieldData of the text (Null when empty), copied into the row.
    void SetFieldText(TField& field, std::string_view text);
    // As SetFieldData of an integer or a float, written into the slot without a value made for it.
    void SetFieldInteger(TField& field, int64_t value);
    void SetFieldReal(TField& field, double value);
    void AddDataSource(TDataSource* source);
    void RemoveDataSource(TDataSource* source);
    void DataEvent(TDataEvent event, void* info = nullptr) {
        if (controlsDisabled_ == 0 && !dataSources_.empty()) TellDataSources(event, info);
    }
    void AddPersistentField(TField* field);
    void RemovePersistentField(TField* field);

protected:
    // Reads every row; leaves exactly the column descriptions in defs (which may come in holding those of
    // the last open, to be reused or replaced) and appends the records (values in column order) to the
    // empty store, whose column count it sets.
    virtual void OpenCursor(std::vector<TFieldDef>& defs, RecordStore& rows) = 0;
    virtual void CloseCursor() {}
    // Writes one record when no update object is set; the default refuses.
    virtual void ApplyRecord(TUpdateKind kind, TRecord& record);
    // Reads the rows again, keeping the current record where it can.
    void Reread();
    void Loaded() override;
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override;
    const TRecord* CurrentRecord() const;
    const RecordStore& Rows() const { return rows_; }
    bool streamedActive_ = false;

private:
    void CheckActive() const;
    void TellDataSources(TDataEvent event, void* info);
    void CheckEditing() const;
    [[noreturn]] void RefuseFieldData(const TField& field) const;
    // The record at row index `row`; an index out of range raises the list's error.
    TRecord* RowRecord(int row) const;
    TRecord& EditedRecord(const TField& field);
    void FieldChanged(TField& field, TRecord& record);
    void MarkBlobModified(const TField& field, TRecord& record);
    template <typename Number> void SetFieldNumber(TField& field, Number value);
    void BindFields();
    void FreeFields();
    bool ClosedFieldsMatch() const;
    void Rebuild(TRecord* keep);
    bool Passes(const TRecord& r) const;
    void Scrolled(int before);
    void InsertAt(bool append);
    // Takes the row out of the order and gives it back to the store.
    void Drop(TRecord& record);
    // Drops every row of that status.
    void DropAll(TUpdateStatus status);
    // The record holds what the database holds: no pending change, no original, no blob marks.
    void Settle(TRecord& record);
    // Puts the values of the edit's backup back into the record and frees the backup.
    void RestoreBackup(TRecord& record);
    void Write(TUpdateKind kind, TRecord& record);
    void SetState(TDataSetState state);
    void Run(const TDataSetNotifyEvent& event) {
        if (event) event(this);
    }

    TDataSetState state_ = TDataSetState::dsInactive;
    std::vector<TFieldDef> fieldDefs_;
    TFields fields_;
    std::vector<rtl::ComponentPtr<TField>> dynamicFields_;
    std::vector<rtl::ComponentPtr<TField>> closedFields_; // the dynamic fields of the last close
    std::vector<TField*> persistentFields_;
    // Rows are inserted at the current position: the store's order, a deque, keeps filling from the front
    // linear. Its first block outlives a close, so a lookup reopened for every line allocates nothing.
    RecordStore rows_;
    std::deque<TRecord*> visible_;
    int current_ = -1;
    TRecord* view_ = nullptr;  // a row shown through ViewRow, or the record being applied
    bool eof_ = true, bof_ = true;
    bool modified_ = false;
    TRecord* editBackup_ = nullptr; // a copy of the record being edited, as it was at Edit
    TRecord* inserted_ = nullptr;
    bool cachedUpdates_ = false;
    TDataSetUpdateObject* updateObject_ = nullptr;
    std::string filter_;
    bool filtered_ = false;
    struct CompiledFilter;
    std::shared_ptr<CompiledFilter> compiledFilter_;
    int controlsDisabled_ = 0;
    std::vector<TDataSource*> dataSources_;
};

} // namespace db
