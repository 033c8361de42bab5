// The host program's pay job.
#include "host/pay_job.h"

#include "host/demo_data.h"
#include "host/payment_forms/enviar_pagamento_banco.h"
#include "host/payment_forms/enviar_pagamento_banco_senha.h"
#include "host/plugin_exports.h"
#include "host/return_job.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"
#include "platform/ui/form_loader.h"

#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>

namespace host {

namespace {

// SITUACAO and NOME_ARQUIVO of the payment as Q_Pagamento reads them.
std::string Marca(TF_Enviar_Pagamento_Banco& envio, double payment) {
    envio.AbrePagamento(payment);
    return envio.Q_Pagamento->FieldByName("SITUACAO").AsString() + "/" +
           envio.Q_Pagamento->FieldByName("NOME_ARQUIVO").AsString();
}

// A SEQUENCIAL_PAGAMENTO is written as plain digits: "1,0" or "1e0" is no payment number.
int64_t PaymentNumber(const std::string& text) {
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])) || error != std::errc() ||
        end != text.data() + text.size())
        throw rtl::Exception("pay: the payment " + text + " is not a payment number (its SEQUENCIAL_PAGAMENTO, digits only)");
    return number;
}

} // namespace

std::optional<std::string> SendPayment(const Plugin& plugin, db::TDatabase& database, const std::string& bank,
                                       double payment, std::string folder) {
    using Writer = void (*)(ui::TForm**, ui::TForm*);
    const auto writer =
        plugin.Library().Procedure<Writer>(BankExport(plugin.Library().Path(), kPaymentWriterPrefix, bank, "pay"));
    if (!folder.empty() && folder.back() != '/') folder += '/';
    const rtl::ComponentPtr<TF_Enviar_Pagamento_Banco> envio = ui::CreateForm<TF_Enviar_Pagamento_Banco>();
    envio->BindDatabase(database);
    const std::string before = Marca(*envio, payment);
    envio->AbrePagamento(payment, folder);
    const std::string stored = envio->Q_Parametro->IsEmpty()
                                   ? std::string()
                                   : envio->Q_Parametro->FieldByName("DIRETORIO_ARQUIVO_REMESSA").AsString();
    // A new confirmation screen for each run, as the host creates it.
    const rtl::ComponentPtr<TF_Enviar_Pagamento_Banco_Senha> senha = ui::CreateForm<TF_Enviar_Pagamento_Banco_Senha>();
    ui::TForm* variable = envio.get();
    writer(&variable, senha.get());
    const std::string after = Marca(*envio, payment);
    if (after == before || after.rfind("E/", 0) != 0) return std::nullopt;
    // The name picked in the file dialog, or the folder, the bare name and the writer's extension (".TXT" for
    // Santander's file, ".REM" for the others').
    if (!senha->OpenDialog1->FileName.empty()) return senha->OpenDialog1->FileName;
    const std::string name = stored + envio->Q_Pagamento->FieldByName("NOME_ARQUIVO").AsString();
    return std::filesystem::exists(name + ".TXT") && !std::filesystem::exists(name + ".REM") ? name + ".TXT"
                                                                                             : name + ".REM";
}

void SendDemoPayment(const Plugin& plugin, db::TDatabase& database, const std::filesystem::path& folder,
                     std::ostream& out) {
    std::filesystem::create_directories(folder);
    const std::optional<std::string> path =
        SendPayment(plugin, database, "cnab240", kDemoPagamentoTodasModalidades, folder.string());
    if (!path) throw rtl::Exception("The demo payment was not marked as sent");
    out << "remessa file written: " << *path << "\n";
    std::ifstream file(*path, std::ios::binary);
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out << "  " << rtl::Cp1252ToUtf8(line) << "\n";
    }
    const std::string retorno = (folder / "retorno.ret").string();
    WriteDemoReturn(*path, retorno);
    out << "return file read: " << retorno << "\n";
    ReadReturnFile(plugin, database, "cnab240", retorno, out);
}

int PayJob(const JobContext& context) {
    const std::vector<std::string>& args = context.line.args;
    std::string folder;
    const bool withFolder = args.size() == 4 && args[2] == "--dir";
    if (args.size() != 2 && !withFolder)
        throw rtl::Exception("pay: give the bank and the payment (pay BANK PAYMENT [--dir DIR])");
    if (withFolder) folder = args[3];
    const double payment = static_cast<double>(PaymentNumber(args[1]));
    std::optional<std::string> path;
    // The writer keeps its file and the payment's marks in step itself.
    WithPlugin(context, [&](const Plugin& plugin, db::TDatabase& database) {
        path = SendPayment(plugin, database, args[0], payment, folder);
        return 0;
    });
    if (!path) {
        context.out << "payment " << args[1] << " was not marked as sent\n";
        return 1;
    }
    context.out << *path << "\n";
    return 0;
}

} // namespace host
