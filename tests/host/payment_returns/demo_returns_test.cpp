// The host program's return job on the demo database: each bank's return of its demo payment matches the
// demo's items (titles, transfers and the Pagfor boleto by its tracking code) and prints the screen the
// reader filled.
#include "tests/host/payment_returns/return_of_remessa.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using hosttest::FileText;
using hosttest::HostProgram;
using hosttest::RunHost;

TEST_F(HostProgram, ReturnOfEachBanksDemoPaymentMatchesItsItems) {
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    const std::string returns = std::string(VALMO_TEST_DATA) + "/host/payment_returns/returns/";
    struct Demo {
        const char* bank;
        const char* fixture; // without its .ret/.out
    };
    for (const Demo& demo : {Demo{"bradesco", "demo_bradesco"}, Demo{"unibanco", "demo_unibanco"},
                             Demo{"safra", "demo_safra"}, Demo{"hsbc", "hsbc_demo"}, Demo{"itau", "itau_demo"},
                             Demo{"real", "real_demo"}, Demo{"santander", "santander_demo"}}) {
        const std::string fixture = returns + demo.fixture;
        const hosttest::ProgramRun run = RunHost("--db " + file + " return " + demo.bank + " " + fixture + ".ret");
        EXPECT_EQ(run.status, 0) << demo.bank;
        EXPECT_EQ(run.output, FileText(fixture + ".out")) << demo.bank;
    }
}

} // namespace

namespace {

using hosttest::PrintedRows;

// The Itaú writer's demo file made into the bank's return of it (a return header, every tax detail paid with
// "00"), read by the Itaú reader: each of the six tax forms gives back its item, both amounts and the payment
// date, OK. Guards the reader's positions of segment N, which follow the tax form.
TEST_F(HostProgram, ItauReturnOfTheWritersTaxFormsGivesBackTheirAmounts) {
    ASSERT_EQ(RunHost("--db " + file + " init").status, 0);
    const std::string remessa = hosttest::PaidRemessa(file, folder / "out", "itau", 17);
    ASSERT_FALSE(remessa.empty());
    std::string retorno;
    std::map<std::string, std::string> formOfKey; // the tax form of each segment N's key
    for (size_t at = 0, end; (end = remessa.find("\r\n", at)) != std::string::npos; at = end + 2) {
        std::string line = remessa.substr(at, end - at);
        if (at == 0) line[142] = '2';
        if (line[7] == '3' && line[13] == 'N') {
            line.replace(230, 2, "00");
            std::string key = line.substr(195, 20);
            key.erase(key.find_last_not_of(' ') + 1);
            formOfKey[key] = line.substr(17, 2);
        }
        retorno += line + "\r\n";
    }
    const hosttest::ProgramRun run = RunHost("--db " + file + " return itau " + Write("itau.ret", retorno));
    ASSERT_EQ(run.status, 0) << run.output;

    struct Expected {
        const char* form; // positions 18-19
        const char* item; // ID_TITULO_PAGAR_MODALIDADE
        const char* documento;
        const char* pagamento;
        const char* vencimento;
    };
    const Expected expected[] = {
        {"01", "1718", "550", "550", "16/12/2026"}, // GPS
        {"02", "1719", "575", "575", "16/12/2026"}, // DARF
        {"03", "1720", "600", "600", "16/12/2026"}, // DARF Simples
        {"05", "1721", "625", "625", "16/12/2026"}, // GARE
        {"07", "1722", "650", "650", "16/12/2026"}, // IPVA
        {"08", "1723", "675", "675", "16/12/2026"}, // DPVAT
    };
    std::map<std::string, std::string> found;
    for (const auto& row : PrintedRows(run.output)) {
        const auto form = formOfKey.find(row.at("NUMERO_PAGAMENTO"));
        if (form == formOfKey.end()) continue;
        found[form->second] = row.at("ID_TITULO_PAGAR_MODALIDADE") + "|" + row.at("SITUACAO") + "|" +
                              row.at("VALOR_DOCUMENTO") + "|" + row.at("VALOR_PAGAMENTO") + "|" +
                              row.at("DATA_VENCIMENTO") + "|" + row.at("DATA_PAGAMENTO");
    }
    std::map<std::string, std::string> wanted;
    for (const Expected& e : expected)
        wanted[e.form] = std::string(e.item) + "|OK|" + e.documento + "|" + e.pagamento + "|" + e.vencimento + "|" +
                         "16/12/2026";
    EXPECT_EQ(found, wanted);
}

} // namespace
