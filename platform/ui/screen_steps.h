// What a person does on a form, by the components' names: the steps that the tests' scripted driver and the
// host program's screen scripts both take. A name is a component of the form, or "Form.Component" for
// another form. A name the form does not have, a component of another kind, or a step a person could not
// take (a hidden or disabled control, an item or row that is not there) raises Exception saying so.
#pragma once

#include "platform/ui/types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rtl {
class TComponent;
}

namespace ui {

class TForm;

namespace steps {

rtl::TComponent& Find(TForm& form, const std::string& name);

// A control is clicked as a person clicks it; a menu item as its menu does.
void Click(TForm& form, const std::string& name);
void DoubleClick(TForm& form, const std::string& name);
void Focus(TForm& form, const std::string& name);
// Focuses the control (its text selected) and types the text; "\r" is Enter, "\t" Tab.
void Type(TForm& form, const std::string& name, const std::string& text);
// As Type, so that the text replaces the control's; an empty text clears it.
void SetText(TForm& form, const std::string& name, const std::string& text);
// A key stroke on the focused control, or on the named control after focusing it.
void Key(TForm& form, uint16_t key, TShiftState shift);
void KeyOn(TForm& form, const std::string& name, uint16_t key, TShiftState shift);
void Select(TForm& form, const std::string& name, int index);
// A combo box's or list box's item, a radio group's item or a page control's tab, by its text.
void Choose(TForm& form, const std::string& name, const std::string& item);
// Clicks a check box when it is not already ticked (or unticked).
void Tick(TForm& form, const std::string& name, bool ticked);

// Grid rows count from 1. The first row is clicked, the others added with Ctrl (a grid without multiple
// selection keeps the last): the last one is current.
void ChooseRows(TForm& form, const std::string& grid, const std::vector<int>& rows);
void DoubleClickRow(TForm& form, const std::string& grid, int row);
// COLUMN is the column's title or field name.
void ClickTitle(TForm& form, const std::string& grid, const std::string& column);
// Clicks the cell and types the text into its field; a read-only grid or column refuses it.
void TypeInCell(TForm& form, const std::string& grid, int row, const std::string& column, const std::string& text);

// The form as a person sees it: "form: CAPTION (NAME)"; then each visible control in the order of its
// parent, "NAME [LABEL]: VALUE" with the label the form ties to it (its FocusControl; such a label is not
// listed itself), " (disabled)" after a disabled one and " (focused)" after the focused one; a list box's
// items under it, one a line, "*" marking the selected; each grid as "NAME (focused; current row N;
// selected rows A, B):" and its rows as tab-separated lines under a header of column titles.
std::string FormState(TForm& form);

} // namespace steps
} // namespace ui
