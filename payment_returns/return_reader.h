// The reading frame every return reader shares: it empties the host's result rows, reads the file named in
// the form, hands each line of the detail loop to the reader and ends with the reader's end rule. A reader
// is one class giving its first-line handling, its classification and row fill, its mode and caption and
// its end rule; the row helpers of return_row.h give the common fill.
#pragma once

#include "payment_returns/return_fields.h"
#include "payment_returns/return_form.h"
#include "platform/rtl/datetime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace payment_returns {

// The last text a date conversion was given and the date it gave: a file's details mostly share their dates.
struct LastDate {
    std::string text;
    std::optional<rtl::TDateTime> value;
    bool known = false;
};

// The working state of one call.
struct Reading {
    ReturnForm& form;
    int64_t lineCount = 0;
    int64_t processed = 0;              // rises as the reader says; the ID of a new row is processed + 1
    std::optional<ReturnFields> fields; // once the rows are open
    bool paid = false;                  // some detail had the code "00" (end rule E2)
    bool rejected = false;              // a rejection was marked, as the reader marks it (end rules E2 and E3)
    LastDate lastDueDate, lastPaymentDate;
};

class ReturnReader {
public:
    virtual ~ReturnReader() = default;

    // Reads the file named by the form's Edit2 into Q_Retorno. The rows are emptied first; the file cannot
    // be opened: rtl::EInOutError. A first line that begins with a byte-order mark or a blank, or is empty,
    // is refused as soon as it is read, with a message naming the file, b_processa disabled, and the silent
    // abort; then a file saved in UTF-8 the same way, its message naming the first line that holds a byte
    // above 127; a remessa file with the remessa message and the silent abort, b_processa as it was. Any
    // other error (a file that cannot be read or changes while it is read, a line longer than the layout's
    // record included) cancels the row being filled, disables b_processa and leaves the call (the rows
    // already posted stay); a conversion error names the line. A line is not read past the record and a CR LF
    // when it holds more than blanks past the record: the reading ends at it, its length given as "mais de N".
    void Run(ui::TForm& form);

protected:
    // The layout's record width, or the last position the reader reads where the layout gives none: a line
    // with more than blanks past it stops the reading.
    virtual int RecordWidth() const = 0;
    // Start values, before the rows are emptied.
    virtual void Start(Reading&) {}
    // Whether the first line is the header of a remittance file, which is refused before anything is read
    // or set: "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!" and the silent abort.
    virtual bool IsRemittance(std::string_view /*firstLine*/) const { return false; }
    // True when the first line goes through the loop; otherwise FirstLine gets it before the loop (an
    // empty line when the file has none).
    virtual bool FirstLineInLoop() const { return true; }
    virtual void FirstLine(Reading&, std::string_view) {}
    // Mode and caption, set after the lines are counted and before the loop.
    virtual void SetModeAndCaption(Reading&) = 0;
    // Whether the loop may read another line besides the end of the file: by default while the processed
    // count is below the line count minus 2.
    virtual bool WithinBound(const Reading& reading) const { return reading.processed < reading.lineCount - 2; }
    // One line of the loop: classification, lookup and row; returns whether the processed count rises.
    virtual bool ReadLine(Reading& reading, std::string_view line) = 0;
    // The end rule, once the rows are on their first row.
    virtual void End(Reading&) = 0;

private:
    void ReadLines(Reading& reading);
};

// End rule E1: b_processa enabled, whatever was read.
void EndRuleE1(Reading& reading);
// End rule E2: with some detail paid, ModoRetorno 0 and b_processa enabled; otherwise ModoRetorno 1 and
// b_processa enabled only when a rejection was marked.
void EndRuleE2(Reading& reading);
// End rule E3: b_processa disabled when ModoRetorno is 1 and no rejection was marked, enabled otherwise.
void EndRuleE3(Reading& reading);

} // namespace payment_returns
