// The screen's forms, activation order and cursor.
#include "platform/ui/screen.h"

#include "platform/rtl/text.h"
#include "platform/ui/driver.h"
#include "platform/ui/form.h"

#include <algorithm>

namespace ui {

// Tracks forms and data modules by pointer without owning them, and treats the shown forms as a
// stack whose last entry is active. Shown and Hidden change that stack before they call Activated
// or Deactivated, so code run from those calls already sees the new ActiveForm. RemoveForm takes a
// form out of both lists, so neither keeps a pointer to it.
TScreen& Screen() {
    static TScreen* screen = new TScreen; // outlives every module's static destructors
    return *screen;
}

void TScreen::SetCursor(TCursor cursor) {
    if (cursor == cursor_) return;
    cursor_ = cursor;
    CurrentDriver().CursorChanged(cursor);
}

rtl::TComponent* TScreen::FindGlobalComponent(std::string_view name) const {
    const size_t dot = name.find('.');
    // Without a dot the count is npos, so the root name is the whole name.
    const std::string_view rootName = name.substr(0, dot);
    rtl::TComponent* root = nullptr;
    for (TForm* form : forms_)
        if (rtl::SameText(form->Name(), rootName)) root = form;
    // Runs after the forms, so a data module wins over a form of the same name.
    for (rtl::TComponent* module : dataModules_)
        if (rtl::SameText(module->Name(), rootName)) root = module;
    if (!root || dot == std::string_view::npos) return root;
    return root->FindComponent(name.substr(dot + 1));
}

void TScreen::AddForm(TForm* form) { forms_.push_back(form); }

void TScreen::RemoveForm(TForm* form) {
    std::erase(forms_, form);
    std::erase(shown_, form);
}

void TScreen::AddDataModule(rtl::TComponent* module) { dataModules_.push_back(module); }

void TScreen::RemoveDataModule(rtl::TComponent* module) { std::erase(dataModules_, module); }

void TScreen::Shown(TForm* form) {
    TForm* previous = ActiveForm();
    if (previous == form) return;
    std::erase(shown_, form);
    shown_.push_back(form);
    if (previous) previous->Deactivated();
    form->Activated();
}

void TScreen::Hidden(TForm* form) {
    // Must be read before the erase, after which the form can no longer be the active one.
    const bool wasActive = ActiveForm() == form;
    if (std::find(shown_.begin(), shown_.end(), form) == shown_.end()) return;
    std::erase(shown_, form);
    if (!wasActive) return;
    form->Deactivated();
    if (TForm* next = ActiveForm()) next->Activated();
}

} // namespace ui
