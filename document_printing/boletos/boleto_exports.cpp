// The exported boleto printouts: each takes the host's variables holding its title dataset and its
// text-print component and runs its form's printout; every exception leaves unchanged.
#include "document_printing/boletos/boleto_layouts.h"
#include "document_printing/boletos/boleto_printout.h"
#include "frame/exports.h"
#include "frame/load_error.h"

namespace {

// Checks what the host handed over and prints the boletos of one bank layout. The exported
// functions differ only in the layout they choose and the name they pass, which Run puts in front
// of its error texts. The host passes the addresses of its variables, so both the address and the
// variable's content must be set before PrintBoletos gets them as references.
void Run(const char* exportName, const document_printing::BoletoLayout& layout, db::TDataSet** titles,
         print::TRDprint** rd) {
    // Runs before the arguments are looked at, so an error it raises reaches the host ahead of any
    // complaint about them.
    frame::RaiseLoadError();
    // The address is tested before it is followed; the order of the two tests matters.
    if (!titles || !*titles) throw rtl::Exception(std::string(exportName) + ": os títulos não foram informados");
    if (!rd || !*rd) throw rtl::Exception(std::string(exportName) + ": o componente de impressão não foi informado");
    document_printing::PrintBoletos(layout, **titles, **rd);
}

} // namespace

// The name is repeated by hand as text, so renaming the export means changing both.
VALMO_EXPORT void ex_imprime_boletos_nota_saida_banco_do_brasil(db::TDataSet** titles, print::TRDprint** rd) {
    Run("ex_imprime_boletos_nota_saida_banco_do_brasil", document_printing::BancoDoBrasilBoleto(), titles, rd);
}

VALMO_EXPORT void ex_imprime_boletos_nota_saida_bradesco(db::TDataSet** titles, print::TRDprint** rd) {
    Run("ex_imprime_boletos_nota_saida_bradesco", document_printing::BradescoBoleto(), titles, rd);
}

VALMO_EXPORT void ex_imprime_boletos_nota_saida_credinosp(db::TDataSet** titles, print::TRDprint** rd) {
    Run("ex_imprime_boletos_nota_saida_credinosp", document_printing::CredinospBoleto(), titles, rd);
}

VALMO_EXPORT void ex_imprime_boletos_nota_saida_real(db::TDataSet** titles, print::TRDprint** rd) {
    Run("ex_imprime_boletos_nota_saida_real", document_printing::RealBoleto(), titles, rd);
}

VALMO_EXPORT void ex_impressao_boleto_pirokan(db::TDataSet** titles, print::TRDprint** rd) {
    Run("ex_impressao_boleto_pirokan", document_printing::PirokanBoleto(), titles, rd);
}
