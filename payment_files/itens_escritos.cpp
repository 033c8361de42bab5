// The count of each checked item's writings into the remessa file, and the stop when one is not one.
#include "payment_files/itens_escritos.h"

#include "payment_files/item_columns.h"
#include "payment_files/remessa_pipeline.h"
#include "payment_files/remessa_unit.h"
#include "platform/db/database.h"
#include "platform/db/engine/connection.h"
#include "platform/db/field.h"
#include "platform/rtl/format.h"

#include <algorithm>

namespace payment_files {

ItensEscritos::Chave ItensEscritos::ChaveDe(const db::TDataSet& itens) {
    return {Texto(itens, "TIPO") == "T", itens.FieldByName("SEQUENCIAL_ITEM_PAGAMENTO").AsFloat()};
}

void ItensEscritos::Conferidos(db::TDataSet& itens) {
    itens_.clear();
    indice_.clear();
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const Chave chave = ChaveDe(itens);
        if (!indice_.emplace(chave, itens_.size()).second) continue;
        itens_.push_back({chave, itens.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat(),
                          itens.FieldByName("CODIGO_FORNECEDOR").AsFloat(), 0});
    }
}

void ItensEscritos::Escrito(const db::TDataSet& itens) {
    const auto item = indice_.find(ChaveDe(itens));
    if (item != indice_.end()) itens_[item->second].vezes += 1;
}

void ItensEscritos::GravaLogDosNaoEscritosUmaVez() const {
    for (const Item& item : itens_) {
        if (item.vezes == 1) continue;
        const std::string qual =
            item.chave.first ? " (transferência)" : " do título " + rtl::FloatToStr(item.titulo);
        const char* const quantas =
            item.vezes == 0 ? " não foi escrito no arquivo!" : " foi escrito mais de uma vez no arquivo!";
        GravaLogRemessa("O item " + rtl::FloatToStr(item.chave.second) + qual + quantas, item.titulo,
                        item.fornecedor);
    }
}

bool ItensEscritos::CadaUmUmaVez() const {
    return std::all_of(itens_.begin(), itens_.end(), [](const Item& item) { return item.vezes == 1; });
}

void CancelaSeAlgumItemNaoFoiEscritoUmaVez(PaymentForms& forms, const std::string& selectLog) {
    const ItensEscritos& escritos = Unidade().Escritos;
    if (escritos.CadaUmUmaVez()) return;
    // Items that another session deleted, moved or added since the checks are no fault of the batches: the
    // marks refuse them, under their lock, with their own message.
    const ItensConferidos& conferidos = Unidade().Itens;
    if (conferidos.PodemTerMudado(forms.pagamento.Database().Engine().DataVersion()) &&
        !conferidos.Iguais(*AbreItensDoPagamento(forms)))
        return;
    Unidade().ArquivoRemessa.Discard();
    escritos.GravaLogDosNaoEscritosUmaVez();
    CancelaSeHouverLog(forms, selectLog);
}

} // namespace payment_files
