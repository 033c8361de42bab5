// The credit detail screen's frame behaviour; its components and statements are in
// identificacao_credito_detalhe.form.
#include "credit_identification/identificacao_credito_detalhe.h"

#include "base/database_routines.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_loader.h"

#include <cmath>

namespace credit_identification {

void TF_Identificacao_Credito_Detalhe::LigaCabecalho(db::TDataSource& fonte) {
    for (ui::TDBEdit* edit :
         {DBEdit1, DBEdit4, DBEdit8, DBEdit3, AdrockDBDateTimeEdit3, DBEdit2, DbCliente, edtDataAlteracaoTipo})
        edit->SetDataSource(&fonte);
    AdrockDBRadioGroup1->SetDataSource(&fonte);
}

double TF_Identificacao_Credito_Detalhe::Total(db::TQuery& query) const {
    return query.Active() && !query.IsEmpty() ? query.FieldByName("VALOR_TOTAL").AsFloat() : 0;
}

double TF_Identificacao_Credito_Detalhe::AtualizaTotais(double extra) {
    ValorTotal = 0;
    for (db::TQuery* total : {Q_Total, Q_Total_Cheque}) {
        total->Close();
        total->ParamByName("sequencial_movimento_bancario")
            .SetValue(MainTable->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").Value());
        total->Open();
        total->FieldByName("VALOR_TOTAL").DisplayFormat = "##,###,##0.00";
    }
    Q_Total_Devolucao->Close();
    Q_Total_Devolucao->ParamByName("id_credito_indefinido")
        .SetValue(MainTable->FieldByName("ID_CREDITO_INDEFINIDO").Value());
    Q_Total_Devolucao->Open();
    Q_Total_Devolucao->FieldByName("VALOR_TOTAL").DisplayFormat = ",0.00";
    ValorTotal = Total(*Q_Total) + Total(*Q_Total_Cheque) + Total(*Q_Total_Devolucao) + extra;
    lValorPendente->SetCaption(
        rtl::FormatFloat("###,###,###,##0.00", MainTable->FieldByName("VALOR").AsFloat() - ValorTotal));
    return ValorTotal;
}

bool TF_Identificacao_Credito_Detalhe::ValorExcedeCredito(double valor) {
    const double total = AtualizaTotais(valor);
    const double credito = MainTable->FieldByName("VALOR").AsFloat();
    if (!(total > credito) || rtl::FloatToStr(total) == rtl::FloatToStr(credito)) return false;
    ui::MessageDlg("ATENÇÃO: O Total líquido dos (Títulos, Cheques e Devoluções Créditos) ultrapassam o valor do "
                   "crédito!",
                   ui::TMsgDlgType::mtError, ui::mbOK);
    return true;
}

void TF_Identificacao_Credito_Detalhe::AtualizaDataIdentificacao() {
    db::TQuery& credito = *MainTable;
    const double soma = Total(*Q_Total) + Total(*Q_Total_Cheque) + Total(*Q_Total_Devolucao);
    const bool identificado =
        rtl::FormatFloat(",0.00", soma) == rtl::FormatFloat(",0.00", credito.FieldByName("VALOR").AsFloat());
    const bool editando =
        credito.State() == db::TDataSetState::dsInsert || credito.State() == db::TDataSetState::dsEdit;
    db::TQuery& data = *Q_DataIdentificacao;
    if (!identificado && credito.FieldByName("SEQUENCIAL_MOVIMENTO_DEVOLUCAO").IsNull()) {
        data.SQL().SetText("UPDATE /*PRG # 6359*/ VALMO_FIN.CREDITO_INDEFINIDO SET DATA_IDENTIFICACAO = NULL "
                           "WHERE ID_CREDITO_INDEFINIDO = :ID_CREDITO_INDEFINIDO");
        data.ParamByName("ID_CREDITO_INDEFINIDO").SetValue(credito.FieldByName("ID_CREDITO_INDEFINIDO").Value());
        data.ExecSQL();
        if (editando) credito.FieldByName("DATA_IDENTIFICACAO").Clear();
        return;
    }
    if (!credito.FieldByName("DATA_IDENTIFICACAO").IsNull()) return;
    data.SQL().SetText("UPDATE /*PRG # 6359*/ VALMO_FIN.CREDITO_INDEFINIDO SET DATA_IDENTIFICACAO = TRUNC(SYSDATE) "
                       "WHERE ID_CREDITO_INDEFINIDO = :ID_CREDITO_INDEFINIDO");
    data.ParamByName("ID_CREDITO_INDEFINIDO").SetValue(credito.FieldByName("ID_CREDITO_INDEFINIDO").Value());
    data.ExecSQL();
    if (editando) credito.FieldByName("DATA_IDENTIFICACAO").SetAsDateTime(std::floor(base::DataHoraServidor()));
}

double TF_Identificacao_Credito_Detalhe::MovimentoBancarioCredito(double credito) {
    db::TQuery& movimento = *Q_MovimentoBancario;
    movimento.Close();
    movimento.ParamByName("id_credito_indefinido").SetAsFloat(credito);
    movimento.Open();
    const double chave = movimento.Eof() ? 0 : movimento.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsFloat();
    movimento.Close();
    return chave;
}

void TF_Identificacao_Credito_Detalhe::CarregaMovimentoBancario() {
    db::TQuery& credito = *MainTable;
    if (!credito.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").IsNull()) return;
    if (credito.State() != db::TDataSetState::dsInsert && credito.State() != db::TDataSetState::dsEdit) credito.Edit();
    credito.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")
        .SetAsFloat(MovimentoBancarioCredito(credito.FieldByName("ID_CREDITO_INDEFINIDO").AsFloat()));
}

void TF_Identificacao_Credito_Detalhe::AbreTitulos(double movimento) {
    Q_Titulo->Close();
    Q_Titulo->ParamByName("sequencial_movimento_bancario").SetAsFloat(movimento);
    Q_Titulo->Open();
}

void TF_Identificacao_Credito_Detalhe::HabilitaCabecalho() {
    const bool inserindo = MainTable->State() == db::TDataSetState::dsInsert;
    for (ui::TDBEdit* edit : {DBEdit1, DBEdit4, DBEdit8, DBEdit3, AdrockDBDateTimeEdit3, DBEdit2})
        edit->SetEnabled(inserindo);
}

void TF_Identificacao_Credito_Detalhe::AdrockDBRadioGroup1Click(rtl::TComponent*) {
    db::TQuery& credito = *MainTable;
    const std::string tipo = credito.FieldByName("TIPO").AsString();
    pnlCliente->SetVisible(tipo != "I");
    if (tipo == "I") {
        credito.FieldByName("CODIGO_CLIENTE").Clear();
        credito.FieldByName("RAZAO_SOCIAL_CLIENTE").Clear();
    }
    const std::string criacao = credito.FieldByName("TIPO_CRIACAO").AsString();
    const bool alterado = !criacao.empty() && tipo != criacao;
    PnlDataAlteracao->SetVisible(alterado);
    if (!alterado)
        credito.FieldByName("DATA_ALTERACAO_TIPO").Clear();
    else if (credito.FieldByName("DATA_ALTERACAO_TIPO").IsNull())
        credito.FieldByName("DATA_ALTERACAO_TIPO").SetAsDateTime(base::DataHoraServidor());
}

void TF_Identificacao_Credito_Detalhe::FormShow(rtl::TComponent* sender) {
    FirstTabField = AdrockDBRadioGroup1;
    TF_DetailGrid2::FormShow(sender);
    AbreTitulos(MainTable->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsFloat());
    AtualizaTotais(0);
    AdrockDBRadioGroup1Click(AdrockDBRadioGroup1);
    if (MainTable->State() == db::TDataSetState::dsInsert || MainTable->State() == db::TDataSetState::dsEdit)
        HabilitaCabecalho();
}

void TF_Identificacao_Credito_Detalhe::FormClose(rtl::TComponent* sender, ui::TCloseAction& action) {
    if (MainTable && ValorExcedeCredito(0)) {
        AtualizaTotais(0);
        rtl::Abort();
    }
    TF_DetailGrid2::FormClose(sender, action);
}

VALMO_DEFINE_CLASS(TF_Identificacao_Credito_Detalhe, base::TF_DetailGrid2, [](rtl::ClassInfo& c) {
    using F = TF_Identificacao_Credito_Detalhe;
    c.Method<F>("FormShow", &F::FormShow);
    c.Method<F>("FormClose", &F::FormClose);
    c.Method<F>("B_GravaClick", &F::B_GravaClick);
    c.Method<F>("B_SairClick", &F::B_SairClick);
    c.Field<F>("Q_Titulo", &F::Q_Titulo);
    c.Field<F>("Q_ValidaClienteTitulos", &F::Q_ValidaClienteTitulos);
    c.Field<F>("Q_RedeBaixaHoje", &F::Q_RedeBaixaHoje);
    c.Field<F>("Q_RedeCliente", &F::Q_RedeCliente);
    c.Method<F>("AdrockDBRadioGroup1Click", &F::AdrockDBRadioGroup1Click);
    c.Field<F>("pnlCliente", &F::pnlCliente);
    c.Field<F>("PnlDataAlteracao", &F::PnlDataAlteracao);
    c.Field<F>("DBEdit1", &F::DBEdit1);
    c.Field<F>("DBEdit4", &F::DBEdit4);
    c.Field<F>("DBEdit8", &F::DBEdit8);
    c.Field<F>("DBEdit3", &F::DBEdit3);
    c.Field<F>("AdrockDBDateTimeEdit3", &F::AdrockDBDateTimeEdit3);
    c.Field<F>("DBEdit2", &F::DBEdit2);
    c.Field<F>("AdrockDBRadioGroup1", &F::AdrockDBRadioGroup1);
    c.Field<F>("DbCliente", &F::DbCliente);
    c.Field<F>("edtDataAlteracaoTipo", &F::edtDataAlteracaoTipo);
    c.Field<F>("lValorPendente", &F::lValorPendente);
    c.Field<F>("Q_Total", &F::Q_Total);
    c.Field<F>("Q_Total_Cheque", &F::Q_Total_Cheque);
    c.Field<F>("Q_Total_Devolucao", &F::Q_Total_Devolucao);
    c.Field<F>("Q_DataIdentificacao", &F::Q_DataIdentificacao);
    c.Field<F>("Q_MovimentoBancario", &F::Q_MovimentoBancario);
})

} // namespace credit_identification
