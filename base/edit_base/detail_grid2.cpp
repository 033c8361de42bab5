// The edit base's behaviour; its components are in detail_grid2.form.
#include "base/edit_base/detail_grid2.h"

#include "base/database_routines.h"
#include "base/edit_base/user_rights.h"
#include "base/forms/enter_as_tab.h"
#include "platform/i18n/translation.h"
#include "platform/ui/data/dbctrls.h"
#include "platform/ui/data/dbgrid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"

#include <utility>

namespace base {

namespace {

// Runs a modal edit dialog over a cached-update query that the caller passes in. The public
// opening methods store that query in MainTable, prepare the row where the action needs it and
// show the form. Saving and deleting go through Transacao, which ties the write and the OnCommit
// hook into one database transaction. The NO_ flags are a copy read at opening, while the writes
// ask for fresh rights through ExigeDireito. Read-only mode is requested through SaveObjectsNow,
// applied on activation and undone from SavedObjects.
void NadaAoGravar(bool) {}

bool Editando(const db::TDataSet& dataSet) { return dataSet.Editing(); }

} // namespace

// The flags are prohibitions: true means the action is refused.
void TF_DetailGrid2::LeDireitos() {
    const DireitosUsuario direitos = LeDireitosUsuario();
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
}

// Write does the database work; undo puts MainTable into a usable state after a failure and runs
// only once the rollback is done.
template <typename Write, typename Undo> void TF_DetailGrid2::Transacao(Write write, Undo undo) {
    db::TDatabase& database = MainTable->Database();
    // A transaction that is already open is joined, and the commit below then ends it.
    if (!database.InTransaction()) database.StartTransaction();
    try {
        write();
        // Tested again because the write, which includes the hook, may have ended the transaction
        // itself.
        if (database.InTransaction()) database.Commit();
    } catch (...) {
        base::DesfazTransacao(database);
        undo();
        throw;
    }
    // The cached changes are dropped only after the commit, so a write that was rolled back is
    // still pending.
    MainTable->CommitUpdates();
}

// Only an owner in dsEdit turns the insert into a change. An owner that is itself inserting, or
// that is no edit dialog, leaves it an inclusion that needs the insert right.
Acao TF_DetailGrid2::AcaoDeInclusao() const {
    const auto* tela = dynamic_cast<const TF_DetailGrid2*>(Owner());
    const bool alterando = tela && tela->MainTable && tela->MainTable->State() == db::TDataSetState::dsEdit;
    return alterando ? Acao::Alteracao : Acao::Inclusao;
}

void TF_DetailGrid2::NovoRegistro(db::TQuery& MTable) {
    LeDireitos();
    const Acao acao = AcaoDeInclusao();
    // Checked before MainTable is replaced, so a refusal leaves the form as it was.
    if (acao == Acao::Inclusao ? NO_Insert : NO_Update) RecusaAcao(acao);
    // The form may still carry the disabled controls of an earlier read-only opening; a new record
    // needs them back, and the next line keeps FormActivate from disabling them again.
    RestauraObjetos();
    MainTable = &MTable;
    SaveObjectsNow = false;
    try {
        Novo();
    } catch (...) {
        // A new record whose start failed (its key not drawn) is no record to post at the next one.
        CancelaPendente();
        throw;
    }
    MostraModal();
    CancelaPendente();
}

void TF_DetailGrid2::AlteraRegistro(db::TQuery& MTable) {
    MainTable = &MTable;
    LeDireitos();
    // Read-only mode moves the handler into entry 0, so it is fetched back here for this showing
    // to run it.
    if (!OnShow) OnShow = SavedObjects[0].OnShow;
    // This only requests read-only mode; FormActivate carries it out. The row enters edit state
    // even then, but FormClose asks nothing and CancelaPendente discards the edit.
    SaveObjectsNow = NO_Update;
    Altera();
    MostraModal();
    CancelaPendente();
}

void TF_DetailGrid2::ExcluiRegistro(db::TQuery& MTable) {
    if (ui::MessageDlg("Deseja excluir registro?", ui::TMsgDlgType::mtConfirmation, ui::mbYesNo) != ui::mrYes) return;
    MainTable = &MTable;
    // Read after the user's answer and before the transaction starts, so a refusal has nothing to
    // roll back.
    ExigeDireito(Acao::Exclusao);
    Transacao(
        [this] {
            // Delete only marks the row in the cache; ApplyUpdates sends it to the database. The
            // hook comes last so that it sees the row gone, and its exception undoes the deletion.
            MainTable->Delete();
            MainTable->ApplyUpdates();
            if (OnCommit) OnCommit(true);
        },
        [this] { Cancela(); });
}

void TF_DetailGrid2::ConsultaRegistro(db::TQuery& MTable) {
    MainTable = &MTable;
    ui::TControl* botoes[] = {B_Grava, B_Novo};
    ui::TMenuItem* itens[] = {Grava1, Novo1};
    const auto habilita = [&](bool enabled) {
        for (ui::TControl* botao : botoes)
            botao->SetEnabled(enabled);
        for (ui::TMenuItem* item : itens)
            item->Enabled = enabled;
    };
    habilita(false);
    try {
        MostraModal();
    } catch (...) {
        // MostraModal can rethrow an error, and the same form can be opened again, so the controls
        // are enabled on this path too.
        habilita(true);
        throw;
    }
    habilita(true);
}

void TF_DetailGrid2::Novo() { MainTable->Insert(); }

void TF_DetailGrid2::Grava() {
    if (!MainTable) throw rtl::Exception(Name() + ": MainTable não foi informada");
    // The focused edit must hand over its text before the row is posted, or the last typed value
    // would be missing from the save.
    ExecutaOnExit();
    const bool novo = MainTable->UpdateStatus() == db::TUpdateStatus::usInserted;
    // A new row added under an owner in dsEdit is checked against NO_Update, under any other owner
    // against NO_Insert. An existing row is checked against NO_Update.
    ExigeDireito(novo ? AcaoDeInclusao() : Acao::Alteracao);
    Transacao(
        [this] {
            MainTable->Post();
            MainTable->ApplyUpdates();
            if (OnCommit) OnCommit(false);
        },
        [this] { Altera(); });
}

// Failure of Grava arrives as an exception, so reaching the return means the row was saved.
bool TF_DetailGrid2::GravaConfirmada() {
    Grava();
    return true;
}

void TF_DetailGrid2::Altera() { MainTable->Edit(); }

void TF_DetailGrid2::Cancela() { MainTable->CancelUpdates(); }

// Cancels just the unposted state of the current row, whereas Cancela drops the cached updates.
void TF_DetailGrid2::CancelaPendente() {
    if (Editando(*MainTable)) MainTable->Cancel();
}

// FormClose cannot let an error out through the modal loop, so it parks it in closeError_. The
// field is cleared before showing and emptied again before the rethrow, so no error is reported
// twice.
void TF_DetailGrid2::MostraModal() {
    closeError_ = nullptr;
    ShowModal();
    if (std::exception_ptr error = std::exchange(closeError_, nullptr)) std::rethrow_exception(error);
}

void TF_DetailGrid2::ExecutaOnExit() {
    auto* edit = dynamic_cast<ui::TDBEdit*>(ActiveControl());
    if (!edit) return;
    // The handler is detached so that the loss of focus below does not run it; the explicit call
    // then makes it run once.
    const ui::TNotifyEvent handler = std::exchange(edit->OnExit, nullptr);
    const auto devolve = [&] {
        edit->OnExit = handler;
        // The exit handler may have disabled or hidden the edit, so focus returns only if it can
        // be taken.
        if (edit->CanFocus()) SetActiveControl(edit);
    };
    try {
        SetActiveControl(nullptr);
        if (handler) handler(edit);
    } catch (...) {
        devolve();
        throw;
    }
    devolve();
}

// There is no bounds check here: the loop in FormActivate must stop before the array is full.
void TF_DetailGrid2::Remember(rtl::TComponent* component, bool enabled, bool readOnly) {
    TSavedObject& entry = SavedObjects[SavedObjectsCount++];
    entry.SavedObject = component;
    entry.SavedClass = component->ClassName();
    entry.Enabled = enabled;
    entry.ReadOnly = readOnly;
}

void TF_DetailGrid2::RestauraObjetos() {
    // With nothing remembered, entry 0 holds no current handler and OnShow must stay untouched.
    if (SavedObjectsCount == 0) return;
    OnShow = SavedObjects[0].OnShow;
    for (int i = 1; i < SavedObjectsCount; ++i) {
        const TSavedObject& entry = SavedObjects[i];
        // The class name recorded by Remember decides the cast, so the names here must match those
        // in FormActivate.
        if (entry.SavedClass == "TSpeedButton")
            static_cast<ui::TSpeedButton*>(entry.SavedObject)->SetEnabled(entry.Enabled);
        else if (entry.SavedClass == "TMenuItem")
            static_cast<ui::TMenuItem*>(entry.SavedObject)->Enabled = entry.Enabled;
        else if (entry.SavedClass == "TDBGrid")
            static_cast<ui::TDBGrid*>(entry.SavedObject)->ReadOnly = entry.ReadOnly;
    }
    SavedObjectsCount = 0;
}

void TF_DetailGrid2::FormCreate(rtl::TComponent*) {
    OnCommit = NadaAoGravar;
    SavedObjectsCount = 0;
    rtl::TComponent* dispatcher = ui::Screen().FindGlobalComponent("DataModule_Library.siLangDispatcher_Main");
    // Without a dispatcher the cast gives null and the form keeps its own texts.
    if (auto* main = dynamic_cast<i18n::TsiLangDispatcher*>(dispatcher)) {
        auto& lang = Member<i18n::TsiLang>("siLang_F_DetailGrid2");
        lang.SetDispatcher(main);
        lang.SetActiveLanguage(main->ActiveLanguage());
    }
}

void TF_DetailGrid2::FormShow(rtl::TComponent*) {
    try {
        if (FirstTabField && FirstTabField->Enabled() && FirstTabField->CanFocus()) FirstTabField->SetFocus();
    } catch (const rtl::Exception&) {
        // a control that cannot take the focus leaves the focus where it is
    }
}

void TF_DetailGrid2::FormClose(rtl::TComponent*, ui::TCloseAction& action) {
    // Returning without touching action lets the form close.
    if (!MainTable || NO_Update || !MainTable->CachedUpdates()) return;
    // What is still typed in the focused edit counts as a change too.
    if (MainTable->Active()) MainTable->UpdateRecord();
    // Either sign of a change is enough to ask the question.
    if (!MainTable->UpdatesPending() && !DadosAlterados(MainTable)) return;
    switch (ui::MessageDlg("Dados alterados. Deseja gravar o registro?", ui::TMsgDlgType::mtConfirmation,
                           ui::mbYesNoCancel)) {
    case ui::mrYes:
        try {
            if (!GravaConfirmada()) action = ui::TCloseAction::caNone;
        } catch (...) {
            // Only MostraModal rethrows a parked error, so a form shown non-modally must let it
            // through at once.
            if (!Modal()) throw;
            closeError_ = std::current_exception(); // the dialog closes and its opening passes the error on
        }
        break;
    case ui::mrNo:
        Cancela();
        break;
    default:
        action = ui::TCloseAction::caNone;
    }
}

void TF_DetailGrid2::FormActivate(rtl::TComponent*) {
    if (!SaveObjectsNow) return;
    if (!Visible()) Show();
    // Restoring first keeps the remembered states true: otherwise a second read-only opening would
    // record the buttons as disabled and later restore them so.
    RestauraObjetos();
    SavedObjects[0] = TSavedObject{};
    SavedObjects[0].OnShow = std::exchange(OnShow, nullptr);
    SavedObjectsCount = 1;
    // Of the 513 entries one holds OnShow, which leaves 512 for components; the limit also keeps
    // Remember inside the array.
    for (int i = 0; i < ComponentCount() && SavedObjectsCount < kSavedObjects; ++i) {
        rtl::TComponent* component = Components(i);
        const std::string& classe = component->ClassName();
        // The exit button, like the exit menu item below, stays enabled so the user can leave.
        if (classe == "TSpeedButton" && component != B_Sair) {
            auto* botao = static_cast<ui::TSpeedButton*>(component);
            Remember(botao, botao->Enabled(), false);
            botao->SetEnabled(false);
        } else if (classe == "TMenuItem" && component != Sair1) {
            auto* item = static_cast<ui::TMenuItem*>(component);
            Remember(item, item->Enabled, false);
            item->Enabled = false;
        } else if (classe == "TDBGrid") {
            auto* grid = static_cast<ui::TDBGrid*>(component);
            // Only ReadOnly is changed and restored for a grid, so the enabled value passed is a
            // filler.
            Remember(grid, false, grid->ReadOnly);
            grid->ReadOnly = true;
        }
    }
    SaveObjectsNow = false;
}

void TF_DetailGrid2::FormKeyPress(rtl::TComponent*, char32_t& key) { EnterAsTab(*this, key, MemoEnter::StaysInMemo); }

void TF_DetailGrid2::B_NovoClick(rtl::TComponent* sender) {
    // Asked before saving, so a user without the insert right does not save the current row by
    // this button.
    ExigeDireito(Acao::Inclusao);
    Grava();
    Novo();
    // Runs the show handler again so that it prepares the form for the new row.
    if (OnShow) OnShow(sender);
}

void TF_DetailGrid2::B_GravaClick(rtl::TComponent*) {
    // A refused or failed save never reaches Close, and the dialog stays open.
    if (GravaConfirmada()) Close();
}

void TF_DetailGrid2::B_SairClick(rtl::TComponent*) { Close(); }

void TF_DetailGrid2::Novo1Click(rtl::TComponent*) { B_Novo->Click(); }

void TF_DetailGrid2::Grava1Click(rtl::TComponent*) { B_Grava->Click(); }

void TF_DetailGrid2::Sair1Click(rtl::TComponent*) { B_Sair->Click(); }

// Handlers and component fields are registered under text names, so renaming a member means
// changing its string and the form that uses it.
VALMO_DEFINE_CLASS(TF_DetailGrid2, ui::TForm, [](rtl::ClassInfo& c) {
    c.Method<TF_DetailGrid2>("FormCreate", &TF_DetailGrid2::FormCreate);
    c.Method<TF_DetailGrid2>("FormShow", &TF_DetailGrid2::FormShow);
    c.Method<TF_DetailGrid2>("FormClose", &TF_DetailGrid2::FormClose);
    c.Method<TF_DetailGrid2>("FormActivate", &TF_DetailGrid2::FormActivate);
    c.Method<TF_DetailGrid2>("FormKeyPress", &TF_DetailGrid2::FormKeyPress);
    c.Method<TF_DetailGrid2>("B_NovoClick", &TF_DetailGrid2::B_NovoClick);
    c.Method<TF_DetailGrid2>("B_GravaClick", &TF_DetailGrid2::B_GravaClick);
    c.Method<TF_DetailGrid2>("B_SairClick", &TF_DetailGrid2::B_SairClick);
    c.Method<TF_DetailGrid2>("Novo1Click", &TF_DetailGrid2::Novo1Click);
    c.Method<TF_DetailGrid2>("Grava1Click", &TF_DetailGrid2::Grava1Click);
    c.Method<TF_DetailGrid2>("Sair1Click", &TF_DetailGrid2::Sair1Click);
    c.Field<TF_DetailGrid2>("PopupMenu1", &TF_DetailGrid2::PopupMenu1);
    c.Field<TF_DetailGrid2>("Novo1", &TF_DetailGrid2::Novo1);
    c.Field<TF_DetailGrid2>("Grava1", &TF_DetailGrid2::Grava1);
    c.Field<TF_DetailGrid2>("Sair1", &TF_DetailGrid2::Sair1);
    c.Field<TF_DetailGrid2>("B_Novo", &TF_DetailGrid2::B_Novo);
    c.Field<TF_DetailGrid2>("B_Grava", &TF_DetailGrid2::B_Grava);
    c.Field<TF_DetailGrid2>("B_Sair", &TF_DetailGrid2::B_Sair);
})

} // namespace base
