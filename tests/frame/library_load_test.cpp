// What the library's load leaves: the six library-wide objects in their order, Database1 as configured,
// the library's own short date format, and the kept load error that the first export raises once.
#include "frame/library_objects.h"
#include "frame/load_error.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/format.h"

#include <gtest/gtest.h>

namespace {

TEST(LibraryLoad, CreatesTheSixObjectsInOrderOwnedByTheLibrarysApplication) {
    const ui::TApplication& application = frame::LibraryApplication();
    std::vector<std::string> names;
    for (int i = 0; i < application.ComponentCount(); ++i)
        names.push_back(application.Components(i)->Name());
    const std::vector<std::string> expected = {
        "F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5", "F_PesquisaGlobal5Report",
        "F_Erro",           "DataModule_Library"};
    ASSERT_GE(names.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 6), expected);
    EXPECT_NE(&application, &ui::Application()) << "the library keeps an application object of its own";
    EXPECT_EQ(frame::F_Erro->Owner(), &application);
}

TEST(LibraryLoad, Database1IsTheClosedAliasDataBaseWithItsConfiguredParameters) {
    const db::TDatabase& database = *frame::DataModule().Database1;
    EXPECT_EQ(database.DatabaseName(), "Data_Base");
    EXPECT_EQ(database.DriverName, "ORACLE");
    EXPECT_FALSE(database.LoginPrompt);
    EXPECT_EQ(database.SessionName(), "Default");
    EXPECT_EQ(database.Params().Values("DEFAULT COMPANY"), "1");
    EXPECT_EQ(database.Params().Values("SQLPASSTHRU MODE"), "SHARED AUTOCOMMIT");
    EXPECT_EQ(database.Params().Values("BLOB SIZE"), "8192");
    EXPECT_EQ(frame::DataModule().siLangDispatcher_Main->ActiveLanguage(), 1);
    EXPECT_FALSE(frame::DataModule().cxLocalizer->Active()) << "no translation file beside the test program";
}

// The caller's settings (here the test program's, as the host's would be) are set to another format first:
// the library's stay its own.
TEST(LibraryLoad, TheLibraryKeepsItsOwnShortDateFormat) {
    rtl::TFormatSettings& callers = rtl::FormatSettings();
    const std::string kept = callers.ShortDateFormat;
    callers.ShortDateFormat = "mm/dd/yy";
    EXPECT_NE(&frame::LibraryFormatSettings(), &callers);
    EXPECT_EQ(frame::LibraryFormatSettings().ShortDateFormat, "dd/mm/yyyy");
    EXPECT_EQ(rtl::DateToStr(rtl::EncodeDate(2026, 3, 7), frame::LibraryFormatSettings()), "07/03/2026");
    callers.ShortDateFormat = kept;
}

// Guards the mend: a load cannot raise, so its first error waits for the first export, which raises it once.
TEST(LibraryLoad, TheFirstLoadErrorIsRaisedOnceByTheNextExport) {
    frame::KeepLoadError(std::make_exception_ptr(rtl::EInOutError("Cannot read traducaodevexpress.ini")));
    frame::KeepLoadError(std::make_exception_ptr(rtl::Exception("later error")));
    try {
        frame::RaiseLoadError();
        ADD_FAILURE() << "no error";
    } catch (const rtl::EInOutError& e) {
        EXPECT_EQ(e.Message(), "Cannot read traducaodevexpress.ini");
    }
    EXPECT_NO_THROW(frame::RaiseLoadError());
}

} // namespace
