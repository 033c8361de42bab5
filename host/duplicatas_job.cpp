// The duplicatas job: the host's invoice screen, its selection in VALMO.CLAUSULA_IN, handed to a duplicata
// export.
#include "host/duplicatas_job.h"

#include "host/invoice_form/nota_faturada.h"
#include "host/named_entries.h"
#include "platform/print/handoff.h"
#include "platform/print/text_page_render.h"
#include "platform/ui/form_loader.h"

#include <filesystem>

namespace host {

namespace {

struct Layout {
    const char* name;
    const char* exportName;
    int key; // of VALMO.CLAUSULA_IN
    const char* selection;
};

// Invoices whose own titles or whose packing list's orders' titles hold a duplicata still to print.
constexpr const char* kInvoicesToPrint =
    "SELECT nf.SEQUENCIAL_NOTA_SAIDA FROM VALMO_MAT.NOTA_SAIDA nf\n"
    " WHERE EXISTS (SELECT 1 FROM VALMO_FIN.RELACIONAMENTO_TITULO_RECEBER rt, VALMO_FIN.TITULO_RECEBER t\n"
    "                WHERE t.SEQUENCIAL_TITULO_RECEBER = rt.SEQUENCIAL_TITULO_RECEBER\n"
    "                  AND t.SITUACAO_DUPLICATA = 'G'\n"
    "                  AND (rt.SEQUENCIAL_NOTA_SAIDA = nf.SEQUENCIAL_NOTA_SAIDA\n"
    "                       OR rt.SEQUENCIAL_PEDIDO IN (SELECT p.SEQUENCIAL_PEDIDO FROM VALMO_VEN.PEDIDO p\n"
    "                                                    WHERE p.SEQUENCIAL_ROMANEIO = nf.SEQUENCIAL_ROMANEIO)))\n"
    " ORDER BY nf.NOTA_SAIDA";
constexpr const char* kTitlesToPrint = "SELECT SEQUENCIAL_TITULO_RECEBER FROM VALMO_FIN.TITULO_RECEBER\n"
                                       " WHERE SITUACAO_DUPLICATA = 'G' ORDER BY 1";

constexpr Layout kLayouts[] = {
    {"kellomarsh", "ex_impressao_duplicata_kellomarsh", 0, kInvoicesToPrint},
    {"brolvaten", "ex_impressao_duplicata_brolvaten", 2, kTitlesToPrint},
};

db::TQuery& Prepared(db::TQuery& query, db::TDatabase& database, const std::string& sql) {
    query.SetDatabase(&database);
    query.SQL().SetText(sql);
    return query;
}

// Empties the key and lists the selection under it; returns the keys selected.
std::vector<double> Select(db::TDatabase& database, const Layout& layout) {
    db::TQuery statement(nullptr);
    Prepared(statement, database, "DELETE VALMO.CLAUSULA_IN WHERE CHAVE = :chave");
    statement.ParamByName("chave").SetAsInteger(layout.key);
    statement.ExecSQL();
    db::TQuery selection(nullptr);
    Prepared(selection, database, layout.selection).Open();
    std::vector<double> keys;
    Prepared(statement, database, "INSERT INTO VALMO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (:chave, :numero)");
    for (selection.First(); !selection.Eof(); selection.Next()) {
        keys.push_back(selection.Fields()[0].AsFloat());
        statement.ParamByName("chave").SetAsInteger(layout.key);
        statement.ParamByName("numero").SetAsFloat(keys.back());
        statement.ExecSQL();
    }
    return keys;
}

// Makes the first selected invoice the grid's current one.
void GoToInvoice(db::TDataSet& invoices, double key) {
    for (invoices.First(); !invoices.Eof(); invoices.Next())
        if (invoices.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat() == key) return;
}

int PrintDuplicatas(const Plugin& plugin, db::TDatabase& database, const Layout& layout, std::ostream& out) {
    const std::vector<double> selected = Select(database, layout);
    if (selected.empty()) {
        out << "no duplicatas to print\n";
        return 1;
    }
    const rtl::ComponentPtr<TF_Nota_Faturada> form = ui::CreateForm<TF_Nota_Faturada>();
    form->BindDatabase(database);
    form->Q_Nota_Faturada->Open();
    GoToInvoice(*form->Q_Nota_Faturada, selected.front());
    ui::TForm* variable = form.get();
    const uint64_t handedOff = print::HandOffsMade();
    plugin.Library().Procedure<void (*)(ui::TForm**)>(layout.exportName)(&variable);
    // What this job printed and marked, never what the database shows of other sessions' work: the file when it
    // went to the printer, the last page unless its job was left open (passed over), and the export's own count.
    if (layout.key != 0)
        out << (form->RDprint1->Aberto() ? std::string() : print::TextPagesText(form->RDprint1->Paginas()));
    else if (print::HandOffsMade() != handedOff)
        out << "file: " << std::filesystem::absolute("Dup.txt").string() << "\n";
    const int marked = form->Duplicatas_Marcadas;
    out << "duplicatas marked: " << marked << "\n";
    return marked > 0 ? 0 : 1;
}

} // namespace

int DuplicatasJob(const JobContext& context) {
    const std::vector<std::string>& args = context.line.args;
    if (args.size() != 1) throw rtl::Exception("duplicatas: give the layout (duplicatas LAYOUT)");
    const Layout& layout = FindByName(kLayouts, args[0], "duplicatas", "layout");
    return WithPlugin(context, [&](const Plugin& plugin, db::TDatabase& database) {
        return PrintDuplicatas(plugin, database, layout, context.out);
    });
}

std::vector<std::string> DuplicataLayoutNames() { return EntryNames(kLayouts); }

} // namespace host
