// The statements of the cheque printing screen that run on a query of their own on "Data_Base": the
// scratch table WORK_CHEQUE with its fill, and the next cheque number of an account.
#pragma once

#include "platform/db/query.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace document_printing {

// Runs one statement of the lines on "Data_Base".
void ExecChequeSql(std::initializer_list<std::string> lines);

// Drops WORK_CHEQUE; a failing drop raises.
void DropWorkCheque();
// Drops WORK_CHEQUE when it exists (an error of the drop is ignored), creates it with its index and copies
// every unnumbered cheque movement into it with IMPRIME 1.
void BuildWorkCheque();

// Takes the movements (keys joined by ",") out of the list: their WORK_CHEQUE rows get IMPRIME 0.
void TiraDaLista(const std::string& movimentos);

// The movement's cheque number as it stands ("-" while unnumbered); empty when the movement is gone.
std::string DocumentoDoMovimento(const rtl::Variant& movimento);

// The number after the account's largest cheque number, compared as a number (1 when it has none); a cheque
// number that is no number raises the database's error.
int NextChequeNumber(int sequencialContaCorrente);

} // namespace document_printing
