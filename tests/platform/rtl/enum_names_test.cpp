// Enumerations and sets by name.
#include "platform/rtl/enum_names.h"

#include "tests/error_of.h"

#include <gtest/gtest.h>

namespace {

// Checks the mapping between enumeration names and ordinals, which count from 0 in list order, and
// sets held as a mask in which element n is bit n. Names are matched without regard to case or
// outer blanks. The type name given first is the one the error texts quote.
const rtl::EnumNames kOrientations{"TPrinterOrientation", {"poPortrait", "poLandscape"}};
const rtl::EnumNames kStyles{"TFontStyle", {"fsBold", "fsItalic", "fsUnderline"}};

TEST(EnumNames, NamesAndValuesBothWays) {
    EXPECT_EQ(kOrientations.Value(" POLANDSCAPE "), 1);
    EXPECT_EQ(kOrientations.Name(0), "poPortrait");
    EXPECT_EQ(kOrientations.ValueOf(rtl::Variant(1)), 1);
    EXPECT_EQ(kOrientations.ValueOf(rtl::Variant(std::string("poLandscape"))), 1);
    EXPECT_EQ(testsupport::ErrorOf([] { kOrientations.Value("sideways"); }),
              "'sideways' is not a valid TPrinterOrientation");
    EXPECT_EQ(testsupport::ErrorOf([] { kOrientations.Name(2); }), "TPrinterOrientation value out of range (2)");
}

TEST(EnumNames, SetsAreBitMasksWithOrWithoutBrackets) {
    // fsBold is bit 0 and fsUnderline bit 2, so the mask is 1 + 4 = 5.
    EXPECT_EQ(kStyles.SetValue("[fsBold, fsUnderline]"), 5);
    EXPECT_EQ(kStyles.SetValue("fsItalic"), 2);
    EXPECT_EQ(kStyles.SetValue("[]"), 0);
    EXPECT_EQ(testsupport::ErrorOf([] { kStyles.SetValue("[fsBold, fsWide]"); }), "'fsWide' is not a valid TFontStyle");
}

} // namespace
