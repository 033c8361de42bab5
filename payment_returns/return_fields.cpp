// Finding the columns of the result rows.
#include "payment_returns/return_fields.h"

namespace payment_returns {

// Looks up each column by name once, so that filling a row needs no further search. The members
// are references and pointers to the dataset's own fields, which is why ReadLines builds this
// object only after it has opened the rows. IR1 to IR5 are kept as pointers, since an array cannot
// hold references; IR1 is ir[0] and IR5 is ir[4]. A lookup that throws leaves no object behind.
ReturnFields::ReturnFields(db::TDataSet& rows)
    : id(rows.FieldByName("ID")), situacao(rows.FieldByName("SITUACAO")), fornecedor(rows.FieldByName("FORNECEDOR")),
      banco(rows.FieldByName("BANCO")), agencia(rows.FieldByName("AGENCIA")),
      digitoAgencia(rows.FieldByName("DIGITO_AGENCIA")), contaCorrente(rows.FieldByName("CONTA_CORRENTE")),
      digitoContaCorrente(rows.FieldByName("DIGITO_CONTA_CORRENTE")), campoTotal(rows.FieldByName("CAMPO_TOTAL")),
      numeroPagamento(rows.FieldByName("NUMERO_PAGAMENTO")), valorDocumento(rows.FieldByName("VALOR_DOCUMENTO")),
      valorPagamento(rows.FieldByName("VALOR_PAGAMENTO")), tipoDocumento(rows.FieldByName("TIPO_DOCUMENTO")),
      formaPagamento(rows.FieldByName("FORMA_PAGAMENTO")), dataVencimento(rows.FieldByName("DATA_VENCIMENTO")),
      dataPagamento(rows.FieldByName("DATA_PAGAMENTO")),
      ir{&rows.FieldByName("IR1"), &rows.FieldByName("IR2"), &rows.FieldByName("IR3"), &rows.FieldByName("IR4"),
         &rows.FieldByName("IR5")},
      numeroTitulo(rows.FieldByName("NUMERO_TITULO")), tipo(rows.FieldByName("TIPO")),
      codigoBanco(rows.FieldByName("CODIGO_BANCO")),
      idTituloPagarModalidade(rows.FieldByName("ID_TITULO_PAGAR_MODALIDADE")),
      agendamento(rows.FieldByName("AGENDAMENTO")), cgc(rows.FieldByName("CGC")),
      processar(rows.FieldByName("PROCESSAR")) {}

} // namespace payment_returns
