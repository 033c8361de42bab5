// Reading the size of a PNG picture from its header.
#include "platform/print/page.h"

#include "platform/rtl/exceptions.h"

namespace print {

namespace {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

int BigEndian32(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<int>(v);
}

} // namespace

ImageSize PngSize(const std::string& png) {
    // Signature (8), then the IHDR chunk: length (4), "IHDR" (4), width (4), height (4).
    if (png.size() < 24 || png.compare(0, 8, kPngSignature, 8) != 0 || png.compare(12, 4, "IHDR") != 0)
        throw rtl::Exception("The picture is not a PNG image");
    return {BigEndian32(png, 16), BigEndian32(png, 20)};
}

} // namespace print
