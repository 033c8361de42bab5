// A record composed from its table and written to the remessa file as its next line.
#pragma once

#include "payment_files/caractere_invalido.h"
#include "payment_files/record_layout.h"
#include "payment_files/remessa_unit.h"

#include <string>

namespace payment_files {

// Composes the record into `line` (its storage reused) and writes it to ArquivoRemessa. A character the file cannot
// hold raises ECaractereInvalido naming the line the record would have taken.
template <class S> void GravaRegistro(const Record<S>& record, const S& state, std::string& line) {
    RemessaFile& arquivo = Unidade().ArquivoRemessa;
    try {
        ComposeRecord(record, state, line);
    } catch (ECaractereInvalido& e) {
        e.NaLinha(arquivo.Records() + 1);
        throw;
    }
    arquivo.WriteRecord(line);
}

} // namespace payment_files
