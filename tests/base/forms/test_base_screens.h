// Screens derived from each base screen, each adding two edits, a memo and a data grid in its own form
// resource; the single screens add their own exit handler, the record editor a data-aware edit.
#pragma once

#include "base/forms/detail_grid.h"
#include "base/forms/filter.h"
#include "base/forms/single_form.h"
#include "base/forms/single_form5.h"
#include "platform/ui/data/dbctrls.h"
#include "platform/ui/data/dbgrid.h"

#include <string>
#include <vector>

namespace basetest {

// What the descendants' own handlers did, in order.
inline std::vector<std::string> screenLog;

class TF_TestSingle : public base::TF_Single_Form {
    VALMO_COMPONENT_CLASS(TF_TestSingle)
public:
    explicit TF_TestSingle(rtl::TComponent* owner) : base::TF_Single_Form(owner) {}
    void B_SairClick(rtl::TComponent* sender);
};

class TF_TestSingle5 : public base::TF_Single_Form5 {
    VALMO_COMPONENT_CLASS(TF_TestSingle5)
public:
    explicit TF_TestSingle5(rtl::TComponent* owner) : base::TF_Single_Form5(owner) {}
    void B_SairClick(rtl::TComponent* sender);
};

class TF_TestFilter : public base::TFilter {
    VALMO_COMPONENT_CLASS(TF_TestFilter)
public:
    explicit TF_TestFilter(rtl::TComponent* owner) : base::TFilter(owner) {}
};

class TF_TestDetail : public base::TF_Detail_Grid {
    VALMO_COMPONENT_CLASS(TF_TestDetail)
public:
    explicit TF_TestDetail(rtl::TComponent* owner) : base::TF_Detail_Grid(owner) {}
    ui::TDBEdit* Edit1 = nullptr;
    db::TDataSource* DS_Registro = nullptr;
    // Makes Edit1 the first field of new and change modes.
    void FormCreate(rtl::TComponent* sender);
};

} // namespace basetest
