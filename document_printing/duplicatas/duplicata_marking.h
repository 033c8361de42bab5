// Marking a printed duplicata: its title's SITUACAO_DUPLICATA from 'G' (generated) to 'I' (printed), in a
// transaction under the write lock that also holds the printing, so that no two sessions print one duplicata.
#pragma once

#include "platform/db/dataset.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace document_printing {

inline constexpr const char* kDuplicatasNaoMarcadas = "Nenhuma duplicata foi marcada como impressa.";
inline constexpr const char* kDuplicatasEnviadasNaoMarcadas =
    "As duplicatas foram enviadas à impressora, mas estes títulos não foram marcados como impressos: ";
inline constexpr const char* kDuplicatasJaImpressas =
    "Estas duplicatas não estavam mais por imprimir (outra sessão as imprimiu depois que a lista foi lida) e não "
    "foram impressas nem marcadas de novo: ";

// The title's SITUACAO_DUPLICATA as it stands now; empty when the title is gone.
std::string SituacaoDuplicata(double sequencialTituloReceber);

// A duplicata of the printing, to be marked or named.
struct DuplicataEnviada {
    double sequencialTituloReceber;
    std::string numeroTitulo; // to name it to the person
};

// What a printing did: the duplicatas it handed to the printer, and those it passed over since another session
// had changed them after the list was read.
struct DuplicatasImpressas {
    std::vector<DuplicataEnviada> enviadas;
    std::vector<DuplicataEnviada> passadas;

    // Every duplicata was passed over: nothing goes to the printer.
    bool TodasPassadas() const { return enviadas.empty() && !passadas.empty(); }
};

// What a printing under the lock left: the duplicatas passed over, and how many of those handed off it marked
// (one already printed is printed again and not marked).
struct DuplicatasMarcadas {
    std::vector<DuplicataEnviada> passadas;
    int marcadas = 0;
};

// Runs the printing in a transaction of its own after taking the write lock, then marks in it the duplicatas
// handed off and commits. An error of the printing rolls back and passes as it is; a marking that fails rolls
// back and raises with the numbers of every duplicata handed off added to its message.
DuplicatasMarcadas ImprimeEMarcaSobTrava(const std::function<DuplicatasImpressas()>& imprime);

// The situation of each row's title (sequencial_titulo_receber) as it is now, read before the write lock: a
// duplicata is printed under the lock only while its title's situation is still this. Leaves the query on its
// first row.
std::map<double, std::string> SituacoesLidas(db::TDataSet& duplicatas);

// Names the duplicatas passed over (warning); nothing when there are none.
void AvisaDuplicatasJaImpressas(const std::vector<DuplicataEnviada>& passadas);

} // namespace document_printing
