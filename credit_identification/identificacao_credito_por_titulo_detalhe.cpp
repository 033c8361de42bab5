// The settlement title value dialog's behaviour; its components are in identificacao_credito_por_titulo_detalhe.form.
#include "credit_identification/identificacao_credito_por_titulo_detalhe.h"

#include "credit_identification/identificacao_credito_comum.h"
#include "credit_identification/identificacao_credito_por_titulo.h"
#include "platform/rtl/format.h"

namespace credit_identification {

// Drives a dialog that edits one title's record in place, through MainTable, while the settlement
// screen waits for the result. Leaving an edit recomputes the record, and saving passes it to the
// screen's RecebeValores before posting it. The amounts and accounts form four pairs, numbered 0
// to 3, and that number ties an account edit to its key column. The screen opens the dialog
// through this pointer without testing it, so the form has to exist before the detail button is
// used.
TF_Identificacao_Credito_Por_Titulo_Detalhe* F_Identificacao_Credito_Por_Titulo_Detalhe = nullptr;

namespace {

// The screen's fields and the record's columns the dialog hands over, in the order of the four pairs.
constexpr const char* kChaves[] = {"CONTA_ACRESCIMO1", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"};

} // namespace

TF_Identificacao_Credito_Por_Titulo_Detalhe::TF_Identificacao_Credito_Por_Titulo_Detalhe(rtl::TComponent* owner)
    : TF_Dialogo_Valores(owner) {
    programa_ = "6747";
    recalculaSempre_ = true;
    somenteAtivas_ = false;
}

// Tag is cleared before MostraValores, so a value left from an earlier showing is gone when the
// record is displayed.
void TF_Identificacao_Credito_Por_Titulo_Detalhe::FormShow(rtl::TComponent* sender) {
    Tag = 0;
    MostraValores(sender);
}

// The comparison reads the record after Atualiza_Valor, so it judges the recomputed gross value.
// Equality passes: with 100.00 open, 100.00 is accepted and 100.01 is refused.
void TF_Identificacao_Credito_Por_Titulo_Detalhe::Edit1Exit(rtl::TComponent*) {
    Atualiza_Valor();
    if (Numero(MainTable->FieldByName("VALOR_BRUTO")) > Numero(MainTable->FieldByName("VALOR_ABERTO_DIA")))
        Recusa("O valor bruto não pode ser maior que o valor em aberto do título.", editBruto);
}

void TF_Identificacao_Credito_Por_Titulo_Detalhe::Edit2Exit(rtl::TComponent*) {
    Atualiza_Valor();
    AtualizaSugestao();
}

// One path for the four amounts: the column comes from the edit's own DataField. The text is
// rebuilt from the field after the recomputation, so it shows what the record holds and not what
// was typed; 1234.5 gains its thousands separator and second decimal.
void TF_Identificacao_Credito_Por_Titulo_Detalhe::SaiValor(ui::TDBEdit& edit) {
    Atualiza_Valor();
    // The edit already wrote its text into the field, which an empty text leaves Null (read as 0).
    edit.ShowText(rtl::FormatFloat(",0.00", Numero(MainTable->FieldByName(edit.DataField()))));
}

void TF_Identificacao_Credito_Por_Titulo_Detalhe::Edit3Exit(rtl::TComponent*) { SaiValor(*editAcrescimo1); }
void TF_Identificacao_Credito_Por_Titulo_Detalhe::Edit5Exit(rtl::TComponent*) { SaiValor(*editAcrescimo2); }
void TF_Identificacao_Credito_Por_Titulo_Detalhe::Edit7Exit(rtl::TComponent*) { SaiValor(*editDesconto1); }
void TF_Identificacao_Credito_Por_Titulo_Detalhe::Edit9Exit(rtl::TComponent*) { SaiValor(*editDesconto2); }

void TF_Identificacao_Credito_Por_Titulo_Detalhe::SaiContaDigitada(ui::TDBEdit& edit, int par) {
    if (!edit.Text().empty()) SaiConta(par);
}

// The number passed must follow the order of kChaves, since DepoisDaConta uses it as the index:
// Edit8 passes 2, which is CONTA_DESCONTO1.
void TF_Identificacao_Credito_Por_Titulo_Detalhe::Edit4Exit(rtl::TComponent*) { SaiContaDigitada(*editContaCA1, 0); }
void TF_Identificacao_Credito_Por_Titulo_Detalhe::Edit6Exit(rtl::TComponent*) { SaiContaDigitada(*editContaCA2, 1); }
void TF_Identificacao_Credito_Por_Titulo_Detalhe::Edit8Exit(rtl::TComponent*) { SaiContaDigitada(*editContaCD1, 2); }
void TF_Identificacao_Credito_Por_Titulo_Detalhe::Edit10Exit(rtl::TComponent*) { SaiContaDigitada(*editContaCD2, 3); }

// par indexes kChaves without a check, so a caller has to keep it between 0 and 3.
void TF_Identificacao_Credito_Por_Titulo_Detalhe::DepoisDaConta(int par) {
    MainTable->FieldByName(kChaves[par]).SetValue(DaConta("codigo_conta_contabil", par));
}

// The order matters: pending edits go into the record first, then the screen takes its values, and
// the post comes after. An exception on the way skips Close and leaves the dialog open.
void TF_Identificacao_Credito_Por_Titulo_Detalhe::B_GravaClick(rtl::TComponent*) {
    ExecutaOnExit();
    TF_Identificacao_Credito_Por_Titulo& tela = *F_Identificacao_Credito_Por_Titulo;
    db::TQuery& titulo = *MainTable;
    tela.valor_liquido_titulo = tela.RecebeValores(titulo);
    // The title is already the loaded one, so this call skips the reload and only redraws the
    // labels; a reload would replace the adjusted values with freshly calculated ones.
    tela.AtualizaDadosTitulo();
    titulo.Post();
    Close();
}

void TF_Identificacao_Credito_Por_Titulo_Detalhe::FormClose(rtl::TComponent*, ui::TCloseAction&) {}

// The strings are the names the form layout uses, tied here to members that are often named
// differently (Edit1 is editBruto). The compiler doesn't compare them with the layout, so a rename
// has to be made on both sides.
VALMO_DEFINE_CLASS(TF_Identificacao_Credito_Por_Titulo_Detalhe, TF_Dialogo_Valores, [](rtl::ClassInfo& c) {
    using F = TF_Identificacao_Credito_Por_Titulo_Detalhe;
    using Edit = ui::TDBEdit;
    using Text = ui::TDBText;
    c.Field<F, Edit>("Edit1", &F::editBruto);
    c.Field<F, Edit>("Edit2", &F::editLiquido);
    c.Field<F, Edit>("Edit3", &F::editAcrescimo1);
    c.Field<F, Edit>("Edit4", &F::editContaCA1);
    c.Field<F, Edit>("Edit5", &F::editAcrescimo2);
    c.Field<F, Edit>("Edit6", &F::editContaCA2);
    c.Field<F, Edit>("Edit7", &F::editDesconto1);
    c.Field<F, Edit>("Edit8", &F::editContaCD1);
    c.Field<F, Edit>("Edit9", &F::editDesconto2);
    c.Field<F, Edit>("Edit10", &F::editContaCD2);
    c.Field<F, Text>("lblDescrCA1", &F::descricaoCA1);
    c.Field<F, Text>("lblDescrCA2", &F::descricaoCA2);
    c.Field<F, Text>("lblDescrCD1", &F::descricaoCD1);
    c.Field<F, Text>("lblDescrCD2", &F::descricaoCD2);
    c.Field<F, ui::TLabel>("lblAcresDesc", &F::lblSugerido);
    c.Field<F, db::TQuery>("Q_Parametros", &F::Q_Parametros);
    c.Method<F>("FormShow", &F::FormShow);
    c.Method<F>("FormClose", &F::FormClose);
    c.Method<F>("Edit1Exit", &F::Edit1Exit);
    c.Method<F>("Edit2Exit", &F::Edit2Exit);
    c.Method<F>("Edit3Exit", &F::Edit3Exit);
    c.Method<F>("Edit5Exit", &F::Edit5Exit);
    c.Method<F>("Edit7Exit", &F::Edit7Exit);
    c.Method<F>("Edit9Exit", &F::Edit9Exit);
    c.Method<F>("Edit4Exit", &F::Edit4Exit);
    c.Method<F>("Edit6Exit", &F::Edit6Exit);
    c.Method<F>("Edit8Exit", &F::Edit8Exit);
    c.Method<F>("Edit10Exit", &F::Edit10Exit);
    // The registered name and the method differ: Edit4KeyDown leads to ContaKeyDown, which is
    // inherited.
    c.Method<F>("Edit4KeyDown", &F::ContaKeyDown);
    c.Method<F>("B_GravaClick", &F::B_GravaClick);
})

} // namespace credit_identification
