// The exported payment writers: each takes the host's variable holding its sending form and its
// confirmation form, and runs one writer; every exception, the silent abort included, leaves unchanged.
#include "frame/exports.h"
#include "frame/load_error.h"
#include "payment_files/bradesco_cnab240.h"
#include "payment_files/bradesco_pagfor.h"
#include "payment_files/brasil.h"
#include "payment_files/citibank.h"
#include "payment_files/cnab240_generic.h"
#include "payment_files/hsbc.h"
#include "payment_files/itau.h"
#include "payment_files/real.h"
#include "payment_files/safra.h"
#include "payment_files/santander.h"
#include "payment_files/unibanco.h"
#include "platform/rtl/exceptions.h"

VALMO_EXPORT void ex_gera_pagamento_eletronico_cnab240(ui::TForm** envio, ui::TForm* senha) {
    frame::RaiseLoadError();
    if (!envio || !*envio || !senha)
        throw rtl::Exception(
            "ex_gera_pagamento_eletronico_cnab240: as telas de envio do pagamento não foram informadas");
    payment_files::GeraPagamentoCnab240(**envio, *senha);
}

VALMO_EXPORT void ex_gera_pagamento_eletronico_bradesco(ui::TForm** envio, ui::TForm* senha) {
    frame::RaiseLoadError();
    if (!envio || !*envio || !senha)
        throw rtl::Exception(
            "ex_gera_pagamento_eletronico_bradesco: as telas de envio do pagamento não foram informadas");
    payment_files::GeraPagamentoBradescoPagfor(**envio, *senha);
}

VALMO_EXPORT void ex_gera_pagamento_eletronico_safra(ui::TForm** envio, ui::TForm* senha) {
    frame::RaiseLoadError();
    if (!envio || !*envio || !senha)
        throw rtl::Exception("ex_gera_pagamento_eletronico_safra: as telas de envio do pagamento não foram informadas");
    payment_files::GeraPagamentoSafra(**envio, *senha);
}

VALMO_EXPORT void ex_gera_pagamento_eletronico_itau(ui::TForm** envio, ui::TForm* senha) {
    frame::RaiseLoadError();
    if (!envio || !*envio || !senha)
        throw rtl::Exception("ex_gera_pagamento_eletronico_itau: as telas de envio do pagamento não foram informadas");
    payment_files::GeraPagamentoItau(**envio, *senha);
}

VALMO_EXPORT void ex_gera_pagamento_eletronico_bradescocnab240(ui::TForm** envio, ui::TForm* senha) {
    frame::RaiseLoadError();
    if (!envio || !*envio || !senha)
        throw rtl::Exception(
            "ex_gera_pagamento_eletronico_bradescocnab240: as telas de envio do pagamento não foram informadas");
    payment_files::GeraPagamentoBradescoCnab240(**envio, *senha);
}

VALMO_EXPORT void ex_gera_pagamento_eletronico_brasil(ui::TForm** envio, ui::TForm* senha) {
    frame::RaiseLoadError();
    if (!envio || !*envio || !senha)
        throw rtl::Exception(
            "ex_gera_pagamento_eletronico_brasil: as telas de envio do pagamento não foram informadas");
    payment_files::GeraPagamentoBrasil(**envio, *senha);
}

VALMO_EXPORT void ex_gera_pagamento_eletronico_santander(ui::TForm** envio, ui::TForm* senha) {
    frame::RaiseLoadError();
    if (!envio || !*envio || !senha)
        throw rtl::Exception(
            "ex_gera_pagamento_eletronico_santander: as telas de envio do pagamento não foram informadas");
    payment_files::GeraPagamentoSantander(**envio, *senha);
}

VALMO_EXPORT void ex_gera_pagamento_eletronico_citibank(ui::TForm** envio, ui::TForm* senha) {
    frame::RaiseLoadError();
    if (!envio || !*envio || !senha)
        throw rtl::Exception(
            "ex_gera_pagamento_eletronico_citibank: as telas de envio do pagamento não foram informadas");
    payment_files::GeraPagamentoCitibank(**envio, *senha);
}

VALMO_EXPORT void ex_gera_pagamento_eletronico_hsbc(ui::TForm** envio, ui::TForm* senha) {
    frame::RaiseLoadError();
    if (!envio || !*envio || !senha)
        throw rtl::Exception("ex_gera_pagamento_eletronico_hsbc: as telas de envio do pagamento não foram informadas");
    payment_files::GeraPagamentoHsbc(**envio, *senha);
}

VALMO_EXPORT void ex_gera_pagamento_eletronico_real(ui::TForm** envio, ui::TForm* senha) {
    frame::RaiseLoadError();
    if (!envio || !*envio || !senha)
        throw rtl::Exception("ex_gera_pagamento_eletronico_real: as telas de envio do pagamento não foram informadas");
    payment_files::GeraPagamentoReal(**envio, *senha);
}

VALMO_EXPORT void ex_gera_pagamento_eletronico_unibanco(ui::TForm** envio, ui::TForm* senha) {
    frame::RaiseLoadError();
    if (!envio || !*envio || !senha)
        throw rtl::Exception(
            "ex_gera_pagamento_eletronico_unibanco: as telas de envio do pagamento não foram informadas");
    payment_files::GeraPagamentoUnibanco(**envio, *senha);
}
