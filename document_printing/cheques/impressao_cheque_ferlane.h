// The cheque printing screen: the unnumbered cheque movements copied into the scratch table WORK_CHEQUE,
// the choice of bank, agency and account, the account's list with its add, modify, delete and select-all,
// and the numbering pass over a range of cheque numbers with its faces, backs, copies and list of issued
// cheques (impressao_cheque_faces.cpp, impressao_cheque_copies.cpp, impressao_cheque_reports.cpp).
#pragma once

#include "base/forms/single_form.h"
#include "document_printing/cheques/cheque_numbers_seen.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/print/extenso.h"
#include "platform/print/rdprint.h"
#include "platform/ui/containers.h"
#include "platform/ui/data/dbctrls.h"
#include "platform/ui/data/dbgrid.h"
#include "platform/ui/edits.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>

namespace document_printing {

class TF_Impressao_Cheque_Modifica_Ferlane;

class TF_Impressao_Cheque_Ferlane : public base::TF_Single_Form {
    VALMO_COMPONENT_CLASS(TF_Impressao_Cheque_Ferlane)
public:
    explicit TF_Impressao_Cheque_Ferlane(rtl::TComponent* owner) : base::TF_Single_Form(owner) {}

    ui::TSpinEdit* AdrockSpinEdit1 = nullptr; // bank code
    ui::TEdit* Edit2 = nullptr;               // bank name
    ui::TEdit* Edit1 = nullptr;               // agency code
    ui::TEdit* Edit3 = nullptr;               // agency name
    ui::TSpinEdit* AdrockSpinEdit2 = nullptr; // account number
    ui::TEdit* Edit4 = nullptr;               // account name
    ui::TSpinEdit* AdrockSpinEdit3 = nullptr; // first number of the range
    ui::TSpinEdit* AdrockSpinEdit4 = nullptr; // last number of the range
    ui::TSpeedButton* b_conta = nullptr;
    ui::TSpeedButton* SpeedButton3 = nullptr;
    ui::TSpeedButton* SpeedButton4 = nullptr;
    ui::TSpeedButton* b_executa = nullptr;
    ui::TSpeedButton* b_adiciona = nullptr;
    ui::TSpeedButton* b_modifica = nullptr;
    ui::TSpeedButton* b_exclui = nullptr;
    ui::TSpeedButton* B_Print = nullptr;
    ui::TSpeedButton* b_verso = nullptr;
    ui::TSpeedButton* SpeedButton1 = nullptr;
    ui::TSpeedButton* b_relacao = nullptr;
    ui::TSpeedButton* SpeedButton2 = nullptr;
    ui::TSpeedButton* B_selecionar = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr;
    ui::TDBEdit* DBEdit1 = nullptr;
    db::TDataSource* DS_Work_Cheque = nullptr;
    db::TTable* TB_Work_Cheque = nullptr;
    db::TQuery* Q_Total = nullptr;
    db::TQuery* Q_Cheque = nullptr;
    db::TTable* TB_Banco = nullptr;
    db::TQuery* Q_Pesquisa_Agencia = nullptr;
    db::TQuery* Q_Pesquisa_Conta = nullptr;
    db::TQuery* Q_Update_Movimento = nullptr;
    db::TQuery* Q_Parametros = nullptr;
    db::TQuery* Q_Impressao_Verso = nullptr;
    db::TQuery* Q_Impressao = nullptr;
    print::TRDprint* RDprint1 = nullptr;
    print::TExtenso* Extenso1 = nullptr;

    // SEQUENCIAL_CONTA_CORRENTE of the chosen account; 0 while none is valid.
    int seq_conta = 0;
    // The movements of the last numbering pass, joined by ",".
    std::string clausula_in_movimento;
    // The number the next cheque of a pass receives.
    double NumeroCheque = 0;

    void FormCreate(rtl::TComponent* sender);
    void FormDestroy(rtl::TComponent* sender);
    void AdrockSpinEdit1Exit(rtl::TComponent* sender);
    void Edit1Exit(rtl::TComponent* sender);
    void AdrockSpinEdit2Exit(rtl::TComponent* sender);
    void b_contaClick(rtl::TComponent* sender);
    void SpeedButton3Click(rtl::TComponent* sender);
    void SpeedButton4Click(rtl::TComponent* sender);
    void b_executaClick(rtl::TComponent* sender);
    void b_adicionaClick(rtl::TComponent* sender);
    void b_modificaClick(rtl::TComponent* sender);
    void DBGrid1DblClick(rtl::TComponent* sender);
    void b_excluiClick(rtl::TComponent* sender);
    void B_selecionarClick(rtl::TComponent* sender);
    void B_PrintClick(rtl::TComponent* sender);
    void DBGrid1TitleClick(rtl::TComponent* sender, ui::TColumn* column);
    void b_versoClick(rtl::TComponent* sender);
    // The copies of the listed cheques in "Cheque.txt", numbered from the number the copy-number dialog
    // asks (Cancel: no file), handed to the printer without waiting; a hand-off that cannot start is shown.
    // A file that cannot be written raises rtl::EInOutError.
    void SpeedButton1Click(rtl::TComponent* sender);
    // The list of issued cheques of the range (Q_Cheque), previewed; clausula_in_movimento keeps its keys.
    void b_relacaoClick(rtl::TComponent* sender);
    // The receipt dialog for the cheques selected in the grid; none selected: the notice and the silent abort.
    void SpeedButton2Click(rtl::TComponent* sender);

    // The faces of the pass's cheques (Q_Cheque from "Inicial"), each movement given its number and payee
    // after the job reached the printer, all in one transaction under the write lock taken once the set-up
    // was accepted. No cheque: no job. Words too long for the face: the refusal is shown and the silent abort
    // raised before the job opens (for a cheque that takes the place of one that left, before anything is
    // printed or written). A declined set-up prints and writes nothing. A cheque is printed while its
    // movement is unnumbered, or numbered as it was when this session's add dialog put it back (it then gets a
    // new number); one that another session numbered (or deleted) is neither printed nor numbered: it leaves
    // the list (IMPRIME 0) before the faces, so it takes no place in the pass and gets no back, copy or line in
    // the list of issued cheques, and it is named to the person (warning) once the pass is recorded. A pass that
    // would give a number another session gave a cheque of the account since the list was read prints and
    // writes nothing: the person is told which cheques hold those numbers, the list is reopened with the next
    // free number, and the silent abort ends the pass. A pass that writes nothing leaves the list as it was.
    void Imprime_Cheque();
    // The add dialog put the movement back into the list while its number was `documento`.
    void Readicionado(int64_t movimento, const std::string& documento);
    // The backs of the listed cheques that pay titles, with the titles' kinds and numbers.
    void Impressao_Verso();

private:
    void AplicaFiltro();
    void AtualizaBotoes();
    void ReabreTotal();
    void NumeraCheques();
    void AbreCheques();
    void PosicionaBanco();
    void AjustaPagina(bool comEntrelinha);
    // The refusal of a cheque of the pass (Q_Cheque) whose words do not fit the face; empty when all fit.
    std::string ExtensoLongo();
    bool ChequePorImprimir(int64_t movimento, const std::string& documento) const;
    void Pesquisa(ui::TCustomEdit& campo, std::initializer_list<std::string> sql,
                  const std::function<void(db::TQuery&)>& parametros,
                  void (TF_Impressao_Cheque_Ferlane::*saida)(rtl::TComponent*));

    int sequencial_agencia = 0;
    TF_Impressao_Cheque_Modifica_Ferlane* modifica = nullptr;
    // The movements this session's add dialog put back into the list, with their numbers then: under the lock
    // a pass prints those still so numbered, as it prints those still unnumbered.
    std::map<int64_t, std::string> readicionados_;
    // The chosen account's cheque numbers as read when its first number was offered or it was chosen, with
    // those this session's passes gave since.
    ChequeNumbersSeen numerosLidos_;
};

// The screen the export created last (it stays pointing at it after a modal screen was freed).
extern TF_Impressao_Cheque_Ferlane* F_Impressao_Cheque_Ferlane;

} // namespace document_printing
