// The host's return form as the readers see it: its members reached by name, never through host headers.
#pragma once

#include "platform/db/dataset.h"
#include "platform/db/query.h"
#include "platform/ui/form.h"
#include "platform/ui/stdctrls.h"

#include <string>

namespace payment_returns {

// Captions of Label8.
inline constexpr const char* kConfirmacaoPagamentos = "Confirmação de Pagamentos";
inline constexpr const char* kConfirmacaoAgendamento = "Confirmação de Agendamento";
inline constexpr const char* kConsistenciaArquivo = "Consistência de Arquivo";

class ReturnForm {
public:
    // Finds Edit2, Q_Retorno, Label8, b_processa and the property ModoRetorno; a missing one raises
    // rtl::Exception naming the form and the member.
    explicit ReturnForm(ui::TForm& form);

    std::string Path() const { return path_.Text(); }
    db::TDataSet& Rows() const { return rows_; }
    // ModoRetorno as the form held it when bound, then as the reader set it: nothing else changes it while a
    // reader runs, and each reading of the property by name costs as much as a lookup's bind.
    int Mode() const { return mode_; }
    void SetMode(int mode);
    void SetCaption(std::string caption) { caption_.SetCaption(std::move(caption)); }
    void SetProcessEnabled(bool enabled) { process_.SetEnabled(enabled); }
    // The host's Q_LocalizaPagamento, found when a reader first asks for it; missing: rtl::Exception naming it.
    db::TQuery& LocalizaPagamento() const { return form_.Member<db::TQuery>("Q_LocalizaPagamento"); }

private:
    ui::TForm& form_;
    ui::TCustomEdit& path_;
    db::TDataSet& rows_;
    ui::TControl& caption_;
    ui::TControl& process_;
    int mode_;
};

} // namespace payment_returns
