// Lists of text lines with NAME=VALUE access, comma text, sorting and finding.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rtl {

class TStrings {
public:
    TStrings() = default;
    TStrings(const TStrings&) = delete;
    TStrings& operator=(const TStrings&) = delete;
    virtual ~TStrings() = default;

    int Count() const { return static_cast<int>(items_.size()); }
    // Index errors raise Exception("List index out of bounds (n)").
    const std::string& operator[](int index) const;
    const std::string& Strings(int index) const { return (*this)[index]; }
    void SetString(int index, std::string value);
    void* Objects(int index) const;
    void SetObject(int index, void* object);

    virtual int Add(std::string value);
    int AddObject(std::string value, void* object);
    virtual void Insert(int index, std::string value);
    void Delete(int index);
    void Clear();
    void Assign(const TStrings& source);
    void AddStrings(const TStrings& source);
    int IndexOf(std::string_view value) const;

    // Each line followed by CR LF; setting splits at CR LF, LF or a lone CR.
    std::string Text() const;
    void SetText(std::string_view text);
    // Items separated by commas, quoted with '"' when they hold a blank, comma, quote or control character.
    std::string CommaText() const;
    // Splits at commas and, outside quotes, at blanks; "" inside quotes is one quote.
    void SetCommaText(std::string_view text);
    // The same with a chosen delimiter and quote.
    char Delimiter = ',';
    char QuoteChar = '"';
    std::string DelimitedText() const;
    void SetDelimitedText(std::string_view text);

    // NAME=VALUE lines; names match case-insensitively.
    std::string Names(int index) const;
    std::string ValueFromIndex(int index) const;
    std::string Values(std::string_view name) const;
    // Setting an empty value removes the line; an unknown name appends one.
    void SetValue(std::string_view name, std::string_view value);
    int IndexOfName(std::string_view name) const;

    // Runs OnChange once per outer update.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();
    std::function<void()> OnChange;

    bool CaseSensitive = false;

protected:
    struct Item {
        std::string text;
        void* object = nullptr;
    };
    void Changed();
    int Compare(std::string_view a, std::string_view b) const;
    void CheckIndex(int index) const;

    std::vector<Item> items_;

private:
    std::string Joined(char delimiter, char quoteChar) const;
    void Split(std::string_view text, char delimiter, char quoteChar);

    int updateCount_ = 0;
    bool changedDuringUpdate_ = false;
};

enum class TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList : public TStrings {
public:
    // A sorted list keeps its order on Add; Insert into a sorted list raises an error.
    bool Sorted() const { return sorted_; }
    void SetSorted(bool value);
    TDuplicates Duplicates = TDuplicates::dupIgnore;

    int Add(std::string value) override;
    void Insert(int index, std::string value) override;
    void Sort();
    void CustomSort(const std::function<int(const TStringList&, int, int)>& compare);
    // Binary search of a sorted list: true when found; index is where it is or would be.
    bool Find(std::string_view value, int& index) const;

private:
    bool sorted_ = false;
};

} // namespace rtl
