// The statements of every payment writer and return reader, as their code holds them, prepared and run on a
// new demo database with their parameters bound: a query must open (and find its demo row where one is named),
// any other statement must run.
#include "host/demo_data.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

enum class Type { Number, Text };

struct Bind {
    const char* name;
    Type type;
    std::string value;
};

struct Statement {
    const char* who;
    std::vector<std::string> lines;
    std::vector<Bind> binds;
    int rows; // the rows the query finds at least; -1 for a statement that returns none
};

void PrintTo(const Statement& s, std::ostream* out) { *out << s.who << ": " << s.lines.front(); }

std::string Tag(const char* tag) { return "/*PRG #" + std::string(tag) + "*/"; }

// The settled-title test of every title the writer sends.
Statement Liquidado(const char* who, const char* tag) {
    return {who,
            {"SELECT " + Tag(tag) + " sequencial_titulo_pagar, codigo_fornecedor from valmo_fin.Titulo_Pagar ",
             "  where sequencial_titulo_pagar = :sequencial", "    and data_baixa is not null"},
            {{"sequencial", Type::Number, "1001"}},
            0};
}

Statement Log(const char* who, const std::string& select) {
    return {who, {select + " * from valmo_fin.log_remessa_pagfor"}, {}, 0};
}

// The three statements that mark a payment as sent; `conta` adds the paying account's line.
std::vector<Statement> Marca(const char* who, const char* tag, bool conta) {
    Statement contador{who,
                       {"UPDATE " + Tag(tag) + " VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO ",
                        "   SET SEQUENCIAL_PAGA_ELETRONICO = NVL(SEQUENCIAL_PAGA_ELETRONICO,0) + 1 "},
                       {},
                       -1};
    if (conta) {
        contador.lines.push_back(" WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL");
        contador.binds.push_back({"SEQUENCIAL", Type::Number, "11"});
    }
    return {contador,
            {who,
             {"UPDATE " + Tag(tag) + " VALMO_FIN.PAGAMENTO_ELETRONICO ", "   SET NOME_ARQUIVO = :nome_arquivo_puro ",
              "WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento "},
             {{"nome_arquivo_puro", Type::Text, "PG161200"}, {"sequencial_pagamento", Type::Number, "11"}},
             -1},
            {who,
             {"UPDATE " + Tag(tag) + " VALMO_FIN.PAGAMENTO_ELETRONICO ", "   SET SITUACAO = 'E' ",
              " WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento"},
             {{"sequencial_pagamento", Type::Number, "11"}},
             -1}};
}

// A return reader's lookup of the item that the payment file carried: `from` and `where` name the table and
// its key, bound to `key`.
Statement Lookup(const char* who, const std::string& select, const std::string& from, const std::string& where,
                 const char* key) {
    return {who,
            {select + from, where, "   and (retorno <> 'O' or retorno is null) "},
            {{"sequencial", Type::Number, key}},
            1};
}

// The title item lookup by the company reference (item 1 is the first demo title item).
Statement Item(const char* who, const std::string& select) {
    return Lookup(who, select, " from valmo_fin.item_pagamento_eletronico ",
                  " where sequencial_item_pagamento = :sequencial ", "1");
}

// The transfer lookup of the readers that tell transfers apart (item 3 is the first demo transfer).
Statement Transferencia(const char* who, const std::string& select) {
    return Lookup(who, select, " from valmo_fin.item_pagamento_transferencia ",
                  " where id_item_pagamento_transf = :sequencial ", "3");
}

std::vector<Statement> Statements() {
    std::vector<Statement> all = {
        {"every writer: the log row",
         {"Begin ", "INSERT INTO VALMO_FIN.LOG_REMESSA_PAGFOR(SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO) ",
          " VALUES (:SEQUENCIAL, :CODIGO, :MENSAGEM); ", " COMMIT; ", "End; "},
         {{"SEQUENCIAL", Type::Number, "1001"},
          {"CODIGO", Type::Number, "101"},
          {"MENSAGEM", Type::Text, "Título já está liquidado!"}},
         -1},
        {"every writer: the log report",
         {"SELECT L.*,", "              P.NUMERO_TITULO,", "              F.RAZAO_SOCIAL",
          "FROM  VALMO_FIN.LOG_REMESSA_PAGFOR L,", "            VALMO_FIN.TITULO_PAGAR P,",
          "            VALMO_MAT.FORNECEDOR F", "WHERE L.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR (+)",
          "AND P.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR (+)"},
         {},
         0},
        // The supplier's person type that the CPF and CNPJ checks read: the writers name the table, column
        // and parameter, not the text.
        {"the CPF/CNPJ check's person type",
         {"SELECT TIPO_PESSOA FROM VALMO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"},
         {{"CODIGO_FORNECEDOR", Type::Number, "103"}},
         1},
        Liquidado("generic, Banco do Brasil, Real, Bradesco CNAB 240; HSBC and Santander as the shared test", "7863"),
        Liquidado("Itaú", "7990"),
        Liquidado("Citibank", "7977"),
        Liquidado("Unibanco", "7968"),
        Liquidado("Bradesco Pagfor, Safra", "7326"),
        Log("generic, Banco do Brasil, Real, Bradesco CNAB 240, HSBC, Santander", "Select /*PRG #7863*/"),
        Log("Itaú", "Select/*PRG #7990*/"),
        Log("Citibank", "Select /*PRG #7977*/"),
        Log("Unibanco", "Select /*PRG #7968*/"),
        Log("Bradesco Pagfor, Safra", "Select /*PRG #7326*/"),
        {"Real, Unibanco: the log emptied", {"DELETE VALMO_FIN.LOG_REMESSA_PAGFOR"}, {}, -1},
        {"Unibanco: the control field",
         {"SELECT to_char((To_number(:dadosFavorecido) + To_number(:valor)) * To_number(:tipoOperacao), "
          "'FM999999999999000000000000000000') retorno FROM dual"},
         {{"dadosFavorecido", Type::Text, "040900000000000000"},
          {"valor", Type::Text, "0000000123456"},
          {"tipoOperacao", Type::Text, "3"}},
         1},
        Item("CNAB 240 reader", "Select /*PRG #8027*/ rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade"),
        Item("Real reader", "Select /*PRG #7967*/ rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade"),
        Item("Itaú and Bradesco CNAB 240 readers",
             "Select /*PRG# 7327*/ rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade"),
        Item("HSBC reader", "Select /*PRG# 7328*/ rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade"),
        Item("Unibanco reader", "Select /*PRG #7973*/ rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade"),
        Item("Bradesco Pagfor and Safra readers", "Select /*PRG# 7327*/ rownum, id_titulo_pagar_modalidade"),
        {"Santander reader",
         {"select rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade   ",
          " from valmo_fin.item_pagamento_eletronico   ", "where sequencial_item_pagamento = :sequencial   ",
          "   and (retorno <> 'O' or retorno is null)   "},
         {{"sequencial", Type::Number, "1"}},
         1},
        Transferencia("HSBC reader", "Select /*PRG# 7328*/ rownum, id_item_pagamento_transf "),
        Transferencia("Bradesco Pagfor and Safra readers", "Select /*PRG# 7327*/ rownum"),
        // The Pagfor demo payment's boleto of modality 30, item 7 of payment 11.
        {"Bradesco Pagfor reader: a boleto by its tracking code",
         {"Select /*PRG# 7327*/ rownum, id_titulo_pagar_modalidade from valmo_fin.titulo_pagar_modalidade ",
          " where codigo_rastreamento = :codigo_rastreamento "},
         {{"codigo_rastreamento", Type::Text, "RAST1107"}},
         1},
    };
    for (const auto& [who, tag, conta] :
         {std::tuple{"generic, Banco do Brasil, Real, Bradesco CNAB 240, HSBC, Santander", "7863", false},
          std::tuple{"Itaú", "7990", false}, std::tuple{"Citibank", "7977", false},
          std::tuple{"Unibanco", "7968", false}, std::tuple{"Bradesco Pagfor, Safra", "7326", true}})
        for (Statement& s : Marca(who, tag, conta))
            all.push_back(std::move(s));
    return all;
}

class WriterAndReaderStatements : public testing::TestWithParam<Statement> {
protected:
    WriterAndReaderStatements() {
        host::OpenHostDatabase(database, ":memory:");
        host::FillDemoDatabase(database);
    }

    db::TDatabase database{nullptr};
};

TEST_P(WriterAndReaderStatements, RunOnTheDemoDatabase) {
    const Statement& s = GetParam();
    SCOPED_TRACE(s.who);
    db::TQuery q(nullptr);
    q.SetDatabase(&database);
    for (const std::string& line : s.lines)
        q.SQL().Add(line);
    for (const Bind& b : s.binds) {
        db::TParam& p = q.ParamByName(b.name);
        if (b.type == Type::Number)
            p.SetAsFloat(std::stod(b.value));
        else
            p.SetAsString(b.value);
    }
    q.Prepare();
    if (s.rows < 0) {
        q.ExecSQL();
        return;
    }
    q.Open();
    int rows = 0;
    for (q.First(); !q.Eof(); q.Next())
        ++rows;
    EXPECT_GE(rows, s.rows);
}

INSTANTIATE_TEST_SUITE_P(Payments, WriterAndReaderStatements, testing::ValuesIn(Statements()));

} // namespace
