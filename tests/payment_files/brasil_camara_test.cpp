// Banco do Brasil's clearing-house code of segment A over banks, modalities, codes and amounts around the
// 5000.00 limit of code "018".
#include "payment_files/brasil_records.h"

#include "frame/library_objects.h"
#include "platform/db/database.h"
#include "platform/db/engine/connection.h"
#include "platform/db/query.h"

#include <gtest/gtest.h>

namespace {

TEST(BrasilCamaraCentralizadora, FollowsTheBankTheModalityTheCodeAndTheAmounts) {
    struct Case {
        const char* banco;
        const char* modalidade;
        const char* codigo; // CODIGO_COMPENSACAO, SQL text
        double documento;
        double bruto;
        const char* camara;
    };
    const Case cases[] = {
        {"'001'", "'03'", "'018'", 4999.99, 4999.99, "000"}, // an account at Banco do Brasil
        {"'1'", "'01'", "'700'", 100, 100, "000"},
        {"'237'", "'02'", "'018'", 100, 100, "000"}, // cheque, salary card and savings: whatever the code
        {"'237'", "'04'", "'700'", 100, 100, "000"},
        {"'237'", "'05'", "'018'", 100, 100, "000"},
        {"'237'", "'03'", "'018'", 4999.99, 4999.99, "700"}, // both below 5000
        {"'237'", "'03'", "'018'", 4999.99, 5000.00, "018"}, // 5000.00 is not below
        {"'237'", "'03'", "'018'", 5000.00, 4999.99, "018"},
        {"'341'", "'10'", "'018'", 0, 6000, "018"},
        {"'341'", "'03'", "'700'", 6000, 6000, "700"}, // any other code: its first three characters
        {"'341'", "'03'", "'7'", 100, 100, "007"},
        {"'341'", "'03'", "'éa12'", 100, 100, "EA1"},
        {"'341'", "'03'", "NULL", 100, 100, "000"},
    };
    std::unique_ptr<db::Connection> connection = db::Connection::Open(":memory:", "VALMO", "Default");
    db::TDatabase& database = *frame::DataModule().Database1;
    database.SetHandle(connection.get());
    db::TQuery item(nullptr);
    item.SetDatabase(&database);
    payment_files::Cnab240Generico c;
    c.arquivo = &item;
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.banco) + " " + k.modalidade + " " + k.codigo + " " + std::to_string(k.bruto));
        item.Close();
        item.SQL().SetText(std::string("SELECT ") + k.banco + " CODIGO_BANCO_FORNECEDOR, " + k.modalidade +
                           " MODALIDADE_PAGAMENTO, " + k.codigo + " CODIGO_COMPENSACAO, " +
                           std::to_string(k.documento) + " VALOR_DOCUMENTO, " + std::to_string(k.bruto) +
                           " VALOR_BRUTO FROM DUAL");
        item.Open();
        EXPECT_EQ(payment_files::CamaraCentralizadoraBrasil(c), k.camara);
    }
    database.SetHandle(nullptr);
}

} // namespace
