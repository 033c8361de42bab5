// The cheque copies of the cheque printing screen: the listed cheques that pay titles or carry a cost
// commitment, numbered from the number the user gives, written to the printer text file "Cheque.txt" in the
// current folder and handed to the printer without waiting for it.
#include "base/text_routines.h"
#include "document_printing/cheques/cheque_copy_pages.h"
#include "document_printing/cheques/impressao_cheque_ferlane.h"
#include "document_printing/cheques/impressao_cheque_ferlane_numero.h"
#include "document_printing/printer_text_file.h"
#include "platform/print/handoff.h"
#include "platform/rtl/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_loader.h"

namespace document_printing {

namespace {

// Writes a text copy for each listed cheque that has rows in Q_Impressao, then sends the file to
// the printer. The reopened and filtered work table drives the loop. For each cheque, Q_Impressao
// gives the heading from its first row and one item per row, and ChequeCopyLines turns the
// gathered ChequeCopy into the lines to write.
constexpr const char* kCopyFile = "Cheque.txt";

} // namespace

void TF_Impressao_Cheque_Ferlane::SpeedButton1Click(rtl::TComponent*) {
    rtl::ComponentPtr<TF_Impressao_Cheque_Ferlane_Numero> dialogo(
        &ui::CreateForm<TF_Impressao_Cheque_Ferlane_Numero>(*this));
    if (dialogo->ShowModal() != ui::mrOk) return;
    // One below the number entered, because the counter is raised before use: with 10 entered, the
    // first copy is 10 and the next 11.
    int copia = dialogo->AdrockSpinEdit1->Value() - 1;
    TB_Work_Cheque->Close();
    TB_Work_Cheque->Open();
    AplicaFiltro();
    TB_Work_Cheque->First();
    PrinterTextFile arquivo(kCopyFile);
    for (; !TB_Work_Cheque->Eof(); TB_Work_Cheque->Next()) {
        Q_Impressao->Close();
        Q_Impressao->ParamByName("seq").SetValue(TB_Work_Cheque->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").Value());
        Q_Impressao->ParamByName("codigo_banco").SetAsInteger(AdrockSpinEdit1->Value());
        Q_Impressao->Open();
        // Skipped before the counter moves, so the numbering has no gaps: if the second of three
        // cheques has no rows, the others still get 10 and 11.
        if (Q_Impressao->IsEmpty()) continue;
        ChequeCopy copy;
        copy.copia = ++copia;
        copy.nomeBanco = Q_Impressao->FieldByName("NOME_BANCO").AsString();
        copy.agencia = Edit1->Text();
        copy.data = Q_Impressao->FieldByName("DATA").AsString();
        copy.documento = Q_Impressao->FieldByName("DOCUMENTO").AsString();
        copy.nominal = Q_Impressao->FieldByName("NOMINAL").AsString();
        copy.valor = TB_Work_Cheque->FieldByName("VALOR").AsFloat();
        Extenso1->SetValor(copy.valor);
        copy.extenso = rtl::AnsiUpperCase(Extenso1->Texto());
        // This walk ends at Eof, so the heading fields have to be read before it, while the query
        // stands on its first row.
        for (; !Q_Impressao->Eof(); Q_Impressao->Next())
            copy.itens.push_back({Q_Impressao->FieldByName("CODIGO_ESPECIE").AsString(),
                                  Q_Impressao->FieldByName("NUMERO_TITULO").AsString(),
                                  Q_Impressao->FieldByName("RAZAO_SOCIAL").AsString(),
                                  Q_Impressao->FieldByName("VALOR_LIQUIDO").AsFloat()});
        for (const std::string& line : ChequeCopyLines(copy))
            arquivo.WriteLine(line);
    }
    // Closed before the hand-off, so that the printer is given the complete file.
    arquivo.Close();
    try {
        print::HandOffFile(kCopyFile);
    } catch (const print::EPrinterError& e) {
        // Only a printer error becomes a message, as the written file is still there to print;
        // other exceptions pass on to the caller.
        ui::MessageDlg(std::string("O arquivo ") + kCopyFile +
                           " foi gravado, mas não pôde ser enviado à impressora:\r" + e.Message(),
                       ui::TMsgDlgType::mtError, ui::mbOK);
    }
}

} // namespace document_printing
