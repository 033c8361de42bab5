// The host's invoice screen: the invoices listed with their packing lists, the duplicata queries the
// duplicata printouts replace and walk, their print and amount-in-words components, and the public
// fields the printouts fill (the amount in words in pieces, the special-conditions line and its flag, and how
// many duplicatas a call marked).
#pragma once

#include "base/forms/single_form.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/print/extenso.h"
#include "platform/print/rdprint.h"

#include <string>

namespace host {

class TF_Nota_Faturada : public base::TF_Single_Form {
    VALMO_COMPONENT_CLASS(TF_Nota_Faturada)
public:
    explicit TF_Nota_Faturada(rtl::TComponent* owner) : base::TF_Single_Form(owner) {}

    db::TQuery* Q_Nota_Faturada = nullptr; // the invoice grid's dataset
    db::TQuery* Q_Duplicata = nullptr;
    db::TQuery* Q_Verifica_Romaneio = nullptr;
    db::TQuery* Q_Duplicata_Romaneio = nullptr;
    db::TQuery* Q_Observacao = nullptr;
    print::TRDprint* RDprint1 = nullptr;
    print::TExtenso* Extenso1 = nullptr;

    // Published as properties.
    std::string SQL_Duplicata; // the duplicata query's base SQL, taken from it when the form is created
    std::string Extenso;
    std::string Extenso_Linha1;
    std::string Extenso_Linha2;
    std::string Extenso_Linha3;
    std::string Condicoes_Especiais;
    bool Condicoes_Perguntadas = false;
    int Duplicatas_Marcadas = 0; // by the printout's last call

    void FormCreate(rtl::TComponent* sender);
    // Binds the screen's datasets to the host's own database object.
    void BindDatabase(db::TDatabase& database);
};

} // namespace host
