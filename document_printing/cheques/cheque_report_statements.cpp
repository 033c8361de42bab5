// The list and receipt statements: two selects joined by UNION ALL each.
#include "document_printing/cheques/cheque_report_statements.h"

namespace document_printing {

// Builds the SQL text for the list of issued cheques and for the receipts. Both statements join
// two selects: cheques that pay titles, with amounts from the payments, and cheques without such
// payments, with the amount and payee of the movement itself. The same key filter goes into both
// halves, and their columns must agree in number, order and type. KeyList turns an empty list into
// NULL because "IN ()" is not valid SQL, while "IN (NULL)" is valid and matches no row. The keys
// enter the statement as text, so they must come as comma-separated numbers, such as "12,15".
std::string KeyList(const std::string& keys) { return keys.empty() ? "NULL" : keys; }

// Gives a row per title paid, not per cheque: a cheque of 150 that pays titles of 100 and 50 gives
// two rows with those amounts in valor. A cheque without titles gives one row with its full value.
std::string IssuedChequesSql(const std::string& keys) {
    // Starts with AND, so it must follow an existing condition in both halves.
    const std::string in = "  AND  MOVIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO IN (" + KeyList(keys) + ") \n";
    // The outer joins keep a title that has just a supplier or just a client, and DECODE picks the
    // one present, as it treats two nulls as equal. If a title had both, the account would come
    // from the client but the name and code from the supplier. The second half fills the title
    // columns with zeros and typed nulls so that their types match the first. Its supplier code 0
    // sorts such cheques ahead of positive codes on the same date.
    return "SELECT movimento.documento,\n"
           "       DECODE(Titulo.codigo_cliente, NULL, Fornecedor.Codigo_Conta_Contabil, "
           "Cliente.Codigo_Conta_Contabil) Codigo_conta_contabil,\n"
           "       DECODE(Titulo.Codigo_Fornecedor, NULL, Cliente.razao_social, Fornecedor.Razao_Social) "
           "RAZAO_SOCIAL_FORNECEDOR,\n"
           "       DECODE(Titulo.Codigo_Fornecedor, NULL, Cliente.Codigo_Cliente, Fornecedor.Codigo_Fornecedor) "
           "Codigo_Fornecedor,\n"
           "       movimento.nominal,\n"
           "       Pagamento.Valor_Liquido valor,\n"
           "       Titulo.Sequencial_Titulo_Pagar,\n"
           "       Titulo.Numero_Titulo,\n"
           "       Titulo.Numero_Titulo_Banco,\n"
           "       Titulo.Data_Vencimento,\n"
           "       Movimento.Data\n"
           "FROM VALMO_FIN.Movimento_Bancario Movimento,\n"
           "     VALMO_FIN.Pagamento_Titulo Pagamento,\n"
           "     VALMO_FIN.Titulo_Pagar Titulo,\n"
           "     VALMO_MAT.Fornecedor Fornecedor,\n"
           "     VALMO_FIN.cliente\n"
           "WHERE (Pagamento.Sequencial_Movimento_Bancario = Movimento.Sequencial_Movimento_Bancario\n"
           "  AND Titulo.Sequencial_Titulo_Pagar = Pagamento.Sequencial_Titulo_Pagar\n"
           "  AND Titulo.Codigo_Fornecedor = Fornecedor.Codigo_Fornecedor(+) \n"
           "  AND Titulo.Codigo_Cliente = Cliente.Codigo_Cliente(+) ) \n" +
           in +
           "UNION ALL \n"
           "SELECT Movimento.documento,\n"
           "       0 Codigo_Conta_Contabil,\n"
           "       Movimento.Nominal RAZAO_SOCIAL_FORNECEDOR,\n"
           "       0 Codigo_Fornecedor,\n"
           "       Movimento.nominal,\n"
           "       movimento.Valor valor,\n"
           "       0 Sequencial_Titulo_Pagar,\n"
           "       TO_CHAR(NULL) Numero_Titulo,\n"
           "       TO_CHAR(NULL) Numero_Titulo_Banco,\n"
           "       TO_DATE(NULL) Data_Vencimento,\n"
           "       Movimento.Data\n"
           "FROM VALMO_FIN.Movimento_Bancario Movimento\n"
           "WHERE NOT EXISTS (SELECT P.Valor_Liquido FROM VALMO_FIN.Pagamento_Titulo P \n"
           "                   WHERE P.Sequencial_Movimento_Bancario = Movimento.Sequencial_Movimento_Bancario\n"
           "                     AND P.Sequencial_Titulo_Pagar > 0 )\n" +
           in + "ORDER BY Data, Codigo_Fornecedor, Documento ";
}

// The caller must bind :SEQUENCIAl_conta_corrente, used in both halves, and :empresa, used in the
// first. The second half takes the company from the empresa argument as text, so it must be a
// non-empty SQL value and the same company as the one bound. bancoObrigatorio narrows just the
// first half, to titles that have a bank code; cheques without titles come out either way.
std::string ReceiptsSql(const std::string& keys, bool bancoObrigatorio, const std::string& empresa) {
    const std::string in = "AND MOVIMENTO_BANCARIO.SEQUENCIAL_movimento_bancario in (" + KeyList(keys) + ")\n";
    // Limits both halves to one account and reaches its bank through the agency. Without these
    // joins each cheque would be paired with every account, agency and bank listed in FROM.
    const std::string conta =
        "AND MOVIMENTO_BANCARIO.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAl_conta_corrente\n"
        "AND CONTA_CORRENTE.SEQUENCIAL_CONTA_CORRENTE = MOVIMENTO_BANCARIO.SEQUENCIAL_CONTA_CORRENTE\n"
        "AND AGENCIA.SEQUENCIAL_AGENCIA = CONTA_CORRENTE.SEQUENCIAL_AGENCIA\n"
        "AND BANCO.CODIGO_BANCO = AGENCIA.CODIGO_BANCO\n";
    // Shared so that the last four columns stay alike in both halves. None of them is a sum, so
    // the first half repeats the same expressions in its GROUP BY; a change here has to be made
    // there too, or the database rejects the statement.
    const std::string comuns = "EMPRESA.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,\n"
                               "EMPRESA.CIDADE CIDADE_EMPRESA,\n"
                               "VALMO_FIN.F_TITULOS_PAGOS_CHEQUE(MOVIMENTO_BANCARIO.SEQUENCIAL_MOVIMENTO_BANCARIO) "
                               "RELACAO_TITULOS, \n"
                               "BANCO.CODIGO_BANCO || ' - ' || BANCO.NOME NOME_BANCO \n";
    // Payments are summed per cheque and title description, together with the supplier's details.
    // A cheque of 150 split 100 and 50 between two suppliers gives two rows: VALOR_LIQUIDO is 100
    // and 50, but LIQUIDO is 150 on both, so LIQUIDO must not be added up. A 'REC' title passes
    // just with origin 'F', and a null origin fails both tests. A cheque whose titles are all
    // filtered out does not return through the second half, because NOT EXISTS looks at its
    // payments, not at those filters. "1 = 1" gives the following AND a condition to attach to.
    return "SELECT MOVIMENTO_BANCARIO.SEQUENCIAL_MOVIMENTO_BANCARIO,\n"
           "MOVIMENTO_BANCARIO.CODIGO_ESPECIE_MOVIMENTO,\n"
           "MOVIMENTO_BANCARIO.DOCUMENTO,\n"
           "MOVIMENTO_BANCARIO.DATA,\n"
           "SUM(PAGAMENTO_TITULO.VALOR_BRUTO) VALOR_BRUTO,\n"
           "SUM(PAGAMENTO_TITULO.ACRESCIMO1) ACRESCIMO1,\n"
           "SUM(PAGAMENTO_TITULO.ACRESCIMO2) ACRESCIMO2,\n"
           "SUM(PAGAMENTO_TITULO.DESCONTO1) DESCONTO1,\n"
           "SUM(PAGAMENTO_TITULO.DESCONTO2) DESCONTO2,\n"
           "SUM(PAGAMENTO_TITULO.VALOR_LIQUIDO) VALOR_LIQUIDO,\n"
           "MOVIMENTO_BANCARIO.VALOR LIQUIDO,\n"
           "VALMO_FIN.DESCRICAO_TITULO(PAGAMENTO_TITULO.SEQUENCIAL_TITULO_PAGAR) RAZAO_SOCIAL, \n"
           "FORNECEDOR.ENDERECO ||' '||FORNECEDOR.NUMERO ENDERECO,\n"
           "FORNECEDOR.UF,\n"
           "FORNECEDOR.CIDADE,\n"
           "FORNECEDOR.CGC,\n" +
           comuns +
           "FROM VALMO_FIN.MOVIMENTO_BANCARIO,\n"
           "VALMO_FIN.PAGAMENTO_TITULO,\n"
           "VALMO_FIN.TITULO_PAGAR,\n"
           "VALMO_MAT.FORNECEDOR,\n"
           "VALMO_FIS.CONTA_CONTABIL CA1,\n"
           "VALMO_FIS.CONTA_CONTABIL CA2,\n"
           "VALMO_FIS.CONTA_CONTABIL CD1,\n"
           "VALMO_FIS.CONTA_CONTABIL CD2,\n"
           "VALMO_FIS.EMPRESA,\n"
           "VALMO_FIN.ESPECIE_TITULO,\n"
           "VALMO_FIN.CONTA_CORRENTE,\n"
           "VALMO_FIN.AGENCIA,\n"
           "VALMO_FIN.BANCO\n"
           "WHERE PAGAMENTO_TITULO.SEQUENCIAL_MOVIMENTO_BANCARIO = MOVIMENTO_BANCARIO.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
           "AND TITULO_PAGAR.SEQUENCIAL_TITULO_PAGAR = PAGAMENTO_TITULO.SEQUENCIAL_TITULO_PAGAR\n"
           "AND TITULO_PAGAR.CODIGO_FORNECEDOR = FORNECEDOR.CODIGO_FORNECEDOR(+)\n"
           "AND PAGAMENTO_TITULO.CONTA_ACRESCIMO1 = CA1.CODIGO_CONTA_CONTABIL(+)\n"
           "AND PAGAMENTO_TITULO.CONTA_ACRESCIMO2 = CA2.CODIGO_CONTA_CONTABIL(+)\n"
           "AND PAGAMENTO_TITULO.CONTA_DESCONTO1 = CD1.CODIGO_CONTA_CONTABIL(+)\n"
           "AND PAGAMENTO_TITULO.CONTA_DESCONTO2 = CD2.CODIGO_CONTA_CONTABIL(+)\n"
           "AND ESPECIE_TITULO.CODIGO_ESPECIE = TITULO_PAGAR.CODIGO_ESPECIE\n" +
           (bancoObrigatorio ? "AND TITULO_PAGAR.CODIGO_BANCO IS not NULL\n" : "") +
           "AND ((ESPECIE_TITULO.CODIGO_ESPECIE <> 'REC' AND TITULO_PAGAR.ORIGEM <> 'F') OR (TITULO_PAGAR.ORIGEM = "
           "'F'))\n"
           "AND EMPRESA.CODIGO_EMPRESA = TITULO_PAGAR.CODIGO_EMPRESA\n"
           "AND TITULO_PAGAR.codigo_empresa = :empresa\n" +
           conta + in +
           "GROUP BY MOVIMENTO_BANCARIO.SEQUENCIAL_MOVIMENTO_BANCARIO,\n"
           "MOVIMENTO_BANCARIO.CODIGO_ESPECIE_MOVIMENTO,\n"
           "MOVIMENTO_BANCARIO.DOCUMENTO,\n"
           "MOVIMENTO_BANCARIO.DATA,\n"
           "MOVIMENTO_BANCARIO.VALOR,\n"
           "VALMO_FIN.DESCRICAO_TITULO(PAGAMENTO_TITULO.SEQUENCIAL_TITULO_PAGAR),\n"
           "FORNECEDOR.ENDERECO ||' '||FORNECEDOR.NUMERO,\n"
           "FORNECEDOR.UF,\n"
           "FORNECEDOR.CIDADE,\n"
           "FORNECEDOR.CGC,\n"
           "EMPRESA.RAZAO_SOCIAL,\n"
           "EMPRESA.CIDADE,\n"
           "VALMO_FIN.F_TITULOS_PAGOS_CHEQUE(MOVIMENTO_BANCARIO.SEQUENCIAL_MOVIMENTO_BANCARIO),\n"
           "BANCO.CODIGO_BANCO || ' - ' || BANCO.NOME\n"
           "UNION ALL\n"
           "SELECT MOVIMENTO_BANCARIO.SEQUENCIAL_MOVIMENTO_BANCARIO,\n"
           "MOVIMENTO_BANCARIO.CODIGO_ESPECIE_MOVIMENTO,\n"
           "MOVIMENTO_BANCARIO.DOCUMENTO,\n"
           "MOVIMENTO_BANCARIO.DATA,\n"
           "MOVIMENTO_BANCARIO.VALOR VALOR_BRUTO,\n"
           "0 ACRESCIMO1,\n"
           "0 ACRESCIMO2,\n"
           "0 DESCONTO1,\n"
           "0 DESCONTO2,\n"
           "MOVIMENTO_BANCARIO.VALOR VALOR_LIQUIDO,\n"
           "MOVIMENTO_BANCARIO.VALOR LIQUIDO,\n"
           "MOVIMENTO_BANCARIO.NOMINAL RAZAO_SOCIAL, \n"
           "TO_CHAR(NULL) ENDERECO,\n"
           "TO_CHAR(NULL) UF,\n"
           "TO_CHAR(NULL) CIDADE,\n"
           "TO_CHAR(NULL) CGC,\n" +
           comuns +
           "FROM VALMO_FIN.MOVIMENTO_BANCARIO,\n"
           "VALMO_FIS.EMPRESA,\n"
           "VALMO_FIN.CONTA_CORRENTE,\n"
           "VALMO_FIN.AGENCIA,\n"
           "VALMO_FIN.BANCO\n"
           "WHERE 1 = 1\n" +
           conta + "AND EMPRESA.CODIGO_EMPRESA =" + empresa + "\n" + in +
           "AND NOT EXISTS (SELECT P.VALOR_LIQUIDO FROM VALMO_FIN.PAGAMENTO_TITULO P \n"
           "                 WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = MOVIMENTO_BANCARIO.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
           "                   AND P.SEQUENCIAL_TITULO_PAGAR > 0 ) \n"
           "ORDER BY DOCUMENTO, DATA";
}

} // namespace document_printing
