// The count of each checked item's writings into the remessa file, and the stop when one is not one.
#include "payment_files/itens_escritos.h"

#include "payment_files/remessa_pipeline.h"
#include "payment_files/remessa_unit.h"
#include "platform/db/database.h"
#include "platform/db/engine/connection.h"
#include "platform/db/field.h"
#include "platform/rtl/format.h"

#include <algorithm>
#include <memory>
#include <set>

namespace payment_files {

uint8_t* ItensEscritos::DoTipo::Vezes(double chave) {
    const auto encontrada = std::lower_bound(chaves.begin(), chaves.end(), chave);
    if (encontrada == chaves.end() || *encontrada != chave) return nullptr;
    return &vezes[static_cast<size_t>(encontrada - chaves.begin())];
}

void ItensEscritos::Conferidos(db::TDataSet& itens) {
    titulos_.chaves.clear();
    transferencias_.chaves.clear();
    for (itens.First(); !itens.Eof(); itens.Next())
        Tipo(itens).chaves.push_back(ChaveDe(itens));
    // An item the query gives twice is one item.
    for (DoTipo* tipo : {&titulos_, &transferencias_}) {
        std::sort(tipo->chaves.begin(), tipo->chaves.end());
        tipo->chaves.erase(std::unique(tipo->chaves.begin(), tipo->chaves.end()), tipo->chaves.end());
        tipo->chaves.shrink_to_fit();
        tipo->vezes.assign(tipo->chaves.size(), 0);
    }
}

void ItensEscritos::Escrito(const db::TDataSet& itens) {
    uint8_t* const vezes = Tipo(itens).Vezes(ChaveDe(itens));
    if (vezes && *vezes < 2) *vezes += 1;
}

void ItensEscritos::GravaLogDosNaoEscritosUmaVez(db::TDataSet& itens) {
    std::set<std::pair<const DoTipo*, double>> registrados;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        DoTipo& tipo = Tipo(itens);
        const double chave = ChaveDe(itens);
        const uint8_t* const vezes = tipo.Vezes(chave);
        if (!vezes || *vezes == 1 || !registrados.insert({&tipo, chave}).second) continue;
        const double titulo = itens.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat();
        const std::string qual =
            &tipo == &transferencias_ ? " (transferência)" : " do título " + rtl::FloatToStr(titulo);
        const char* const quantas =
            *vezes == 0 ? " não foi escrito no arquivo!" : " foi escrito mais de uma vez no arquivo!";
        GravaLogRemessa("O item " + rtl::FloatToStr(chave) + qual + quantas, titulo,
                        itens.FieldByName("CODIGO_FORNECEDOR").AsFloat());
    }
}

bool ItensEscritos::CadaUmUmaVez() const {
    const auto umaVez = [](uint8_t vezes) { return vezes == 1; };
    return std::all_of(titulos_.vezes.begin(), titulos_.vezes.end(), umaVez) &&
           std::all_of(transferencias_.vezes.begin(), transferencias_.vezes.end(), umaVez);
}

void CancelaSeAlgumItemNaoFoiEscritoUmaVez(PaymentForms& forms, const std::string& selectLog) {
    ItensEscritos& escritos = forms.escritos;
    if (escritos.CadaUmUmaVez()) return;
    // Items that another session deleted, moved or added since the checks are no fault of the batches: the
    // marks refuse them, under their lock, with their own message.
    const ItensConferidos& conferidos = forms.itens;
    const std::unique_ptr<db::TQuery> agora = AbreItensDoPagamento(forms);
    if (conferidos.PodemTerMudado(forms.pagamento.Database().Engine().DataVersion()) && !conferidos.Iguais(*agora))
        return;
    Unidade().ArquivoRemessa.Discard();
    // Read as the checks read them, the items give each one its title and supplier for the log.
    escritos.GravaLogDosNaoEscritosUmaVez(*agora);
    CancelaSeHouverLog(forms, selectLog);
}

} // namespace payment_files
