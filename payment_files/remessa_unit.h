// The state that the payment writers and the file check share, one instance for the whole library; nothing
// resets it between exports except the writers themselves.
#pragma once

#include "payment_files/remessa_file.h"

namespace payment_files {

struct RemessaUnit {
    RemessaFile ArquivoRemessa;
    // Records of the kinds the writer counts (as a rule the detail records).
    double QtdeRegistrosDetalhe = 0;
    // 1 when the log held rows or a test of the file check failed.
    int ErroRemessa = 0;
};

RemessaUnit& Unidade();

} // namespace payment_files
