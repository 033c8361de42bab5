// The base of the small dialogs that collect a report's options and preview or print it: the Visualiza
// and Imprime buttons, enabled by the database's rights, with a re-entry guard in front of the handlers
// that the descendant's resource binds to them.
#pragma once

#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"

namespace base {

class TF_Print_Form : public ui::TForm {
    VALMO_COMPONENT_CLASS(TF_Print_Form)
public:
    explicit TF_Print_Form(rtl::TComponent* owner) : ui::TForm(owner) {}

    ui::TPrintDialog* PrintDialog1 = nullptr;
    ui::TPopupMenu* PopupMenu1 = nullptr;
    ui::TMenuItem* Visualiza1 = nullptr;
    ui::TMenuItem* Imprime1 = nullptr;
    ui::TMenuItem* N1 = nullptr;
    ui::TMenuItem* Sair1 = nullptr;
    ui::TPanel* Panel_ToolBar = nullptr;
    ui::TPanel* Panel_TopToolBar = nullptr;
    ui::TToolBar* ToolBar1 = nullptr;
    ui::TToolButton* B_Visualiza = nullptr;
    ui::TToolButton* B_Imprime = nullptr;
    ui::TToolButton* ToolButton7 = nullptr;
    ui::TToolButton* B_Sair = nullptr;
    ui::TBevel* Bevel_Panel = nullptr;

    // Keeps the handlers the resources bound to B_Visualiza and B_Imprime and puts the guard in front of
    // each. Descendants call these three first from their own handlers of the same names.
    void FormCreate(rtl::TComponent* sender);
    // Enables both buttons by the right "print" on the form (TemPermissao).
    void FormShow(rtl::TComponent* sender);
    // Enter as Tab, memos included; in a data grid, the next column.
    void FormKeyPress(rtl::TComponent* sender, char32_t& key);
    // Empty; a descendant's handler of the same name calls them first and then builds its report.
    void B_VisualizaClick(rtl::TComponent* sender);
    void B_ImprimeClick(rtl::TComponent* sender);
    void B_SairClick(rtl::TComponent* sender);
    // The printer dialog, for a descendant that adds a set-up button.
    void B_ConfiguraClick(rtl::TComponent* sender);

private:
    // The guard: the focused control gives up the focus; while a kept handler runs, a click ends in the
    // silent abort; otherwise the handler runs with the flag set, cleared also when it fails.
    void Guarda(const ui::TNotifyEvent& handler, rtl::TComponent* sender);

    bool BotaoClicado = false;
    ui::TNotifyEvent EventoVisualizaFilho;
    ui::TNotifyEvent EventoImprimeFilho;
};

} // namespace base
