// The supplier CPF/CNPJ test of the payment writers' item check, switched on by the configuration value
// validar_cnpj_cpf = 1, and the refusal of a document number that a file would carry as its digits alone.
// The writers differ in when they read the switch and whether they read the supplier's person type for every
// title or only with the switch on; those differences are its parameters.
#pragma once

#include "payment_files/payment_forms.h"
#include "payment_files/record_layout.h"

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
    // Reads the switch now for UmaVez and Convertida (a conversion error passes to the caller), then checks the
    // company's CNPJ (VerificaCnpjEmpresa). `colunas`: the writer's records' CNPJ columns, for both checks.
    DocumentoFornecedor(PaymentForms& forms, const std::string& programa, RegraDocumento regra, ColunasCnpj colunas);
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
    ColunasCnpj colunas_;
    bool ligada_ = false; // the switch as read once
    std::unique_ptr<db::TQuery> fornecedor_;
};

// For the current item: each document number of CGC_FORNECEDOR, CNPJ_FAVORECIDO and the item columns of
// `colunas` (a boleto's payer and drawer, a tax form's contributor ...) that holds a character ValidaCNPJ
// does not allow (anything but blanks, "-", ".", "/" and digits) gets the log row "CNPJ <n> está inválido!"
// ("CPF <n> está inválido!" when its person type, TIPO_PESSOA, TIPO_PESSOA_FAVORECIDO, TIPO_PESSOA_PAGADOR or
// TIPO_PESSOA_SACADOR, is "F"), or, for an alphanumeric CNPJ with right check digits, "CNPJ <n> é
// alfanumérico; este arquivo só aceita CNPJ numérico.", the number as stored, once per number;
// `jaRegistrado` is a number already logged for the item.
// A number of digits and those separators is left to the switch's test.
void VerificaCaracteresDocumentos(PaymentForms& forms, const ColunasCnpj& colunas,
                                  const std::string& jaRegistrado = {});

// The company's CNPJ, once a run: each column of Q_Parametro in `colunas.empresa` whose number holds a
// character ValidaCNPJ does not allow gets the log row of VerificaCaracteresDocumentos, with title key 0 and
// supplier code 0. A writer whose records carry no company number logs nothing.
void VerificaCnpjEmpresa(PaymentForms& forms, const ColunasCnpj& colunas);

} // namespace payment_files
