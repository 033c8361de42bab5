// The temporary name under which a run writes a remessa file beside its final path until the payment is
// marked as sent: who holds a file of that name, and its creation, which never takes another's file.
#pragma once

#include "payment_files/remessa_file.h"

#include <string>

namespace payment_files {

// The file name of the path without folder and extension: the bare name a payment records.
std::string NomeSemPastaNemExtensao(const std::string& caminho);

// Assigns the temporary name of the final path (its file name upper-cased, as on disk) to the file and
// creates it, locked for this run: true. False, with nothing created, when the name is taken: another run is
// writing it, or it holds the file of a payment marked as sent under the path's bare name, in any case (its
// rename failed or was cut short). A file of that name left by a run that is gone, and named by no payment
// marked as sent, is removed first. Raises rtl::EInOutError naming the file and the system's reason when it
// cannot be created.
bool ReservaTemporario(RemessaFile& arquivo, const std::string& caminho);

// Held from a reservation to the export's end: removes the file when it goes, unless the delivery has given
// up the file's lock (the file is in place, or left for a person to rename).
class ReservaDoNome {
public:
    explicit ReservaDoNome(RemessaFile& arquivo) : arquivo_(arquivo) {}
    ~ReservaDoNome() { arquivo_.Discard(); }
    ReservaDoNome(const ReservaDoNome&) = delete;
    ReservaDoNome& operator=(const ReservaDoNome&) = delete;

private:
    RemessaFile& arquivo_;
};

} // namespace payment_files
