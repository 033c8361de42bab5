// The connected user's rights on the current screen (VALMO.PKG_VALMO), read by the browse and edit bases,
// and the refusal of an action the user has no right to.
#pragma once

namespace base {

struct DireitosUsuario {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// Reads NO_INSERT, NO_UPDATE and NO_DELETE on "Data_Base" now; each is set exactly when its value is 1.
// Database errors reach the caller.
DireitosUsuario LeDireitosUsuario();

enum class Acao { Inclusao, Alteracao, Exclusao };

// Shows the warning that the user may not do the action and ends with the silent abort.
[[noreturn]] void RecusaAcao(Acao acao);

// Reads the rights now and refuses the action (RecusaAcao) when the user may not do it.
void ExigeDireito(Acao acao);

} // namespace base
