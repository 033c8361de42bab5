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
#include <map>
#include <set>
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

// The duplicatas of the selected invoices, else of the current invoice's packing list.
void LeDuplicatas(DuplicataForm& form) {
    AbreDuplicatas(form);
    if (form.Duplicatas().IsEmpty() && RomaneioTemPedidos(form)) {
        form.SetSqlBase(form.DuplicatasRomaneio().SQL().Text());
        AbreDuplicatas(form);
    }
}

// Under the caller's write lock: the duplicatas whose situation is still as read go to the file, the others are
// passed over. A duplicata on several rows (a title related to two invoices, or twice to one) goes on its first.
// A file of no duplicata is still written, unless every one was passed over.
DuplicatasImpressas EscreveArquivo(DuplicataForm& form, const std::string& path,
                                   const std::map<double, std::string>& situacoesLidas) {
    DuplicatasImpressas impressas;
    std::vector<std::string> lines;
    std::set<double> vistas;
    db::TQuery& duplicatas = form.Duplicatas();
    for (duplicatas.First(); !duplicatas.Eof(); duplicatas.Next()) {
        const DuplicataEnviada duplicata{duplicatas.FieldByName("sequencial_titulo_receber").AsFloat(),
                                         duplicatas.FieldByName("numero_titulo").AsString()};
        if (!vistas.insert(duplicata.sequencialTituloReceber).second) continue;
        if (SituacaoDuplicata(duplicata.sequencialTituloReceber) !=
            situacoesLidas.at(duplicata.sequencialTituloReceber)) {
            impressas.passadas.push_back(duplicata);
            continue;
        }
        impressas.enviadas.push_back(duplicata);
        for (std::string& line : Bloco(form, duplicatas))
            lines.push_back(std::move(line));
    }
    if (impressas.TodasPassadas()) return impressas;
    PrinterTextFile file(path);
    for (const std::string& line : lines)
        file.WriteLine(line);
    file.WriteLine(kNormal);
    file.Close();
    return impressas;
}

} // namespace

void ImprimeDuplicatasArquivo(ui::TForm& host) {
    DuplicataForm form(host);
    const std::string path = std::filesystem::absolute(kArquivoDuplicatas).string();
    std::map<double, std::string> situacoesLidas;
    try {
        LeDuplicatas(form);
        // Read before the write lock, as the list the person printed: one that another session prints meanwhile is
        // passed over.
        situacoesLidas = SituacoesLidas(form.Duplicatas());
    } catch (rtl::Exception& e) {
        e.SetMessage(e.Message() + "\r" + kDuplicatasNaoMarcadas);
        throw;
    }
    const DuplicatasMarcadas feitas = ImprimeEMarcaSobTrava([&] {
        DuplicatasImpressas impressas;
        try {
            impressas = EscreveArquivo(form, path, situacoesLidas);
        } catch (rtl::Exception& e) {
            e.SetMessage(e.Message() + "\r" + kDuplicatasNaoMarcadas);
            throw;
        }
        if (impressas.TodasPassadas()) return impressas;
        try {
            print::HandOffFile(path);
        } catch (print::EPrinterError& e) {
            e.SetMessage("O arquivo " + path + " foi gravado, mas não pôde ser enviado à impressora:\r" +
                         e.Message() + "\r" + kDuplicatasNaoMarcadas);
            throw;
        }
        return impressas;
    });
    form.SetDuplicatasMarcadas(feitas.marcadas);
    AvisaDuplicatasJaImpressas(feitas.passadas);
}

} // namespace document_printing
