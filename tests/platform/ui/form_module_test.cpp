// Form resources built into a module are registered while it is loaded and gone once it is unloaded.
#include "platform/rtl/dynamic_library.h"
#include "platform/ui/form_registry.h"

#include <gtest/gtest.h>

namespace {

TEST(FormModule, ResourcesLiveAsLongAsTheirModule) {
    EXPECT_EQ(ui::FormResources::Find("fixture_module_form"), nullptr);
    {
        rtl::DynamicLibrary module(std::string(VALMO_PLUGIN_DIR) + "/libvalmo_form_module_fixture.so");
        const ui::FormResourceEntry* entry = ui::FormResources::Find("fixture_module_form");
        ASSERT_NE(entry, nullptr);
        EXPECT_NE(entry->text.find("Caption = 'Do módulo'"), std::string_view::npos);
        EXPECT_EQ(ui::FormResources::ForClass("TForm"), entry);
    }
    EXPECT_EQ(ui::FormResources::Find("fixture_module_form"), nullptr);
}

} // namespace
