// A person's steps on a form, by name.
#include "platform/ui/screen_steps.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/text.h"
#include "platform/ui/application.h"
#include "platform/ui/containers.h"
#include "platform/ui/data/dbctrls.h"
#include "platform/ui/data/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/menus.h"
#include "platform/ui/screen.h"
#include "platform/ui/stdctrls.h"
#include "platform/ui/user_actions.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace ui::steps {

namespace {

// A caption as a person reads it: "&" marks the accelerator's letter, "&&" is an ampersand.
std::string Shown(std::string_view caption) {
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i; // the mark goes; of "&&" one stays
        out += caption[i];
    }
    return out;
}

template <typename T> T& FindAs(TForm& form, const std::string& name, const char* kind) {
    rtl::TComponent& found = Find(form, name);
    T* typed = dynamic_cast<T*>(&found);
    if (!typed) throw rtl::Exception(name + " is a " + found.ClassName() + ", not " + kind);
    return *typed;
}

// The items a person picks from, in their order.
std::vector<std::string> Items(const TControl& control) {
    const rtl::TStrings* list = nullptr;
    if (const auto* combo = dynamic_cast<const TComboBox*>(&control)) list = &combo->Items();
    if (const auto* box = dynamic_cast<const TListBox*>(&control)) list = &box->Items();
    if (const auto* group = dynamic_cast<const TRadioGroup*>(&control)) list = &group->Items();
    std::vector<std::string> items;
    if (list)
        for (int i = 0; i < list->Count(); ++i)
            items.push_back((*list)[i]);
    if (const auto* pages = dynamic_cast<const TPageControl*>(&control))
        for (int i = 0; i < pages->PageCount(); ++i)
            items.push_back(pages->Pages(i)->Caption());
    if (const auto* lookup = dynamic_cast<const TDBLookupComboBox*>(&control))
        for (int i = 0; i < lookup->ItemCount(); ++i)
            items.push_back(lookup->ItemText(i));
    return items;
}

// A row counted from 1, as the grid's dataset row from 0.
int GridRow(const TDBGrid& grid, int row) {
    if (row < 1 || row > grid.RowCount())
        throw rtl::Exception(grid.Name() + " has no row " + std::to_string(row) + " (it shows " +
                             std::to_string(grid.RowCount()) + ")");
    return row - 1;
}

int GridColumn(const TDBGrid& grid, const std::string& column) {
    for (int i = 0; i < grid.ColumnCount(); ++i)
        if (grid.ColumnTitle(i) == column || grid.ColumnField(i) == column) return i;
    throw rtl::Exception(grid.Name() + " has no column " + column);
}

// Containers show their controls, not a value of their own.
bool IsContainer(const TControl& control) {
    return dynamic_cast<const TPanel*>(&control) || dynamic_cast<const TGroupBox*>(&control) ||
           dynamic_cast<const TTabSheet*>(&control) || dynamic_cast<const TToolBar*>(&control) ||
           dynamic_cast<const TBevel*>(&control) || dynamic_cast<const TImage*>(&control);
}

// The label the form ties to the control (the one whose FocusControl it is), if any: where a label merely
// stands is no tie.
const TLabel* LabelOf(const TForm& form, const TControl& control) {
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (const auto* label = dynamic_cast<const TLabel*>(form.Components(i));
            label && label->FocusControl == &control)
            return label;
    return nullptr;
}

// A text of its own on the form: a label, not a data text shown in a label's place.
bool IsLabel(const TControl& control) {
    return dynamic_cast<const TLabel*>(&control) && !dynamic_cast<const TDBText*>(&control);
}

// Letters of another alphabet than ASCII's count too (their UTF-8 bytes are above 127).
bool HasLetter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return std::isalpha(byte) || byte > 127;
    });
}

// Controls that show a caption of their own, which no label beside them names.
bool HasOwnCaption(const TControl& control) {
    return dynamic_cast<const TButton*>(&control) || dynamic_cast<const TSpeedButton*>(&control) ||
           dynamic_cast<const TCheckBox*>(&control) || dynamic_cast<const TRadioButton*>(&control) ||
           dynamic_cast<const TRadioGroup*>(&control) || IsLabel(control);
}

// The label a person reads beside a control: the one the form ties to it, else the nearest free label before
// it on its parent (left of it or above it: the forms lay their controls out in reading order), unless a
// control with a label of its own stands between them.
const TLabel* LabelBeside(const TForm& form, const TControl& control) {
    if (const TLabel* tied = LabelOf(form, control)) return tied;
    const TWinControl* parent = control.Parent();
    if (!parent || HasOwnCaption(control) || IsContainer(control) || dynamic_cast<const TDBGrid*>(&control))
        return nullptr;
    int at = 0;
    while (at < parent->ControlCount() && parent->Controls(at) != &control)
        ++at;
    for (int i = at - 1; i >= 0; --i) {
        const TControl& before = *parent->Controls(i);
        if (!before.Showing()) continue;
        if (IsContainer(before)) return nullptr;
        if (IsLabel(before)) {
            // A label without a letter ("-", "0,00") shows a value, not what the control is.
            const auto& label = dynamic_cast<const TLabel&>(before);
            return label.FocusControl || !HasLetter(label.Caption()) ? nullptr : &label;
        }
        if (LabelOf(form, before)) return nullptr;
    }
    return nullptr;
}

// A label shown beside the control it names instead of on its own.
bool NamesAControl(const TForm& form, const TLabel& label) {
    if (label.FocusControl) return label.FocusControl->Showing();
    const TWinControl* parent = label.Parent();
    if (!parent) return false;
    for (int i = 0; i < parent->ControlCount(); ++i)
        if (const TControl& c = *parent->Controls(i); &c != &label && c.Showing() && LabelBeside(form, c) == &label)
            return true;
    return false;
}

// Rows of cells in columns as wide as their widest cell, " | " between them, so that every cell shows.
void AlignedRows(const std::vector<std::vector<std::string>>& rows, std::ostream& out) {
    std::vector<int> widths;
    for (const std::vector<std::string>& row : rows)
        for (size_t c = 0; c < row.size(); ++c) {
            if (widths.size() <= c) widths.push_back(0);
            widths[c] = std::max(widths[c], rtl::Length(row[c]));
        }
    for (const std::vector<std::string>& row : rows) {
        for (size_t c = 0; c < row.size(); ++c) {
            out << (c ? " | " : "") << row[c];
            if (c + 1 < row.size()) out << std::string(static_cast<size_t>(widths[c] - rtl::Length(row[c])), ' ');
        }
        out << "\n";
    }
}

// "NAME (focused; current row N; selected rows A, B):", counting from 1, and the rows under their header.
void GridState(const TDBGrid& grid, bool focused, std::ostream& out) {
    std::string state = focused ? "focused" : "";
    if (grid.CurrentRow() >= 0) {
        state += (state.empty() ? "" : "; ") + ("current row " + std::to_string(grid.CurrentRow() + 1));
        std::string selected;
        for (int r = 0; r < grid.RowCount(); ++r)
            if (grid.RowSelected(r)) selected += (selected.empty() ? "" : ", ") + std::to_string(r + 1);
        if (!selected.empty()) state += "; selected rows " + selected;
    }
    out << grid.Name() << (state.empty() ? "" : " (" + state + ")") << ":\n";
    std::vector<std::vector<std::string>> rows(1);
    for (int c = 0; c < grid.ColumnCount(); ++c)
        rows[0].push_back(grid.ColumnTitle(c));
    for (int r = 0; r < grid.RowCount(); ++r) {
        rows.emplace_back();
        for (int c = 0; c < grid.ColumnCount(); ++c)
            rows.back().push_back(grid.CellText(r, c));
    }
    AlignedRows(rows, out);
}

// A button reads as its caption; one that shows only a picture, as the hint it gives.
std::string ButtonText(const TControl& control) {
    const std::string caption = Shown(control.Text());
    if (!caption.empty() || control.Hint.empty()) return caption;
    return control.Hint + " (hint)";
}

std::string ValueOf(const TControl& control) {
    if (dynamic_cast<const TButton*>(&control) || dynamic_cast<const TSpeedButton*>(&control))
        return ButtonText(control);
    if (const auto* box = dynamic_cast<const TCheckBox*>(&control))
        return (box->Checked() ? "[x] " : "[ ] ") + Shown(box->Caption());
    if (const auto* radio = dynamic_cast<const TRadioButton*>(&control))
        return (radio->Checked() ? "(o) " : "( ) ") + Shown(radio->Caption());
    if (const auto* group = dynamic_cast<const TRadioGroup*>(&control))
        return group->ItemIndex() >= 0 ? Shown(group->Items()[group->ItemIndex()]) : std::string();
    if (const auto* pages = dynamic_cast<const TPageControl*>(&control))
        return pages->ActivePage() ? Shown(pages->ActivePage()->Caption()) : std::string();
    if (const auto* status = dynamic_cast<const TStatusBar*>(&control)) return status->SimpleText;
    // What a person typed or a field holds is shown as it is; a caption without its accelerator mark.
    if (dynamic_cast<const TCustomEdit*>(&control) || dynamic_cast<const TDBLookupComboBox*>(&control))
        return control.Text();
    return Shown(control.Text());
}

// A list box's items under it, one a line, "*" marking the selected ones.
void ItemsState(const TListBox& box, std::ostream& out) {
    for (int i = 0; i < box.Items().Count(); ++i) {
        const bool selected = box.MultiSelect ? box.Selected(i) : i == box.ItemIndex();
        out << (selected ? "  * " : "    ") << box.Items()[i] << "\n";
    }
}

void ControlsState(const TForm& form, const TWinControl& parent, std::ostream& out) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        const TControl& control = *parent.Controls(i);
        if (!control.Showing()) continue;
        const bool focused = form.ActiveControl() == &control;
        if (const auto* grid = dynamic_cast<const TDBGrid*>(&control)) {
            GridState(*grid, focused, out);
            continue;
        }
        const auto* label = dynamic_cast<const TLabel*>(&control);
        if (!IsContainer(control) && !(label && IsLabel(control) && NamesAControl(form, *label))) {
            out << control.Name();
            if (const TLabel* named = LabelBeside(form, control)) out << " [" << Shown(named->Caption()) << "]";
            out << ": " << ValueOf(control) << (control.Usable() ? "" : " (disabled)") << (focused ? " (focused)" : "")
                << "\n";
            if (const auto* box = dynamic_cast<const TListBox*>(&control)) ItemsState(*box, out);
        }
        if (const auto* win = dynamic_cast<const TWinControl*>(&control)) ControlsState(form, *win, out);
    }
}

} // namespace

rtl::TComponent& Find(TForm& form, const std::string& name) {
    rtl::TComponent* found =
        name.find('.') != std::string::npos ? Screen().FindGlobalComponent(name) : form.FindComponent(name);
    if (!found) throw rtl::Exception(form.Name() + " has no component " + name);
    return *found;
}

void Click(TForm& form, const std::string& name) {
    if (auto* item = dynamic_cast<TMenuItem*>(&Find(form, name))) return user::Click(*item);
    user::Click(FindAs<TControl>(form, name, "a control or a menu item"));
}

void DoubleClick(TForm& form, const std::string& name) { user::DoubleClick(FindAs<TControl>(form, name, "a control")); }

void Focus(TForm& form, const std::string& name) { user::Focus(FindAs<TWinControl>(form, name, "a window control")); }

void Type(TForm& form, const std::string& name, const std::string& text) {
    user::Type(FindAs<TWinControl>(form, name, "a window control"), text);
}

void SetText(TForm& form, const std::string& name, const std::string& text) {
    TWinControl& control = FindAs<TWinControl>(form, name, "a window control");
    user::Focus(control);
    // As a person selects the whole text first: a control that had the focus keeps no part of it.
    if (auto* edit = dynamic_cast<TCustomEdit*>(&control)) edit->SelectAll();
    user::Type(control, text);
    // Typing nothing leaves the selected text; a person clears it with Backspace.
    if (text.empty()) user::PressKey(*control.ParentForm(), VK_BACK);
}

void Key(TForm& form, uint16_t key, TShiftState shift) { user::PressKey(form, key, shift); }

void KeyOn(TForm& form, const std::string& name, uint16_t key, TShiftState shift) {
    TWinControl& control = FindAs<TWinControl>(form, name, "a window control");
    if (form.ActiveControl() != &control) user::Focus(control);
    user::PressKey(*control.ParentForm(), key, shift);
}

void Select(TForm& form, const std::string& name, int index) {
    user::Select(FindAs<TControl>(form, name, "a control"), index);
}

void Choose(TForm& form, const std::string& name, const std::string& item) {
    TControl& control = FindAs<TControl>(form, name, "a control");
    const std::vector<std::string> items = Items(control);
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == item || Shown(items[i]) == item) return user::Select(control, static_cast<int>(i));
    std::string known;
    for (const std::string& each : items)
        known += (known.empty() ? "" : ", ") + ("\"" + Shown(each) + "\"");
    throw rtl::Exception(name + " has no item \"" + item + "\"" + (known.empty() ? "" : " (it has " + known + ")"));
}

void Tick(TForm& form, const std::string& name, bool ticked) {
    TCheckBox& box = FindAs<TCheckBox>(form, name, "a check box");
    if (box.Checked() != ticked) user::Click(box);
}

void ChooseRows(TForm& form, const std::string& grid, const std::vector<int>& rows) {
    TDBGrid& view = FindAs<TDBGrid>(form, grid, "a grid");
    for (size_t i = 0; i < rows.size(); ++i)
        user::ClickCell(view, GridRow(view, rows[i]), view.SelectedIndex(), i ? ssCtrl : 0);
}

void DoubleClickRow(TForm& form, const std::string& grid, int row) {
    TDBGrid& view = FindAs<TDBGrid>(form, grid, "a grid");
    user::ClickCell(view, GridRow(view, row), view.SelectedIndex());
    RunUserAction(&view, [&view] { view.DblClick(); });
}

void ClickTitle(TForm& form, const std::string& grid, const std::string& column) {
    TDBGrid& view = FindAs<TDBGrid>(form, grid, "a grid");
    user::ClickTitle(view, GridColumn(view, column));
}

void TypeInCell(TForm& form, const std::string& grid, int row, const std::string& column, const std::string& text) {
    TDBGrid& view = FindAs<TDBGrid>(form, grid, "a grid");
    const int index = GridColumn(view, column);
    const TColumn* declared = view.DeclaredColumn(index);
    if (view.ReadOnly || !(view.Options & dgEditing) || (view.Options & dgRowSelect) ||
        (declared && declared->ReadOnly))
        throw rtl::Exception("Cannot type into " + grid + ": its column " + column + " is read-only");
    user::ClickCell(view, GridRow(view, row), index);
    RunUserAction(&view, [&] {
        db::TDataSet& rows = *view.DataSource()->DataSet();
        if (!rows.CanModify()) throw rtl::Exception("Cannot type into " + grid + ": its rows are read-only");
        rows.Edit();
        rows.FieldByName(view.ColumnField(index)).SetAsString(text);
    });
}

std::string FormState(TForm& form) {
    std::ostringstream out;
    out << "form: " << form.Caption() << " (" << form.Name() << ")\n";
    ControlsState(form, form, out);
    return out.str();
}

} // namespace ui::steps
