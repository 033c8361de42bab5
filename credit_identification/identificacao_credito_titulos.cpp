// The credit detail screen's titles tab: the title lookup and search (by key, title number or bar code),
// the valuation of a new identified title, the account checks before its post, the quick and the detailed
// addition, the consultation of an identified title and the undo of an identification.
#include "credit_identification/contas_contabeis.h"
#include "credit_identification/identificacao_credito.h"
#include "credit_identification/identificacao_credito_comum.h"
#include "credit_identification/identificacao_credito_detalhe.h"
#include "credit_identification/identificacao_credito_titulo.h"
#include "credit_identification/rateio_baixa.h"
#include "credit_identification/saldo_titulo.h"
#include "credit_identification/valoracao_titulo.h"

#include "base/database_routines.h"
#include "base/lookups/pesquisa_global2.h"
#include "base/sql_sections.h"
#include "frame/library_objects.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"
#include "platform/ui/dialogs.h"

#include <cmath>
#include <string>

namespace credit_identification {

namespace {

// Turns a searched title into a receipt linked to the current credit, and undoes that link again.
// The text in edPesquisa and the criterion in ComboBox1 drive the lookup and the checks before an
// addition. Q_Titulo's insert handler finds the title, values it and fills the row; its
// before-post handler then checks accounts, amounts and limits. The quick and the detailed
// addition share both handlers, and baixa_detalhes tells the second one which of them is running,
// so it must be set before the row is posted. Both save the header before inserting the title.
constexpr int kChave = 0, kNumeroTitulo = 1, kCodigoBarras = 2;

// A null flag counts as off, and so does any number other than 1, so a rule left unset in the
// parameters is not applied.
bool Ligada(db::TQuery& q, const char* campo) {
    const db::TField& f = q.FieldByName(campo);
    return !f.IsNull() && f.AsInteger() == 1;
}

// The search text as a title key, as the conversion of a number would read it.
double ChavePesquisada(const std::string& texto) { return static_cast<double>(rtl::StrToInt64(rtl::Trim(texto))); }

// The lookup's columns from the open and approved titles of the inner query.
constexpr const char* kColunasTitulo =
    "SELECT t.sequencial_titulo_receber, SUBSTR(t.numero_titulo, 1, 20) numero_titulo,\n"
    "       (SELECT MAX(i.id_ordem_venda)\n"
    "          FROM VALMO_FIN.RELACIONAMENTO_TITULO_RECEBER rt, VALMO_VEN.CONTAINER_PRODUTO cp,\n"
    "               VALMO_VEN.CONTAINER co, VALMO_VEN.INVOICE i\n"
    "         WHERE rt.sequencial_titulo_receber = t.sequencial_titulo_receber\n"
    "           AND cp.sequencial_pedido = rt.sequencial_pedido\n"
    "           AND co.id_container = cp.id_container\n"
    "           AND i.id_invoice = co.id_invoice) id_ordem_venda,\n"
    "       t.numero_titulo_banco, ind.cifra, t.valor,\n"
    "       VALMO_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO(t.sequencial_titulo_receber) valor_recebido,\n"
    "       t.codigo_cliente, cl.razao_social, t.data_emissao, t.data_vencimento, t.data_vencimento_original\n"
    "  FROM VALMO_FIN.TITULO_RECEBER t, VALMO_FIN.INDICE ind, VALMO_FIN.CLIENTE cl\n"
    " WHERE ind.codigo_indice = t.codigo_indice\n"
    "   AND cl.codigo_cliente = t.codigo_cliente\n"
    "   AND t.data_baixa IS NULL\n"
    "   AND nvl(t.situacao_aprovacao,'A') = 'A'\n";

} // namespace

// Reaches the screen through its global pointer instead of an instance. The link pairs the credit
// current in F_Identificacao_Credito with the receipt on which Q_Titulo stands, so neither dataset
// may move between the post and this call.
void TF_Identificacao_Credito_Detalhe::InsereCreditoIdentificado(bool exclusao) {
    if (exclusao) return;
    TF_Identificacao_Credito_Detalhe& tela = *F_Identificacao_Credito_Detalhe;
    db::TQuery& link = *tela.Q_CreditoIdentificado;
    link.ParamByName("id_credito_indefinido")
        .SetAsFloat(F_Identificacao_Credito->Q_Identificao_Credito->FieldByName("ID_CREDITO_INDEFINIDO").AsFloat());
    link.ParamByName("id_recebimento_titulo").SetAsFloat(tela.Q_Titulo->FieldByName("ID_RECEBIMENTO_TITULO").AsFloat());
    link.ExecSQL();
}

// Builds the lookup from one select, or from three joined by UNION when there is a client to
// restrict by. UNION drops equal rows, so a title matched by more than one select is listed once.
void TF_Identificacao_Credito_Detalhe::b_titulosClick(rtl::TComponent*) {
    db::TQuery& credito = *MainTable;
    const int64_t p = static_cast<int64_t>(Numero(credito.FieldByName("CLIENTE_PRIMEIRA_IDENTIFICACAO")));
    const std::string cliente = rtl::Trim(DbCliente->Text());
    int64_t referencia = 0;
    bool restrito = false;
    std::string primeiro;
    // Choice 1 with an empty client field enters neither branch, because the second one excludes
    // choice 1. The lookup then spans the open, approved titles of all clients, as it also does
    // for the other choices when p is not above 0.
    if (AdrockDBRadioGroup1->ItemIndex() == 1 && !cliente.empty()) {
        // The client passes through an integer before it is joined into the SQL text, so only
        // digits and a sign reach the statement. Text that is not a number raises here.
        referencia = rtl::StrToInt64(cliente);
        const std::string c = std::to_string(referencia), ps = std::to_string(p);
        restrito = true;
        // Both conditions must hold. With c = 10 and p = 20, a title of client 20 passes only if
        // 20 shares cgc_matriz with 10, and a title of client 30 from the same network passes only
        // if its codigo_cedente is 10 or 20.
        primeiro = "   AND (t.codigo_cliente = " + c +
                   " OR EXISTS (SELECT 1 FROM VALMO_FIN.CLIENTE r WHERE r.codigo_cliente = " + c +
                   " AND r.cgc_matriz = cl.cgc_matriz))\n"
                   "   AND (" +
                   c + " = 0 OR t.codigo_cliente IN (" + c + ", " + ps + ") OR t.codigo_cedente IN (" + ps + ", " + c +
                   "))\n";
    } else if (AdrockDBRadioGroup1->ItemIndex() != 1 && p > 0) {
        referencia = p;
        restrito = true;
        const std::string ps = std::to_string(p);
        primeiro = "   AND (t.codigo_cliente = " + ps + " OR t.codigo_cedente = " + ps + ")\n";
    }
    std::string interna = std::string(kColunasTitulo) + primeiro;
    // The added selects only widen the list. The first brings in the titles of clients sharing the
    // reference's cgc_matriz, so the network title of client 30 that the select above drops comes
    // back here. If the reference has no cgc_matriz this select adds nothing, as a comparison with
    // null is never true.
    if (restrito) {
        const std::string r = std::to_string(referencia);
        interna +=
            "UNION\n" + std::string(kColunasTitulo) +
            "   AND cl.cgc_matriz = (SELECT r.cgc_matriz FROM VALMO_FIN.CLIENTE r WHERE r.codigo_cliente = " + r +
            ")\n" + "UNION\n" + kColunasTitulo +
            "   AND EXISTS (SELECT 1 FROM VALMO_FIN.TITULO_RECEBER a, VALMO_FIN.CLIENTE c2, "
            "VALMO_FIN.CLIENTE c1\n"
            "                WHERE c2.codigo_cliente = t.codigo_cedente AND a.codigo_cliente = c2.codigo_cliente\n"
            "                  AND c1.cgc_matriz = c2.cgc_matriz\n"
            "                  AND (c1.codigo_cliente = " +
            r + " OR a.codigo_cedente = " + r + "))\n";
    }
    // The order of these columns matters: the array below addresses them by position, so a column
    // inserted among the first six shifts what the lookup hands back.
    const std::string sql =
        "SELECT TMP.sequencial_titulo_receber \"Chave\", TMP.numero_titulo \"Número Título\",\n"
        "       TMP.id_ordem_venda \"Ordem Venda\",\n"
        "       (SELECT MAX(o.numero_referencia_frigorifico) FROM VALMO_VEN.ORDEM_VENDA o\n"
        "         WHERE o.id_ordem_venda = TMP.id_ordem_venda) \"No. Referência Frigorifico\",\n"
        "       (SELECT MAX(o.numero_referencia_cliente) FROM VALMO_VEN.ORDEM_VENDA o\n"
        "         WHERE o.id_ordem_venda = TMP.id_ordem_venda) \"No. Referência Cliente\",\n"
        "       TMP.numero_titulo_banco \"Número Título Banco\", TMP.cifra \"Moeda\", TMP.valor \"Valor\",\n"
        "       TMP.valor_recebido \"Valor Recebido\", TMP.codigo_cliente \"Cliente\",\n"
        "       TMP.razao_social \"Razão Social\", TMP.data_emissao \"Data Emissão\",\n"
        "       TMP.data_vencimento \"Data Vencimento\", TMP.data_vencimento_original \"Vencimento Original\"\n"
        "  FROM (" +
        interna + ") TMP";
    // Positions count from 1 and follow the search criterion: key in column 1, title number in 2,
    // bank title number in 6. The chosen value therefore suits the criterion it will be searched
    // by. With nothing selected ItemIndex is -1, which max turns into 0, the key.
    const int coluna[] = {1, 2, 6};
    const rtl::Variant escolhido =
        frame::F_PesquisaGlobal2->Open(sql, coluna[std::max(0, ComboBox1->ItemIndex())], 2, 1, base::pgWordSearch);
    edPesquisa->SetText(escolhido.IsNull() ? "" : escolhido.AsString());
    edPesquisa->SetFocus();
}

void TF_Identificacao_Credito_Detalhe::edPesquisaKeyDown(rtl::TComponent*, uint16_t& key, ui::TShiftState) {
    if (key == ui::VK_F(3)) b_titulos->Click();
}

void TF_Identificacao_Credito_Detalhe::edPesquisaChange(rtl::TComponent*) {
    // Both additions work from the search text, so they are offered only while the box holds
    // something.
    const bool pesquisado = !edPesquisa->Text().empty();
    b_baixar->SetEnabled(pesquisado);
    b_baixardetalhe->SetEnabled(pesquisado);
}

// Reads the bank from the first three characters and takes from that bank's row where the title's
// number sits in the bar code. The result is false only when the bank has no row. It is true with
// an empty id when the position or length is unusable, so the caller must be ready for an empty
// id.
bool TF_Identificacao_Credito_Detalhe::ExtraiIdTituloCodigoBarra(const std::string& codigoBarra, std::string& id) {
    int64_t banco = 0;
    // A text that does not begin with a number is looked up as bank 0 instead of raising an error.
    if (!rtl::TryStrToInt64(codigoBarra.substr(0, 3), banco)) banco = 0;
    db::TQuery& q = *Q_BancoCodigoBarra;
    q.Close();
    q.ParamByName("banco").SetAsFloat(static_cast<double>(banco));
    q.Open();
    if (q.Eof()) {
        q.Close();
        return false;
    }
    const double posicao = Numero(q.FieldByName("POS_ID_TITULO_CODIGO_BARRA"));
    const double tamanho = Numero(q.FieldByName("TAM_ID_TITULO_CODIGO_BARRA"));
    q.Close();
    id.clear();
    // The stored position counts from 1 and substr from 0: position 20 with length 10 takes
    // characters 20 to 29. The upper bound matters because substr throws when it starts beyond the
    // end; a length that runs past the end is merely cut short.
    if (posicao > 0 && tamanho > 0 && posicao <= static_cast<double>(codigoBarra.size()))
        id = codigoBarra.substr(static_cast<size_t>(posicao) - 1, static_cast<size_t>(tamanho));
    return true;
}

void TF_Identificacao_Credito_Detalhe::RecusaTitulo(const char* mensagem) {
    // Cancel comes first, so that Q_Titulo is not left in insert state once the refusal has ended
    // the handler.
    Q_Titulo->Cancel();
    Recusa(mensagem);
}

// Runs inside Q_Titulo's Insert and fills the new row step by step. Each refusal cancels the
// insert before raising, so the code that called Insert never goes on with a half-filled row.
// Where the message was already shown, Abort ends the operation without a second one.
void TF_Identificacao_Credito_Detalhe::Q_TituloAfterInsert(db::TDataSet*) {
    db::TQuery& titulo = *Q_Titulo;
    db::TQuery& credito = *MainTable;
    const double empresa = EmpresaDaIdentificacao();
    const int criterio = ComboBox1->ItemIndex();
    const std::string texto = rtl::Trim(edPesquisa->Text());
    // 1. The searched open title of a permitted company.
    db::TQuery& busca = *Q_BuscaTitulo;
    // The SQL carries three switchable sections, CRITERIO0 to CRITERIO2, of which only the chosen
    // one stays active: a search by title number turns section 1 on and 0 and 2 off. The combo's
    // order, the three constants and the section names must therefore agree. The query stays open
    // so that the caller can read the match.
    const auto procura = [&](const std::string& valor) {
        busca.Close();
        for (int i = 0; i < 3; ++i)
            base::AlternaTrechoSQL(busca, {"CRITERIO" + std::to_string(i)}, i == criterio);
        if (criterio == kChave)
            busca.ParamByName("sequencial_titulo_receber").SetAsFloat(ChavePesquisada(valor));
        else if (criterio == kNumeroTitulo)
            busca.ParamByName("numero_titulo").SetAsString(valor);
        else
            busca.ParamByName("numero_titulo_banco").SetAsString(valor);
        busca.Open();
        return !busca.Eof();
    };
    bool achou = false;
    try {
        // For a bar code the extracted number is tried first and the entire text second, or the
        // text alone when the bank has no row. The evaluation stops at the first hit, which leaves
        // busca standing on that title.
        if (criterio == kCodigoBarras) {
            std::string id;
            achou = ExtraiIdTituloCodigoBarra(texto, id) ? procura(id) || procura(texto) : procura(texto);
        } else {
            achou = procura(edPesquisa->Text());
        }
    } catch (...) {
        // A key that is not a number raises in ChavePesquisada, as a failing query does in Open.
        // The insert is cancelled before the error goes on.
        titulo.Cancel();
        throw;
    }
    if (!achou) {
        busca.Close();
        titulo.Cancel();
        ui::MessageDlg("Título receber inexistente nesta empresa!", ui::TMsgDlgType::mtError, ui::mbOK);
        edPesquisa->SetText("");
        edPesquisa->SetFocus();
        rtl::Abort();
    }
    const double chave = busca.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat();
    const double empresaLocal = Numero(busca.FieldByName("CODIGO_EMPRESA_LOCAL"));
    busca.Close();
    // 2. The receipt currency.
    const rtl::Variant contaMoeda = base::LeParametro("conta_moeda_internacional");
    double moedaInternacional = 0;
    // A null parameter, or one that does not read as the number 1, counts as off. The currency
    // step has to stay ahead of Q_Titulo_Selecionado, which reads the title's values afterwards.
    const bool porMoeda = !contaMoeda.IsNull() && rtl::TryStrToFloat(contaMoeda.AsString(), moedaInternacional) &&
                          moedaInternacional == 1;
    if (porMoeda || vMostraOrdemVenda) AtualizaMoeda(credito.FieldByName("CODIGO_INDICE").AsFloat(), chave);
    // 3. The title's values at the identification date.
    db::TQuery& selecionado = *Q_Titulo_Selecionado;
    selecionado.Close();
    selecionado.ParamByName("sequencial_titulo_receber").SetAsFloat(chave);
    selecionado.ParamByName("data_base").SetAsDate(cxDateEdit1->Date());
    selecionado.ParamByName("indice_conta").SetAsFloat(credito.FieldByName("CODIGO_INDICE").AsFloat());
    selecionado.Open();
    if (selecionado.Eof()) RecusaTitulo("Título receber inexistente nesta empresa!");
    // 4. A title of another local company moves to the account's company when the user agrees.
    if (empresa != empresaLocal) {
        const std::string pergunta =
            "O Título não pertence a mesma empresa da conta seleciona.Deseja alterar a empresa local (" +
            rtl::FormatFloat("0", empresaLocal) + ") para a mesma empresa da conta (" + rtl::FormatFloat("0", empresa) +
            ")?";
        // Any answer but Yes gives up the addition, so a title is not linked while its company
        // differs from the account's.
        if (ui::MessageDlg(pergunta, ui::TMsgDlgType::mtConfirmation, ui::mbYesNo) != ui::mrYes) {
            titulo.Cancel();
            rtl::Abort();
        }
        Q_AtualizaEmpresaLocal->ParamByName("codigo_empresa_local").SetAsFloat(empresa);
        Q_AtualizaEmpresaLocal->ParamByName("sequencial_titulo_receber").SetAsFloat(chave);
        Q_AtualizaEmpresaLocal->ExecSQL();
    }
    // 5. The company's receipt rules.
    db::TQuery& parametros = *Q_Parametros;
    parametros.Close();
    parametros.ParamByName("codigo_empresa").SetAsFloat(empresa);
    parametros.Open();
    if (parametros.Eof()) RecusaTitulo("Parâmetros Financeiros inexistente nesta empresa!");
    // 6. to 8. The valuation.
    TituloEmAberto aberto;
    aberto.ValorAberto = Numero(selecionado.FieldByName("VALOR_ABERTO"));
    aberto.ValorAtualizado = Numero(selecionado.FieldByName("VALOR_ATUALIZADO"));
    aberto.ValorMulta = Numero(selecionado.FieldByName("VALOR_MULTA"));
    aberto.ValorMora = Numero(selecionado.FieldByName("VALOR_MORA"));
    aberto.DiasAtraso = static_cast<int>(Numero(selecionado.FieldByName("DIAS_ATRASO")));
    aberto.Desconto = Numero(selecionado.FieldByName("DESCONTO"));
    // Without a discount date DataDesconto keeps its initial value instead of receiving a
    // converted null.
    if (!selecionado.FieldByName("DATA_DESCONTO").IsNull())
        aberto.DataDesconto = selecionado.FieldByName("DATA_DESCONTO").AsDateTime();
    aberto.Abatimento = Numero(selecionado.FieldByName("ABATIMENTO"));
    RegrasRecebimento regras;
    regras.Multa1 = Ligada(parametros, "MULTA1");
    regras.Mora1 = Ligada(parametros, "MORA1");
    regras.Multa2 = Ligada(parametros, "MULTA2");
    regras.Mora2 = Ligada(parametros, "MORA2");
    regras.DescontoAte1 = Ligada(parametros, "DESCONTO_ATE1");
    regras.Abatimento1 = Ligada(parametros, "ABATIMENTO1");
    regras.DescontoAte2 = Ligada(parametros, "DESCONTO_ATE2");
    regras.Abatimento2 = Ligada(parametros, "ABATIMENTO2");
    // The valuation receives the credit's own DATA, whereas the values in aberto were read at the
    // identification date in cxDateEdit1. The two dates may differ and must not be swapped.
    const ValoresRecebimento valores = ValoraTitulo(aberto, regras, credito.FieldByName("DATA").AsDateTime());
    // 9. The title and the credit.
    for (const char* campo : {"SEQUENCIAL_TITULO_RECEBER", "CLIENTE", "FAVORECIDO", "CODIGO_ESPECIE", "NUMERO_TITULO",
                              "DATA_VENCIMENTO", "VALOR_ABERTO", "VALOR", "DATA_DIA", "VALOR_ABERTO_DIA", "DATA_BASE"})
        titulo.FieldByName(campo).SetValue(selecionado.FieldByName(campo).Value());
    // The receipt's key is drawn now and not at the save, because the link statement and the
    // detailed addition's check both need it. A cancelled insert leaves its number unused.
    titulo.FieldByName("ID_RECEBIMENTO_TITULO").SetAsFloat(base::ProximoSequencial("valmo_fin.sq_receb_titulo"));
    titulo.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")
        .SetValue(credito.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").Value());
    titulo.FieldByName("CODIGO_TIPO_BAIXA").SetValue(credito.FieldByName("CODIGO_TIPO_BAIXA").Value());
    // 10. Not before the credit's date.
    if (credito.FieldByName("DATA").AsDateTime() > cxDateEdit1->Date()) {
        titulo.Cancel();
        ui::MessageDlg("Data da Identificação não pode ser menor que a data de entrada do crédito!",
                       ui::TMsgDlgType::mtError, ui::mbOK);
        cxDateEdit1->SetFocus();
        rtl::Abort();
    }
    // 11. to 13. The receipt's values, default accounts and currency.
    titulo.FieldByName("DATA").SetAsDateTime(cxDateEdit1->Date());
    titulo.FieldByName("VALOR_BRUTO").SetAsFloat(valores.ValorBruto);
    titulo.FieldByName("VALOR_LIQUIDO").SetAsFloat(valores.ValorLiquido);
    const std::pair<const char*, double> montantes[] = {{"ACRESCIMO1", valores.Acrescimo1},
                                                        {"ACRESCIMO2", valores.Acrescimo2},
                                                        {"DESCONTO1", valores.Desconto1},
                                                        {"DESCONTO2", valores.Desconto2}};
    const char* contas[] = {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"};
    const char* padroes[] = {"CONTA_ACRESCIMO1", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"};
    // The three arrays are matched by position, so they must keep the same order. Index 2, for
    // example, writes DESCONTO1 and takes CONTA_CD1 from the parameter CONTA_DESCONTO1. An amount
    // of zero clears its account, so no default account is proposed without an amount.
    for (size_t i = 0; i < std::size(montantes); ++i) {
        titulo.FieldByName(montantes[i].first).SetAsFloat(montantes[i].second);
        if (montantes[i].second != 0)
            titulo.FieldByName(contas[i]).SetValue(parametros.FieldByName(padroes[i]).Value());
        else
            titulo.FieldByName(contas[i]).Clear();
    }
    parametros.Close();
    titulo.FieldByName("MOEDA_RECEBIMENTO").SetValue(credito.FieldByName("CODIGO_INDICE").Value());
    titulo.FieldByName("VALOR_COTACAO").SetValue(selecionado.FieldByName("VALOR_COTACAO").Value());
    titulo.FieldByName("TC_VALOR").SetValue(selecionado.FieldByName("VALOR_COTACAO").Value());
    titulo.FieldByName("CODIGO_INDICE").SetValue(selecionado.FieldByName("CODIGO_INDICE").Value());
    selecionado.Close();
    // Set as the last step, so after a refused insert it still holds what it held before. The
    // detailed addition relies on this by zeroing it beforehand.
    novoRecebimento_ = titulo.FieldByName("ID_RECEBIMENTO_TITULO").AsFloat();
}

void TF_Identificacao_Credito_Detalhe::ValidaContas(db::TQuery& linha) {
    // The accounts are checked against the same company whose parameters supplied the defaults at
    // the insert.
    ValidaContasContabeis(linha, *Q_ValidaConta, EmpresaDaIdentificacao(), ContaExigida::UltimoNivelAtiva);
}

// Runs for new and edited rows alike, with State selecting the extra checks; an exception from any
// check stops the post. ACRESCIMOS and DESCONTOS are derived here from their two parts, so
// whatever they held before is overwritten: 10.00 and 2.50 give 12.50.
void TF_Identificacao_Credito_Detalhe::Q_TituloBeforePost(db::TDataSet*) {
    db::TQuery& titulo = *Q_Titulo;
    ValidaContas(titulo);
    titulo.FieldByName("ACRESCIMOS")
        .SetAsFloat(Numero(titulo.FieldByName("ACRESCIMO1")) + Numero(titulo.FieldByName("ACRESCIMO2")));
    titulo.FieldByName("DESCONTOS")
        .SetAsFloat(Numero(titulo.FieldByName("DESCONTO1")) + Numero(titulo.FieldByName("DESCONTO2")));
    db::TDatabase& database = titulo.Database();
    // The credit is measured against the net value, while the limit of the title itself is checked
    // on the gross value further down.
    ConfereCreditoNaGravacao(database, Numero(titulo.FieldByName("VALOR_LIQUIDO")), "deste recebimento");
    if (titulo.State() == db::TDataSetState::dsEdit)
        ConfereAlteracaoSobTrava(titulo, *Q_TituloIdentificado, TituloNaoEncontrado());
    // The quick addition's network rule again, over the titles another session may have linked meanwhile.
    if (titulo.State() == db::TDataSetState::dsInsert && baixa_detalhes == 0) ValidaRedeNovoTituloSobTrava();
    // The person may have changed amounts in the dialog, so the values are recomputed before the
    // comparison. If the gross was 1000.00 when the dialog was shown, 1000.00 or less passes and
    // 1000.01 is refused.
    if (baixa_detalhes == 1) {
        F_Identificacao_Credito_Titulo->Atualiza_Valor();
        if (F_Identificacao_Credito_Titulo->New_ValorBruto > F_Identificacao_Credito_Titulo->Old_ValorBruto)
            RecusaBrutoMaior(database);
    }
    if (titulo.State() == db::TDataSetState::dsInsert) ConfereValorAReceber(titulo);
}

// Takes the amount to receive as it stands at the save, not the VALOR_ABERTO copied at the insert,
// since the title may have changed while the dialog was open.
void TF_Identificacao_Credito_Detalhe::ConfereValorAReceber(db::TQuery& titulo) {
    db::TDatabase& database = titulo.Database();
    const double aReceber = ValorAReceberNaGravacao(database, Numero(titulo.FieldByName("SEQUENCIAL_TITULO_RECEBER")));
    if (MaiorNoCentavo(Numero(titulo.FieldByName("VALOR_BRUTO")), aReceber)) RecusaBrutoMaior(database);
}

void TF_Identificacao_Credito_Detalhe::RecusaBrutoMaior(db::TDatabase& database) {
    // Nothing of the save stays, and no lock is kept while the message waits for the person.
    database.Rollback();
    Recusa("Total de Valor Bruto maior que Valor do Título!");
}

void TF_Identificacao_Credito_Detalhe::Q_TituloAfterPost(db::TDataSet*) {
    HabilitaCabecalho();
    // Falls back to the quick mode after a successful post, so the comparison with the dialog's
    // values does not carry over to the next row.
    baixa_detalhes = 0;
}

// Does nothing unless the header is being edited. After the save it puts MainTable back into edit
// state, so the person can go on with the header while titles are added.
void TF_Identificacao_Credito_Detalhe::SalvaCabecalho() {
    if (!Editando()) return;
    Grava();
    CarregaMovimentoBancario();
    MainTable->Edit();
}

// The handlers go from the specific to the general, because the database error would otherwise end
// up in the last one and lose its Oracle code. What Recusa raises inside one handler is not caught
// by the next, so the refusal leaves this method unchanged.
void TF_Identificacao_Credito_Detalhe::GravaCabecalho() {
    constexpr const char* kSemBaixa = "Erro! Não foi possível efetuar a baixa!";
    try {
        SalvaCabecalho();
    } catch (const db::EDBEngineError& e) {
        // A refusal by the database's rules refuses the addition; another database error stops it as an error,
        // with what of it was saved.
        if (db::RaisedByTheDatabasesRules(e.what())) Recusa(kSemBaixa);
        throw db::EDBEngineError(std::string(kSemBaixa) + "\r" + ComNotaNadaGravado(e, "desta baixa"), e.OracleCode(),
                                 e.EngineMessage());
    } catch (const std::exception&) {
        Recusa(kSemBaixa);
    }
}

void TF_Identificacao_Credito_Detalhe::VerificaAprovacao(const char* mensagem) {
    // Repeats the lookup's condition on the approval, since a title can be typed into the search
    // box without passing through the lookup.
    if (SituacaoAprovacaoTitulo() != "A") Recusa(mensagem, edPesquisa);
}

// A credit without a client accepts any title here. ValidaClienteTitulos receives only the
// criterion, so the searched value is handed over through list 2, which is emptied first to keep
// an earlier search out of the check. A key is stored as a number, the other criteria as text.
void TF_Identificacao_Credito_Detalhe::VerificaClienteTitulo(const char* mensagem) {
    if (rtl::Trim(DbCliente->Text()).empty()) return;
    base::ApagaClausulaIn(2);
    const int criterio = ComboBox1->ItemIndex();
    base::GravaClausulaIn(2, criterio == kChave ? rtl::Variant(ChavePesquisada(edPesquisa->Text()))
                                                : rtl::Variant(edPesquisa->Text()));
    if (!ValidaClienteTitulos(criterio)) Recusa(mensagem, edPesquisa);
}

void TF_Identificacao_Credito_Detalhe::InstrucaoRetirada(double titulo) {
    // A result of zero or less means there is no instruction to withdraw, and no statement is run.
    if (InstrucaoCobrancaEnviada(titulo) <= 0) return;
    Q_InstrucaoRetirada->ParamByName("sequencial_titulo_receber").SetAsFloat(titulo);
    Q_InstrucaoRetirada->ExecSQL();
}

void TF_Identificacao_Credito_Detalhe::AtualizaTitulos() {
    AbreTitulos(MainTable->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsFloat());
    AtualizaTotais(0);
    AtualizaDataIdentificacao();
}

// Switches the SQL sections as the insert handler does, but passes the searched value as text for
// all three criteria. A search without a match returns 0 for both codes.
std::pair<double, double> TF_Identificacao_Credito_Detalhe::ClienteCedentePesquisado() {
    db::TQuery& pesquisado = *Q_ClienteTituloPesquisado;
    pesquisado.Close();
    for (int i = 0; i < 3; ++i)
        base::AlternaTrechoSQL(pesquisado, {"CRITERIO" + std::to_string(i)}, i == ComboBox1->ItemIndex());
    pesquisado.ParamByName("PESQUISA").SetAsString(rtl::Trim(edPesquisa->Text()));
    pesquisado.Open();
    const double cliente = pesquisado.Eof() ? 0 : Numero(pesquisado.FieldByName("CODIGO_CLIENTE"));
    const double cedente = pesquisado.Eof() ? 0 : Numero(pesquisado.FieldByName("CODIGO_CEDENTE"));
    pesquisado.Close();
    return {cliente, cedente};
}

// Adds the title with its suggested values and without showing the dialog, which is borrowed for
// its save routine. The client and network checks precede the header's save, so a refusal by them
// leaves the header unsaved; the approval check follows it.
void TF_Identificacao_Credito_Detalhe::b_baixarClick(rtl::TComponent*) {
    baixa_detalhes = 0;
    VerificaClienteTitulo("Atenção! Não é permitido informar títulos de clientes ou cedentes diferentes do cliente "
                          "ou da mesma rede de cliente da Identificação de Crédito!");
    const auto [cliente, cedente] = ClienteCedentePesquisado();
    ValidaRedeNovoTitulo(cliente, cedente);
    // Must be read before the save, because SalvaCabecalho puts the header back into edit state
    // and the state afterwards would not tell whether anything was written.
    const bool cabecalho = Editando();
    GravaCabecalho();
    VerificaAprovacao("Atenção! Não é permitido incluir Títulos a Receber originados de Notas de Saída não "
                      "autorizada!");
    TF_Identificacao_Credito_Titulo& dialogo = *F_Identificacao_Credito_Titulo;
    // The dialog's own hook links only when Tag is 0. With 1 the link is left to the OnCommit set
    // below.
    dialogo.Tag = 1;
    db::TDatabase& database = Q_Titulo->Database();
    // The dialog is a shared object, so the hook is detached first and cannot fire on a later
    // save. The list is reopened after the rollback so that it shows what the database really
    // holds.
    const auto desfaz = [&] {
        dialogo.OnCommit = NadaAoGravar;
        base::DesfazTransacao(database);
        AbreTitulos(MainTable->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsFloat());
        // The amount check counted the title in; nothing of it was saved.
        AtualizaTotais(0);
    };
    if (!database.InTransaction()) database.StartTransaction();
    try {
        Q_Titulo->Insert();
        dialogo.MainTable = Q_Titulo;
        dialogo.OnCommit = InsereCreditoIdentificado;
        // The qualified name calls TF_DetailGrid2's version directly and bypasses any override in
        // the dialog's class.
        dialogo.TF_DetailGrid2::B_GravaClick(nullptr);
        Q_Titulo->ApplyUpdates();
        // The commit depends on a transaction still being open at this point. CommitUpdates comes
        // after it, because it discards the cached changes, which should go only once the database
        // has kept them.
        if (database.InTransaction()) database.Commit();
        Q_Titulo->CommitUpdates();
        dialogo.OnCommit = NadaAoGravar;
    } catch (rtl::Exception& e) {
        // The note is added to the caught object itself, and the plain throw passes that same
        // object on, so the message shown includes it.
        desfaz();
        // The header's save before it stands.
        if (cabecalho) AnotaCabecalhoGravado(e, "do título");
        throw;
    } catch (...) {
        desfaz();
        throw;
    }
    // Needs the row just added, so it must run before AtualizaTitulos reopens the list.
    InstrucaoRetirada(Q_Titulo->FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat());
    AtualizaTitulos();
    // Counted after the refresh: the first title of the credit sets the first client, and a second
    // one leaves it as it is.
    if (Q_Titulo->RecordCount() == 1)
        AtualizaClientePrimeiraIdentificacao(Numero(Q_Titulo->FieldByName("CODIGO_CLIENTE")));
    edPesquisa->SetText("");
    edPesquisa->SetFocus();
}

// Opens the dialog with editable amounts. Tag 0 marks a new identification, so the dialog's own
// hook writes the link. Unlike the quick addition, it saves the header before the client check.
void TF_Identificacao_Credito_Detalhe::b_baixardetalheClick(rtl::TComponent*) {
    baixa_detalhes = 1;
    GravaCabecalho();
    VerificaAprovacao("Atenção! Não é permitdo incluir Títulos a Receber originados de Notas de Saída não autorizada!");
    VerificaClienteTitulo("Atenção! Não é permitido informar títulos de clientes diferente do Cliente informado na "
                          "Identificação de Crédito ou que não pertençam a mesma rede!");
    TF_Identificacao_Credito_Titulo& dialogo = *F_Identificacao_Credito_Titulo;
    dialogo.ValoresDigitaveis(true);
    dialogo.Tag = 0;
    novoRecebimento_ = 0;
    dialogo.NovoRegistro(*Q_Titulo);
    // NovoRegistro's outcome is inferred from the row: it must be out of insert state and carry
    // the key drawn for this insert. If key 501 was drawn and the person cancelled, the dataset
    // stands on another receipt, say 498, and no instruction is withdrawn.
    const bool gravado = Q_Titulo->Active() && !Q_Titulo->IsEmpty() && novoRecebimento_ != 0 &&
                         Q_Titulo->State() == db::TDataSetState::dsBrowse &&
                         Q_Titulo->FieldByName("ID_RECEBIMENTO_TITULO").AsFloat() == novoRecebimento_;
    if (gravado) InstrucaoRetirada(Q_Titulo->FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat());
    AtualizaTitulos();
    edPesquisa->SetText("");
}

void TF_Identificacao_Credito_Detalhe::b_modificaClick(rtl::TComponent*) {
    if (!Q_Titulo->Active() || Q_Titulo->IsEmpty()) return;
    TF_Identificacao_Credito_Titulo& dialogo = *F_Identificacao_Credito_Titulo;
    // Opened for consultation: the amounts cannot be typed, and Tag 1 keeps the dialog's hook from
    // linking the receipt again.
    dialogo.ValoresDigitaveis(false);
    dialogo.Tag = 1;
    AlteraNaAba(dialogo, *Q_Titulo);
    AtualizaTotais(0);
    AtualizaDataIdentificacao();
}

void TF_Identificacao_Credito_Detalhe::DBGrid1DblClick(rtl::TComponent*) { b_modifica->Click(); }

void TF_Identificacao_Credito_Detalhe::excluirCreditoIdentificado(double idRecebimentoTitulo,
                                                                  double idCreditoIdentificado) {
    Q_ExcluiIdentificacao->ParamByName("id_recebimento_titulo").SetAsFloat(idRecebimentoTitulo);
    Q_ExcluiIdentificacao->ParamByName("id_credito_identificado").SetAsFloat(idCreditoIdentificado);
    Q_ExcluiIdentificacao->ExecSQL();
    // The movement is taken before the close and set again, so the list reopens on the same bank
    // movement without the removed title.
    const rtl::Variant movimento = Q_Titulo->ParamByName("sequencial_movimento_bancario").Value();
    Q_Titulo->Close();
    Q_Titulo->ParamByName("sequencial_movimento_bancario").SetValue(movimento);
    Q_Titulo->Open();
    HabilitaCabecalho();
}

void TF_Identificacao_Credito_Detalhe::b_excluiClick(rtl::TComponent*) {
    if (!Q_Titulo->Active() || Q_Titulo->IsEmpty()) return;
    if (ui::MessageDlg("Deseja realmente excluir este registro?", ui::TMsgDlgType::mtConfirmation, ui::mbYesNo) !=
        ui::mrYes)
        return;
    // Both keys are copied before the deletion, because excluirCreditoIdentificado closes and
    // reopens Q_Titulo and the row is gone afterwards.
    const double recebimento = Q_Titulo->FieldByName("ID_RECEBIMENTO_TITULO").AsFloat();
    const double link = Q_Titulo->FieldByName("ID_CREDITO_IDENTIFICADO").AsFloat();
    const auto desfaz = [&] { excluirCreditoIdentificado(recebimento, link); };
    // The outer wrapper reopens the list on failure, as the deletion can stop after Q_Titulo was
    // closed.
    ReabreSeFalhar([&] { NadaGravadoSeOcupado("desta exclusão", desfaz); },
                   [this] { AbreTitulos(MainTable->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsFloat()); });
    // The identification is undone; what follows records it on the credit, each statement on its own.
    AtualizaCreditoDepoisDe("A exclusão do título", Q_Titulo->IsEmpty());
}

} // namespace credit_identification
