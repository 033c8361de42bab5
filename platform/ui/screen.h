// The screen: the forms and data modules that exist, the shown forms in order (the last is the active
// one), the cursor, and global lookups of components by "Root.Component" name. One per process.
#pragma once

#include "platform/rtl/component.h"
#include "platform/ui/types.h"

#include <string_view>
#include <vector>

namespace ui {

class TForm;

class TScreen {
public:
    const std::vector<TForm*>& Forms() const { return forms_; }
    const std::vector<rtl::TComponent*>& DataModules() const { return dataModules_; }
    // Shown forms, the active one last.
    const std::vector<TForm*>& ShownForms() const { return shown_; }
    TForm* ActiveForm() const { return shown_.empty() ? nullptr : shown_.back(); }

    TCursor Cursor() const { return cursor_; }
    // Tells the driver; the wait cursor is crSQLWait or crHourGlass.
    void SetCursor(TCursor cursor);

    // A form or data module by name, or "Root.Component"; null when none.
    rtl::TComponent* FindGlobalComponent(std::string_view name) const;

    // Kept by forms and data modules.
    void AddForm(TForm* form);
    void RemoveForm(TForm* form);
    void AddDataModule(rtl::TComponent* module);
    void RemoveDataModule(rtl::TComponent* module);
    // A form shows on top and becomes active (the one before it deactivates); a hidden form leaves the
    // list and the one below it activates again.
    void Shown(TForm* form);
    void Hidden(TForm* form);

private:
    std::vector<TForm*> forms_;
    std::vector<rtl::TComponent*> dataModules_;
    std::vector<TForm*> shown_;
    TCursor cursor_ = TCursor::crDefault;
};

TScreen& Screen();

// Sets the wait cursor for its lifetime and puts back the default cursor afterwards, also after an error.
class WaitCursor {
public:
    explicit WaitCursor(TCursor cursor = TCursor::crSQLWait) { Screen().SetCursor(cursor); }
    ~WaitCursor() { Screen().SetCursor(TCursor::crDefault); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace ui
