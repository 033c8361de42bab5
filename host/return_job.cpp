// The host program's return job and the text form of the host's return screen.
#include "host/return_job.h"

#include "host/dataset_text.h"
#include "host/plugin_exports.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/form_loader.h"

namespace host {

// Runs a bank's return reader on a fresh return screen and prints what the screen holds. ReturnJob
// checks the arguments and borrows the plug-in and database from WithPlugin; ReadReturnFile finds
// the export, binds the screen, sets the file path and only then calls the reader. PrintReturnForm
// runs after success and failure alike.
void PrintReturnForm(TF_Processar_Retorno& form, std::ostream& out) {
    PrintRows(*form.Q_Retorno, out);
    out << "caption: " << form.Label8->Caption() << "\n";
    out << "mode: " << form.ModoRetorno << "\n";
    out << "process: " << (form.b_processa->Enabled() ? "enabled" : "disabled") << "\n";
}

void ReadReturnFile(const Plugin& plugin, db::TDatabase& database, const std::string& bank, const std::string& file,
                    std::ostream& out) {
    // The export is looked up before the screen is created, so an unknown bank raises without
    // printing a screen.
    const auto reader = plugin.Library().Procedure<void (*)(ui::TForm**)>(
        BankExport(plugin.Library().Path(), kReturnReaderPrefix, bank, "return"));
    const rtl::ComponentPtr<TF_Processar_Retorno> form = ui::CreateForm<TF_Processar_Retorno>();
    form->BindDatabase(database);
    form->Edit2->SetText(file);
    // The reader takes the address of a form pointer; it gets this local one, so the owning
    // pointer stays out of its reach.
    ui::TForm* variable = form.get();
    try {
        reader(&variable);
    } catch (...) {
        // What the reader kept before it stopped is shown before its error.
        PrintReturnForm(*form, out);
        // Flushed before the rethrow, so the rows come out ahead of whatever the caller prints
        // about the error.
        out.flush();
        throw;
    }
    PrintReturnForm(*form, out);
}

int ReturnJob(const JobContext& context) {
    const std::vector<std::string>& args = context.line.args;
    if (args.size() != 2) throw rtl::Exception("return: give the bank and the return file (return BANK FILE)");
    return WithPlugin(context, [&](const Plugin& plugin, db::TDatabase& database) {
        ReadReturnFile(plugin, database, args[0], args[1], context.out);
        return 0;
    });
}

} // namespace host
