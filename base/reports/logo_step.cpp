// The report bases' logo step.
#include "base/reports/logo_step.h"

#include "base/database_routines.h"

namespace base {

void CarregaLogotipo(report::TQRImage& imagem) {
    if (!imagem.Enabled || imagem.Tag != 0) return;
    imagem.Tag = 1;
    // LogotipoEmpresa answers nothing for a logo it cannot read, so the image stays empty.
    if (const std::optional<std::string> logo = LogotipoEmpresa()) imagem.LoadPicture(*logo);
}

} // namespace base
