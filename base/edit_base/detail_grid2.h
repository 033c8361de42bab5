// The base of the modal edit dialogs: it edits the current row of a browse screen's cached-update query in
// place, saves it with Grava (post, apply the cached updates and call the commit hook inside a database
// transaction), asks before closing with unsaved changes, and opens read-only for a user without the
// change right. The rights are read again at the moment a row is written.
#pragma once

#include "base/edit_base/user_rights.h"
#include "platform/db/query.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"
#include "platform/ui/stdctrls.h"

#include <array>
#include <exception>
#include <string>

namespace base {

// Called inside the save's transaction once the cached updates are applied: False after a save, True
// after a delete. What it raises rolls the transaction back.
using TOnCommit = void (*)(bool exclusao);

// One component state that read-only mode remembers; entry 0 keeps the form's OnShow handler.
struct TSavedObject {
    rtl::TComponent* SavedObject = nullptr;
    std::string SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
    ui::TNotifyEvent OnShow;
};

class TF_DetailGrid2 : public ui::TForm {
    VALMO_COMPONENT_CLASS(TF_DetailGrid2)
public:
    explicit TF_DetailGrid2(rtl::TComponent* owner) : ui::TForm(owner) {}

    ui::TPopupMenu* PopupMenu1 = nullptr;
    ui::TMenuItem* Novo1 = nullptr;
    ui::TMenuItem* Grava1 = nullptr;
    ui::TMenuItem* Sair1 = nullptr;
    ui::TSpeedButton* B_Novo = nullptr;
    ui::TSpeedButton* B_Grava = nullptr;
    ui::TSpeedButton* B_Sair = nullptr;

    // The caller's query being edited (cached updates; not owned).
    db::TQuery* MainTable = nullptr;
    // The control focused when the dialog shows; set by the descendant.
    ui::TWinControl* FirstTabField = nullptr;
    bool NO_Insert = false, NO_Update = false, NO_Delete = false;
    TOnCommit OnCommit = nullptr;

    // New record: refused (warning and silent abort) without the insert right, or without the update right
    // for a row added to the record its owning edit screen is changing; else inserts a row and shows the
    // dialog; an insert or edit left afterwards, or an insert whose start failed, is cancelled.
    void NovoRegistro(db::TQuery& MTable);
    // Changes the current record; read-only without the change right.
    void AlteraRegistro(db::TQuery& MTable);
    // Deletes the current record after confirmation, in one transaction with the commit hook; refused
    // without the delete right. A failure is rolled back, the cached updates cancelled and the error passed on.
    void ExcluiRegistro(db::TQuery& MTable);
    // Shows the current record with saving disabled.
    void ConsultaRegistro(db::TQuery& MTable);

    // Inserts a row into MainTable.
    virtual void Novo();
    // Saves MainTable in one transaction with the commit hook; refused without the right to write the row
    // (insert for a new row, update for a changed one or for a row added to the record its owning edit
    // screen is changing). A failure is rolled back, MainTable goes back into edit state and the error is
    // passed on.
    virtual void Grava();
    // The save of the Grava button and of Yes on close: Grava here; a descendant with checks of its own
    // returns False when they refuse the save (having said why), and the dialog stays open.
    virtual bool GravaConfirmada();
    void Altera();
    void Cancela();
    // Lets the focused data-aware edit write its pending text and run its exit handler once.
    void ExecutaOnExit();

    void FormCreate(rtl::TComponent* sender);
    void FormShow(rtl::TComponent* sender);
    void FormClose(rtl::TComponent* sender, ui::TCloseAction& action);
    void FormActivate(rtl::TComponent* sender);
    void FormKeyPress(rtl::TComponent* sender, char32_t& key);
    void B_NovoClick(rtl::TComponent* sender);
    void B_GravaClick(rtl::TComponent* sender);
    void B_SairClick(rtl::TComponent* sender);
    void Novo1Click(rtl::TComponent* sender);
    void Grava1Click(rtl::TComponent* sender);
    void Sair1Click(rtl::TComponent* sender);

private:
    static constexpr int kSavedObjects = 513;
    void LeDireitos();
    // The right a new row needs: insert, or update when the row belongs to the record being changed.
    Acao AcaoDeInclusao() const;
    // Gives back what read-only mode remembered and forgets it.
    void RestauraObjetos();
    void Remember(rtl::TComponent* component, bool enabled, bool readOnly);
    // Shows the dialog modally, then passes on the error of a save chosen while closing.
    void MostraModal();
    // Cancels an insert or edit that the dialog left.
    void CancelaPendente();
    // Runs one write of MainTable (apply and hook) in the database's transaction.
    template <typename Write, typename Undo> void Transacao(Write write, Undo undo);

    std::array<TSavedObject, kSavedObjects> SavedObjects{};
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
    std::exception_ptr closeError_;
};

} // namespace base
