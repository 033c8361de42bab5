// The demo titles, customers, bank accounts and cheque movements, and the boleto title query.
#include "host/demo_documents.h"

#include "host/demo_rows.h"

namespace host {

namespace {

// What the cheques pay: cheque 7001 two titles of one supplier and one of another, cheque 7002 a customer's
// title, cheque 7003 no title but a cost commitment; the company's city, the suppliers' addresses and
// accounting accounts (the companies and suppliers are the demo's own, inserted before).
void FillDemoChequePayments(db::TDatabase& database) {
    RunDemoStatement(database, "UPDATE VALMO_FIS.EMPRESA SET CIDADE = 'PASSO FUNDO' WHERE CODIGO_EMPRESA = 1");
    RunDemoStatement(database, "UPDATE VALMO_MAT.FORNECEDOR SET ENDERECO = 'RUA DO ACO', NUMERO = '45', "
                               "CIDADE = 'CURITIBA', UF = 'PR', CGC = '11.222.333/0001-81', "
                               "CODIGO_CONTA_CONTABIL = 21101 WHERE CODIGO_FORNECEDOR = 101");
    RunDemoStatement(database, "UPDATE VALMO_MAT.FORNECEDOR SET ENDERECO = 'AV. DAS CARGAS', NUMERO = '1200', "
                               "CIDADE = 'PORTO ALEGRE', UF = 'RS', CGC = '60.470.151/0001-35', "
                               "CODIGO_CONTA_CONTABIL = 21102 WHERE CODIGO_FORNECEDOR = 102");
    InsertDemoRows(database, "VALMO_FIN.ESPECIE_TITULO (CODIGO_ESPECIE, DESCRICAO)",
                   {"'NF', 'NOTA FISCAL'", "'DEV', 'DEVOLUCAO A CLIENTE'"});
    InsertDemoRows(database,
                   "VALMO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
                   "CODIGO_CLIENTE, NUMERO_TITULO, NUMERO_TITULO_BANCO, CODIGO_ESPECIE, CODIGO_BANCO, ORIGEM, "
                   "DATA_VENCIMENTO, VALOR_TITULO)",
                   {"8101, 1, 101, NULL, '4512', '.', 'NF', 756, 'M', TO_DATE('01/12/2026', 'DD/MM/YYYY'), 1000",
                    "8102, 1, 101, NULL, '4513', '23456789', 'NF', 756, 'M', TO_DATE('01/12/2026', 'DD/MM/YYYY'), "
                    "420",
                    "8103, 1, NULL, 201, '77', NULL, 'DEV', 756, 'M', TO_DATE('02/12/2026', 'DD/MM/YYYY'), 320.4",
                    "8104, 1, 102, NULL, '880', '-', 'NF', 756, 'M', TO_DATE('01/12/2026', 'DD/MM/YYYY'), 100"});
    InsertDemoRows(database,
                   "VALMO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, "
                   "SEQUENCIAL_MOVIMENTO_BANCARIO, VALOR_BRUTO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, "
                   "VALOR_LIQUIDO)",
                   {"8201, 8101, 7001, 1000, 10, 0, 30, 0, 980", "8202, 8102, 7001, 420, 0, 0, 0, 0, 420",
                    "8203, 8103, 7002, 320.4, 0, 0, 0, 0, 320.4", "8204, 8104, 7001, 100, 0, 0, 0, 0, 100"});
    InsertDemoRows(database, "VALMO_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO)", {"31, 'FRETE DE DEVOLUCAO DE MAQUINAS'"});
}

} // namespace

void FillDemoDocuments(db::TDatabase& database) {
    InsertDemoRows(database,
                   "VALMO_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, ENDERECO, BAIRRO, CEP, CIDADE, UF, "
                   "CODIGO_REPRESENTANTE, CODIGO_CONTA_CONTABIL)",
                   {"201, 'AGROPECUARIA BOA VISTA LTDA', '11444777000161', 'RUA DAS PALMEIRAS, 150', 'CENTRO', "
                    "'85851-000', 'FOZ DO IGUAÇU', 'PR', 7, 11201",
                    "202, 'COOPERATIVA MISTA SÃO JOÃO', '45723174000110', 'AV. BRASIL, 2000', 'JARDIM AMÉRICA', "
                    "'87015-000', 'MARINGÁ', 'PR', 9, 11202"});
    InsertDemoRows(database,
                   "VALMO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                   "NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, VALOR_DESCONTO, DATA_DESCONTO)",
                   {"5001, 1, 201, '000123-1', TO_DATE('10/11/2026', 'DD/MM/YYYY'), TO_DATE('10/12/2026', "
                    "'DD/MM/YYYY'), 1234.5, 12.35, TO_DATE('01/12/2026', 'DD/MM/YYYY')",
                    "5002, 1, 202, '000124-1', TO_DATE('12/11/2026', 'DD/MM/YYYY'), TO_DATE('28/12/2026', "
                    "'DD/MM/YYYY'), 45, 0, NULL"});
    InsertDemoRows(database, "VALMO_FIN.TITULO_RECEBER_OBSERVACAO (SEQUENCIAL_TITULO_RECEBER, OBSERVACAO2)",
                   {"5001, '000123'", "5001, '000125'"});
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
    InsertDemoRows(database,
                   "VALMO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
                   "CODIGO_AGENCIA, NUMERO_CONTA, SEQUENCIAL_AGENCIA, NOME)",
                   {"9302, 1, 756, '1234', '12345', 9401, 'CONTA MOVIMENTO BANCOOB'",
                    "9303, 1, 748, '0456', '98765', 9402, 'CONTA SICREDI'"});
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
}

std::string BoletoTitlesSql() {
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
           "   AND T.SITUACAO IS NULL\n"
           " ORDER BY T.NUMERO_TITULO";
}

} // namespace host
