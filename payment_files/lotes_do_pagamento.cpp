// The check of a payment's items against the host's batches.
#include "payment_files/lotes_do_pagamento.h"

#include "payment_files/item_columns.h"
#include "payment_files/remessa_pipeline.h"
#include "payment_files/remessa_unit.h"
#include "platform/db/engine/connection.h"
#include "platform/db/field.h"
#include "platform/rtl/text.h"

namespace payment_files {

namespace {

// The item's or the batch's modality and FINALIDADE_DOC as the batch's items are selected: as texts, a
// null one as empty.
std::pair<std::string, std::string> ChaveDoLote(const db::TQuery& q) {
    return {q.FieldByName("MODALIDADE_PAGAMENTO").AsString(), q.FieldByName("FINALIDADE_DOC").AsString()};
}

// Q_Lote opened again on Q_Pagamento's SEQUENCIAL_PAGAMENTO.
void ReabreLotes(PaymentForms& forms) {
    db::TQuery& lote = forms.lote;
    lote.Close();
    lote.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(forms.pagamento.FieldByName("SEQUENCIAL_PAGAMENTO").AsFloat());
    lote.Open();
}

} // namespace

LotesDoPagamento::LotesDoPagamento(PaymentForms& forms) {
    db::TQuery& lote = forms.lote;
    const int64_t antes = lote.Database().Engine().DataVersion();
    ReabreLotes(forms);
    forms.itens.AnotaLotes(antes);
    for (lote.First(); !lote.Eof(); lote.Next())
        lotes_.insert(ChaveDoLote(lote));
}

void LotesDoPagamento::Verifica(PaymentForms& forms) const {
    const std::pair<std::string, std::string> chave = ChaveDoLote(forms.arquivo);
    if (rtl::Trim(chave.first).empty() || lotes_.count(chave)) return;
    GravaLogItem(forms, "O item não pertence a nenhum lote do arquivo (modalidade " +
                            Texto(forms.arquivo, "MODALIDADE_PAGAMENTO") + ")!");
}

void AbreLotes(PaymentForms& forms) {
    if (!forms.lote.Active() || !forms.itens.LotesComoLidos(forms.lote.Database().Engine().DataVersion()))
        ReabreLotes(forms);
}

} // namespace payment_files
