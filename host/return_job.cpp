// The host program's return job and the text form of the host's return screen.
#include "host/return_job.h"

#include "host/plugin_exports.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/ui/form_loader.h"

namespace host {

namespace {

// Numbers with "." and no thousands separator; dates as dd/mm/yyyy.
const rtl::TFormatSettings& PrintSettings() {
    static const rtl::TFormatSettings settings = [] {
        rtl::TFormatSettings s;
        s.DecimalSeparator = '.';
        s.ThousandSeparator = '\0';
        s.ShortDateFormat = "dd/mm/yyyy";
        s.DateSeparator = '/';
        return s;
    }();
    return settings;
}

std::string FieldText(const db::TField& field) {
    if (field.IsNull()) return {};
    switch (field.DataType()) {
    case db::TFieldType::ftDate:
    case db::TFieldType::ftDateTime:
        return rtl::DateToStr(field.AsDateTime(), PrintSettings());
    default:
        return field.AsString(PrintSettings());
    }
}

} // namespace

void PrintReturnForm(TF_Processar_Retorno& form, std::ostream& out) {
    db::TQuery& rows = *form.Q_Retorno;
    const db::TFields& fields = rows.Fields();
    for (int i = 0; i < fields.Count(); ++i)
        out << (i ? "\t" : "") << fields[i].FieldName();
    out << "\n";
    for (rows.First(); !rows.Eof(); rows.Next()) {
        for (int i = 0; i < fields.Count(); ++i)
            out << (i ? "\t" : "") << FieldText(fields[i]);
        out << "\n";
    }
    rows.First();
    out << "caption: " << form.Label8->Caption() << "\n";
    out << "mode: " << form.ModoRetorno << "\n";
    out << "process: " << (form.b_processa->Enabled() ? "enabled" : "disabled") << "\n";
}

void ReadReturnFile(const Plugin& plugin, db::TDatabase& database, const std::string& bank, const std::string& file,
                    std::ostream& out) {
    const auto reader = plugin.Library().Procedure<void (*)(ui::TForm**)>(
        BankExport(plugin.Library().Path(), kReturnReaderPrefix, bank, "return"));
    const rtl::ComponentPtr<TF_Processar_Retorno> form = ui::CreateForm<TF_Processar_Retorno>();
    form->BindDatabase(database);
    form->Edit2->SetText(file);
    ui::TForm* variable = form.get();
    reader(&variable);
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
