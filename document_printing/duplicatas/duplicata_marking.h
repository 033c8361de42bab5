// Marking a printed duplicata: its title's SITUACAO_DUPLICATA from 'G' (generated) to 'I' (printed).
#pragma once

#include <string>
#include <vector>

namespace document_printing {

inline constexpr const char* kDuplicatasNaoMarcadas = "Nenhuma duplicata foi marcada como impressa.";
inline constexpr const char* kDuplicatasEnviadasNaoMarcadas =
    "As duplicatas foram enviadas à impressora, mas estes títulos não foram marcados como impressos: ";

// Runs on "Data_Base" without a commit of its own; a title in another situation is left as it is.
void MarcaDuplicataImpressa(double sequencialTituloReceber);

// A duplicata that went to the printer, to be marked.
struct DuplicataEnviada {
    double sequencialTituloReceber;
    std::string numeroTitulo; // to name it to the person
};

// Marks each duplicata in turn once the printer took them; an error raises with the numbers of the titles
// from the failed one on added to its message, those before it staying marked.
void MarcaDuplicatasEnviadas(const std::vector<DuplicataEnviada>& duplicatas);

} // namespace document_printing
