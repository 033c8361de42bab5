// Cached updates of datasets and the update object that writes them.
#include "platform/db/dataset.h"
#include "platform/db/errors.h"

#include <algorithm>

namespace db {

// The flag changes last, so a modified edit still open ends under the old mode: turning caching on
// writes it at once, turning caching off posts it into the cache, where CancelUpdates then undoes
// it with the other pending changes.
void TDataSet::SetCachedUpdates(bool cached) {
    if (cached == cachedUpdates_) return;
    if (Active()) {
        CheckBrowseMode();
        if (!cached) CancelUpdates();
    }
    cachedUpdates_ = cached;
}

void TDataSet::SetUpdateObject(TDataSetUpdateObject* updateObject) {
    if (updateObject_ == updateObject) return;
    if (updateObject_ && updateObject_->DataSet() == this) updateObject_->SetDataSet(nullptr);
    updateObject_ = updateObject;
    if (updateObject_) {
        updateObject_->SetDataSet(this);
        FreeNotification(updateObject_);
    }
}

// A row being inserted has status usInserted even before its Post, so it is left out. A cached
// delete counts, since its row stays in the store's order.
bool TDataSet::UpdatesPending() const {
    return std::any_of(rows_.Order().begin(), rows_.Order().end(), [&](const TRecord* r) {
        return r != inserted_ && r->status != TUpdateStatus::usUnmodified;
    });
}

TUpdateStatus TDataSet::UpdateStatus() const {
    const TRecord* r = CurrentRecord();
    return r ? r->status : TUpdateStatus::usUnmodified;
}

void TDataSet::ApplyUpdates() {
    CheckActive();
    CheckBrowseMode();
    std::vector<TRecord*> pending;
    for (TRecord* r : rows_.Order())
        if (r->status != TUpdateStatus::usUnmodified) pending.push_back(r);
    // Writing leaves the statuses as they are: until CommitUpdates settles the rows, another
    // ApplyUpdates writes all of them again, also after one that failed halfway.
    for (TRecord* r : pending) {
        const TUpdateKind kind = r->status == TUpdateStatus::usInserted  ? TUpdateKind::ukInsert
                                 : r->status == TUpdateStatus::usDeleted ? TUpdateKind::ukDelete
                                                                          : TUpdateKind::ukModify;
        Write(kind, *r);
    }
}

void TDataSet::CommitUpdates() {
    CheckActive();
    // Deleted rows go first, because Settle would mark them unmodified and they would no longer be
    // told apart from live ones.
    DropAll(TUpdateStatus::usDeleted);
    for (TRecord* r : rows_.Order()) Settle(*r);
    Rebuild(nullptr);
    DataEvent(TDataEvent::deDataSetChange);
}

void TDataSet::RefreshCurrentRecord(const std::vector<SqlValue>& values) {
    CheckActive();
    if (state_ != TDataSetState::dsBrowse) DatabaseError(Name() + ": a record being edited cannot be refreshed");
    if (visible_.empty()) DatabaseError(Name() + ": no record to refresh");
    TRecord& r = *visible_[current_];
    // With 3 values for 5 columns only the first 3 columns are set; surplus values are ignored.
    const size_t count = std::min(values.size(), rows_.Columns());
    for (size_t i = 0; i < count; ++i) rows_.Set(r, i, values[i]);
    Settle(r);
    DataEvent(TDataEvent::deRecordChange);
}

void TDataSet::CancelUpdates() {
    CheckActive();
    Cancel();
    TRecord* keep = const_cast<TRecord*>(CurrentRecord());
    // The DropAll below frees inserted rows, so such a row cannot be the one to keep.
    if (keep && keep->status == TUpdateStatus::usInserted) keep = nullptr;
    DropAll(TUpdateStatus::usInserted);
    for (TRecord* r : rows_.Order()) {
        if (r->original) rows_.CopyValues(*r->original, *r);
        Settle(*r);
    }
    current_ = keep ? current_ : 0;
    Rebuild(keep);
    if (!visible_.empty()) {
        eof_ = false;
        bof_ = current_ == 0;
    }
    DataEvent(TDataEvent::deDataSetChange);
}

} // namespace db
