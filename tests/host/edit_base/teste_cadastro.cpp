// The test edit dialog: the base's create step first, then its own first field.
#include "teste_cadastro.h"

namespace edittest {

void TF_TesteCadastro::FormCreate(rtl::TComponent* sender) {
    TF_DetailGrid2::FormCreate(sender);
    FirstTabField = DBEdit_NOME;
}

VALMO_DEFINE_CLASS(TF_TesteCadastro, base::TF_DetailGrid2, [](rtl::ClassInfo& c) {
    c.Method<TF_TesteCadastro>("FormCreate", &TF_TesteCadastro::FormCreate);
    c.Field<TF_TesteCadastro>("DS_Cadastro", &TF_TesteCadastro::DS_Cadastro);
    c.Field<TF_TesteCadastro>("DBEdit_NOME", &TF_TesteCadastro::DBEdit_NOME);
    c.Field<TF_TesteCadastro>("Memo1", &TF_TesteCadastro::Memo1);
    c.Field<TF_TesteCadastro>("DBGrid1", &TF_TesteCadastro::DBGrid1);
})

} // namespace edittest
