// How a boleto printout is described: the print settings of its form and a table of cells (line, column,
// fonts, content) filled in from the title being printed.
#pragma once

#include "platform/db/dataset.h"
#include "platform/print/rdprint.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace document_printing {

// The title being printed: the host's current row, its bank number and its invoice notes.
class BoletoTitle {
public:
    BoletoTitle(db::TDataSet& titles, double bankNumber) : titles_(titles), bankNumber_(bankNumber) {}

    // The column's text, or its value; a column the dataset lacks raises the dataset's error.
    std::string Text(std::string_view column) const;
    double Float(std::string_view column) const;
    double BankNumber() const { return bankNumber_; }
    // "Nota Fiscal: " and the title's notes (OBSERVACAO2) joined by "/", read once; empty when the
    // configured cooperative code is not above 0 or the title has no note.
    const std::string& Notes();

private:
    db::TDataSet& titles_;
    double bankNumber_;
    std::optional<std::string> notes_;
};

// What a cell prints for a title; texts join with +, a plain text standing for itself.
class Content {
public:
    using Make = std::function<std::string(BoletoTitle&)>;
    explicit Content(Make make) : make_(std::move(make)) {}
    Content(const char* text);
    std::string operator()(BoletoTitle& title) const { return make_(title); }
    friend Content operator+(Content a, Content b);

private:
    Make make_;
};

Content Field(std::string column);
// The amount with thousands separators and the decimals given.
Content Number(std::string column, int decimals);
Content Currency(std::string column);
Content Currency(std::function<double(BoletoTitle&)> value);
Content Masked(std::string mask, std::string column);
// The running bank number, without decimals.
Content BankNumber();
// Characters of the notes from the 1-based first one.
Content NotesPart(int first, int count);

// A column to start at, or the column that the text's last character falls on.
struct Column {
    Column(int start) : at(start) {}
    static Column EndingAt(int last) {
        Column c(last);
        c.rightAligned = true;
        return c;
    }
    int at;
    bool rightAligned = false;
};

struct BoletoCell {
    int line;
    Column column;
    print::TFontes fonts;
    Content content;
    std::function<bool(BoletoTitle&)> when = {}; // empty: always printed
};

// Print properties a layout sets before opening the job; what it leaves unset keeps the host's value.
struct PrintSettings {
    std::optional<print::TSize> pitch;
    std::optional<int> columns;
    std::optional<int> lines;
    std::optional<print::TLinha> linesPerInch;
    void ApplyTo(print::TRDprint& rd) const;
};

struct BoletoLayout {
    const char* name;
    PrintSettings settings;
    std::vector<BoletoCell> cells; // in printing order
};

// Places the cell's content for the title (nothing when its condition fails).
void PlaceCell(print::TRDprint& rd, const BoletoCell& cell, BoletoTitle& title);

} // namespace document_printing
