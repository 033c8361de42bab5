// String lists.
#include "platform/rtl/string_list.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/text.h"

#include <algorithm>

namespace rtl {

// Keeps lines of text, each with an optional object pointer, in one vector that the text, comma
// text and NAME=VALUE views read and rebuild. Edits to the texts end in Changed, which runs
// OnChange at once or, between BeginUpdate and EndUpdate, only notes that something happened; the
// outermost EndUpdate then runs it once. Access by index passes CheckIndex first. TStringList
// overrides Add so that a sorted list places new lines by binary search, under the same Compare
// that sorted it.
void TStrings::CheckIndex(int index) const {
    if (index < 0 || index >= Count())
        throw Exception("List index out of bounds (" + std::to_string(index) + ")");
}

const std::string& TStrings::operator[](int index) const {
    CheckIndex(index);
    return items_[index].text;
}

void TStrings::SetString(int index, std::string value) {
    CheckIndex(index);
    items_[index].text = std::move(value);
    Changed();
}

void* TStrings::Objects(int index) const {
    CheckIndex(index);
    return items_[index].object;
}

void TStrings::SetObject(int index, void* object) {
    CheckIndex(index);
    items_[index].object = object;
}

int TStrings::Add(std::string value) {
    items_.push_back({std::move(value), nullptr});
    Changed();
    return Count() - 1;
}

int TStrings::AddObject(std::string value, void* object) {
    // Add is virtual: a sorted list chooses the position itself, so the object must go to the
    // index returned. Where duplicates are ignored, that is the existing line, whose object is
    // replaced.
    const int index = Add(std::move(value));
    items_[index].object = object;
    return index;
}

void TStrings::Insert(int index, std::string value) {
    if (index < 0 || index > Count()) throw Exception("List index out of bounds (" + std::to_string(index) + ")");
    items_.insert(items_.begin() + index, {std::move(value), nullptr});
    Changed();
}

void TStrings::Delete(int index) {
    CheckIndex(index);
    items_.erase(items_.begin() + index);
    Changed();
}

void TStrings::Clear() {
    if (items_.empty()) return;
    items_.clear();
    Changed();
}

void TStrings::Assign(const TStrings& source) {
    if (&source == this) return;
    BeginUpdate();
    items_ = source.items_;
    Changed();
    EndUpdate();
}

void TStrings::AddStrings(const TStrings& source) {
    BeginUpdate();
    // The copy lets a list be added to itself; looping over source.items_ directly would walk a
    // vector that grows meanwhile.
    const std::vector<Item> copy = source.items_;
    for (const Item& item : copy) AddObject(item.text, item.object);
    EndUpdate();
}

int TStrings::Compare(std::string_view a, std::string_view b) const {
    if (CaseSensitive) return a < b ? -1 : (a == b ? 0 : 1);
    return CompareText(a, b);
}

int TStrings::IndexOf(std::string_view value) const {
    for (int i = 0; i < Count(); ++i)
        if (Compare(items_[i].text, value) == 0) return i;
    return -1;
}

std::string TStrings::Text() const {
    std::string out;
    for (const Item& item : items_) {
        out += item.text;
        out += "\r\n";
    }
    return out;
}

void TStrings::SetText(std::string_view text) {
    BeginUpdate();
    items_.clear();
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        items_.push_back({std::string(text.substr(start, end - start)), nullptr});
        // CR LF is stepped over as one break, a lone CR or LF as one character. "a\n\nb" gives
        // three lines, and a break at the very end adds no empty line.
        if (end < text.size()) end += text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1;
        start = end;
    }
    Changed();
    EndUpdate();
}

std::string TStrings::Joined(char delimiter, char quoteChar) const {
    // A list of one empty line is written as a pair of quotes, since empty output already stands
    // for a list without lines.
    if (Count() == 1 && items_[0].text.empty()) return std::string(2, quoteChar);
    std::string out;
    for (int i = 0; i < Count(); ++i) {
        if (i > 0) out += delimiter;
        const std::string& s = items_[i].text;
        bool quote = s.empty();
        for (char c : s)
            if (c == delimiter || c == quoteChar || static_cast<unsigned char>(c) <= ' ') quote = true;
        if (!quote) {
            out += s;
            continue;
        }
        out += quoteChar;
        for (char c : s) {
            // A quote inside a quoted item is doubled, which Split undoes: the line x"y is written
            // as "x""y".
            if (c == quoteChar) out += quoteChar;
            out += c;
        }
        out += quoteChar;
    }
    return out;
}

void TStrings::Split(std::string_view text, char delimiter, char quoteChar) {
    BeginUpdate();
    items_.clear();
    // The delimiter is not counted as blank even when it is a space or tab; otherwise it would be
    // skipped and could no longer mark an empty item.
    auto isBlank = [&](char c) { return static_cast<unsigned char>(c) <= ' ' && c != delimiter; };
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    while (i < text.size()) {
        std::string item;
        if (text[i] == quoteChar) {
            ++i;
            while (i < text.size()) {
                if (text[i] == quoteChar) {
                    if (i + 1 < text.size() && text[i + 1] == quoteChar) {
                        item += quoteChar;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
        } else {
            while (i < text.size() && text[i] != delimiter && !isBlank(text[i])) item += text[i++];
        }
        items_.push_back({std::move(item), nullptr});
        while (i < text.size() && isBlank(text[i])) ++i;
        if (i < text.size() && text[i] == delimiter) {
            ++i;
            while (i < text.size() && isBlank(text[i])) ++i;
            // A delimiter at the end announces one more item, so "a," gives "a" and an empty line.
            // An empty item between two delimiters comes from the loop itself.
            if (i == text.size()) items_.push_back({std::string(), nullptr});
        }
    }
    Changed();
    EndUpdate();
}

std::string TStrings::CommaText() const { return Joined(',', '"'); }
void TStrings::SetCommaText(std::string_view text) { Split(text, ',', '"'); }
std::string TStrings::DelimitedText() const { return Joined(Delimiter, QuoteChar); }
void TStrings::SetDelimitedText(std::string_view text) { Split(text, Delimiter, QuoteChar); }

std::string TStrings::Names(int index) const {
    const std::string& s = (*this)[index];
    const size_t eq = s.find('=');
    return eq == std::string::npos ? std::string() : s.substr(0, eq);
}

std::string TStrings::ValueFromIndex(int index) const {
    const std::string& s = (*this)[index];
    const size_t eq = s.find('=');
    return eq == std::string::npos ? std::string() : s.substr(eq + 1);
}

int TStrings::IndexOfName(std::string_view name) const {
    for (int i = 0; i < Count(); ++i) {
        const size_t eq = items_[i].text.find('=');
        // Lines without '=' have no name and are passed over. The case of names is ignored
        // whatever CaseSensitive says, and the first match wins.
        if (eq != std::string::npos && CompareText(std::string_view(items_[i].text).substr(0, eq), name) == 0)
            return i;
    }
    return -1;
}

std::string TStrings::Values(std::string_view name) const {
    const int index = IndexOfName(name);
    return index < 0 ? std::string() : ValueFromIndex(index);
}

void TStrings::SetValue(std::string_view name, std::string_view value) {
    const int index = IndexOfName(name);
    // An empty value is never stored, which fits Values: it returns an empty string for an unknown
    // name too.
    if (value.empty()) {
        if (index >= 0) Delete(index);
        return;
    }
    std::string line = std::string(name) + "=" + std::string(value);
    if (index >= 0) SetString(index, std::move(line));
    else Add(std::move(line));
}

void TStrings::EndUpdate() {
    if (updateCount_ > 0 && --updateCount_ == 0 && changedDuringUpdate_) {
        // The flag is cleared before the handler runs, so an update begun inside OnChange starts
        // afresh. An EndUpdate without a matching BeginUpdate does nothing.
        changedDuringUpdate_ = false;
        if (OnChange) OnChange();
    }
}

void TStrings::Changed() {
    if (updateCount_ > 0) {
        changedDuringUpdate_ = true;
        return;
    }
    if (OnChange) OnChange();
}

void TStringList::SetSorted(bool value) {
    if (value && !sorted_) Sort();
    sorted_ = value;
}

int TStringList::Add(std::string value) {
    if (!sorted_) return TStrings::Add(std::move(value));
    int index;
    if (Find(value, index)) {
        if (Duplicates == TDuplicates::dupIgnore) return index;
        if (Duplicates == TDuplicates::dupError) throw Exception("String list does not allow duplicates");
    }
    // Find has set index even when nothing matched, to the place that keeps the order. With
    // dupAccept, an equal line goes in before those already there.
    items_.insert(items_.begin() + index, {std::move(value), nullptr});
    Changed();
    return index;
}

void TStringList::Insert(int index, std::string value) {
    if (sorted_) throw Exception("Operation not allowed on sorted list");
    TStrings::Insert(index, std::move(value));
}

void TStringList::Sort() {
    std::stable_sort(items_.begin(), items_.end(),
                     [this](const Item& a, const Item& b) { return Compare(a.text, b.text) < 0; });
    Changed();
}

void TStringList::CustomSort(const std::function<int(const TStringList&, int, int)>& compare) {
    // Positions are sorted, not items, because the callback reads this list by index: items_ must
    // stay as it is until the last comparison.
    std::vector<int> order(items_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(*this, a, b) < 0; });
    std::vector<Item> sorted;
    for (int i : order) sorted.push_back(items_[i]);
    items_ = std::move(sorted);
    Changed();
}

// The lines must already be in Compare's order. On a match the search normally stops by setting
// low to mid, which is then above high. With dupAccept it goes on to the left for the first equal
// line: in a, b, b, c looking for b, mid 1 matches, high becomes 0, a is smaller, and index ends
// at 1.
bool TStringList::Find(std::string_view value, int& index) const {
    int low = 0, high = Count() - 1;
    bool found = false;
    while (low <= high) {
        const int mid = (low + high) / 2;
        const int c = Compare(items_[mid].text, value);
        if (c < 0) {
            low = mid + 1;
        } else {
            high = mid - 1;
            if (c == 0) {
                found = true;
                if (Duplicates != TDuplicates::dupAccept) low = mid;
            }
        }
    }
    index = low;
    return found;
}

} // namespace rtl
