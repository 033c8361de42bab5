// Marking a printed duplicata: its title's SITUACAO_DUPLICATA from 'G' (generated) to 'I' (printed).
#pragma once

namespace document_printing {

inline constexpr const char* kDuplicatasNaoMarcadas = "Nenhuma duplicata foi marcada como impressa.";

// Runs on "Data_Base" without a commit of its own; a title in another situation is left as it is.
void MarcaDuplicataImpressa(double sequencialTituloReceber);

} // namespace document_printing
