// Printable elements: band membership, fonts, and the layout of text in an element's box.
#include "platform/report/printable.h"

#include "platform/report/band.h"
#include "platform/report/publish.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/text.h"

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// Turns an element's properties into print items relative to its band's top left. PrintText picks
// the effective font, breaks the text into lines, sizes the box, has PlacedBox position it, then
// pushes fill, frame and text in that order. Element and band refer to each other, and SetParent
// changes both sides together. Widths are estimates from character counts, so line breaks and box
// sizes follow from text, font and Width alone.
constexpr double kUnitsPerPoint = print::kUnitsPerInch / 72;

void Publish(rtl::ClassInfo& c) {
    for (auto [name, member] : {std::pair{"Left", &TQRPrintable::Left}, std::pair{"Top", &TQRPrintable::Top},
                                std::pair{"Width", &TQRPrintable::Width}, std::pair{"Height", &TQRPrintable::Height}})
        PublishMember(c, name, member);
    for (auto [name, member] :
         {std::pair{"Enabled", &TQRPrintable::Enabled}, std::pair{"AlignToBand", &TQRPrintable::AlignToBand},
          std::pair{"AutoSize", &TQRPrintable::AutoSize}, std::pair{"WordWrap", &TQRPrintable::WordWrap},
          std::pair{"AutoStretch", &TQRPrintable::AutoStretch}, std::pair{"Transparent", &TQRPrintable::Transparent},
          std::pair{"ParentFont", &TQRPrintable::ParentFont}})
        PublishMember(c, name, member);
    PublishEnum(c, "Alignment", &TQRPrintable::Alignment, rtl::AlignmentNames());
    PublishColor(c, "Color", &TQRPrintable::Color);
    PublishFrame(c, &TQRPrintable::Frame);
    c.Object<TQRPrintable>("Font", [](TQRPrintable& p) -> rtl::TComponent& { return p.Font(); });
}

} // namespace

TQRPrintable::TQRPrintable(rtl::TComponent* owner) : rtl::TComponent(owner) {
    // Each change made through the font's setters clears ParentFont, so ParentFont has to be set
    // after them if the element is to follow its band again.
    font_.OnChange = [this] { ParentFont = false; };
}

// Leaves the band first, so that the band is not left holding a pointer to a destroyed element.
TQRPrintable::~TQRPrintable() { SetParent(nullptr); }

void TQRPrintable::SetParent(TQRCustomBand* band) {
    // Setting the same band again changes nothing; without this check the element would be removed
    // and inserted anew.
    if (band == parent_) return;
    if (parent_) parent_->RemovePrintable(this);
    parent_ = band;
    if (parent_) parent_->InsertPrintable(this);
}

void TQRPrintable::SetParentComponent(rtl::TComponent* parent) {
    // The cast gives null for a null parent as well as for a component that is no band, so both
    // raise; taking an element off its band goes through SetParent(nullptr).
    auto* band = dynamic_cast<TQRCustomBand*>(parent);
    if (!band)
        throw rtl::Exception((Name().empty() ? ClassName() : Name()) + " can only be placed on a report band, not on " +
                             (parent ? parent->Name() : std::string("nothing")));
    SetParent(band);
}

print::Font TQRPrintable::EffectiveFont() const {
    // Without a band there is nothing to follow, so the element's own font serves even while
    // ParentFont is set.
    if (ParentFont && parent_) return parent_->EffectiveFont();
    return font_.PageFont();
}

print::Rect TQRPrintable::PlacedBox(double width, double height, const PrintContext& context) const {
    double left = Left;
    // Left is ignored here: in a band 718 wide, a box 100 wide starts at 0, 618 or 309 for left,
    // right or centre.
    if (AlignToBand) {
        left = Alignment == TAlignment::taLeftJustify    ? 0
               : Alignment == TAlignment::taRightJustify ? context.bandWidth - width
                                                         : (context.bandWidth - width) / 2;
    } else if (width != Width) {
        // A box sized to its text keeps the side its alignment names.
        if (Alignment == TAlignment::taRightJustify) left = Right() - width;
        // With Left 10, Width 65 and a text 45 wide, the box starts at 20 when centred and at 30
        // when right-aligned.
        if (Alignment == TAlignment::taCenter) left = Left + (Width - width) / 2;
    }
    return {left, double(Top), width, height};
}

void TQRPrintable::PrintBox(const print::Rect& box, std::vector<print::Item>& out, bool background) const {
    if (background && !Transparent) out.push_back(print::RectItem{box, 0, print::kBlack, true, ToRgb(Color)});
    const double w = Frame.Width;
    const print::Colour c = ToRgb(Frame.Color);
    if (Frame.DrawTop) out.push_back(print::LineItem{box.left, box.top, box.Right(), box.top, w, c});
    if (Frame.DrawBottom) out.push_back(print::LineItem{box.left, box.Bottom(), box.Right(), box.Bottom(), w, c});
    if (Frame.DrawLeft) out.push_back(print::LineItem{box.left, box.top, box.left, box.Bottom(), w, c});
    if (Frame.DrawRight) out.push_back(print::LineItem{box.Right(), box.top, box.Right(), box.Bottom(), w, c});
}

double TQRPrintable::PrintText(const std::string& text, const PrintContext& context,
                               std::vector<print::Item>& out) const {
    const print::Font font = EffectiveFont();
    const double lineHeight = LineHeight(font);
    // Wrapping measures against Width, the designed width, since the box's final width is known
    // only afterwards.
    const std::vector<std::string> lines = TextLines(text, Width, font, WordWrap);
    double width = Width;
    // Wrapped text keeps Width even with AutoSize, because its lines were broken to fit that
    // width.
    if (AutoSize && !WordWrap) {
        width = 0;
        for (const std::string& line : lines)
            width = std::max(width, TextWidth(line, font));
    }
    double height = Height;
    // Stretching only grows the box: three lines of 17 turn a Height of 17 into 51, while one line
    // leaves a Height of 40 alone.
    if (AutoStretch) height = std::max(height, lines.size() * lineHeight);
    const print::Rect box = PlacedBox(width, height, context);
    PrintBox(box, out, true);
    const print::Alignment alignment = Alignment == TAlignment::taRightJustify ? print::Alignment::Right
                                       : Alignment == TAlignment::taCenter     ? print::Alignment::Center
                                                                               : print::Alignment::Left;
    // With lines of 17 in a box 40 high, the second line ends at 34 and prints; the third would
    // end at 51, beyond 40.5, and stops the loop.
    for (size_t i = 0; i < lines.size(); ++i) {
        // Without stretching, only the lines the box holds (the first one always).
        if (i > 0 && (i + 1) * lineHeight > height + 0.5) break;
        print::TextItem item;
        item.box = {box.left, box.top + i * lineHeight, box.width, lineHeight};
        item.text = lines[i];
        item.font = font;
        item.alignment = alignment;
        // A box sized to its text has only an estimated width, so clipping to it could cut real
        // glyphs; a box of fixed width does clip.
        item.clip = !AutoSize || WordWrap;
        item.measured = TextWidth(lines[i], font);
        out.push_back(std::move(item));
    }
    return box.Bottom();
}

double TextWidth(const std::string& text, const print::Font& font) {
    // At 96 units to the inch, ten characters of 10 points come to about 73 units, or 80 in bold.
    return rtl::Length(text) * font.size * kUnitsPerPoint * (font.bold ? 0.6 : 0.55);
}

// Rounds up to whole units: 10 points at 96 units to the inch give 16.67, so 17.
double LineHeight(const print::Font& font) { return std::ceil(font.size * kUnitsPerPoint * 1.25); }

std::vector<std::string> TextLines(const std::string& text, double width, const print::Font& font, bool wrap) {
    rtl::TStringList paragraphs;
    paragraphs.SetText(text);
    std::vector<std::string> lines;
    // Empty text still gives one empty line, so the result always has a first line.
    if (paragraphs.Count() == 0) lines.emplace_back();
    // At least one character per line, even in a box narrower than a character; with zero, the
    // loop below would cut nothing off and never end.
    const int perLine = std::max(1, static_cast<int>(width / TextWidth("x", font)));
    for (int p = 0; p < paragraphs.Count(); ++p) {
        // Works on whole characters, so a cut cannot fall inside a multi-byte one.
        std::u32string rest = rtl::ToChars(paragraphs[p]);
        if (!wrap || static_cast<int>(rest.size()) <= perLine) {
            lines.push_back(rtl::FromChars(rest));
            continue;
        }
        while (static_cast<int>(rest.size()) > perLine) {
            // The search includes the position just past a full line: with 5 per line, "hello
            // world" has its blank at index 5 and gives "hello" and "world".
            size_t cut = rest.rfind(U' ', perLine);
            // A blank at index 0 does not count, as cutting there would give an empty line.
            const bool atBlank = cut != std::u32string::npos && cut > 0;
            if (!atBlank) cut = perLine;
            lines.push_back(rtl::FromChars(rest.substr(0, cut)));
            // The blank at the break is dropped, while a cut inside a word keeps every character.
            rest = rest.substr(atBlank ? cut + 1 : cut);
        }
        // A blank ending the text can leave nothing over, and that adds no empty line.
        if (!rest.empty()) lines.push_back(rtl::FromChars(rest));
    }
    return lines;
}

VALMO_DEFINE_CLASS(TQRPrintable, rtl::TComponent, Publish)

} // namespace report
