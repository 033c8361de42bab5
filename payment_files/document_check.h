// The supplier CPF/CNPJ test of the payment writers' item check, switched on by the configuration value
// validar_cnpj_cpf = 1. The writers differ in when they read the switch and whether they read the
// supplier's person type for every title or only with the switch on; those differences are its parameters.
#pragma once

#include "payment_files/payment_forms.h"

#include <memory>
#include <string>

namespace payment_files {

// How a writer reads the switch validar_cnpj_cpf.
enum class LeituraChave {
    UmaVez,    // once, compared with 1 as it comes (missing is off)
    PorItem,   // for each title, compared with 1 as it comes (missing is off)
    Convertida // once, converted to a whole number: missing is off, a value that is no whole number raises
               // the run time's conversion error
};

// When a writer reads the supplier's TIPO_PESSOA.
enum class LeituraTipoPessoa {
    ComChaveLigada, // only when the switch is 1
    TodoTitulo      // for every title, whatever the switch
};

struct RegraDocumento {
    LeituraChave chave;
    LeituraTipoPessoa tipoPessoa;
};

// The test, its supplier query made once for a writer's whole item loop. `programa` is the writer's
// program tag, written after the query's first word.
class DocumentoFornecedor {
public:
    // Reads the switch now for UmaVez and Convertida (a conversion error passes to the caller).
    DocumentoFornecedor(const std::string& programa, RegraDocumento regra);
    ~DocumentoFornecedor();

    // For the current item of Q_Arquivo when it is a title (TIPO "D"): reads the supplier's TIPO_PESSOA by
    // CODIGO_FORNECEDOR; with the switch on, gives CGC_FORNECEDOR to CheckCPF1 for "F", otherwise (any other
    // type, or no supplier row) to CheckCGC1, and logs "CPF <n> está inválido!" or "CNPJ <n> está inválido!"
    // when the component finds it invalid ("CNPJ <n> é alfanumérico; este arquivo só aceita CNPJ numérico." for
    // an alphanumeric CNPJ with right check digits). Then, for every item, VerificaCaracteresDocumentos,
    // skipping the number already logged.
    void Verifica(PaymentForms& forms);

private:
    bool ChaveLigada() const;
    // The switch's test; the number it logged, or empty.
    std::string VerificaPelaChave(PaymentForms& forms);

    RegraDocumento regra_;
    bool ligada_ = false; // the switch as read once
    std::unique_ptr<db::TQuery> fornecedor_;
};

// For the current item: each document number its records carry (CGC_FORNECEDOR, CNPJ_FAVORECIDO) that holds a
// character ValidaCNPJ does not allow (anything but blanks, "-", ".", "/" and digits) gets the log row
// "CNPJ <n> está inválido!" ("CPF <n> está inválido!" when its person type, TIPO_PESSOA or
// TIPO_PESSOA_FAVORECIDO, is "F"), or, for an alphanumeric CNPJ with right check digits, "CNPJ <n> é
// alfanumérico; este arquivo só aceita CNPJ numérico.", once per number; `jaRegistrado` is a number already
// logged for the item.
// A number of digits and those separators is left to the switch's test.
void VerificaCaracteresDocumentos(PaymentForms& forms, const std::string& jaRegistrado = {});

} // namespace payment_files
