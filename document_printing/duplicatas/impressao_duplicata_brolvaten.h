// The duplicata printout on the host form's print component: one print job per title the host selected
// (VALMO.CLAUSULA_IN key 2), on one firm's pre-printed form, with the rural property of a cooperative sale,
// a commercial-agreement remark, the title's notes and a special-conditions line asked once per form.
#pragma once

#include "platform/ui/form.h"

namespace document_printing {

inline constexpr const char* kCondicoesEspeciais = "APOS VCTO COBRAR COMIS.DE PERMANEN.DE %S AO MES";

// Asks the special conditions on the form's first call, replaces the SQL of the form's duplicata and notes
// queries and prints each open title of key 2 in title order, once however many rows the query gives it. A
// title whose set-up the user confirms is marked printed ('G' to 'I') once its job has been handed to the
// printer; a declined set-up prints and marks nothing, and the next title follows. The situations are read
// when the call begins, before its question: a title whose situation another session changed since is neither
// printed nor marked, and is named (warning). Leaves in the form's Duplicatas_Marcadas how many this call
// marked. A hand-off that cannot start, a database error, a cgc without digits or a missing member of the form
// raises; titles marked before it stay marked.
void ImprimeDuplicatasComponente(ui::TForm& form);

} // namespace document_printing
