// The demo database: companies, suppliers, the configuration row, paying accounts and payments.
#include "host/demo_data.h"

#include "host/database/packages.h"
#include "host/database/schema.h"
#include "host/database_hold.h"
#include "host/demo_bank_payments.h"
#include "host/demo_credits.h"
#include "host/demo_documents.h"
#include "host/demo_rows.h"
#include "host/init_leftovers.h"
#include "host/remessa_folder.h"
#include "platform/db/query.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/file_placing.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. Codes 1 and 2 are repeated as literals in the address, account and payment rows of
// kDemoPayments, and company 1 also in the documents' rows; a code changed here must be changed
// there too.
const std::vector<DemoCompany>& DemoCompanies() {
    static const std::vector<DemoCompany> companies = {
        {1, "VALMO INDUSTRIA DE MAQUINAS AGRICOLAS LTDA"},
        {2, "VALMO COMERCIO E DISTRIBUICAO LTDA"},
    };
    return companies;
}

// The document must stay bare digits: FillDemoDatabase tells a person from a company by its length
// alone. Codes 101 to 104 are named again as literals in the address rows, the titles and the
// transfers.
const std::vector<DemoSupplier>& DemoSuppliers() {
    static const std::vector<DemoSupplier> suppliers = {
        {101, "METALURGICA PARANA LTDA", "11222333000181"},
        {102, "TRANSPORTES RIO GRANDE S/A", "60470151000135"},
        {103, "JOAO CARLOS DE SOUZA", "52998224725"},
        {104, "MARIA APARECIDA LIMA", "12345678909"},
    };
    return suppliers;
}

// The two accounts written out repeat the key, company, bank and description of the first two
// kContaCorrente rows and must be kept equal to them by hand, as nothing inserts from this list.
// The bank payments' accounts follow, all under company 1.
const std::vector<DemoAccount>& DemoAccounts() {
    static const std::vector<DemoAccount> accounts = [] {
        std::vector<DemoAccount> all = {
            {1, 1, 104, "CAIXA - PAGAMENTOS A FORNECEDORES"},
            {2, 2, 341, "ITAU - PAGAMENTOS"},
        };
        // Only the pointer to the description is stored, so the text behind it has to live as long
        // as this list, which is until the program ends.
        for (const DemoBankPayment& b : DemoBankPayments()) all.push_back({b.account, 1, b.bank, b.description});
        return all;
    }();
    return accounts;
}

namespace {

// This and the constants below pair a table with its column list, and the second text of a row in
// kDemoPayments gives the values in that same order. Adding, dropping or moving a column here
// means changing each row that uses the constant.
constexpr const char* kBanco =
    "VALMO_FIN.BANCO (CODIGO_BANCO, NOME, CODIGO_ISPB, VERSAO_LEIAUTE_ARQUIVO_PAGFOR, DENSIDADE_GRAVACAO_PAGFOR)";
// The CNPJ is written with its punctuation in these rows, unlike the bare digits of DemoSuppliers.
constexpr const char* kEmpresaEndereco =
    "VALMO_FIS.EMPRESA_ENDERECO (CODIGO_EMPRESA, TIPO_INSCRICAO, CNPJ, ENDERECO, CIDADE, CEP, UF)";
// TIPO_PESSOA has to agree with the letter FillDemoDatabase derives for the same supplier: 'J' for
// 101 and 102, 'F' for 103 and 104. Supplier 104 has no postal code, e-mail or telephone, and 103
// has its state in small letters, so readers of these rows meet incomplete and uneven addresses.
constexpr const char* kFornecedorEndereco =
    "VALMO_MAT.FORNECEDOR_ENDERECO (CODIGO_FORNECEDOR, TIPO_PESSOA, ENDERECO, BAIRRO, CIDADE, CEP, UF, EMAIL, FONE)";
constexpr const char* kContaCorrente =
    "VALMO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, CODIGO_AGENCIA, "
    "DIGITO_AGENCIA, NUMERO_CONTA, DIGITO_CONTA, DESCRICAO)";
// The rows below carry the relative folder 'remessa/'. CreateDemoDatabase has StoreRemessaFolder
// overwrite it with an absolute path in the same transaction; a database filled through
// FillDemoDatabase alone does not get that step.
constexpr const char* kParametroPagamentoEletronico =
    "VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, CODIGO_CONVENIO_PAGAMENTO, "
    "DIRETORIO_ARQUIVO_REMESSA, SEQUENCIAL_PAGA_ELETRONICO, LEIAUTE_PAGFOR)";
// The first value of the three rows has to match kDemoPagamentoTodasModalidades,
// kDemoPagamentoTransferencia and kDemoPagamentoVazio. Payment 3 is named by no item or transfer
// below, which is what makes it the empty one; payment 2 is the only one of the three with
// REMESSA_PIX set.
constexpr const char* kPagamentoEletronico =
    "VALMO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, NUMERO_PAGAMENTO, CODIGO_EMPRESA, "
    "SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, DATA_PAGAMENTO_ARQUIVO, REMESSA_PIX, SITUACAO, NOME_ARQUIVO)";
constexpr const char* kTituloPagar =
    "VALMO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO, "
    "TIPO_DOCUMENTO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR_TITULO, ABATIMENTO, DESPESAS, TAXA_BOLETO, "
    "VALOR_MORA, MULTA, DESCONTO, TIPO_DESCONTO, DATA_DESCONTO1, DESCONTO_DIARIO, DATA_BAIXA)";
// A title takes three rows in this order: the title, its modality and the item joining the two.
// The keys run in step, title 1001 with modality 501 up to 1009 with 509, so a new title needs a
// free number in both series.
constexpr const char* kItemPagamentoEletronico =
    "VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, "
    "ID_TITULO_PAGAR_MODALIDADE, RETORNO)";
// The key is drawn from the same sequence as the title items, so the two tables share one
// numbering without clashes. Counting from 1, titles 1001 and 1002 get items 1 and 2, the next two
// transfers 3 and 4, titles 1003 to 1009 items 5 to 11, and the transfer of payment 2 gets 12.
constexpr const char* kTransferenciaPagamento =
    "VALMO_FIN.TRANSFERENCIA_PAGAMENTO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, CODIGO_FORNECEDOR, VALOR, "
    "DATA_VENCIMENTO, MODALIDADE_PAGAMENTO, FINALIDADE_DOC, CODIGO_COMPENSACAO, COMP_TIPO_SERVICO, "
    "CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, CONTA_CORRENTE, "
    "DIGITO_CONTA_CORRENTE, TIPO_CONTA)";
// The transfer's item, numbered as the transfer inserted just before it.
constexpr const char* kItemPagamentoTransferencia = "VALMO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF)";
// CURRVAL repeats the number this session last drew with NEXTVAL, so the row has to follow its own
// transfer directly. With another item inserted between them, transfer 3 would be recorded under
// number 4.
constexpr const char* kItemTransferencia = "VALMO_FIN.SEQ_ITEM_PAGAMENTO_ELETRONICO.CURRVAL";

// Banks, addresses, the accounts with their remessa parameters, and the payments with their items; item
// numbers come from the one sequence in the order the items are inserted (D1, D2, T3 ...).
const DemoRow kDemoPayments[] = {
    {kBanco, "104, 'Caixa Econômica Federal', '00360305', '089', '01600'"},
    {kBanco, "341, 'Banco Itaú S.A.', '60701190', '040', '01600'"},
    {kBanco, "1, 'Banco do Brasil S.A.', '00000000', '084', '01600'"},
    {kEmpresaEndereco, "1, 2, '11.444.777/0001-61', 'Rua das Indústrias, 1500', 'Passo Fundo', '99010120', 'RS'"},
    {kEmpresaEndereco, "2, 2, '45.723.174/0001-10', 'Av. Brasil, 2200', 'Carazinho', '99500000', 'RS'"},
    {kFornecedorEndereco, "101, 'J', 'Rua Paraná, 480', 'Centro', 'Curitiba', '80010-010', 'PR', "
                          "'financeiro@metalurgicaparana.com.br', '4133224455'"},
    {kFornecedorEndereco, "102, 'J', 'Av. Farrapos, 3120', 'São Geraldo', 'Porto Alegre', '90220-006', 'RS', "
                          "'cobranca@transportesrg.com.br', '5132109876'"},
    {kFornecedorEndereco, "103, 'F', 'Rua João Pessoa, 77', 'Petrópolis', 'Passo Fundo', '99050-300', 'rs', "
                          "'joao.souza@email.com.br', '54999887766'"},
    {kFornecedorEndereco, "104, 'F', 'Travessa Ceará, 12', 'Boqueirão', 'Passo Fundo', NULL, 'RS', NULL, NULL"},
    {kContaCorrente, "1, 1, 104, '0432', '1', '000123456', '7', 'CAIXA - PAGAMENTOS A FORNECEDORES'"},
    {kContaCorrente, "2, 2, 341, '1572', '0', '45871', '3X', 'ITAU - PAGAMENTOS'"},
    {kParametroPagamentoEletronico, "1, '12345', 'remessa/', 0, 'CNAB 240'"},
    {kParametroPagamentoEletronico, "2, '000987654321', 'remessa/', 0, 'CNAB 240'"},
    {kPagamentoEletronico, "1, 5120, 1, 1, TO_DATE('16/12/2026', 'DD/MM/YYYY'), NULL, 0, 'A', NULL"},
    {kPagamentoEletronico, "2, 5121, 2, 2, TO_DATE('16/12/2026', 'DD/MM/YYYY'), NULL, 1, 'A', NULL"},
    {kPagamentoEletronico, "3, 5122, 1, 1, TO_DATE('16/12/2026', 'DD/MM/YYYY'), NULL, 0, 'A', NULL"},
    // Credit in account (TED) of two titles and a transfer.
    {kTituloPagar, "1001, 1, 101, '4512/1', '01', TO_DATE('16/12/2026', 'DD/MM/YYYY'), TO_DATE('16/12/2026', "
                   "'DD/MM/YYYY'), 1500, 0, 0, 0, 0, 0, 0, NULL, NULL, 0, NULL"},
    {"VALMO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
     "SEQUENCIAL_PAGAMENTO, VALOR_PAGAMENTO, MODALIDADE_PAGAMENTO, FINALIDADE_DOC, CODIGO_COMPENSACAO, "
     "COMP_TIPO_SERVICO, CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, "
     "CONTA_CORRENTE, DIGITO_CONTA_CORRENTE, TIPO_CONTA)",
     "501, 1001, 1, 1500, '41', '01', '018', '01', '001', '3456', '7', '98765', '1', '01'"},
    {kItemPagamentoEletronico, "VALMO_FIN.SEQ_ITEM_PAGAMENTO_ELETRONICO.NEXTVAL, 1001, 501, NULL"},
    {kTituloPagar, "1002, 1, 103, 'NF 880', '02', TO_DATE('20/12/2026', 'DD/MM/YYYY'), TO_DATE('20/12/2026', "
                   "'DD/MM/YYYY'), 745.5, 10, 0, 0, 0, 0, 5, 'V', TO_DATE('18/12/2026', 'DD/MM/YYYY'), 0, NULL"},
    {"VALMO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
     "SEQUENCIAL_PAGAMENTO, VALOR_PAGAMENTO, MODALIDADE_PAGAMENTO, FINALIDADE_DOC, CODIGO_COMPENSACAO, "
     "COMP_TIPO_SERVICO, CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, "
     "CONTA_CORRENTE, DIGITO_CONTA_CORRENTE, TIPO_CONTA)",
     "502, 1002, 1, 730.5, '41', '01', '018', '01', '237', '1020', '3', '44556', '0P', '02'"},
    {kItemPagamentoEletronico, "VALMO_FIN.SEQ_ITEM_PAGAMENTO_ELETRONICO.NEXTVAL, 1002, 502, NULL"},
    {kTransferenciaPagamento,
     "VALMO_FIN.SEQ_ITEM_PAGAMENTO_ELETRONICO.NEXTVAL, 1, 102, 2500, "
     "TO_DATE('16/12/2026', 'DD/MM/YYYY'), '41', '01', '018', '01', '041', '0100', '8', '3344556', '2', '01'"},
    {kItemPagamentoTransferencia, kItemTransferencia},
    // DOC to a person, without a purpose code.
    {kTransferenciaPagamento,
     "VALMO_FIN.SEQ_ITEM_PAGAMENTO_ELETRONICO.NEXTVAL, 1, 104, 320.75, "
     "TO_DATE('16/12/2026', 'DD/MM/YYYY'), '03', NULL, '700', '01', '104', '2210', '4', '1002003', '5', '01'"},
    {kItemPagamentoTransferencia, kItemTransferencia},
    // Boletos: one with its printed amount and due factor, one whose bar code the writer builds.
    {kTituloPagar, "1003, 1, 102, 'BOL-7781', '04', TO_DATE('16/12/2026', 'DD/MM/YYYY'), TO_DATE('16/12/2026', "
                   "'DD/MM/YYYY'), 850, 0, 0, 0, 1.5, 2, 0, NULL, NULL, 0, NULL"},
    {"VALMO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
     "SEQUENCIAL_PAGAMENTO, VALOR_PAGAMENTO, MODALIDADE_PAGAMENTO, CODIGO_BANCO_FORNECEDOR, CAMPO_LIVRE, "
     "DIGITO_CODIGO_BARRA, CODIGO_INDICE, FATOR_VENCIMENTO, VALOR_DOCUMENTO, TIPO_PESSOA_PAGADOR, "
     "CNPJ_CPF_PAGADOR, RAZAO_SOCIAL_PAGADOR, TIPO_PESSOA_SACADOR, CNPJ_CPF_SACADOR, RAZAO_SOCIAL_SACADOR)",
     "503, 1003, 1, 853.5, '30', '104', '9000123450000000000712345', '6', '09', '1900', 850, 'J', "
     "'11.444.777/0001-61', 'Valmo Indústria de Máquinas Agrícolas Ltda', 'J', '60.470.151/0001-35', 'Transportes "
     "Rio Grande S/A'"},
    {kItemPagamentoEletronico, "VALMO_FIN.SEQ_ITEM_PAGAMENTO_ELETRONICO.NEXTVAL, 1003, 503, NULL"},
    {kTituloPagar, "1004, 1, 101, 'DM 3301', '04', TO_DATE('21/12/2026', 'DD/MM/YYYY'), TO_DATE('21/12/2026', "
                   "'DD/MM/YYYY'), 1200, 0, 0, 0, 0, 0, 0, NULL, NULL, 0, NULL"},
    {"VALMO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
     "SEQUENCIAL_PAGAMENTO, VALOR_PAGAMENTO, MODALIDADE_PAGAMENTO, CODIGO_BANCO_FORNECEDOR, CAMPO_LIVRE, "
     "DIGITO_CODIGO_BARRA, CODIGO_INDICE, FATOR_VENCIMENTO, VALOR_DOCUMENTO, TIPO_PESSOA_PAGADOR, "
     "CNPJ_CPF_PAGADOR, RAZAO_SOCIAL_PAGADOR, TIPO_PESSOA_SACADOR, CNPJ_CPF_SACADOR, RAZAO_SOCIAL_SACADOR)",
     "504, 1004, 1, 1200, '31', '341', '1090001234512345678901000', '1', '09', '1905', 0, 'J', "
     "'11.444.777/0001-61', 'Valmo Indústria de Máquinas Agrícolas Ltda', 'J', '11.222.333/0001-81', 'Metalúrgica "
     "Paraná Ltda'"},
    {kItemPagamentoEletronico, "VALMO_FIN.SEQ_ITEM_PAGAMENTO_ELETRONICO.NEXTVAL, 1004, 504, NULL"},
    // Utility bills, one of them the FGTS collection with its social connectivity seal.
    {kTituloPagar, "1005, 1, 102, 'CONTA LUZ 12', '05', TO_DATE('16/12/2026', 'DD/MM/YYYY'), TO_DATE('16/12/2026', "
                   "'DD/MM/YYYY'), 412.9, 0, 0, 0, 0, 0, 0, NULL, NULL, 0, NULL"},
    {"VALMO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
     "SEQUENCIAL_PAGAMENTO, VALOR_PAGAMENTO, MODALIDADE_PAGAMENTO, CODIGO_BARRA_BOLETO, DATA_VENCIMENTO_BOLETO, "
     "DATA_PAGAMENTO_BOLETO, NOSSO_NUMERO, PAGAMENTO_FGTS)",
     "505, 1005, 1, 412.9, '11', '83680000004129001380074119002551000123456789', TO_DATE('16/12/2026', "
     "'DD/MM/YYYY'), TO_DATE('16/12/2026', 'DD/MM/YYYY'), 'CEEE 2026/12', 0"},
    {kItemPagamentoEletronico, "VALMO_FIN.SEQ_ITEM_PAGAMENTO_ELETRONICO.NEXTVAL, 1005, 505, NULL"},
    {kTituloPagar, "1006, 1, 101, 'FGTS 11/2026', '06', TO_DATE('18/12/2026', 'DD/MM/YYYY'), TO_DATE('18/12/2026', "
                   "'DD/MM/YYYY'), 9876.54, 0, 0, 0, 0, 0, 0, NULL, NULL, 0, NULL"},
    {"VALMO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
     "SEQUENCIAL_PAGAMENTO, VALOR_PAGAMENTO, MODALIDADE_PAGAMENTO, CODIGO_BARRA_BOLETO, DATA_VENCIMENTO_BOLETO, "
     "DATA_PAGAMENTO_BOLETO, NOSSO_NUMERO, PAGAMENTO_FGTS, NUMERO_LACRE_CONECT_SOCIAL, DIGITO_LACRE_CONECT_SOCIAL)",
     "506, 1006, 1, 9876.54, '11', '85810000098765401790112026114447770001610000', TO_DATE('18/12/2026', "
     "'DD/MM/YYYY'), TO_DATE('16/12/2026', 'DD/MM/YYYY'), 'GRF 112026', 1, '123456789', '07'"},
    {kItemPagamentoEletronico, "VALMO_FIN.SEQ_ITEM_PAGAMENTO_ELETRONICO.NEXTVAL, 1006, 506, NULL"},
    // Taxes: DARF, GPS and DARF Simples.
    {kTituloPagar, "1007, 1, 102, 'DARF 0561', '07', TO_DATE('18/12/2026', 'DD/MM/YYYY'), TO_DATE('18/12/2026', "
                   "'DD/MM/YYYY'), 3200, 0, 0, 0, 12.4, 64, 0, NULL, NULL, 0, NULL"},
    {"VALMO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
     "SEQUENCIAL_PAGAMENTO, VALOR_PAGAMENTO, MODALIDADE_PAGAMENTO, NOME_CONTRIBUINTE, CODIGO_RECEITA_TRIBUTO, "
     "TIPO_CONTRIBUINTE, ID_CONTRIBUINTE, EXERCICIO, NUMERO_REFERENCIA_TRIBUTO, VALOR_OUTRAS_ENTIDADES)",
     "507, 1007, 1, 3276.4, '16', 'Valmo Indústria de Máquinas Agrícolas', '0561', '02', '11.444.777/0001-61', "
     "'30112026', 'REF-2026-11', 0"},
    {kItemPagamentoEletronico, "VALMO_FIN.SEQ_ITEM_PAGAMENTO_ELETRONICO.NEXTVAL, 1007, 507, NULL"},
    {kTituloPagar, "1008, 1, 102, 'GPS 11/2026', '08', TO_DATE('20/12/2026', 'DD/MM/YYYY'), TO_DATE('20/12/2026', "
                   "'DD/MM/YYYY'), 5400, 0, 0, 0, 0, 0, 0, NULL, NULL, 0, NULL"},
    {"VALMO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
     "SEQUENCIAL_PAGAMENTO, VALOR_PAGAMENTO, MODALIDADE_PAGAMENTO, NOME_CONTRIBUINTE, CODIGO_RECEITA_TRIBUTO, "
     "TIPO_CONTRIBUINTE, ID_CONTRIBUINTE, EXERCICIO, VALOR_OUTRAS_ENTIDADES)",
     "508, 1008, 1, 5550, '17', 'Valmo Indústria de Máquinas Agrícolas', '2100', '01', '11.444.777/0001-61', "
     "'112026', 150"},
    {kItemPagamentoEletronico, "VALMO_FIN.SEQ_ITEM_PAGAMENTO_ELETRONICO.NEXTVAL, 1008, 508, NULL"},
    {kTituloPagar, "1009, 1, 102, 'DAS 11/2026', '09', TO_DATE('20/12/2026', 'DD/MM/YYYY'), TO_DATE('20/12/2026', "
                   "'DD/MM/YYYY'), 12.34, 0, 0, 0, 0, 0, 0, NULL, NULL, 0, NULL"},
    {"VALMO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
     "SEQUENCIAL_PAGAMENTO, VALOR_PAGAMENTO, MODALIDADE_PAGAMENTO, NOME_CONTRIBUINTE, CODIGO_RECEITA_TRIBUTO, "
     "TIPO_CONTRIBUINTE, ID_CONTRIBUINTE, EXERCICIO, VALOR_OUTRAS_ENTIDADES, VALOR_RECEITA_BRUTA_ACUMULADA)",
     "509, 1009, 1, 12.34, '18', 'Valmo Indústria de Máquinas Agrícolas', '6106', '02', '11.444.777/0001-61', "
     "'30112026', 0, 1000"},
    {kItemPagamentoEletronico, "VALMO_FIN.SEQ_ITEM_PAGAMENTO_ELETRONICO.NEXTVAL, 1009, 509, NULL"},
    // The second company's payment: one transfer through Itaú, on the PIX remessa.
    {kTransferenciaPagamento,
     "VALMO_FIN.SEQ_ITEM_PAGAMENTO_ELETRONICO.NEXTVAL, 2, 102, 1800, "
     "TO_DATE('16/12/2026', 'DD/MM/YYYY'), '01', '01', '000', '01', '341', '1572', '0', '99881', '4', '01'"},
    {kItemPagamentoTransferencia, kItemTransferencia},
};

} // namespace

// CreateDemoDatabase calls this on a file that is still empty, before FillDemoDatabase creates the
// schema, so whatever runs here at login cannot rely on the schema's tables. The server and user
// parameters have to be in place before Open, and the national settings need the open session.
void OpenHostDatabase(db::TDatabase& database, const std::string& path) {
    host::database::InstallPackages();
    database.Params().SetValue("SERVER NAME", path);
    database.Params().SetValue("USER NAME", "VALMO");
    database.Open();
    // The ERP's sessions take its national settings at login: dates as text read dd/mm/yyyy.
    RunDemoStatement(database, "BEGIN VALMO.SET_NLS_PARAMETERS; END;");
}

// Starts no transaction of its own: the caller has to wrap the call if a failure halfway is to
// leave nothing behind. The steps build on one another, since later rows name companies,
// suppliers, customers and accounts inserted by earlier ones, and their key ranges must not
// overlap.
void FillDemoDatabase(db::TDatabase& database) {
    host::database::CreateSchema(database.Engine());
    db::TQuery company(nullptr);
    company.SetDatabase(&database);
    // The text is set once and only the parameter values change from row to row. The names reach
    // the database as values, so a quote in one would not break the statement.
    company.SQL().SetText("INSERT INTO VALMO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (:codigo, :razao)");
    for (const DemoCompany& c : DemoCompanies()) {
        company.ParamByName("codigo").SetAsInteger(c.code);
        company.ParamByName("razao").SetAsString(c.name);
        company.ExecSQL();
    }
    db::TQuery supplier(nullptr);
    supplier.SetDatabase(&database);
    supplier.SQL().SetText("INSERT INTO VALMO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC_CPF, TIPO_PESSOA) "
                           "VALUES (:codigo, :razao, :documento, :tipo)");
    for (const DemoSupplier& s : DemoSuppliers()) {
        supplier.ParamByName("codigo").SetAsInteger(s.code);
        supplier.ParamByName("razao").SetAsString(s.name);
        supplier.ParamByName("documento").SetAsString(s.cgcCpf);
        // A document of 11 characters gives a person, any other length a company: '52998224725'
        // becomes "F" and '11222333000181' becomes "J". A CPF with punctuation, such as
        // '529.982.247-25', has 14 characters and would be stored as a company.
        supplier.ParamByName("tipo").SetAsString(std::strlen(s.cgcCpf) == 11 ? "F" : "J");
        supplier.ExecSQL();
    }
    // This row has to exist before FillDemoDocuments runs, as that sets CODIGO_COOPERATIVA with an
    // UPDATE, and an UPDATE that finds no row changes nothing without raising an error.
    RunDemoStatement(database, "INSERT INTO VALMO.CONFIG_VALMO (VALIDAR_CNPJ_CPF, PLANO_CONTAS_UNIFICADO, "
                               "OBRIGATORIO_BANCO_PAGAR) VALUES (1, 0, 1)");
    // Comes after the companies and suppliers, whose codes these rows use.
    InsertDemoRows(database, kDemoPayments);
    FillDemoBankPayments(database);
    // Has to precede FillDemoBoletoTitles, whose titles belong to customers 201 and 202 inserted
    // here.
    FillDemoDocuments(database);
    FillDemoBoletoTitles(database);
    FillDemoCredits(database);
}

// Lays the commands out in a column by going over the lines twice, first for the longest command
// and then to pad. Payment 3 is not offered, having nothing to pay. The text ends with a line
// break after its last line.
std::string DemoPaymentLines() {
    struct Line {
        std::string command;
        std::string account;
    };
    std::vector<Line> lines = {
        {"pay cnab240 " + std::to_string(kDemoPagamentoTodasModalidades),
         "CAIXA - PAGAMENTOS A FORNECEDORES: every form of payment"},
        {"pay cnab240 " + std::to_string(kDemoPagamentoTransferencia), "ITAU - PAGAMENTOS of company 2: a transfer"},
    };
    for (const DemoBankPayment& b : DemoBankPayments())
        lines.push_back({"pay " + std::string(b.writer) + " " + std::to_string(b.payment), b.description});
    // The width is the longest command of all, so the subtraction in the padding below cannot go
    // under zero. With a longest command of 15 characters, "pay cnab240 1" with its 13 is followed
    // by 15 - 13 + 2 = 4 spaces, and the longest itself by 2.
    size_t width = 0;
    for (const Line& line : lines)
        width = std::max(width, line.command.size());
    std::string text;
    for (const Line& line : lines)
        text += "  " + line.command + std::string(width - line.command.size() + 2, ' ') + line.account + "\n";
    return text;
}

// Works line by line on fixed columns; the indexes count from 0, so index 142 is column 143 of the
// CNAB 240 layout. The two paths must name different files, because opening the return for writing
// empties it before the first line is read.
void WriteDemoReturn(const std::string& remessa, const std::string& retorno) {
    std::ifstream in(remessa, std::ios::binary);
    if (!in) throw rtl::EInOutError("Cannot read " + remessa, errno);
    std::ofstream out(retorno, std::ios::binary);
    bool header = true;
    for (std::string line; std::getline(in, line);) {
        // Without this a line ending in CR LF would count 241 characters and fail each length test
        // below, so the whole file would be copied unmarked. The output puts CR LF back on every
        // line, also where the input had only LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only the first line can be the file header. If it is not 240 characters long it passes
        // through unchanged, and no later line is taken for the header in its place.
        if (header && line.size() == 240) line[142] = '2'; // a return, not a remessa
        header = false;
        // Index 7 holds the record type, '3' for a detail record, and index 13 the segment letter.
        // Headers, trailers and lines of another length get a blank, which matches none of the
        // cases below; a letter therefore also guarantees that the fixed positions used below
        // exist.
        const char segment = line.size() == 240 && line[7] == '3' ? line[13] : ' ';
        if (segment == 'A') {
            // Segment A keeps the requested date at 93 to 100 and the requested amount at 119 to
            // 133. They are copied as text to the fields for the actual date at 154 to 161 and the
            // actual amount at 162 to 176; equal lengths keep the columns after them in place.
            line.replace(154, 8, line.substr(93, 8));
            line.replace(162, 15, line.substr(119, 15));
        }
        // An optional J-52 record also bears the letter J and is told apart by "52" at indexes 17
        // and 18. It only adds details to the J record before it, so the occurrence goes on that
        // one and not here.
        const bool j52 = segment == 'J' && line.substr(17, 2) == "52";
        // The occurrence code takes indexes 230 and 231. Other segments, such as B, keep what the
        // remessa had there.
        if (std::string_view("AJNO").find(segment) != std::string_view::npos && !j52) line.replace(230, 2, "00");
        out << line << "\r\n";
    }
    if (!out) throw rtl::EInOutError("Cannot write " + retorno, errno);
}

// The accounts keep their remessa files in "remessa/" beside the database file, as an absolute path so that
// any working folder reaches it; the folder is created.
static void StoreRemessaFolder(db::TDatabase& database, const std::string& path) {
    // The folder is worked out from the final database path, not from the temporary name the file
    // has while this runs.
    const std::filesystem::path folder = RemessaFolderBeside(path);
    // A folder that is already there is accepted. It is outside the database transaction, so a
    // failure later in the build rolls the rows back but leaves the folder.
    std::filesystem::create_directories(folder);
    db::TQuery update(nullptr);
    update.SetDatabase(&database);
    // There is no WHERE clause: each account that has parameters by now is given the same folder,
    // so this must run after all the account rows are in.
    update.SQL().SetText("UPDATE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = :folder");
    // The slash at the end keeps the form of 'remessa/' that the rows were inserted with.
    update.ParamByName("folder").SetAsString(folder.string() + "/");
    update.ExecSQL();
}

// Gives the built database the file's name: over the held file, after a last look that no session opened it
// meanwhile; else only where no file is, even one that appeared while it was built.
static DemoDatabase PutInPlace(const std::string& building, const std::string& path,
                               const std::optional<DatabaseHold>& hold) {
    // A hold exists only when an old file is being replaced. The first look was taken before the
    // build, which may have lasted a while, hence this second one just before the rename.
    if (hold && !hold->Sole()) return DemoDatabase::OpenElsewhere;
    // An old database's log beside the name would be read as the new one's.
    if (hold || !std::filesystem::exists(path))
        for (const char* log : {"-wal", "-shm"}) std::filesystem::remove(path + log);
    if (hold) {
        // The rename swaps the old file for the new one in a single step, so the path never stands
        // empty.
        std::filesystem::rename(building, path);
        return DemoDatabase::Created;
    }
    // Here a plain rename would silently overwrite a file that appeared during the build. The
    // reason for a failure is read from errno, so no other call may come between this one and the
    // checks below.
    if (rtl::RenameWithoutReplacing(building, path)) return DemoDatabase::Created;
    if (errno == EEXIST) return DemoDatabase::Exists;
    throw rtl::EInOutError("Cannot rename " + building + " to " + path + ": " + std::strerror(errno), errno);
}

// The new database is built under a name of its own beside the file and takes the file's name only when
// complete, so that a failure (a full disk) leaves no database with part of the schema behind. A database to
// replace is held from the start to the rename, so that no session starts reading it meanwhile.
DemoDatabase CreateDemoDatabase(const std::string& path, bool replace) {
    // Declared at the top of the function so that it outlasts the rename: the old file stays held
    // on every way out until the function returns.
    std::optional<DatabaseHold> hold;
    if (std::filesystem::exists(path)) {
        if (!replace) return DemoDatabase::Exists;
        if (!hold.emplace(path).Sole()) return DemoDatabase::OpenElsewhere;
    }
    // mkostemp writes the characters it chose into this string, so from the next line on it holds
    // the real name of the new file, which the opening, the cleaning up and the rename all use.
    std::string building = BuildingPattern(path);
    const int fd = mkostemp(building.data(), O_CLOEXEC);
    if (fd < 0) throw rtl::EInOutError("Cannot create the database file " + building + ": " + std::strerror(errno), errno);
    // The mode a file created by the program gets, not mkstemp's private one.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    // Held while the file is built, so that another init leaves it alone; kept open until the database
    // engine has closed the file, as closing it earlier would drop the engine's own locks on it.
    flock(fd, LOCK_EX);
    // Standing outside the try block, this closes the descriptor after the database component is
    // gone, and does so on normal return and on exceptions alike.
    struct Closing {
        int fd;
        ~Closing() { close(fd); }
    } closing{fd};
    // Removes the unfinished file with any journal or log beside it. Errors are ignored because it
    // also runs while a failure is being reported, and a second exception would hide the first.
    const auto removeBuilding = [&building] {
        std::error_code ignored;
        for (const char* part : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(building + part, ignored);
    };
    DemoDatabase outcome = DemoDatabase::Created;
    try {
        db::TDatabase database(nullptr);
        OpenHostDatabase(database, building);
        // Schema, rows and remessa folder go into one transaction, so the commit below takes all
        // of them or none.
        database.StartTransaction();
        try {
            FillDemoDatabase(database);
            StoreRemessaFolder(database, path);
        } catch (...) {
            // The file is removed below whatever the rollback does; the error to report is the first.
            try {
                database.Rollback();
            } catch (const std::exception&) {
            }
            throw;
        }
        database.Commit();
        // The file alone is the whole database before it takes the name; what the closing leaves of the log
        // is empty.
        database.Engine().Checkpoint();
        database.Close();
        std::error_code ignored;
        for (const char* log : {"-wal", "-shm"}) std::filesystem::remove(building + log, ignored);
        outcome = PutInPlace(building, path, hold);
    } catch (const std::exception& e) {
        removeBuilding();
        // The old file is mentioned only if there is one at the path; on a first creation the
        // message ends after saying that nothing was created.
        const std::string kept = std::filesystem::exists(path) ? "; the database file " + path + " is as it was" : "";
        throw rtl::Exception(std::string(e.what()) + "\rThe database was not created" + kept + ".");
    }
    // With Exists or OpenElsewhere the finished database still lies under its temporary name and
    // has to go. After Created that name is gone already, as the rename took it.
    if (outcome != DemoDatabase::Created) removeBuilding();
    return outcome;
}

} // namespace host
