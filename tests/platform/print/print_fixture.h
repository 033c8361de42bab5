// Test fixtures for printing: a scripted print driver and a printer hand-off into a folder of the test's own.
#pragma once

#include "platform/print/page.h"
#include "platform/print/print_driver.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace printtest {

// Answers the printer set-ups from a script (accepting once it runs out) and keeps the previewed pages.
class ScriptedDriver : public print::PrintDriver {
public:
    ScriptedDriver() { print::SetPrintDriver(this); }
    ~ScriptedDriver() override { print::SetPrintDriver(nullptr); }
    bool PrinterSetup() override {
        ++setups;
        if (answers.empty()) return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Preview(const print::PageSet& pages) override { previews.push_back(pages); }
    void Warn(const std::string& text) override { warnings.push_back(text); }

    std::deque<bool> answers;
    int setups = 0;
    std::vector<print::PageSet> previews;
    std::vector<std::string> warnings;
};

// A temporary folder with a settings file named by VALMO_SETTINGS; by default it sends the printer's files
// into its "printer" sub-folder.
class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Replaces the settings file's text.
    void Settings(const std::string& text);
    // The files the printer folder received, by name.
    std::vector<std::filesystem::path> Printed() const;
    static std::string Read(const std::filesystem::path& path);

    std::filesystem::path dir;
    std::filesystem::path printer;
    ScriptedDriver driver;
};

} // namespace printtest
