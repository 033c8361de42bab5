// The shared steps of the Pagfor 500 and Safra 400 writers after their item checks.
#include "payment_files/remessa_conta_pagadora.h"

#include "payment_files/pagamento_sem_itens.h"
#include "payment_files/remessa_pipeline.h"

namespace payment_files {

void EnviaRemessaContaPagadora(PaymentForms& forms, const std::string& programa, const std::function<void()>& grava) {
    CancelaSeHouverLog(forms, "Select " + programa + " * from valmo_fin.log_remessa_pagfor");
    // The log check runs first, so a non-empty log stops the export before a name is built or a
    // file created.
    forms.arquivo.First();
    if (forms.arquivo.IsEmpty()) return CancelaSeOPagamentoMudou(forms);
    const std::string nomePuro = NomeDoDia(forms, DiaMes::Formatados);
    ExigeDiretorio(forms, TesteDiretorio::ComoGravado);
    // CaminhoRemessa also creates the file under its temporary name, so it has to follow the
    // folder check and precede `grava`, which writes into that file.
    const NomeRemessa nome = CaminhoRemessa(forms, nomePuro, ".REM", RegraNome::PerguntaUmaVez);
    GravaConfereEMarca(forms, programa, nome, true, grava);
}

} // namespace payment_files
