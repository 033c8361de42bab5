// The shared steps of the writers that build the file name before the folder check.
#include "payment_files/remessa_nome_antes.h"

#include "payment_files/pagamento_sem_itens.h"
#include "payment_files/remessa_pipeline.h"

namespace payment_files {

void EnviaRemessaNomeAntesDaPasta(PaymentForms& forms, const std::string& programa,
                                  const std::function<void()>& grava) {
    CancelaSeHouverLog(forms, "Select " + programa + " * from valmo_fin.log_remessa_pagfor");
    const std::string nomePuro = NomeDoDia(forms, DiaMes::DaDataCurta);
    ExigeDiretorio(forms, TesteDiretorio::ComoGravado);
    const NomeRemessa nome = CaminhoRemessa(forms, nomePuro, ".REM", RegraNome::PerguntaAteLivre);
    forms.arquivo.First();
    if (forms.arquivo.IsEmpty()) return CancelaSeOPagamentoMudou(forms);
    GravaConfereEMarca(forms, programa, nome, false, grava);
}

} // namespace payment_files
