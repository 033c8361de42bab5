// Graphic elements: shapes and lines, and pictures (PNG) held by the element.
#pragma once

#include "platform/report/printable.h"

#include <string>

namespace report {

// A rectangle, or a horizontal or vertical line through the middle of the element's box.
class TQRShape : public TQRPrintable {
    VALMO_COMPONENT_CLASS(TQRShape)
public:
    explicit TQRShape(rtl::TComponent* owner);
    TQRShapeType Shape = TQRShapeType::qrsRectangle;
    int PenWidth = 1;
    TColor PenColor = clBlack;
    // The rectangle's fill; none when Transparent.
    double Print(const PrintContext& context, std::vector<print::Item>& out) override;
};

// A picture drawn into the box, scaled to it when stretched.
class TQRImage : public TQRPrintable {
    VALMO_COMPONENT_CLASS(TQRImage)
public:
    explicit TQRImage(rtl::TComponent* owner);
    bool Stretch = false;
    // Raises rtl::Exception when the bytes are not a PNG picture; an empty text clears the picture.
    void LoadPicture(std::string png);
    const std::string& Picture() const { return picture_; }
    double Print(const PrintContext& context, std::vector<print::Item>& out) override;

private:
    std::string picture_;
};

// A picture item for the bytes (nothing when empty), as TQRImage and data pictures print it.
void PrintPicture(const TQRPrintable& element, const std::string& png, bool stretch, const print::Rect& box,
                  std::vector<print::Item>& out);

} // namespace report
