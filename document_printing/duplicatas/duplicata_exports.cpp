// The exported duplicata printouts: each takes the host's variable holding its invoice form and runs its
// printout; every exception leaves unchanged.
#include "document_printing/duplicatas/impressao_duplicata_brolvaten.h"
#include "document_printing/duplicatas/impressao_duplicata_kellomarsh.h"
#include "frame/exports.h"
#include "frame/load_error.h"

namespace {

ui::TForm& HostForm(const char* exportName, ui::TForm** form) {
    frame::RaiseLoadError();
    if (!form || !*form) throw rtl::Exception(std::string(exportName) + ": a nota faturada não foi informada");
    return **form;
}

} // namespace

VALMO_EXPORT void ex_impressao_duplicata_kellomarsh(ui::TForm** form) {
    document_printing::ImprimeDuplicatasArquivo(HostForm("ex_impressao_duplicata_kellomarsh", form));
}

VALMO_EXPORT void ex_impressao_duplicata_brolvaten(ui::TForm** form) {
    document_printing::ImprimeDuplicatasComponente(HostForm("ex_impressao_duplicata_brolvaten", form));
}
