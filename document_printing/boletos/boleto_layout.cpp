// The content builders of boleto cells, the title's notes and the placing of a cell.
#include "document_printing/boletos/boleto_layout.h"

#include "base/database_routines.h"
#include "platform/db/query.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"

namespace document_printing {

// Turns a table of cells into text at fixed print positions. The builder functions return Content
// objects that hold only a recipe, so one layout serves any title; the column is read when
// PlaceCell calls the recipe with a BoletoTitle. That title reads the dataset's current row, which
// must not move while its cells are printed. Notes are the exception, kept after the first read,
// so each row needs its own BoletoTitle.
std::string BoletoTitle::Text(std::string_view column) const { return titles_.FieldByName(column).AsString(); }

double BoletoTitle::Float(std::string_view column) const { return titles_.FieldByName(column).AsFloat(); }

const std::string& BoletoTitle::Notes() {
    if (notes_) return *notes_;
    // Set before the checks below, so an empty result is remembered too and later cells do not ask
    // again.
    notes_.emplace();
    const rtl::Variant cooperative = base::LeParametro("CODIGO_COOPERATIVA");
    if (cooperative.IsNull() || cooperative.AsDouble() <= 0) return *notes_;
    db::TQuery query(nullptr);
    query.SetDatabaseName("Data_Base");
    query.SQL().SetText("Select Observacao2 from Valmo_Fin.Titulo_Receber_Observacao  where "
                        "sequencial_titulo_receber = :seq ");
    query.ParamByName("seq").SetAsInteger(titles_.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsInteger());
    query.Open();
    // The prefix goes before the first note only: 123 and 124 give "Nota Fiscal: 123/124".
    for (query.First(); !query.Eof(); query.Next())
        *notes_ += (notes_->empty() ? "Nota Fiscal: " : "/") + query.FieldByName("OBSERVACAO2").AsString();
    return *notes_;
}

// Copies the text, so the cell does not depend on the caller's pointer. Being implicit, it lets a
// literal stand as a cell's content or be joined to a Content with +.
Content::Content(const char* text) : make_([t = std::string(text)](BoletoTitle&) { return t; }) {}

// The new recipe owns both operands and runs the left one first; joins can be chained.
Content operator+(Content a, Content b) {
    return Content([a = std::move(a), b = std::move(b)](BoletoTitle& t) { return a(t) + b(t); });
}

Content Field(std::string column) {
    return Content([column = std::move(column)](BoletoTitle& t) { return t.Text(column); });
}

Content Number(std::string column, int decimals) {
    return Content([column = std::move(column), decimals](BoletoTitle& t) {
        return rtl::FloatToStrF(t.Float(column), rtl::TFloatFormat::ffNumber, 15, decimals);
    });
}

// The general form, for amounts worked out from several columns; the column form below hands its
// reading to it.
Content Currency(std::function<double(BoletoTitle&)> value) {
    return Content([value = std::move(value)](BoletoTitle& t) {
        return rtl::FloatToStrF(value(t), rtl::TFloatFormat::ffCurrency, 15, 2);
    });
}

Content Currency(std::string column) {
    return Currency([column = std::move(column)](BoletoTitle& t) { return t.Float(column); });
}

Content Masked(std::string mask, std::string column) {
    return Content([mask = std::move(mask), column = std::move(column)](BoletoTitle& t) {
        return rtl::FormatFloat(mask, t.Float(column));
    });
}

Content BankNumber() {
    return Content([](BoletoTitle& t) { return rtl::FloatToStrF(t.BankNumber(), rtl::TFloatFormat::ffNumber, 15, 0); });
}

// Parts that follow on, such as (1, 40) and (41, 40), spread the notes over cells without gap or
// overlap, and only the first one runs the query.
Content NotesPart(int first, int count) {
    return Content([first, count](BoletoTitle& t) { return rtl::Copy(t.Notes(), first, count); });
}

void PrintSettings::ApplyTo(print::TRDprint& rd) const {
    // Tests whether the option is present, not its value, so a setting of 0 would also be applied.
    if (pitch) rd.FonteTamanhoPadrao = *pitch;
    if (columns) rd.TamanhoQteColunas = *columns;
    if (lines) rd.TamanhoQteLinhas = *lines;
    if (linesPerInch) rd.TamanhoQteLPP = *linesPerInch;
}

void PlaceCell(print::TRDprint& rd, const BoletoCell& cell, BoletoTitle& title) {
    // Tested before the content is built, so a skipped cell reads no columns and runs no notes
    // query.
    if (cell.when && !cell.when(title)) return;
    const std::string text = cell.content(title);
    // A five-character text ending at column 20 starts at 20 + 1 - 5 = 16 and fills 16 to 20.
    const int column = cell.column.rightAligned ? cell.column.at + 1 - rtl::Length(text) : cell.column.at;
    rd.ImpF(cell.line, column, text, cell.fonts);
}

} // namespace document_printing
