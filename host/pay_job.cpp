// The host program's pay job.
#include "host/pay_job.h"

#include "base/file_names.h"
#include "host/demo_data.h"
#include "host/log_job.h"
#include "host/payment_forms/enviar_pagamento_banco.h"
#include "host/payment_forms/enviar_pagamento_banco_senha.h"
#include "host/plugin_exports.h"
#include "host/return_job.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_loader.h"

#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>

namespace host {

namespace {

// SITUACAO and NOME_ARQUIVO of the payment as Q_Pagamento read them.
std::string Marca(const TF_Enviar_Pagamento_Banco& envio) {
    return envio.Q_Pagamento->FieldByName("SITUACAO").AsString() + "/" +
           envio.Q_Pagamento->FieldByName("NOME_ARQUIVO").AsString();
}

// The folder of the payment's files as the writers take it.
std::string RemessaFolder(const TF_Enviar_Pagamento_Banco& envio) {
    return envio.Q_Parametro->IsEmpty() ? std::string()
                                        : envio.Q_Parametro->FieldByName("DIRETORIO_ARQUIVO_REMESSA").AsString();
}

// The path as one word of a shell command.
std::string ShellWord(const std::string& path) {
    std::string word = "'";
    for (const char c : path)
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

// The final path of a sent payment's file that exists only under its temporary name (its rename failed or
// was cut short); empty when there is none.
std::string LeftUnrenamed(const std::string& sentName) {
    for (const char* extension : {".REM", ".TXT"}) {
        const std::string path = base::NomeDeArquivoEmMaiusculas(sentName + extension);
        if (std::filesystem::exists(path)) return {};
        if (std::filesystem::exists(base::CaminhoTemporario(path))) return path;
    }
    return {};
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

// A payment already marked as sent is written again only when the person says so, as the ERP's payment
// screen asks before it calls the writer; No is the default.
bool WriteAgainConfirmed(const TF_Enviar_Pagamento_Banco& envio) {
    const db::TQuery& pagamento = *envio.Q_Pagamento;
    if (pagamento.FieldByName("SITUACAO").AsString() != "E") return true;
    const std::string name = pagamento.FieldByName("NOME_ARQUIVO").AsString();
    const std::string unrenamed = LeftUnrenamed(RemessaFolder(envio) + name);
    const std::string howToFinish = unrenamed.empty()
                                        ? std::string()
                                        : "; its file exists only as " + base::CaminhoTemporario(unrenamed) +
                                              ": rename it to " + unrenamed + " (mv " +
                                              ShellWord(base::CaminhoTemporario(unrenamed)) + " " +
                                              ShellWord(unrenamed) + ") before sending it to the bank";
    ui::MessageRequest box;
    box.type = ui::TMsgDlgType::mtConfirmation;
    box.text = "payment " + pagamento.FieldByName("SEQUENCIAL_PAGAMENTO").AsString() + " was already sent as " + name +
               howToFinish + "; write it again?";
    box.buttons = ui::mbYes | ui::mbNo;
    box.defaultResult = ui::mrNo;
    return ui::ShowMessageBox(box) == ui::mrYes;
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
    // The writer marks the payment only while it is as read here, which the question shows, or unsent.
    envio->AbrePagamento(payment, folder);
    const std::string before = Marca(*envio);
    if (!WriteAgainConfirmed(*envio)) return std::nullopt;
    const std::string stored = RemessaFolder(*envio);
    // A new confirmation screen for each run, as the host creates it.
    const rtl::ComponentPtr<TF_Enviar_Pagamento_Banco_Senha> senha = ui::CreateForm<TF_Enviar_Pagamento_Banco_Senha>();
    ui::TForm* variable = envio.get();
    writer(&variable, senha.get());
    envio->AbrePagamento(payment, folder);
    const std::string after = Marca(*envio);
    if (after == before || after.rfind("E/", 0) != 0) return std::nullopt;
    // The name picked in the file dialog, whose file name the writer upper-cases, or the folder, the bare name
    // and the writer's extension (".TXT" for Santander's file, ".REM" for the others').
    if (!senha->OpenDialog1->FileName.empty()) return base::NomeDeArquivoEmMaiusculas(senha->OpenDialog1->FileName);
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

namespace {

// As SendPayment; a refusal also tells of the payment log's rows, which stop the writers whoever wrote them.
std::optional<std::string> SendTellingOfTheLog(const Plugin& plugin, db::TDatabase& database, const std::string& bank,
                                               double payment, const std::string& folder, std::ostream& out) {
    try {
        return SendPayment(plugin, database, bank, payment, folder);
    } catch (const rtl::EAbort&) {
        ReportPaymentLog(database, out);
        throw;
    }
}

} // namespace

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
        path = SendTellingOfTheLog(plugin, database, args[0], payment, folder, context.out);
        return 0;
    });
    if (!path) {
        context.out << "no new file of payment " << args[1] << " was marked as sent\n";
        return 1;
    }
    context.out << *path << "\n";
    return 0;
}

} // namespace host
