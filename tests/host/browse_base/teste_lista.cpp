// The test browse screen: the base's create step first, then its browsed query and printable grid.
#include "teste_lista.h"

namespace browsetest {

void TF_TesteLista::FormCreate(rtl::TComponent* sender) {
    TF_EntryGrid2::FormCreate(sender);
    MainTable = Q_Lista;
    Grid = DBGrid1;
}

VALMO_DEFINE_CLASS(TF_TesteLista, base::TF_EntryGrid2, [](rtl::ClassInfo& c) {
    c.Method<TF_TesteLista>("FormCreate", &TF_TesteLista::FormCreate);
    c.Field<TF_TesteLista>("Q_Lista", &TF_TesteLista::Q_Lista);
    c.Field<TF_TesteLista>("U_Lista", &TF_TesteLista::U_Lista);
    c.Field<TF_TesteLista>("DBGrid1", &TF_TesteLista::DBGrid1);
})

} // namespace browsetest
