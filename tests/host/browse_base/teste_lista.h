// A browse screen derived from the browse base, as the system's browse screens derive from it.
#pragma once

#include "base/browse_base/entry_grid2.h"
#include "platform/db/data_source.h"
#include "platform/db/update_sql.h"

namespace browsetest {

class TF_TesteLista : public base::TF_EntryGrid2 {
    VALMO_COMPONENT_CLASS(TF_TesteLista)
public:
    explicit TF_TesteLista(rtl::TComponent* owner) : base::TF_EntryGrid2(owner) {}

    db::TQuery* Q_Lista = nullptr;
    db::TUpdateSQL* U_Lista = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr;

    void FormCreate(rtl::TComponent* sender);
};

} // namespace browsetest
