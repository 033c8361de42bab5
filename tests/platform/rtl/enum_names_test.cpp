// Enumerations by name.
#include "platform/rtl/enum_names.h"

#include <gtest/gtest.h>

namespace {

enum class Orientation { poPortrait, poLandscape };
constexpr const char* kNames[] = {"poPortrait", "poLandscape"};

TEST(EnumNames, NamesAndValuesBothWays) {
    EXPECT_EQ(rtl::EnumFromName<Orientation>("POLANDSCAPE", kNames, "TPrinterOrientation"), Orientation::poLandscape);
    EXPECT_STREQ(rtl::EnumName(Orientation::poPortrait, kNames), "poPortrait");
    try {
        rtl::EnumFromName<Orientation>("sideways", kNames, "TPrinterOrientation");
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "'sideways' is not a valid TPrinterOrientation");
    }
}

} // namespace
