// The settings file.
#include "platform/rtl/exceptions.h"
#include "platform/rtl/settings.h"
#include "tests/error_of.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using rtl::Settings;

// Checks how settings text is read and how the file is found through the environment. Names match
// without regard to case, blanks around name and value are dropped, and a line splits at its first
// equals sign, so a value may hold another. An empty value counts as present and keeps the default
// from being used.
TEST(Settings, NameValueLines) {
    const Settings s = Settings::FromText("# comment\r\n role password = s3cr=t \n;x=1\nEMPTY=\n");
    EXPECT_EQ(s.Value("ROLE PASSWORD"), "s3cr=t");
    EXPECT_TRUE(s.Has("empty"));
    EXPECT_EQ(s.Value("empty", "d"), "");
    EXPECT_FALSE(s.Has("x"));
    EXPECT_EQ(s.Value("missing", "default"), "default");
}

TEST(Settings, FileNamedByTheEnvironment) {
    const auto path = std::filesystem::temp_directory_path() / ("valmo_settings_test_" + std::to_string(getpid()) + ".ini");
    std::ofstream(path) << "PRINTER=lp0\n";
    setenv("VALMO_SETTINGS", path.c_str(), 1);
    EXPECT_EQ(Settings::FromEnvironment().Value("printer"), "lp0");
    std::filesystem::remove(path);
    // A named file that is gone raises an error, while an unset variable does not.
    EXPECT_EQ(testsupport::ErrorOf<rtl::EInOutError>([&] { Settings::FromEnvironment(); }),
              "Cannot read the settings file " + path.string() + ": No such file or directory");
    unsetenv("VALMO_SETTINGS");
    EXPECT_EQ(Settings::FromEnvironment().Value("printer", "none"), "none");
}

} // namespace
