// The base of everything a band prints: position and size in screen units, alignment, font, visibility,
// frame and background, and the text layout (automatic size, word wrap, stretching) of text elements.
#pragma once

#include "platform/print/page.h"
#include "platform/report/types.h"
#include "platform/rtl/datetime.h"

#include <string>
#include <vector>

namespace report {

class TQRCustomBand;
class TQuickRep;

// What an element knows of the moment its band prints.
struct PrintContext {
    const TQuickRep* report = nullptr;
    int pageNumber = 0;
    int detailNumber = 0; // records of the report's dataset printed so far
    rtl::TDateTime printedAt = 0;
    double bandWidth = 0;
};

class TQRPrintable : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TQRPrintable)
public:
    explicit TQRPrintable(rtl::TComponent* owner);
    ~TQRPrintable() override;

    TQRCustomBand* Parent() const { return parent_; }
    // Moves the element onto the band (null takes it off); the band frees its elements.
    void SetParent(TQRCustomBand* band);
    void SetParentComponent(rtl::TComponent* parent) override;

    int Left = 0, Top = 0, Width = 65, Height = 17;
    bool Enabled = true;
    TAlignment Alignment = TAlignment::taLeftJustify;
    // Places the element at the band's left, right or centre, as Alignment says.
    bool AlignToBand = false;
    // The text's own width instead of Width, kept at the side Alignment names.
    bool AutoSize = true;
    // Long text breaks into lines at blanks; AutoStretch grows the element (and its band) to hold them all.
    bool WordWrap = false;
    bool AutoStretch = false;
    bool Transparent = true;
    TColor Color = clWhite;
    TQRFrame Frame;

    // The element's own font; changing it stops the element from following its band's font.
    TQRFont& Font() { return font_; }
    bool ParentFont = true;
    print::Font EffectiveFont() const;

    int Right() const { return Left + Width; }

    // Adds the element's items, relative to its band's top left, and gives the bottom it reached.
    virtual double Print(const PrintContext& context, std::vector<print::Item>& out) = 0;

protected:
    // Lays the text out in the element's box (lines at line breaks and, with WordWrap, at blanks).
    double PrintText(const std::string& text, const PrintContext& context, std::vector<print::Item>& out) const;
    // Background and frame of a box.
    void PrintBox(const print::Rect& box, std::vector<print::Item>& out, bool background) const;
    print::Rect PlacedBox(double width, double height, const PrintContext& context) const;

private:
    TQRCustomBand* parent_ = nullptr;
    TQRFont font_;
};

// Text metrics of the layout: an average character width and a line height from the font size.
double TextWidth(const std::string& text, const print::Font& font);
double LineHeight(const print::Font& font);
// The text's lines for a box of the width: line breaks kept, and with wrap, words moved to the next line
// (a word wider than the box is cut).
std::vector<std::string> TextLines(const std::string& text, double width, const print::Font& font, bool wrap);

} // namespace report
