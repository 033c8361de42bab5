// The count of each checked item's writings into the remessa file, and the stop when one is not one.
#include "payment_files/itens_escritos.h"

#include "payment_files/item_columns.h"
#include "payment_files/remessa_pipeline.h"
#include "payment_files/remessa_unit.h"
#include "platform/db/field.h"
#include "platform/rtl/format.h"

namespace payment_files {

namespace {

std::string Chave(const db::TDataSet& itens) {
    return Texto(itens, "TIPO") + "/" + Texto(itens, "SEQUENCIAL_ITEM_PAGAMENTO");
}

} // namespace

void ItensEscritos::Conferidos(db::TDataSet& itens) {
    itens_.clear();
    indice_.clear();
    for (itens.First(); !itens.Eof(); itens.Next()) {
        if (!indice_.emplace(Chave(itens), itens_.size()).second) continue;
        itens_.push_back({Texto(itens, "SEQUENCIAL_ITEM_PAGAMENTO"), Texto(itens, "TIPO") == "T",
                          itens.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat(),
                          itens.FieldByName("CODIGO_FORNECEDOR").AsFloat(), 0});
    }
}

void ItensEscritos::Escrito(const db::TDataSet& itens) {
    const auto item = indice_.find(Chave(itens));
    if (item != indice_.end()) itens_[item->second].vezes += 1;
}

bool ItensEscritos::GravaLogDosNaoEscritosUmaVez() const {
    bool algum = false;
    for (const Item& item : itens_) {
        if (item.vezes == 1) continue;
        const std::string qual = item.transferencia ? " (transferência)" : " do título " + rtl::FloatToStr(item.titulo);
        GravaLogRemessa("O item " + item.sequencial + qual +
                            (item.vezes == 0 ? " não foi escrito no arquivo!" : " foi escrito mais de uma vez no arquivo!"),
                        item.titulo, item.fornecedor);
        algum = true;
    }
    return algum;
}

void CancelaSeAlgumItemNaoFoiEscritoUmaVez(PaymentForms& forms, const std::string& selectLog) {
    if (!Unidade().Escritos.GravaLogDosNaoEscritosUmaVez()) return;
    Unidade().ArquivoRemessa.Discard();
    CancelaSeHouverLog(forms, selectLog);
}

} // namespace payment_files
