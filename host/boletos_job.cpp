// The boletos job: the host's title dataset and print component handed to a boleto export.
#include "host/boletos_job.h"

#include "host/demo_documents.h"
#include "host/jobs.h"
#include "host/named_entries.h"
#include "host/plugin.h"
#include "platform/db/query.h"
#include "platform/print/handoff.h"
#include "platform/print/page_pdf.h"
#include "platform/print/rdprint.h"
#include "platform/print/text_page_render.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/text.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace host {

namespace {

struct Cell {
    int line;
    int column;
};

struct Layout {
    const char* name;
    const char* exportName;
    int bank;       // the collecting bank of the layout's titles
    Cell numberAt;  // where a page shows its title's NUMERO_TITULO
};
constexpr Layout kLayouts[] = {
    {"banco_do_brasil", "ex_imprime_boletos_nota_saida_banco_do_brasil", kDemoBoletoBancoDoBrasil, {5, 14}},
    {"bradesco", "ex_imprime_boletos_nota_saida_bradesco", kDemoBoletoBradesco, {5, 13}},
    {"credinosp", "ex_imprime_boletos_nota_saida_credinosp", kDemoBoletoCredinosp, {7, 13}},
    {"real", "ex_imprime_boletos_nota_saida_real", kDemoBoletoReal, {6, 13}},
    {"pirokan", "ex_impressao_boleto_pirokan", kDemoBoletoPirokan, {6, 14}},
};

int Count(db::TDatabase& database, const std::string& sql) {
    db::TQuery q(nullptr);
    q.SetDatabase(&database);
    q.SQL().SetText(sql);
    q.Open();
    return q.Fields()[0].AsInteger();
}

// Whether the page shows the text from the cell on, followed by a blank or the line's end.
bool Shows(const print::TextPage& page, Cell at, const std::string& text) {
    const auto line = page.lines.find(at.line);
    const std::u32string chars = rtl::ToChars(text);
    const size_t from = static_cast<size_t>(at.column - 1), to = from + chars.size();
    if (line == page.lines.end() || line->second.size() < to) return false;
    for (size_t i = 0; i < chars.size(); ++i)
        if (line->second[from + i].ch != chars[i]) return false;
    return line->second.size() == to || line->second[to].ch == U' ';
}

// The numbers of the dataset's titles that the pages show, joined by ", ": the run prints a page for each title
// it prints, in the dataset's order.
std::string PrintedTitles(db::TDataSet& dataset, const std::vector<print::TextPage>& pages, Cell numberAt) {
    std::string printed;
    size_t page = 0;
    for (dataset.First(); !dataset.Eof() && page < pages.size(); dataset.Next()) {
        const std::string number = dataset.FieldByName("NUMERO_TITULO").AsString();
        if (!Shows(pages[page], numberAt, number)) continue;
        printed += (printed.empty() ? "" : ", ") + number;
        ++page;
    }
    return printed;
}

constexpr int kDemoCompany = 1;

int PrintBoletos(const Plugin& plugin, db::TDatabase& database, const Layout& layout, const std::string& pdf,
                 std::ostream& out) {
    db::TQuery dataset(nullptr);
    dataset.SetDatabase(&database);
    dataset.SQL().SetText(BoletoTitlesSql(true));
    dataset.ParamByName("primeiro")
        .SetAsFloat(Count(database, "SELECT NVL(MAX(NUMERO_TITULO_BANCO), 0) + 1 FROM VALMO_FIN.TITULO_RECEBER"));
    dataset.ParamByName("cnpj").SetAsString(kDemoIssuerCnpj);
    dataset.ParamByName("empresa").SetAsInteger(kDemoCompany);
    dataset.ParamByName("banco").SetAsInteger(layout.bank);
    dataset.Open();
    if (dataset.IsEmpty()) {
        out << "no unprinted titles of company " << kDemoCompany << " for the layout " << layout.name << "\n";
        return 1;
    }
    print::TRDprint rd(nullptr);
    rd.SetName("RDprint1");
    db::TDataSet* datasetVariable = &dataset;
    print::TRDprint* rdVariable = &rd;
    const uint64_t handedOff = print::HandOffsMade();
    plugin.Library().Procedure<void (*)(db::TDataSet**, print::TRDprint**)>(layout.exportName)(&datasetVariable,
                                                                                               &rdVariable);
    // The run hands its one job off only once the set-up was accepted, with a page for each title it prints, and
    // returns only once those are numbered: its own work, whatever other sessions numbered meanwhile.
    const size_t printed = print::HandOffsMade() != handedOff ? rd.Paginas().size() : 0;
    if (printed == 0) {
        out << "titles numbered: 0\n";
        return 1;
    }
    out << print::TextPagesText(rd.Paginas());
    try {
        print::WritePdf(print::TextPagesToPageSet(rd.Paginas(), rd.Layout(), std::string("Boletos ") + layout.name),
                        pdf);
    } catch (rtl::Exception& e) {
        // The boletos are at the printer and recorded: the person learns which titles this run numbered, those
        // its pages show, whatever other sessions numbered (a list that cannot be read leaves the PDF's error as
        // it is).
        std::string numbered;
        try {
            numbered = PrintedTitles(dataset, rd.Paginas(), layout.numberAt);
        } catch (const std::exception&) {
        }
        if (!numbered.empty()) e.SetMessage(e.Message() + "\rThe boletos were printed and numbered: " + numbered + ".");
        throw;
    }
    out << "pdf: " << pdf << "\n";
    out << "titles numbered: " << printed << "\n";
    return 0;
}

// Checked before the boletos are handed off and numbered, which a PDF that cannot be written would not undo.
void RequireWritablePdf(const std::string& pdf) {
    const std::filesystem::path parent = std::filesystem::path(pdf).parent_path();
    const std::filesystem::path folder = parent.empty() ? std::filesystem::path(".") : parent;
    std::string reason;
    if (!std::filesystem::is_directory(folder)) reason = "the folder " + folder.string() + " does not exist";
    else if (std::filesystem::is_directory(pdf)) reason = "it is a folder";
    else if (access(folder.c_str(), W_OK) != 0) reason = std::strerror(errno);
    if (!reason.empty()) throw rtl::EInOutError("Cannot write the PDF file " + pdf + ": " + reason);
}

} // namespace

std::vector<std::string> BoletoLayoutNames() { return EntryNames(kLayouts); }

int BoletosJob(const JobContext& context) {
    const std::vector<std::string>& args = context.line.args;
    if (args.size() != 1 && !(args.size() == 3 && args[1] == "--pdf"))
        throw rtl::Exception("boletos: give the layout and optionally the PDF file (boletos LAYOUT [--pdf FILE])");
    const Layout& layout = FindByName(kLayouts, args[0], "boletos", "layout");
    const std::string pdf = args.size() == 3 ? args[2] : std::string("boletos-") + layout.name + ".pdf";
    RequireWritablePdf(pdf);
    return WithPlugin(context, [&](const Plugin& plugin, db::TDatabase& database) {
        return PrintBoletos(plugin, database, layout, pdf, context.out);
    });
}

} // namespace host
