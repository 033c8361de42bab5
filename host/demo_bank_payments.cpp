// The banks' demo payments: each item is a title (or a transfer) of one form of payment, filled with the data
// its kind of payment carries, so that every writer's checks pass and every record has its values.
#include "host/demo_bank_payments.h"

#include "host/demo_rows.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace host {

namespace {

// What an item carries beside its form of payment: an account credit, a PIX key or QR code, a boleto, a bill
// or tax guide with a bar code (the FGTS one with its seal), a tax guide without one, or a cheque.
enum class Kind { Credit, Pix, PixQrCode, Boleto, Bill, FgtsBill, Tax, Cheque };

// An aggregate filled by position from the table below, so the order of its members is part of the
// table's format. An item that needs another compensacao must also spell out transfer, as in
// {"03", "01", "001", C, false, "700"}; the shorter entries take the defaults, a title with "018".
struct DemoItem {
    const char* modality;
    const char* finalidade; // the batch's service type or the DOC's purpose; nullptr for none
    const char* bank;       // the beneficiary's bank (CODIGO_BANCO_FORNECEDOR)
    Kind kind;
    bool transfer = false; // a transfer (TIPO "T") instead of a payable title
    const char* compensacao = "018";
};

// Also filled by position. The head is what DemoBankPayments hands out; the rest stays in this
// file, where InsertAccount writes the account and its parameters and FillDemoBankPayments walks
// the items. The values in parameters are SQL text with their own quotes, while the plain strings
// are quoted later by Text.
struct BankDemo {
    DemoBankPayment head;
    const char* agency;
    const char* agencyDigit;
    const char* number;
    const char* numberDigit;
    const char* convenio;
    std::vector<DemoColumn> parameters; // the bank's own parameter columns
    std::vector<DemoItem> items;
    // The account number of beneficiaries at the paying bank itself, where its layout carries a shorter one
    // than the other banks' (nullptr: the common one).
    const char* ownBankAccount = nullptr;
};

// Short names for the tables below.
constexpr Kind C = Kind::Credit, P = Kind::Pix, Q = Kind::PixQrCode, B = Kind::Boleto, O = Kind::Bill,
               W = Kind::FgtsBill, N = Kind::Tax, H = Kind::Cheque;

// clang-format off
const std::vector<BankDemo>& Banks() {
    // The position of an item matters: counted from 1 within its bank, it gives the title's key,
    // its supplier and its amount. Putting an item in front of others renumbers those behind it,
    // and kFavorecidos names two titles by key (1103 is Bradesco's third item, 1203 Safra's
    // third), so new items are best added at the end. Each entry also needs an account and a
    // payment number of its own, since the title keys are built from the payment number.
    static const std::vector<BankDemo> banks = {
        {{"bradesco", 237, "CNAB 500", 11, 11, "BRADESCO - PAGFOR"}, "3301", "4", "0054321", "9", "00321",
         {{"CONTA_COMPLEMENTAR", "'0004321'"}},
         {{"01", "01", "237", C}, {"02", "01", "237", C}, {"03", "01", "001", C, false, "700"},
          {"05", "01", "237", C}, {"07", "01", "001", C}, {"08", "01", "341", C}, {"30", "01", "341", B},
          {"31", "01", "237", B}, {"01", "01", "237", C, true}, {"03", "01", "001", C, true, "700"}}},
        {{"safra", 422, "CNAB 400", 12, 12, "SAFRA - PAGAMENTOS"}, "0090", "1", "0123456", "7", "00422", {},
         {{"CC", nullptr, "422", C}, {"DOC", nullptr, "001", C, false, "700"}, {"TED", nullptr, "341", C},
          {"CHQ", nullptr, "422", H}, {"COB", nullptr, "422", B}, {"CAB", nullptr, "237", B},
          {"TED", nullptr, "104", C, true}}},
        {{"unibanco", 409, "CNAB 320", 13, 13, "UNIBANCO - PAGAMENTOS"}, "0412", "3", "1234567", "1", "00409", {},
         {{"01", "01", "001", C}, {"02", "01", "409", C, false, "005"}, {"03", "01", "409", C, false, "700"},
          {"04", "01", "409", C}, {"05", "01", "409", N}, {"06", "01", "409", N}, {"07", "01", "409", N},
          {"30", "01", "409", B}, {"31", "01", "341", B}, {"01", "01", "001", C, true}}},
        {{"citibank", 745, "CNAB 600", 14, 14, "CITIBANK - PAGAMENTOS"}, "0001", "0", "0012345678", "0", "00745", {},
         {{"01", nullptr, "745", C}, {"03", nullptr, "001", C, false, "700"}, {"073", nullptr, "745", H},
          {"31", nullptr, "341", B}, {"01", nullptr, "341", C, true}}},
        {{"brasil", 1, "CNAB 240", 15, 15, "BB - PAGAMENTOS"}, "3064", "8", "0077001", "5", "000123456", {},
         {{"01", "20", "001", C},  {"02", "20", "001", C},  {"03", "20", "237", C, false, "700"},
          {"04", "30", "001", C},  {"05", "98", "237", C},  {"10", "20", "001", C},
          {"30", "98", "001", B},  {"31", "98", "341", B},  {"16", "22", "001", N},
          {"17", "22", "001", N},  {"18", "22", "001", N},  {"21", "22", "001", N},
          {"22", "22", "001", N},  {"23", "22", "001", N},  {"24", "22", "001", N},
          {"03", "20", "341", C, true}}},
        {{"hsbc", 399, "CNAB 240", 16, 16, "HSBC - PAGAMENTOS"}, "0215", "2", "0098765", "4", "00399",
         {{"NUMERO_CONTA_HSBC", "'0215987654'"}, {"DIGITO_CONTA_HSBC", "'4'"}},
         {{"01", "20", "399", C}, {"02", "20", "399", C}, {"03", "20", "001", C, false, "700"},
          {"05", "20", "399", C}, {"07", "20", "341", C}, {"30", "20", "399", B}, {"31", "20", "341", B},
          {"34", "22", "399", N}, {"03", "50", "237", C, true, "700"}}},
        {{"itau", 341, "CNAB 240", 17, 17, "ITAU - FORNECEDORES"}, "0745", "0", "0033221", "7", "000987654", {},
         {{"01", "20", "341", C}, {"02", "20", "341", C}, {"03", "20", "001", C, false, "700"},
          {"05", "20", "341", C}, {"06", "20", "341", C}, {"07", "20", "237", C}, {"10", "20", "341", C},
          {"41", "20", "237", C}, {"43", "20", "001", C}, {"60", "20", "341", C}, {"45", "20", "237", P},
          {"47", "20", "341", Q}, {"30", "20", "341", B}, {"31", "20", "237", B}, {"13", "22", "341", O},
          {"19", "22", "341", O}, {"28", "22", "341", O}, {"17", "22", "341", N}, {"16", "22", "341", N},
          {"18", "22", "341", N}, {"22", "22", "341", N}, {"25", "22", "341", N}, {"27", "22", "341", N},
          {"41", "20", "001", C, true}, {"45", "20", "104", P, true}}, "44556"},
        {{"real", 356, "CNAB 240", 18, 18, "REAL - PAGAMENTOS"}, "0501", "6", "5544332", "1", "00356", {},
         {{"01", "20", "356", C}, {"03", "20", "001", C, false, "700"}, {"05", "20", "356", C},
          {"41", "20", "237", C}, {"30", "20", "356", B}, {"31", "20", "341", B}, {"11", "22", "356", O},
          {"11", "22", "356", W}, {"16", "22", "356", N}, {"17", "22", "356", N}, {"18", "22", "356", N},
          {"22", "22", "356", N}, {"23", "22", "356", N}, {"24", "22", "356", N}, {"25", "22", "356", N},
          {"26", "22", "356", N}, {"27", "22", "356", N}, {"03", "20", "001", C, true, "700"}}},
        {{"santander", 33, "CNAB 240", 19, 19, "SANTANDER - PAGAMENTOS"}, "4455", "0", "130012345", "6", "00033",
         {{"CODIGO_CONVENIO_SANTANDER", "'123456789'"}},
         {{"01", "20", "033", C}, {"03", "20", "001", C, false, "700"}, {"05", "20", "033", C},
          {"10", "20", "033", C}, {"20", "20", "033", C}, {"35", "20", "033", C}, {"30", "20", "033", B},
          {"31", "20", "341", B}, {"11", "22", "033", O}, {"16", "22", "033", N}, {"17", "22", "033", N},
          {"18", "22", "033", N}, {"22", "22", "033", N}, {"23", "22", "033", N}, {"24", "22", "033", N},
          {"25", "22", "033", N}, {"26", "22", "033", N}, {"27", "22", "033", N},
          {"03", "20", "237", C, true, "700"}}},
        {{"bradescocnab240", 237, "CNAB 240", 20, 20, "BRADESCO - CNAB 240"}, "3301", "4", "0067890", "1", "000567890",
         {},
         {{"01", "20", "237", C}, {"02", "20", "237", C}, {"03", "20", "001", C, false, "700"},
          {"41", "20", "341", C}, {"43", "20", "001", C}, {"44", "20", "237", C}, {"45", "20", "341", P},
          {"47", "20", "237", Q}, {"30", "20", "237", B}, {"31", "20", "237", B}, {"11", "22", "237", O},
          {"11", "22", "237", W}, {"16", "22", "237", N}, {"17", "22", "237", N}, {"18", "22", "237", N},
          {"21", "22", "237", N}, {"22", "22", "237", N}, {"23", "22", "237", N}, {"24", "22", "237", N},
          {"41", "20", "001", C, true}, {"45", "20", "341", P, true}}},
        {{"cnab240", 104, "CNAB 240", 21, 21, "CAIXA - CNAB 240"}, "0432", "1", "000223344", "5", "54321", {},
         {{"01", "01", "104", C}, {"03", "01", "001", C, false, "700"}, {"05", "01", "104", C},
          {"41", "01", "237", C}, {"43", "01", "341", C}, {"30", nullptr, "104", B}, {"31", nullptr, "341", B},
          {"11", nullptr, "104", O}, {"11", nullptr, "104", W}, {"16", nullptr, "104", N},
          {"17", nullptr, "104", N}, {"18", nullptr, "104", N}, {"41", "01", "033", C, true}}},
    };
    return banks;
}
// clang-format on

// The banks that pay or are paid in the demo, with their ISPB codes (those of the main demo get theirs too).
constexpr const char* kBancos[] = {
    "33, 'Banco Santander (Brasil) S.A.', '90400888'",
    "237, 'Banco Bradesco S.A.', '60746948'",
    "356, 'Banco Real S.A.', '33066408'",
    "399, 'HSBC Bank Brasil S.A.', '01701201'",
    "409, 'Unibanco S.A.', '33700394'",
    "422, 'Banco Safra S.A.', '58160789'",
    "745, 'Banco Citibank S.A.', '33479023'",
    "41, 'Banrisul S.A.', '92702067'",
};

// clang-format off
// The forms of payment: the FEBRABAN codes of the CNAB layouts, Citibank's and Safra's own.
constexpr const char* kModalidades[] = {
    "'01', 'Crédito em conta corrente'",       "'02', 'Cheque pagamento'",
    "'03', 'DOC/TED'",                         "'04', 'Cartão salário'",
    "'05', 'Crédito em conta poupança'",       "'06', 'Crédito em conta corrente de mesma titularidade'",
    "'07', 'DOC/TED de mesma titularidade'",   "'08', 'TED de outra titularidade'",
    "'10', 'Ordem de pagamento'",              "'11', 'Contas e tributos com código de barras'",
    "'13', 'Concessionárias'",                 "'16', 'DARF normal'",
    "'17', 'GPS'",                             "'18', 'DARF Simples'",
    "'19', 'IPTU/prefeituras'",                "'20', 'Pagamento com autenticação'",
    "'21', 'DARJ'",                            "'22', 'GARE-SP ICMS'",
    "'23', 'GARE-SP DR'",                      "'24', 'GARE-SP ITCMD'",
    "'25', 'IPVA'",                            "'26', 'Licenciamento'",
    "'27', 'DPVAT'",                           "'28', 'GR-PR'",
    "'30', 'Títulos do próprio banco'",        "'31', 'Títulos de outros bancos'",
    "'34', 'GPS com código de pagamento'",     "'35', 'Ordem de crédito identificada'",
    "'41', 'TED de outra titularidade'",       "'43', 'TED de mesma titularidade'",
    "'44', 'TED para conta investimento'",     "'45', 'PIX transferência'",
    "'47', 'PIX QR code'",                     "'60', 'Cartão salário'",
    "'073', 'Cheque administrativo'",          "'CC', 'Crédito em conta'",
    "'DOC', 'DOC'",                            "'TED', 'TED'",
    "'CHQ', 'Cheque'",                         "'COB', 'Cobrança'",
    "'CAB', 'Contas com código de barras'",
};
// clang-format on

constexpr int kSuppliers[] = {101, 102, 103, 104};

// Gives SQL text: a quoted literal, or the bare word NULL for nullptr, which is how an item
// without a finalidade gets an empty column. The value goes in as it stands, so an apostrophe in a
// table entry would have to be doubled there.
std::string Text(const char* value) { return value ? "'" + std::string(value) + "'" : "NULL"; }
// Gives an SQL expression rather than a literal, so it must not be quoted again. The mask is
// spelled out so that the result does not depend on the session's own date format.
std::string Date(const char* ddmmyyyy) { return "TO_DATE('" + std::string(ddmmyyyy) + "', 'DD/MM/YYYY')"; }

// The beneficiary's account (also in HSBC's form), for credits, PIX and Bradesco's own boletos.
void AddAccount(std::vector<DemoColumn>& c) {
    // Appends to what the list already holds, so the caller must not have set these columns
    // itself. They go into both TITULO_PAGAR_MODALIDADE and TRANSFERENCIA_PAGAMENTO, and a column
    // added here has to exist in both tables. For a bank with an ownBankAccount,
    // SetOwnBankAccounts later replaces CONTA_CORRENTE in some of the rows.
    c.insert(c.end(), {{"CODIGO_AGENCIA_FORNECEDOR", "'1020'"},
                       {"DIGITO_AGENCIA_FORNECEDOR", "'3'"},
                       {"CONTA_CORRENTE", "'0044556'"},
                       {"DIGITO_CONTA_CORRENTE", "'7'"},
                       {"TIPO_CONTA", "'01'"},
                       {"CONTA_CORRENTE_HSBC", "'010204455'"},
                       {"DIGITO_CONTA_CORRENTE_HSBC", "'7'"}});
}

// Shared by titles and transfers, like AddAccount, so these columns too must exist in both tables.
// The key is the same for all PIX items, whichever supplier they pay.
void AddPixKey(std::vector<DemoColumn>& c) {
    c.insert(c.end(), {{"TIPO_CHAVE", "'02'"},
                       {"CHAVE_PIX", "'financeiro@fornecedor.com.br'"},
                       {"INFORMACAO_PIX", "'Pagamento de fornecedor'"}});
}

// The columns of a title's form of payment that its kind fills.
std::vector<DemoColumn> KindColumns(Kind kind, int key) {
    // The key is worked into several numbers below so that titles of the same kind differ from
    // each other. It has four digits as long as the payment number has two and the bank has fewer
    // than a hundred items; the fixed parts around it are cut to that length.
    const std::string k = std::to_string(key);
    std::vector<DemoColumn> c;
    switch (kind) {
    case Kind::Credit:
        AddAccount(c);
        // COMP_TIPO_SERVICO is set here for credit titles only. Transfers do not pass through this
        // method and get the column from InsertTransfer instead.
        c.insert(c.end(), {{"COMP_TIPO_SERVICO", "'01'"},
                           {"NUMERO_TITULO_BANCO", "'" + k + "'"},
                           {"INSTRUCAO", "'Pagar ao favorecido'"},
                           {"HORA_CONSULTA_SALDO", "'0800'"}});
        break;
    case Kind::Pix:
        AddAccount(c);
        AddPixKey(c);
        break;
    case Kind::PixQrCode:
        // A QR code item carries the account and the key as well as the code's text, so it has
        // everything a plain PIX item has and one column more.
        AddAccount(c);
        AddPixKey(c);
        c.push_back({"PIX_QRCODE", "'00020126360014BR.GOV.BCB.PIX'"});
        break;
    case Kind::Boleto:
        // The kind alone decides here, as the method does not know the paying bank: boletos of all
        // banks get the account columns, whether the title is of the same bank or of another.
        AddAccount(c);
        // With key 1107, Bradesco's first boleto, NOSSO_NUMERO becomes '01107123' and CAMPO_LIVRE
        // '1090011071234567890123456'. The latter is 5 + 4 + 16 = 25 digits, the full width of a
        // boleto's free field, so a longer key would overrun it.
        c.insert(c.end(), {{"CARTEIRA", "'009'"},
                           {"NOSSO_NUMERO", "'0" + k + "123'"},
                           {"CAMPO_LIVRE", "'10900" + k + "1234567890123456'"},
                           {"DIGITO_CODIGO_BARRA", "'4'"},
                           {"CODIGO_INDICE", "'09'"},
                           {"FATOR_VENCIMENTO", "'1900'"},
                           {"MOEDA", "'9'"},
                           {"LINHA_DIGITAVEL_BOLETO", "'34191090080" + k + "123456789010000000019000000012540'"},
                           {"CODIGO_RASTREAMENTO", "'RAST" + k + "'"},
                           {"RECONHECIMENTO_DIVIDA", "'NA'"},
                           {"CODIGO_MOTIVO_ALEGACAO", "'0000'"},
                           {"TIPO_PESSOA_PAGADOR", "'J'"},
                           {"CNPJ_CPF_PAGADOR", "'11.444.777/0001-61'"},
                           {"RAZAO_SOCIAL_PAGADOR", "'Valmo Indústria de Máquinas Agrícolas Ltda'"},
                           {"TIPO_PESSOA_SACADOR", "'J'"},
                           {"CNPJ_CPF_SACADOR", "'60.470.151/0001-35'"},
                           {"RAZAO_SOCIAL_SACADOR", "'Transportes Rio Grande S/A'"}});
        break;
    case Kind::FgtsBill:
        // Only the columns that set the FGTS guide apart are added here; the bar code and the
        // dates come from the case below.
        c.insert(c.end(), {{"PAGAMENTO_FGTS", "1"},
                           {"NUMERO_LACRE_CONECT_SOCIAL", "'987654321'"},
                           {"DIGITO_LACRE_CONECT_SOCIAL", "'03'"},
                           {"ID_FGTS", "'1144477700016'"}});
        // The fall through is intended: an FGTS guide is a bill with a seal, so it takes all the
        // columns of a bill too.
        [[fallthrough]];
    case Kind::Bill:
        c.insert(c.end(), {{"CODIGO_BARRA_BOLETO", "'83680000000" + k + "01380074119002551000123456789'"},
                           {"LINHA_DIGITAVEL_BOLETO", "'836800000001" + k + "01380074119002551000123456789012'"},
                           {"DATA_VENCIMENTO_BOLETO", Date("16/12/2026")},
                           {"DATA_PAGAMENTO_BOLETO", Date("16/12/2026")},
                           {"NOSSO_NUMERO", "'CONTA " + k + "'"}});
        // FgtsBill arrives here with PAGAMENTO_FGTS already set to 1. Without the test the column
        // would be named twice in its INSERT, which the database refuses.
        if (kind == Kind::Bill) c.push_back({"PAGAMENTO_FGTS", "0"});
        break;
    case Kind::Tax:
        // One set of values serves all the tax forms, so each tax item carries more than its own
        // form uses: a GPS also has a RENAVAM and a PLACA, and an IPVA also has a
        // CODIGO_RECEITA_TRIBUTO. A tax form added to the bank table therefore needs a new column
        // here only if none of these holds its data.
        c.insert(c.end(), {{"NOME_CONTRIBUINTE", "'Valmo Indústria de Máquinas Agrícolas'"},
                           {"CODIGO_RECEITA_TRIBUTO", "'0561'"},
                           {"TIPO_CONTRIBUINTE", "'01'"},
                           {"ID_CONTRIBUINTE", "'11.444.777/0001-61'"},
                           {"EXERCICIO", "'30112026'"},
                           {"NUMERO_REFERENCIA_TRIBUTO", "'0123456789012345'"},
                           {"VALOR_OUTRAS_ENTIDADES", "0"},
                           {"VALOR_RECEITA_BRUTA_ACUMULADA", "150000"},
                           {"CODIGO_PARAMETRO_PAG_INSS", "'2100'"},
                           {"VALOR_HONORARIO", "0"},
                           {"INSCRICAO_ESTADUAL_TRIBUTO", "'0960012345'"},
                           {"CODIGO_DIVIDA_ATIVA", "'0'"},
                           {"NUMERO_PARCELA_NOTIFICACAO", "'0'"},
                           {"RENAVAM", "'123456789'"},
                           {"NOVO_RENAVAM", "'01234567890'"},
                           {"PLACA", "'IXY1234'"},
                           {"UNIDADE_FEDERATIVA", "'RS'"},
                           {"CODIGO_MUNICIPIO", "'4314100'"},
                           {"DATA_VENCIMENTO_BOLETO", Date("16/12/2026")}});
        break;
    case Kind::Cheque:
        // A cheque names no account of the beneficiary, so AddAccount is not called for it.
        c.push_back({"CODIGO_FILIAL", "'001'"});
        break;
    }
    // The switch has no default. A kind added to the enum without a case here would come back with
    // an empty list, and its title would be written with the common columns alone.
    return c;
}

// Returns the code with its SQL quotes, ready to be a column value. Credits, both PIX kinds and
// cheques share the default '01', and a new kind would get it too unless it is given a case.
std::string TipoDocumento(Kind kind) {
    switch (kind) {
    case Kind::Boleto:
        return "'04'";
    case Kind::Bill:
    case Kind::FgtsBill:
        return "'05'";
    case Kind::Tax:
        return "'07'";
    default:
        return "'01'";
    }
}

// Writes the bank's account, then its payment parameters, then the payment that the items hang on,
// tied together by the account number. It has to run before the bank's items, which refer to the
// payment. For Bradesco's first entry, with account and payment 11, the payment gets
// NUMERO_PAGAMENTO 5211 and the parameters IDENTIFICACAO_EMPRESA '880011'.
void InsertAccount(db::TDatabase& database, const BankDemo& b) {
    const DemoBankPayment& h = b.head;
    const std::string account = std::to_string(h.account);
    InsertDemoColumns(database, "VALMO_FIN.CONTA_CORRENTE",
                      std::vector<DemoColumn>{{"SEQUENCIAL_CONTA_CORRENTE", account},
                                              {"CODIGO_EMPRESA", "1"},
                                              {"CODIGO_BANCO", std::to_string(h.bank)},
                                              {"CODIGO_AGENCIA", Text(b.agency)},
                                              {"DIGITO_AGENCIA", Text(b.agencyDigit)},
                                              {"NUMERO_CONTA", Text(b.number)},
                                              {"DIGITO_CONTA", Text(b.numberDigit)},
                                              {"DESCRICAO", Text(h.description)}});
    std::vector<DemoColumn> parameters = {{"SEQUENCIAL_CONTA_CORRENTE", account},
                                          {"CODIGO_CONVENIO_PAGAMENTO", Text(b.convenio)},
                                          {"DIRETORIO_ARQUIVO_REMESSA", "'remessa/'"},
                                          {"SEQUENCIAL_PAGA_ELETRONICO", "0"},
                                          {"LEIAUTE_PAGFOR", Text(h.layout)},
                                          {"IDENTIFICACAO_EMPRESA", "'" + std::to_string(880000 + h.account) + "'"}};
    // The bank's own columns join the same INSERT, so they must not repeat a name from the list
    // above. For most banks the list is empty and nothing is added.
    parameters.insert(parameters.end(), b.parameters.begin(), b.parameters.end());
    InsertDemoColumns(database, "VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO", parameters);
    // The payment date is the due date that InsertTransfer and InsertTitle give to items paid on
    // time; boletos fall due two days before it. Moving the date here means moving it there too.
    // REMESSA_PIX is 0 for all the banks, including those with PIX items.
    InsertDemoColumns(database, "VALMO_FIN.PAGAMENTO_ELETRONICO",
                      std::vector<DemoColumn>{{"SEQUENCIAL_PAGAMENTO", std::to_string(h.payment)},
                                              {"NUMERO_PAGAMENTO", std::to_string(5200 + h.payment)},
                                              {"CODIGO_EMPRESA", "1"},
                                              {"SEQUENCIAL_CONTA_CORRENTE", account},
                                              {"DATA_PAGAMENTO", Date("16/12/2026")},
                                              {"DATA_PAGAMENTO_ARQUIVO", Date("16/12/2026")},
                                              {"REMESSA_PIX", "0"},
                                              {"SITUACAO", "'A'"}});
}

// The item's common columns: its form of payment, purpose and the beneficiary's bank.
std::vector<DemoColumn> PaymentColumns(const DemoItem& item) {
    // Used for titles and transfers alike, so these four columns must exist in both tables. The
    // bank code keeps its leading zeros as text ('033', '001'), which SetOwnBankAccounts allows
    // for when it compares.
    return {{"MODALIDADE_PAGAMENTO", Text(item.modality)},
            {"FINALIDADE_DOC", Text(item.finalidade)},
            {"CODIGO_BANCO_FORNECEDOR", Text(item.bank)},
            {"CODIGO_COMPENSACAO", Text(item.compensacao)}};
}

// Writes the transfer and then the item row that points at it. The amount arrives as SQL text
// because it has a decimal part: the ninth Bradesco item gives 100 + 25 * 9 = 325, passed as
// "325.4".
void InsertTransfer(db::TDatabase& database, const DemoItem& item, int payment, int supplier,
                    const std::string& valor) {
    // The number comes from the sequence that also numbers the item rows of titles, so a transfer
    // and a title's item never draw the same one.
    std::vector<DemoColumn> c = {{"SEQUENCIAL_ITEM_PAGAMENTO", "VALMO_FIN.SEQ_ITEM_PAGAMENTO_ELETRONICO.NEXTVAL"},
                                 {"SEQUENCIAL_PAGAMENTO", std::to_string(payment)},
                                 {"CODIGO_FORNECEDOR", std::to_string(supplier)},
                                 {"VALOR", valor},
                                 {"DATA_VENCIMENTO", Date("16/12/2026")},
                                 {"COMP_TIPO_SERVICO", "'01'"}};
    const std::vector<DemoColumn> common = PaymentColumns(item);
    c.insert(c.end(), common.begin(), common.end());
    AddAccount(c);
    // The transfers in the table are credits or plain PIX. Other kinds would get the account and
    // nothing else, since KindColumns is not called for transfers.
    if (item.kind == Kind::Pix) AddPixKey(c);
    InsertDemoColumns(database, "VALMO_FIN.TRANSFERENCIA_PAGAMENTO", c);
    // CURRVAL repeats the number that this session last drew with NEXTVAL, here the one of the
    // transfer just written. Nothing that draws from the sequence may come between the two
    // statements, or the item would point at another row.
    RunDemoStatement(database, "INSERT INTO VALMO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF) "
                               "VALUES (VALMO_FIN.SEQ_ITEM_PAGAMENTO_ELETRONICO.CURRVAL)");
}

// A payable title of the item's kind; boletos are paid two days late, with fine and interest.
void InsertTitle(db::TDatabase& database, const DemoItem& item, int payment, int key, int supplier, int valor) {
    // Lateness follows from the kind alone and drives the due dates, the interest, the fine and
    // the amount paid; these have to agree with one another in both rows below.
    const bool late = item.kind == Kind::Boleto;
    const std::string k = std::to_string(key);
    // The title comes first, as the form of payment and the item row both refer to it by key. A
    // late title is due on 14/12 and paid on 16/12, with 1.5 of interest and 2 of fine.
    InsertDemoColumns(database, "VALMO_FIN.TITULO_PAGAR",
                      std::vector<DemoColumn>{{"SEQUENCIAL_TITULO_PAGAR", k},
                                              {"CODIGO_EMPRESA", "1"},
                                              {"CODIGO_FORNECEDOR", std::to_string(supplier)},
                                              {"NUMERO_TITULO", "'" + k + "/1'"},
                                              {"TIPO_DOCUMENTO", TipoDocumento(item.kind)},
                                              {"DATA_VENCIMENTO", Date(late ? "14/12/2026" : "16/12/2026")},
                                              {"DATA_VENCIMENTO_ORIGINAL", Date(late ? "14/12/2026" : "16/12/2026")},
                                              {"VALOR_TITULO", std::to_string(valor)},
                                              {"ABATIMENTO", "0"},
                                              {"DESPESAS", "0"},
                                              {"TAXA_BOLETO", "0"},
                                              {"VALOR_MORA", late ? "1.5" : "0"},
                                              {"MULTA", late ? "2" : "0"},
                                              {"DESCONTO", "0"},
                                              {"DESCONTO_DIARIO", "0"}});
    // The form of payment takes the title's own key as its ID, one form for each title, which is
    // what lets kFavorecidos find a row by the title's number. The late amount is the title plus
    // 3.5: Bradesco's seventh item, a boleto of 275, is paid with 278.5, that is 275 + 1.5 + 2.
    // MORA_DIARIA fits too, 0.75 for each of two days giving the 1.5.
    std::vector<DemoColumn> c = {{"ID_TITULO_PAGAR_MODALIDADE", k},
                                 {"SEQUENCIAL_TITULO_PAGAR", k},
                                 {"SEQUENCIAL_PAGAMENTO", std::to_string(payment)},
                                 {"VALOR_PAGAMENTO", late ? std::to_string(valor + 3) + ".5" : std::to_string(valor)},
                                 {"VALOR_DOCUMENTO", std::to_string(valor)},
                                 {"DATA_EMISSAO", Date("01/12/2026")},
                                 {"MORA_DIARIA", late ? "0.75" : "0"},
                                 {"ORIGEM", "'L'"},
                                 {"INDICATIVO_FORMA_PAGAMENTO", "'01'"}};
    const std::vector<DemoColumn> common = PaymentColumns(item);
    c.insert(c.end(), common.begin(), common.end());
    const std::vector<DemoColumn> kind = KindColumns(item.kind, key);
    // The three lists end up in one INSERT, so no column may stand in more than one of them. A
    // column moved into KindColumns has to leave the list above or PaymentColumns.
    c.insert(c.end(), kind.begin(), kind.end());
    InsertDemoColumns(database, "VALMO_FIN.TITULO_PAGAR_MODALIDADE", c);
    // Ties the title to the payment items. The item's number is drawn from the sequence, unlike
    // the title's key, which is computed; RETORNO is not named and so stays Null.
    RunDemoStatement(database, "INSERT INTO VALMO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, "
                               "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES "
                               "(VALMO_FIN.SEQ_ITEM_PAGAMENTO_ELETRONICO.NEXTVAL, " +
                                   k + ", " + k + ")");
}

// Items paid to a favoured party in the supplier's place (title modality, favoured supplier), in the Pagfor
// and Safra payments; their other items pay the supplier itself.
constexpr std::pair<int, int> kFavorecidos[] = {{1103, 103}, {1203, 101}};

// Needs a bank whose ownBankAccount is set, as a std::string cannot be made from nullptr; the
// caller tests it. For Itaú, payment 17, the rows with bank 341 get '44556' and those to other
// banks keep '0044556'. The kind is not looked at, so bills and taxes with bank 341 are given the
// account as well.
void SetOwnBankAccounts(db::TDatabase& database, const BankDemo& b) {
    // TO_NUMBER lets a code stored with leading zeros match the head's number, '033' against 33.
    // The one text serves both updates because the two tables use the same column names.
    const std::string change = " SET CONTA_CORRENTE = '" + std::string(b.ownBankAccount) +
                               "' WHERE SEQUENCIAL_PAGAMENTO = " + std::to_string(b.head.payment) +
                               " AND TO_NUMBER(CODIGO_BANCO_FORNECEDOR) = " + std::to_string(b.head.bank);
    RunDemoStatement(database, "UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE" + change);
    RunDemoStatement(database, "UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO" + change);
}

} // namespace

// Copies the heads once, in the order of the bank table, and returns that list on later calls. No
// database is needed, so it may be called before or after the rows are written.
const std::vector<DemoBankPayment>& DemoBankPayments() {
    static const std::vector<DemoBankPayment> heads = [] {
        std::vector<DemoBankPayment> h;
        for (const BankDemo& b : Banks())
            h.push_back(b.head);
        return h;
    }();
    return heads;
}

// Writes the forms of payment and the banks first, then each bank's account, payment and items,
// and last the changes to rows already written. Company 1, the suppliers 101 to 104 and the banks
// 1, 104 and 341 are used but not inserted here, so they have to come from elsewhere. Title keys
// are computed, so a second run on the same database would write the same keys again.
void FillDemoBankPayments(db::TDatabase& database) {
    for (const char* row : kModalidades)
        InsertDemoRows(database, "VALMO_FIN.MODALIDADE_PAGAMENTO_ELETRONICO (MODALIDADE_PAGAMENTO, DESCRICAO)", {row});
    for (const char* row : kBancos)
        InsertDemoRows(database, "VALMO_FIN.BANCO (CODIGO_BANCO, NOME, CODIGO_ISPB)", {row});
    for (const BankDemo& b : Banks()) {
        InsertAccount(database, b);
        // Starts again for each bank and is raised before use, so the first item is number 1.
        // Transfers count as well, which leaves gaps in the title keys where they stand.
        int n = 0;
        for (const DemoItem& item : b.items) {
            ++n;
            // The remainder walks through the four suppliers in turn, beginning with the second:
            // items 1, 2, 3 and 4 go to 102, 103, 104 and 101, and item 5 to 102 again.
            const int supplier = kSuppliers[n % std::size(kSuppliers)];
            // Grows with the position, so the amounts within one bank's payment all differ: 125
            // for the first item, 150 for the second.
            const int valor = 100 + 25 * n;
            // A title's key is the payment number times 100 plus the position, 1101 for the first
            // item of payment 11. That leaves each payment a block of a hundred keys, and a longer
            // list would run into the next payment's block. Transfers need no such key, as the
            // sequence numbers them, and their amounts end in .4.
            if (item.transfer)
                InsertTransfer(database, item, b.head.payment, supplier, std::to_string(valor) + ".4");
            else
                InsertTitle(database, item, b.head.payment, b.head.payment * 100 + n, supplier, valor);
        }
        // Comes after the item loop because it updates rows that the loop has written; run
        // earlier, it would find none and change nothing.
        if (b.ownBankAccount) SetOwnBankAccounts(database, b);
    }
    // Also an update of finished rows. Both titles are third items and belong to supplier 104 (3 %
    // 4 picks the last), so the favoured 103 and 101 really are other parties. A key that matches
    // no title would simply change no row.
    for (const auto& [item, favorecido] : kFavorecidos)
        RunDemoStatement(database, "UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_FORNECEDOR_FAVORECIDO = " +
                                       std::to_string(favorecido) +
                                       " WHERE ID_TITULO_PAGAR_MODALIDADE = " + std::to_string(item));
}

} // namespace host
