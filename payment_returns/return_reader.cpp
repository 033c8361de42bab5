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

// What a first line holds that no bank's header begins with (an editor's save of the file); empty when none.
std::string FirstLineFault(std::string_view line) {
    if (line.starts_with("\xEF\xBB\xBF")) return "começa com a marca de ordem de bytes (BOM) de um texto UTF-8";
    if (line.starts_with("\xFF\xFE") || line.starts_with("\xFE\xFF"))
        return "começa com a marca de ordem de bytes (BOM) de um texto UTF-16";
    if (line.empty()) return "está vazia";
    if (line.find_first_not_of(' ') == std::string_view::npos) return "só tem espaços em branco";
    if (line.front() == ' ') return "começa com um espaço em branco";
    return {};
}

// Refuses the file before any row when its first line cannot be a bank's header: the remessa test would miss
// a remessa there, and every position of the header would be read shifted. Given the first line as soon as it
// is read, so that a file of empty lines is refused without being read to its end.
void RefuseFirstLineFault(ReturnForm& form, std::string_view line) {
    const std::string fault = FirstLineFault(line);
    if (fault.empty()) return;
    form.SetProcessEnabled(false);
    ui::MessageDlg("O arquivo de retorno \"" + form.Path() + "\" não foi lido: sua primeira linha " + fault +
                       ", e a de um arquivo do banco é o header do arquivo. Use o arquivo como o banco o enviou.",
                   ui::TMsgDlgType::mtError, ui::mbOK);
    rtl::Abort();
}

// Refuses a file saved in UTF-8 before any row: an accent takes two characters there, so the lines that hold
// one are read shifted, even where only blanks pass the layout's record width.
void RefuseUtf8(ReturnForm& form, const base::LineReader& file) {
    if (!file.InUtf8()) return;
    form.SetProcessEnabled(false);
    ui::MessageDlg("Arquivo de retorno \"" + form.Path() + "\", linha " + std::to_string(file.FirstLineAbove127()) +
                       ": o arquivo está gravado em UTF-8; o banco envia o retorno em Windows-1252. Processe o "
                       "arquivo como veio do banco.",
                   ui::TMsgDlgType::mtError, ui::mbOK);
    rtl::Abort();
}

// Stops the reading at a line that holds more than blanks past the layout's record width: a file of another
// layout, one saved in UTF-8 (an accent takes two characters) or one whose lines end in a lone CR. The line
// that the file's count cut is one, whose length is known only to pass where the count stopped.
void CheckWidth(const ReturnForm& form, const base::LineReader& file, std::string_view line, size_t index,
                size_t width) {
    const std::optional<size_t> cut = index + 1 == file.LineCount() ? file.CutLength() : std::nullopt;
    if (!cut && (line.size() <= width || line.find_first_not_of(' ', width) == std::string_view::npos)) return;
    const std::string length = cut ? "mais de " + std::to_string(*cut) : std::to_string(line.size());
    throw rtl::Exception("Arquivo de retorno \"" + form.Path() + "\", linha " + std::to_string(index + 1) +
                         ": a linha tem " + length + " caracteres e o registro deste layout tem " +
                         std::to_string(width) +
                         "; o arquivo é de outro layout, foi gravado em outra codificação (UTF-8) ou suas linhas "
                         "não terminam em CR LF");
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

    const size_t width = static_cast<size_t>(RecordWidth());
    base::LineReader file(reading.form.Path(), "arquivo de retorno", base::LineEnds::CrLfOrLf,
                          base::LineReader::kChunkSize, width,
                          [&](std::string_view first) { RefuseFirstLineFault(reading.form, first); });
    reading.lineCount = static_cast<int64_t>(file.LineCount());
    std::optional<std::string_view> line = file.NextLine();
    if (line) {
        RefuseUtf8(reading.form, file);
        CheckWidth(reading.form, file, *line, 0, width);
        if (IsRemittance(*line)) RefuseRemittanceFile();
    }
    size_t index = 0;
    if (!FirstLineInLoop()) {
        NamingTheLine(index, [&] { FirstLine(reading, line.value_or("")); });
        if (line) {
            line = file.NextLine();
            ++index;
        }
    }
    SetModeAndCaption(reading);
    // A file whose count stopped at a cut line is read to that line whatever the bound: the lines after it
    // were never counted.
    for (; line && (file.CutLength() || WithinBound(reading)); line = file.NextLine(), ++index) {
        if (index > 0) CheckWidth(reading.form, file, *line, index, width);
        NamingTheLine(index, [&] {
            if (ReadLine(reading, *line)) ++reading.processed;
        });
    }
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
