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
#include "payment_files/remessa_unit.h"
#include "payment_files/safra.h"
#include "payment_files/santander.h"
#include "payment_files/unibanco.h"
#include "platform/rtl/exceptions.h"

#include <string>

namespace {

// Runs one writer on the forms that `envio` and `senha` give; `exportacao` names the export in the error.
void Gera(const char* exportacao, ui::TForm** envio, ui::TForm* senha, void (*escreve)(ui::TForm&, ui::TForm&)) {
    // Comes before the arguments are even looked at, so a failed load is reported as such and no
    // writer starts.
    frame::RaiseLoadError();
    // The order matters: `envio` is the address of the host's variable, so it must be known to be
    // non-null before the form pointer inside it is read.
    if (!envio || !*envio || !senha)
        throw rtl::Exception(std::string(exportacao) + ": as telas de envio do pagamento não foram informadas");
    // Only the log rows and titles of this export's own checks count as its own.
    payment_files::Unidade().LogDaExecucao.clear();
    // Unidade() keeps its lists from one call to the next. Left uncleared, rows of an earlier
    // export would be taken for this one's, and RepoeLogDaExecucao would insert them into the log
    // table again.
    payment_files::Unidade().TitulosEmAberto.clear();
    // The writer gets references, which the test above makes sure are bound to real forms. Nothing
    // is caught here, and no step follows that an exception could skip.
    escreve(**envio, *senha);
}

} // namespace

// The text passed to Gera repeats the function's own name, because it opens the error for absent
// forms; rename both together.
VALMO_EXPORT void ex_gera_pagamento_eletronico_cnab240(ui::TForm** envio, ui::TForm* senha) {
    Gera("ex_gera_pagamento_eletronico_cnab240", envio, senha, payment_files::GeraPagamentoCnab240);
}

// This entry runs the Pagfor writer; the CNAB 240 one for the same bank has its own entry, so the
// host picks the layout by the function it calls.
VALMO_EXPORT void ex_gera_pagamento_eletronico_bradesco(ui::TForm** envio, ui::TForm* senha) {
    Gera("ex_gera_pagamento_eletronico_bradesco", envio, senha, payment_files::GeraPagamentoBradescoPagfor);
}

VALMO_EXPORT void ex_gera_pagamento_eletronico_safra(ui::TForm** envio, ui::TForm* senha) {
    Gera("ex_gera_pagamento_eletronico_safra", envio, senha, payment_files::GeraPagamentoSafra);
}

VALMO_EXPORT void ex_gera_pagamento_eletronico_itau(ui::TForm** envio, ui::TForm* senha) {
    Gera("ex_gera_pagamento_eletronico_itau", envio, senha, payment_files::GeraPagamentoItau);
}

// Differs from the plain cnab240 entry, which runs GeraPagamentoCnab240: the two are not
// interchangeable.
VALMO_EXPORT void ex_gera_pagamento_eletronico_bradescocnab240(ui::TForm** envio, ui::TForm* senha) {
    Gera("ex_gera_pagamento_eletronico_bradescocnab240", envio, senha, payment_files::GeraPagamentoBradescoCnab240);
}

VALMO_EXPORT void ex_gera_pagamento_eletronico_brasil(ui::TForm** envio, ui::TForm* senha) {
    Gera("ex_gera_pagamento_eletronico_brasil", envio, senha, payment_files::GeraPagamentoBrasil);
}

VALMO_EXPORT void ex_gera_pagamento_eletronico_santander(ui::TForm** envio, ui::TForm* senha) {
    Gera("ex_gera_pagamento_eletronico_santander", envio, senha, payment_files::GeraPagamentoSantander);
}

VALMO_EXPORT void ex_gera_pagamento_eletronico_citibank(ui::TForm** envio, ui::TForm* senha) {
    Gera("ex_gera_pagamento_eletronico_citibank", envio, senha, payment_files::GeraPagamentoCitibank);
}

VALMO_EXPORT void ex_gera_pagamento_eletronico_hsbc(ui::TForm** envio, ui::TForm* senha) {
    Gera("ex_gera_pagamento_eletronico_hsbc", envio, senha, payment_files::GeraPagamentoHsbc);
}

VALMO_EXPORT void ex_gera_pagamento_eletronico_real(ui::TForm** envio, ui::TForm* senha) {
    Gera("ex_gera_pagamento_eletronico_real", envio, senha, payment_files::GeraPagamentoReal);
}

// A further writer needs the same two form references and no result, as Gera takes a plain
// function pointer, which a capturing lambda cannot become.
VALMO_EXPORT void ex_gera_pagamento_eletronico_unibanco(ui::TForm** envio, ui::TForm* senha) {
    Gera("ex_gera_pagamento_eletronico_unibanco", envio, senha, payment_files::GeraPagamentoUnibanco);
}
