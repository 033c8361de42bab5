// The dialog that puts cheque movements of the chosen account back into the screen's list: unprinted ones,
// or printed ones of a period.
#pragma once

#include "base/forms/single_form.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/data/dbgrid.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"

namespace document_printing {

class TF_Impressao_Cheque_Ferlane;

class TF_Impressao_Cheque_Adiciona_Ferlane : public base::TF_Single_Form {
    VALMO_COMPONENT_CLASS(TF_Impressao_Cheque_Adiciona_Ferlane)
public:
    explicit TF_Impressao_Cheque_Adiciona_Ferlane(rtl::TComponent* owner) : base::TF_Single_Form(owner) {}

    ui::TRadioGroup* AdrockRadioGroup1 = nullptr;
    ui::TDateTimeEdit* AdrockDateTimeEdit1 = nullptr;
    ui::TDateTimeEdit* AdrockDateTimeEdit2 = nullptr;
    ui::TSpeedButton* b_executa = nullptr;
    ui::TSpeedButton* b_cancela = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr;
    db::TDataSource* DS_Consulta = nullptr;
    db::TQuery* Q_Nao_Impresso = nullptr;
    db::TQuery* Q_Impresso = nullptr;
    // The screen whose list the chosen cheques enter; set before the dialog is shown.
    TF_Impressao_Cheque_Ferlane* Tela = nullptr;

    void FormCreate(rtl::TComponent* sender);
    void AdrockRadioGroup1Click(rtl::TComponent* sender);
    void b_executaClick(rtl::TComponent* sender);
    // The OK button: the grid's current movement enters the list; the dialog stays open.
    void B_SairClick(rtl::TComponent* sender);
    void DBGrid1DblClick(rtl::TComponent* sender);
    void b_cancelaClick(rtl::TComponent* sender);

private:
    void Reabre(db::TQuery& consulta);
};

} // namespace document_printing
