// Fonts, brushes and the canvas that drawing events receive; headless, they hold what would be drawn.
#pragma once

#include "platform/rtl/component.h"
#include "platform/ui/types.h"

#include <functional>
#include <string>

namespace ui {

// Font styles as bits of TFont::Style.
constexpr int fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8;

// A font: a sub-component of the control that shows text with it.
class TFont : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TFont)
public:
    TFont() : rtl::TComponent(nullptr) {}
    TColor Color = clWindowText;
    int Size = 8;
    std::string FaceName = "MS Sans Serif"; // published as Name
    int Style = 0;
    void Assign(const TFont& other);
};

class TBrush : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TBrush)
public:
    TBrush() : rtl::TComponent(nullptr) {}
    TColor Color = clWhite;
};

// What a drawing event paints a cell with: the handler sets the brush and font; the text and rectangle
// are the cell's.
class TCanvas {
public:
    TBrush Brush;
    TFont Font;
    // Set by FillRect: the cell's background was painted with the brush.
    bool Filled = false;
    void FillRect() { Filled = true; }
};

} // namespace ui
