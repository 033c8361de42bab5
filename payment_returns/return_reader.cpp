// The reading skeleton of the return readers and their end rules.
#include "payment_returns/return_reader.h"

#include "base/line_file.h"
#include "platform/rtl/exceptions.h"

namespace payment_returns {

void ReturnReader::Run(ui::TForm& form) {
    ReturnForm target(form);
    Reading reading{target, 0, 0, std::nullopt, {}};
    try {
        ReadLines(reading);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (...) {
        db::TDataSet& rows = target.Rows();
        if (rows.State() == db::TDataSetState::dsInsert || rows.State() == db::TDataSetState::dsEdit) rows.Cancel();
        target.SetProcessEnabled(false);
        throw;
    }
}

void ReturnReader::ReadLines(Reading& reading) {
    Start(reading);
    db::TDataSet& rows = reading.form.Rows();
    rows.Close();
    rows.Open();
    if (!rows.IsEmpty()) rows.Delete();
    reading.fields.emplace(rows);

    const base::LineFile file(reading.form.Path(), "arquivo de retorno");
    reading.lineCount = static_cast<int>(file.LineCount());
    size_t next = 0;
    if (!FirstLineInLoop() && next < file.LineCount()) FirstLine(reading, file.Line(next++));
    SetModeAndCaption(reading);
    while (next < file.LineCount() && WithinBound(reading)) {
        const size_t index = next++;
        try {
            if (ReadLine(reading, file.Line(index))) ++reading.processed;
        } catch (rtl::EConvertError& e) {
            e.SetMessage("Arquivo de retorno, linha " + std::to_string(index + 1) + ": " + e.Message());
            throw;
        }
    }
    rows.First();
    End(reading);
}

void EndRuleE1(Reading& reading) { reading.form.SetProcessEnabled(true); }

} // namespace payment_returns
