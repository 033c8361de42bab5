// The supplier CPF/CNPJ test of the payment writers.
#include "payment_files/document_check.h"

#include "base/database_routines.h"
#include "payment_files/remessa_pipeline.h"
#include "platform/db/field.h"
#include "platform/rtl/format.h"

namespace payment_files {

namespace {

bool LeChave(LeituraChave leitura) {
    const rtl::Variant valor = base::LeParametro("validar_cnpj_cpf");
    if (valor.IsNull()) return false;
    if (leitura == LeituraChave::Convertida) return rtl::StrToInt(valor.AsString()) == 1;
    return valor == rtl::Variant(1);
}

} // namespace

DocumentoFornecedor::DocumentoFornecedor(const std::string& programa, RegraDocumento regra)
    : regra_(regra), fornecedor_(base::DataBaseQuery({"SELECT " + programa + " TIPO_PESSOA FROM VALMO_MAT.FORNECEDOR ",
                                                      " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"})) {
    if (regra_.chave != LeituraChave::PorItem) ligada_ = LeChave(regra_.chave);
}

DocumentoFornecedor::~DocumentoFornecedor() = default;

bool DocumentoFornecedor::ChaveLigada() const {
    return regra_.chave == LeituraChave::PorItem ? LeChave(regra_.chave) : ligada_;
}

void DocumentoFornecedor::Verifica(PaymentForms& forms) {
    const db::TQuery& item = forms.arquivo;
    if (item.FieldByName("TIPO").AsString() != "D") return;
    bool ligada = false;
    if (regra_.tipoPessoa == LeituraTipoPessoa::ComChaveLigada) {
        ligada = ChaveLigada();
        if (!ligada) return;
    }
    db::TQuery& fornecedor = *fornecedor_;
    fornecedor.Close();
    fornecedor.ParamByName("CODIGO_FORNECEDOR").SetAsFloat(item.FieldByName("CODIGO_FORNECEDOR").AsFloat());
    fornecedor.Open();
    if (regra_.tipoPessoa == LeituraTipoPessoa::TodoTitulo) ligada = ChaveLigada();
    if (!ligada) return;
    const bool fisica = !fornecedor.IsEmpty() && fornecedor.FieldByName("TIPO_PESSOA").AsString() == "F";
    const std::string documento = item.FieldByName("CGC_FORNECEDOR").AsString();
    if (fisica) {
        forms.checkCPF.SetCPF(documento);
        if (!forms.checkCPF.Valid()) GravaLogItem(forms, "CPF " + documento + " está inválido!");
    } else {
        forms.checkCGC.SetCGC(documento);
        if (!forms.checkCGC.Valid()) GravaLogItem(forms, "CNPJ " + documento + " está inválido!");
    }
}

} // namespace payment_files
