#include "credit_identification/cheque_pesquisado.h"

#include "base/database_routines.h"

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

} // namespace credit_identification
