// Santander's CNAB 240 writer: its item checks, batches, segments by modality and item amounts.
#include "payment_files/santander.h"

#include "payment_files/document_check.h"
#include "payment_files/item_columns.h"
#include "payment_files/record_writer.h"
#include "payment_files/remessa_entrega.h"
#include "payment_files/remessa_pipeline.h"
#include "payment_files/remessa_unit.h"
#include "payment_files/santander_records.h"
#include "platform/db/field.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/text.h"

#include <initializer_list>
#include <vector>

namespace payment_files {

namespace {

// Checks each item of a payment, then writes the bank's file batch by batch and hands it over. The
// checks gather their complaints in a log, and a log that is not empty stops the run before a file
// name is even built. For each item the writer advances the sequence, computes the amounts into
// the shared Santander state and composes the segments its batch's modality calls for. The record
// tables read that state while they are composed, so each value has to be set before the record
// that prints it.
const char* const kPrograma = "/*PRG #7863*/";

// The modalities this writer has segments for, by the records of their items.
const std::initializer_list<const char*> kModalidadesAB = {"01", "03", "05", "10", "20"};
const std::initializer_list<const char*> kModalidadesJ = {"30", "31"};
const std::initializer_list<const char*> kModalidadesN = {"16", "17", "18", "22", "23", "24", "25", "26", "27"};

// Has to stay in step with Segmentos: a modality let through here without a branch there would be
// counted and added to the batch total with no record written. "35" and "11" stand apart from the
// lists because each has a branch of its own.
bool ModalidadeGravavel(const std::string& m) {
    return Uma(m, kModalidadesAB) || Uma(m, kModalidadesJ) || Uma(m, kModalidadesN) || m == "35" || m == "11";
}

// Complaints are logged, not thrown, so one pass can report several problems of the same item.
// Settlement, service type and typeable line concern title items (TIPO "D"); the document and
// modality checks apply to every item.
void ValidaItem(PaymentForms& forms, TituloLiquidado& liquidado, DocumentoFornecedor& documento) {
    const db::TQuery& a = forms.arquivo;
    const bool titulo = Texto(a, "TIPO") == "D";
    const std::string m = Texto(a, "MODALIDADE_PAGAMENTO");
    auto log = [&forms](const std::string& text) { GravaLogItem(forms, text); };
    if (titulo) liquidado.Verifica(forms);
    documento.Verifica(forms);
    if (titulo) {
        if (rtl::Trim(m).empty()) log("Modalidade/Lançamento de pagamento inválida ou não preenchida!");
        if (Vazio(a, "FINALIDADE_DOC")) log("\"Tipo de Serviço\" inválido ou não preenchido!");
        if (Uma(rtl::Trim(m), {"13", "19", "28"}) && Vazio(a, "LINHA_DIGITAVEL_BOLETO"))
            log("\"Pagamento\" obriga que seja informado a linha digitável do boleto!");
    }
    if (rtl::Trim(m).empty())
        log("Modalidade de pagamento inválida ou não preenchida!");
    else if (!ModalidadeGravavel(m))
        log("Modalidade de pagamento " + m + " não pode ser enviada no arquivo CNAB 240!");
}

// The item's additions, deductions and document value (the amounts of a title item only).
void CalculaValores(Santander& c) {
    // The state outlives the item, so the amounts are cleared first. An item that is no title
    // keeps both at zero, and its document value equals the gross amount.
    c.acrescimos = c.descontos = db::Decimal();
    const db::TDataSet& a = *c.arquivo;
    const db::Decimal bruto = Quantia(a, "VALOR_BRUTO");
    if (Texto(a, "TIPO") == "D") {
        db::Decimal acrescimo1 = Quantia(a, "DESPESAS");
        db::Decimal acrescimo2;
        if (Valor(a, "DIAS_ATRASO") > 0) {
            // At most two additions count, and DESPESAS takes the first place. Overdue with a fine
            // of 2.00 and interest of 3.00: without expenses the sum is 5.00; with expenses of
            // 10.00 the fine takes the second place and the sum is 12.00.
            if (acrescimo1.IsZero()) {
                acrescimo1 = Quantia(a, "MULTA");
                acrescimo2 = Quantia(a, "VALOR_MORA");
            } else if (Valor(a, "MULTA") > 0) {
                acrescimo2 = Quantia(a, "MULTA");
            } else if (Valor(a, "MORA_DIARIA") > 0) {
                acrescimo2 = Quantia(a, "VALOR_MORA");
            }
        }
        const double pagamento = c.pagamento->FieldByName("DATA_PAGAMENTO").AsDateTime();
        const double hoje = rtl::Date();
        const double vencimento = a.FieldByName("DATA_VENCIMENTO_ORIGINAL").AsDateTime();
        const bool comDesconto = a.FieldByName("DATA_DESCONTO1").AsDateTime() >= pagamento;
        // Type "P" is a percentage of the gross amount: 5 on 200.00 gives 10.00. Other types are
        // taken as an amount.
        const db::Decimal desconto = Texto(a, "TIPO_DESCONTO") == "P"
                                         ? Quantia(a, "DESCONTO") / db::Decimal(100) * bruto
                                         : Quantia(a, "DESCONTO");
        const bool diario = Valor(a, "DESCONTO_DIARIO") > 0;
        // Days are counted from today, not from the payment date, so the result depends on the day
        // of the run: 2.00 a day, five days before the due date, gives 10.00.
        const db::Decimal descontoDiario = Quantia(a, "DESCONTO_DIARIO") * db::Decimal::OfDouble(vencimento - hoje);
        db::Decimal desconto1 = Valor(a, "ABATIMENTO") > 0 ? Quantia(a, "ABATIMENTO") : db::Decimal();
        db::Decimal desconto2;
        // ABATIMENTO takes the first of two places, and then the dated discount goes before the
        // daily one. With 5.00, 3.00 and 10.00 all applicable the sum is 8.00; without the
        // ABATIMENTO the other two add up to 13.00.
        if (desconto1.IsZero()) {
            if (comDesconto) desconto1 = desconto;
            if (vencimento >= pagamento && diario && hoje < vencimento) desconto2 = descontoDiario;
        } else if (comDesconto && Valor(a, "DESCONTO") > 0) {
            desconto2 = desconto;
        } else if (vencimento >= pagamento && diario) {
            desconto2 = descontoDiario;
        }
        c.acrescimos = acrescimo1 + acrescimo2;
        c.descontos = desconto1 + desconto2;
    }
    c.valorDocumento = bruto - c.acrescimos + c.descontos;
}

class Writer : public GravadorRegistros<Santander> {
public:
    using GravadorRegistros::GravadorRegistros;

    void Grava() {
        Unidade().ErroRemessa = 0;
        GravaLotes(kHeaderArquivoSantander, kTrailerArquivoSantander, [this] {
            GravaLote(f_.lote.FieldByName("MODALIDADE_PAGAMENTO").AsString());
            GravaTrailerLote(kTrailerLoteSantander);
        });
    }

private:
    // The batch header (GravaHeaderLote), written before the batch's first detail.
    void HeaderLote(const char* versao, const char* forma) {
        // The header table reads version and form from the state, so both are set before it is
        // written. A blank form makes the table fall back on the batch's modality.
        c_.versaoLote = versao;
        c_.formaLancamento = forma;
        c_.qtdeLote = 1;
        GravaHeaderLote(kHeaderLoteSantander);
    }

    // The item's first record: its amount enters ValorPagar.
    void Detalhe(const SantanderRecord& record) {
        // The gross amount is added here and not in Complemento, so an item with two records
        // enters the total once.
        Registro(record);
        f_.AddTotal("ValorPagar", f_.arquivo.FieldByName("VALOR_BRUTO").AsFloat());
    }

    // A second record of the same item, with its own sequence number and counts.
    void Complemento(const SantanderRecord& record) {
        // The number advances before the record is composed, because the record prints it. The
        // extra count is needed since GravaLote counts each item once.
        c_.sequencia += 1;
        Registro(record);
        ContaDetalhe();
    }

    // Modalities 22, 23 and 24 have no test of their own and share the GARE record.
    static const SantanderRecord& SegmentoN(const std::string& modalidade) {
        if (modalidade == "17") return kSegmentoNGpsSantander;
        if (modalidade == "16") return kSegmentoNDarfSantander;
        if (modalidade == "18") return kSegmentoNDarfSimplesSantander;
        if (modalidade == "25") return kSegmentoNIpvaSantander;
        if (modalidade == "26") return kSegmentoNLicenciamentoSantander;
        if (modalidade == "27") return kSegmentoNDpvatSantander;
        return kSegmentoNGareSantander;
    }

    void Segmentos(const std::string& modalidade) {
        // Taken before Complemento can advance the number. With two records an item, the second
        // item starts at 3, so the header is written once.
        const bool primeiro = c_.sequencia == 1;
        if (Uma(modalidade, kModalidadesAB)) {
            if (primeiro) HeaderLote("031", " ");
            Detalhe(kSegmentoASantander);
            Complemento(kSegmentoBSantander);
        } else if (modalidade == "35") {
            if (primeiro) HeaderLote("030", "35");
            Detalhe(kSegmentoISantander);
        } else if (Uma(modalidade, kModalidadesJ)) {
            if (primeiro) HeaderLote("030", " ");
            Detalhe(kSegmentoJSantander);
            Complemento(kSegmentoJ52Santander);
        } else if (Uma(modalidade, kModalidadesN)) {
            if (primeiro) HeaderLote("010", " ");
            Detalhe(SegmentoN(modalidade));
            Complemento(kSegmentoBSantander);
        } else if (modalidade == "11") {
            if (primeiro) HeaderLote("010", " ");
            Detalhe(kSegmentoOSantander);
        }
    }

    void GravaLote(const std::string& modalidade) {
        ReabreItensDaFinalidade(f_, "WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC             ");
        db::TQuery& a = f_.arquivo;
        if (a.IsEmpty()) return;
        c_.sequencia = 0;
        for (a.First(); !a.Eof(); a.Next()) {
            c_.sequencia += 1;
            CalculaValores(c_);
            Segmentos(modalidade);
            ContaDetalhe();
            c_.valorLote += Quantia(a, "VALOR_BRUTO");
        }
    }
};

} // namespace

void GeraPagamentoSantander(ui::TForm& envio, ui::TForm& senha) {
    PaymentForms forms(envio, senha);
    RemessaUnit& u = Unidade();
    ReabreItens(forms);
    forms.SetTotal("ValorGerado", forms.arquivo.FieldByName("VALOR_TOTAL").AsFloat());
    u.ErroRemessa = 0;
    TituloLiquidado liquidado(kPrograma);
    DocumentoFornecedor documento(forms, kPrograma, {LeituraChave::PorItem, LeituraTipoPessoa::ComChaveLigada},
                                  ColunasCnpjSantander());
    // All items are checked before any record is written, so the user gets the complete list of
    // problems and no partial file.
    for (forms.arquivo.First(); !forms.arquivo.Eof(); forms.arquivo.Next())
        ValidaItem(forms, liquidado, documento);
    CancelaSeHouverLog(forms, std::string("Select ") + kPrograma + " * from valmo_fin.log_remessa_pagfor");
    ExigeDiretorio(forms);
    const NomeRemessa nome = MontaNomeRemessa(forms, ".TXT", RegraNome::PerguntaAteLivre);
    Writer writer(forms);
    // The writer runs inside GravaArquivo, and delivery follows only when that call returns
    // normally.
    GravaArquivo(nome, [&] { writer.Grava(); });
    EntregaRemessa(forms, kPrograma, nome, false, "Arquivo " + nome.caminho + " gerado!");
}

} // namespace payment_files
