// The boleto run shared by the five printouts: one page per title of the host's dataset, then, once the
// pages reached the printer, the bank number and printed state of each title still unprinted written and
// committed.
#pragma once

#include "document_printing/boletos/boleto_layout.h"

namespace document_printing {

inline constexpr const char* kBoletosNotRecorded = "Nenhum título foi numerado nem marcado como impresso.";
inline constexpr const char* kBoletoSetupDeclined = "Impressão dos boletos cancelada. ";
inline constexpr const char* kBoletosHandedOffNotRecorded =
    "Os boletos foram enviados à impressora, mas estes títulos não foram numerados nem marcados como impressos: ";

// Prints a page per title from the first row, the bank numbers running from numero_primeiro_boleto of the
// current row, and leaves the dataset at its end. A declined printer set-up prints nothing, writes nothing
// and says so (warning). Once the set-up is accepted the run takes the write lock in a transaction of its
// own: a title whose bank number or state another session changed since the run began is neither printed
// nor numbered, and is named to the person with the bank number it now holds (warning) once the others are
// recorded; a hand-off that fails raises its error, saying that nothing was written. Once the job was handed
// over, each title printed gets the bank number of its place in the run and SITUACAO 'I', committed together.
// A missing column or a database error raises, writing nothing; a failure after the hand-off names every title
// printed.
void PrintBoletos(const BoletoLayout& layout, db::TDataSet& titles, print::TRDprint& rd);

} // namespace document_printing
