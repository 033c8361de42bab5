/*
 * Carries a cheque both ways between the search edits and the database. MostraChequeEscolhido
 * reads the chosen key's columns and fills the edits; PesquisaChequeAberto turns the edits' text
 * into the binds of the screen's query and opens it. Both branch on the same criterion codes, so a
 * number uses all four edits, while a bar code or key uses only `pesquisa`.
 */
#include "credit_identification/cheque_pesquisado.h"

#include "base/database_routines.h"
#include "base/sql_sections.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"

#include <algorithm>
#include <string>

namespace credit_identification {

void MostraChequeEscolhido(const rtl::Variant& chave, int criterio, const EdicoesDoCheque& edicoes) {
    const auto campo = [&chave](const char* coluna) {
        const rtl::Variant valor = base::BuscaCampo("VALMO_FIN.CHEQUE_PRE", coluna, "SEQUENCIAL_CHEQUE_PRE", "", chave);
        return valor.IsNull() ? std::string() : valor.AsString();
    };
    switch (criterio) {
    case kNumeroCheque:
        edicoes.pesquisa.SetText(campo("NUMERO_CHEQUE"));
        edicoes.banco.SetText(campo("CODIGO_BANCO"));
        edicoes.agencia.SetText(campo("CODIGO_AGENCIA"));
        edicoes.conta.SetText(campo("NUMERO_CONTA"));
        break;
    case kCodigoBarra:
        edicoes.pesquisa.SetText(campo("CODIGO_BARRA"));
        break;
    default:
        edicoes.pesquisa.SetText(chave.IsNull() ? "" : chave.AsString());
    }
}

void PesquisaChequeAberto(db::TQuery& pesquisa, int criterio, const EdicoesDoCheque& edicoes, double empresa) {
    // A criterion below 0, such as -1, becomes kChave.
    criterio = std::max(kChave, criterio);
    const auto numero = [&edicoes] {
        return static_cast<double>(rtl::StrToInt64(rtl::Trim(edicoes.pesquisa.Text())));
    };
    pesquisa.Close();
    // At most one section is on: criterion 2 turns CRITERIO1 off and CRITERIO2 on, and the key
    // turns both off.
    for (int trecho = kNumeroCheque; trecho <= kCodigoBarra; ++trecho)
        base::AlternaTrechoSQL(pesquisa, {"CRITERIO" + std::to_string(trecho)}, trecho == criterio);
    pesquisa.ParamByName("Empresa").SetAsFloat(empresa);
    // The unused one of these two binds gets 0. `numero` runs only for its own criterion, so a bar
    // code is never converted to a number.
    pesquisa.ParamByName("SEQUENCIAL").SetAsFloat(criterio == kChave ? numero() : 0);
    pesquisa.ParamByName("CHEQUE").SetAsFloat(criterio == kNumeroCheque ? numero() : 0);
    if (criterio == kNumeroCheque) {
        pesquisa.ParamByName("AGENCIA").SetAsString(edicoes.agencia.Text());
        pesquisa.ParamByName("BANCO").SetAsString(edicoes.banco.Text());
        pesquisa.ParamByName("CONTA").SetAsString(edicoes.conta.Text());
    } else if (criterio == kCodigoBarra) {
        pesquisa.ParamByName("CODIGO_BARRA").SetAsString(edicoes.pesquisa.Text());
    }
    pesquisa.Open();
}

} // namespace credit_identification
