// The file of the CNAB 240 writers on the generic state: the file header before the first batch; per row of
// Q_Lote its header, its items (reopened by the batch's modality and service type) and its trailer; then the
// file trailer; with the counts of the confirmation form and of the unit. A writer gives its records and the
// segments of an item.
#pragma once

#include "payment_files/cnab240_generic_records.h"
#include "payment_files/payment_forms.h"

#include <string>

namespace payment_files {

class Cnab240Lotes {
public:
    Cnab240Lotes(PaymentForms& forms, const Cnab240GenericoRecord& headerArquivo,
                 const Cnab240GenericoRecord& headerLote, const Cnab240GenericoRecord& trailerArquivo);
    virtual ~Cnab240Lotes() = default;
    Cnab240Lotes(const Cnab240Lotes&) = delete;
    Cnab240Lotes& operator=(const Cnab240Lotes&) = delete;

    // Writes the whole file into ArquivoRemessa; QtdeGerada and ValorPagar start at 0, QtdePagar goes on.
    void Grava();

protected:
    // The current item's segments, its amounts worked out, through Detalhe and Complemento. An item written
    // without a segment is still counted as one detail record.
    virtual void Segmentos(const std::string& modalidade) = 0;
    virtual const Cnab240GenericoRecord& TrailerLote(const std::string& modalidade) const = 0;

    // The item's first record.
    void Detalhe(const Cnab240GenericoRecord& record);
    // A further record of the same item: its own sequence number.
    void Complemento(const Cnab240GenericoRecord& record);

    PaymentForms& f_;
    Cnab240Generico c_;

private:
    void Registro(const Cnab240GenericoRecord& record);
    void Conta(bool naoDetalhe);
    void GravaLote(const std::string& modalidade);

    const Cnab240GenericoRecord& headerArquivo_;
    const Cnab240GenericoRecord& headerLote_;
    const Cnab240GenericoRecord& trailerArquivo_;
    std::string linha_; // the record being written, its storage reused
};

} // namespace payment_files
