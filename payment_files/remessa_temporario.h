// The temporary name under which a run writes a remessa file beside its final path until the payment is
// marked as sent: who holds a file of that name, and its creation, which never takes another's file.
#pragma once

#include "payment_files/remessa_file.h"

#include <string>

namespace payment_files {

// The file name of the path without folder and extension: the bare name a payment records.
std::string NomeSemPastaNemExtensao(const std::string& caminho);

// True when the temporary name of the final path (its file name upper-cased, as on disk) is taken: another
// run is writing it, or it holds the file of a payment marked as sent under the path's bare name, in any
// case (its rename failed or was cut short).
bool TemporarioTomado(const std::string& caminho);

// Assigns the temporary name of the final path to the file and creates it, locked for this run. A file of
// that name left by a run that is gone, and named by no payment marked as sent, is removed first. Raises
// rtl::EInOutError naming the file and why when it cannot be created: another run is writing it, it is a
// sent payment's file, or the system's reason.
void CriaTemporario(RemessaFile& arquivo, const std::string& caminho);

} // namespace payment_files
