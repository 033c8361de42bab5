// The host's invoice screen: its published members; the components are in F_Nota_Faturada.form.
#include "host/invoice_form/nota_faturada.h"

#include "platform/ui/publish.h"

namespace host {

// The inherited handler runs first; the SQL is then copied while it is still the text the form was
// loaded with, before a printout can replace it.
void TF_Nota_Faturada::FormCreate(rtl::TComponent* sender) {
    TF_Single_Form::FormCreate(sender);
    SQL_Duplicata = Q_Duplicata->SQL().Text();
}

// Needs the component pointers set, so it comes after the form's creation, and before a dataset is
// opened, as PrintDuplicatas does. A query added to the screen must join this list to be bound
// here.
void TF_Nota_Faturada::BindDatabase(db::TDatabase& database) {
    for (db::TQuery* query : {Q_Nota_Faturada, Q_Duplicata, Q_Verifica_Romaneio, Q_Duplicata_Romaneio, Q_Observacao})
        query->SetDatabase(&database);
}

VALMO_DEFINE_CLASS(TF_Nota_Faturada, base::TF_Single_Form, [](rtl::ClassInfo& c) {
    using F = TF_Nota_Faturada;
    c.Field<F>("Q_Nota_Faturada", &F::Q_Nota_Faturada);
    c.Field<F>("Q_Duplicata", &F::Q_Duplicata);
    c.Field<F>("Q_Verifica_Romaneio", &F::Q_Verifica_Romaneio);
    c.Field<F>("Q_Duplicata_Romaneio", &F::Q_Duplicata_Romaneio);
    c.Field<F>("Q_Observacao", &F::Q_Observacao);
    c.Field<F>("RDprint1", &F::RDprint1);
    c.Field<F>("Extenso1", &F::Extenso1);
    rtl::PublishMember(c, "SQL_Duplicata", &F::SQL_Duplicata);
    rtl::PublishMember(c, "Extenso", &F::Extenso);
    rtl::PublishMember(c, "Extenso_Linha1", &F::Extenso_Linha1);
    rtl::PublishMember(c, "Extenso_Linha2", &F::Extenso_Linha2);
    rtl::PublishMember(c, "Extenso_Linha3", &F::Extenso_Linha3);
    rtl::PublishMember(c, "Condicoes_Especiais", &F::Condicoes_Especiais);
    rtl::PublishMember(c, "Condicoes_Perguntadas", &F::Condicoes_Perguntadas);
    // PrintDuplicatas reads this count once the export returns: 2 makes the job's status 0, while
    // the initial 0 makes it 1.
    rtl::PublishMember(c, "Duplicatas_Marcadas", &F::Duplicatas_Marcadas);
    c.Method<F>("FormCreate", &F::FormCreate);
})

} // namespace host
