// The duplicata printer file: the duplicatas of the invoices the host selected (VALMO.CLAUSULA_IN key 0)
// written to "Dup.txt" in the current folder for one firm's pre-printed form, handed to the printer without
// waiting for it, and only then marked printed.
#pragma once

#include "platform/ui/form.h"

namespace document_printing {

inline constexpr const char* kArquivoDuplicatas = "Dup.txt";

// Writes one block of 36 lines per duplicata (ESC SI first), from its first row of the duplicata query, and a
// closing ESC DC2 line; when the selected invoices carry no duplicata and the current invoice's packing list
// has orders, the form's base SQL becomes its packing-list query and the duplicatas are read again. The
// situations are read before the write lock: a duplicata whose situation another session changed meanwhile is
// neither written nor marked, and is named (warning); when that leaves none, no file is written or handed off.
// Once the file is complete and its hand-off has ended, each duplicata's title goes from 'G' to 'I'; the form's
// Duplicatas_Marcadas tells how many. A file that cannot be written, a hand-off that fails or a database error
// raises, saying that nothing was marked; a missing member of the form raises naming it.
void ImprimeDuplicatasArquivo(ui::TForm& form);

} // namespace document_printing
