// The row digests the marks compare: rows of equal values digest alike, and rows whose values differ only in
// where a text ends, in a null's place or in one digit digest apart.
#include "payment_files/resumo_da_linha.h"

#include "platform/db/database.h"
#include "platform/db/engine/connection.h"
#include "platform/db/query.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using payment_files::LeituraDaLinha;
using payment_files::ResumeLinha;

class RowDigest : public testing::Test {
protected:
    RowDigest() {
        database.SetHandle(connection.get());
        Exec("CREATE TABLE LINHA (ORDEM NUMBER, A VARCHAR2(400), B VARCHAR2(400), C NUMBER)");
    }
    ~RowDigest() override { database.SetHandle(nullptr); }

    void Exec(const std::string& sql) {
        db::TQuery q(nullptr);
        q.SetDatabase(&database);
        q.SQL().SetText(sql);
        q.ExecSQL();
    }

    // Whether the two rows, each its values of A, B and C in SQL, digest alike.
    bool DigestAlike(const std::string& first, const std::string& second) {
        Exec("DELETE FROM LINHA");
        Exec("INSERT INTO LINHA VALUES (1, " + first + ")");
        Exec("INSERT INTO LINHA VALUES (2, " + second + ")");
        db::TQuery linhas(nullptr);
        linhas.SetDatabase(&database);
        linhas.SQL().SetText("SELECT A, B, C FROM LINHA ORDER BY ORDEM");
        linhas.Open();
        EXPECT_EQ(linhas.RowCount(), 2);
        LeituraDaLinha leitura;
        const payment_files::ResumoDaLinha primeira = ResumeLinha(linhas, 0, leitura);
        return primeira == ResumeLinha(linhas, 1, leitura);
    }

    std::unique_ptr<db::Connection> connection = db::Connection::Open(":memory:", "VALMO", "Default");
    db::TDatabase database{nullptr};
};

const std::string k127(127, 'x');

// Guards the digest's encoding: each pair holds the same bytes or digits laid out otherwise.
TEST_F(RowDigest, RowsThatDifferDigestApartAndEqualRowsAlike) {
    struct Case {
        const char* what;
        std::string first, second;
    };
    const Case differ[] = {
        {"a text's end moved", "'ab', 'c', 1", "'a', 'bc', 1"},
        {"a null moved", "'a', NULL, 1", "NULL, 'a', 1"},
        {"a number changed", "'a', 'b', 1", "'a', 'b', 2"},
        {"a number and a null", "'a', 'b', 0", "'a', 'b', NULL"},
        {"a decimal's last digit", "'a', 'b', 175.01", "'a', 'b', 175.02"},
        {"a text of 128 bytes split", "'" + k127 + "y', 'z', 1", "'" + k127 + "', 'yz', 1"},
        {"a text of 200 bytes, one changed", "'" + k127 + std::string(73, 'y') + "', 'z', 1",
         "'" + k127 + std::string(72, 'y') + "w', 'z', 1"},
    };
    for (const Case& c : differ)
        EXPECT_FALSE(DigestAlike(c.first, c.second)) << c.what;
    const std::string alike[] = {"'a', 'b', 1", "NULL, NULL, NULL", "'" + k127 + "y', 'é', 175.01"};
    for (const std::string& row : alike)
        EXPECT_TRUE(DigestAlike(row, row)) << row;
}

} // namespace
