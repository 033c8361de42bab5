// The value dialogs' shared behaviour.
#include "credit_identification/dialogo_valores.h"

#include "base/database_routines.h"
#include "base/lookups/pesquisa_global.h"
#include "credit_identification/identificacao_credito.h"
#include "frame/library_objects.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/ui/dialogs.h"

namespace credit_identification {

namespace {

void Liga(ui::TControl& controle, bool ligado) {
    controle.SetEnabled(ligado);
    controle.Color = ligado ? ui::clWindow : ui::clBtnFace;
}

// These three tables, Pares() and ContaPadrao() share one index: 0 and 1 are the additions, 2 and
// 3 the discounts. A change of order in one must be made in all of them, and in the messages of
// SomaEVerificaContas.
constexpr const char* kPermiteConta[] = {"REC_ACRESCIMO1_PERMITE_CONTA", "REC_ACRESCIMO2_PERMITE_CONTA",
                                         "REC_DESCONTO1_PERMITE_CONTA", "REC_DESCONTO2_PERMITE_CONTA"};
constexpr const char* kPermiteValor[] = {"REC_ACRESCIMO1_PERMITE_VALOR", "REC_ACRESCIMO2_PERMITE_VALOR",
                                         "REC_DESCONTO1_PERMITE_VALOR", "REC_DESCONTO2_PERMITE_VALOR"};
constexpr const char* kContaPadrao[] = {"CONTA_ACRESCIMO1", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"};

} // namespace

// Reads the list screen's global, so that screen must exist before a dialog asks for its company.
double EmpresaDaIdentificacao() {
    const rtl::Variant empresa = F_Identificacao_Credito->Empresa();
    return empresa.IsNull() ? 0 : empresa.AsDouble();
}

// Built anew at each call from the current control pointers, so it must not be used before the
// dialog has set them all.
std::array<TF_Dialogo_Valores::Par, 4> TF_Dialogo_Valores::Pares() const {
    return {
        Par{editAcrescimo1, editContaCA1, b_ca1, descricaoCA1}, Par{editAcrescimo2, editContaCA2, b_ca2, descricaoCA2},
        Par{editDesconto1, editContaCD1, b_cd1, descricaoCD1}, Par{editDesconto2, editContaCD2, b_cd2, descricaoCD2}};
}

void LigaControlesDados(rtl::TComponent& form, db::TDataSource& fonte) {
    // Walks the components the form owns; data-aware controls of other classes keep their source.
    for (int i = 0; i < form.ComponentCount(); ++i) {
        if (auto* edit = dynamic_cast<ui::TDBEdit*>(form.Components(i)))
            edit->SetDataSource(&fonte);
        else if (auto* texto = dynamic_cast<ui::TDBText*>(form.Components(i)))
            texto->SetDataSource(&fonte);
    }
}

void TF_Dialogo_Valores::LigaDados(db::TDataSource& fonte) { LigaControlesDados(*this, fonte); }

// Null counts as 0, so the sums and comparisons below need no null checks of their own.
double TF_Dialogo_Valores::Valor(const char* campo) const {
    const db::TField& field = MainTable->FieldByName(campo);
    return field.IsNull() ? 0 : field.AsFloat();
}

void TF_Dialogo_Valores::Verifica_Opcao(rtl::TComponent*) {
    const bool bruto = Radio_Bruto->Checked();
    ui::TDBEdit* digitado = bruto ? editBruto : editLiquido;
    ui::TDBEdit* calculado = bruto ? editLiquido : editBruto;
    digitado->SetEnabled(true);
    // Only with Tag 0 is the typed edit given the window colour; otherwise it keeps the colour it
    // had.
    if (Tag == 0) digitado->Color = ui::clWindow;
    calculado->SetEnabled(false);
    calculado->Color = ui::clMenu;
    Label1->SetVisible(!bruto);
    lblSugerido->SetVisible(!bruto);
    AtualizaSugestao();
}

void TF_Dialogo_Valores::Atualiza_Valor() {
    if (!MainTable || !MainTable->Active()) return;
    // The amounts are also recomputed outside edit state when the dialog set recalculaSempre_; the
    // accounts further down are not.
    if (recalculaSempre_ || MainTable->Editing()) {
        const double adicoes = Valor("ACRESCIMO1") + Valor("ACRESCIMO2");
        const double descontos = Valor("DESCONTO1") + Valor("DESCONTO2");
        // With gross 100, additions 5 and discounts 3, gross mode gives net 100 + 5 - 3 = 102; net
        // mode goes back from 102 to 102 - 5 + 3 = 100.
        if (Radio_Bruto->Checked())
            MainTable->FieldByName("VALOR_LIQUIDO")
                .SetAsFloat(Valor("VALOR_BRUTO") + Valor("ACRESCIMO1") + Valor("ACRESCIMO2") - Valor("DESCONTO1") -
                            Valor("DESCONTO2"));
        else
            MainTable->FieldByName("VALOR_BRUTO").SetAsFloat(Valor("VALOR_LIQUIDO") - adicoes + descontos);
    }
    if (MainTable->Editing()) {
        const auto pares = Pares();
        for (size_t i = 0; i < pares.size(); ++i)
            AjustaContaPadrao(*pares[i].conta, *pares[i].valor, *pares[i].descricao, ContaPadrao(i));
    }
    // Runs even when nothing was recomputed, provided the table is open.
    DepoisDeRecalcular();
}

void TF_Dialogo_Valores::AjustaContaPadrao(ui::TDBEdit& conta, ui::TDBEdit& valor, ui::TDBText& descricao,
                                           double contaPadrao) {
    db::TField& numero = MainTable->FieldByName(conta.DataField());
    db::TField& montante = MainTable->FieldByName(valor.DataField());
    const double quantia = montante.IsNull() ? 0 : montante.AsFloat();
    // Only an empty account takes the default; a number already there is kept when the amount
    // changes.
    if (quantia != 0 && numero.IsNull()) {
        numero.SetAsFloat(contaPadrao);
        // Setting the field does not look up the description, so the edit's exit handler is run as
        // if the user had left it. It gets a null sender, which the ContaXXExit handlers ignore.
        if (conta.OnExit) conta.OnExit(nullptr);
    } else if (quantia == 0) {
        // A zero amount also drops an account the user typed by hand.
        numero.Clear();
        MainTable->FieldByName(descricao.DataField()).Clear();
    }
}

void TF_Dialogo_Valores::AtualizaSugestao() {
    if (!MainTable || !MainTable->Active()) return;
    const double aberto = Valor("VALOR_ABERTO");
    const double liquido = Valor("VALOR_LIQUIDO");
    std::string tipo, valor;
    // With 100 open, a net of 110 suggests an addition of 10 and a net of 90 a discount of 10. An
    // equal net, or an open value of 0 or less, suggests nothing.
    if (aberto > 0 && aberto < liquido) {
        tipo = "Acréscimo Sugerido";
        valor = rtl::FormatFloat("##,###,##0.00", liquido - aberto);
    } else if (aberto > 0 && aberto > liquido) {
        tipo = "Desconto Sugerido";
        valor = rtl::FormatFloat("##,###,##0.00", aberto - liquido);
    }
    // Set even when empty, which wipes the suggestion of an earlier amount.
    Label1->SetCaption(tipo);
    lblSugerido->SetCaption(valor);
}

void TF_Dialogo_Valores::PesquisaConta(int par) {
    const Par p = Pares()[par];
    p.conta->SetFocus();
    // Offers accounts without children, of the company or of those it is a branch of. The company
    // condition is the same as in DaConta; if the two differed, an account picked here could be
    // left without a description.
    const rtl::Variant escolhida = frame::F_PesquisaGlobal->Pesquisa(
        "SELECT /*PRG # " + programa_ +
            "*/ Descricao \"Descrição\", Conta \"Conta Contábil\"\n"
            "  FROM VALMO_FIS.Conta_Contabil\n"
            " WHERE descricao like :wordsearch \n"
            "   AND (    (codigo_empresa = :empresa)\n"
            "         OR (codigo_empresa IN (SELECT e.codigo_empresa\n"
            "                                  FROM valmo_fis.filial e\n"
            "                                 WHERE e.codigo_empresa_filial = :empresa))\n"
            "       )\n"
            "   AND valmo_fis.pkg_conta_contabil.possui_filhos(codigo_conta_contabil) = 0 " +
            std::string(somenteAtivas_ ? "\n   AND ativa = 1 " : ""),
        2, true, [](db::TQuery& q) { q.ParamByName("empresa").SetAsFloat(EmpresaDaIdentificacao()); });
    // No choice leaves the account and its description as they were.
    if (escolhida.IsNull()) return;
    MainTable->FieldByName(p.conta->DataField()).SetValue(escolhida);
    // The field was set by code, so the exit steps are called here to bring the description in
    // line.
    SaiConta(par);
}

rtl::Variant TF_Dialogo_Valores::DaConta(const char* coluna, int par) const {
    // Written as a plain whole number because it goes into the SQL text, not into a bind: company
    // 12 gives "12", no company "0".
    const std::string empresa = rtl::FormatFloat("0", EmpresaDaIdentificacao());
    // Neither active state nor child accounts are checked here, so a typed account that the lookup
    // would not offer still gets its description.
    return base::BuscaCampo(
        "VALMO_FIS.Conta_Contabil", coluna, "Conta",
        "(codigo_empresa = " + empresa +
            " OR codigo_empresa IN (SELECT e.codigo_empresa FROM valmo_fis.filial e WHERE e.codigo_empresa_filial = " +
            empresa + "))",
        MainTable->FieldByName(Pares()[par].conta->DataField()).Value());
}

void TF_Dialogo_Valores::SaiConta(int par) {
    // The description is written before DepoisDaConta runs, so an override can rely on it.
    MainTable->FieldByName(Pares()[par].descricao->DataField()).SetValue(DaConta("Descricao", par));
    DepoisDaConta(par);
}

void TF_Dialogo_Valores::SomaEVerificaContas() {
    db::TQuery& item = *MainTable;
    // The totals are stored before the accounts are checked, so they stay in the record even when
    // the save is refused.
    item.FieldByName("ACRESCIMOS").SetAsFloat(Valor("ACRESCIMO1") + Valor("ACRESCIMO2"));
    item.FieldByName("DESCONTOS").SetAsFloat(Valor("DESCONTO1") + Valor("DESCONTO2"));
    const char* faltas[] = {"Falta Conta Acréscimo 1 !", "Falta Conta Acréscimo 2 !", "Falta Conta Desconto 1 !",
                            "Falta Conta Desconto 2 !"};
    const auto pares = Pares();
    for (size_t i = 0; i < pares.size(); ++i) {
        // The amount comes from the record but the account from the edit's text. The first pair
        // that fails shows its message, and the abort ends the save there.
        if (Valor(pares[i].valor->DataField().c_str()) > 0 && pares[i].conta->Text().empty()) {
            ui::MessageDlg(faltas[i], ui::TMsgDlgType::mtError, ui::mbOK);
            rtl::Abort();
        }
    }
}

void TF_Dialogo_Valores::b_ca1Click(rtl::TComponent*) { PesquisaConta(0); }
void TF_Dialogo_Valores::b_ca2Click(rtl::TComponent*) { PesquisaConta(1); }
void TF_Dialogo_Valores::b_cd1Click(rtl::TComponent*) { PesquisaConta(2); }
void TF_Dialogo_Valores::b_cd2Click(rtl::TComponent*) { PesquisaConta(3); }
void TF_Dialogo_Valores::ContaCA1Exit(rtl::TComponent*) { SaiConta(0); }
void TF_Dialogo_Valores::ContaCA2Exit(rtl::TComponent*) { SaiConta(1); }
void TF_Dialogo_Valores::ContaCD1Exit(rtl::TComponent*) { SaiConta(2); }
void TF_Dialogo_Valores::ContaCD2Exit(rtl::TComponent*) { SaiConta(3); }

void TF_Dialogo_Valores::ContaKeyDown(rtl::TComponent* sender, uint16_t& key, ui::TShiftState) {
    if (key != ui::VK_F(3)) return;
    // A key pressed in any other control matches no pair and does nothing.
    for (const Par& p : Pares())
        if (sender == p.conta) p.botao->Click();
}

void TF_Dialogo_Valores::ValorExit(rtl::TComponent*) { Atualiza_Valor(); }

void TF_Dialogo_Valores::ValoresDigitaveis(bool digitaveis) {
    for (ui::TDBEdit* edit : {editBruto, editLiquido, editAcrescimo1, editAcrescimo2, editDesconto1, editDesconto2}) {
        // Works through ReadOnly and leaves Enabled alone, which Verifica_Opcao and MostraValores
        // control.
        edit->ReadOnly = !digitaveis;
        edit->Color = digitaveis ? ui::clWindow : ui::clBtnFace;
    }
}

void TF_Dialogo_Valores::B_SairClick(rtl::TComponent* sender) {
    // The exit must come first: it lets a value still being typed reach the record before the
    // recomputation reads it. The base closes last.
    ExecutaOnExit();
    Atualiza_Valor();
    TF_DetailGrid2::B_SairClick(sender);
}

void TF_Dialogo_Valores::MostraValores(rtl::TComponent* sender) {
    Verifica_Opcao(nullptr);
    // Undoes the disabling that Verifica_Opcao does in gross mode, before the base's show. With
    // Tag 0 the edit is locked again below; with another Tag it stays enabled.
    editLiquido->SetEnabled(true);
    FirstTabField = Radio_Bruto->Checked() ? editBruto : editLiquido;
    TF_DetailGrid2::FormShow(sender);
    B_Novo->SetEnabled(false);
    Novo1->Enabled = false;
    if (Tag == 0) {
        Liga(*editBruto, Radio_Bruto->Checked());
        Liga(*editLiquido, !Radio_Bruto->Checked());
    }
    db::TQuery& parametros = *Q_Parametros;
    // Reopened at each show, since the company on the list may have changed since the last one.
    parametros.Close();
    parametros.ParamByName("empresa").SetAsFloat(EmpresaDaIdentificacao());
    parametros.Open();
    const bool temParametros = !parametros.Eof();
    // A missing row, a Null and any value but 1 all read as not allowed, so a company without
    // parameters has every account and amount locked.
    const auto flag = [&](const char* campo) {
        return temParametros && !parametros.FieldByName(campo).IsNull() &&
               parametros.FieldByName(campo).AsInteger() == 1;
    };
    const auto pares = Pares();
    for (size_t i = 0; i < pares.size(); ++i) {
        const db::TField* padrao = temParametros ? &parametros.FieldByName(kContaPadrao[i]) : nullptr;
        // Falls back to 0 instead of keeping the old number, so the default of a company shown
        // earlier does not linger.
        ContaPadrao(i) = padrao && !padrao->IsNull() ? padrao->AsFloat() : 0;
        // A flag not 1 locks the edit (and the account's button); a 1 opens it for a new identification and
        // leaves it as the last show left it otherwise.
        const bool conta = flag(kPermiteConta[i]);
        if (!conta || Tag == 0) {
            Liga(*pares[i].conta, conta);
            pares[i].botao->SetEnabled(conta);
        }
        const bool valor = flag(kPermiteValor[i]);
        // The same rule as for the account, applied on its own: an amount can be open while its
        // account is locked.
        if (!valor || Tag == 0) Liga(*pares[i].valor, valor);
    }
    parametros.Close();
}

VALMO_DEFINE_CLASS(TF_Dialogo_Valores, base::TF_DetailGrid2, [](rtl::ClassInfo& c) {
    using F = TF_Dialogo_Valores;
    // The controls of the same name in every layout; each layout names the others itself.
    c.Field<F>("Radio_Bruto", &F::Radio_Bruto);
    c.Field<F>("Radio_Liquido", &F::Radio_Liquido);
    c.Field<F>("b_ca1", &F::b_ca1);
    c.Field<F>("b_ca2", &F::b_ca2);
    c.Field<F>("b_cd1", &F::b_cd1);
    c.Field<F>("b_cd2", &F::b_cd2);
    c.Field<F>("Label1", &F::Label1);
    // Handlers are registered by name like the controls, so renaming one here must be matched
    // wherever a layout refers to it.
    c.Method<F>("Verifica_Opcao", &F::Verifica_Opcao);
    c.Method<F>("b_ca1Click", &F::b_ca1Click);
    c.Method<F>("b_ca2Click", &F::b_ca2Click);
    c.Method<F>("b_cd1Click", &F::b_cd1Click);
    c.Method<F>("b_cd2Click", &F::b_cd2Click);
    c.Method<F>("B_SairClick", &F::B_SairClick);
})

} // namespace credit_identification
