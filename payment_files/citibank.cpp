// The Citibank writer: its item checks, the item amounts and the order of its lines.
#include "payment_files/citibank.h"

#include "payment_files/record_output.h"
#include "payment_files/citibank_records.h"
#include "payment_files/document_check.h"
#include "payment_files/item_amounts.h"
#include "payment_files/item_columns.h"
#include "payment_files/remessa_nome_antes.h"
#include "payment_files/remessa_pipeline.h"
#include "payment_files/remessa_unit.h"
#include "platform/db/field.h"

namespace payment_files {

namespace {

const char* const kPrograma = "/*PRG #7977*/";

// The cheque administrativo (modality "073", compared exactly) must name the branch that receives it; a
// blank branch counts as given.
void ValidaItem(PaymentForms& forms, TituloLiquidado& liquidado, DocumentoFornecedor& documento) {
    const db::TQuery& a = forms.arquivo;
    const bool titulo = Texto(a, "TIPO") == "D";
    if (titulo) liquidado.Verifica(forms);
    documento.Verifica(forms);
    if (titulo) {
        if (Texto(a, "MODALIDADE_PAGAMENTO") == "073" && Texto(a, "CODIGO_FILIAL").empty())
            GravaLogItem(forms, "Na Modalidade (Cheque Administrativo) deve ser informado a \"Filial de Destino\"!");
    }
    if (Vazio(a, "MODALIDADE_PAGAMENTO")) GravaLogItem(forms, "Modalidade de pagamento inválida ou não preenchida!");
}

class Writer {
public:
    // The state keeps pointers into forms, so forms must outlive the writer.
    explicit Writer(PaymentForms& forms) : f_(forms) {
        c_.parametro = &forms.parametro;
        c_.pagamento = &forms.pagamento;
        c_.arquivo = &forms.arquivo;
    }

    // QtdeRegistrosDetalhe and QtdeGerada count the "PAY" lines, the first also the "TRL" line, which
    // QtdePagar counts; ValorPagar sums VALOR_BRUTO against the payment's VALOR_TOTAL.
    void Grava() {
        RemessaUnit& u = Unidade();
        db::TQuery& a = f_.arquivo;
        // Raised before each PAY line, so three items are numbered 2, 3 and 4.
        c_.sequencia = 1;
        c_.valorPagar = {};
        u.QtdeRegistrosDetalhe = 0;
        f_.SetTotal("ValorPagar", 0);
        f_.SetTotal("QtdeGerada", 0);
        f_.SetTotal("QtdePagar", 0);
        a.First();
        // VALOR_TOTAL is read from the first item's row, so the call to First has to come before
        // it.
        f_.SetTotal("ValorGerado", Valor(a, "VALOR_TOTAL"));
        const rtl::TDateTime pagamento = f_.pagamento.FieldByName("DATA_PAGAMENTO").AsDateTime();
        for (; !a.Eof(); a.Next()) {
            c_.sequencia += 1;
            f_.AddTotal("QtdeGerada", 1);
            const AcrescimosDescontos valores = AcrescimosDescontosDoTitulo(a, pagamento);
            const db::Decimal bruto = Quantia(a, "VALOR_BRUTO");
            // With VALOR_BRUTO 105.00, additions 10.00 and deductions 5.00 the PAY line carries
            // 100.00, while valorPagar grows by the full 105.00.
            c_.valorDocumento = bruto - valores.acrescimos + valores.descontos;
            c_.valorPagar += bruto;
            f_.SetTotal("ValorPagar", c_.valorPagar.AsDouble());
            Registro(Texto(a, "CODIGO_BANCO_FORNECEDOR") == "745" ? kPagamentoCitibank : kPagamentoOutroBanco);
            u.QtdeRegistrosDetalhe += 1;
        }
        // Counts the TRL line: two items end with QtdeRegistrosDetalhe at 3, QtdeGerada at 2 and
        // QtdePagar at 1.
        u.QtdeRegistrosDetalhe += 1;
        f_.AddTotal("QtdePagar", 1);
        Registro(kTrailerCitibank);
    }

private:
    void Registro(const CitibankRecord& record) {
        GravaRegistro(record, c_, linha_);
    }

    PaymentForms& f_;
    Citibank c_;
    std::string linha_; // the line being written, its storage reused
};

} // namespace

void GeraPagamentoCitibank(ui::TForm& envio, ui::TForm& senha) {
    PaymentForms forms(envio, senha);
    ReabreItens(forms);
    Unidade().ErroRemessa = 0;
    {
        // Both checkers live through the whole validation loop, one instance for all items, and
        // are destroyed at the closing brace before writing starts.
        DocumentoFornecedor documento(forms, kPrograma, {LeituraChave::Convertida, LeituraTipoPessoa::TodoTitulo},
                                      ColunasCnpjCitibank());
        TituloLiquidado liquidado(kPrograma);
        for (forms.arquivo.First(); !forms.arquivo.Eof(); forms.arquivo.Next())
            ValidaItem(forms, liquidado, documento);
    }
    Writer writer(forms);
    EnviaRemessaNomeAntesDaPasta(forms, kPrograma, [&] { writer.Grava(); });
}

} // namespace payment_files
