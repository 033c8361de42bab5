// Grid texts and their localizer.
#include "platform/grid/localizer.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/text.h"
#include "platform/ui/publish.h"

#include <fstream>
#include <sstream>

namespace grid {

namespace {

// Looks up grid texts by name, first in the active localizer's translation and then in the
// built-in defaults. One pair of static pointers, shared by all localizers, tells which localizer
// is active and which language map it serves. LoadFromFile fills the maps, SetLanguageIndex
// chooses one and SetActive publishes it, which takes a loaded language. The published pointer
// leads into the localizer's own vector, so it is withdrawn before that vector is replaced or
// destroyed.
const std::map<std::string, std::string, std::less<>> kDefaults = {
    {scxGridNoDataInfoText, "<No data to display>"},
    {scxGridGroupByBoxCaption, "Drag a column header here to group by that column"},
    {scxGridSortColumnAsc, "Sort Ascending"},
    {scxGridSortColumnDesc, "Sort Descending"},
    {scxGridClearSorting, "Clear Sorting"},
};

// The texts of the active localizer; null when none is active.
const std::map<std::string, std::string>*& ActiveTexts() {
    static const std::map<std::string, std::string>* texts = nullptr;
    return texts;
}

const TcxLocalizer*& ActiveLocalizer() {
    static const TcxLocalizer* localizer = nullptr;
    return localizer;
}

} // namespace

std::string GridText(std::string_view name) {
    // The defaults are the list of known names, so a misspelt name raises even when a translation
    // file defines it.
    const auto fallback = kDefaults.find(name);
    if (fallback == kDefaults.end()) throw rtl::Exception("Unknown grid text " + std::string(name));
    if (const auto* texts = ActiveTexts()) {
        const auto found = texts->find(std::string(name));
        if (found != texts->end()) return found->second;
    }
    return fallback->second;
}

void ResetGridTexts() {
    if (const TcxLocalizer* active = ActiveLocalizer()) const_cast<TcxLocalizer*>(active)->SetActive(false);
}

TcxLocalizer::~TcxLocalizer() { SetActive(false); }

void TcxLocalizer::LoadFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw rtl::EInOutError("Cannot read the translation file " + path);
    std::vector<std::string> languages;
    std::vector<std::map<std::string, std::string>> texts;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string trimmed = rtl::Trim(line);
        if (trimmed.empty() || trimmed[0] == ';') continue;
        if (trimmed.front() == '[' && trimmed.back() == ']') {
            languages.push_back(trimmed.substr(1, trimmed.size() - 2));
            texts.emplace_back();
            continue;
        }
        const size_t equals = trimmed.find('=');
        if (languages.empty() || equals == std::string::npos)
            throw rtl::Exception("Translation file " + path + ", line " + std::to_string(number) +
                                 ": expected [Language] or Name=text");
        std::string value = rtl::Trim(trimmed.substr(equals + 1));
        // One pair of quotes is dropped after trimming, which lets a text keep spaces at its ends.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // A name repeated within a section keeps its last text, while a repeated section header
        // starts another language.
        texts.back()[rtl::Trim(trimmed.substr(0, equals))] = value;
    }
    // Reached only when the whole file has parsed: a faulty line raises earlier and leaves the
    // loaded languages and the active state as they were.
    const bool wasActive = active_;
    SetActive(false);
    FileName = path;
    languages_ = std::move(languages);
    texts_ = std::move(texts);
    language_ = languages_.empty() ? -1 : 0;
    // A file without languages leaves the localizer inactive here, even if it was active before.
    SetActive(wasActive);
}

void TcxLocalizer::SetLanguageIndex(int index) {
    if (index < 0 || index >= static_cast<int>(languages_.size()))
        throw rtl::Exception(Name() + ": the translation file has no language " + std::to_string(index));
    language_ = index;
    if (active_) ActiveTexts() = &texts_[language_];
}

void TcxLocalizer::SetActive(bool active) {
    active_ = active && language_ >= 0;
    if (active_) {
        ActiveTexts() = &texts_[language_];
        ActiveLocalizer() = this;
    } else if (ActiveLocalizer() == this) {
        ActiveTexts() = nullptr;
        ActiveLocalizer() = nullptr;
    }
}

VALMO_DEFINE_CLASS(TcxLocalizer, rtl::TComponent,
                   [](rtl::ClassInfo& c) { rtl::PublishMember(c, "FileName", &TcxLocalizer::FileName); })

} // namespace grid
