// The Itaú CNAB 240 writer: its item checks, batches, the records of an item by modality and the item's
// additions, deductions and document value.
#include "payment_files/itau.h"

#include "payment_files/document_check.h"
#include "payment_files/itau_records.h"
#include "payment_files/item_columns.h"
#include "payment_files/record_writer.h"
#include "payment_files/remessa_pipeline.h"
#include "payment_files/remessa_unit.h"
#include "platform/db/field.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/text.h"

#include <vector>

namespace payment_files {

namespace {

// Checks all items of a payment and then writes them as an Itaú CNAB 240 file, one batch after
// another. Validation only logs, and a log with entries stops the run before the writer starts.
// For each item the writer first computes additions, deductions and document value into the shared
// state c_, then picks the records by the batch's modality; the record tables read their values
// from that state. The kind of the last item written decides the batch trailer, so trailers must
// follow their items.
const char* const kPrograma = "/*PRG #7990*/";

// Does not stop at the first problem: each finding is logged and the checks go on, so one run
// shows the user all faults of the payment.
void ValidaItem(PaymentForms& forms, TituloLiquidado& liquidado, DocumentoFornecedor& documento) {
    const db::TQuery& a = forms.arquivo;
    auto log = [&forms](const std::string& text) { GravaLogItem(forms, text); };
    const bool titulo = Texto(a, "TIPO") == "D";
    if (titulo) liquidado.Verifica(forms);
    documento.Verifica(forms);
    if (titulo) {
        if (Vazio(a, "MODALIDADE_PAGAMENTO")) log("Modalidade/Lançamento de pagamento inválida ou não preenchida!");
        if (Vazio(a, "FINALIDADE_DOC")) log("\"Tipo de Serviço\" inválido ou não preenchido!");
        // These are the modalities written as segment O, whose barcode field is filled from this
        // very column.
        if (Uma(rtl::Trim(Texto(a, "MODALIDADE_PAGAMENTO")), {"13", "19", "28"}) && Vazio(a, "LINHA_DIGITAVEL_BOLETO"))
            log("\"Pagamento\" obriga que seja informado a linha digitável do boleto!");
    }
    if (Vazio(a, "MODALIDADE_PAGAMENTO")) log("Modalidade de pagamento inválida ou não preenchida!");
}

// The item's additions, deductions and document value; all partial amounts stay 0 for a transfer.
void CalculaValores(Itau& c) {
    // There are two slots for additions and two for deductions, so at most two amounts of each
    // sort count for an item.
    const db::TDataSet& a = *c.arquivo;
    db::Decimal acrescimo1, acrescimo2, desconto1, desconto2;
    if (Texto(a, "TIPO") == "D") {
        acrescimo1 = Quantia(a, "DESPESAS");
        // Fine and interest count only for a late item. With DESPESAS 0, MULTA 2.00 and VALOR_MORA
        // 3.00 the additions are 5.00. With DESPESAS 5.00 one slot is taken and the fine goes
        // first, giving 7.00.
        if (a.FieldByName("DIAS_ATRASO").AsInteger() > 0) {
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
        const double vencimento = a.FieldByName("DATA_VENCIMENTO_ORIGINAL").AsDateTime();
        const double hoje = rtl::Date();
        const bool comDesconto = a.FieldByName("DATA_DESCONTO1").AsDateTime() >= pagamento;
        // Type "P" is a percentage of the gross: 5 on 200.00 gives 10.00. Otherwise DESCONTO is
        // the amount itself.
        const db::Decimal desconto = Texto(a, "TIPO_DESCONTO") == "P"
                                         ? Quantia(a, "DESCONTO") / db::Decimal(100) * Quantia(a, "VALOR_BRUTO")
                                         : Quantia(a, "DESCONTO");
        const bool diario = Valor(a, "DESCONTO_DIARIO") > 0;
        // Counts the days from today, not from the payment date, to the original due date: 1.50 a
        // day with ten days left gives 15.00.
        const db::Decimal descontoDiario = Quantia(a, "DESCONTO_DIARIO") * db::Decimal::OfDouble(vencimento - hoje);
        if (Valor(a, "ABATIMENTO") > 0) desconto1 = Quantia(a, "ABATIMENTO");
        // A rebate takes the first slot and leaves room for one discount. With a rebate of 10.00,
        // an open discount of 5.00 and a daily discount of 15.00, the deductions are 15.00;
        // without the rebate both discounts count and give 20.00.
        if (desconto1.IsZero()) {
            if (comDesconto) desconto1 = desconto;
            if (vencimento >= pagamento && diario && hoje < vencimento) desconto2 = descontoDiario;
        } else if (comDesconto && Valor(a, "DESCONTO") > 0) {
            desconto2 = desconto;
        } else if (vencimento >= pagamento && diario) {
            desconto2 = descontoDiario;
        }
    }
    c.acrescimos = acrescimo1 + acrescimo2;
    c.descontos = desconto1 + desconto2;
    // VALOR_BRUTO is treated as already including the additions and net of the deductions, so both
    // are undone here: 100.00 with additions of 7.00 and deductions of 15.00 gives 108.00.
    c.valorDocumento = Quantia(a, "VALOR_BRUTO") - c.acrescimos + c.descontos;
}

bool ModalidadeConta(const std::string& m) {
    return Uma(m, {"01", "02", "03", "05", "06", "07", "10", "41", "43", "60"});
}

class Writer : public GravadorRegistros<Itau> {
public:
    using GravadorRegistros::GravadorRegistros;

    void Grava() {
        Unidade().ErroRemessa = 0;
        GravaLotes(kHeaderArquivoItau, kTrailerArquivoItau, [this] {
            GravaHeaderLote(kHeaderLoteItau);
            // These totals feed the trailer of tax batches; without the reset, amounts of the
            // previous batch would carry over.
            c_.acrescimosLote = {};
            c_.descontosIpvaLote = {};
            GravaLote();
            // TrailerLote reads the segment kind left by the items, so it must be evaluated after
            // GravaLote.
            GravaTrailerLote(TrailerLote());
        });
    }

private:
    // A detail record of the item: counted, and the next record of the item gets the next sequence.
    void Detalhe(const ItauRecord& record) {
        Registro(record);
        ContaDetalhe();
    }

    // The detail records of an item, in order; each but the last is followed by the next sequence number.
    void Registros(std::initializer_list<const ItauRecord*> records) {
        // The list must not be empty. Three records starting at sequence 5 get 5, 6 and 7;
        // GravaLote then adds the step to 8 for the next item.
        const ItauRecord* const* last = records.end() - 1;
        for (const ItauRecord* const* r = records.begin(); r != records.end(); ++r) {
            Detalhe(**r);
            if (r != last) c_.sequencia += 1;
        }
    }

    const ItauRecord& TrailerLote() const {
        switch (c_.ultimoSegmento) {
        case SegmentoItau::Nenhum:
        case SegmentoItau::A:
        case SegmentoItau::J:
            return kTrailerLoteItau;
        case SegmentoItau::O:
            return kTrailerLoteOItau;
        // Catches all the tax forms, so a new kind that is not a tax needs its own case.
        default:
            return kTrailerLoteNItau;
        }
    }

    // Segment A by the favoured account: a PIX key, an Itaú account or another bank's.
    const ItauRecord& SegmentoA(const std::string& modalidade) const {
        // Must come before the bank test, because a transfer by PIX key names no bank account in
        // segment A.
        if (modalidade == "45") return kSegmentoAPixItau;
        const bool itau = f_.arquivo.FieldByName("CODIGO_BANCO_FORNECEDOR").AsFloat() == 341;
        if (modalidade == "47") return itau ? kSegmentoAContaQrCodeItau : kSegmentoAOutroBancoQrCodeItau;
        return itau ? kSegmentoAContaItau : kSegmentoAOutroBancoItau;
    }

    // GravaSegmentoB.
    const ItauRecord& SegmentoB(const std::string& modalidade) const {
        return modalidade == "45" ? kSegmentoBPixItau : kSegmentoBItau;
    }

    // The tax form of a segment N modality, or null.
    struct Tributo {
        const char* modalidade;
        const ItauRecord* segmento;
        SegmentoItau tipo;
    };
    // Compares the modality as exact text. IPVA and DPVAT have separate records but share one
    // kind, and so one trailer rule.
    static const Tributo* TributoDe(const std::string& modalidade) {
        static const Tributo tributos[] = {
            {"17", &kSegmentoNGpsItau, SegmentoItau::NGps},
            {"16", &kSegmentoNDarfItau, SegmentoItau::NDarf},
            {"18", &kSegmentoNDarfSimplesItau, SegmentoItau::NDarfSimples},
            {"22", &kSegmentoNGareItau, SegmentoItau::NGare},
            {"25", &kSegmentoNIpvaItau, SegmentoItau::NIpvaDpvat},
            {"27", &kSegmentoNDpvatItau, SegmentoItau::NIpvaDpvat},
        };
        for (const Tributo& t : tributos)
            if (modalidade == t.modalidade) return &t;
        return nullptr;
    }

    // Writes the item's records; false for a modality without records.
    bool GravaItem(const std::string& modalidade) {
        const double bruto = f_.arquivo.FieldByName("VALOR_BRUTO").AsFloat();
        if (ModalidadeConta(modalidade) || modalidade == "45" || modalidade == "47") {
            f_.AddTotal("ValorPagar", bruto);
            // Segment A prints VALOR_BRUTO, so the batch total must add that same amount; the
            // other modalities add the document value that their segments print.
            valorItem_ = Quantia(f_.arquivo, "VALOR_BRUTO");
            if (modalidade == "47") {
                Registros({&SegmentoA(modalidade), &kSegmentoBItau, &kSegmentoJQrCodeItau, &kSegmentoJ52QrCodeItau});
                c_.ultimoSegmento = SegmentoItau::J;
            } else {
                Registros({&SegmentoA(modalidade), &SegmentoB(modalidade)});
                c_.ultimoSegmento = SegmentoItau::A;
            }
            return true;
        }
        valorItem_ = c_.valorDocumento;
        if (modalidade == "30" || modalidade == "31") {
            f_.AddTotal("ValorPagar", bruto);
            Registros({&kSegmentoJItau, &kSegmentoJ52Itau, &kSegmentoBItau});
            c_.ultimoSegmento = SegmentoItau::J;
            return true;
        }
        if (Uma(modalidade, {"13", "19", "28"})) {
            f_.AddTotal("ValorPagar", bruto);
            Registros({&kSegmentoOItau});
            c_.ultimoSegmento = SegmentoItau::O;
            return true;
        }
        if (const Tributo* tributo = TributoDe(modalidade)) {
            f_.AddTotal("ValorPagar", bruto);
            // Summed for taxes alone, as only their trailer prints it.
            c_.acrescimosLote += c_.acrescimos;
            if (modalidade == "25") c_.descontosIpvaLote += c_.descontos;
            Registros({tributo->segmento, modalidade == "22" ? &kSegmentoBGareItau : &kSegmentoBTributoItau});
            c_.ultimoSegmento = tributo->tipo;
            return true;
        }
        // Reached before anything is written or added to ValorPagar.
        return false;
    }

    void GravaLote() {
        const std::string modalidade = f_.lote.FieldByName("MODALIDADE_PAGAMENTO").AsString();
        ReabreItensDaFinalidade(f_);
        db::TQuery& a = f_.arquivo;
        if (a.IsEmpty()) return;
        c_.sequencia = 0;
        for (a.First(); !a.Eof(); a.Next()) {
            c_.sequencia += 1;
            // Must run before GravaItem, whose records and totals read these results.
            CalculaValores(c_);
            // An item of a modality without records is left out of the file and of every count; ValorPagar
            // then falls short of the total and the file check refuses the file.
            if (!GravaItem(modalidade)) continue;
            c_.valorLote += valorItem_;
        }
    }

    // Set by GravaItem before it returns true, and read only then.
    db::Decimal valorItem_; // the item amount added to the batch total
};

} // namespace

void GeraPagamentoItau(ui::TForm& envio, ui::TForm& senha) {
    PaymentForms forms(envio, senha);
    ReabreItens(forms);
    forms.SetTotal("ValorGerado", forms.arquivo.FieldByName("VALOR_TOTAL").AsFloat());
    Unidade().ErroRemessa = 0;
    TituloLiquidado liquidado(kPrograma);
    DocumentoFornecedor documento(forms, kPrograma, {LeituraChave::UmaVez, LeituraTipoPessoa::ComChaveLigada},
                                  ColunasCnpjItau());
    for (forms.arquivo.First(); !forms.arquivo.Eof(); forms.arquivo.Next())
        ValidaItem(forms, liquidado, documento);
    // The program tag is an SQL comment inside the query text and does not change its result.
    CancelaSeHouverLog(forms, std::string("Select") + kPrograma + " * from valmo_fin.log_remessa_pagfor");
    Writer writer(forms);
    // Writing happens inside this call, so forms and writer must stay alive until it returns.
    GravaVerificaEMarca(forms, kPrograma, [&] { writer.Grava(); });
}

} // namespace payment_files
