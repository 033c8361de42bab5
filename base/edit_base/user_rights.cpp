// The user's rights read from VALMO.PKG_VALMO and the refusal of an action without its right.
#include "base/edit_base/user_rights.h"

#include "platform/db/query.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/dialogs.h"

#include <string>

namespace base {

// Queries the database for three prohibition flags and turns a forbidden action into a warning
// followed by a silent abort. ExigeDireito runs a fresh query on each call, picks the flag that
// belongs to the action and, if it is set, calls RecusaAcao, which does not return.
DireitosUsuario LeDireitosUsuario() {
    db::TQuery query(nullptr);
    query.SetDatabaseName("Data_Base");
    query.SQL().SetText("SELECT NVL(valmo.pkg_valmo.get_NO_INSERT,0) NO_INSERT, "
                        "NVL(valmo.pkg_valmo.get_NO_UPDATE,0) NO_UPDATE, "
                        "NVL(valmo.pkg_valmo.get_NO_DELETE,0) NO_DELETE from DUAL");
    query.Open();
    DireitosUsuario direitos;
    // NVL turns a null into 0, so a right that has no value forbids nothing.
    direitos.NO_Insert = query.FieldByName("NO_INSERT").AsInteger() == 1;
    direitos.NO_Update = query.FieldByName("NO_UPDATE").AsInteger() == 1;
    direitos.NO_Delete = query.FieldByName("NO_DELETE").AsInteger() == 1;
    return direitos;
}

void RecusaAcao(Acao acao) {
    const char* verbo = acao == Acao::Inclusao ? "incluir" : acao == Acao::Alteracao ? "alterar" : "excluir";
    ui::MessageDlg(std::string("Usuário sem permissão para ") + verbo + " registros.", ui::TMsgDlgType::mtWarning,
                   ui::mbOK);
    // Leaves by exception, so the caller's remaining steps do not run.
    rtl::Abort();
}

void ExigeDireito(Acao acao) {
    const DireitosUsuario direitos = LeDireitosUsuario();
    const bool recusada = acao == Acao::Inclusao    ? direitos.NO_Insert
                          : acao == Acao::Alteracao ? direitos.NO_Update
                                                    : direitos.NO_Delete;
    if (recusada) RecusaAcao(acao);
}

} // namespace base
