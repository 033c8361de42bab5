// The grid texts and the translation file that replaces them.
#include "platform/grid/localizer.h"
#include "platform/grid/units_loader.h"
#include "platform/ui/scripted_driver.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Checks that translation files replace the grid's built-in texts and that the defaults return
// when the localizer or the units loader is done. GridText reads texts shared by the whole
// process, so a test that activates a translation must end with the defaults restored, or later
// tests would see it. The path through a localizer is to load a file, choose a language if needed,
// and then activate it. The helper writes each sample file in binary mode, and its temporary
// stream is closed before the path is returned.
std::string WriteFile(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(GridLocalizer, TheChosenLanguageReplacesTheDefaults) {
    const std::string path =
        WriteFile("traducao.ini", "[English]\nscxGridNoDataInfoText=<No data>\n"
                                  "[Portuguese (Brazil)]\nscxGridNoDataInfoText=\"<Nenhum dado a exibir>\"\n");
    EXPECT_EQ(grid::GridText(grid::scxGridNoDataInfoText), "<No data to display>");
    {
        // The inner scope ends the localizer's life before the last check, which shows that its
        // destruction brings the default back.
        grid::TcxLocalizer localizer(nullptr);
        localizer.LoadFromFile(path);
        EXPECT_EQ(localizer.Languages(), (std::vector<std::string>{"English", "Portuguese (Brazil)"}));
        // Languages count from zero in file order, so 1 is the Portuguese section.
        localizer.SetLanguageIndex(1);
        EXPECT_EQ(grid::GridText(grid::scxGridNoDataInfoText), "<No data to display>"); // not active yet
        localizer.SetActive(true);
        EXPECT_EQ(grid::GridText(grid::scxGridNoDataInfoText), "<Nenhum dado a exibir>");
        EXPECT_EQ(grid::GridText(grid::scxGridSortColumnAsc), "Sort Ascending"); // not translated
    }
    EXPECT_EQ(grid::GridText(grid::scxGridNoDataInfoText), "<No data to display>");
}

TEST(GridLocalizer, BadFilesAreNamed) {
    grid::TcxLocalizer localizer(nullptr);
    localizer.SetName("cxLocalizer");
    // The text line stands before any [Language] heading, so it belongs to no language and is
    // refused.
    const std::string bad = WriteFile("ruim.ini", "sem secao=1\n");
    // Neither load succeeds, so the last case asks for a language from a localizer that has none.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { localizer.LoadFromFile("/nonexistent/traducao.ini"); },
         "Cannot read the translation file /nonexistent/traducao.ini"},
        {[&] { localizer.LoadFromFile(bad); },
         "Translation file " + bad + ", line 1: expected [Language] or Name=text"},
        {[&] { localizer.SetLanguageIndex(2); }, "cxLocalizer: the translation file has no language 2"},
    };
    for (const auto& [act, message] : cases) {
        try {
            act();
            FAIL() << message;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
}

} // namespace

namespace {

TEST(GridUnitsLoader, FinalizeRestoresTheTextsAndLeavesNothingPending) {
    const std::string path = WriteFile("uma.ini", "[Portuguese]\nscxGridClearSorting=Limpar ordem\n");
    grid::TcxLocalizer localizer(nullptr);
    localizer.LoadFromFile(path);
    localizer.SetActive(true);
    grid::TdxUnitsLoader loader;
    loader.Initialize();
    EXPECT_TRUE(loader.Pending());
    EXPECT_EQ(grid::GridText(grid::scxGridClearSorting), "Limpar ordem");
    loader.Finalize();
    // A second call is allowed and changes nothing.
    loader.Finalize();
    EXPECT_FALSE(loader.Pending());
    // The default is back although the localizer is still alive and was never deactivated.
    EXPECT_EQ(grid::GridText(grid::scxGridClearSorting), "Clear Sorting");
}

TEST(GridUnitsLoader, UnloadingWithoutFinalizeIsReported) {
    // Declared outside the inner scope so that it is there to record the message shown when the
    // loader is destroyed.
    ui::ScriptedDriver user;
    {
        grid::TdxUnitsLoader loader;
        loader.Initialize();
    }
    EXPECT_EQ(user.MessageTexts(), (std::vector<std::string>{"Need call dxFinalize before free library!"}));
}

} // namespace
