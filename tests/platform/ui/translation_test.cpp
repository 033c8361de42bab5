// The translation dispatcher and the captions that follow its language.
#include "platform/i18n/translation.h"

#include "platform/ui/form.h"
#include "platform/ui/form_loader.h"
#include "platform/ui/menus.h"

#include <gtest/gtest.h>

namespace {

// Loads a dialog whose captions and messages come from a language component, then switches the
// language at a dispatcher in a data module and checks that the texts follow. The resource refers
// to the dispatcher by module and component name. Some texts are missing in some languages, which
// shows what remains or is used instead. A second test frees a dispatcher while a component is
// still linked to it.
constexpr const char* kDialog = R"(
object F_Dialog: TForm
  object Novo1: TMenuItem
    Caption = '&Novo'
  end
  object Grava1: TMenuItem
    Caption = '&Grava'
  end
  object siLang1: TsiLang
    LangDispatcher = F_Module.Dispatcher1
    Captions = <
      item
        Name = 'Novo1'
        Portuguese = '&Novo'
        Spanish = '&Nuevo'
        English = '&New'
      end
      item
        Name = 'Grava1'
        Portuguese = '&Grava'
      end
      item
        Name = 'F_Dialog.Caption'
        Portuguese = 'Diálogo'
        English = 'Dialog'
      end>
    Messages = <
      item
        Name = 'Apagar'
        Portuguese = 'Deseja excluir registro?'
        English = 'Do you delete record?'
      end>
  end
end)";

TEST(Translation, CaptionsFollowTheDispatchersLanguage) {
    ui::TDataModule module(nullptr);
    // Both names must be set before the dialog's resource is applied, because LangDispatcher is
    // resolved through them.
    module.SetName("F_Module");
    auto* dispatcher = new i18n::TsiLangDispatcher(&module);
    dispatcher->SetName("Dispatcher1");
    dispatcher->SetActiveLanguage(3);
    ui::TForm dialog(nullptr);
    ui::ApplyFormResource(dialog, kDialog, "dialog");
    auto& lang = dialog.Member<i18n::TsiLang>("siLang1");
    auto& novo = dialog.Member<ui::TMenuItem>("Novo1");
    auto& grava = dialog.Member<ui::TMenuItem>("Grava1");
    // The rows depend on their order: "Dialog" in the second row is left over from the English
    // first row. A message without a Spanish text falls back to Portuguese instead.
    const std::tuple<int, const char*, const char*, const char*> cases[] = {
        {3, "&New", "Dialog", "Do you delete record?"},
        {2, "&Nuevo", "Dialog", "Deseja excluir registro?"}, // no Spanish text: the caption stays
        {1, "&Novo", "Diálogo", "Deseja excluir registro?"},
    };
    for (const auto& [language, caption, formCaption, message] : cases) {
        dispatcher->SetActiveLanguage(language);
        EXPECT_EQ(novo.Caption, caption);
        EXPECT_EQ(grava.Caption, "&Grava");
        EXPECT_EQ(dialog.Caption(), formCaption);
        EXPECT_EQ(lang.GetText("Apagar"), message);
    }
    try {
        // Languages run from 1 to 3, so 4 is the first number past the end.
        dispatcher->SetActiveLanguage(4);
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "Language 4 does not exist (1 Portuguese, 2 Spanish, 3 English)");
    }
}

TEST(Translation, FreedDispatcherUnlinksItsComponents) {
    ui::TForm dialog(nullptr);
    auto* lang = new i18n::TsiLang(&dialog);
    {
        // The inner block ends the dispatcher's life before lang's, which must then report null
        // instead of a pointer to a dead local.
        i18n::TsiLangDispatcher dispatcher(nullptr);
        lang->SetDispatcher(&dispatcher);
        EXPECT_EQ(lang->Dispatcher(), &dispatcher);
    }
    EXPECT_EQ(lang->Dispatcher(), nullptr);
}

} // namespace
