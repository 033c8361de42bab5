// Banco do Brasil's CNAB 240 writer: its item checks, batches, segments by modality and item amounts.
#include "payment_files/brasil.h"

#include "payment_files/document_check.h"
#include "payment_files/brasil_records.h"
#include "payment_files/cnab240_batches.h"
#include "payment_files/codigo_barras.h"
#include "payment_files/item_columns.h"
#include "payment_files/remessa_pipeline.h"
#include "payment_files/remessa_unit.h"
#include "platform/db/field.h"
#include "platform/rtl/text.h"

#include <initializer_list>

namespace payment_files {

namespace {

// Hands one payment to a shared pipeline, giving it an item check and a callback that builds the
// writer and lets it write the file. The check logs what it refuses through GravaLogItem. The
// writer gives its base class the bank's headers and file trailer, then picks a batch trailer and
// the item's segments when asked. The modality code steers both sides through the same lists, so a
// code accepted by the check must also have a branch in the writer.
const char* const kPrograma = "/*PRG #7863*/";

// The modalities this writer has segments for.
const std::initializer_list<const char*> kModalidadesAB = {"01", "02", "03", "04", "05", "10"};
const std::initializer_list<const char*> kModalidadesJ = {"30", "31"};
// Only the check reads this list. The writer reaches the tax segments through its last else, so a
// code added here without its own line in SegmentoN takes the GARE layout.
const std::initializer_list<const char*> kModalidadesN = {"16", "17", "18", "21", "22", "23", "24"};

bool ModalidadeGravavel(const std::string& m) {
    return Uma(m, kModalidadesAB) || Uma(m, kModalidadesJ) || Uma(m, kModalidadesN) || m == "11";
}

// The conditions exclude one another, so an item gets at most one message. A title with modality
// 30 and service 20 is refused for its service, and its CAMPO_LIVRE is not examined.
void ValidaItem(PaymentForms& forms) {
    const db::TQuery& a = forms.arquivo;
    const bool titulo = Texto(a, "TIPO") == "D";
    const std::string m = Texto(a, "MODALIDADE_PAGAMENTO");
    const std::string servico = Texto(a, "FINALIDADE_DOC");
    auto log = [&forms](const std::string& text) { GravaLogItem(forms, text); };
    if (titulo) {
        if (m == "04" && servico != "30")
            log("Modalidade (cartão salário) deve ser utilizada apenas com o seviço (pagamento de salários)!");
        if (m == "05" && servico == "20")
            log("Modalidade (credito em conta poupança) não deve ser utilizada com o seviço (pagamento de "
                "fornecedor)!");
        if (Uma(m, kModalidadesJ) && servico != "98")
            log("Modalidade (pagamento título BB/Outros) deve ser utilizada com o seviço (pagamento diversos)!");
        if (Uma(m, kModalidadesJ) && servico == "98" && Texto(a, "CAMPO_LIVRE").empty())
            log("Na Modalidade (pagamento título BB/Outros) deve ser informado os dados do Boleto (Campo Livre)!");
    }
    // Tested first so that a blank modality gets its own message, not one that quotes an empty
    // code.
    if (rtl::Trim(m).empty())
        log("Modalidade de pagamento inválida ou não preenchida!");
    else if (!ModalidadeGravavel(m))
        log("Modalidade de pagamento " + m + " não pode ser enviada no arquivo CNAB 240!");
}

// Banco do Brasil's segments by the batch's modality.
class Writer : public Cnab240Lotes {
public:
    explicit Writer(PaymentForms& forms)
        : Cnab240Lotes(forms, kHeaderArquivoBrasil, kHeaderLoteBrasil, kTrailerArquivoBrasil) {}

private:
    // Returns a reference to a namespace-level record, so the caller may keep it while the batch
    // is written.
    const Cnab240GenericoRecord& TrailerLote(const std::string& modalidade) const override {
        return Uma(modalidade, kModalidadesJ) ? kTrailerLoteBoletoBrasil : kTrailerLoteBrasil;
    }

    void Segmentos(const std::string& modalidade) override {
        if (Uma(modalidade, kModalidadesAB)) {
            // Modality 03 blanks the branch digit, 10 blanks the whole bank account, and 01, 02,
            // 04 and 05 share the plain segment.
            Detalhe(modalidade == "03"   ? kSegmentoADocBrasil
                    : modalidade == "10" ? kSegmentoAOrdemBrasil
                                         : kSegmentoABrasil);
            Complemento(kSegmentoBBrasil);
        } else if (Uma(modalidade, kModalidadesJ)) {
            // Must be set before the segment J record is composed, because its barcode field reads
            // this working value and not a column.
            c_.codigoBarras = CodigoBarras(f_.arquivo, "DATA_VENCIMENTO_SEM_FORMATO");
            Detalhe(kSegmentoJBrasil);
            Complemento(kSegmentoJ52Generico);
        } else if (modalidade == "11") {
            Detalhe(kSegmentoOBrasil);
            if (f_.arquivo.FieldByName("PAGAMENTO_FGTS").AsFloat() == 1) Complemento(kSegmentoWBrasil);
        } else {
            Detalhe(SegmentoN(modalidade));
        }
    }

    static const Cnab240GenericoRecord& SegmentoN(const std::string& modalidade) {
        if (modalidade == "16") return kSegmentoNDarfBrasil;
        if (modalidade == "17") return kSegmentoNGpsBrasil;
        if (modalidade == "18") return kSegmentoNDarfSimplesBrasil;
        if (modalidade == "21") return kSegmentoNDarjBrasil;
        return kSegmentoNGareBrasil;
    }
};

} // namespace

void GeraPagamentoBrasil(ui::TForm& envio, ui::TForm& senha) {
    PaymentForms forms(envio, senha);
    // The callback holds forms by reference, so it must run before this function returns. Each run
    // builds a new Writer.
    ValidaGravaVerificaEMarca(forms, kPrograma, ColunasCnpjBrasil(), ValidaItem, [&forms] { Writer(forms).Grava(); });
}

} // namespace payment_files
