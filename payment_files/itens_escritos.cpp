// The count of each checked item's writings into the remessa file, and the stop when one is not one.
#include "payment_files/itens_escritos.h"

#include "payment_files/remessa_pipeline.h"
#include "payment_files/remessa_unit.h"
#include "platform/db/database.h"
#include "platform/db/engine/connection.h"
#include "platform/db/field.h"
#include "platform/rtl/format.h"

#include <algorithm>

namespace payment_files {

std::pair<bool, double> ItensEscritos::ChaveDe(const db::TField& tipo, const db::TField& sequencial) {
    return {tipo.AsString() == "T", sequencial.AsFloat()};
}

void ItensEscritos::Conferidos(db::TDataSet& itens) {
    itens_.clear();
    itens_.reserve(static_cast<size_t>(itens.RowCount()));
    const db::TField &tipo = itens.FieldByName("TIPO"), &sequencial = itens.FieldByName("SEQUENCIAL_ITEM_PAGAMENTO"),
                     &titulo = itens.FieldByName("SEQUENCIAL_TITULO_PAGAR"),
                     &fornecedor = itens.FieldByName("CODIGO_FORNECEDOR");
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const auto [transferencia, chave] = ChaveDe(tipo, sequencial);
        itens_.push_back({chave, titulo.AsFloat(), fornecedor.AsFloat(), static_cast<uint32_t>(itens_.size()), 0,
                          transferencia});
    }
    // An item the query gives twice is one item, at its first place.
    std::stable_sort(itens_.begin(), itens_.end(), [](const Item& a, const Item& b) { return a.Chave() < b.Chave(); });
    itens_.erase(std::unique(itens_.begin(), itens_.end(),
                             [](const Item& a, const Item& b) { return a.Chave() == b.Chave(); }),
                 itens_.end());
}

void ItensEscritos::Escrito(const db::TDataSet& itens) {
    const std::pair<bool, double> chave =
        ChaveDe(itens.FieldByName("TIPO"), itens.FieldByName("SEQUENCIAL_ITEM_PAGAMENTO"));
    const auto item = std::lower_bound(itens_.begin(), itens_.end(), chave,
                                       [](const Item& a, const std::pair<bool, double>& c) { return a.Chave() < c; });
    if (item != itens_.end() && item->Chave() == chave && item->vezes < 2) item->vezes += 1;
}

void ItensEscritos::GravaLogDosNaoEscritosUmaVez() const {
    std::vector<const Item*> fora;
    for (const Item& item : itens_)
        if (item.vezes != 1) fora.push_back(&item);
    std::sort(fora.begin(), fora.end(), [](const Item* a, const Item* b) { return a->ordem < b->ordem; });
    for (const Item* item : fora) {
        const std::string qual =
            item->transferencia ? " (transferência)" : " do título " + rtl::FloatToStr(item->titulo);
        const char* const quantas =
            item->vezes == 0 ? " não foi escrito no arquivo!" : " foi escrito mais de uma vez no arquivo!";
        GravaLogRemessa("O item " + rtl::FloatToStr(item->chave) + qual + quantas, item->titulo, item->fornecedor);
    }
}

bool ItensEscritos::CadaUmUmaVez() const {
    return std::all_of(itens_.begin(), itens_.end(), [](const Item& item) { return item.vezes == 1; });
}

void CancelaSeAlgumItemNaoFoiEscritoUmaVez(PaymentForms& forms, const std::string& selectLog) {
    const ItensEscritos& escritos = forms.escritos;
    if (escritos.CadaUmUmaVez()) return;
    // Items that another session deleted, moved or added since the checks are no fault of the batches: the
    // marks refuse them, under their lock, with their own message.
    const ItensConferidos& conferidos = forms.itens;
    if (conferidos.PodemTerMudado(forms.pagamento.Database().Engine().DataVersion()) &&
        !conferidos.Iguais(*AbreItensDoPagamento(forms)))
        return;
    Unidade().ArquivoRemessa.Discard();
    escritos.GravaLogDosNaoEscritosUmaVez();
    CancelaSeHouverLog(forms, selectLog);
}

} // namespace payment_files
