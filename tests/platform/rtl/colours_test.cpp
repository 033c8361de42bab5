// Colour names as forms and reports read them: the standard and system colours, numbers, and the error of
// an unknown name.
#include "platform/rtl/colours.h"
#include "tests/error_of.h"

#include <gtest/gtest.h>

namespace {

using namespace rtl;

TEST(Colours, NamesAndNumbersRead) {
    const struct {
        const char* text;
        TColor colour;
    } cases[] = {{"clPurple", clPurple}, {"clNavy", clNavy},     {" clnavy ", clNavy}, {"clBtnFace", clBtnFace},
                 {"clInfoBk", clInfoBk}, {"16777215", clWhite}, {"$FF", clRed},       {"-16777201", clBtnFace}};
    for (const auto& c : cases)
        EXPECT_EQ(StringToColor(c.text), c.colour) << c.text;
}

TEST(Colours, AnUnknownNameIsRefusedByName) {
    EXPECT_EQ(testsupport::ErrorOf([] { StringToColor("clRosa"); }), "'clRosa' is not a valid TColor");
    EXPECT_EQ(testsupport::ErrorOf([] { StringToColor(""); }), "'' is not a valid TColor");
}

} // namespace
