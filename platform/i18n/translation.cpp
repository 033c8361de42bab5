// The translation dispatcher and translation components.
#include "platform/i18n/translation.h"

#include "platform/rtl/text.h"
#include "platform/ui/loading.h"

#include <algorithm>

namespace i18n {

namespace {

// Keeps the captions and messages of forms in one chosen language. A dispatcher holds the active
// language and a list of linked components, and passes each change on to them; each component then
// writes its captions into its owner's components by property name, while messages are looked up
// on request. Dispatcher and component point at each other, so linking, unlinking and both
// destructors must keep the two sides in step. Languages count from 1 and the text arrays from 0,
// which is why a number is checked before it is stored or used as an index.
void CheckLanguage(int language) {
    if (language < 1 || language > TsiLangDispatcher::kLanguages)
        throw rtl::Exception("Language " + std::to_string(language) +
                             " does not exist (1 Portuguese, 2 Spanish, 3 English)");
}

} // namespace

const std::string& TsiLangDispatcher::LanguageName(int language) {
    // These names also become the published property names of a translation item, so renaming one
    // changes what resources must contain. A further language needs both a name here and a higher
    // kLanguages.
    static const std::string names[] = {"Portuguese", "Spanish", "English"};
    CheckLanguage(language);
    return names[language - 1];
}

TsiLangDispatcher::~TsiLangDispatcher() {
    // The loop runs over a copy because SetDispatcher(nullptr) calls Unlink, which erases from
    // linked_.
    for (TsiLang* lang : std::vector<TsiLang*>(linked_))
        lang->SetDispatcher(nullptr);
}

void TsiLangDispatcher::SetActiveLanguage(int language) {
    CheckLanguage(language);
    // Stored before the loop, so a component that links while captions are being set already takes
    // the new language.
    active_ = language;
    for (TsiLang* lang : std::vector<TsiLang*>(linked_))
        lang->SetActiveLanguage(language);
}

void TsiLangDispatcher::Link(TsiLang* lang) {
    // A component is listed once at most, so one language change reaches it once.
    if (std::find(linked_.begin(), linked_.end(), lang) == linked_.end()) linked_.push_back(lang);
}

void TsiLangDispatcher::Unlink(TsiLang* lang) { std::erase(linked_, lang); }

TsiLang::~TsiLang() {
    // Without this the dispatcher would keep a pointer to a destroyed component and call it at the
    // next language change.
    if (dispatcher_) dispatcher_->Unlink(this);
}

// Leaves the old dispatcher before joining the new one, so the component is never in two lists.
// The language is copied without calling Apply: captions are written by Loaded or the next
// SetActiveLanguage. A null dispatcher leaves the current language as it is.
void TsiLang::SetDispatcher(TsiLangDispatcher* dispatcher) {
    if (dispatcher_ == dispatcher) return;
    if (dispatcher_) dispatcher_->Unlink(this);
    dispatcher_ = dispatcher;
    if (!dispatcher_) return;
    dispatcher_->Link(this);
    active_ = dispatcher_->ActiveLanguage();
}

void TsiLang::Loaded() { Apply(); }

void TsiLang::SetActiveLanguage(int language) {
    CheckLanguage(language);
    active_ = language;
    Apply();
}

void TsiLang::Apply() {
    rtl::TComponent* root = Owner();
    if (!root || ui::LoadingResource()) return; // Loaded applies once the whole form is there
    for (int i = 0; i < Captions.Count(); ++i) {
        const TsiLangItem& item = Captions[i];
        const std::string& text = item.Texts[active_ - 1];
        if (text.empty()) continue;
        // Only the first dot splits the target. "B_Sair.Hint" has it at index 6, giving component
        // "B_Sair" and property "Hint"; "Sair1" has none, so the whole string is the name and
        // Caption is set.
        const size_t dot = item.Target.find('.');
        const std::string name = item.Target.substr(0, dot);
        // The owner is compared first, so an item can translate the form's own caption as well as
        // its components.
        rtl::TComponent* target = rtl::SameText(name, root->Name()) ? root : root->FindComponent(name);
        if (!target) throw rtl::Exception(Name() + ": " + root->Name() + " has no component " + name + " to translate");
        target->SetProperty(dot == std::string::npos ? "Caption" : item.Target.substr(dot + 1), text);
    }
}

std::string TsiLang::GetText(std::string_view name) const {
    for (int i = 0; i < Messages.Count(); ++i) {
        const TsiLangItem& item = Messages[i];
        if (!rtl::SameText(item.Target, name)) continue;
        // With language 2 active and Texts[1] empty, Texts[0] is returned. Captions have no such
        // fallback: Apply skips an empty text.
        return item.Texts[active_ - 1].empty() ? item.Texts[0] : item.Texts[active_ - 1];
    }
    return {};
}

void TsiLang::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    // The pointer is dropped without Unlink, since the dispatcher itself is going away.
    if (operation == rtl::TOperation::opRemove && component == dispatcher_) dispatcher_ = nullptr;
}

VALMO_DEFINE_CLASS(TsiLangDispatcher, rtl::TComponent, [](rtl::ClassInfo& c) {
    c.Value<TsiLangDispatcher>(
        "ActiveLanguage", [](const TsiLangDispatcher& d) { return d.ActiveLanguage(); },
        [](TsiLangDispatcher& d, const rtl::Variant& v) { d.SetActiveLanguage(v.AsInteger()); });
})

VALMO_DEFINE_CLASS(TsiLangItem, rtl::TComponent, [](rtl::ClassInfo& c) {
    c.Value<TsiLangItem>(
        "Name", [](const TsiLangItem& i) { return i.Target; },
        [](TsiLangItem& i, const rtl::Variant& v) { i.Target = v.AsString(); });
    // Registers one text property per language. The lambdas capture the number by value because
    // they outlive the loop.
    for (int language = 1; language <= TsiLangDispatcher::kLanguages; ++language)
        c.Value<TsiLangItem>(
            TsiLangDispatcher::LanguageName(language),
            [language](const TsiLangItem& i) { return i.Texts[language - 1]; },
            [language](TsiLangItem& i, const rtl::Variant& v) { i.Texts[language - 1] = v.AsString(); });
})

VALMO_DEFINE_CLASS(TsiLang, rtl::TComponent, [](rtl::ClassInfo& c) {
    c.Collection<TsiLang>("Captions", [](TsiLang& l) -> rtl::TCollection& { return l.Captions; });
    c.Collection<TsiLang>("Messages", [](TsiLang& l) -> rtl::TCollection& { return l.Messages; });
    c.Reference<TsiLang>(
        "LangDispatcher", [](const TsiLang& l) -> rtl::TComponent* { return l.Dispatcher(); },
        [](TsiLang& l, rtl::TComponent* r) {
            auto* d = dynamic_cast<TsiLangDispatcher*>(r);
            // A null reference passes and clears the link; only a component of another class
            // raises.
            if (r && !d) throw rtl::Exception(l.Name() + ".LangDispatcher must be a TsiLangDispatcher");
            l.SetDispatcher(d);
            // Asks for the Notification call that clears dispatcher_ when the dispatcher is
            // removed.
            if (d) l.FreeNotification(d);
        });
    // Changes this component alone; the dispatcher keeps its own language and overrides this one
    // at its next change.
    c.Value<TsiLang>(
        "ActiveLanguage", [](const TsiLang& l) { return l.ActiveLanguage(); },
        [](TsiLang& l, const rtl::Variant& v) { l.SetActiveLanguage(v.AsInteger()); });
})

} // namespace i18n
