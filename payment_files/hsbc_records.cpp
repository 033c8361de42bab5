// HSBC's CNAB 240 records, field by field, and the rules of the values that are no plain column.
#include "payment_files/hsbc_records.h"

#include "payment_files/fill_routines.h"
#include "payment_files/item_columns.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/text.h"

namespace payment_files {

namespace {

using S = Hsbc;

// Describes HSBC's 240-position records as tables in which each field gives its name, first and
// last position, kind, cut, treatment and value source. Sources are pointers to members of Hsbc or
// small rule functions, so a table holds no payment data and reads the writer's state when a
// record is composed. The datasets must therefore stand on the right batch and item, and the
// working values must be set, before a record is written. Shared blocks come first because objects
// in one source file are initialized in order of definition and the records are built from them.
constexpr auto parametro = &S::parametro;
constexpr auto pagamento = &S::pagamento;
constexpr auto lote = &S::lote;
constexpr auto arquivo = &S::arquivo;

// Reads the batch's modality, not the item's, so the answer holds for the batch header as well,
// where the choice concerns the whole batch.
bool Boletos(const S& c) { return Uma(Texto(c.lote, "MODALIDADE_PAGAMENTO"), {"30", "31"}); }
// Reads the item's own modality. The three rules for the favoured account below depend on it, so
// the item dataset must stand on the item being written.
std::string Modalidade(const S& c) { return Texto(c.arquivo, "MODALIDADE_PAGAMENTO"); }

// Takes the system date at the moment the file header is composed; the payment's own date comes
// from DataPagamento instead.
std::string DataGeracao(const S&) { return DataCortada(rtl::Date()); }
std::string HoraGeracao(const S&) { return HoraCortada(); }
// Comes from the payment row, so all titles of one payment carry the same date in segment J,
// whatever their due dates are.
std::string DataPagamento(const S& c) { return DataCortada(c.pagamento->FieldByName("DATA_PAGAMENTO").AsDateTime()); }

// The boletos' batches are of service type 01 whatever the batch's FINALIDADE_DOC.
std::string TipoServico(const S& c) { return Boletos(c) ? "01" : Texto(c.lote, "FINALIDADE_DOC"); }

// The five zeros fill positions 24 to 28 exactly, which matters because the field is written
// uncut. Modality "02" is not in this list: such an item keeps its branch although ContaFavorecido
// zeroes its account.
std::string AgenciaFavorecido(const S& c) {
    return Uma(Modalidade(c), {"05", "07", "34"}) ? "00000" : Texto(c.arquivo, "CODIGO_AGENCIA_FORNECEDOR");
}

// The fixed values are twelve digits long, the width of positions 30 to 41. Modality "05" falls
// through to the column, so it has a zero branch with a real account. For "07" the three rules
// together give branch 00000, account 111111111111 and digit 1.
std::string ContaFavorecido(const S& c) {
    const std::string m = Modalidade(c);
    if (Uma(m, {"02", "34"})) return "000000000000";
    if (m == "07") return "111111111111";
    return Texto(c.arquivo, "CONTA_CORRENTE_HSBC");
}

// Must branch on the same modalities as ContaFavorecido, or a fixed account number would be
// followed by the digit of a real one. The column is trimmed before the first character is taken,
// so a leading space cannot take the digit's place; an empty column gives an empty text.
std::string DigitoContaFavorecido(const S& c) {
    const std::string m = Modalidade(c);
    if (Uma(m, {"02", "34"})) return "0";
    if (m == "07") return "1";
    return rtl::Copy(rtl::Trim(Texto(c.arquivo, "DIGITO_CONTA_CORRENTE_HSBC")), 1, 1);
}

// A negative amount is replaced by zero, so the discount field of segment J does not receive a
// sign.
db::Decimal Descontos(const S& c) { return c.descontos > db::Decimal() ? c.descontos : db::Decimal(); }
// The additions only when the item has no deductions.
db::Decimal Acrescimos(const S& c) {
    // Segment J shows either a discount or an addition for an item, not both. With deductions of
    // 10.00 and additions of 5.00, Descontos gives 10.00 and this gives 0; with no deductions the
    // 5.00 is written.
    return c.descontos.IsZero() && c.acrescimos > db::Decimal() ? c.acrescimos : db::Decimal();
}

// clang-format off
// The company and its account, positions 18 to 70 of both headers.
const Fields<S> kEmpresa = {
    // field               first last  kind        cut          treatment  value
    {"tipo_inscricao",        18,  18, Lit("2")},
    {"cnpj_empresa",          19,  32, Num,        Chars(2, 15), AsStored, CnpjZeros15Of(parametro, "CNPJ_EMPRESA")},
    {"codigo_convenio",       33,  38, Num,        Uncut,       AsStored,  Col(parametro, "IDENTIFICACAO_EMPRESA")},
    {"filler",                39,  52, Blank},
    {"agencia",               53,  57, Num,        Uncut,       AsStored,  Col(parametro, "CODIGO_AGENCIA")},
    {"filler",                58,  58, Blank},
    {"conta",                 59,  70, Num,        Uncut,       AsStored,  Col(parametro, "NUMERO_CONTA_HSBC")},
};

// Positions 1 to 13 of every detail segment.
const Fields<S> kInicioSegmento = {
    {"codigo_banco",           1,   3, Lit("399")},
    {"lote",                   4,   7, Num,        ToWidth,     AsStored,  Col(lote, "NUMERO_LOTE")},
    {"tipo_registro",          8,   8, Lit("3")},
    {"sequencia",              9,  13, Num,        ToWidth,     AsStored,  RunValue(&S::sequencia)},
};

// Positions 1 to 41 of both batch trailers.
const Fields<S> kInicioTrailerLote = {
    {"codigo_banco",           1,   3, Lit("399")},
    {"lote",                   4,   7, Num,        ToWidth,     AsStored,  Col(lote, "NUMERO_LOTE")},
    {"tipo_registro",          8,   8, Lit("5")},
    {"filler",                 9,  17, Blank},
    {"quantidade_registros",  18,  23, Num,        ToWidth,     AsStored,  RunValue(&S::qtdeLote)},
    {"filler",                24,  26, Blank},
    {"valor_total",           27,  41, CommaCents, Uncut,       AsStored,  RunValue(&S::valorLote)},
};

} // namespace

// Joined from three runs: 1 to 17 here, 18 to 70 from kEmpresa, and 71 to 240 here. Positions must
// continue without gap or overlap across the joins, so a change of width in kEmpresa moves the
// start of the last run in both headers. The file header belongs to no batch, hence the fixed
// batch number 0000, and it reads only the account and payment datasets besides the clock.
const HsbcRecord kHeaderArquivoHsbc{"HSBC CNAB 240, header de arquivo", 240, {{
    // field               first last  kind        cut          treatment  value
    {"codigo_banco",           1,   3, Lit("399")},
    {"lote",                   4,   7, Lit("0000")},
    {"tipo_registro",          8,   8, Lit("0")},
    {"filler",                 9,  17, Blank},
}, kEmpresa, {
    {"digito_conta",          71,  71, Alpha,      Uncut,       UpperCase, Col(parametro, "DIGITO_CONTA_HSBC")},
    {"filler",                72,  72, Blank},
    {"nome_empresa",          73, 102, Alpha,      ToWidth,     Cleaned,   Col(parametro, "RAZAO_SOCIAL_EMPRESA")},
    {"nome_banco",           103, 132, Alpha,      ToWidth,     Cleaned,   Col(parametro, "BANCO")},
    {"filler",               133, 142, Blank},
    {"codigo_remessa",       143, 143, Lit("1")},
    {"data_geracao",         144, 151, Num,        ToWidth,     AsStored,  Rule(&DataGeracao)},
    {"hora_geracao",         152, 157, Num,        ToWidth,     AsStored,  Rule(&HoraGeracao)},
    {"numero_pagamento",     158, 163, Num,        ToWidth,     AsStored,  Col(pagamento, "NUMERO_PAGAMENTO")},
    {"versao_leiaute",       164, 166, Lit("020")},
    {"densidade",            167, 171, Lit("01600")},
    {"aplicacao",            172, 174, Lit("CPG")},
    {"ano_4_digitos",        175, 177, Lit("Y2K")},
    {"filler",               178, 240, Blank},
}}};

// Composed while the batch dataset stands on the batch being opened. A batch with modality "31"
// and FINALIDADE_DOC "20" gets 01 at 10 to 11 and 31 at 12 to 13; with modality "02" the same
// batch would get 20 and 02. The account digit is cut to its first character here, while the file
// header passes the same column uncut.
const HsbcRecord kHeaderLoteHsbc{"HSBC CNAB 240, header de lote", 240, {{
    // field               first last  kind        cut          treatment  value
    {"codigo_banco",           1,   3, Lit("399")},
    {"lote",                   4,   7, Num,        ToWidth,     AsStored,  Col(lote, "NUMERO_LOTE")},
    {"tipo_registro",          8,   8, Lit("1")},
    {"operacao",               9,   9, Lit("C")},
    {"tipo_servico",          10,  11, Num,        ToWidth,     AsStored,  Rule(&TipoServico)},
    {"forma_lancamento",      12,  13, Num,        ToWidth,     AsStored,  Col(lote, "MODALIDADE_PAGAMENTO")},
    {"versao_leiaute",        14,  16, Lit("020")},
    {"filler",                17,  17, Blank},
}, kEmpresa, {
    {"digito_conta",          71,  71, Alpha,      First(1),    UpperCase, Col(parametro, "DIGITO_CONTA_HSBC")},
    {"filler",                72,  72, Blank},
    {"nome_empresa",          73, 102, Alpha,      ToWidth,     Cleaned,   Col(parametro, "RAZAO_SOCIAL_EMPRESA")},
    {"filler",               103, 142, Blank},
    {"endereco",             143, 172, Alpha,      ToWidth,     Cleaned,   Col(parametro, "ENDERECO")},
    {"filler",               173, 192, Blank},
    {"cidade",               193, 212, Alpha,      First(20),   Cleaned,   Col(parametro, "CIDADE")},
    {"cep",                  213, 217, Num,        Uncut,       AsStored,  Col(parametro, "CEP")},
    {"complemento_cep",      218, 220, Num,        Uncut,       AsStored,  Col(parametro, "COMPLEMENTO_CEP")},
    {"uf",                   221, 222, Alpha,      ToWidth,     Cleaned,   Col(parametro, "UF")},
    {"comprovante",          223, 223, Lit("N")},
    {"filler",               224, 240, Blank},
}}};

// Branch, account and digit come from three rules that must agree on the item's modality. For
// modality "34" they write 00000 at 24 to 28, twelve zeros at 30 to 41 and 0 at 42. The amount is
// valorPagamento from the writer's state, so it has to be computed for the current item before
// this record is composed.
const HsbcRecord kSegmentoAHsbc{"HSBC CNAB 240, segmento A", 240, {kInicioSegmento, {
    // field               first last  kind        cut          treatment  value
    {"segmento",              14,  14, Lit("A")},
    {"tipo_movimento",        15,  15, Lit("0")},
    {"instrucao",             16,  17, Lit("00")},
    {"camara",                18,  20, Alpha,      ToWidth,     Cleaned,   Col(arquivo, "CODIGO_COMPENSACAO")},
    {"banco_favorecido",      21,  23, Num,        Uncut,       AsStored,  Col(arquivo, "CODIGO_BANCO_FORNECEDOR")},
    {"agencia_favorecido",    24,  28, Num,        Uncut,       AsStored,  Rule(&AgenciaFavorecido)},
    {"filler",                29,  29, Blank},
    {"conta_favorecido",      30,  41, Num,        Uncut,       AsStored,  Rule(&ContaFavorecido)},
    {"digito_conta",          42,  42, Alpha,      ToWidth,     AsStored,  Rule(&DigitoContaFavorecido)},
    {"filler",                43,  43, Blank},
    {"nome_favorecido",       44,  73, Alpha,      ToWidth,     Cleaned,   Col(arquivo, "RAZAO_SOCIAL_FAVORECIDO")},
    {"seu_numero",            74,  89, Alpha,      Uncut,       AsStored,  TrimmedCol(arquivo, "SEQUENCIAL_ITEM_PAGAMENTO")},
    {"filler",                90,  93, Blank},
    {"data_pagamento",        94, 101, DDMMYYYY,   ToWidth,     AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
    {"moeda",                102, 104, Lit("R$ ")},
    {"filler",               105, 121, Blank},
    {"valor_pagamento",      122, 134, CommaCents, Uncut,       AsStored,  RunValue(&S::valorPagamento)},
    {"comprovante",          135, 135, Lit("N")},
    {"filler",               136, 229, Blank},
    {"aviso",                230, 230, Lit("0")},
    {"filler",               231, 240, Blank},
}}};

// The CNPJ source gives fifteen characters and the cut keeps 2 to 15, the fourteen that fit
// positions 19 to 32. The postal code is cut by position from one column: "12345-678" gives 12345
// at 118 to 122 and 678 at 123 to 125, skipping the sixth character. The column must keep its
// separator, because the suffix is taken from the seventh character on.
const HsbcRecord kSegmentoBHsbc{"HSBC CNAB 240, segmento B", 240, {kInicioSegmento, {
    // field               first last  kind        cut          treatment  value
    {"segmento",              14,  14, Lit("B")},
    {"filler",                15,  17, Blank},
    {"tipo_inscricao",        18,  18, Alpha,      ToWidth,     AsStored,  PersonFlag(arquivo, "TIPO_PESSOA_FAVORECIDO")},
    {"cnpj_favorecido",       19,  32, Num,        Chars(2, 15), AsStored, CnpjZeros15Of(arquivo, "CNPJ_FAVORECIDO")},
    {"endereco",              33,  62, Alpha,      ToWidth,     Cleaned,   Col(arquivo, "ENDERECO_FORNECEDOR")},
    {"filler",                63,  82, Blank},
    {"bairro",                83,  97, Alpha,      ToWidth,     Cleaned,   Col(arquivo, "BAIRRO_FORNECEDOR")},
    {"cidade",                98, 117, Alpha,      ToWidth,     Cleaned,   Col(arquivo, "CIDADE_FORNECEDOR")},
    {"cep",                  118, 122, Alpha,      Chars(1, 5), AsStored,  Col(arquivo, "CEP_FORNECEDOR")},
    {"complemento_cep",      123, 125, Alpha,      Chars(7, 9), AsStored,  Col(arquivo, "CEP_FORNECEDOR")},
    {"uf",                   126, 127, Alpha,      Uncut,       UpperCase, Col(arquivo, "UF_FORNECEDOR")},
    {"filler",               128, 240, Blank},
}}};

// The period is cut from characters 3 to 8 of the due date, so 05032024 gives 032024. The INSS
// amount is valorPagamento, which already excludes the additions, and these follow separately at
// 94 to 108: a gross 1,000.00 with additions of 50.00 is written as 950.00 and 50.00, which add up
// to the gross again.
const HsbcRecord kSegmentoDHsbc{"HSBC CNAB 240, segmento D", 240, {kInicioSegmento, {
    // field               first last  kind        cut          treatment  value
    {"segmento",              14,  14, Lit("D")},
    {"filler",                15,  39, Blank},
    {"cnpj_contribuinte",     40,  53, Num,        Chars(2, 15), AsStored, CnpjZeros15Of(arquivo, "CNPJ_FAVORECIDO")},
    {"codigo_pagamento",      54,  57, Num,        Uncut,       AsStored,  Col(arquivo, "CODIGO_PARAMETRO_PAG_INSS")},
    {"competencia",           58,  63, Num,        Chars(3, 8), AsStored,  Col(arquivo, "DATA_VENCIMENTO")},
    {"valor_inss",            64,  78, CommaCents, Uncut,       AsStored,  RunValue(&S::valorPagamento)},
    {"valor_outras_entidades", 79, 93, Lit("000000000000000")},
    {"valor_atualizacao",     94, 108, CommaCents, Uncut,       AsStored,  RunValue(&S::acrescimos)},
    {"filler",               109, 240, Blank},
}}};

// Positions 18 to 61 rebuild the 44 positions of the barcode from its parts: bank 3, currency 1,
// check digit 1, due factor 4, amount 10 and free field 25. The title's value at 102 to 114 is the
// computed valorDocumento, while the barcode amount and the payment amount both come from the
// column VALOR_DOCUMENTO. With a gross of 100.00, deductions of 10.00 and no additions, the
// title's value is 110.00, the discount 10.00 and the addition zero.
const HsbcRecord kSegmentoJHsbc{"HSBC CNAB 240, segmento J", 240, {kInicioSegmento, {
    // field               first last  kind        cut          treatment  value
    {"segmento",              14,  14, Lit("J")},
    {"tipo_movimento",        15,  15, Lit("0")},
    {"instrucao",             16,  17, Lit("00")},
    {"banco_cedente",         18,  20, Num,        Uncut,       AsStored,  Col(arquivo, "CODIGO_BANCO_FORNECEDOR")},
    {"moeda",                 21,  21, Lit("9")},
    {"digito_codigo_barras",  22,  22, Bare,       First(1),    AsStored,  Col(arquivo, "DIGITO_CODIGO_BARRA")},
    {"fator_vencimento",      23,  26, Num,        Uncut,       AsStored,  Col(arquivo, "FATOR_VENCIMENTO")},
    {"valor_codigo_barras",   27,  36, CommaCents, Uncut,       AsStored,  Col(arquivo, "VALOR_DOCUMENTO")},
    {"campo_livre",           37,  61, Alpha,      Uncut,       Cleaned,   Col(arquivo, "CAMPO_LIVRE")},
    {"nome_cedente",          62,  91, Alpha,      ToWidth,     Cleaned,   Col(arquivo, "RAZAO_SOCIAL_FAVORECIDO")},
    {"vencimento",            92,  99, Num,        ToWidth,     AsStored,  Col(arquivo, "DATA_VENCIMENTO")},
    {"filler",               100, 101, Blank},
    {"valor_titulo",         102, 114, CommaCents, Uncut,       AsStored,  RunValue(&S::valorDocumento)},
    {"filler",               115, 116, Blank},
    {"valor_desconto",       117, 129, CommaCents, Uncut,       AsStored,  Rule(&Descontos)},
    {"filler",               130, 131, Blank},
    {"valor_acrescimo",      132, 144, CommaCents, Uncut,       AsStored,  Rule(&Acrescimos)},
    {"data_pagamento",       145, 152, Num,        ToWidth,     AsStored,  Rule(&DataPagamento)},
    {"filler",               153, 154, Blank},
    {"valor_pagamento",      155, 167, CommaCents, Uncut,       AsStored,  Col(arquivo, "VALOR_DOCUMENTO")},
    {"filler",               168, 169, Blank},
    {"quantidade_moeda",     170, 182, Zeros},
    {"seu_numero",           183, 202, Alpha,      First(20),   Cleaned,   Col(arquivo, "SEQUENCIAL_ITEM_PAGAMENTO")},
    {"filler",               203, 224, Blank},
    {"comprovante",          225, 225, Lit("N")},
    {"filler",               226, 240, Blank},
}}};

// The record count and total come from the writer's running values, so this record can be composed
// only after the batch's last item has been added.
const HsbcRecord kTrailerLoteHsbc{"HSBC CNAB 240, trailer de lote", 240, {kInicioTrailerLote, {
    // field               first last  kind        cut          treatment  value
    {"filler",                42, 240, Blank},
}}};

// Differs from the plain trailer only after position 41. Both take the count and the total from
// kInicioTrailerLote, so a change there reaches both.
const HsbcRecord kTrailerLoteBoletoHsbc{"HSBC CNAB 240, trailer de lote de boletos", 240, {kInicioTrailerLote, {
    // field               first last  kind        cut          treatment  value
    {"filler",                42,  42, Blank},
    {"quantidade_moeda",      43,  57, Zeros},
    {"filler",                58, 240, Blank},
}}};

// The number of batches is a column of the batch query and not a count kept by the writer, so the
// batch dataset must still be readable after the last batch. The record count has to include this
// trailer already when the record is composed.
const HsbcRecord kTrailerArquivoHsbc{"HSBC CNAB 240, trailer de arquivo", 240, {{
    // field               first last  kind        cut          treatment  value
    {"codigo_banco",           1,   3, Lit("399")},
    {"lote",                   4,   7, Lit("9999")},
    {"tipo_registro",          8,   8, Lit("9")},
    {"filler",                 9,  17, Blank},
    {"quantidade_lotes",      18,  23, Num,        ToWidth,     AsStored,  Col(lote, "QTDE_LOTES")},
    {"quantidade_registros",  24,  29, Num,        ToWidth,     AsStored,  RunValue(&S::qtdeGerada)},
    {"filler",                30, 240, Blank},
}}};
// clang-format on

const ColunasCnpj& ColunasCnpjHsbc() {
    // Built once, on the first call, from all nine records defined above. A new record must be
    // added to this list, or its CNPJ columns would be missing from the set that the check uses.
    static const ColunasCnpj colunas =
        ColunasCnpjDe<Hsbc>({&kHeaderArquivoHsbc, &kHeaderLoteHsbc, &kSegmentoAHsbc, &kSegmentoBHsbc, &kSegmentoDHsbc,
                             &kSegmentoJHsbc, &kTrailerLoteHsbc, &kTrailerLoteBoletoHsbc, &kTrailerArquivoHsbc});
    // The set is a function static and lives until the program ends, so a caller may keep the
    // reference.
    return colunas;
}

} // namespace payment_files
