// The library's preview window: a report in a viewer with page navigation, a page box, a zoom list, a
// status line and printing.
#pragma once

#include "base/preview/num_edit.h"
#include "platform/report/quickrep.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/menus.h"
#include "platform/ui/report_viewer.h"

namespace base {

class TF_Preview : public ui::TForm {
    VALMO_COMPONENT_CLASS(TF_Preview)
public:
    explicit TF_Preview(rtl::TComponent* owner) : ui::TForm(owner) {}

    ui::TppViewer* ppViewer1 = nullptr;
    ui::TPanel* Panel1 = nullptr;
    ui::TLabel* Label1 = nullptr;
    ui::TLabel* L_Status = nullptr;
    ui::TToolBar* ToolBar1 = nullptr;
    ui::TToolButton* B_Imprime = nullptr;
    ui::TToolButton* ToolButton7 = nullptr;
    ui::TToolButton* B_Sair = nullptr;
    ui::TPanel* Panel4 = nullptr;
    ui::TPanel* Panel2 = nullptr;
    ui::TSpeedButton* SpeedButton3 = nullptr;
    ui::TSpeedButton* SpeedButton4 = nullptr;
    ui::TSpeedButton* SpeedButton5 = nullptr;
    ui::TSpeedButton* SpeedButton6 = nullptr;
    TNumEdit* NumEdit1 = nullptr;
    ui::TLabel* Label2 = nullptr;
    ui::TPanel* Panel3 = nullptr;
    ui::TLabel* Label3 = nullptr;
    ui::TPopupMenu* PopupMenu1 = nullptr;
    ui::TMenuItem* Imprime1 = nullptr;
    ui::TMenuItem* N1 = nullptr;
    ui::TMenuItem* Irparapgina1 = nullptr;
    ui::TMenuItem* Zoom1 = nullptr;
    ui::TMenuItem* N3 = nullptr;
    ui::TMenuItem* Sair1 = nullptr;
    ui::TComboBox* AdrockComboBox1 = nullptr;

    // Binds the report (which the caller keeps) to the viewer and shows the window modally; the report is
    // laid out when the page box first takes the focus, as the window shows.
    void Execute(report::TQuickRep& report);

    void FormShow(rtl::TComponent* sender);
    void NumEdit1Enter(rtl::TComponent* sender);
    void NumEdit1Exit(rtl::TComponent* sender);
    void NumEdit1KeyDown(rtl::TComponent* sender, uint16_t& key, ui::TShiftState shift);
    void ppViewer1PageChange(rtl::TComponent* sender);
    void ppViewer1StatusChange(rtl::TComponent* sender);
    void AdrockComboBox1Change(rtl::TComponent* sender);
    void B_ImprimeClick(rtl::TComponent* sender);
    void B_SairClick(rtl::TComponent* sender);
    void SpeedButton3Click(rtl::TComponent* sender);
    void SpeedButton4Click(rtl::TComponent* sender);
    void SpeedButton5Click(rtl::TComponent* sender);
    void SpeedButton6Click(rtl::TComponent* sender);
    void Imprime1Click(rtl::TComponent* sender);
    void Irparapgina1Click(rtl::TComponent* sender);
    void Zoom1Click(rtl::TComponent* sender);
    void Sair1Click(rtl::TComponent* sender);

private:
    report::TQuickRep* report_ = nullptr;
    bool Executed = false;
};

} // namespace base
