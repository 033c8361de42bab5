// The file of the CNAB 240 writers on the generic state: the file header before the first batch; per row of
// Q_Lote its header, its items (reopened by the batch's modality and service type) and its trailer; then the
// file trailer; with the counts of the confirmation form and of the unit. A writer gives its records and the
// segments of an item, and where it differs: the count it starts at 0, how a batch's items are reopened and
// how an item's amounts are worked out and what it adds to the batch total.
#pragma once

#include "payment_files/cnab240_generic_records.h"
#include "payment_files/payment_forms.h"
#include "payment_files/record_writer.h"

#include <string>

namespace payment_files {

class Cnab240Lotes : public GravadorRegistros<Cnab240Generico> {
public:
    Cnab240Lotes(PaymentForms& forms, const Cnab240GenericoRecord& headerArquivo,
                 const Cnab240GenericoRecord& headerLote, const Cnab240GenericoRecord& trailerArquivo,
                 ContagemZerada zerada = ContagemZerada::QtdeGerada);
    virtual ~Cnab240Lotes() = default;

    // Writes the whole file into ArquivoRemessa; ValorPagar and the count chosen start at 0.
    void Grava();

protected:
    // The current item's segments, its amounts worked out, through Detalhe and Complemento. An item written
    // without a segment is still counted as one detail record.
    virtual void Segmentos(const std::string& modalidade) = 0;
    virtual const Cnab240GenericoRecord& TrailerLote(const std::string& modalidade) const = 0;
    // Reopens Q_Arquivo on the current batch's items: by default ReabreItensDoLote.
    virtual void AbreItensDoLote();
    // Works out the current item's additions and deductions: by default CalculaValores.
    virtual void CalculaValoresDoItem();
    // What the current item adds to the batch total, its amounts worked out: by default its VALOR_BRUTO.
    virtual db::Decimal ValorNoLote() const;

    // The item's first record.
    void Detalhe(const Cnab240GenericoRecord& record);
    // A further record of the same item: its own sequence number.
    void Complemento(const Cnab240GenericoRecord& record);

private:
    void GravaLote(const std::string& modalidade);

    const Cnab240GenericoRecord& headerArquivo_;
    const Cnab240GenericoRecord& headerLote_;
    const Cnab240GenericoRecord& trailerArquivo_;
    ContagemZerada zerada_;
};

} // namespace payment_files
