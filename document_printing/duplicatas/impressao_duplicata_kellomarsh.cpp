// The duplicata printer file "Dup.txt": its blocks, the packing-list retry, the hand-off and the marking.
#include "document_printing/duplicatas/impressao_duplicata_kellomarsh.h"

#include "base/text_routines.h"
#include "document_printing/duplicatas/duplicata_form.h"
#include "document_printing/duplicatas/duplicata_marking.h"
#include "document_printing/printer_text_file.h"
#include "platform/print/handoff.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"

#include <filesystem>
#include <vector>

namespace document_printing {

namespace {

constexpr const char* kCondensado = "\x1b\x0f"; // ESC SI
constexpr const char* kNormal = "\x1b\x12";     // ESC DC2
constexpr int kLinhasPorDuplicata = 36;
constexpr int kMargem = 47;
constexpr int kLarguraExtenso = 90;

void AbreDuplicatas(const DuplicataForm& form) {
    db::TQuery& duplicatas = form.Duplicatas();
    duplicatas.Close();
    duplicatas.SQL().SetText(form.SqlBase());
    duplicatas.SQL().Add("and nf.sequencial_nota_saida in ( SELECT NUMERO FROM VALMO.CLAUSULA_IN WHERE CHAVE = 0) ");
    duplicatas.SQL().Add("order by nf.nota_saida");
    duplicatas.Open();
}

bool RomaneioTemPedidos(const DuplicataForm& form) {
    db::TQuery& verifica = form.VerificaRomaneio();
    verifica.Close();
    verifica.ParamByName("SEQUENCIAL_ROMANEIO").SetValue(form.Notas().FieldByName("SEQUENCIAL_ROMANEIO").Value());
    verifica.Open();
    return verifica.FieldByName("QUANTIDADE").AsInteger() > 0;
}

std::string Margem(std::string_view text) { return base::Espacos(kMargem) + std::string(text); }

// The 36 lines of the current duplicata; the amount in words goes to the form's fields on the way.
std::vector<std::string> Bloco(DuplicataForm& form, db::TDataSet& d) {
    auto text = [&d](const char* column) { return d.FieldByName(column).AsString(); };
    std::vector<std::string> lines(kLinhasPorDuplicata);
    auto line = [&lines](int number) -> std::string& { return lines[number - 1]; };
    line(1) = kCondensado;
    line(6) = base::Espacos(90) + text("data_emissao");
    line(10) = base::Espacos(38) + rtl::FormatFloat("000000", d.FieldByName("nota_saida").AsFloat()) +
               base::Espacos(17) + rtl::FormatFloat("###,###,##0.00", d.FieldByName("valor").AsFloat()) +
               base::Espacos(17) + text("numero_titulo") + base::Espacos(9) + text("data_vencimento");
    line(17) = Margem(text("razao_social"));
    line(18) = Margem(text("endereco"));
    line(19) = Margem(base::TiraEspacos(text("descricao")) + base::Espacos(54) + text("uf"));
    line(20) = Margem(text("descricao") + " - " + text("uf") + base::Espacos(43) + text("cep"));
    line(21) = Margem(text("endereco"));
    line(22) = Margem(text("cgc") + base::Espacos(43) + text("inscricao_estadual"));
    print::TExtenso& extenso = form.Extenso();
    extenso.SetValor(d.FieldByName("valor").AsFloat());
    const std::array<std::string, 3> pieces = form.GuardaExtenso(extenso.Texto(), kLarguraExtenso);
    for (int i = 0; i < 3; ++i)
        line(25 + i) = Margem(rtl::UpperCase(pieces[i]));
    return lines;
}

// Writes the file with the duplicatas read under the caller's write lock, so none is changed by another session
// before it is marked; returns those written.
DuplicatasImpressas EscreveArquivo(DuplicataForm& form, const std::string& path) {
    PrinterTextFile file(path);
    AbreDuplicatas(form);
    if (form.Duplicatas().IsEmpty() && RomaneioTemPedidos(form)) {
        form.SetSqlBase(form.DuplicatasRomaneio().SQL().Text());
        AbreDuplicatas(form);
    }
    DuplicatasImpressas impressas;
    db::TQuery& duplicatas = form.Duplicatas();
    for (duplicatas.First(); !duplicatas.Eof(); duplicatas.Next()) {
        const DuplicataEnviada duplicata{duplicatas.FieldByName("sequencial_titulo_receber").AsFloat(),
                                         duplicatas.FieldByName("numero_titulo").AsString()};
        for (const std::string& line : Bloco(form, duplicatas))
            file.WriteLine(line);
        impressas.enviadas.push_back(duplicata);
    }
    file.WriteLine(kNormal);
    file.Close();
    return impressas;
}

} // namespace

void ImprimeDuplicatasArquivo(ui::TForm& host) {
    DuplicataForm form(host);
    const std::string path = std::filesystem::absolute(kArquivoDuplicatas).string();
    // The file's duplicatas are read under the lock, so none is passed over.
    ImprimeEMarcaSobTrava([&] {
        DuplicatasImpressas impressas;
        try {
            impressas = EscreveArquivo(form, path);
        } catch (rtl::Exception& e) {
            e.SetMessage(e.Message() + "\r" + kDuplicatasNaoMarcadas);
            throw;
        }
        try {
            print::HandOffFile(path);
        } catch (print::EPrinterError& e) {
            e.SetMessage("O arquivo " + path + " foi gravado, mas não pôde ser enviado à impressora:\r" +
                         e.Message() + "\r" + kDuplicatasNaoMarcadas);
            throw;
        }
        return impressas;
    });
}

} // namespace document_printing
