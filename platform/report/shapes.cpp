// Shapes, lines and pictures.
#include "platform/report/shapes.h"

#include "platform/report/publish.h"

namespace report {

// Draws rectangles, lines and PNG pictures into the element's box. Both constructors turn AutoSize
// off and set a default size, and both Print methods have PlacedBox position the full Width by
// Height before they push their items. Pictures are checked on loading, so printing just passes
// the held bytes on.
TQRShape::TQRShape(rtl::TComponent* owner) : TQRPrintable(owner) {
    AutoSize = false;
    Width = 65;
    Height = 65;
}

double TQRShape::Print(const PrintContext& context, std::vector<print::Item>& out) {
    const print::Rect box = PlacedBox(Width, Height, context);
    const print::Colour pen = ToRgb(PenColor);
    switch (Shape) {
    // Outline and fill travel in one item, with the fill switched off when Transparent.
    case TQRShapeType::qrsRectangle:
        out.push_back(print::RectItem{box, double(PenWidth), pen, !Transparent, ToRgb(Color)});
        break;
    case TQRShapeType::qrsHorLine: {
        // With a top of 10 and a height of 65, the line runs at 42.5.
        const double y = box.top + box.height / 2;
        out.push_back(print::LineItem{box.left, y, box.Right(), y, double(PenWidth), pen});
        break;
    }
    case TQRShapeType::qrsVertLine: {
        const double x = box.left + box.width / 2;
        out.push_back(print::LineItem{x, box.top, x, box.Bottom(), double(PenWidth), pen});
        break;
    }
    }
    // A line also reports the bottom of its whole box, not the place where it was drawn.
    return box.Bottom();
}

TQRImage::TQRImage(rtl::TComponent* owner) : TQRPrintable(owner) {
    AutoSize = false;
    Width = 105;
    Height = 105;
}

void TQRImage::LoadPicture(std::string png) {
    // Called only for its check: it raises before picture_ is assigned, so bad bytes leave the
    // former picture in place.
    if (!png.empty()) print::PngSize(png);
    picture_ = std::move(png);
}

double TQRImage::Print(const PrintContext& context, std::vector<print::Item>& out) {
    const print::Rect box = PlacedBox(Width, Height, context);
    PrintPicture(*this, picture_, Stretch, box, out);
    return box.Bottom();
}

void PrintPicture(const TQRPrintable& element, const std::string& png, bool stretch, const print::Rect& box,
                  std::vector<print::Item>& out) {
    // The fill goes in ahead of the picture, and also prints when there is no picture.
    if (!element.Transparent) out.push_back(print::RectItem{box, 0, print::kBlack, true, ToRgb(element.Color)});
    if (!png.empty()) out.push_back(print::ImageItem{box, png, stretch});
}

namespace {

void PublishShape(rtl::ClassInfo& c) {
    PublishEnum(c, "Shape", &TQRShape::Shape,
                rtl::EnumNames{"TQRShapeType", {"qrsRectangle", "qrsHorLine", "qrsVertLine"}});
    PublishMember(c, "Pen.Width", &TQRShape::PenWidth);
    PublishColor(c, "Pen.Color", &TQRShape::PenColor);
    // Writes the same field as the inherited Color property, so whichever is set last counts.
    PublishColor(c, "Brush.Color", &TQRShape::Color);
}

void PublishImage(rtl::ClassInfo& c) { PublishMember(c, "Stretch", &TQRImage::Stretch); }

} // namespace

VALMO_DEFINE_CLASS(TQRShape, TQRPrintable, PublishShape)
VALMO_DEFINE_CLASS(TQRImage, TQRPrintable, PublishImage)

} // namespace report
