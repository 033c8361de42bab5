// The demo titles, customers, invoices, bank accounts and cheque movements, and the boleto title query.
#include "host/demo_documents.h"

#include "host/demo_rows.h"

#include <string>

namespace host {

namespace {

// What the cheques pay: cheque 7001 two titles of one supplier and one of another, cheque 7002 a customer's
// title, cheque 7003 no title but a cost commitment; the company's city, the suppliers' addresses and
// accounting accounts (the companies and suppliers are the demo's own, inserted before).
void FillDemoChequePayments(db::TDatabase& database) {
    // This and the two updates below change rows that FillDemoDatabase inserted earlier; run
    // without them they would match nothing and raise no error.
    RunDemoStatement(database, "UPDATE VALMO_FIS.EMPRESA SET CIDADE = 'PASSO FUNDO' WHERE CODIGO_EMPRESA = 1");
    // CGC gets the same number as the supplier's CGC_CPF, but with punctuation, so the two columns
    // are not equal as text. The change has to be made in both places if the number in
    // DemoSuppliers changes.
    RunDemoStatement(database, "UPDATE VALMO_MAT.FORNECEDOR SET ENDERECO = 'RUA DO ACO', NUMERO = '45', "
                               "CIDADE = 'CURITIBA', UF = 'PR', CGC = '11.222.333/0001-81', "
                               "CODIGO_CONTA_CONTABIL = 21101 WHERE CODIGO_FORNECEDOR = 101");
    RunDemoStatement(database, "UPDATE VALMO_MAT.FORNECEDOR SET ENDERECO = 'AV. DAS CARGAS', NUMERO = '1200', "
                               "CIDADE = 'PORTO ALEGRE', UF = 'RS', CGC = '60.470.151/0001-35', "
                               "CODIGO_CONTA_CONTABIL = 21102 WHERE CODIGO_FORNECEDOR = 102");
    // These two codes are the ones that CODIGO_ESPECIE of the titles below refers to.
    InsertDemoRows(database, "VALMO_FIN.ESPECIE_TITULO (CODIGO_ESPECIE, DESCRICAO)",
                   {"'NF', 'NOTA FISCAL'", "'DEV', 'DEVOLUCAO A CLIENTE'"});
    // Title 8103 is owed to customer 201 and so has no supplier; the others are the reverse.
    // NUMERO_TITULO_BANCO comes in four forms, '.', a number, NULL and '-', so code that reads it
    // meets a bare mark as well as a missing value.
    InsertDemoRows(database,
                   "VALMO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
                   "CODIGO_CLIENTE, NUMERO_TITULO, NUMERO_TITULO_BANCO, CODIGO_ESPECIE, CODIGO_BANCO, ORIGEM, "
                   "DATA_VENCIMENTO, VALOR_TITULO)",
                   {"8101, 1, 101, NULL, '4512', '.', 'NF', 756, 'M', TO_DATE('01/12/2026', 'DD/MM/YYYY'), 1000",
                    "8102, 1, 101, NULL, '4513', '23456789', 'NF', 756, 'M', TO_DATE('01/12/2026', 'DD/MM/YYYY'), "
                    "420",
                    "8103, 1, NULL, 201, '77', NULL, 'DEV', 756, 'M', TO_DATE('02/12/2026', 'DD/MM/YYYY'), 320.4",
                    "8104, 1, 102, NULL, '880', '-', 'NF', 756, 'M', TO_DATE('01/12/2026', 'DD/MM/YYYY'), 100"});
    // Net is gross plus the ACRESCIMO columns less the DESCONTO ones: payment 8201 is 1000 + 10 -
    // 30 = 980. The nets of a cheque must add up to its movement's VALOR: for 7001, 980 + 420 +
    // 100 = 1500, and for 7002 the single 320.4.
    InsertDemoRows(database,
                   "VALMO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, "
                   "SEQUENCIAL_MOVIMENTO_BANCARIO, VALOR_BRUTO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, "
                   "VALOR_LIQUIDO)",
                   {"8201, 8101, 7001, 1000, 10, 0, 30, 0, 980", "8202, 8102, 7001, 420, 0, 0, 0, 0, 420",
                    "8203, 8103, 7002, 320.4, 0, 0, 0, 0, 320.4", "8204, 8104, 7001, 100, 0, 0, 0, 0, 100"});
    // Movement 7003 already names code 31 when this row is inserted, so the reference is complete
    // only after this step.
    InsertDemoRows(database, "VALMO_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO)", {"31, 'FRETE DE DEVOLUCAO DE MAQUINAS'"});
}

// The invoices whose duplicatas print: invoice 123 carries title 5001; invoice 124 carries none of its own,
// its packing list's order carries title 5002, a point-of-sale sale delivered to a rural property. Both
// duplicatas are generated and not yet printed (SITUACAO_DUPLICATA 'G').
void FillDemoInvoices(db::TDatabase& database) {
    // Customer 201 gets a collection address that differs from its own, a post office box with
    // another postal code. Customer 202 gets none in the next update, so both cases are there to
    // print.
    RunDemoStatement(database, "UPDATE VALMO_FIN.CLIENTE SET TIPO_PESSOA = 'J', INSCRICAO_ESTADUAL = '4190123456', "
                               "ENDERECO_COBRANCA = 'CAIXA POSTAL 88', CEP_COBRANCA = '85851-970', "
                               "CIDADE_COBRANCA = 'FOZ DO IGUAÇU', UF_COBRANCA = 'PR' WHERE CODIGO_CLIENTE = 201");
    RunDemoStatement(database, "UPDATE VALMO_FIN.CLIENTE SET TIPO_PESSOA = 'J', INSCRICAO_ESTADUAL = '9087654321', "
                               "NUMERO = 'SALA 3' WHERE CODIGO_CLIENTE = 202");
    InsertDemoRows(database, "VALMO_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO)",
                   {"1, 'CARTEIRA'", "2, 'COBRANCA BANCARIA'"});
    // Codes 7 and 9 are the representatives that customers 201 and 202, and the titles updated
    // below, refer to.
    InsertDemoRows(database, "VALMO_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL)",
                   {"7, 'JOSE CARLOS REPRESENTACOES LTDA'", "9, 'SUL VENDAS REPRESENTACOES'"});
    // Only instruction 4 names a field in CAMPO_MODIFICACAO; for the other two it is NULL.
    InsertDemoRows(database, "VALMO_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO)",
                   {"1, 'ENTRADA DE TITULO', NULL", "2, 'PEDIDO DE BAIXA', NULL", "4, 'CONCESSAO DE ABATIMENTO', 'A'"});
    // The original due date, 05/12/2026, is five days before the DATA_VENCIMENTO of 10/12/2026
    // that the title was inserted with, so this is a title whose due date was moved. Title 5002
    // below copies its own due date and shows none moved.
    RunDemoStatement(database, "UPDATE VALMO_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'G', ID_ESPECIE_COBRANCA = 2, "
                               "CODIGO_REPRESENTANTE = 7, CODIGO_BANCO = 756, DESCONTO = 12.35, ABATIMENTO = 0, "
                               "DATA_VENCIMENTO_ORIGINAL = TO_DATE('05/12/2026', 'DD/MM/YYYY') "
                               "WHERE SEQUENCIAL_TITULO_RECEBER = 5001");
    RunDemoStatement(database, "UPDATE VALMO_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'G', ID_ESPECIE_COBRANCA = 1, "
                               "CODIGO_REPRESENTANTE = 9, DESCONTO = 0, ABATIMENTO = 0, "
                               "DATA_VENCIMENTO_ORIGINAL = DATA_VENCIMENTO WHERE SEQUENCIAL_TITULO_RECEBER = 5002");
    // The invoice amounts, 1234.5 and 45, equal those of titles 5001 and 5002 and should change
    // together with them.
    InsertDemoRows(database,
                   "VALMO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, CODIGO_CLIENTE, "
                   "DATA_EMISSAO, DATA_SAIDA, VALOR, SEQUENCIAL_ROMANEIO)",
                   {"6101, 1, 123, 201, TO_DATE('10/11/2026', 'DD/MM/YYYY'), TO_DATE('11/11/2026', 'DD/MM/YYYY'), "
                    "1234.5, 3101",
                    "6102, 1, 124, 202, TO_DATE('12/11/2026', 'DD/MM/YYYY'), TO_DATE('12/11/2026', 'DD/MM/YYYY'), "
                    "45, 3102"});
    // The packing list 3102 is the only link between invoice 124 and its title: invoice 6102 has
    // packing list 3102, order 4101 has the same one, and title 5002 is tied to order 4101.
    // Changing the number on one side alone cuts the title off.
    InsertDemoRows(database, "VALMO_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO)",
                   {"4101, 202, 3102"});
    InsertDemoRows(database, "VALMO_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, DESCONTO_CONTRATUAL)",
                   {"4111, 4101, 0"});
    // Title 5002 reaches this property through sale 8311, which the next insert ties to 8301.
    InsertDemoRows(database,
                   "VALMO_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, INSCRICAO_PRODUTOR, ENDERECO, CIDADE, CEP, UF)",
                   {"8301, '0123456789-PR', 'ESTRADA DO CAMPO, KM 12', 'CASCAVEL', '85800-000', 'PR'"});
    InsertDemoRows(database, "VALMO_FIN.VENDA_PDV (ID_VENDA_PDV, ID_PROPRIEDADE_RURAL)", {"8311, 8301"});
    // Title 5001 names its invoice directly and leaves the rest NULL; title 5002 names an order
    // and a sale but no invoice.
    InsertDemoRows(database,
                   "VALMO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, "
                   "SEQUENCIAL_NOTA_SAIDA, ID_VENDA_PDV)",
                   {"5001, NULL, 6101, NULL", "5002, 4101, NULL, 8311"});
}

} // namespace

// Runs on a database that already has the demo companies, suppliers and configuration row. The
// customers go in first because titles refer to them; the two helpers come last because they
// update or refer to customers, titles and movements inserted here.
void FillDemoDocuments(db::TDatabase& database) {
    InsertDemoRows(database,
                   "VALMO_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, ENDERECO, BAIRRO, CEP, CIDADE, UF, "
                   "CODIGO_REPRESENTANTE, CODIGO_CONTA_CONTABIL)",
                   {"201, 'AGROPECUARIA BOA VISTA LTDA', '11444777000161', 'RUA DAS PALMEIRAS, 150', 'CENTRO', "
                    "'85851-000', 'FOZ DO IGUAÇU', 'PR', 7, 11201",
                    "202, 'COOPERATIVA MISTA SÃO JOÃO', '45723174000110', 'AV. BRASIL, 2000', 'JARDIM AMÉRICA', "
                    "'87015-000', 'MARINGÁ', 'PR', 9, 11202"});
    // Title 5001 offers 12.35 off until 01/12/2026, ahead of its due date; title 5002 has no
    // discount and so no discount date.
    InsertDemoRows(database,
                   "VALMO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                   "NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, VALOR_DESCONTO, DATA_DESCONTO)",
                   {"5001, 1, 201, '000123-1', TO_DATE('10/11/2026', 'DD/MM/YYYY'), TO_DATE('10/12/2026', "
                    "'DD/MM/YYYY'), 1234.5, 12.35, TO_DATE('01/12/2026', 'DD/MM/YYYY')",
                    "5002, 1, 202, '000124-1', TO_DATE('12/11/2026', 'DD/MM/YYYY'), TO_DATE('28/12/2026', "
                    "'DD/MM/YYYY'), 45, 0, NULL"});
    // Both notes belong to title 5001 and split its amount in two halves: 2 x 617.25 = 1234.5.
    InsertDemoRows(database,
                   "VALMO_FIN.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER, "
                   "OBSERVACAO1, OBSERVACAO2, OBSERVACAO3, OBSERVACAO4)",
                   {"5101, 5001, 'NF', '000123', '1/2', 617.25", "5102, 5001, 'NF', '000125', '2/2', 617.25"});
    // Without a WHERE clause this sets every configuration row, which is enough as the demo has a
    // single one.
    RunDemoStatement(database, "UPDATE VALMO.CONFIG_VALMO SET CODIGO_COOPERATIVA = 1");
    // The cheque accounts' banks, the first with its default account; their cheque forms: three cheques of
    // 80 columns side by side at eight lines an inch, and one cheque a sheet at six lines an inch.
    InsertDemoRows(
        database,
        "VALMO_FIN.BANCO (CODIGO_BANCO, NOME, SEQUENCIAL_CONTA_CORRENTE, LARGURA, QUANTIDADE_CHEQUES, "
        "QUANTIDADE_LINHAS, IMPRESSAO_OITAVOS, LINHA_VALOR, COLUNA_VALOR, LINHA_EXTENSO1, COLUNA_EXTENSO1, "
        "LINHA_EXTENSO2, COLUNA_EXTENSO2, LINHA_NOMINAL, COLUNA_NOMINAL, LINHA_DATA, COLUNA_DATA, LINHA_ANO, "
        "COLUNA_ANO)",
        {"756, 'BANCOOB', 9302, 80, 3, 24, 1, 2, 62, 5, 14, 7, 4, 9, 8, 11, 36, 11, 71",
         "748, 'BANCO COOPERATIVO SICREDI', NULL, 80, 1, 22, 0, 3, 60, 6, 12, 8, 2, 10, 6, 12, 34, 12, 70"});
    InsertDemoRows(database, "VALMO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, NOME)",
                   {"9401, 756, '1234', 'AGENCIA CENTRO'", "9402, 748, '0456', 'AGENCIA PORTO'"});
    // Account 9302 completes the reference made above, where bank 756 already names it as its
    // default account. Bank 748 has no default, so its account 9303 can be found only by the bank
    // code.
    InsertDemoRows(database,
                   "VALMO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
                   "CODIGO_AGENCIA, NUMERO_CONTA, SEQUENCIAL_AGENCIA, NOME)",
                   {"9302, 1, 756, '1234', '12345', 9401, 'CONTA MOVIMENTO BANCOOB'",
                    "9303, 1, 748, '0456', '98765', 9402, 'CONTA SICREDI'"});
    // Cheques 7004 and 7005 carry the numbers '999' and '1000', the others '-'. As DOCUMENTO is
    // inserted as text, '999' sorts after '1000', so the highest number used is found only by
    // comparing as numbers. Movement 7006 is a deposit and 7007 belongs to the other account, so a
    // list of the cheques of 9302 has to leave both out.
    InsertDemoRows(
        database,
        "VALMO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, "
        "CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, NOMINAL, VALOR, DATA, IMPRIME_RECIBO, CODIGO_EMPRESA, CODIGO_EMPENHO)",
        {"7001, 9302, 'CHE', '-', 'METALURGICA PARANA LTDA', 1500, TO_DATE('01/12/2026', 'DD/MM/YYYY'), 1, 1, NULL",
         "7002, 9302, 'CHE', '-', 'AGROPECUARIA BOA VISTA LTDA', 320.4, TO_DATE('02/12/2026', 'DD/MM/YYYY'), 0, 1, "
         "NULL",
         "7003, 9302, 'CHE', '-', 'TRANSPORTES RIO GRANDE S/A', 89.9, TO_DATE('03/12/2026', 'DD/MM/YYYY'), 0, 1, 31",
         "7004, 9302, 'CHE', '999', 'JOAO CARLOS DE SOUZA', 50, TO_DATE('20/11/2026', 'DD/MM/YYYY'), 0, 1, NULL",
         "7005, 9302, 'CHE', '1000', 'MARIA APARECIDA LIMA', 75, TO_DATE('21/11/2026', 'DD/MM/YYYY'), 0, 1, NULL",
         "7006, 9302, 'DEP', '-', NULL, 2000, TO_DATE('01/12/2026', 'DD/MM/YYYY'), 0, 1, NULL",
         "7007, 9303, 'CHE', '-', 'COOPERATIVA MISTA SÃO JOÃO', 410, TO_DATE('04/12/2026', 'DD/MM/YYYY'), 0, 1, NULL"});
    FillDemoChequePayments(database);
    FillDemoInvoices(database);
}

// Adds one title for each of three banks, so that a query limited to one of them finds exactly one
// of these. Customers 201 and 202 must have been inserted by FillDemoDocuments before.
void FillDemoBoletoTitles(db::TDatabase& database) {
    // The row text is put together here because its last value, the bank code, comes from a
    // constant that other code can share.
    const std::string bradesco = "5011, 1, 201, '000130-1', TO_DATE('01/12/2026', 'DD/MM/YYYY'), TO_DATE('31/12/2026', "
                                 "'DD/MM/YYYY'), 980, 0, NULL, " + std::to_string(kDemoBoletoBradesco);
    const std::string real = "5012, 1, 202, '000131-1', TO_DATE('01/12/2026', 'DD/MM/YYYY'), TO_DATE('05/01/2027', "
                             "'DD/MM/YYYY'), 310.9, 0, NULL, " + std::to_string(kDemoBoletoReal);
    const std::string pirokan = "5013, 1, 201, '000132-1', TO_DATE('02/12/2026', 'DD/MM/YYYY'), TO_DATE('08/01/2027', "
                                "'DD/MM/YYYY'), 1450, 0, NULL, " + std::to_string(kDemoBoletoPirokan);
    // The list passes bare pointers into the three strings, which therefore must stay alive and
    // unchanged until the call returns.
    InsertDemoRows(database,
                   "VALMO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                   "NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, VALOR_DESCONTO, DATA_DESCONTO, CODIGO_BANCO)",
                   {bradesco.c_str(), real.c_str(), pirokan.c_str()});
}

// The caller has to give values for :primeiro, :cnpj and :empresa, and for :banco only when
// ofTheBank is true, since otherwise the text has no such parameter. With the bank condition,
// titles without a bank code drop out, because a comparison with NULL is not true. A title whose
// customer is missing is not returned either.
std::string BoletoTitlesSql(bool ofTheBank) {
    // MORA_DIARIA is 0.33 % of the amount for a day, rounded to cents: 1234.5 x 0.0033 = 4.07385
    // gives 4.07. VALOR_MINIMO_BOLETO is only handed on as a column and filters nothing, so a
    // title of 45 is returned although the minimum is 50. NUMERO_PRIMEIRO_BOLETO is the same on
    // every row, leaving the counting to the reader of the rows.
    return "SELECT :primeiro NUMERO_PRIMEIRO_BOLETO, T.SEQUENCIAL_TITULO_RECEBER, T.DATA_VENCIMENTO, T.DATA_EMISSAO,\n"
           "       T.NUMERO_TITULO, T.VALOR, C.CIDADE, C.ENDERECO, C.BAIRRO, C.CEP, C.UF,\n"
           "       C.RAZAO_SOCIAL || ' - ' || C.CGC NOME_CGC_CLIENTE, C.RAZAO_SOCIAL, C.CGC CNPJ_CLIENTE,\n"
           "       :cnpj CNPJ, ROUND(T.VALOR * 0.0033, 2) MORA_DIARIA, 0.0033 MORA,\n"
           "       C.CODIGO_CLIENTE || ' / ' || C.CODIGO_REPRESENTANTE CODIGO_CLIENTE_REPRESENTANTE,\n"
           "       C.CODIGO_CLIENTE, C.CODIGO_REPRESENTANTE, T.VALOR_DESCONTO, T.DATA_DESCONTO,\n"
           "       50 VALOR_MINIMO_BOLETO, 2.5 TAXA_ADICIONAL, 'DM - DUPLICATA MERCANTIL' OBSERVACAO_ESPECIE\n"
           "  FROM VALMO_FIN.TITULO_RECEBER T, VALMO_FIN.CLIENTE C\n"
           " WHERE C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
           "   AND T.CODIGO_EMPRESA = :empresa\n"
           "   AND T.SITUACAO IS NULL\n" +
           std::string(ofTheBank ? "   AND T.CODIGO_BANCO = :banco\n" : "") + " ORDER BY T.NUMERO_TITULO";
}

} // namespace host
