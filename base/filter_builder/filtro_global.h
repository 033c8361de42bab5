// The filter builder of the browse screens: the user composes a selection criterion (SQL condition text)
// and an order for the screen's query; OK wraps the screen's base statement with them, tries it on the
// database and hands the new statement back.
#pragma once

#include "platform/db/query.h"
#include "platform/rtl/variant.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/stdctrls.h"

#include <string>
#include <vector>

namespace base {

class TF_FiltroGlobal : public ui::TForm {
    VALMO_COMPONENT_CLASS(TF_FiltroGlobal)
public:
    explicit TF_FiltroGlobal(rtl::TComponent* owner) : ui::TForm(owner) {}

    // One parameter of the caller's query: its value, name and data type.
    struct ParameterValue {
        rtl::Variant value;
        std::string name;
        db::TFieldType dataType = db::TFieldType::ftUnknown;
    };

    // Set by the caller before Filtro: the statement every filter starts from and a condition joined to
    // the criterion with AND. The caller also presets MemoWhere (the last criterion) and the items of
    // ListFieldOrderSelect (the last order: field names, each optionally followed by " desc") and reads
    // them back afterwards.
    std::string SQL_MAINTABLE;
    std::string CONDICAO_EXTRA;
    // Filled by Filtro and OK: the statement built and the caller's parameters it needs.
    std::string ResultCommand;
    std::vector<ParameterValue> ParametersValues;
    int ParametersCount = 0;

    // Takes the query's parameters and fields, then shows the dialog: returns the new statement on OK, the
    // query's current SQL text otherwise. With oculto the OK step runs at once without showing anything;
    // a statement it refuses then ends the call with the silent abort after its message.
    std::string Filtro(db::TQuery& MainTable, bool Oculto);

    ui::TPageControl* PageControl1 = nullptr;
    ui::TListBox* ListFieldOrder = nullptr;
    ui::TListBox* ListFieldOrderSelect = nullptr;
    ui::TMemo* MemoWhere = nullptr;
    ui::TListBox* ListFieldWhere = nullptr;
    ui::TCheckBox* ckDesc = nullptr;
    ui::TSpeedButton* B_adiciona = nullptr;
    ui::TSpeedButton* B_Remove = nullptr;
    ui::TSpeedButton* B_OK = nullptr;
    db::TQuery* Query1 = nullptr;

    void B_OKClick(rtl::TComponent* sender);
    void B_CancelaClick(rtl::TComponent* sender);
    void B_adicionaClick(rtl::TComponent* sender);
    void B_RemoveClick(rtl::TComponent* sender);
    void ListFieldOrderDblClick(rtl::TComponent* sender);
    void ListFieldOrderSelectDblClick(rtl::TComponent* sender);
    void SpeedButton1Click(rtl::TComponent* sender);
    void SpeedButton2Click(rtl::TComponent* sender);
    // The six comparisons, the parentheses, AND and OR, the three LIKE patterns and the range.
    void ComparacaoClick(rtl::TComponent* sender);
    void SpeedButton4Click(rtl::TComponent* sender);
    void SpeedButton5Click(rtl::TComponent* sender);
    void SpeedButton9Click(rtl::TComponent* sender);
    void SpeedButton8Click(rtl::TComponent* sender);
    void SpeedButton7Click(rtl::TComponent* sender);
    void SpeedButton11Click(rtl::TComponent* sender);
    void SpeedButton10Click(rtl::TComponent* sender);
    void SpeedButton12Click(rtl::TComponent* sender);

private:
    // The selected field of ListFieldWhere; empty when none is selected.
    std::string CampoSelecionado() const;
    // The value as the criterion writes it for the field's class.
    std::string FormataValor(const std::string& campo, const std::string& valor) const;
    void Acrescenta(const std::string& texto);
    void InsereLike(int modo);

    db::TQuery* MTable = nullptr;
    std::string StrWhere;
};

} // namespace base
