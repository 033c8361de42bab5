// The payment writers' shared steps.
#include "payment_files/remessa_pipeline.h"

#include "base/database_routines.h"
#include "base/file_names.h"
#include "payment_files/document_check.h"
#include "payment_files/fill_routines.h"
#include "payment_files/item_columns.h"
#include "payment_files/itens_escritos.h"
#include "payment_files/log_da_execucao.h"
#include "payment_files/log_report.h"
#include "payment_files/lotes_do_pagamento.h"
#include "payment_files/remessa_entrega.h"
#include "payment_files/remessa_temporario.h"
#include "payment_files/remessa_unit.h"
#include "platform/db/database.h"
#include "platform/db/engine/connection.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"
#include "platform/ui/dialogs.h"

#include <memory>
#include <set>

namespace payment_files {

namespace {

// Reserves the name for this run: its temporary file created, then the final name tested. False when the
// name is taken, nothing kept; a file there is taken only when `sobreExistente` (a choice of the ask once
// dialog), and is then replaced.
bool Reserva(NomeRemessa& nome, bool sobreExistente) {
    RemessaFile& arquivo = Unidade().ArquivoRemessa;
    try {
        // A false return here comes before the guard exists, which is right because nothing was
        // created. Once it returns true, this run owns a temporary file that must be discarded on
        // each path that does not keep the name.
        if (!ReservaTemporario(arquivo, nome.arquivo)) return false;
        // The guard discards the temporary file when its last owner goes. The early return below
        // and an exception from the existence test both clean up through it; only the move into
        // nome.reserva keeps the file beyond this function.
        auto reserva = std::make_shared<const ReservaDoNome>(arquivo);
        // The final name is tested only while the temporary one is held, so another run that
        // reserves names this way cannot take the same name between the test and the writing.
        nome.substitui = EntradaExiste(nome.arquivo);
        if (nome.substitui && !sobreExistente) return false;
        nome.reserva = std::move(reserva);
        return true;
    } catch (const rtl::EInOutError& e) {
        // The flag is raised before the error goes on to the caller. The new exception keeps the
        // system's error code and changes only the text.
        Unidade().ErroRemessa = 1;
        throw rtl::EInOutError(TextoErroDeGravacao(nome, e.what()), e.ErrorCode());
    }
}

// The settled-title test's query: the title bound as :sequencial, a row when it has a settlement date.
std::unique_ptr<db::TQuery> ConsultaLiquidado(const std::string& programa) {
    // Only the title is a parameter, so one prepared object serves many titles: close, bind
    // :sequencial, open. The program tag becomes part of the statement text, directly after
    // SELECT.
    return base::DataBaseQuery(
        {"SELECT " + programa + " sequencial_titulo_pagar, codigo_fornecedor from valmo_fin.Titulo_Pagar ",
         "  where sequencial_titulo_pagar = :sequencial", "    and data_baixa is not null"});
}

// SQL_Arquivo followed by the extra lines, with SEQUENCIAL_PAGAMENTO and DATA_PAGAMENTO bound from
// Q_Pagamento (and any further parameters set by `bind`), opened on the closed query.
void AbreItens(db::TQuery& q, PaymentForms& forms, const std::vector<std::string>& extraLines,
               const std::function<void(db::TQuery&)>& bind) {
    // The text is completed before a parameter is bound, because the extra lines can bring names
    // of their own, such as :MODALIDADE_PAGAMENTO, which exist only once their line is in the
    // statement.
    q.SQL().BeginUpdate();
    q.SQL().Clear();
    q.SQL().SetText(forms.SqlArquivo());
    for (const std::string& line : extraLines)
        q.SQL().Add(line);
    q.SQL().EndUpdate();
    q.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(forms.pagamento.FieldByName("SEQUENCIAL_PAGAMENTO").AsFloat());
    q.ParamByName("DATA_PAGAMENTO").SetAsDate(forms.pagamento.FieldByName("DATA_PAGAMENTO").AsDateTime());
    // Callers without extra lines pass an empty function, and calling an empty std::function
    // throws, hence the test.
    if (bind) bind(q);
    q.Open();
}

// Reopens Q_Arquivo on a batch's items: SQL_Arquivo followed by the batch's lines, bound as AbreItens binds
// them; the rows read are noted as a batch's items (PaymentForms::itens).
void ReabreItensDeLote(PaymentForms& forms, const std::vector<std::string>& linhasDoLote,
                       const std::function<void(db::TQuery&)>& bind) {
    db::TQuery& q = forms.arquivo;
    q.Close();
    AbreItens(q, forms, linhasDoLote, bind);
    forms.itens.AnotaLote(q, q.Database().Engine().DataVersion());
}

} // namespace

void GravaLogRemessa(const std::string& mensagem, double tituloPagar, double codigoFornecedor) {
    // Insert and commit run in one block, so the row outlasts the abort that later ends the
    // export. The commit also makes permanent whatever else the session had pending.
    auto query =
        base::DataBaseQuery({"Begin ",
                             "INSERT INTO VALMO_FIN.LOG_REMESSA_PAGFOR(SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, "
                             "OBSERVACAO) ",
                             " VALUES (:SEQUENCIAL, :CODIGO, :MENSAGEM); ", " COMMIT; ", "End; "});
    query->ParamByName("SEQUENCIAL").SetAsFloat(tituloPagar);
    query->ParamByName("CODIGO").SetAsFloat(codigoFornecedor);
    query->ParamByName("MENSAGEM").SetAsString(mensagem);
    query->ExecSQL();
    // Noted only after the statement succeeded: if ExecSQL raises, the list does not claim a row
    // that the table never received.
    Unidade().LogDaExecucao.push_back({tituloPagar, codigoFornecedor, mensagem});
}

// Only the table is emptied. LogDaExecucao keeps its rows, and CancelaSeHouverLog still stops on
// them.
void EsvaziaLogRemessa() { base::DataBaseQuery({"DELETE VALMO_FIN.LOG_REMESSA_PAGFOR"})->ExecSQL(); }

// Takes both keys from the row where Q_Arquivo stands, so it has to be called inside the item
// loop, before the cursor moves on.
void GravaLogItem(PaymentForms& forms, const std::string& mensagem) {
    GravaLogRemessa(mensagem, forms.arquivo.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat(),
                    forms.arquivo.FieldByName("CODIGO_FORNECEDOR").AsFloat());
}

void ReabreItens(PaymentForms& forms) {
    db::TQuery& q = forms.arquivo;
    q.Close();
    // Read before the query opens, so the version noted with the rows cannot be later than the
    // start of their reading.
    const int64_t antes = q.Database().Engine().DataVersion();
    AbreItens(q, forms, {}, {});
    forms.itens.Anota(q, antes);
}

// The caller owns the query. Unlike ReabreItens, this notes nothing in forms.itens, so a second
// reading does not replace what the checks saw.
std::unique_ptr<db::TQuery> AbreItensDoPagamento(PaymentForms& forms) {
    auto q = base::DataBaseQuery({});
    AbreItens(*q, forms, {}, {});
    return q;
}

void ReabreItensDoLote(PaymentForms& forms) {
    const std::string modalidade = forms.lote.FieldByName("MODALIDADE_PAGAMENTO").AsString();
    const std::string finalidade = forms.lote.FieldByName("FINALIDADE_DOC").AsString();
    // An SQL equality never matches a null, so a batch without FINALIDADE_DOC needs its own "is
    // null" line. That line has no :FINALIDADE_DOC, which is why the binding below skips the
    // parameter in the same case. The lambda's references stay valid because it runs before this
    // call returns.
    ReabreItensDeLote(
        forms,
        {"WHERE V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO ",
         finalidade.empty() ? "  AND V.FINALIDADE_DOC is null " : "  AND V.FINALIDADE_DOC = :FINALIDADE_DOC "},
        [&](db::TQuery& q) {
            q.ParamByName("MODALIDADE_PAGAMENTO").SetAsString(modalidade);
            if (!finalidade.empty()) q.ParamByName("FINALIDADE_DOC").SetAsString(finalidade);
        });
}

// The line passed in has to open the WHERE clause and contain :FINALIDADE_DOC, since the second
// line starts with AND and the parameter is bound unconditionally.
void ReabreItensDaFinalidade(PaymentForms& forms, const char* linhaFinalidade) {
    const std::string finalidade = forms.lote.FieldByName("FINALIDADE_DOC").AsString();
    const std::string modalidade = forms.lote.FieldByName("MODALIDADE_PAGAMENTO").AsString();
    ReabreItensDeLote(forms, {linhaFinalidade, "  AND V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO "},
                      [&](db::TQuery& q) {
                          q.ParamByName("FINALIDADE_DOC").SetAsString(finalidade);
                          q.ParamByName("MODALIDADE_PAGAMENTO").SetAsString(modalidade);
                      });
}

TituloLiquidado::TituloLiquidado(const std::string& programa) : query_(ConsultaLiquidado(programa)) {}

TituloLiquidado::~TituloLiquidado() = default;

void TituloLiquidado::Verifica(PaymentForms& forms) {
    db::TQuery& query = *query_;
    const double titulo = forms.arquivo.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat();
    query.Close();
    query.ParamByName("sequencial").SetAsFloat(titulo);
    query.Open();
    // No row means that the title has no settlement date, or that the key is not in the table;
    // both count as open.
    if (query.IsEmpty()) {
        Unidade().TitulosEmAberto.push_back(titulo);
        return;
    }
    GravaLogRemessa("Título já está liquidado!", query.FieldByName("sequencial_titulo_pagar").AsFloat(),
                    query.FieldByName("codigo_fornecedor").AsFloat());
}

// Example: with 15, 15 and 20 noted as open, the query runs for 15 and 20. If 15 has been settled
// since, the result holds the one text for 15. An empty result means that nothing changed.
std::vector<std::string> TitulosLiquidadosDesdeOsTestes(const std::string& programa) {
    const auto query = ConsultaLiquidado(programa);
    std::vector<std::string> liquidados;
    std::set<double> lidos;
    for (const double titulo : Unidade().TitulosEmAberto) {
        // A title of several items is read once.
        if (!lidos.insert(titulo).second) continue;
        query->Close();
        query->ParamByName("sequencial").SetAsFloat(titulo);
        query->Open();
        if (!query->IsEmpty()) liquidados.push_back(query->FieldByName("sequencial_titulo_pagar").AsString());
    }
    return liquidados;
}

void CancelaSeHouverLog(PaymentForms& forms, const std::string& selectLog) {
    // Rows this export wrote stop it even when another session's writer has emptied the table since.
    const bool proprias = !Unidade().LogDaExecucao.empty();
    // The export's own rows are reason enough to stop, so the table is queried only when there are
    // none. This is the one path that returns normally: a caller that gets control back may go on.
    if (!proprias) {
        auto query = base::DataBaseQuery({selectLog});
        query->Open();
        if (query->IsEmpty()) return;
    }
    // Set before the report is shown, so the flag stands however the preview ends.
    Unidade().ErroRemessa = 1;
    try {
        MostraLogRemessa(forms, [&](db::TQuery& relatorio) {
            if (proprias) {
                RepoeLogDaExecucao(selectLog, relatorio);
            } else {
                relatorio.Close();
                relatorio.Open();
            }
        });
    } catch (const rtl::EAbort&) {
        // the preview's own abort ends nothing more than the preview
    } catch (const std::exception&) {
        // a failed preview still ends with the message and the abort
    }
    ui::MessageDlg("Envio do arquivo cancelado !", ui::TMsgDlgType::mtInformation, ui::mbOK);
    rtl::Abort();
}

// A stored folder of blanks shows the difference: Aparado trims it to nothing and stops,
// ComoGravado lets it pass. The row test comes first, so the field is not read when there are no
// parameters.
void ExigeDiretorio(PaymentForms& forms, TesteDiretorio teste) {
    const auto vazio = [&] {
        const std::string pasta = forms.parametro.FieldByName("DIRETORIO_ARQUIVO_REMESSA").AsString();
        return (teste == TesteDiretorio::Aparado ? rtl::Trim(pasta) : pasta).empty();
    };
    if (forms.parametro.IsEmpty() || vazio()) {
        ui::MessageDlg("É necessário parametrizar o diretório do arquivo de remessa!", ui::TMsgDlgType::mtError,
                       ui::mbOK);
        rtl::Abort();
    }
}

std::string NomeDoDia(PaymentForms& forms, DiaMes diaMes) {
    forms.remessa.Close();
    forms.remessa.ParamByName("DATA").SetAsDateTime(forms.pagamento.FieldByName("DATA_PAGAMENTO").AsDateTime());
    forms.remessa.Open();
    // One reading of the date serves both parts, so a run across midnight cannot mix two days. The
    // file number is looked up by the payment's date, while the name carries today's.
    const rtl::TDateTime hoje = rtl::Date();
    const std::string data = rtl::DateToStr(hoje);
    // The cut needs a short date with the day in positions 1-2 and the month in 4-5: "05/03/2024"
    // gives "0503", and with REMESSA 7 the name is "PG050307".
    const std::string diaEMes = diaMes == DiaMes::DaDataCurta
                                    ? rtl::Copy(data, 1, 2) + rtl::Copy(data, 4, 2)
                                    : rtl::FormatDateTime("dd", hoje) + rtl::FormatDateTime("mm", hoje);
    return "PG" + diaEMes + ZerosEsquerda(forms.remessa.FieldByName("REMESSA").AsString(), 2);
}

NomeRemessa CaminhoRemessa(PaymentForms& forms, const std::string& nomePuro, const std::string& extensao,
                           RegraNome regra) {
    NomeRemessa nome;
    nome.nomePuro = nomePuro;
    // No separator is put between folder and name, so the stored folder has to end with its own.
    nome.caminho = forms.parametro.FieldByName("DIRETORIO_ARQUIVO_REMESSA").AsString() + nome.nomePuro + extensao;
    nome.arquivo = base::NomeDeArquivoEmMaiusculas(nome.caminho);
    bool escolhido = false;
    // The generated name never replaces a file, because escolhido is still false on the first
    // turn. Under PerguntaUmaVez a chosen existing file is accepted, but a temporary name that is
    // taken still brings the question back.
    while (!Reserva(nome, escolhido && regra == RegraNome::PerguntaUmaVez)) {
        ui::MessageDlg("O arquivo " + nome.caminho + " já existe no diretório! Por favor, digite outro nome!",
                       ui::TMsgDlgType::mtWarning, ui::mbOK);
        forms.openDialog.FileName = nome.caminho;
        if (!forms.openDialog.Execute()) rtl::Abort();
        nome.caminho = forms.openDialog.FileName;
        // Both derived names follow the new path; otherwise the next reservation would test the
        // old file.
        nome.nomePuro = NomeSemPastaNemExtensao(nome.caminho);
        nome.arquivo = base::NomeDeArquivoEmMaiusculas(nome.caminho);
        escolhido = true;
    }
    return nome;
}

NomeRemessa MontaNomeRemessa(PaymentForms& forms, const std::string& extensao, RegraNome regra) {
    return CaminhoRemessa(forms, NomeDoDia(forms, DiaMes::DaDataCurta), extensao, regra);
}

void GravaConfereEMarca(PaymentForms& forms, const std::string& programa, const NomeRemessa& nome,
                        bool soContaPagadora, const std::function<void()>& grava) {
    GravaArquivo(nome, grava);
    Unidade().ErroRemessa = 0;
    EntregaRemessa(forms, programa, nome, soContaPagadora, "Arquivo " + nome.caminho + " gerado !");
}

void GravaVerificaEMarca(PaymentForms& forms, const std::string& programa, const std::function<void()>& grava,
                         const std::function<void()>& aposGravar) {
    ExigeDiretorio(forms);
    const NomeRemessa nome = MontaNomeRemessa(forms, ".REM", RegraNome::PerguntaAteLivre);
    GravaArquivo(nome, grava);
    // Runs between the writing and the delivery, so an abort here leaves the payment unmarked, and
    // the reservation held by nome discards the file.
    if (aposGravar) aposGravar();
    EntregaRemessa(forms, programa, nome, false, "Arquivo " + nome.caminho + " gerado !");
}

void ValidaGravaVerificaEMarca(PaymentForms& forms, const std::string& programa, const ColunasCnpj& colunas,
                               void (*valida)(PaymentForms&), const std::function<void()>& grava) {
    ReabreItens(forms);
    forms.escritos.Conferidos(forms.arquivo);
    forms.SetTotal("ValorGerado", 0);
    // Cleared at the start because GravaVerificaEMarca, unlike GravaConfereEMarca, does not reset
    // it before the delivery.
    Unidade().ErroRemessa = 0;
    VerificaCnpjEmpresa(forms, colunas);
    TituloLiquidado liquidado(programa);
    const LotesDoPagamento lotes(forms);
    // Problems found on an item are logged and the loop goes on, so one run can report those of
    // several items. The stop comes after the last one.
    for (forms.arquivo.First(); !forms.arquivo.Eof(); forms.arquivo.Next()) {
        if (Texto(forms.arquivo, "TIPO") == "D") liquidado.Verifica(forms);
        VerificaCaracteresDocumentos(forms, colunas);
        valida(forms);
        lotes.Verifica(forms);
    }
    const std::string selectLog = "Select " + programa + " * from valmo_fin.log_remessa_pagfor";
    CancelaSeHouverLog(forms, selectLog);
    GravaVerificaEMarca(forms, programa, grava, [&] { CancelaSeAlgumItemNaoFoiEscritoUmaVez(forms, selectLog); });
}

} // namespace payment_files
