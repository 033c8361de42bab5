// Data sources and data links: what data-aware controls and grids bind to. A TDataSource passes its
// dataset's events to every link on it (and to its own OnStateChange / OnDataChange / OnUpdateData); a
// control holds a TDataLink (or a TFieldDataLink for one field) and overrides the calls it needs.
#pragma once

#include "platform/db/dataset.h"
#include "platform/rtl/component.h"

#include <functional>
#include <string>
#include <vector>

namespace db {

class TDataLink;

using TNotifyEvent = std::function<void(rtl::TComponent* sender)>;
using TDataChangeEvent = std::function<void(rtl::TComponent* sender, TField* field)>;

class TDataSource : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TDataSource)
public:
    explicit TDataSource(rtl::TComponent* owner);
    ~TDataSource() override;

    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);
    // The dataset's state; dsInactive without a dataset or while disabled.
    TDataSetState State() const;
    // Links and events hear nothing while disabled.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Whether a control's edit may put the dataset into edit state (Edit).
    bool AutoEdit = true;
    // Puts the dataset into edit state when AutoEdit allows and it is browsing.
    void Edit();

    TNotifyEvent OnStateChange;
    TDataChangeEvent OnDataChange;  // field is null unless one field changed
    TNotifyEvent OnUpdateData;

    // For datasets and links.
    void DataEvent(TDataEvent event, void* info);
    void AddLink(TDataLink* link);
    void RemoveLink(TDataLink* link);
    const std::vector<TDataLink*>& Links() const { return links_; }

protected:
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override;

private:
    void Changed();
    TDataSet* dataSet_ = nullptr;
    bool enabled_ = true;
    std::vector<TDataLink*> links_;
};

// A control's link to a data source. The default calls do nothing but route: DataSetScrolled and
// LayoutChanged call DataSetChanged, which calls RecordChanged(nullptr).
class TDataLink {
public:
    TDataLink() = default;
    virtual ~TDataLink();
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    TDataSource* DataSource() const { return dataSource_; }
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;
    // Linked to an enabled data source whose dataset is open.
    bool Active() const { return active_; }
    // The dataset is in edit or insert state (and the link is not read-only).
    bool Editing() const { return editing_; }
    bool ReadOnly = false;
    // Asks for edit state (through the data source's AutoEdit); true when editing afterwards.
    bool Edit();
    // Puts the control's pending edit into the field (calls UpdateData).
    void UpdateRecord();

    // Called by the data source.
    void DataEvent(TDataEvent event, void* info);

protected:
    virtual void ActiveChanged() {}
    virtual void DataSetChanged() { RecordChanged(nullptr); }
    virtual void DataSetScrolled(int) { DataSetChanged(); }
    virtual void RecordChanged(TField*) {}
    virtual void EditingChanged() {}
    virtual void LayoutChanged() { DataSetChanged(); }
    virtual void UpdateData() {}
    virtual void FocusControl(TField*) {}

private:
    void UpdateState();
    TDataSource* dataSource_ = nullptr;
    bool active_ = false;
    bool editing_ = false;
    bool updating_ = false;
};

// The link of a control that shows one field (an edit, a lookup box): the field by name, and events in
// place of overrides.
class TFieldDataLink : public TDataLink {
public:
    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(std::string name);
    // The dataset's field of that name while active; null otherwise.
    TField* Field() const { return field_; }
    // Set by the control when its text differs from the field; cleared when the field is read again.
    bool Modified() const { return modified_; }
    void SetModified() { modified_ = true; }
    // Reads the field again into the control (OnDataChange) and forgets the control's edit.
    void Reset();
    bool CanModify() const;

    std::function<void()> OnDataChange;    // the field's value changed or another record is current
    std::function<void()> OnEditingChange;
    std::function<void()> OnUpdateData;    // put the control's text into Field()
    std::function<void()> OnActiveChange;
    std::function<void()> OnFocus;         // FocusControl asked for this field

protected:
    void ActiveChanged() override;
    void RecordChanged(TField* field) override;
    void EditingChanged() override;
    void LayoutChanged() override;
    void UpdateData() override;
    void FocusControl(TField* field) override;

private:
    void BindField();
    std::string fieldName_;
    TField* field_ = nullptr;
    bool modified_ = false;
};

} // namespace db
