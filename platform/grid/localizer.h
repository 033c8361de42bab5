// The texts that grids show of their own (the empty-grid text, the group box, sorting commands), and the
// localizer that replaces them from a translation file: an ini file with one section per language whose
// lines are "TextName=translated text".
#pragma once

#include "platform/rtl/component.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace grid {

// The names of the grid texts.
inline constexpr const char* scxGridNoDataInfoText = "scxGridNoDataInfoText";
inline constexpr const char* scxGridGroupByBoxCaption = "scxGridGroupByBoxCaption";
inline constexpr const char* scxGridSortColumnAsc = "scxGridSortColumnAsc";
inline constexpr const char* scxGridSortColumnDesc = "scxGridSortColumnDesc";
inline constexpr const char* scxGridClearSorting = "scxGridClearSorting";

// The text under that name: the active localizer's translation, else the English default; raises
// Exception for an unknown name.
std::string GridText(std::string_view name);
// Puts back the default texts (the active localizer, if any, stays loaded but inactive).
void ResetGridTexts();

class TcxLocalizer : public rtl::TComponent {
    VALMO_COMPONENT_CLASS(TcxLocalizer)
public:
    explicit TcxLocalizer(rtl::TComponent* owner) : rtl::TComponent(owner) {}
    ~TcxLocalizer() override;

    std::string FileName;
    // Reads the languages of the file (FileName is set to it); one that cannot be read raises EInOutError
    // naming it, a line outside a section or without "=" raises Exception naming file and line.
    void LoadFromFile(const std::string& path);
    const std::vector<std::string>& Languages() const { return languages_; }
    int LanguageIndex() const { return language_; }
    // Raises Exception for an index that is not one of the file's languages.
    void SetLanguageIndex(int index);
    bool Active() const { return active_; }
    // While active, the selected language's texts replace the defaults.
    void SetActive(bool active);

private:
    std::vector<std::string> languages_;
    std::vector<std::map<std::string, std::string>> texts_;
    int language_ = -1;
    bool active_ = false;
};

} // namespace grid
