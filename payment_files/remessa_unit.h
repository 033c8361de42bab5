// The state that the payment writers and the file check share, one instance for the whole library; nothing
// resets it between exports except the writers themselves.
#pragma once

#include "payment_files/remessa_file.h"

#include <string>
#include <vector>

namespace payment_files {

// One row of the inconsistency log.
struct LinhaLog {
    double tituloPagar = 0;
    double codigoFornecedor = 0;
    std::string observacao;
    bool operator==(const LinhaLog&) const = default;
};

struct RemessaUnit {
    RemessaFile ArquivoRemessa;
    // Records of the kinds the writer counts (as a rule the detail records).
    double QtdeRegistrosDetalhe = 0;
    // 1 when the log held rows or a test of the file check failed.
    int ErroRemessa = 0;
    // The log rows that this export wrote: they stop it whatever another session deleted meanwhile.
    std::vector<LinhaLog> LogDaExecucao;
    // The titles that this export's settled-title test found open, in the test's order (a title of several items
    // once for each): the marks read them again.
    std::vector<double> TitulosEmAberto;
};

RemessaUnit& Unidade();

} // namespace payment_files
