// Data sources passing their dataset's events to links, and the links of data-aware controls.
#include "platform/db/data_source.h"

#include <algorithm>

namespace db {

// Carries a dataset's events to the links bound to it and turns them into calls a control can act
// on. A dataset calls TDataSource::DataEvent, which tells the links first and then fires the
// source's own events. A TDataLink folds state events into its active_ and editing_ flags and
// passes data events on while it is active. TFieldDataLink adds a field found by name, looked up
// again when the link turns active or inactive or the layout changes. State has to be announced
// before data, since an inactive link drops data events.
VALMO_DEFINE_CLASS(TDataSource, rtl::TComponent, [](rtl::ClassInfo& c) {
    c.Reference<TDataSource>("DataSet", [](const TDataSource& s) -> rtl::TComponent* { return s.DataSet(); },
                             [](TDataSource& s, rtl::TComponent* r) { s.SetDataSet(dynamic_cast<TDataSet*>(r)); });
    c.Value<TDataSource>("AutoEdit", [](const TDataSource& s) { return s.AutoEdit; },
                         [](TDataSource& s, const rtl::Variant& v) { s.AutoEdit = v.AsBoolean(); });
    c.Value<TDataSource>("Enabled", [](const TDataSource& s) { return s.Enabled(); },
                         [](TDataSource& s, const rtl::Variant& v) { s.SetEnabled(v.AsBoolean()); });
    c.Event("OnStateChange", &TDataSource::OnStateChange);
    c.Event("OnDataChange", &TDataSource::OnDataChange);
    c.Event("OnUpdateData", &TDataSource::OnUpdateData);
})

TDataSource::TDataSource(rtl::TComponent* owner) : TComponent(owner) {}

TDataSource::~TDataSource() {
    if (dataSet_) dataSet_->RemoveDataSource(this);
    // Runs over a copy because SetDataSource(nullptr) comes back through RemoveLink and erases
    // from links_.
    for (TDataLink* link : std::vector<TDataLink*>(links_)) link->SetDataSource(nullptr);
}

// Two registrations move together: the dataset's list of sources, which brings the events, and the
// free notification, which lets Notification drop the pointer when the dataset goes.
void TDataSource::SetDataSet(TDataSet* dataSet) {
    if (dataSet == dataSet_) return;
    if (dataSet_) {
        dataSet_->RemoveDataSource(this);
        RemoveFreeNotification(dataSet_);
    }
    dataSet_ = dataSet;
    if (dataSet_) {
        dataSet_->AddDataSource(this);
        FreeNotification(dataSet_);
    }
    Changed();
}

void TDataSource::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    if (operation == rtl::TOperation::opRemove && component == dataSet_) {
        dataSet_ = nullptr;
        Changed();
    }
}

TDataSetState TDataSource::State() const {
    return dataSet_ && enabled_ ? dataSet_->State() : TDataSetState::dsInactive;
}

void TDataSource::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Changed();
}

void TDataSource::Changed() {
    // The order matters: deUpdateState refreshes a link's active_ flag, and a link still marked
    // inactive would drop the deDataSetChange that follows.
    DataEvent(TDataEvent::deUpdateState, nullptr);
    DataEvent(TDataEvent::deDataSetChange, nullptr);
}

void TDataSource::Edit() {
    // State() is dsInactive while the source is disabled, so a disabled source starts no edit.
    if (AutoEdit && dataSet_ && State() == TDataSetState::dsBrowse) dataSet_->Edit();
}

void TDataSource::DataEvent(TDataEvent event, void* info) {
    for (TDataLink* link : std::vector<TDataLink*>(links_)) link->DataEvent(event, info);
    switch (event) {
    case TDataEvent::deUpdateState:
        if (OnStateChange) OnStateChange(this);
        break;
    case TDataEvent::deFieldChange:
        if (OnDataChange) OnDataChange(this, static_cast<TField*>(info));
        break;
    case TDataEvent::deRecordChange:
    case TDataEvent::deDataSetChange:
    case TDataEvent::deDataSetScroll:
    case TDataEvent::deLayoutChange:
        if (OnDataChange) OnDataChange(this, nullptr);
        break;
    case TDataEvent::deUpdateRecord:
        if (OnUpdateData) OnUpdateData(this);
        break;
    default: break;
    }
}

void TDataSource::AddLink(TDataLink* link) {
    if (std::find(links_.begin(), links_.end(), link) == links_.end()) links_.push_back(link);
}

void TDataSource::RemoveLink(TDataLink* link) { std::erase(links_, link); }

TDataLink::~TDataLink() {
    if (dataSource_) dataSource_->RemoveLink(this);
}

void TDataLink::SetDataSource(TDataSource* source) {
    if (source == dataSource_) return;
    if (dataSource_) dataSource_->RemoveLink(this);
    dataSource_ = source;
    if (dataSource_) dataSource_->AddLink(this);
    UpdateState();
}

TDataSet* TDataLink::DataSet() const { return dataSource_ ? dataSource_->DataSet() : nullptr; }

bool TDataLink::Edit() {
    if (!ReadOnly && dataSource_) dataSource_->Edit();
    // The answer is not the call's own result: editing_ is refreshed by UpdateState when the
    // dataset announces its new state.
    return editing_;
}

void TDataLink::UpdateRecord() {
    // A nested call, made while UpdateData is still running, returns at once. The flag is cleared
    // on an exception too, or later calls would do nothing.
    if (updating_) return;
    updating_ = true;
    try {
        UpdateData();
    } catch (...) {
        updating_ = false;
        throw;
    }
    updating_ = false;
}

void TDataLink::UpdateState() {
    const bool active = dataSource_ && dataSource_->State() != TDataSetState::dsInactive;
    if (active != active_) {
        active_ = active;
        ActiveChanged();
    }
    // The state is read again because ActiveChanged above is a handler that may have closed the
    // dataset or changed the source.
    const TDataSetState state = dataSource_ ? dataSource_->State() : TDataSetState::dsInactive;
    // A state other than inactive is the dataset's own.
    const bool editing = !ReadOnly && state != TDataSetState::dsInactive && DataSet()->Editing();
    if (editing != editing_) {
        editing_ = editing;
        EditingChanged();
    }
}

void TDataLink::DataEvent(TDataEvent event, void* info) {
    if (event == TDataEvent::deUpdateState) return UpdateState();
    if (!active_) return;
    switch (event) {
    case TDataEvent::deFieldChange:
    case TDataEvent::deRecordChange: RecordChanged(static_cast<TField*>(info)); break;
    case TDataEvent::deDataSetChange: DataSetChanged(); break;
    // The pointer argument holds the signed row distance itself: a move from row index 4 to 2
    // arrives as -2.
    case TDataEvent::deDataSetScroll: DataSetScrolled(static_cast<int>(reinterpret_cast<intptr_t>(info))); break;
    case TDataEvent::deLayoutChange: LayoutChanged(); break;
    case TDataEvent::deUpdateRecord: UpdateRecord(); break;
    case TDataEvent::deCheckBrowseMode: break;
    case TDataEvent::deFocusControl: FocusControl(static_cast<TField*>(info)); break;
    default: break;
    }
}

void TFieldDataLink::SetFieldName(std::string name) {
    fieldName_ = std::move(name);
    BindField();
}

void TFieldDataLink::BindField() {
    TDataSet* ds = DataSet();
    // An inactive link or an empty name yields null, so closing the dataset makes the link let go
    // of its field.
    TField* field = Active() && ds && !fieldName_.empty() ? ds->FindField(fieldName_) : nullptr;
    if (field != field_) {
        field_ = field;
        modified_ = false;
        if (OnDataChange) OnDataChange();
    }
}

void TFieldDataLink::Reset() {
    modified_ = false;
    if (OnDataChange) OnDataChange();
}

bool TFieldDataLink::CanModify() const {
    return !ReadOnly && field_ && !field_->ReadOnly && DataSet() && DataSet()->CanModify();
}

void TFieldDataLink::ActiveChanged() {
    BindField();
    if (OnActiveChange) OnActiveChange();
}

void TFieldDataLink::LayoutChanged() { BindField(); }

void TFieldDataLink::RecordChanged(TField* field) {
    // A null field means the whole record changed. A change to another field must not reach Reset,
    // which would discard the control's pending edit.
    if (field && field != field_) return;
    if (!field_) BindField();
    Reset();
}

void TFieldDataLink::EditingChanged() {
    if (OnEditingChange) OnEditingChange();
}

void TFieldDataLink::UpdateData() {
    // The flag is cleared after the handler, so when OnUpdateData throws, the edit stays pending
    // for the next UpdateRecord.
    if (modified_ && field_ && OnUpdateData) OnUpdateData();
    modified_ = false;
}

void TFieldDataLink::FocusControl(TField* field) {
    if (field && field == field_ && OnFocus) OnFocus();
}

} // namespace db
