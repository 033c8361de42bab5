// The credit detail screen's tabs: the titles tab's search (a title's approval state and sent collection
// instruction) and list's formats, the cheques tab's search criterion and list, the devolutions tab's list,
// and the change of tab.
#include "credit_identification/identificacao_credito.h"
#include "credit_identification/identificacao_credito_detalhe.h"

#include "base/sql_sections.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"

#include <initializer_list>

namespace credit_identification {

namespace {

// FieldByName runs once per name, so a name listed here has to be a column of that query; both
// callers rely on this for money columns that share one format.
void FormataCampos(db::TQuery& query, std::initializer_list<const char*> campos, const char* formato) {
    for (const char* campo : campos)
        query.FieldByName(campo).DisplayFormat = formato;
}

} // namespace

// Looks up the title typed in the search box. A search that finds no row answers "A", so the
// caller cannot tell a missing title from one whose state is "A".
std::string TF_Identificacao_Credito_Detalhe::SituacaoAprovacaoTitulo() {
    const int criterio = ComboBox1->ItemIndex();
    const std::string texto = rtl::Trim(edPesquisa->Text());
    db::TQuery& situacao = *Q_SituacaoAprovacao;
    situacao.Close();
    // Passes true only for the section whose number equals the chosen criterion: with item 1,
    // CRITERIO1 gets true while CRITERIO0 and CRITERIO2 get false. The sections are set before the
    // parameters are bound and the query opens.
    for (int i = 0; i < 3; ++i)
        base::AlternaTrechoSQL(situacao, {"CRITERIO" + std::to_string(i)}, i == criterio);
    situacao.ParamByName("codigo_empresa").SetValue(dynamic_cast<TF_Identificacao_Credito&>(*Owner()).Empresa());
    if (criterio == 0) {
        // Criterion 0 searches by a numeric key. Text that is not a whole number becomes key 0
        // instead of raising an error; the other criteria bind the trimmed text.
        int64_t chave = 0;
        if (!rtl::TryStrToInt64(edPesquisa->Text(), chave)) chave = 0;
        situacao.ParamByName("pesquisa").SetAsFloat(static_cast<double>(chave));
    } else {
        situacao.ParamByName("pesquisa").SetAsString(texto);
    }
    situacao.Open();
    // The state is copied into a string before Close, because the field belongs to the open row.
    const std::string estado = situacao.Eof() ? "A" : situacao.FieldByName("SITUACAO_APROVACAO").AsString();
    situacao.Close();
    return estado;
}

// The result is both answer and key: title 1234 gives 1234 when an instruction row exists and 0
// when none does.
double TF_Identificacao_Credito_Detalhe::InstrucaoCobrancaEnviada(double titulo) {
    db::TQuery& instrucao = *Q_InstrucaoCobranca;
    instrucao.Close();
    instrucao.ParamByName("sequencial_titulo_receber").SetAsFloat(titulo);
    instrucao.Open();
    const bool enviada = !instrucao.Eof();
    instrucao.Close();
    return enviada ? titulo : 0;
}

void TF_Identificacao_Credito_Detalhe::Q_TituloAfterOen(db::TDataSet*) {
    FormataCampos(*Q_Titulo,
                  {"VALOR", "VALOR_BRUTO", "VALOR_LIQUIDO", "VALOR_ABERTO", "ACRESCIMO1", "DESCONTO1", "ACRESCIMO2",
                   "DESCONTO2", "ACRESCIMOS", "DESCONTOS", "VALOR_ABERTO_DIA"},
                  "##,###,##0.00");
    FormataCampos(*Q_Titulo, {"VALOR_COTACAO"}, ",0.0000");
}

// Closing first makes the query read again with the new movement. The cheque additions and the
// undo also call this after a failure or a refusal, to bring the list back to the stored rows.
void TF_Identificacao_Credito_Detalhe::AbreCheques(double movimento) {
    Q_Cheque->Close();
    Q_Cheque->ParamByName("sequencial_movimento_bancario").SetAsFloat(movimento);
    Q_Cheque->Open();
}

void TF_Identificacao_Credito_Detalhe::AbreDevolucoes() {
    Q_DevolucaoCredito->Close();
    Q_DevolucaoCredito->ParamByName("ID_CREDITO_INDEFINIDO")
        .SetValue(MainTable->FieldByName("ID_CREDITO_INDEFINIDO").Value());
    Q_DevolucaoCredito->Open();
    FormataCampos(*Q_DevolucaoCredito, {"VALOR"}, ",0.00");
}

void TF_Identificacao_Credito_Detalhe::ComboBox2Change(rtl::TComponent*) {
    ePesqCheque->SetText("");
    // Item 1 searches by cheque number, the one choice that shows bank, agency and account. These
    // boxes are emptied on entry so that values from an earlier search do not narrow the new one.
    const bool porNumero = ComboBox2->ItemIndex() == 1;
    for (ui::TEdit* edit : {edBanco, edAgencia, edConta}) {
        edit->SetVisible(porNumero);
        if (porNumero) edit->SetText("");
    }
    for (ui::TLabel* rotulo : {Label10, Label11, Label12})
        rotulo->SetVisible(porNumero);
    // The right edge hardly moves: 422 + 75 = 497 against 155 + 345 = 500. The narrow box gives up
    // the space on its left.
    ePesqCheque->Width = porNumero ? 75 : 345;
    ePesqCheque->Left = porNumero ? 422 : 155;
}

void TF_Identificacao_Credito_Detalhe::PageControl1Change(rtl::TComponent*) {
    ui::TTabSheet* aba = PageControl1->ActivePage();
    if (aba == TabSheet2) {
        ComboBox2->SetItemIndex(0);
        for (ui::TControl* controle :
             std::initializer_list<ui::TControl*>{edBanco, edAgencia, edConta, Label10, Label11, Label12})
            controle->SetVisible(false);
        ePesqCheque->Width = 345;
        ePesqCheque->SetText("");
        ComboBox2->SetFocus();
        AbreCheques(MainTable->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsFloat());
    } else if (aba == TabSheet4) {
        AbreDevolucoes();
    } else {
        return;
    }
    // Reached only after the cheques or devolutions list was reopened; the other tabs return above
    // without recalculating.
    AtualizaTotais(0);
}

} // namespace credit_identification
