// The translation dispatcher, whose active language (1 Portuguese, 2 Spanish, 3 English) every linked
// translation component follows, and the translation components, which hold per-language captions of
// their form's components and per-language messages.
#pragma once

#include "platform/rtl/collection.h"
#include "platform/rtl/component.h"

#include <string>
#include <vector>

namespace i18n {

class TsiLang;

class TsiLangDispatcher : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TsiLangDispatcher)
public:
    explicit TsiLangDispatcher(rtl::TComponent* owner) : rtl::TComponent(owner) {}
    ~TsiLangDispatcher() override;
    static constexpr int kLanguages = 3;
    // "Portuguese", "Spanish", "English" for 1, 2, 3.
    static const std::string& LanguageName(int language);
    int ActiveLanguage() const { return active_; }
    // Makes the language active in every linked component; a number outside 1..3 raises Exception.
    void SetActiveLanguage(int language);

    void Link(TsiLang* lang);
    void Unlink(TsiLang* lang);

private:
    int active_ = 1;
    std::vector<TsiLang*> linked_;
};

// One translated text: Name is a component of the form ("Sair1", whose Caption it sets, or
// "B_Sair.Hint") or a message's name; an empty language text leaves the text as it is.
class TsiLangItem : public rtl::TCollectionItem {
    VALMO_COMPONENT_CLASS(TsiLangItem)
public:
    std::string Target; // published as Name
    std::string Texts[TsiLangDispatcher::kLanguages];
};

class TsiLang : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TsiLang)
public:
    explicit TsiLang(rtl::TComponent* owner) : rtl::TComponent(owner) {}
    ~TsiLang() override;
    rtl::TTypedCollection<TsiLangItem> Captions;
    rtl::TTypedCollection<TsiLangItem> Messages;

    TsiLangDispatcher* Dispatcher() const { return dispatcher_; }
    // Links to the dispatcher and takes its language at once.
    void SetDispatcher(TsiLangDispatcher* dispatcher);
    int ActiveLanguage() const { return active_; }
    // Sets the captions of the language on the owner's components; an unknown component or property
    // raises Exception naming it.
    void SetActiveLanguage(int language);
    // The message in the active language, else its Portuguese text; empty when there is no such message.
    std::string GetText(std::string_view name) const;
    void Loaded() override;

protected:
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override;

private:
    void Apply();
    TsiLangDispatcher* dispatcher_ = nullptr;
    int active_ = 1;
};

} // namespace i18n
