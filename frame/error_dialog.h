// The error dialog: the library's application object's exception handler once DBSync has installed it. It
// shows the database's translation of the raw message and keeps the raw text for a copy to the clipboard;
// an error of the on-line accounting ("CTB_ONLINE") lists the accounting inconsistencies instead.
#pragma once

#include "platform/rtl/exceptions.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"
#include "platform/ui/stdctrls.h"

#include <string>

namespace frame {

class TF_Erro : public ui::TForm {
    VALMO_COMPONENT_CLASS(TF_Erro)
public:
    explicit TF_Erro(rtl::TComponent* owner) : ui::TForm(owner) {}

    ui::TImage* Image1 = nullptr;
    ui::TSpeedButton* SpeedButton1 = nullptr;
    ui::TImage* Image2 = nullptr;
    ui::TMemo* Memo1 = nullptr;
    ui::TPopupMenu* PopupMenu1 = nullptr;
    ui::TMenuItem* Copiarinformaestcnicas1 = nullptr;
    ui::TMenuItem* Fechar1 = nullptr;

    // Shows the translated message modally and returns when the dialog is closed; a translation that
    // cannot be read shows the raw message. A "CTB_ONLINE" message records, lists and clears the
    // accounting inconsistencies (a failure of those statements leaves the call) and shows the translated
    // message only when none was recorded. The silent abort never reaches it: the application object
    // drops it first.
    void Translate(rtl::TComponent* sender, const rtl::Exception& e);

    // Closes the dialog (modal result OK).
    void SpeedButton1Click(rtl::TComponent* sender);
    // Puts the shown and the raw message on the clipboard between their marker lines.
    void Copiarinformaestcnicas1Click(rtl::TComponent* sender);

private:
    void ShowTranslated(const std::string& message);
    // True when the screen listed some inconsistency.
    bool ListInconsistencies();

    std::string sMensagemTecnica;
};

} // namespace frame
