// Santander's CNAB 240 records, field by field, and the rules of the values that are no plain column.
#include "payment_files/santander_records.h"

#include "base/text_routines.h"
#include "payment_files/fill_routines.h"
#include "payment_files/item_columns.h"
#include "payment_files/percentual_receita.h"
#include "platform/db/field.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/text.h"

namespace payment_files {

namespace {

using S = Santander;

// These are pointers to members of the Santander state, which lets the tables be constants while
// their values are looked up as each record is composed. A field therefore shows the row its
// dataset stands on at that moment. The four sources differ in scope: the paying account, the
// whole payment, the current batch and the current item.
constexpr auto parametro = &S::parametro;
constexpr auto pagamento = &S::pagamento;
constexpr auto lote = &S::lote;
constexpr auto arquivo = &S::arquivo;

// The call's form of payment, or the batch's modality when it is blank.
std::string FormaLancamento(const S& c) {
    if (!rtl::Trim(c.formaLancamento).empty()) return c.formaLancamento;
    return ZerosEsquerda(Texto(c.lote, "MODALIDADE_PAGAMENTO"), 2);
}

std::string CepFornecedor(const S& c) { return base::NumeroZeros8(Texto(c.arquivo, "CEP_FORNECEDOR")); }

// The DARF Simples percentage: the document value over the accumulated gross revenue x 10000; a revenue of
// zero raises rtl::Exception naming the item.
double PercentualSimples(const S& c) {
    // TIPO and the sequence number are joined merely to name the item in the error text. The
    // amount divided is the computed document value, not the gross amount: 500.00 on a revenue of
    // 100000.00 gives 0.005 x 10000 = 50. CalculaValores must have run for this item beforehand.
    return PercentualDaReceitaBruta(*c.arquivo, Texto(c.arquivo, "TIPO") + Texto(c.arquivo, "SEQUENCIAL_ITEM_PAGAMENTO"),
                                    c.valorDocumento.AsDouble());
}

std::string NovoRenavam(const S& c) {
    // The digits are extracted before the cut, so punctuation does not use up any of the 12
    // places. Cutting first would lose a final digit for each separator in the stored text. The
    // three vehicle records each give the result exactly 12 columns.
    return rtl::Copy(base::SomenteNumeros(Texto(c.arquivo, "NOVO_RENAVAM")), 1, 12);
}

// clang-format off
// The company and its account, positions 18 to 102 of both headers.
const Fields<S> kEmpresa = {
    // field               first last  kind       cut          treatment  value
    {"tipo_inscricao",        18,  18, Num,       ToWidth,     AsStored,  Col(parametro, "TIPO_INSCRICAO_EMPRESA")},
    {"cnpj_empresa",          19,  32, Num,       ToWidth,     AsStored,  CnpjDigitsOf(parametro, "CNPJ_EMPRESA")},
    {"convenio",              33,  52, Num,       Uncut,       AsStored,  Col(parametro, "CODIGO_CONVENIO_SANTANDER")},
    {"agencia",               53,  57, Num,       ToWidth,     AsStored,  Col(parametro, "CODIGO_AGENCIA")},
    {"digito_agencia",        58,  58, Num,       ToWidth,     UpperCase, Col(parametro, "DIGITO_AGENCIA")},
    {"conta",                 59,  70, Num,       ToWidth,     AsStored,  Col(parametro, "NUMERO_CONTA")},
    {"digito_conta",          71,  71, Num,       ToWidth,     UpperCase, Col(parametro, "DIGITO_CONTA")},
    {"filler",                72,  72, Blank},
    {"nome_empresa",          73, 102, Alpha,     ToWidth,     Cleaned,   Col(parametro, "RAZAO_SOCIAL_EMPRESA")},
};

// Positions 1 to 13 of every detail segment but J-52.
const Fields<S> kInicioSegmento = {
    {"codigo_banco",           1,   3, Lit("033")},
    {"lote",                   4,   7, Num,       Uncut,       AsStored,  Col(lote, "NUMERO_LOTE")},
    {"tipo_registro",          8,   8, Lit("3")},
    {"sequencia",              9,  13, Num,       ToWidth,     AsStored,  RunValue(&S::sequencia)},
};

} // namespace

// Batch "0000" and type "0" mark the record that opens the file, and no batch data is read for it.
// The shared company block ends at 102, so the bank's name, padded to its full 30 columns, starts
// at 103. Date and time are those of the moment the record is composed, not the payment date,
// which this header does not carry.
const SantanderRecord kHeaderArquivoSantander{"Santander CNAB 240, header de arquivo", 240, {{
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Lit("033")},
    {"lote",                   4,   7, Lit("0000")},
    {"tipo_registro",          8,   8, Lit("0")},
    {"filler",                 9,  17, Blank},
}, kEmpresa, {
    {"nome_banco",           103, 132, Lit("Banco Santander               ")},
    {"filler",               133, 142, Blank},
    {"codigo_remessa",       143, 143, Lit("1")},
    {"data_geracao",         144, 151, DDMMYYYY,  ToWidth,     AsStored,  Today},
    {"hora_geracao",         152, 157, HHNNSS,    ToWidth,     AsStored,  Now},
    {"numero_pagamento",     158, 163, Num,       Uncut,       AsStored,  Col(pagamento, "NUMERO_PAGAMENTO")},
    {"versao_leiaute",       164, 166, Lit("060")},
    {"densidade",            167, 171, Lit("00000")},
    {"filler",               172, 230, Blank},
    {"ocorrencias",          231, 240, Blank},
}}};

const SantanderRecord kHeaderLoteSantander{"Santander CNAB 240, header de lote", 240, {{
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Lit("033")},
    {"lote",                   4,   7, Num,       Uncut,       AsStored,  Col(lote, "NUMERO_LOTE")},
    {"tipo_registro",          8,   8, Lit("1")},
    {"operacao",               9,   9, Lit("C")},
    {"tipo_servico",          10,  11, Num,       Uncut,       AsStored,  Col(lote, "FINALIDADE_DOC")},
    {"forma_lancamento",      12,  13, Num,       Uncut,       AsStored,  Rule(&FormaLancamento)},
    {"versao_leiaute",        14,  16, Alpha,     ToWidth,     AsStored,  RunValue(&S::versaoLote)},
    {"filler",                17,  17, Blank},
}, kEmpresa, {
    {"mensagem",             103, 142, Blank},
    {"endereco",             143, 172, Alpha,     ToWidth,     Cleaned,   Col(parametro, "ENDERECO")},
    {"numero",               173, 177, Lit("00000")},
    {"complemento",          178, 192, Blank},
    {"cidade",               193, 212, Alpha,     ToWidth,     Cleaned,   Col(parametro, "CIDADE")},
    {"cep",                  213, 217, Num,       Uncut,       AsStored,  Col(parametro, "CEP")},
    {"complemento_cep",      218, 220, Num,       Uncut,       AsStored,  Col(parametro, "COMPLEMENTO_CEP")},
    {"uf",                   221, 222, Alpha,     ToWidth,     Cleaned,   Col(parametro, "UF")},
    {"filler",               223, 240, Blank},
}}};

// First record of a credit to an account; its segment B follows with the next sequence number. The
// gross amount is written both as the amount to pay and as the real amount, while the real date is
// left as zeros. The account digit is split over two columns: "12" puts "1" at 42 and "2" at 43,
// and a single digit has nothing for 43. The payee's branch digit is left blank. The document
// value and the payee's tax number are not here but in segment B.
const SantanderRecord kSegmentoASantander{"Santander CNAB 240, segmento A", 240, {kInicioSegmento, {
    // field               first last  kind       cut          treatment  value
    {"segmento",              14,  14, Lit("A")},
    {"tipo_movimento",        15,  15, Lit("0")},
    {"instrucao",             16,  17, Lit("00")},
    {"camara",                18,  20, Num,       Uncut,       AsStored,  Col(arquivo, "CODIGO_COMPENSACAO")},
    {"banco_favorecido",      21,  23, Num,       Uncut,       AsStored,  Col(arquivo, "CODIGO_BANCO_FORNECEDOR")},
    {"agencia_favorecido",    24,  28, Num,       ToWidth,     AsStored,  Col(arquivo, "CODIGO_AGENCIA_FORNECEDOR")},
    {"digito_agencia",        29,  29, Blank},
    {"conta_favorecido",      30,  41, Num,       ToWidth,     AsStored,  Col(arquivo, "CONTA_CORRENTE")},
    {"digito_conta_1",        42,  42, Alpha,     Chars(1, 1), AsStored,  TrimmedCol(arquivo, "DIGITO_CONTA_CORRENTE")},
    {"digito_conta_2",        43,  43, Alpha,     Chars(2, 2), AsStored,  TrimmedCol(arquivo, "DIGITO_CONTA_CORRENTE")},
    {"nome_favorecido",       44,  73, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "RAZAO_SOCIAL_FAVORECIDO")},
    {"seu_numero",            74,  93, Alpha,     Uncut,       AsStored,  TrimmedCol(arquivo, "SEQUENCIAL_ITEM_PAGAMENTO")},
    {"data_pagamento",        94, 101, DDMMYYYY,  ToWidth,     AsStored,  Col(arquivo, "DATA_PAGAMENTO_SEM_FORMATO")},
    {"moeda",                102, 104, Lit("BRL")},
    {"quantidade_moeda",     105, 119, Zeros},
    {"valor_pagamento",      120, 134, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"nosso_numero",         135, 154, Num,       Uncut,       AsStored,  Col(arquivo, "NOSSO_NUMERO")},
    {"data_real",            155, 162, Zeros},
    {"valor_real",           163, 177, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"informacao_2",         178, 217, Alpha,     ToWidth,     AsStored,  Col(arquivo, "OBSERVACAO_PAGFOR")},
    {"filler",               218, 229, Blank},
    {"aviso",                230, 230, Lit("0")},
    {"ocorrencias",          231, 240, Blank},
}}};

// Second record of an item, after segment A and after each form of segment N, so a change here
// affects both kinds of batch. Its sequence is the first record's plus one, because Complemento
// advances the counter before composing it. The document value is the one CalculaValores worked
// out, whereas abatement, discount, interest and fine are printed straight from their columns.
// Those four therefore need not account for the difference between the gross amount and the
// document value. The time is taken when the record is composed.
const SantanderRecord kSegmentoBSantander{"Santander CNAB 240, segmento B", 240, {{
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Lit("033")},
    {"lote",                   4,   7, Num,       Uncut,       AsStored,  Col(lote, "NUMERO_LOTE")},
    {"tipo_registro",          8,   8, Lit("3")},
    {"sequencia",              9,  13, Num,       ToWidth,     AsStored,  RunValue(&S::sequencia)},
    {"segmento",              14,  14, Lit("B")},
    {"filler",                15,  17, Blank},
    {"tipo_favorecido",       18,  18, Alpha,     ToWidth,     AsStored,  PersonFlag(arquivo, "TIPO_PESSOA_FAVORECIDO")},
    {"cnpj_favorecido",       19,  32, Num,       ToWidth,     AsStored,  CnpjDigitsOf(arquivo, "CNPJ_FAVORECIDO")},
    {"endereco",              33,  62, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "ENDERECO_FORNECEDOR")},
    {"filler",                63,  82, Blank},
    {"bairro",                83,  97, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "BAIRRO_FORNECEDOR")},
    {"cidade",                98, 117, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "CIDADE_FORNECEDOR")},
    {"cep",                  118, 125, Num,       ToWidth,     AsStored,  Rule(&CepFornecedor)},
    {"uf",                   126, 127, Alpha,     Uncut,       UpperCase, Col(arquivo, "UF_FORNECEDOR")},
    {"vencimento",           128, 135, DDMMYYYY,  ToWidth,     AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
    {"valor_documento",      136, 150, Cents,     ToWidth,     AsStored,  RunValue(&S::valorDocumento)},
    {"abatimento",           151, 165, Cents,     ToWidth,     AsStored,  Col(arquivo, "ABATIMENTO")},
    {"desconto",             166, 180, Cents,     ToWidth,     AsStored,  Col(arquivo, "DESCONTO")},
    {"mora",                 181, 195, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_MORA")},
    {"multa",                196, 210, Cents,     ToWidth,     AsStored,  Col(arquivo, "MULTA")},
    {"hora",                 211, 214, HHNN,      ToWidth,     AsStored,  Now},
    {"filler",               215, 225, Blank},
    {"codigo_historico",     226, 229, Lit("0183")},
    {"aviso",                230, 230, Lit("0")},
    {"ocorrencias",          231, 240, Blank},
}}};

// Stands alone: its items have no second record, and it carries no data of the payee. The name at
// 33 is the paying company's own. The amount is the document value, not the gross amount, and the
// date comes from the payment, so it is the same for all items of the batch. The agreement code
// has 9 columns here against 20 in the two headers, so the stored code has to fit the narrower
// field as well. The description literal is padded to its 40 columns.
const SantanderRecord kSegmentoISantander{"Santander CNAB 240, segmento I", 240, {kInicioSegmento, {
    // field               first last  kind       cut          treatment  value
    {"segmento",              14,  14, Lit("I")},
    {"tipo_movimento",        15,  15, Lit("0")},
    {"instrucao",             16,  17, Lit("00")},
    {"filler",                18,  32, Blank},
    {"nome_empresa",          33,  72, Alpha,     ToWidth,     Cleaned,   Col(parametro, "RAZAO_SOCIAL_EMPRESA")},
    {"descricao",             73, 112, Lit("OCT identificada                        ")},
    {"valor_documento",      113, 127, Cents,     ToWidth,     AsStored,  RunValue(&S::valorDocumento)},
    {"data_pagamento",       128, 135, DDMMYYYY,  ToWidth,     AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
    {"seu_numero",           136, 155, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "SEQUENCIAL_ITEM_PAGAMENTO")},
    {"identificacao",        156, 175, Num,       Uncut,       AsStored,  Col(parametro, "IDENTIFICACAO_EMPRESA")},
    {"convenio",             176, 184, Num,       Uncut,       AsStored,  Col(parametro, "CODIGO_CONVENIO_SANTANDER")},
    {"filler",               185, 240, Blank},
}}};

// First record of a boleto, followed by J-52. Title value and amount paid are written separately:
// with 10.00 of additions and 5.00 of deductions on a title of 100.00 they read 100.00 and 105.00.
// The discount and additions columns are zeros all the same, so the difference is visible just by
// comparing the two amounts. The currency quantity repeats the title value. The bar code takes 44
// columns, the digits of the bar code itself and not of the longer typeable line.
const SantanderRecord kSegmentoJSantander{"Santander CNAB 240, segmento J", 240, {kInicioSegmento, {
    // field               first last  kind       cut          treatment  value
    {"segmento",              14,  14, Lit("J")},
    {"tipo_movimento",        15,  15, Lit("0")},
    {"instrucao",             16,  17, Lit("00")},
    {"codigo_barras",         18,  61, Num,       ToWidth,     AsStored,  Col(arquivo, "CODIGO_BARRA_BOLETO")},
    {"nome_cedente",          62,  91, Alpha,     ToWidth,     AsStored,  Col(arquivo, "RAZAO_SOCIAL_FAVORECIDO")},
    {"vencimento",            92,  99, DDMMYYYY,  ToWidth,     AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
    {"valor_titulo",         100, 114, Cents,     ToWidth,     AsStored,  RunValue(&S::valorDocumento)},
    {"desconto",             115, 129, Zeros},
    {"acrescimos",           130, 144, Zeros},
    {"data_pagamento",       145, 152, DDMMYYYY,  ToWidth,     AsStored,  Col(arquivo, "DATA_PAGAMENTO_SEM_FORMATO")},
    {"valor_pagamento",      153, 167, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"quantidade_moeda",     168, 182, Cents,     ToWidth,     AsStored,  RunValue(&S::valorDocumento)},
    {"seu_numero",           183, 202, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "SEQUENCIAL_ITEM_PAGAMENTO")},
    {"identificacao",        203, 222, Num,       Uncut,       AsStored,  Col(parametro, "IDENTIFICACAO_EMPRESA")},
    {"filler",               223, 240, Blank},
}}};

// Does not use kInicioSegmento, because its bank code is read from the paying account instead of
// being the literal 033. The segment letter is again "J"; the "52" at 18 and 19 tells it from the
// record before it. Three parties follow in blocks of equal shape, each 1 + 15 + 40 = 56 columns:
// payer at 20 to 75, payee at 76 to 131 and drawer at 132 to 187. The number field has 15 columns,
// one more than the 14 of a CNPJ.
const SantanderRecord kSegmentoJ52Santander{"Santander CNAB 240, segmento J-52", 240, {{
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Num,       Uncut,       AsStored,  Col(parametro, "CODIGO_BANCO")},
    {"lote",                   4,   7, Num,       Uncut,       AsStored,  Col(lote, "NUMERO_LOTE")},
    {"tipo_registro",          8,   8, Lit("3")},
    {"sequencia",              9,  13, Num,       ToWidth,     AsStored,  RunValue(&S::sequencia)},
    {"segmento",              14,  14, Lit("J")},
    {"filler",                15,  15, Blank},
    {"instrucao",             16,  17, Lit("00")},
    {"identificacao",         18,  19, Lit("52")},
    {"tipo_pagador",          20,  20, Alpha,     ToWidth,     AsStored,  PersonFlag(arquivo, "TIPO_PESSOA_PAGADOR")},
    {"inscricao_pagador",     21,  35, Num,       ToWidth,     AsStored,  CnpjDigitsOf(arquivo, "CNPJ_CPF_PAGADOR")},
    {"nome_pagador",          36,  75, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "RAZAO_SOCIAL_PAGADOR")},
    {"tipo_favorecido",       76,  76, Alpha,     ToWidth,     AsStored,  PersonFlag(arquivo, "TIPO_PESSOA_FAVORECIDO")},
    {"inscricao_favorecido",  77,  91, Num,       ToWidth,     AsStored,  CnpjDigitsOf(arquivo, "CNPJ_FAVORECIDO")},
    {"nome_favorecido",       92, 131, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "RAZAO_SOCIAL_FAVORECIDO")},
    {"tipo_sacador",         132, 132, Alpha,     ToWidth,     AsStored,  PersonFlag(arquivo, "TIPO_PESSOA_SACADOR")},
    {"inscricao_sacador",    133, 147, Num,       ToWidth,     AsStored,  CnpjDigitsOf(arquivo, "CNPJ_CPF_SACADOR")},
    {"nome_sacador",         148, 187, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "RAZAO_SOCIAL_SACADOR")},
    {"filler",               188, 240, Blank},
}}};

// Used for modality "11", with a single record per item. The due date belongs to the item, but the
// payment date is read from the payment itself. Just the gross amount is written, so additions and
// deductions worked out for the item do not show anywhere in this record. The name at 62 comes
// from NOME_CONTRIBUINTE, not from the payee columns that segment J uses.
const SantanderRecord kSegmentoOSantander{"Santander CNAB 240, segmento O", 240, {kInicioSegmento, {
    // field               first last  kind       cut          treatment  value
    {"segmento",              14,  14, Lit("O")},
    {"tipo_movimento",        15,  15, Lit("0")},
    {"instrucao",             16,  17, Lit("00")},
    {"codigo_barras",         18,  61, Num,       ToWidth,     AsStored,  Col(arquivo, "CODIGO_BARRA_BOLETO")},
    {"nome_concessionaria",   62,  91, Alpha,     ToWidth,     AsStored,  Col(arquivo, "NOME_CONTRIBUINTE")},
    {"vencimento",            92,  99, DDMMYYYY,  ToWidth,     AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
    {"data_pagamento",       100, 107, DDMMYYYY,  ToWidth,     AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
    {"valor_pagamento",      108, 122, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"seu_numero",           123, 142, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "SEQUENCIAL_ITEM_PAGAMENTO")},
    {"identificacao",        143, 162, Num,       Uncut,       AsStored,  Col(parametro, "IDENTIFICACAO_EMPRESA")},
    {"filler",               163, 240, Blank},
}}};

namespace {

// Segment N from position 14 to 110: what every tax form shares.
const Fields<S> kSegmentoN = {
    // field               first last  kind       cut          treatment  value
    {"segmento",              14,  14, Lit("N")},
    {"tipo_movimento",        15,  15, Lit("0")},
    {"instrucao",             16,  17, Lit("00")},
    {"seu_numero",            18,  37, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "SEQUENCIAL_ITEM_PAGAMENTO")},
    {"identificacao",         38,  57, Num,       Uncut,       AsStored,  Col(parametro, "IDENTIFICACAO_EMPRESA")},
    {"nome_contribuinte",     58,  87, Alpha,     ToWidth,     AsStored,  Col(arquivo, "NOME_CONTRIBUINTE")},
    {"data_pagamento",        88,  95, DDMMYYYY,  ToWidth,     AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
    {"valor_pagamento",       96, 110, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"codigo_receita",       111, 116, Alpha,     ToWidth,     AsStored,  Col(arquivo, "CODIGO_RECEITA_TRIBUTO")},
};

// Shared by every form of segment N but GPS, which reduces the taxpayer type to its digits and
// therefore has its own pair of fields. A change to these positions has to be repeated there.
const Fields<S> kContribuinte = {
    {"tipo_contribuinte",    117, 118, Num,       ToWidth,     AsStored,  Col(arquivo, "TIPO_CONTRIBUINTE")},
    {"id_contribuinte",      119, 132, Num,       ToWidth,     AsStored,  CnpjDigitsOf(arquivo, "ID_CONTRIBUINTE")},
};

// The vehicle taxes from position 133 to 161.
const Fields<S> kVeiculo = {
    {"codigo_tributo",       133, 134, Num,       Uncut,       AsStored,  DigitsOf(lote, "MODALIDADE_PAGAMENTO")},
    {"exercicio",            135, 138, Num,       ToWidth,     AsStored,  Col(arquivo, "EXERCICIO")},
    {"renavam",              139, 147, Num,       ToWidth,     AsStored,  DigitsOf(arquivo, "RENAVAM")},
    {"uf",                   148, 149, Alpha,     ToWidth,     AsStored,  Col(arquivo, "UNIDADE_FEDERATIVA")},
    {"municipio",            150, 154, Num,       ToWidth,     AsStored,  DigitsOf(arquivo, "CODIGO_MUNICIPIO")},
    {"placa",                155, 161, Num,       ToWidth,     AsStored,  DigitsOf(arquivo, "PLACA")},
};

// Closes each form of segment N. The form's own filler must therefore run up to exactly 230,
// wherever its last value ends.
const Fields<S> kOcorrencias = {
    {"ocorrencias",          231, 240, Blank},
};

} // namespace

// Chosen for modality "17", which is also the tax code written as a literal. The item's computed
// additions go into the column for other entities, while the tax amount is the gross amount, which
// already contains them: 105.00 paid with 10.00 of additions shows 105.00 and 10.00. The period
// takes 6 columns of EXERCICIO, where the vehicle taxes give the same column 4.
const SantanderRecord kSegmentoNGpsSantander{"Santander CNAB 240, segmento N (GPS)", 240, {
    kInicioSegmento, kSegmentoN, {
    // field               first last  kind       cut          treatment  value
    {"tipo_contribuinte",    117, 118, Num,       First(2),    AsStored,  DigitsOf(arquivo, "TIPO_CONTRIBUINTE")},
    {"id_contribuinte",      119, 132, Num,       ToWidth,     AsStored,  CnpjDigitsOf(arquivo, "ID_CONTRIBUINTE")},
    {"codigo_tributo",       133, 134, Lit("17")},
    {"competencia",          135, 140, Num,       ToWidth,     AsStored,  Col(arquivo, "EXERCICIO")},
    {"valor_tributo",        141, 155, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"outras_entidades",     156, 170, Cents,     ToWidth,     AsStored,  RunValue(&S::acrescimos)},
    {"atualizacao",          171, 185, Zeros},
    {"filler",               186, 230, Blank},
}, kOcorrencias}};

// Additions are written as one figure: an overdue title with a fine of 2.00 and interest of 3.00,
// and no expenses, shows a fine of zero and charges of 5.00. The principal is the gross amount.
// The assessment period is filled with the payment's date, while the due date is the item's own,
// so the two come from different datasets. The literal "16" repeats the modality by which
// SegmentoN picks this record.
const SantanderRecord kSegmentoNDarfSantander{"Santander CNAB 240, segmento N (DARF)", 240, {
    kInicioSegmento, kSegmentoN, kContribuinte, {
    // field               first last  kind       cut          treatment  value
    {"codigo_tributo",       133, 134, Lit("16")},
    {"periodo_apuracao",     135, 142, DDMMYYYY,  ToWidth,     AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
    {"referencia",           143, 159, Num,       ToWidth,     AsStored,  Col(arquivo, "NUMERO_REFERENCIA_TRIBUTO")},
    {"valor_principal",      160, 174, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"valor_multa",          175, 189, Zeros},
    {"valor_juros_encargos", 190, 204, Cents,     ToWidth,     AsStored,  RunValue(&S::acrescimos)},
    {"vencimento",           205, 212, DDMMYYYY,  ToWidth,     AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
    {"filler",               213, 230, Blank},
}, kOcorrencias}};

// Unlike the plain DARF, fine and interest are printed separately and straight from their columns,
// not from the computed additions. The percentage rests on the accumulated revenue printed just
// before it, and it is rounded half to even, so 50.5 becomes 50 and 51.5 becomes 52. A revenue of
// zero raises its exception while the file is being written, since ValidaItem does not look at
// that column.
const SantanderRecord kSegmentoNDarfSimplesSantander{"Santander CNAB 240, segmento N (DARF Simples)", 240, {
    kInicioSegmento, kSegmentoN, kContribuinte, {
    // field               first last  kind       cut          treatment  value
    {"codigo_tributo",       133, 134, Lit("18")},
    {"periodo_apuracao",     135, 142, DDMMYYYY,  ToWidth,     AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
    {"receita_bruta",        143, 157, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_RECEITA_BRUTA_ACUMULADA")},
    {"percentual",           158, 164, HalfEven,  Uncut,       AsStored,  Rule(&PercentualSimples)},
    {"valor_principal",      165, 179, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"valor_multa",          180, 194, Cents,     ToWidth,     AsStored,  Col(arquivo, "MULTA")},
    {"valor_juros_encargos", 195, 209, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_MORA")},
    {"filler",               210, 230, Blank},
}, kOcorrencias}};

// One table serves modalities 22, 23 and 24, so the tax code is read from the batch instead of
// being a literal. State registration, active debt and instalment numbers are reduced to digits,
// because they may be stored with punctuation. Interest and fine have 14 columns each, one less
// than the other amounts of this segment; with 15 they would run past the single filler column at
// 230. Both are read from their columns, independent of the computed additions.
const SantanderRecord kSegmentoNGareSantander{"Santander CNAB 240, segmento N (GARE)", 240, {
    kInicioSegmento, kSegmentoN, kContribuinte, {
    // field               first last  kind       cut          treatment  value
    {"codigo_tributo",       133, 134, Alpha,     ToWidth,     AsStored,  Col(lote, "MODALIDADE_PAGAMENTO")},
    {"vencimento",           135, 142, DDMMYYYY,  ToWidth,     AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
    {"inscricao_estadual",   143, 154, Num,       ToWidth,     AsStored,  DigitsOf(arquivo, "INSCRICAO_ESTADUAL_TRIBUTO")},
    {"divida_ativa",         155, 167, Num,       ToWidth,     AsStored,  DigitsOf(arquivo, "CODIGO_DIVIDA_ATIVA")},
    {"periodo_referencia",   168, 173, Num,       ToWidth,     AsStored,  Col(arquivo, "EXERCICIO")},
    {"parcela_notificacao",  174, 186, Num,       ToWidth,     AsStored,  DigitsOf(arquivo, "NUMERO_PARCELA_NOTIFICACAO")},
    {"valor_receita",        187, 201, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"valor_juros",          202, 215, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_MORA")},
    {"valor_multa",          216, 229, Cents,     ToWidth,     AsStored,  Col(arquivo, "MULTA")},
    {"filler",               230, 230, Blank},
}, kOcorrencias}};

// The vehicle block carries the tax code from the batch's modality and the older 9-column RENAVAM;
// the 12-digit one follows at 163. The payment option is taken from NUMERO_PARCELA_NOTIFICACAO,
// the column that the GARE record writes as an instalment number, so its meaning depends on the
// modality of the item. The licensing and DPVAT records have a fixed option in this place.
const SantanderRecord kSegmentoNIpvaSantander{"Santander CNAB 240, segmento N (IPVA)", 240, {
    kInicioSegmento, kSegmentoN, kContribuinte, kVeiculo, {
    // field               first last  kind       cut          treatment  value
    {"opcao_pagamento",      162, 162, Alpha,     ToWidth,     AsStored,  Col(arquivo, "NUMERO_PARCELA_NOTIFICACAO")},
    {"novo_renavam",         163, 174, Num,       ToWidth,     AsStored,  Rule(&NovoRenavam)},
    {"filler",               175, 230, Blank},
}, kOcorrencias}};

// The withdrawal option at 163 exists in this form alone and pushes the new RENAVAM one column to
// the right, to 164 to 175. That shift is why the three vehicle records cannot share their
// endings, although they share everything up to 161. Both options are fixed and do not depend on
// the item.
const SantanderRecord kSegmentoNLicenciamentoSantander{"Santander CNAB 240, segmento N (licenciamento)", 240, {
    kInicioSegmento, kSegmentoN, kContribuinte, kVeiculo, {
    // field               first last  kind       cut          treatment  value
    {"opcao_pagamento",      162, 162, Lit("5")},
    {"opcao_retirada",       163, 163, Lit("1")},
    {"novo_renavam",         164, 175, Num,       ToWidth,     AsStored,  Rule(&NovoRenavam)},
    {"filler",               176, 230, Blank},
}, kOcorrencias}};

// Has the fixed payment option of the licensing record but no withdrawal option, so the new
// RENAVAM is back at 163 to 174, as in IPVA. A change to the shared vehicle block reaches all
// three records at once.
const SantanderRecord kSegmentoNDpvatSantander{"Santander CNAB 240, segmento N (DPVAT)", 240, {
    kInicioSegmento, kSegmentoN, kContribuinte, kVeiculo, {
    // field               first last  kind       cut          treatment  value
    {"opcao_pagamento",      162, 162, Lit("5")},
    {"novo_renavam",         163, 174, Num,       ToWidth,     AsStored,  Rule(&NovoRenavam)},
    {"filler",               175, 230, Blank},
}, kOcorrencias}};

// The record count starts at 1 in HeaderLote, for the batch header, and grows as records are
// written. The total is the sum of the items' gross amounts, added once per item even when the
// item has two records: items of 105.00 and 50.00 give 155.00. GravaLote must have finished before
// this record is composed, because count and total are printed as they stand. The amount has 18
// columns here, against 15 in the segments.
const SantanderRecord kTrailerLoteSantander{"Santander CNAB 240, trailer de lote", 240, {{
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Lit("033")},
    {"lote",                   4,   7, Num,       Uncut,       AsStored,  Col(lote, "NUMERO_LOTE")},
    {"tipo_registro",          8,   8, Lit("5")},
    {"filler",                 9,  17, Blank},
    {"quantidade_registros",  18,  23, Num,       ToWidth,     AsStored,  RunValue(&S::qtdeLote)},
    {"valor_total",           24,  41, Cents,     ToWidth,     AsStored,  RunValue(&S::valorLote)},
    {"quantidade_moeda",      42,  59, Zeros},
    {"aviso_debito",          60,  65, Zeros},
    {"filler",                66, 240, Blank},
}}};

// "9999" stands in the place of a batch number and "9" marks the end of the file. The number of
// batches is not counted by the writer but read from QTDE_LOTES of the batch query, so that query
// must still be open after the last batch. The number of records comes from the running count in
// the state, so it covers what was counted up to the moment this record is composed.
const SantanderRecord kTrailerArquivoSantander{"Santander CNAB 240, trailer de arquivo", 240, {{
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Lit("033")},
    {"lote",                   4,   7, Lit("9999")},
    {"tipo_registro",          8,   8, Lit("9")},
    {"filler",                 9,  17, Blank},
    {"quantidade_lotes",      18,  23, Num,       Uncut,       AsStored,  Col(lote, "QTDE_LOTES")},
    {"quantidade_registros",  24,  29, Num,       ToWidth,     AsStored,  RunValue(&S::qtdeGerada)},
    {"filler",                30, 240, Blank},
}}};

// clang-format on

const ColunasCnpj& ColunasCnpjSantander() {
    // Collects the CNPJ columns from the record tables themselves, so a field declared with
    // CnpjDigitsOf joins the check without a second list of column names. The record has to appear
    // here for that to work; a new segment left out would be written but not checked. Built at the
    // first call, when the item checks are set up and before any record is written, and then
    // reused. The caller gets a reference to the one shared object, which lasts as long as the
    // program.
    static const ColunasCnpj colunas = ColunasCnpjDe<Santander>(
        {&kHeaderArquivoSantander, &kHeaderLoteSantander, &kSegmentoASantander, &kSegmentoBSantander,
         &kSegmentoISantander, &kSegmentoJSantander, &kSegmentoJ52Santander, &kSegmentoOSantander,
         &kSegmentoNGpsSantander, &kSegmentoNDarfSantander, &kSegmentoNDarfSimplesSantander, &kSegmentoNGareSantander,
         &kSegmentoNIpvaSantander, &kSegmentoNLicenciamentoSantander, &kSegmentoNDpvatSantander, &kTrailerLoteSantander,
         &kTrailerArquivoSantander});
    return colunas;
}

} // namespace payment_files
