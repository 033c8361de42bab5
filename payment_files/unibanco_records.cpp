// The Unibanco 320 records, field by field, and the rules of the values that are no plain column. Amounts
// are x 100 masks as wide as their fields; the document value, additions, deductions and control field are
// the writer's.
#include "payment_files/unibanco_records.h"

#include "base/text_routines.h"
#include "payment_files/fill_routines.h"
#include "payment_files/item_columns.h"
#include "payment_files/percentual_receita.h"
#include "platform/db/field.h"
#include "platform/rtl/text.h"

namespace payment_files {

namespace {

using S = Unibanco;

// Describes each 320-column line as a table of fields, with positions, kind, cut, treatment and
// source of the value, and supplies the functions for values that must be derived. Positions
// common to several modalities are blocks, which the records join with their own fields so that 1
// to 320 are covered without gap or overlap. Values are read when a record is composed, so the
// state's datasets, cursor and amounts must be set by then. A block that copies elements of
// another must be defined below it, because objects of one source file are initialised in order.
constexpr auto parametro = &S::parametro;
constexpr auto pagamento = &S::pagamento;
constexpr auto arquivo = &S::arquivo;

// The qualified name is needed: inside this unnamed namespace the overload declared here hides the
// outer Texto.
std::string Texto(const S& s, const char* name) { return payment_files::Texto(s.arquivo, name); }

// The tables cut the CEP by position, so it has to have eight digits first: 12345678 gives the
// prefix 12345 and the suffix 678.
std::string Cep(const S& s) { return base::NumeroZeros8(Texto(s, "CEP_FORNECEDOR")); }

// A check digit of two characters or more moves into the account of modality "01".
bool DigitoDuplo(const S& s) { return rtl::Length(rtl::Trim(Texto(s, "DIGITO_CONTA_CORRENTE"))) >= 2; }

// Account 12345 with check digit "67" gives 000012345 plus 6, that is 0000123456, and the 7 goes
// to position 314. With a double digit just the first nine characters of the account are kept, to
// leave room for the tenth.
std::string ContaFavorecido(const S& s) {
    const std::string conta = Texto(s, "CONTA_CORRENTE");
    if (!DigitoDuplo(s)) return rtl::Copy(conta, 1, 10);
    return ZerosEsquerda(rtl::Copy(conta, 1, 9), 9) + rtl::Copy(Texto(s, "DIGITO_CONTA_CORRENTE"), 1, 1);
}

// Position 314 of modality "01": the second character of a check digit of two.
std::string DigitoContaFavorecido(const S& s) {
    // This must use the same test as ContaFavorecido, or a character of the check digit would be
    // written twice or lost.
    return rtl::Copy(Texto(s, "DIGITO_CONTA_CORRENTE"), DigitoDuplo(s) ? 2 : 1, 1);
}

// The prefix takes 8 of the 20 positions of its field, which leaves 12 for the bank's name.
std::string AgenciaBanco(const S& s) { return "AGENCIA " + Texto(s, "NOME_BANCO_FORNECEDOR"); }

// Any value other than "F", a blank one included, counts as "02".
std::string TipoPessoa(const S& s) { return Texto(s, "TIPO_PESSOA_FAVORECIDO") == "F" ? "01" : "02"; }

// Used by modality "02" at 307 to 311, while position 54 of the same record carries the column's
// own first character. A purpose outside 1 to 4 yields no code.
std::string FinalidadeDoc(const S& s) {
    const std::string finalidade = Texto(s, "FINALIDADE_DOC");
    if (finalidade == "1") return "00610";
    if (finalidade == "2") return "00636";
    if (finalidade == "3") return "00617";
    if (finalidade == "4") return "00606";
    return "";
}

// Used by modality "03" alone. For titles of that modality ValidaTitulo logs any bank but 409, so
// "77500" there goes with a logged item.
std::string CarteiraBanco(const S& s) { return Valor(s.arquivo, "CODIGO_BANCO_FORNECEDOR") == 409 ? "77445" : "77500"; }

// The codes 1 and 2 change places between the column and the file; anything else becomes "0". Only
// modality "06" uses this, as "05" writes a fixed "2".
std::string TipoContribuinte(const S& s) {
    const std::string tipo = Texto(s, "TIPO_CONTRIBUINTE");
    if (tipo == "1") return "2";
    if (tipo == "2") return "1";
    return "0";
}

// The lookup key joins type and number, so title 15 becomes D15 and the same number under another
// type gives another key. The rule runs twice for an item, once for the control field and once for
// the record, and both results must agree.
double Percentual(const S& s) {
    return PercentualDaReceitaBruta(*s.arquivo, Texto(s, "TIPO") + Texto(s, "SEQUENCIAL_ITEM_PAGAMENTO"),
                                    s.valorDocumento.AsDouble());
}

// These three functions hand the writer's amounts to the tables. Grava recalculates the amounts
// for each item before it composes the detail.
db::Decimal Acrescimos(const S& s) { return s.acrescimos; }
db::Decimal Descontos(const S& s) { return s.descontos; }
db::Decimal ValorDocumento(const S& s) { return s.valorDocumento; }

// clang-format off
// The paying account, positions 2 to 12 of every detail.
const Fields<S> kContaEmpresa = {
    // field               first last  kind      cut          treatment  value
    {"agencia",                2,   5, Num,      First(4),    AsStored,  Col(parametro, "CODIGO_AGENCIA")},
    {"conta",                  6,  11, Num,      First(6),    AsStored,  Col(parametro, "NUMERO_CONTA")},
    {"digito_conta",          12,  12, Num,      First(1),    AsStored,  Col(parametro, "DIGITO_CONTA")},
};

// Positions 1 to 32 of the type "2" details: with blanks after the account, or with the CEP's suffix at 30-32.
const Fields<S> kInicioTipo2 = {
    {"tipo_registro",          1,   1, Lit("2")},
    kContaEmpresa[0], kContaEmpresa[1], kContaEmpresa[2],
    {"filler",                13,  32, Blank},
};

// The fields are taken over by index, so the order inside kInicioTipo2 and kContaEmpresa matters:
// a field inserted in front would shift what is copied here. The suffix is characters 6 to 8 of
// the CEP; kEndereco writes the prefix.
const Fields<S> kInicioTipo2Cep = {
    kInicioTipo2[0], kContaEmpresa[0], kContaEmpresa[1], kContaEmpresa[2],
    {"filler",                13,  29, Blank},
    {"sufixo_cep",            30,  32, Alpha,    Chars(6, 8), AsStored,  Rule(&Cep)},
};

// The digit at position 53 is also the multiplier of the control field, where Writer::Controle
// cuts it from the same column. A change to one needs the same change to the other.
const Fields<S> kOperacao = {
    {"operacao",              51,  51, Lit("4")},
    {"zero",                  52,  52, Lit("0")},
    {"tipo_operacao",         53,  53, Num,      First(1),    AsStored,  Col(arquivo, "CODIGO_COMPENSACAO")},
};

// Kept apart from kOperacao because modality "03" writes a fixed "0" at position 54.
const Fields<S> kFinalidade = {
    {"finalidade",            54,  54, Num,      First(1),    AsStored,  Col(arquivo, "FINALIDADE_DOC")},
};

const Fields<S> kValorDocumento = {
    {"valor_documento",       55,  67, Cents,    ToWidth,     AsStored,  Rule(&ValorDocumento)},
};

// The first date is the day on which the record is composed, the second the date of the payment,
// which is the same for all items of the file.
const Fields<S> kDatas = {
    {"data_geracao",          83,  88, DDMMYY,   ToWidth,     AsStored,  Today},
    {"data_pagamento",        89,  94, DDMMYY,   ToWidth,     AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
};

// The amount, the item and the favoured name of the account credits and the boleto bar code, 55 to 124.
const Fields<S> kPagamentoFavorecido = {kValorDocumento[0],
    {"seu_numero",            68,  82, Num,      Uncut,       AsStored,  TrimmedCol(arquivo, "SEQUENCIAL_ITEM_PAGAMENTO")},
    kDatas[0], kDatas[1],
    {"nome_favorecido",       95, 124, Alpha,    ToWidth,     Cleaned,   Col(arquivo, "RAZAO_SOCIAL_FAVORECIDO")},
};

// Holds just the first five digits of the CEP, so the records that use it, "01" and "04", start
// with kInicioTipo2Cep, which carries the other three.
const Fields<S> kEndereco = {
    {"endereco",             125, 154, Alpha,    ToWidth,     Cleaned,   Col(arquivo, "ENDERECO_FORNECEDOR")},
    {"cidade",               155, 169, Alpha,    ToWidth,     Cleaned,   Col(arquivo, "CIDADE_FORNECEDOR")},
    {"uf",                   170, 171, Alpha,    ToWidth,     Cleaned,   Col(arquivo, "UF_FORNECEDOR")},
    {"cep",                  172, 176, Num,      First(5),    AsStored,  Rule(&Cep)},
};

// Modality "03" does not use this block: its positions 220 to 234 hold the title number given by
// the bank.
const Fields<S> kNumeroTitulo = {
    {"numero_titulo",        220, 234, Alpha,    First(15),   Cleaned,   Col(arquivo, "NUMERO_TITULO")},
    {"especie",              235, 236, Lit("14")},
};

// The tax records keep only the "01" at 259 to 260 and write the item's number at 248 to 258, so
// they have kFimTributo instead.
const Fields<S> kZerosPrazo = {
    {"zeros",                248, 258, Lit("00000000000")},
    {"prazo",                259, 260, Lit("01")},
};

// Positions 237 to 262 of the modalities "01" and "02".
const Fields<S> kPrazoConta = {
    {"filler",               237, 247, Blank},
    kZerosPrazo[0], kZerosPrazo[1],
    {"zero",                 261, 261, Lit("0")},
    {"filler",               262, 262, Blank},
};

// Its 18 positions are the length to which CampoControle pads or cuts its result. Writer must have
// calculated the value for the current item before the record is composed.
const Fields<S> kCampoControle = {
    {"campo_controle",       263, 280, Num,      ToWidth,     AsStored,  RunValue(&S::campoControle)},
};

// The type follows TIPO_PESSOA_FAVORECIDO and not the length of the number, so the two columns
// have to agree in the data.
const Fields<S> kInscricaoFavorecido = {
    {"tipo_inscricao",       281, 282, Alpha,    ToWidth,     AsStored,  Rule(&TipoPessoa)},
    {"inscricao",            283, 296, Num,      First(14),   AsStored,  CnpjDigitsOf(arquivo, "CNPJ_FAVORECIDO")},
};

// Used by the details and the trailer. The header has a literal instead, because it is composed
// before the writer sets its counter.
const Fields<S> kSequencia = {
    {"sequencia",            315, 320, Num,      ToWidth,     AsStored,  RunValue(&S::sequencia)},
};

// The contributor of the taxes "05", "06" and "07", positions 69 to 128.
const Fields<S> kContribuinte = {
    {"id_contribuinte",       69,  82, Num,      First(14),   AsStored,  CnpjDigitsOf(arquivo, "ID_CONTRIBUINTE")},
    kDatas[0], kDatas[1],
    {"nome_contribuinte",     95, 124, Alpha,    ToWidth,     Cleaned,   Col(arquivo, "NOME_CONTRIBUINTE")},
    {"codigo_receita",       125, 128, Alpha,    First(4),    AsStored,  Col(arquivo, "CODIGO_RECEITA_TRIBUTO")},
};

// Positions 129 to 237 of the taxes "05" and "06".
const Fields<S> kTributoComMulta = {
    {"exercicio",            129, 136, Num,      First(8),    AsStored,  Col(arquivo, "EXERCICIO")},
    {"valor_principal",      137, 149, Cents,    ToWidth,     AsStored,  Rule(&ValorDocumento)},
    {"multa",                150, 162, Cents,    ToWidth,     AsStored,  Col(arquivo, "MULTA")},
    {"juros",                163, 175, Cents,    ToWidth,     AsStored,  Col(arquivo, "VALOR_MORA")},
    {"filler",               176, 234, Blank},
    {"especie",              235, 236, Lit("14")},
    {"tipo_tributo",         237, 237, Lit("1")},
};

// Positions 248 to 320 of the taxes.
const Fields<S> kFimTributo = {
    {"seu_numero",           248, 258, Num,      First(11),   AsStored,  Col(arquivo, "SEQUENCIAL_ITEM_PAGAMENTO")},
    {"prazo",                259, 260, Lit("01")},
    {"filler",               261, 262, Blank},
    kCampoControle[0],
    {"filler",               281, 314, Blank},
    kSequencia[0],
};

} // namespace

// The favoured blocks must cover positions 33 to 50 in full. Joined, they form the 18-digit number
// of the control field, here 4 digits of bank, 4 of agency and 10 of account, so a changed width
// changes that result too.
const Fields<S> kFavorecidoConta01Unibanco = {
    {"banco_favorecido",      33,  36, Num,      First(4),    AsStored,  Col(arquivo, "CODIGO_BANCO_FORNECEDOR")},
    {"agencia_favorecido",    37,  40, Num,      First(4),    AsStored,  Col(arquivo, "CODIGO_AGENCIA_FORNECEDOR")},
    {"conta_favorecido",      41,  50, Num,      ToWidth,     AsStored,  Rule(&ContaFavorecido)},
};

// Unlike "01", the account does not take in part of a double check digit. The details "02" and
// "03" write the first character of the digit at position 314.
const Fields<S> kFavorecidoContaUnibanco = {
    kFavorecidoConta01Unibanco[0], kFavorecidoConta01Unibanco[1],
    {"conta_favorecido",      41,  50, Num,      First(10),   AsStored,  Col(arquivo, "CONTA_CORRENTE")},
};

// With the account fixed at zeros, only bank and agency weigh in the control field.
const Fields<S> kFavorecidoAgencia04Unibanco = {
    kFavorecidoConta01Unibanco[0], kFavorecidoConta01Unibanco[1],
    {"conta_favorecido",      41,  50, Lit("0000000000")},
};

// The 13 digits of the revenue and the 5 of the percentage are read as one number in the control
// field, so the percentage forms its last five digits.
const Fields<S> kReceitaPercentual05Unibanco = {
    {"receita_bruta",         33,  45, Cents,    ToWidth,     AsStored,  Col(arquivo, "VALOR_RECEITA_BRUTA_ACUMULADA")},
    {"percentual",            46,  50, HalfEven, ToWidth,     AsStored,  Rule(&Percentual)},
};

// The blank at position 50 counts as a zero in the control field: reference 12345678901234567
// enters the sum as 123456789012345670.
const Fields<S> kReferencia06Unibanco = {
    {"referencia",            33,  49, Num,      First(17),   AsStored,  Col(arquivo, "NUMERO_REFERENCIA_TRIBUTO")},
    {"filler",                50,  50, Blank},
};

// The blanks enter the control field as zero, so it is just the value times the operation digit:
// 100.00 with digit 5 gives 10000 x 5, written as 000000000000050000.
const Fields<S> kSemFavorecido07Unibanco = {
    {"filler",                33,  50, Blank},
};

// The bank stands in the four leading digits, and the 14 blanks after it count as zeros in the
// control field.
const Fields<S> kBanco31Unibanco = {
    {"banco_favorecido",      33,  36, Num,      Uncut,       AsStored,  Col(arquivo, "CODIGO_BANCO_FORNECEDOR")},
    {"filler",                37,  50, Blank},
};

// Everything comes from constants, the current date and the paying account, so no item has to be
// read first. The bank literal carries seven trailing blanks to fill its 18 positions.
const UnibancoRecord kHeaderUnibanco{"Unibanco 320, header", 320, {{
    // field               first last  kind      cut          treatment  value
    {"tipo_registro",          1,   1, Lit("0")},
    {"codigo_remessa",         2,   2, Lit("1")},
    {"literal_remessa",        3,   9, Lit("REMESSA")},
    {"codigo_servico",        10,  11, Lit("08")},
    {"literal_servico",       12,  25, Lit("CONTAS A PAGAR")},
    {"agencia",               26,  29, Num,      First(4),    AsStored,  Col(parametro, "CODIGO_AGENCIA")},
    {"conta",                 30,  35, Num,      First(6),    AsStored,  Col(parametro, "NUMERO_CONTA")},
    {"digito_conta",          36,  36, Num,      First(1),    AsStored,  Col(parametro, "DIGITO_CONTA")},
    {"nome_empresa",          37,  66, Alpha,    ToWidth,     Cleaned,   Col(parametro, "RAZAO_SOCIAL_EMPRESA")},
    {"banco",                 67,  84, Lit("409UNIBANCO       ")},
    {"data_gravacao",         85,  90, DDMMYY,   ToWidth,     AsStored,  Today},
    {"filler",                91, 314, Blank},
    {"sequencia",            315, 320, Lit("000001")},
}}};

// The only type "1" detail. It has no control field, which is why its entry in kDetalhes has no
// favoured block. The paying account appears three times, at 2 to 12, 13 to 23 and 24 to 34. The
// title's value comes from its column, while the document value, deductions and additions are
// those the writer worked out.
const UnibancoRecord kDetalheBoletoUnibanco{"Unibanco 320, detalhe tipo 1 (boleto, modalidade 30)", 320, {{
    // field               first last  kind      cut          treatment  value
    {"tipo_registro",          1,   1, Lit("1")},
}, kContaEmpresa, {
    {"agencia_debito",        13,  16, Num,      First(4),    AsStored,  Col(parametro, "CODIGO_AGENCIA")},
    {"conta_debito",          17,  22, Num,      First(6),    AsStored,  Col(parametro, "NUMERO_CONTA")},
    {"digito_debito",         23,  23, Num,      First(1),    AsStored,  Col(parametro, "DIGITO_CONTA")},
    {"agencia_credito",       24,  27, Num,      First(4),    AsStored,  Col(parametro, "CODIGO_AGENCIA")},
    {"conta_credito",         28,  33, Num,      First(6),    AsStored,  Col(parametro, "NUMERO_CONTA")},
    {"digito_credito",        34,  34, Num,      First(1),    AsStored,  Col(parametro, "DIGITO_CONTA")},
    {"prazo",                 35,  36, Lit("01")},
    {"filler",                37,  43, Blank},
    {"seu_numero",            44,  68, Num,      Uncut,       AsStored,  TrimmedCol(arquivo, "SEQUENCIAL_ITEM_PAGAMENTO")},
    {"especie",               69,  70, Lit("14")},
    {"moeda",                 71,  72, Lit("01")},
    {"nosso_numero",          73,  83, Num,      First(11),   AsStored,  Col(arquivo, "NOSSO_NUMERO")},
    {"data_pagamento",        84,  89, DDMMYY,   ToWidth,     AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
    {"valor_titulo",          90, 102, Cents,    First(13),   AsStored,  Col(arquivo, "VALOR_DOCUMENTO")},
    {"juros",                103, 115, Cents,    ToWidth,     AsStored,  Col(arquivo, "VALOR_MORA")},
    {"zeros",                116, 128, Lit("0000000000000")},
    {"descontos",            129, 141, Cents,    ToWidth,     AsStored,  Rule(&Descontos)},
    {"valor_documento",      142, 154, Cents,    ToWidth,     AsStored,  Rule(&ValorDocumento)},
    {"acrescimos",           155, 167, Cents,    ToWidth,     AsStored,  Rule(&Acrescimos)},
    {"filler",               168, 314, Blank},
}, kSequencia}};

// The CEP is spread over three places: the suffix at 30 to 32 and the prefix at 172 to 176 and
// again at 307 to 311. This is the only detail that splits a double check digit between the
// account and position 314.
const UnibancoRecord kDetalheConta01Unibanco{"Unibanco 320, detalhe tipo 2, modalidade 01", 320, {
    kInicioTipo2Cep, kFavorecidoConta01Unibanco, kOperacao, kFinalidade, kPagamentoFavorecido, kEndereco, {
    // field               first last  kind      cut          treatment  value
    {"filler",               177, 196, Blank},
    {"agencia_banco",        197, 216, Alpha,    ToWidth,     Cleaned,   Rule(&AgenciaBanco)},
    {"zeros",                217, 219, Lit("000")},
}, kNumeroTitulo, kPrazoConta, kCampoControle, kInscricaoFavorecido, {
    {"filler",               297, 306, Blank},
    {"cep",                  307, 311, Num,      First(5),    AsStored,  Rule(&Cep)},
    {"filler",               312, 312, Blank},
    {"digito_agencia",       313, 313, Alpha,    First(1),    Cleaned,   Col(arquivo, "DIGITO_AGENCIA_FORNECEDOR")},
    {"digito_conta",         314, 314, Alpha,    ToWidth,     Cleaned,   Rule(&DigitoContaFavorecido)},
}, kSequencia}};

// Carries no address, so it starts with the block without the CEP suffix. Positions 307 to 311,
// the CEP prefix in "01", hold the purpose code here.
const UnibancoRecord kDetalheConta02Unibanco{"Unibanco 320, detalhe tipo 2, modalidade 02", 320, {
    kInicioTipo2, kFavorecidoContaUnibanco, kOperacao, kFinalidade, kPagamentoFavorecido, {
    // field               first last  kind      cut          treatment  value
    {"filler",               125, 219, Blank},
}, kNumeroTitulo, kPrazoConta, kCampoControle, kInscricaoFavorecido, {
    {"filler",               297, 306, Blank},
    {"codigo_finalidade",    307, 311, Alpha,    ToWidth,     AsStored,  Rule(&FinalidadeDoc)},
    {"filler",               312, 313, Blank},
    {"digito_conta",         314, 314, Alpha,    First(1),    Cleaned,   Col(arquivo, "DIGITO_CONTA_CORRENTE")},
}, kSequencia}};

// The title number comes from NUMERO_TITULO_BANCO, reduced to its digits; ValidaTitulo logs a
// title that lacks it. Positions 281 to 300 repeat the item's number where "01", "02" and "04"
// have the type and number of the favoured party's registration.
const UnibancoRecord kDetalheConta03Unibanco{"Unibanco 320, detalhe tipo 2, modalidade 03", 320, {
    kInicioTipo2, kFavorecidoContaUnibanco, kOperacao, {
    // field               first last  kind      cut          treatment  value
    {"finalidade",            54,  54, Lit("0")},
}, kPagamentoFavorecido, {
    {"filler",               125, 219, Blank},
    {"numero_titulo_banco",  220, 234, Num,      First(15),   AsStored,  DigitsOf(arquivo, "NUMERO_TITULO_BANCO")},
    {"especie",              235, 236, Lit("14")},
    {"carteira",             237, 241, Alpha,    ToWidth,     AsStored,  Rule(&CarteiraBanco)},
    {"vencimento",           242, 247, DDMMYY,   ToWidth,     AsStored,  Col(arquivo, "DATA_VENCIMENTO_ORIGINAL")},
}, kZerosPrazo, {
    {"filler",               261, 262, Blank},
}, kCampoControle, {
    {"seu_numero",           281, 300, Num,      First(20),   AsStored,  Col(arquivo, "SEQUENCIAL_ITEM_PAGAMENTO")},
    {"filler",               301, 313, Blank},
    {"digito_conta",         314, 314, Alpha,    First(1),    Cleaned,   Col(arquivo, "DIGITO_CONTA_CORRENTE")},
}, kSequencia}};

// Follows "01" up to the address, but with zeros for the account and blanks at 297 to 314, so no
// check digit is written. Position 261 is blank here and not "0", which is why kPrazoConta does
// not fit.
const UnibancoRecord kDetalheCartao04Unibanco{"Unibanco 320, detalhe tipo 2, modalidade 04", 320, {
    kInicioTipo2Cep, kFavorecidoAgencia04Unibanco, kOperacao, kFinalidade, kPagamentoFavorecido, kEndereco, {
    // field               first last  kind      cut          treatment  value
    {"filler",               177, 219, Blank},
}, kNumeroTitulo, {
    {"filler",               237, 247, Blank},
}, kZerosPrazo, {
    {"filler",               261, 262, Blank},
}, kCampoControle, kInscricaoFavorecido, {
    {"filler",               297, 314, Blank},
}, kSequencia}};

// kFimTributo already ends with the sequence at 315 to 320, so the tax records must not add
// kSequencia after it.
const UnibancoRecord kDetalheTributo05Unibanco{"Unibanco 320, detalhe tipo 2, modalidade 05", 320, {
    kInicioTipo2, kReceitaPercentual05Unibanco, kOperacao, kFinalidade, kValorDocumento, {
    // field               first last  kind      cut          treatment  value
    {"tipo_contribuinte",     68,  68, Lit("2")},
}, kContribuinte, kTributoComMulta, {
    {"filler",               238, 247, Blank},
}, kFimTributo}};

// The due date takes eight positions as YYYYMMDD, unlike the six-position dates elsewhere, and
// fills part of what "05" leaves blank at 238 to 247.
const UnibancoRecord kDetalheTributo06Unibanco{"Unibanco 320, detalhe tipo 2, modalidade 06", 320, {
    kInicioTipo2, kReferencia06Unibanco, kOperacao, kFinalidade, kValorDocumento, {
    // field               first last  kind      cut          treatment  value
    {"tipo_contribuinte",     68,  68, Alpha,    ToWidth,     AsStored,  Rule(&TipoContribuinte)},
}, kContribuinte, kTributoComMulta, {
    {"filler",               238, 239, Blank},
    {"vencimento",           240, 247, YYYYMMDD, ToWidth,     AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
}, kFimTributo}};

// The period has six positions here and not eight, so the amounts begin at 135 instead of 137 and
// kTributoComMulta cannot be used. The gross value is written as stored, next to the writer's
// deductions and additions; the resulting document value stands at 55 to 67.
const UnibancoRecord kDetalheTributo07Unibanco{"Unibanco 320, detalhe tipo 2, modalidade 07", 320, {
    kInicioTipo2, kSemFavorecido07Unibanco, kOperacao, kFinalidade, kValorDocumento, {
    // field               first last  kind      cut          treatment  value
    {"tipo_documento",        68,  68, Num,      First(1),    AsStored,  Col(arquivo, "TIPO_DOCUMENTO")},
}, kContribuinte, {
    {"exercicio",            129, 134, Num,      First(6),    AsStored,  Col(arquivo, "EXERCICIO")},
    {"valor_bruto",          135, 147, Cents,    ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"descontos",            148, 160, Cents,    ToWidth,     AsStored,  Rule(&Descontos)},
    {"acrescimos",           161, 173, Cents,    ToWidth,     AsStored,  Rule(&Acrescimos)},
    {"filler",               174, 234, Blank},
    {"especie",              235, 236, Lit("14")},
    {"tipo_tributo",         237, 237, Lit("2")},
    {"filler",               238, 247, Blank},
}, kFimTributo}};

// Positions 125 to 168 are the 44 of the bar code: bank 3, currency 1, digit 1, factor 4, value 10
// and free field 25. The value is the column's own, 150.00 as 0000015000, so additions and
// deductions do not change the code; the writer's amount goes to 55 to 67.
const UnibancoRecord kDetalheCodigoBarras31Unibanco{"Unibanco 320, detalhe tipo 2, modalidade 31", 320, {
    kInicioTipo2, kBanco31Unibanco, kOperacao, kFinalidade, kPagamentoFavorecido, {
    // field               first last  kind      cut          treatment  value
    {"barras_banco",         125, 127, Num,      Uncut,       AsStored,  Col(arquivo, "CODIGO_BANCO_FORNECEDOR")},
    {"barras_moeda",         128, 128, Lit("9")},
    {"barras_digito",        129, 129, Num,      First(1),    AsStored,  Col(arquivo, "DIGITO_CODIGO_BARRA")},
    {"barras_fator",         130, 133, Num,      Uncut,       AsStored,  Col(arquivo, "FATOR_VENCIMENTO")},
    {"barras_valor",         134, 143, Cents,    ToWidth,     AsStored,  Col(arquivo, "VALOR_DOCUMENTO")},
    {"barras_campo_livre",   144, 168, Alpha,    Uncut,       Cleaned,   Col(arquivo, "CAMPO_LIVRE")},
    {"filler",               169, 196, Blank},
    {"nosso_numero",         197, 216, Alpha,    First(20),   AsStored,  Col(arquivo, "NOSSO_NUMERO")},
    {"filler",               217, 219, Blank},
}, kNumeroTitulo, {
    {"filler",               237, 241, Blank},
    {"vencimento",           242, 247, DDMMYY,   ToWidth,     AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
}, kZerosPrazo, {
    {"filler",               261, 262, Blank},
}, kCampoControle, {
    {"agencia_favorecido",   281, 285, Num,      First(5),    AsStored,  Col(arquivo, "CODIGO_AGENCIA_FORNECEDOR")},
    {"conta_favorecido",     286, 300, Num,      First(15),   AsStored,  Col(arquivo, "CONTA_CORRENTE")},
    {"filler",               301, 314, Blank},
}, kSequencia}};

// The total is the sum of the details written, and the record count is the sequence, header and
// trailer included: three items give 000005 at 21 to 26 and again at 315 to 320. The number of
// payments comes from the item dataset, which must still be open after the loop.
const UnibancoRecord kTrailerUnibanco{"Unibanco 320, trailer", 320, {{
    // field               first last  kind      cut          treatment  value
    {"tipo_registro",          1,   1, Lit("9")},
    {"quantidade",             2,   7, Num,      First(6),    AsStored,  Col(arquivo, "QTD_PAGAMENTOS")},
    {"valor_total",            8,  20, Cents,    ToWidth,     AsStored,  RunValue(&S::valorPagar)},
    {"quantidade_registros",  21,  26, Num,      ToWidth,     AsStored,  RunValue(&S::sequencia)},
    {"filler",                27, 314, Blank},
}, kSequencia}};
// clang-format on

const ColunasCnpj& ColunasCnpjUnibanco() {
    // Built on the first call and then reused, when the tables already exist. A record added to
    // the layout has to join this list, or its CNPJ columns will not reach the document check.
    static const ColunasCnpj colunas = ColunasCnpjDe<Unibanco>(
        {&kHeaderUnibanco, &kDetalheBoletoUnibanco, &kDetalheConta01Unibanco, &kDetalheConta02Unibanco,
         &kDetalheConta03Unibanco, &kDetalheCartao04Unibanco, &kDetalheTributo05Unibanco, &kDetalheTributo06Unibanco,
         &kDetalheTributo07Unibanco, &kDetalheCodigoBarras31Unibanco, &kTrailerUnibanco});
    return colunas;
}

} // namespace payment_files
