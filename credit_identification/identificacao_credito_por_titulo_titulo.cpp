// The settlement screen's title tab: the title lookup and search, the title's values at the base date, the account
// check of its value dialog and the settlement of the title by the working set's credits.
#include "credit_identification/identificacao_credito_por_titulo.h"

#include "base/database_routines.h"
#include "base/lookups/pesquisa_global2.h"
#include "credit_identification/dialogo_valores.h"
#include "credit_identification/identificacao_credito_comum.h"
#include "credit_identification/identificacao_credito_por_titulo_detalhe.h"
#include "credit_identification/saldo_titulo.h"
#include "credit_identification/valoracao_titulo.h"
#include "frame/library_objects.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"
#include "platform/ui/dialogs.h"

namespace credit_identification {

// Takes a title from search text to settlement. LocalizaTitulo turns the text into
// sequencial_titulo_escolhido, AtualizaDadosTitulo loads and values that title, and BaixaTitulo
// settles it against valor_liquido_titulo. The value dialog may change the loaded record and the
// net value in between, so the search and the load must come before it. The two settlement buttons
// follow the search text and are enabled only while it isn't empty.
void TF_Identificacao_Credito_Por_Titulo::edPesquisaChange(rtl::TComponent*) {
    const bool texto = !edPesquisa->Text().empty();
    b_baixar->SetEnabled(texto);
    b_baixardetalhe->SetEnabled(texto);
}

void TF_Identificacao_Credito_Por_Titulo::edPesquisaKeyDown(rtl::TComponent*, uint16_t& key, ui::TShiftState) {
    if (key == ui::VK_F(3)) b_titulos->Click();
}

// The title is found and loaded before the focus moves on, so an exception in either step leaves
// the focus move undone. An empty text goes straight to the next control.
void TF_Identificacao_Credito_Por_Titulo::edPesquisaExit(rtl::TComponent*) {
    if (!edPesquisa->Text().empty()) {
        LocalizaTitulo();
        AtualizaDadosTitulo();
    }
    DBLookupComboBox2->SetFocus();
}

// The chosen value only fills the search edit; the lookup itself happens when that edit is left or
// a settlement button is used. The first three columns stand in the same order as colunas in
// LocalizaTitulo, and the criterion is passed as a position from 1: no selection (-1) gives 1,
// index 2 gives 3. Reordering the columns means changing both places.
void TF_Identificacao_Credito_Por_Titulo::b_titulosClick(rtl::TComponent*) {
    edPesquisa->SetFocus();
    const rtl::Variant escolhido =
        frame::F_PesquisaGlobal2->Open("SELECT /*PRG # 6746*/ t.sequencial_titulo_receber \"Chave\", "
                                       "t.numero_titulo \"Número Título\",\n"
                                       "       t.numero_titulo_banco \"Número Título Banco\", t.valor "
                                       "\"Valor\",\n"
                                       "       "
                                       "VALMO_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO(t.sequencial_titulo_receber)"
                                       " \"Valor Recebido\",\n"
                                       "       t.codigo_cliente \"Cliente\", c.razao_social \"Razão Social\", "
                                       "t.data_emissao \"Data Emissão\",\n"
                                       "       t.data_vencimento \"Data Vencimento\", "
                                       "t.data_vencimento_original \"Vencimento Original\"\n"
                                       "  FROM VALMO_FIN.TITULO_RECEBER t, VALMO_FIN.CLIENTE c\n"
                                       " WHERE c.codigo_cliente = t.codigo_cliente\n"
                                       "   AND t.data_baixa IS NULL\n"
                                       "   AND t.valor <> 0",
                                       std::max(0, ComboBox1->ItemIndex()) + 1, 2, 1, base::pgWordSearch);
    // A Null choice leaves the text already typed as it was.
    if (!escolhido.IsNull()) edPesquisa->SetText(escolhido.AsString());
}

// The button has no steps of its own, so a change to ePesqChequeExit changes it too.
void TF_Identificacao_Credito_Por_Titulo::b_baixarClick(rtl::TComponent* sender) { ePesqChequeExit(sender); }

// The dialog edits whatever record Q_Titulo holds, so the title in the search edit is located and
// loaded first; otherwise it would open on the previous one.
void TF_Identificacao_Credito_Por_Titulo::b_baixardetalheClick(rtl::TComponent*) {
    LocalizaTitulo();
    AtualizaDadosTitulo();
    F_Identificacao_Credito_Por_Titulo_Detalhe->AlteraRegistro(*Q_Titulo);
}

// The combo's index picks the column, so its items must keep the order of colunas; with nothing
// selected the index -1 becomes 0, the key. Only these fixed names are joined into the SQL, while
// the typed text is bound as a parameter.
void TF_Identificacao_Credito_Por_Titulo::LocalizaTitulo() {
    static const char* const colunas[] = {"sequencial_titulo_receber", "numero_titulo", "numero_titulo_banco"};
    const int criterio = std::max(0, ComboBox1->ItemIndex());
    db::TQuery& busca = *Q_LocalizaTitulo;
    busca.Close();
    busca.SQL().SetText(std::string("SELECT /*PRG # 6746*/ sequencial_titulo_receber FROM "
                                    "valmo_fin.titulo_receber "
                                    "WHERE ") +
                        colunas[criterio] + " = :chave ORDER BY sequencial_titulo_receber");
    // The key is compared as a number, so its text is trimmed and converted; the other two
    // criteria are compared as text exactly as typed.
    if (criterio == 0)
        busca.ParamByName("chave").SetAsFloat(rtl::StrToFloat(rtl::Trim(edPesquisa->Text())));
    else
        busca.ParamByName("chave").SetAsString(edPesquisa->Text());
    busca.Open();
    // The query is closed before the message, and the code below counts on Recusa not returning,
    // as it reads a row. The focus goes back to the search edit only when searching by key.
    if (busca.Eof()) {
        busca.Close();
        Recusa("Título não encontrado.", criterio == 0 ? edPesquisa : nullptr);
    }
    // Only the first row is read. When several titles share a number, the ordering makes the
    // lowest key win: of 120 and 340, 120 is taken.
    sequencial_titulo_escolhido = busca.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat();
    busca.Close();
}

// Q_Titulo's own parameter remembers which title is loaded. If it equals the chosen key the whole
// block is skipped and the current values are just shown again, which is how values adjusted in
// the dialog survive. A Null parameter or another key reloads and revalues the title.
void TF_Identificacao_Credito_Por_Titulo::AtualizaDadosTitulo() {
    db::TQuery& titulo = *Q_Titulo;
    const db::TParam& carregado = titulo.ParamByName("sequencial_titulo_receber");
    if (carregado.IsNull() || carregado.AsFloat() != sequencial_titulo_escolhido) {
        titulo.Close();
        titulo.ParamByName("sequencial_titulo_receber").SetAsFloat(sequencial_titulo_escolhido);
        titulo.ParamByName("data_base").SetAsDate(FData_Base);
        titulo.Open();
        db::TQuery& parametros = *Q_ParametrosTitulo;
        parametros.Close();
        parametros.ParamByName("codigo_empresa").SetAsFloat(EmpresaDaIdentificacao());
        parametros.Open();
        if (parametros.Eof()) {
            parametros.Close();
            // Q_Titulo already carries this title's parameter here. If it stayed, the next call
            // would take the title as loaded, skip the block and show values that were never
            // worked out for it.
            DescartaItem(titulo, "sequencial_titulo_receber", "data_base", sequencial_titulo_escolhido,
                         valor_liquido_titulo,
                         {lblTitulo, lblVencimento, lblValorAberto, lblValorBruto, lblAcrescimo, lblDesconto,
                          lblValorLiquido});
            Recusa("Parâmetros Financeiros inexistente nesta empresa!");
        }
        // A rule is on only when its column holds exactly 1; Null reads as 0 and is off. The
        // lambda reads the open query, so every rule is copied into regras before parametros is
        // closed.
        const auto ligada = [&parametros](const char* campo) { return Numero(parametros.FieldByName(campo)) == 1; };
        RegrasRecebimento regras;
        regras.Multa1 = ligada("REC_ACRESCIMO1_MULTA");
        regras.Mora1 = ligada("REC_ACRESCIMO1_MORA");
        regras.Multa2 = ligada("REC_ACRESCIMO2_MULTA");
        regras.Mora2 = ligada("REC_ACRESCIMO2_MORA");
        regras.DescontoAte1 = ligada("REC_DESCONTO1_DESCONTO_ATE");
        regras.DescontoAte2 = ligada("REC_DESCONTO2_DESCONTO_ATE");
        regras.Abatimento1 = ligada("REC_DESCONTO1_ABATIMENTO");
        regras.Abatimento2 = ligada("REC_DESCONTO2_ABATIMENTO");
        parametros.Close();
        const auto campo = [&titulo](const char* nome) { return Numero(titulo.FieldByName(nome)); };
        TituloEmAberto aberto;
        aberto.ValorAberto = campo("VALOR_ABERTO");
        aberto.ValorAtualizado = campo("VALOR_ATUALIZADO");
        aberto.ValorMulta = campo("VALOR_MULTA");
        aberto.ValorMora = campo("VALOR_MORA");
        aberto.DiasAtraso = static_cast<int>(campo("DIAS_ATRASO"));
        aberto.Desconto = campo("DESCONTO");
        // A Null discount date is not converted; DataDesconto then keeps the default of
        // TituloEmAberto.
        if (!titulo.FieldByName("DATA_DESCONTO").IsNull())
            aberto.DataDesconto = titulo.FieldByName("DATA_DESCONTO").AsDateTime();
        aberto.Abatimento = campo("ABATIMENTO");
        // The valuation uses the base date the title was queried with; FData_Base takes the
        // record's own DATA_BASE only further down.
        const ValoresRecebimento valores = ValoraTitulo(aberto, regras, FData_Base);
        const bool achado = !titulo.IsEmpty();
        numero_titulo = titulo.FieldByName("NUMERO_TITULO").AsString();
        vencimento = achado ? titulo.FieldByName("DATA_VENCIMENTO").AsDateTime() : 0;
        // When the query returned no row this becomes 0, the value BaixaTitulo refuses as no title
        // chosen. The dates are set to 0 in that case too.
        sequencial_titulo_escolhido = campo("SEQUENCIAL_TITULO_RECEBER");
        valor = campo("VALOR");
        valor_aberto = aberto.ValorAberto;
        datadia = achado ? titulo.FieldByName("DATA_DIA").AsDateTime() : 0;
        if (achado) FData_Base = titulo.FieldByName("DATA_BASE").AsDateTime();
        valorabertodia = campo("VALOR_ABERTO_DIA");
        valor_bruto = valores.ValorBruto;
        acrescimo1 = valores.Acrescimo1;
        acrescimo2 = valores.Acrescimo2;
        desconto1 = valores.Desconto1;
        desconto2 = valores.Desconto2;
        // Gross plus additions less discounts: 1000 with additions 20 and 5 and a discount of 10
        // gives 1015. Both variables start equal, but the dialog's save replaces
        // valor_liquido_titulo, the one the settlement uses.
        valor_liquido = valor_liquido_titulo = valor_bruto + acrescimo1 + acrescimo2 - desconto1 - desconto2;
        conta_acrescimo1 = campo("CONTA_ACRESCIMO1");
        conta_acrescimo2 = campo("CONTA_ACRESCIMO2");
        conta_desconto1 = campo("CONTA_DESCONTO1");
        conta_desconto2 = campo("CONTA_DESCONTO2");
        codigo_especie = titulo.FieldByName("CODIGO_ESPECIE").AsString();
    }
    // Outside the block on purpose of both paths: a title that is already loaded still gets its
    // labels redrawn.
    MostraItem({lblTitulo, lblVencimento, lblValorAberto, lblValorBruto, lblAcrescimo, lblDesconto, lblValorLiquido});
}

// The format changes only how the values are displayed, not what the fields hold. The fields are
// looked up by name, so a column dropped from the query has to leave this list as well.
void TF_Identificacao_Credito_Por_Titulo::Q_TituloAfterOpen(db::TDataSet*) {
    for (const char* campo : {"VALOR", "VALOR_BRUTO", "VALOR_LIQUIDO", "VALOR_ABERTO", "ACRESCIMO1", "DESCONTO1",
                              "ACRESCIMO2", "DESCONTO2", "ACRESCIMOS", "DESCONTOS", "VALOR_ABERTO_DIA"})
        Q_Titulo->FieldByName(campo).DisplayFormat = "##,###,##0.00";
}

// The accounts are checked first, so a refusal raised there stops the post before the totals
// change. The totals are then rebuilt from their pairs, a Null counting as 0: 20 and 5 give
// ACRESCIMOS 25.
void TF_Identificacao_Credito_Por_Titulo::Q_TituloBeforePost(db::TDataSet*) {
    db::TQuery& titulo = *Q_Titulo;
    ValidaContas(titulo);
    titulo.FieldByName("ACRESCIMOS")
        .SetAsFloat(Numero(titulo.FieldByName("ACRESCIMO1")) + Numero(titulo.FieldByName("ACRESCIMO2")));
    titulo.FieldByName("DESCONTOS")
        .SetAsFloat(Numero(titulo.FieldByName("DESCONTO1")) + Numero(titulo.FieldByName("DESCONTO2")));
}

void TF_Identificacao_Credito_Por_Titulo::BaixaTitulo() {
    if (sequencial_titulo_escolhido == 0) Recusa("Escolha o título a baixar antes de gravar.", edPesquisa);
    // The open value is asked of the database handed to the check, not taken from the amount
    // loaded on the screen. That lambda captures nothing, so the chosen key can't be a per-form
    // member.
    Baixa(valor_liquido_titulo,
          "A soma dos créditos excede ou é inferior ao valor líquido do título. "
          "Verifique!",
          {"O valor bruto não pode ser maior que o valor em aberto do título.",
           [](db::TDatabase& database) { return ValorAReceberNaGravacao(database, sequencial_titulo_escolhido); }},
          [this](db::TQuery& credito, const ParteDoCredito& parte) {
              // The number is drawn before either insert because both rows carry it: the receipt
              // as its key, the link as its reference to the receipt.
              const double recebimento = base::ProximoSequencial("VALMO_FIN.SQ_RECEB_TITULO");
              db::TQuery& insere = *Q_Recebimento;
              insere.ParamByName("id_recebimento_titulo").SetAsFloat(recebimento);
              insere.ParamByName("sequencial_titulo_receber").SetAsFloat(sequencial_titulo_escolhido);
              LigaParte(insere, credito, parte);
              insere.ExecSQL();
              // The link is written after the receipt it names. Each call adds one row of each
              // kind, so two calls leave two receipts and two links.
              db::TQuery& link = *Q_CreditoIdentificado;
              link.ParamByName("id_credito_indefinido").SetValue(credito.FieldByName("ID_CREDITO_INDEFINIDO").Value());
              link.ParamByName("id_recebimento_titulo").SetAsFloat(recebimento);
              link.ExecSQL();
          });
}

} // namespace credit_identification
