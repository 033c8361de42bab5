// Test fixtures for printing.
#include "print_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace printtest {

namespace fs = std::filesystem;

// Gives each test a temporary folder with a settings file and a printer folder, points
// VALMO_SETTINGS at that file, and takes the variable and the folder away again afterwards.
void PrinterTest::SetUp() {
    std::string pattern = (fs::temp_directory_path() / "valmo-print-test-XXXXXX").string();
    // mkdtemp writes the final name over the X's in pattern, so dir can be set only after it.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    printer = dir / "printer";
    fs::create_directory(printer);
    Settings("VALMO_PRINTER_FOLDER=" + printer.string() + "\n");
    setenv("VALMO_SETTINGS", (dir / "settings.ini").c_str(), 1);
}

void PrinterTest::TearDown() {
    unsetenv("VALMO_SETTINGS");
    fs::remove_all(dir);
}

void PrinterTest::Settings(const std::string& text) { std::ofstream(dir / "settings.ini") << text; }

std::vector<fs::path> PrinterTest::Printed() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(printer))
        files.push_back(entry.path());
    // A directory is listed in no particular order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::string PrinterTest::Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

} // namespace printtest
