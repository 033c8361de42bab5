// The host's invoice form as the duplicata printouts see it: its members reached by name, never through
// host headers; a missing one raises rtl::Exception naming the form and the member.
#pragma once

#include "platform/db/query.h"
#include "platform/print/extenso.h"
#include "platform/print/rdprint.h"
#include "platform/ui/form.h"

#include <array>
#include <string>
#include <string_view>

namespace document_printing {

class DuplicataForm {
public:
    explicit DuplicataForm(ui::TForm& form) : form_(form) {}

    ui::TForm& Form() const { return form_; }
    db::TDataSet& Notas() const { return form_.Member<db::TDataSet>("Q_Nota_Faturada"); }
    db::TQuery& Duplicatas() const { return form_.Member<db::TQuery>("Q_Duplicata"); }
    db::TQuery& VerificaRomaneio() const { return form_.Member<db::TQuery>("Q_Verifica_Romaneio"); }
    db::TQuery& DuplicatasRomaneio() const { return form_.Member<db::TQuery>("Q_Duplicata_Romaneio"); }
    db::TQuery& Observacoes() const { return form_.Member<db::TQuery>("Q_Observacao"); }
    print::TRDprint& Impressora() const { return form_.Member<print::TRDprint>("RDprint1"); }
    print::TExtenso& Extenso() const { return form_.Member<print::TExtenso>("Extenso1"); }

    std::string SqlBase() const;
    void SetSqlBase(const std::string& sql);
    std::string CondicoesEspeciais() const;
    void SetCondicoesEspeciais(const std::string& line);
    bool CondicoesPerguntadas() const;
    void SetCondicoesPerguntadas(bool asked);
    // How many duplicatas the call marked printed, for the host to report the call's own work.
    void SetDuplicatasMarcadas(int marcadas);

    // Stores the amount-in-words text in the form's field and its three pieces of `width` characters in
    // the form's three line fields; returns the pieces (empty where the text does not reach).
    std::array<std::string, 3> GuardaExtenso(const std::string& text, int width);

private:
    ui::TForm& form_;
};

} // namespace document_printing
