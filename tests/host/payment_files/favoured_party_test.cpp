// The Pagfor and Safra files of a supplier paid itself and of an item paid to another party, through the
// exports on the demo payments: the host's item query leaves the favoured columns null where the item names
// no other payee, so that Pagfor writes the supplier's address and CEP and Safra its CPF as eleven digits
// zero-filled to 14 (they used to get a blank address and a CPF cut from Pagfor's form, "52998224700002").
#include "tests/host/payment_files/payment_fixture.h"

namespace {

using hosttest::PaymentScreen;

TEST_F(PaymentScreen, PagforAndSafraTellASupplierPaidItselfFromAFavouredParty) {
    struct Case {
        const char* bank;
        int payment;
        size_t line; // 1-based: the item's detail
        int first;   // the positions compared
        std::string expected;
    };
    const Case cases[] = {
        // Item 1101: TRANSPORTES RIO GRANDE S/A paid itself, a company.
        {"bradesco", 11, 2, 2, "2"},
        {"bradesco", 11, 2, 18, "TRANSPORTES RIO GRANDE S/A    AV. FARRAPOS, 3120                      90220006"},
        // Item 1103: paid to JOAO CARLOS DE SOUZA, a person, in MARIA APARECIDA LIMA's place.
        {"bradesco", 11, 4, 2, "1529982247000025JOAO CARLOS DE SOUZA          "},
        {"bradesco", 11, 4, 48, std::string(40, ' ') + "00000000"},
        // Item 1202: JOAO CARLOS DE SOUZA paid himself.
        {"safra", 12, 3, 63, "00052998224725"},
        // Item 1203: paid to METALURGICA PARANA LTDA, a company, in MARIA APARECIDA LIMA's place.
        {"safra", 12, 4, 264, "METALURGICA PARANA LTDA       "},
    };
    // The second file of the day gets the next number.
    for (const auto& [bank, name] : {std::pair{"bradesco", hosttest::DayPrefix() + "00.REM"},
                                     std::pair{"safra", hosttest::DayPrefix() + "01.REM"}}) {
        const int payment = std::string(bank) == "bradesco" ? 11 : 12;
        user.Expect("Arquivo " + Folder() + name + " gerado !");
        ASSERT_TRUE(Send(payment, std::string("ex_gera_pagamento_eletronico_") + bank));
        const std::string file = ReadFile(Folder() + name);
        const size_t width = file.find("\r\n") + 2;
        for (const Case& c : cases) {
            if (std::string(c.bank) != bank) continue;
            const std::string record = file.substr((c.line - 1) * width, width - 2);
            EXPECT_EQ(record.substr(static_cast<size_t>(c.first - 1), c.expected.size()), c.expected)
                << bank << " line " << c.line << " at " << c.first;
        }
    }
    EXPECT_EQ(user.Problems(), "");
}

} // namespace
