// The cheque faces and backs of the cheque printing screen, placed on its text-print component at the
// positions of the bank's cheque form, several cheques side by side on a sheet.
#include "base/database_routines.h"
#include "base/text_routines.h"
#include "document_printing/cheques/cheque_numbers_seen.h"
#include "document_printing/cheques/cheque_statements.h"
#include "document_printing/cheques/cheque_words.h"
#include "document_printing/cheques/impressao_cheque_ferlane.h"
#include "platform/print/handoff.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"
#include "platform/ui/dialogs.h"

#include <vector>

namespace document_printing {

namespace {

// The bank's cheque form, from its row of VALMO_FIN.BANCO.
struct ChequeForm {
    explicit ChequeForm(db::TDataSet& banco) : banco_(banco) {}
    int operator[](const char* column) const { return banco_.FieldByName(column).AsInteger(); }

private:
    db::TDataSet& banco_;
};

// A cheque's number and payee, written back to its movement once its face was printed; its amount as the
// face shows it, to name the cheque to the person; the movement's number as read under the lock, which the
// writing requires; its amount and date for its face.
struct PrintedCheque {
    rtl::Variant movimento;
    std::string documento, nominal, valor, lido;
    double quantia = 0;
    std::string data;
};

std::string WordsOf(print::TExtenso& extenso, double valor) {
    extenso.SetValor(valor);
    return rtl::AnsiUpperCase(extenso.Texto());
}

std::string AsNumberText(double number) { return rtl::FloatToStrF(number, rtl::TFloatFormat::ffFixed, 15, 0); }

constexpr const char* kChequesNaoNumerados = "Nenhum cheque foi numerado.";
constexpr const char* kChequesEnviadosNaoGravados =
    "Os cheques foram enviados à impressora, mas o número e o nominal destes cheques não foram gravados: ";
constexpr const char* kChequesNumeradosPorOutraSessao =
    "Estes cheques foram numerados por outra sessão depois que a lista foi lida e não foram impressos nem "
    "numerados de novo: ";

// The cheques as a person would write them down: number (payee, R$ amount), ...
std::string Lista(const std::vector<PrintedCheque>& cheques) {
    std::string lista;
    for (const PrintedCheque& cheque : cheques)
        lista += (lista.empty() ? "" : ", ") + cheque.documento + " (" + cheque.nominal + ", R$ " + cheque.valor + ")";
    return lista + ".";
}

// The refusal of a pass whose numbers another session gave meanwhile, naming the numbers and their cheques.
std::string NumerosDadosPorOutraSessao(const std::vector<NumberedCheque>& cheques) {
    std::string numeros, lista, anterior;
    for (const NumberedCheque& cheque : cheques) {
        // The cheques come in the numbers' order: those of one number stand together.
        if (cheque.documento != anterior) numeros += (numeros.empty() ? "" : ", ") + cheque.documento;
        anterior = cheque.documento;
        lista += (lista.empty() ? "" : ", ") + cheque.documento + " (" + cheque.nominal + ", R$ " +
                 rtl::FormatFloat("###,###,##0.00", cheque.valor) + ")";
    }
    return "O(s) número(s) " + numeros + " foi(ram) dado(s) por outra sessão depois que a lista foi lida: " + lista +
           "; nada foi impresso.";
}

// A text of a face: a dot-matrix printer in its default character table would print accented letters as
// other glyphs, so each goes out as its base letter.
void Face(print::TRDprint& rd, int linha, int coluna, const std::string& texto) {
    rd.Imp(linha, coluna, base::TiraAcentos(texto));
}

// The cheque's face, `o` columns right of the sheet's first cheque.
void PrintFace(TF_Impressao_Cheque_Ferlane& tela, const ChequeForm& form, const PrintedCheque& cheque, int o,
               const std::string& cidade) {
    db::TQuery& parametros = *tela.Q_Parametros;
    parametros.Close();
    parametros.ParamByName("SEQUENCIAL_MOVIMENTO_BANCARIO").SetValue(cheque.movimento);
    parametros.Open();
    const bool comValor = !parametros.IsEmpty() && parametros.FieldByName("IMPRIMIR_VALOR_EXTENSO").AsFloat() != 0;
    print::TRDprint& rd = *tela.RDprint1;
    Face(rd, form["LINHA_VALOR"], form["COLUNA_VALOR"] + o, "(" + cheque.valor + ")");
    const ChequeWordsLines extenso = FrameChequeWords(WordsOf(*tela.Extenso1, cheque.quantia), comValor, cheque.valor);
    Face(rd, form["LINHA_EXTENSO1"], form["COLUNA_EXTENSO1"] + o, extenso.line1);
    Face(rd, form["LINHA_EXTENSO2"], form["COLUNA_EXTENSO2"] + o, extenso.line2);

    Face(rd, form["LINHA_NOMINAL"], form["COLUNA_NOMINAL"] + o,
         cheque.nominal + base::Replica(U'*', 55 - rtl::Length(cheque.nominal)));

    const std::string mes = rtl::Copy(base::NomeMes(std::atoi(rtl::Copy(cheque.data, 4, 2).c_str())), 1, 9);
    Face(rd, form["LINHA_DATA"], form["COLUNA_DATA"] + o, cidade + ", " + rtl::Copy(cheque.data, 1, 2) + "    " + mes);
    Face(rd, form["LINHA_ANO"], form["COLUNA_ANO"] + o, rtl::Copy(cheque.data, 7, 4));
}

} // namespace

void TF_Impressao_Cheque_Ferlane::PosicionaBanco() {
    if (!TB_Banco->Locate("CODIGO_BANCO", AdrockSpinEdit1->Value())) {
        ui::MessageDlg("Banco Inexistente !", ui::TMsgDlgType::mtError, ui::mbOK);
        rtl::Abort();
    }
    // A bank without a cheque form would place every text off its page.
    const ChequeForm form(*TB_Banco);
    if (form["LARGURA"] <= 0 || form["QUANTIDADE_CHEQUES"] <= 0 || form["QUANTIDADE_LINHAS"] <= 0) {
        ui::MessageDlg("O banco " + TB_Banco->FieldByName("NOME").AsString() +
                           " não tem o formulário de cheque cadastrado (largura, quantidade de cheques e quantidade "
                           "de linhas). Nenhum cheque foi impresso.",
                       ui::TMsgDlgType::mtError, ui::mbOK);
        rtl::Abort();
    }
}

void TF_Impressao_Cheque_Ferlane::AjustaPagina(bool comEntrelinha) {
    const ChequeForm form(*TB_Banco);
    RDprint1->TamanhoQteColunas = form["LARGURA"] * form["QUANTIDADE_CHEQUES"];
    RDprint1->TamanhoQteLinhas = form["QUANTIDADE_LINHAS"];
    if (comEntrelinha)
        RDprint1->TamanhoQteLPP = form["IMPRESSAO_OITAVOS"] == 1 ? print::TLinha::Oito : print::TLinha::Seis;
}

std::string TF_Impressao_Cheque_Ferlane::ExtensoLongo() {
    for (Q_Cheque->First(); !Q_Cheque->Eof(); Q_Cheque->Next()) {
        const double valor = Q_Cheque->FieldByName("VALOR").AsFloat();
        const int tamanho = rtl::Length(WordsOf(*Extenso1, valor));
        if (tamanho <= kMaxChequeWordsLength) continue;
        return "O valor por extenso do cheque de R$ " + rtl::FormatFloat("###,###,##0.00", valor) + " (" +
               Q_Cheque->FieldByName("NOMINAL").AsString() + ") tem " + std::to_string(tamanho) +
               " caracteres e não cabe nas duas linhas do cheque (" + std::to_string(kMaxChequeWordsLength) +
               "). Nenhum cheque foi impresso.";
    }
    return {};
}

void TF_Impressao_Cheque_Ferlane::Readicionado(int64_t movimento, const std::string& documento) {
    readicionados_[movimento] = documento;
}

bool TF_Impressao_Cheque_Ferlane::ChequePorImprimir(int64_t movimento, const std::string& documento) const {
    if (documento == "-") return true;
    const auto readicionado = readicionados_.find(movimento);
    return readicionado != readicionados_.end() && readicionado->second == documento;
}

void TF_Impressao_Cheque_Ferlane::Imprime_Cheque() {
    NumeroCheque = AdrockSpinEdit3->Value();
    PosicionaBanco();
    AbreCheques();
    if (Q_Cheque->IsEmpty()) return;
    // Every amount is checked before the job opens, so a refusal prints and writes nothing.
    if (const std::string recusa = ExtensoLongo(); !recusa.empty()) {
        ui::MessageDlg(recusa, ui::TMsgDlgType::mtError, ui::mbOK);
        rtl::Abort();
    }
    const ChequeForm form(*TB_Banco);
    auto empresa = base::DataBaseQuery({"SELECT cidade FROM VALMO_FIS.Empresa WHERE codigo_empresa = :empresa"});
    empresa->ParamByName("empresa").SetValue(base::EmpresaAtual());
    empresa->Open();
    const std::string cidade = empresa->FieldByName("CIDADE").AsString();

    AjustaPagina(true);
    RDprint1->Abrir();
    if (!RDprint1->Setup()) {
        // A declined set-up prints nothing, and no cheque gets a number or payee.
        RDprint1->Fechar();
        return;
    }
    AjustaPagina(true);
    // From here on the pass holds the write lock, taken after the last question and kept until the numbers
    // are written, so that no other session prints or numbers these cheques meanwhile; each cheque's number is
    // read under it: one still "-", or one this session's add dialog put back and still numbered as it was then,
    // is printed; one another session numbered (or deleted) since leaves this session's list, as this session's
    // own pass would have taken it out, and the pass's places go to the cheques after it. Nothing is printed or
    // numbered when a number the pass would give is one another session gave since the list was read, nor when
    // a cheque that took a place left has words too long for the face.
    db::TDatabase& database = Q_Update_Movimento->Database();
    std::vector<PrintedCheque> impressos, numeradosPorOutraSessao;
    std::vector<NumberedCheque> numerosDeOutraSessao;
    std::string extensoLongo;
    database.StartTransaction();
    try {
        database.LockForWrite();
        for (;;) {
            std::string sairam;
            impressos.clear();
            NumeroCheque = AdrockSpinEdit3->Value();
            for (Q_Cheque->First(); !Q_Cheque->Eof(); Q_Cheque->Next()) {
                const rtl::Variant movimento = Q_Cheque->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").Value();
                const double valor = Q_Cheque->FieldByName("VALOR").AsFloat();
                const std::string v = rtl::FormatFloat("###,###,##0.00", valor);
                const std::string nominal = Q_Cheque->FieldByName("NOMINAL").AsString();
                const std::string data = Q_Cheque->FieldByName("DATA").AsString();
                const std::string atual = DocumentoDoMovimento(movimento);
                if (!ChequePorImprimir(movimento.AsInt64(), atual)) {
                    numeradosPorOutraSessao.push_back(
                        {movimento, atual.empty() ? "excluído" : atual, nominal, v, atual, valor, data});
                    sairam += (sairam.empty() ? "" : ",") + rtl::IntToStr(movimento.AsInt64());
                    continue;
                }
                impressos.push_back({movimento, AsNumberText(NumeroCheque), nominal, v, atual, valor, data});
                NumeroCheque += 1;
            }
            if (sairam.empty()) break;
            TiraDaLista(sairam);
            AbreCheques();
            extensoLongo = ExtensoLongo();
        }
        std::vector<std::string> numeros;
        for (const PrintedCheque& impresso : impressos)
            numeros.push_back(impresso.documento);
        if (extensoLongo.empty()) numerosDeOutraSessao = numerosLidos_.GivenElsewhere(numeros);
        if (extensoLongo.empty() && numerosDeOutraSessao.empty()) {
            int k = 0;
            bool novaFolha = false;
            for (const PrintedCheque& cheque : impressos) {
                if (novaFolha) RDprint1->Novapagina();
                PrintFace(*this, form, cheque, form["LARGURA"] * k, cidade);
                ++k;
                novaFolha = k == form["QUANTIDADE_CHEQUES"];
                if (novaFolha) k = 0;
            }
            // Numbers and payees are written once the job has reached the printer: a hand-off that fails leaves
            // every movement unnumbered. With nothing left to print the job stays open, to be dropped by the next.
            if (!impressos.empty()) RDprint1->Fechar();
        }
    } catch (rtl::Exception& e) {
        base::DesfazTransacao(database);
        e.SetMessage(e.Message() + "\r" + kChequesNaoNumerados);
        throw;
    } catch (...) {
        base::DesfazTransacao(database);
        throw;
    }
    if (!extensoLongo.empty()) {
        // Nothing was written: the lock goes before the person reads why.
        database.Rollback();
        ui::MessageDlg(extensoLongo, ui::TMsgDlgType::mtError, ui::mbOK);
        rtl::Abort();
    }
    if (!numerosDeOutraSessao.empty()) {
        // Nothing was written: the lock goes before the person reads why, and the list comes back with the
        // number that is now free.
        database.Rollback();
        ui::MessageDlg(NumerosDadosPorOutraSessao(numerosDeOutraSessao), ui::TMsgDlgType::mtWarning, ui::mbOK);
        AdrockSpinEdit3->SetValue(0);
        b_executaClick(b_executa);
        rtl::Abort();
    }
    try {
        for (const PrintedCheque& impresso : impressos) {
            Q_Update_Movimento->ParamByName("doc").SetAsString(impresso.documento);
            Q_Update_Movimento->ParamByName("nome").SetAsString(impresso.nominal);
            Q_Update_Movimento->ParamByName("sequencial").SetValue(impresso.movimento);
            Q_Update_Movimento->ParamByName("lido").SetAsString(impresso.lido);
            Q_Update_Movimento->ExecSQL();
        }
        database.Commit();
        for (const PrintedCheque& impresso : impressos) {
            readicionados_.erase(impresso.movimento.AsInt64());
            numerosLidos_.Given(impresso.movimento.AsInt64(), impresso.documento);
        }
    } catch (rtl::Exception& e) {
        base::DesfazTransacao(database);
        e.SetMessage(e.Message() + "\r" + kChequesEnviadosNaoGravados + Lista(impressos));
        e.SetPartDone();
        print::HandOffNotRecorded();
        throw;
    }
    if (!numeradosPorOutraSessao.empty())
        ui::MessageDlg(kChequesNumeradosPorOutraSessao + Lista(numeradosPorOutraSessao), ui::TMsgDlgType::mtWarning,
                       ui::mbOK);
}

void TF_Impressao_Cheque_Ferlane::Impressao_Verso() {
    PosicionaBanco();
    const ChequeForm form(*TB_Banco);
    TB_Work_Cheque->Close();
    TB_Work_Cheque->Open();
    AplicaFiltro();
    TB_Work_Cheque->First();
    AjustaPagina(false);
    RDprint1->Abrir();
    RDprint1->Setup();
    AjustaPagina(false);
    int i = 0;
    bool novaFolha = false;
    for (; !TB_Work_Cheque->Eof(); TB_Work_Cheque->Next()) {
        Q_Impressao_Verso->Close();
        Q_Impressao_Verso->ParamByName("seq").SetValue(
            TB_Work_Cheque->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").Value());
        Q_Impressao_Verso->Open();
        if (Q_Impressao_Verso->IsEmpty()) continue;
        std::string titulos;
        for (; !Q_Impressao_Verso->Eof(); Q_Impressao_Verso->Next()) {
            const std::string banco = Q_Impressao_Verso->FieldByName("NUMERO_TITULO_BANCO").AsString();
            const std::string numero =
                banco == "." || banco == "-" ? Q_Impressao_Verso->FieldByName("NUMERO_TITULO").AsString() : banco;
            titulos += (titulos.empty() ? "" : ", ") + Q_Impressao_Verso->FieldByName("CODIGO_ESPECIE").AsString() +
                       "-" + numero;
        }
        if (novaFolha) RDprint1->Novapagina();
        const int b = i * form["LARGURA"] + 5;
        const int y = form["LINHA_EXTENSO1"];
        RDprint1->Imp(y, b, "Este cheque destina-se ao pagamento de: ");
        RDprint1->Imp(y, b + 41, rtl::Copy(titulos, 1, 20));
        if (rtl::Length(titulos) > 20)
            for (int linha = 1; linha <= 5; ++linha)
                RDprint1->Imp(y + linha, b, rtl::Copy(titulos, 21 + 60 * (linha - 1), 60));
        ++i;
        novaFolha = i == form["QUANTIDADE_CHEQUES"];
        if (novaFolha) i = 0;
    }
    RDprint1->Fechar();
}

void TF_Impressao_Cheque_Ferlane::b_versoClick(rtl::TComponent*) {
    if (TB_Work_Cheque->Active() && !TB_Work_Cheque->IsEmpty()) Impressao_Verso();
}

} // namespace document_printing
