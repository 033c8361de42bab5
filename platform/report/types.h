// Value types of the report engine: colours, fonts, frames, alignments and the enumerations that form
// resources set by name.
#pragma once

#include "platform/print/page.h"
#include "platform/rtl/colours.h"
#include "platform/rtl/component.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace report {

// Colours and their names are the platform's (platform/rtl/colours.h), as forms read them.
using rtl::StringToColor;
using rtl::TColor;
using rtl::clBlack, rtl::clBlue, rtl::clGray, rtl::clGreen, rtl::clMaroon, rtl::clNavy, rtl::clRed, rtl::clSilver,
    rtl::clWhite, rtl::clYellow;
print::Colour ToRgb(TColor colour);

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TPrinterOrientation { poPortrait, poLandscape };
enum class TQRPaperSize { A4, Letter };
enum class TQRBandType {
    rbTitle,
    rbPageHeader,
    rbColumnHeader,
    rbDetail,
    rbGroupHeader,
    rbGroupFooter,
    rbSubDetail,
    rbSummary,
    rbPageFooter
};
enum class TQRSysDataType { qrsDate, qrsTime, qrsDateTime, qrsPageNumber, qrsReportTitle, qrsDetailNo };
enum class TQRShapeType { qrsRectangle, qrsHorLine, qrsVertLine };

// Font style bits, as resources write them: "[fsBold, fsItalic]".
enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4 };

// A font sub-object of a band or element; any change is told to the holder (which then stops following
// its parent's font).
class TQRFont : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TQRFont)
public:
    TQRFont() : rtl::TComponent(nullptr) {}
    std::string FontName() const { return font_.name; }
    double Size() const { return font_.size; }
    TColor Color() const { return colour_; }
    int Style() const;
    void SetFontName(std::string name) { font_.name = std::move(name), Changed(); }
    void SetSize(double size) { font_.size = size, Changed(); }
    void SetColor(TColor colour) { colour_ = colour, Changed(); }
    void SetStyle(int style);
    print::Font PageFont() const;

    std::function<void()> OnChange;

private:
    void Changed() {
        if (OnChange) OnChange();
    }
    print::Font font_;
    TColor colour_ = clBlack;
};

// Lines drawn on a band's or element's edges.
struct TQRFrame {
    bool DrawTop = false, DrawBottom = false, DrawLeft = false, DrawRight = false;
    int Width = 1;
    TColor Color = clBlack;
};

} // namespace report
