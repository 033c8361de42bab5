// Replacing text in a query's SQL and switching its optional sections.
#include "base/sql_sections.h"

#include "platform/rtl/text.h"

namespace base {

namespace {

struct Markers {
    std::string open, close;
};

Markers OnMarkers(const std::string& name) { return {"/*" + name + "(I)*/", "/*" + name + "(F)*/"}; }
// Here the opening marker leaves its comment open until the closing one, which turns the SQL
// between them into comment text.
Markers OffMarkers(const std::string& name) { return {"/*" + name + "(R)", name + "(R)*/"}; }

// Rewrites each stretch from an opening marker to the next closing marker after it.
std::string SwitchSection(std::string text, const Markers& from, const Markers& to, bool on) {
    size_t searchFrom = 0;
    for (;;) {
        const size_t start = text.find(from.open, searchFrom);
        if (start == std::string::npos) break;
        const size_t close = text.find(from.close, start + from.open.size());
        // An opening marker without a closing one ends the search, and the text from there on
        // stays as it is.
        if (close == std::string::npos) break;
        const size_t end = close + from.close.size();
        std::string stretch = text.substr(start, end - start);
        stretch = rtl::StringReplaceAll(stretch, from.open, to.open);
        stretch = rtl::StringReplaceAll(stretch, from.close, to.close);
        // Switching off turns ":empresa" into "::empresa", and switching on turns it back.
        stretch = on ? rtl::StringReplaceAll(stretch, "::", ":") : rtl::StringReplaceAll(stretch, ":", "::");
        text.replace(start, end - start, stretch);
        // Continues after the rewritten stretch, by its new length, since markers and colons
        // change its size.
        searchFrom = start + stretch.size();
    }
    return text;
}

} // namespace

std::string SubstituiTexto(std::string_view texto, std::string_view antigo, std::string_view novo) {
    return rtl::StringReplaceAll(texto, antigo, novo);
}

// Works line by line, so an antigo that spans a line break is not found.
void TrocaTextoSQL(db::TQuery& query, std::string_view antigo, std::string_view novo) {
    rtl::TStrings& sql = query.SQL();
    sql.BeginUpdate();
    for (int i = 0; i < sql.Count(); ++i)
        sql.SetString(i, SubstituiTexto(sql[i], antigo, novo));
    sql.EndUpdate();
}

// Searching for the markers of the opposite state is what leaves a section already switched
// untouched. All names are handled on one copy of the text, so the SQL is written back once per
// call, even when nothing changed.
void AlternaTrechoSQL(db::TQuery& query, const std::vector<std::string>& nomes, bool ligar) {
    std::string text = query.SQL().Text();
    for (const std::string& name : nomes) {
        const Markers on = OnMarkers(name), off = OffMarkers(name);
        text = ligar ? SwitchSection(std::move(text), off, on, true) : SwitchSection(std::move(text), on, off, false);
    }
    query.SQL().SetText(text);
}

} // namespace base
