// The supplier CPF/CNPJ test of the payment writers.
#include "payment_files/document_check.h"

#include "base/check_digits.h"
#include "base/database_routines.h"
#include "payment_files/remessa_pipeline.h"
#include "platform/db/field.h"
#include "platform/rtl/format.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace payment_files {

namespace {

// The log row of a number found invalid. An alphanumeric CNPJ with right check digits is a valid number that
// the bank files, made for numeric ones, cannot carry.
std::string TextoDocumentoRecusado(bool fisica, const std::string& numero) {
    // The CPF case is decided first, so a person's number gets the CPF wording even if it would
    // also pass as an alphanumeric CNPJ.
    if (!fisica && base::CnpjAlfanumericoValido(numero))
        return "CNPJ " + numero + " é alfanumérico; este arquivo só aceita CNPJ numérico.";
    return (fisica ? "CPF " : "CNPJ ") + numero + " está inválido!";
}

// The column of an item's person type ("F" a person) beside its document number; none for a tax form's
// contributor, whose number is taken for a CNPJ.
const char* TipoPessoaDoDocumento(const std::string& coluna) {
    static const std::pair<const char*, const char*> tipos[] = {{"CGC_FORNECEDOR", "TIPO_PESSOA"},
                                                                {"CNPJ_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO"},
                                                                {"CNPJ_CPF_PAGADOR", "TIPO_PESSOA_PAGADOR"},
                                                                {"CNPJ_CPF_SACADOR", "TIPO_PESSOA_SACADOR"}};
    for (const auto& [documento, tipo] : tipos)
        if (coluna == documento) return tipo;
    return nullptr;
}

// A missing value ends the reading before any conversion or comparison, so the error of StrToInt
// can come only from a value that is present, and only under Convertida.
bool LeChave(LeituraChave leitura) {
    const rtl::Variant valor = base::LeParametro("validar_cnpj_cpf");
    if (valor.IsNull()) return false;
    if (leitura == LeituraChave::Convertida) return rtl::StrToInt(valor.AsString()) == 1;
    return valor == rtl::Variant(1);
}

} // namespace

// The program tag becomes part of the SQL text, while the supplier's code stays a parameter, so
// one query object serves the whole item loop and is only reopened for each title.
DocumentoFornecedor::DocumentoFornecedor(PaymentForms& forms, const std::string& programa, RegraDocumento regra,
                                         ColunasCnpj colunas)
    : regra_(regra), colunas_(std::move(colunas)),
      fornecedor_(base::DataBaseQuery({"SELECT " + programa + " TIPO_PESSOA FROM VALMO_MAT.FORNECEDOR ",
                                       " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"})) {
    // Under PorItem ligada_ stays false and means nothing; ask ChaveLigada instead of reading the
    // field.
    if (regra_.chave != LeituraChave::PorItem) ligada_ = LeChave(regra_.chave);
    // Uses the member because the parameter `colunas` has already been moved from.
    VerificaCnpjEmpresa(forms, colunas_);
}

DocumentoFornecedor::~DocumentoFornecedor() = default;

// Under PorItem each call goes back to LeParametro; the other two modes answer from the value kept
// by the constructor.
bool DocumentoFornecedor::ChaveLigada() const {
    return regra_.chave == LeituraChave::PorItem ? LeChave(regra_.chave) : ligada_;
}

void DocumentoFornecedor::Verifica(PaymentForms& forms) {
    // The argument is evaluated before the call, so the switch's test logs first and the number it
    // logged is then passed over. The character check runs even when the switch is off or the item
    // is no title.
    VerificaCaracteresDocumentos(forms, colunas_, VerificaPelaChave(forms));
}

std::string DocumentoFornecedor::VerificaPelaChave(PaymentForms& forms) {
    const db::TQuery& item = forms.arquivo;
    if (item.FieldByName("TIPO").AsString() != "D") return {};
    bool ligada = false;
    if (regra_.tipoPessoa == LeituraTipoPessoa::ComChaveLigada) {
        ligada = ChaveLigada();
        if (!ligada) return {};
    }
    db::TQuery& fornecedor = *fornecedor_;
    // The query may still be open for the previous title; it has to be closed for Open to run
    // again with the new supplier code.
    fornecedor.Close();
    fornecedor.ParamByName("CODIGO_FORNECEDOR").SetAsFloat(item.FieldByName("CODIGO_FORNECEDOR").AsFloat());
    fornecedor.Open();
    // Read only after the query has run, so that under this rule the supplier is looked up even
    // for a title that the switch then leaves untested.
    if (regra_.tipoPessoa == LeituraTipoPessoa::TodoTitulo) ligada = ChaveLigada();
    if (!ligada) return {};
    const bool fisica = !fornecedor.IsEmpty() && fornecedor.FieldByName("TIPO_PESSOA").AsString() == "F";
    const std::string documento = item.FieldByName("CGC_FORNECEDOR").AsString();
    bool valido = true;
    if (fisica) {
        forms.checkCPF.SetCPF(documento);
        valido = forms.checkCPF.Valid();
    } else {
        forms.checkCGC.SetCGC(documento);
        valido = forms.checkCGC.Valid();
    }
    if (valido) return {};
    GravaLogItem(forms, TextoDocumentoRecusado(fisica, documento));
    return documento;
}

// Runs one check over the supplier's column, the favoured's and then the writer's own, and
// remembers what it has logged for this item only; the next item starts with an empty list.
void VerificaCaracteresDocumentos(PaymentForms& forms, const ColunasCnpj& colunas, const std::string& jaRegistrado) {
    const db::TQuery& item = forms.arquivo;
    // The numbers logged for this item, each once; empty until one is.
    std::vector<std::string> registrados;
    const auto verifica = [&](const std::string& coluna) {
        // Items read without the column carry no such number.
        const db::TField* documento = item.FindField(coluna);
        if (!documento) return;
        const std::string numero = documento->AsString();
        // If the supplier and the favoured share a bad number, only the first column visited logs
        // it, and that column's person type chooses between the CPF and CNPJ wording. Changing the
        // order of the calls below can therefore change the text logged.
        if (base::SoCaracteresDeCnpj(numero) || numero == jaRegistrado ||
            std::find(registrados.begin(), registrados.end(), numero) != registrados.end())
            return;
        const char* tipoPessoa = TipoPessoaDoDocumento(coluna);
        // Without a type column, or when the items were read without it, the number is worded as a
        // CNPJ.
        const db::TField* tipo = tipoPessoa ? item.FindField(tipoPessoa) : nullptr;
        const bool fisica = tipo && tipo->AsString() == "F";
        GravaLogItem(forms, TextoDocumentoRecusado(fisica, numero));
        registrados.push_back(numero);
    };
    // The supplier's and the favoured's, then the other columns of the records.
    static const std::string fornecedor = "CGC_FORNECEDOR", favorecido = "CNPJ_FAVORECIDO";
    verifica(fornecedor);
    verifica(favorecido);
    for (const std::string& coluna : colunas.item)
        if (coluna != fornecedor && coluna != favorecido) verifica(coluna);
}

void VerificaCnpjEmpresa(PaymentForms& forms, const ColunasCnpj& colunas) {
    for (const std::string& coluna : colunas.empresa) {
        const std::string numero = forms.parametro.FieldByName(coluna).AsString();
        // The company's number has no person type, hence the fixed false. Repeats are not filtered
        // here: two columns holding the same bad number give two rows.
        if (!base::SoCaracteresDeCnpj(numero)) GravaLogRemessa(TextoDocumentoRecusado(false, numero), 0, 0);
    }
}

} // namespace payment_files
