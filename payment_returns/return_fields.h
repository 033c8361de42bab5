// The columns of the host's result rows Q_Retorno that the readers fill, found once per reading.
#pragma once

#include "platform/db/dataset.h"

#include <array>

namespace payment_returns {

struct ReturnFields {
    // Finds every column of the open dataset; a missing one raises EDatabaseError naming it.
    explicit ReturnFields(db::TDataSet& rows);

    db::TField &id, &situacao, &fornecedor, &banco, &agencia, &digitoAgencia, &contaCorrente,
        &digitoContaCorrente, &campoTotal, &numeroPagamento, &valorDocumento, &valorPagamento, &tipoDocumento,
        &formaPagamento, &dataVencimento, &dataPagamento;
    std::array<db::TField*, 5> ir; // IR1 to IR5
    db::TField &numeroTitulo, &tipo, &codigoBanco, &idTituloPagarModalidade, &agendamento, &cgc, &processar;
};

} // namespace payment_returns
