// The error dialog; its components are in error_dialog.form.
#include "frame/error_dialog.h"

#include "frame/accounting_inconsistencies/processar_contabilizacao_inconsistencia.h"
#include "platform/db/query.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_loader.h"

#include <exception>

namespace frame {

namespace {

// Shows an error to the user as the database words it, or, for a message carrying the marker
// below, the list of accounting inconsistencies behind it. Translate tries ListInconsistencies
// first and falls back to ShowTranslated when no rows are found. ShowTranslated keeps the raw
// message in sMensagemTecnica, so the copy command can put both texts on the clipboard.
constexpr const char* kContabilizacaoOnline = "CTB_ONLINE";

void ExecBlock(const char* block) {
    db::TQuery query(nullptr);
    query.SetDatabaseName("Data_Base");
    query.SQL().Add(block);
    query.ExecSQL();
}

} // namespace

void TF_Erro::Translate(rtl::TComponent*, const rtl::Exception& e) {
    const std::string message = e.Message();
    // The marker may stand anywhere in the message, but its case must match. The list is built
    // only when the marker is found.
    if (message.find(kContabilizacaoOnline) != std::string::npos && ListInconsistencies()) return;
    ShowTranslated(message);
}

void TF_Erro::ShowTranslated(const std::string& message) {
    sMensagemTecnica = message;
    std::string shown;
    try {
        rtl::ComponentPtr<db::TQuery> query(new db::TQuery(this));
        query->SetDatabaseName("Data_Base");
        query->SQL().Add("select valmo.pkg_erro.mensagem_erro(:1) mensagem from dual");
        // Binding the message keeps quotes inside it from breaking the statement.
        query->ParamByName("1").SetAsString(message);
        query->Open();
        shown = query->FieldByName("mensagem").AsString();
    } catch (const std::exception&) {
        // A failing translation (a lost connection) must not hide the error itself.
        shown = message;
    }
    Memo1->SetText(shown);
    ShowModal();
}

bool TF_Erro::ListInconsistencies() {
    // Has to run before the query is opened below, which reads what this block recorded.
    ExecBlock("BEGIN  VALMO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
    TF_ProcessarContabilizacaoInconsistencia* screen = nullptr;
    bool listed = false;
    std::exception_ptr failure;
    try {
        screen = &ui::CreateForm<TF_ProcessarContabilizacaoInconsistencia>(Application());
        // Closing first makes Open run the query afresh, even if loading the form had left it
        // open.
        screen->Q_Inconsistencia->Close();
        screen->Q_Inconsistencia->Open();
        listed = !screen->Q_Inconsistencia->IsEmpty();
        if (listed) screen->ShowModal();
    } catch (...) {
        // The exception is held back so that the screen is released and the recorded rows are
        // cleared on failure too; it is raised again after both.
        failure = std::current_exception();
    }
    if (screen) screen->Release();
    // Comes after ShowModal has returned, so the rows exist while the user views or prints them,
    // and the next error starts with an empty list.
    ExecBlock("BEGIN  VALMO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
              "VALMO_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
    if (failure) std::rethrow_exception(failure);
    return listed;
}

void TF_Erro::SpeedButton1Click(rtl::TComponent*) { SetModalResult(ui::mrOk); }

void TF_Erro::Copiarinformaestcnicas1Click(rtl::TComponent*) {
    rtl::TStringList text;
    text.Add("****** Mensagem Exibida ******");
    text.Add(Memo1->Text());
    text.Add("");
    text.Add("****** Mensagem Técnica ******");
    // The untranslated message, which differs from the memo's text whenever the database supplied
    // a translation.
    text.Add(sMensagemTecnica);
    ui::Clipboard().SetAsText(text.Text());
}

VALMO_DEFINE_CLASS(TF_Erro, ui::TForm, [](rtl::ClassInfo& c) {
    c.Method<TF_Erro>("SpeedButton1Click", &TF_Erro::SpeedButton1Click);
    c.Method<TF_Erro>("Copiarinformaestcnicas1Click", &TF_Erro::Copiarinformaestcnicas1Click);
    c.Field<TF_Erro>("Image1", &TF_Erro::Image1);
    c.Field<TF_Erro>("SpeedButton1", &TF_Erro::SpeedButton1);
    c.Field<TF_Erro>("Image2", &TF_Erro::Image2);
    c.Field<TF_Erro>("Memo1", &TF_Erro::Memo1);
    c.Field<TF_Erro>("PopupMenu1", &TF_Erro::PopupMenu1);
    c.Field<TF_Erro>("Copiarinformaestcnicas1", &TF_Erro::Copiarinformaestcnicas1);
    c.Field<TF_Erro>("Fechar1", &TF_Erro::Fechar1);
})

} // namespace frame
