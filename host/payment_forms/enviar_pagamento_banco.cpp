// The payment-sending screen: its published members; the components and SQL are in
// F_Enviar_Pagamento_Banco.form.
#include "host/payment_forms/enviar_pagamento_banco.h"

#include "platform/rtl/format.h"
#include "platform/ui/publish.h"

namespace host {

// Prepares the sending screen's queries for a payment writer. BindDatabase comes first, since
// AbrePagamento opens two of those queries on the connection it sets; the other four are bound but
// not opened here. AbrePagamento can be called again on the same screen, as SendPayment does to
// compare the payment's marks before and after the writer.
void TF_Enviar_Pagamento_Banco::BindDatabase(db::TDatabase& database) {
    for (db::TQuery* q : {Q_Pagamento, Q_Titulo, Q_Parametro, Q_Arquivo, Q_Remessa, Q_Lote})
        q->SetDatabase(&database);
    SQL_Arquivo = Q_Arquivo->SQL().Text();
}

void TF_Enviar_Pagamento_Banco::AbrePagamento(double sequencialPagamento, const std::string& diretorio) {
    // Closed and reopened so that a second call reads the row as it stands now.
    Q_Pagamento->Close();
    Q_Pagamento->ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(sequencialPagamento);
    Q_Pagamento->Open();
    // Checked before Q_Parametro, whose account parameter comes from this row.
    if (Q_Pagamento->IsEmpty())
        throw rtl::Exception("Pagamento eletrônico " + rtl::FloatToStr(sequencialPagamento) + " não encontrado");
    Q_Parametro->Close();
    Q_Parametro->ParamByName("SEQUENCIAL_CONTA_CORRENTE")
        .SetAsFloat(Q_Pagamento->FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat());
    // No folder is passed as NULL, not as an empty text.
    if (diretorio.empty())
        Q_Parametro->ParamByName("DIRETORIO").Clear();
    else
        Q_Parametro->ParamByName("DIRETORIO").SetAsString(diretorio);
    Q_Parametro->Open();
}

VALMO_DEFINE_CLASS(TF_Enviar_Pagamento_Banco, ui::TForm, [](rtl::ClassInfo& c) {
    c.Field<TF_Enviar_Pagamento_Banco>("Q_Pagamento", &TF_Enviar_Pagamento_Banco::Q_Pagamento);
    c.Field<TF_Enviar_Pagamento_Banco>("Q_Titulo", &TF_Enviar_Pagamento_Banco::Q_Titulo);
    c.Field<TF_Enviar_Pagamento_Banco>("Q_Parametro", &TF_Enviar_Pagamento_Banco::Q_Parametro);
    c.Field<TF_Enviar_Pagamento_Banco>("Q_Arquivo", &TF_Enviar_Pagamento_Banco::Q_Arquivo);
    c.Field<TF_Enviar_Pagamento_Banco>("Q_Remessa", &TF_Enviar_Pagamento_Banco::Q_Remessa);
    c.Field<TF_Enviar_Pagamento_Banco>("Q_Lote", &TF_Enviar_Pagamento_Banco::Q_Lote);
    rtl::PublishMember(c, "SQL_Arquivo", &TF_Enviar_Pagamento_Banco::SQL_Arquivo);
})

} // namespace host
