// Title-click sorting of a data grid's query.
#include "base/lookups/ordena_por_coluna.h"

#include "base/lookups/sql_quoting.h"
#include "platform/db/query.h"
#include "platform/rtl/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"

#include <algorithm>

namespace base {

namespace {

// Rewrites a grid's SQL text by cutting it into head, condition and old order, then joining these
// with a new order on the clicked column. The direction is remembered only in the statement
// itself, through the comment written after ASC or DESC, so the next click must find that exact
// text to reverse it.
const std::string kQuebra = "\r\n";
const std::string kAsc = " ASC /* ORDER ASC */";
const std::string kDesc = " DESC /* ORDER DESC */";

// From byte `inicio` up to `fim` (clipped to the text); empty when fim comes before inicio.
std::string Trecho(const std::string& texto, size_t inicio, size_t fim) {
    fim = std::min(fim, texto.size());
    return inicio < fim ? texto.substr(inicio, fim - inicio) : std::string();
}

} // namespace

void OrdenaPorColuna(ui::TDBGrid& grid, const ui::TColumn& coluna) {
    ui::WaitCursor cursor;
    auto* query = dynamic_cast<db::TQuery*>(grid.DataSource() ? grid.DataSource()->DataSet() : nullptr);
    if (!query) return;

    const std::string texto = query->SQL().Text();
    // Offsets found in this lower-cased copy are used to cut the original, so both must have the
    // same length.
    const std::string minusculo = rtl::LowerCase(texto);
    const size_t onde = minusculo.find("where");
    const size_t ordem = minusculo.find("order by");
    // The text without its final line break.
    const size_t fimTexto = texto.size() >= kQuebra.size() ? texto.size() - kQuebra.size() : 0;

    // The head ends at the first clause present; with neither, the whole text is kept.
    const size_t fimCabeca = onde != std::string::npos ? onde : ordem;
    std::string novo = fimCabeca != std::string::npos ? texto.substr(0, fimCabeca) : texto;
    // The 6 skips "where" and one separator, as the 9 below skips "order by" and one.
    const std::string condicao = onde == std::string::npos
                                     ? std::string()
                                     : Trecho(texto, onde + 6, ordem != std::string::npos ? ordem : fimTexto);
    const std::string ordemAntiga = ordem == std::string::npos ? std::string() : Trecho(texto, ordem + 9, fimTexto);

    if (!rtl::Trim(condicao).empty()) novo += " where " + rtl::Trim(condicao);
    const std::string campo = NomeEntreAspas(coluna.FieldName);
    // Clicking the same column repeatedly alternates: no order gives ASC, ASC gives DESC, and DESC
    // gives ASC again.
    const std::string direcao = texto.find(" order by " + campo + kAsc) != std::string::npos ? kDesc : kAsc;
    if (ordemAntiga != campo) novo += " order by " + campo + direcao;

    try {
        query->SQL().SetText(novo);
        query->Close();
        query->Open();
    } catch (const rtl::Exception&) {
        ui::MessageDlg("Erro no filtro!", ui::TMsgDlgType::mtError, ui::mbOK);
        // The former text goes back before the abort, so the grid shows its earlier rows again.
        query->SQL().SetText(texto);
        query->Close();
        query->Open();
        rtl::Abort();
    }
}

} // namespace base
