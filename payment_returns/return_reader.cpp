// The reading skeleton of the return readers and their end rules.
#include "payment_returns/return_reader.h"

#include "base/line_reader.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/dialogs.h"

namespace payment_returns {

namespace {

// Runs the reading of the line of that 0-based index; a conversion error names the line.
template <typename Work> void NamingTheLine(size_t index, Work work) {
    try {
        work();
    } catch (rtl::EConvertError& e) {
        e.SetMessage("Arquivo de retorno, linha " + std::to_string(index + 1) + ": " + e.Message());
        throw;
    }
}

[[noreturn]] void RefuseRemittanceFile() {
    ui::MessageDlg("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!", ui::TMsgDlgType::mtWarning,
                   ui::mbOK);
    rtl::Abort();
}

} // namespace

void ReturnReader::Run(ui::TForm& form) {
    ReturnForm target(form);
    Reading reading{target, 0, 0, std::nullopt, false, false, {}, {}};
    try {
        ReadLines(reading);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (...) {
        db::TDataSet& rows = target.Rows();
        if (rows.Editing()) rows.Cancel();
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

    base::LineReader file(reading.form.Path(), "arquivo de retorno");
    reading.lineCount = static_cast<int>(file.LineCount());
    std::optional<std::string_view> line = file.NextLine();
    if (line && IsRemittance(*line)) RefuseRemittanceFile();
    size_t index = 0;
    if (!FirstLineInLoop()) {
        NamingTheLine(index, [&] { FirstLine(reading, line.value_or("")); });
        if (line) {
            line = file.NextLine();
            ++index;
        }
    }
    SetModeAndCaption(reading);
    for (; line && WithinBound(reading); line = file.NextLine(), ++index)
        NamingTheLine(index, [&] {
            if (ReadLine(reading, *line)) ++reading.processed;
        });
    rows.First();
    End(reading);
}

void EndRuleE1(Reading& reading) { reading.form.SetProcessEnabled(true); }

void EndRuleE2(Reading& reading) {
    reading.form.SetMode(reading.paid ? 0 : 1);
    reading.form.SetProcessEnabled(reading.paid || reading.rejected);
}

void EndRuleE3(Reading& reading) { reading.form.SetProcessEnabled(reading.form.Mode() != 1 || reading.rejected); }

} // namespace payment_returns
