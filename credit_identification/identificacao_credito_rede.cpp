// The customer network rules of the credit detail screen: a credit of a customer is explained only by
// titles of that customer or of its network (the customers sharing one CGC_MATRIZ), a title belonging to it
// through its customer or its cedente. The screen's save and the quick addition run them again under their
// write lock, over the linked titles as they are then, so that a title another session linked meanwhile counts.
#include "credit_identification/identificacao_credito_detalhe.h"

#include "base/database_routines.h"
#include "base/sql_sections.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/text.h"
#include "platform/ui/dialogs.h"

namespace credit_identification {

namespace {

constexpr const char* kForaDaRede =
    "Atenção! Operação não permitida! Os Títulos vinculados pertencem a Clientes ou Cedentes diferentes do Cliente "
    "ou Rede do Cliente da Identificação de Crédito! Por favor, efetue a correção para prosseguir!";

constexpr const char* kForaDaRedeNovo =
    "Atenção! Operação não permitida! Os Títulos vinculados pertencem a Clientes ou Cedentes diferentes do Cliente "
    "ou Rede do Cliente da Identificação de Crédito! Por favor, verifique.";

// The message, then the focus to the control to correct when one is given, then a silent abort.
[[noreturn]] void Recusa(const char* texto, ui::TWinControl* corrigir = nullptr) {
    ui::MessageDlg(texto, ui::TMsgDlgType::mtError, ui::mbOK);
    if (corrigir) corrigir->SetFocus();
    rtl::Abort();
}

// Re-enables the controls of a dataset however the scope ends.
class ControlesSuspensos {
public:
    explicit ControlesSuspensos(db::TDataSet& dataSet) : dataSet_(dataSet) { dataSet_.DisableControls(); }
    ~ControlesSuspensos() { dataSet_.EnableControls(); }
    ControlesSuspensos(const ControlesSuspensos&) = delete;
    ControlesSuspensos& operator=(const ControlesSuspensos&) = delete;

private:
    db::TDataSet& dataSet_;
};

// A query closed however the scope ends.
struct Fechada {
    explicit Fechada(db::TQuery& q) : query(q) {}
    ~Fechada() { query.Close(); }
    Fechada(const Fechada&) = delete;
    Fechada& operator=(const Fechada&) = delete;
    db::TQuery& query;
};

// Under a save's write lock, the save is rolled back before a refusal's message: nothing of it stays, and no lock is
// kept while the message waits for the person.
void DesfazSobTrava(db::TQuery& titulos, bool sobTrava) {
    if (sobTrava) base::DesfazTransacao(titulos.Database());
}

} // namespace

bool TF_Identificacao_Credito_Detalhe::ValidaClienteTitulos(int criterio) {
    const std::string cliente = rtl::Trim(DbCliente->Text());
    if (cliente.empty()) return false;
    db::TQuery& q = *Q_ValidaClienteTitulos;
    q.Close();
    for (int i = 0; i < 3; ++i)
        base::AlternaTrechoSQL(q, {"CRITERIO" + std::to_string(i)}, i == criterio);
    q.ParamByName("CODIGO_CLIENTE").SetAsString(cliente);
    q.Open();
    const bool passa = q.Eof();
    q.Close();
    return passa;
}

bool TF_Identificacao_Credito_Detalhe::ClienteForaDaRede(double referencia, double clienteTitulo, double cedente) {
    const bool indefinido = AdrockDBRadioGroup1->ItemIndex() == 0;
    if (indefinido) {
        db::TQuery& hoje = *Q_RedeBaixaHoje;
        hoje.Close();
        hoje.ParamByName("cedente").SetAsFloat(cedente);
        hoje.ParamByName("referencia").SetAsFloat(referencia);
        hoje.Open();
        const bool baixado = !hoje.Eof();
        hoje.Close();
        if (baixado) return false;
    }
    db::TQuery& rede = *Q_RedeCliente;
    rede.Close();
    base::AlternaTrechoSQL(rede, {"ADIANTAMENTO"}, !indefinido);
    rede.ParamByName("codigo_cliente_titulo").SetAsFloat(referencia);
    rede.ParamByName("codigo_cliente").SetAsFloat(clienteTitulo);
    rede.Open();
    const bool fora = rede.Eof();
    rede.Close();
    return fora;
}

void TF_Identificacao_Credito_Detalhe::ValidaRedeTitulos() { ConfereRedeTitulos(*Q_Titulo, false); }

void TF_Identificacao_Credito_Detalhe::ConfereRedeTitulos(db::TQuery& titulos, bool sobTrava) {
    if (!titulos.Active() || titulos.IsEmpty()) return;
    ControlesSuspensos suspensos(titulos);
    titulos.First();
    const double referencia = titulos.FieldByName("CODIGO_CLIENTE").AsFloat();
    for (; !titulos.Eof(); titulos.Next()) {
        const double cliente = titulos.FieldByName("CODIGO_CLIENTE").AsFloat();
        if (cliente == referencia || !ClienteForaDaRede(referencia, cliente, 0)) continue;
        DesfazSobTrava(titulos, sobTrava);
        ui::MessageDlg(kForaDaRede, ui::TMsgDlgType::mtError, ui::mbOK);
        MainTable->FieldByName("CODIGO_CLIENTE").Clear();
        MainTable->FieldByName("RAZAO_SOCIAL_CLIENTE").Clear();
        rtl::Abort();
    }
}

void TF_Identificacao_Credito_Detalhe::ValidaRedeNovoTitulo(double cliente, double cedente) {
    ConfereRedeNovoTitulo(cliente, cedente, *Q_Titulo, false);
}

void TF_Identificacao_Credito_Detalhe::ConfereRedeNovoTitulo(double cliente, double cedente, db::TQuery& titulos,
                                                            bool sobTrava) {
    if (!titulos.Active() || titulos.IsEmpty()) return;
    ControlesSuspensos suspensos(titulos);
    for (titulos.First(); !titulos.Eof(); titulos.Next()) {
        const double doTitulo = titulos.FieldByName("CODIGO_CLIENTE").AsFloat();
        if (cedente == 0 && doTitulo == cliente) continue;
        if (!ClienteForaDaRede(cliente, doTitulo, cedente)) continue;
        DesfazSobTrava(titulos, sobTrava);
        Recusa(kForaDaRedeNovo, edPesquisa);
    }
}

void TF_Identificacao_Credito_Detalhe::ValidaClientes() { ConfereClientes(*Q_Titulo, false); }

void TF_Identificacao_Credito_Detalhe::ConfereClientes(db::TQuery& titulos, bool sobTrava) {
    if (!rtl::Trim(DbCliente->Text()).empty() && titulos.Active() && !titulos.IsEmpty()) {
        {
            ControlesSuspensos suspensos(titulos);
            base::ApagaClausulaIn(2);
            for (titulos.First(); !titulos.Eof(); titulos.Next())
                base::GravaClausulaIn(2, titulos.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value());
        }
        if (!ValidaClienteTitulos(0)) {
            DesfazSobTrava(titulos, sobTrava);
            Recusa(kForaDaRede);
        }
    }
    ConfereRedeTitulos(titulos, sobTrava);
}

db::TQuery& TF_Identificacao_Credito_Detalhe::TitulosVinculados() {
    db::TQuery& titulos = *Q_TitulosVinculados;
    titulos.Close();
    titulos.ParamByName("sequencial_movimento_bancario")
        .SetValue(MainTable->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").Value());
    titulos.Open();
    return titulos;
}

void TF_Identificacao_Credito_Detalhe::ValidaClientesSobTrava() {
    Fechada fechada(TitulosVinculados());
    ConfereClientes(fechada.query, true);
}

void TF_Identificacao_Credito_Detalhe::ValidaRedeNovoTituloSobTrava() {
    const auto [cliente, cedente] = ClienteCedentePesquisado();
    Fechada fechada(TitulosVinculados());
    ConfereRedeNovoTitulo(cliente, cedente, fechada.query, true);
}

void TF_Identificacao_Credito_Detalhe::B_SairClick(rtl::TComponent* sender) {
    ValidaClientes();
    TF_DetailGrid2::B_SairClick(sender);
}

} // namespace credit_identification
