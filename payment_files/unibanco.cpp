// The Unibanco 320 writer: its item checks, the item amounts, the control field and the order of its records.
#include "payment_files/unibanco.h"

#include "payment_files/record_output.h"
#include "base/database_routines.h"
#include "payment_files/document_check.h"
#include "payment_files/fill_routines.h"
#include "payment_files/item_amounts.h"
#include "payment_files/item_columns.h"
#include "payment_files/remessa_nome_antes.h"
#include "payment_files/remessa_pipeline.h"
#include "payment_files/remessa_unit.h"
#include "payment_files/unibanco_records.h"
#include "platform/db/field.h"
#include "platform/rtl/text.h"

#include <memory>

namespace payment_files {

namespace {

// Runs two passes over the items of one payment: the first logs what is missing or inconsistent in
// each item, the second composes the file's records. The second pass runs as a callback of the
// sending pipeline, through Writer. Writer keeps the current item's working values in a Unibanco
// state that the field tables read while a record is composed, so that state must be filled before
// each record is written. The modality selects both the detail record and the positions that feed
// its control field.
const char* const kPrograma = "/*PRG #7968*/";

void ValidaTitulo(PaymentForms& forms, TituloLiquidado& liquidado, DocumentoFornecedor& documento) {
    const db::TQuery& a = forms.arquivo;
    const std::string m = Texto(a, "MODALIDADE_PAGAMENTO");
    const std::string descricao = Texto(a, "DESCRICAO_MODALIDADE");
    auto log = [&forms](const std::string& text) { GravaLogItem(forms, text); };
    // A lone point counts as not filled in; without the second test it would pass for a number.
    auto vazioOuPonto = [&a](const char* name) { return Vazio(a, name) || Texto(a, name) == "."; };
    liquidado.Verifica(forms);
    documento.Verifica(forms);
    if (Uma(m, {"02", "03", "04"}) && Valor(a, "CODIGO_BANCO_FORNECEDOR") != 409)
        log("Para esta modalidade " + descricao + " o banco do favorecido deve ser 409-Unibanco!");
    if (m == "02") {
        // The first character of this column later fills position 53 and multiplies the control
        // field, so a wrong value would alter both.
        const int camara = a.FieldByName("CODIGO_COMPENSACAO").AsInteger();
        if (camara != 5 && camara != 7)
            log("Para esta modalidade " + descricao +
                " deve ser informado no campo \"Câmaras de Compensação\" a opção DOC ou TED!");
    }
    if (m == "03" && vazioOuPonto("NUMERO_TITULO_BANCO"))
        log("É necessário informar o N° da OC no campo \"N° titulo banco\" no cadastro de titulos à pagar!");
    if (Uma(m, {"30", "31"}) && vazioOuPonto("NOSSO_NUMERO"))
        log("É necessário informar o \"Nosso Número\" na modalidade de pagamento!");
    if (m == "30") {
        // The first character is cut before the trim, so a text starting with a blank does not
        // match "5". An empty text gets just the first message.
        const std::string campoLivre = Texto(a, "CAMPO_LIVRE");
        if (campoLivre.empty())
            log("É necessário informar o \"Campo Livre\"(25 posições) na modalidade de pagamento!");
        else if (rtl::Trim(rtl::Copy(campoLivre, 1, 1)) == "5")
            log("Este boleto deve ser pago com a modalidade \"OCT / Cobrança Especial\" pois é uma cobrança sem "
                "registro!");
    }
    if (m == "31") {
        // These columns build the bar code at positions 125 to 168 of the "31" detail. Each empty
        // one gets its own message, so the user sees all the gaps in one run.
        const std::pair<const char*, const char*> obrigatorios[] = {
            {"CODIGO_BANCO_FORNECEDOR", "Código Banco Favorecido"},
            {"DIGITO_CODIGO_BARRA", "Dígito do Código de Barra"},
            {"FATOR_VENCIMENTO", "Fator de Vencimento"},
            {"CAMPO_LIVRE", "Campo Livre"},
            {"VALOR_DOCUMENTO", "Valor Documento"},
        };
        for (const auto& [coluna, nome] : obrigatorios)
            if (Vazio(a, coluna))
                log("É necessário informar o \"" + std::string(nome) + "\" na modalidade de pagamento!");
    }
}

// Titles are checked in full, transfers only for their modality.
void ValidaItem(PaymentForms& forms, TituloLiquidado& liquidado, DocumentoFornecedor& documento) {
    // ValidaTitulo verifies the supplier's document itself, so the check runs once per item on
    // either branch.
    if (Texto(forms.arquivo, "TIPO") == "D") ValidaTitulo(forms, liquidado, documento);
    else documento.Verifica(forms);
    if (Vazio(forms.arquivo, "MODALIDADE_PAGAMENTO"))
        GravaLogItem(forms, "Modalidade de pagamento inválida ou não preenchida!");
}

// The detail of a modality, and the positions 33-50 whose digits its control field adds (none for type "1").
struct Detalhe {
    const char* modalidade;
    const UnibancoRecord& registro;
    const Fields<Unibanco>* favorecido;
};

// The table holds only addresses, so it does not depend on the records of another source file
// being constructed first. "02" and "03" share their favoured positions but not their records.
const Detalhe kDetalhes[] = {
    {"01", kDetalheConta01Unibanco, &kFavorecidoConta01Unibanco},
    {"02", kDetalheConta02Unibanco, &kFavorecidoContaUnibanco},
    {"03", kDetalheConta03Unibanco, &kFavorecidoContaUnibanco},
    {"04", kDetalheCartao04Unibanco, &kFavorecidoAgencia04Unibanco},
    {"05", kDetalheTributo05Unibanco, &kReceitaPercentual05Unibanco},
    {"06", kDetalheTributo06Unibanco, &kReferencia06Unibanco},
    {"07", kDetalheTributo07Unibanco, &kSemFavorecido07Unibanco},
    {"30", kDetalheBoletoUnibanco, nullptr},
    {"31", kDetalheCodigoBarras31Unibanco, &kBanco31Unibanco},
};

// Any other modality gets no record.
const Detalhe* DetalheDaModalidade(const std::string& modalidade) {
    for (const Detalhe& d : kDetalhes)
        if (modalidade == d.modalidade) return &d;
    // Grava takes null as "write nothing" for the item and leaves its value out of ValorPagar.
    return nullptr;
}

// The favoured-data input of the control field: the positions as the record writes them, blanks as zeros.
std::string DadosFavorecido(const Fields<Unibanco>& posicoes, const Unibanco& u) {
    // Blanks must become zeros to keep the place value: a bank written as 0409 in the "31" detail
    // counts as 040900000000000000, not as 409.
    std::string dados;
    for (const Field<Unibanco>& f : posicoes) {
        if (f.fieldClass == FieldClass::Filler)
            AppendFiller(dados, Filler::Zeros, f.Width());
        else
            AppendField(dados, f, u);
    }
    return dados;
}

// The control field, which the database computes exactly: (favoured data + the document value in cents) x
// the operation digit, at least 18 digits. A longer result keeps its last 18 characters.
class CampoControle {
public:
    CampoControle()
        : query_(base::DataBaseQuery(
              {"SELECT to_char((To_number(:dadosFavorecido) + To_number(:valor)) * To_number(:tipoOperacao), "
               "'FM999999999999000000000000000000') retorno FROM dual"})) {}

    // With favoured data 040900000000000000, value 0000000012345 and digit 5, the sum
    // 40900000000012345 times 5 gives 204500000000061725. The operands travel as text because a
    // double cannot hold 18 digits exactly.
    std::string Calcula(const std::string& dadosFavorecido, const std::string& valor, const std::string& operacao) {
        db::TQuery& q = *query_;
        // Closing first makes Open run the query with the new parameters, even if an earlier call
        // failed before its own Close.
        q.Close();
        q.ParamByName("dadosFavorecido").SetAsString(dadosFavorecido);
        q.ParamByName("valor").SetAsString(valor);
        q.ParamByName("tipoOperacao").SetAsString(operacao);
        q.Open();
        std::string retorno = q.FieldByName("retorno").AsString();
        q.Close();
        const int n = rtl::Length(retorno);
        // With 19 digits the copy starts at character 2, so the leading digit is dropped.
        if (n > 18) retorno = rtl::Copy(retorno, n - 17, 18);
        return ZerosEsquerda(retorno, 18);
    }

private:
    std::unique_ptr<db::TQuery> query_;
};

// Holds a reference to the forms and pointers to their datasets, so the PaymentForms object must
// outlive it. One control query serves all the items.
class Writer {
public:
    explicit Writer(PaymentForms& forms) : f_(forms) {
        u_.parametro = &forms.parametro;
        u_.pagamento = &forms.pagamento;
        u_.arquivo = &forms.arquivo;
    }

    void Grava() {
        RemessaUnit& unidade = Unidade();
        db::TQuery& a = f_.arquivo;
        // The header reads neither the item nor a working value, so it can be written before the
        // counters are set.
        Registro(kHeaderUnibanco);
        f_.SetTotal("QtdePagar", 1);
        // The header is record 1. With three items the details take 2 to 4 and the trailer 5.
        u_.sequencia = 1;
        f_.SetTotal("ValorPagar", 0);
        // The sum is kept twice: as a form total in double, and here as a Decimal, which is the
        // one the trailer writes.
        u_.valorPagar = {};
        unidade.QtdeRegistrosDetalhe = 1;
        f_.SetTotal("QtdeGerada", 0);
        a.First();
        f_.SetTotal("ValorGerado", 0);
        const rtl::TDateTime pagamento = f_.pagamento.FieldByName("DATA_PAGAMENTO").AsDateTime();
        for (; !a.Eof(); a.Next()) {
            u_.sequencia += 1;
            f_.AddTotal("QtdeGerada", 1);
            const AcrescimosDescontos valores = AcrescimosDescontosDoTitulo(a, pagamento);
            u_.acrescimos = valores.acrescimos;
            u_.descontos = valores.descontos;
            // A gross value of 1000.00 with additions of 20.00 and deductions of 50.00 gives
            // 1030.00. It must be set before Controle and Registro, which both read it.
            u_.valorDocumento = Quantia(a, "VALOR_BRUTO") - u_.acrescimos + u_.descontos;
            f_.AddTotal("ValorGerado", u_.valorDocumento.AsDouble());
            if (const Detalhe* detalhe = DetalheDaModalidade(Texto(a, "MODALIDADE_PAGAMENTO"))) {
                // The control value has to be ready before the record is composed. For "30" the
                // state keeps an earlier item's value, which that record does not read.
                if (detalhe->favorecido) u_.campoControle = Controle(*detalhe->favorecido);
                Registro(detalhe->registro);
                f_.AddTotal("ValorPagar", u_.valorDocumento.AsDouble());
                u_.valorPagar += u_.valorDocumento;
            }
            unidade.QtdeRegistrosDetalhe += 1;
        }
        u_.sequencia += 1;
        unidade.QtdeRegistrosDetalhe += 1;
        f_.AddTotal("QtdePagar", 1);
        Registro(kTrailerUnibanco);
    }

private:
    std::string Controle(const Fields<Unibanco>& favorecido) {
        // This is the same character that kOperacao writes at position 53, and the 13 digits of
        // the value match positions 55 to 67; the control field has to agree with both.
        const std::string operacao = ZerosEsquerda(rtl::Copy(Texto(f_.arquivo, "CODIGO_COMPENSACAO"), 1, 1), 1);
        return campoControle_.Calcula(DadosFavorecido(favorecido, u_), Centavos(u_.valorDocumento, 13), operacao);
    }

    void Registro(const UnibancoRecord& record) {
        GravaRegistro(record, u_, linha_);
    }

    PaymentForms& f_;
    Unibanco u_;
    CampoControle campoControle_;
    std::string linha_; // the record being written, its storage reused
};

} // namespace

void GeraPagamentoUnibanco(ui::TForm& envio, ui::TForm& senha) {
    PaymentForms forms(envio, senha);
    // The log and the error count are reset before the checks, so that messages of an earlier run
    // do not count against this one.
    EsvaziaLogRemessa();
    ReabreItens(forms);
    Unidade().ErroRemessa = 0;
    {
        // The inner block destroys both checkers before any writing starts.
        TituloLiquidado liquidado(kPrograma);
        DocumentoFornecedor documento(forms, kPrograma, {LeituraChave::Convertida, LeituraTipoPessoa::TodoTitulo},
                                      ColunasCnpjUnibanco());
        for (forms.arquivo.First(); !forms.arquivo.Eof(); forms.arquivo.Next())
            ValidaItem(forms, liquidado, documento);
    }
    Writer writer(forms);
    // The lambda refers to the local writer, so it must not be kept beyond this call.
    EnviaRemessaNomeAntesDaPasta(forms, kPrograma, [&] { writer.Grava(); });
}

} // namespace payment_files
