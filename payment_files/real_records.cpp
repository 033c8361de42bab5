// Banco Real's CNAB 240 records, field by field, and the rules of the values that are no plain column. A field
// is cut only where the bank's layout cuts it (its first n characters, or a cleaned text); elsewhere a longer
// value lengthens the record and the file check refuses the file.
#include "payment_files/real_records.h"

#include "payment_files/fill_routines.h"
#include "payment_files/item_columns.h"
#include "payment_files/percentual_receita.h"
#include "platform/db/field.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"

namespace payment_files {

namespace {

using C = Cnab240Generico;

// These four are pointers to members, not datasets: the tables below are built at program start,
// when no export exists, and each column is read from the state handed over when a record is
// written. Inside the functions, c.parametro is the dataset itself, while the bare name is the
// pointer.
constexpr auto parametro = &C::parametro;
constexpr auto pagamento = &C::pagamento;
constexpr auto lote = &C::lote;
constexpr auto arquivo = &C::arquivo;

// The company code of both headers: the agency's first 4 characters and the account's first 7, zero-filled,
// then "PG".
std::string CodigoEmpresa(const C& c) {
    // Agency "123" and account "4567" give "0123" + "0004567" + "PG", 13 characters in a field of
    // 20. Both cuts keep the leading characters, so agency "12345" becomes "1234" and an account
    // of nine digits loses its last two. The cut comes before the zero fill, which keeps the
    // length at 13 whatever the columns hold.
    return ZerosEsquerda(rtl::Copy(Texto(c.parametro, "CODIGO_AGENCIA"), 1, 4), 4) +
           ZerosEsquerda(rtl::Copy(Texto(c.parametro, "NUMERO_CONTA"), 1, 7), 7) + "PG";
}

// Serves the percentual field of the DARF Simples record. The numerator is the nominal value that
// the same record writes as valor_principal, so the percentage and the amount cannot drift apart.
// The result is not rounded here; the field's HalfEven kind does that.
double PercentualSimplesReal(const C& c) {
    // The item is named by its type followed by its sequence number, so type "D" and number 15
    // appear as "D15" in the error raised for a zero revenue.
    return PercentualDaReceitaBruta(*c.arquivo, Texto(c.arquivo, "TIPO") + Texto(c.arquivo, "SEQUENCIAL_ITEM_PAGAMENTO"),
                                    ValorNominalCnab240(c).AsDouble());
}

// clang-format off
// The company code, positions 33 to 52 of both headers.
const Fields<C> kCodigoEmpresa = {
    // field               first last  kind       cut          treatment  value
    {"codigo_empresa",        33,  52, Alpha,     Uncut,       AsStored,  Rule(&CodigoEmpresa)},
};

// Positions 1 to 13 of every detail segment.
const Fields<C> kInicioSegmento = {
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Lit("356")},
    {"lote",                   4,   7, Num,       Uncut,       AsStored,  Col(lote, "NUMERO_LOTE")},
    {"tipo_registro",          8,   8, Lit("3")},
    {"sequencia",              9,  13, Num,       Uncut,       AsStored,  RunValue(&C::sequencia)},
};

} // namespace

// The lists join in position order: 1 to 17 here, then the company's registration, the company
// code at 33 to 52, the company's account, and the rest from 103. The two shared lists therefore
// have to fill exactly 18 to 32 and 53 to 102. The bank name literal carries its own 12 trailing
// blanks to reach 30 characters. These records are const at namespace scope, so it is the extern
// declaration in the included header that lets other sources link to them.
const Cnab240GenericoRecord kHeaderArquivoReal{"Real CNAB 240, header de arquivo", 240, {{
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Lit("356")},
    {"lote",                   4,   7, Lit("0000")},
    {"tipo_registro",          8,   8, Lit("0")},
    {"filler",                 9,  17, Blank},
}, InscricaoEmpresaCnab240(), kCodigoEmpresa, ContaEmpresaCnab240(), {
    {"nome_banco",           103, 132, Lit("ABN AMRO REAL S.A.            ")},
    {"filler",               133, 142, Blank},
    {"codigo_remessa",       143, 143, Lit("1")},
    {"data_geracao",         144, 151, DDMMYYYY,  Uncut,       AsStored,  Today},
    {"hora_geracao",         152, 157, HHNNSS,    Uncut,       AsStored,  Now},
    {"numero_pagamento",     158, 163, Num,       Uncut,       AsStored,  Col(pagamento, "NUMERO_PAGAMENTO")},
    {"versao_leiaute",       164, 166, Lit("040")},
    {"densidade",            167, 171, Lit("00000")},
    {"reservado_banco",      172, 191, Blank},
    {"reservado_empresa",    192, 211, Blank},
    {"filler",               212, 240, Blank},
}}};

const Cnab240GenericoRecord kHeaderLoteReal{"Real CNAB 240, header de lote", 240, {{
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Lit("356")},
    {"lote",                   4,   7, Num,       Uncut,       AsStored,  Col(lote, "NUMERO_LOTE")},
    {"tipo_registro",          8,   8, Lit("1")},
    {"operacao",               9,   9, Lit("C")},
    {"tipo_servico",          10,  11, Num,       Uncut,       AsStored,  Col(lote, "FINALIDADE_DOC")},
    {"forma_lancamento",      12,  13, Num,       Uncut,       AsStored,  Col(lote, "MODALIDADE_PAGAMENTO")},
    {"versao_leiaute",        14,  16, Alpha,     Uncut,       AsStored,  Rule(&VersaoLoteReal)},
    {"filler",                17,  17, Blank},
}, InscricaoEmpresaCnab240(), kCodigoEmpresa, ContaEmpresaCnab240(), {
    {"mensagem",             103, 142, Blank},
    {"endereco",             143, 172, Alpha,     ToWidth,     Cleaned,   Col(parametro, "ENDERECO")},
    {"numero",               173, 177, Blank},
    {"complemento",          178, 192, Blank},
    {"cidade",               193, 212, Alpha,     ToWidth,     Cleaned,   Col(parametro, "CIDADE")},
    {"cep",                  213, 217, Num,       Uncut,       AsStored,  Col(parametro, "CEP")},
    {"complemento_cep",      218, 220, Num,       Uncut,       AsStored,  Col(parametro, "COMPLEMENTO_CEP")},
    {"uf",                   221, 222, Alpha,     ToWidth,     Cleaned,   Col(parametro, "UF")},
    {"filler",               223, 230, Blank},
    {"ocorrencias",          231, 240, Blank},
}}};

// Written for modalities that have no segment of their own, with segment B right after it. The
// account's check digits are split over two fields: "12" puts "1" at 42 and "2" at 43, while a
// single digit fills just the first. The column is trimmed before the split, since a leading blank
// would push the digits one position to the right. valor_pagamento uses the same rule as the
// writer's ValorNoLote, which keeps the batch trailer's total equal to the sum of these fields.
const Cnab240GenericoRecord kSegmentoAReal{"Real CNAB 240, segmento A", 240, {kInicioSegmento, {
    // field               first last  kind       cut          treatment  value
    {"segmento",              14,  14, Lit("A")},
    {"tipo_movimento",        15,  15, Lit("0")},
    {"instrucao",             16,  17, Lit("00")},
    {"camara",                18,  20, Num,       ToWidth,     AsStored,  Col(arquivo, "CODIGO_COMPENSACAO")},
    {"banco_favorecido",      21,  23, Num,       Uncut,       AsStored,  Col(arquivo, "CODIGO_BANCO_FORNECEDOR")},
    {"agencia_favorecido",    24,  28, Num,       Uncut,       AsStored,  Col(arquivo, "CODIGO_AGENCIA_FORNECEDOR")},
    {"digito_agencia",        29,  29, Alpha,     ToWidth,     AsStored,  Col(arquivo, "DIGITO_AGENCIA_FORNECEDOR")},
    {"conta_favorecido",      30,  41, Num,       Uncut,       AsStored,  Col(arquivo, "CONTA_CORRENTE")},
    {"digito_conta_1",        42,  42, Alpha,     Chars(1, 1), AsStored,  TrimmedCol(arquivo, "DIGITO_CONTA_CORRENTE")},
    {"digito_conta_2",        43,  43, Alpha,     Chars(2, 2), AsStored,  TrimmedCol(arquivo, "DIGITO_CONTA_CORRENTE")},
    {"nome_favorecido",       44,  73, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "RAZAO_SOCIAL_FAVORECIDO")},
    {"seu_numero",            74,  93, Alpha,     Uncut,       AsStored,  TrimmedCol(arquivo, "SEQUENCIAL_ITEM_PAGAMENTO")},
    {"data_pagamento",        94, 101, DDMMYYYY,  Uncut,       AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
    {"moeda",                102, 104, Lit("BRL")},
    {"quantidade_moeda",     105, 119, Zeros},
    {"valor_pagamento",      120, 134, Cents,     Uncut,       AsStored,  Rule(&ValorNominalCnab240)},
    {"nosso_numero",         135, 154, Blank},
    {"data_real",            155, 162, Zeros},
    {"valor_real",           163, 177, Zeros},
    {"informacao_2",         178, 217, Blank},
    {"finalidade_doc",       218, 219, Blank},
    {"filler",               220, 229, Blank},
    {"aviso",                230, 230, Lit("0")},
    {"ocorrencias",          231, 240, Blank},
}}};

// Complements the segment A of the same item. The shared payee list has to fill 14 to 127, between
// the common start and vencimento. The discount is a value the writer calculates for each item in
// CalculaValoresDoItem, so that step must run before this record is written; abatimento, mora and
// multa are read straight from the item's columns.
const Cnab240GenericoRecord kSegmentoBReal{"Real CNAB 240, segmento B", 240, {kInicioSegmento, FavorecidoSegmentoBCnab240(), {
    // field               first last  kind       cut          treatment  value
    {"vencimento",           128, 135, Zeros},
    {"valor_documento",      136, 150, Zeros},
    {"abatimento",           151, 165, Cents,     Uncut,       AsStored,  Col(arquivo, "ABATIMENTO")},
    {"desconto",             166, 180, Cents,     Uncut,       AsStored,  RunValue(&C::descontos)},
    {"mora",                 181, 195, Cents,     Uncut,       AsStored,  Col(arquivo, "VALOR_MORA")},
    {"multa",                196, 210, Cents,     Uncut,       AsStored,  Col(arquivo, "MULTA")},
    {"codigo_favorecido",    211, 225, Blank},
    {"aviso",                226, 226, Lit("0")},
    {"filler",               227, 240, Blank},
}}};

const Cnab240GenericoRecord kSegmentoJReal{"Real CNAB 240, segmento J", 240, {kInicioSegmento, {
    // field               first last  kind       cut          treatment  value
    {"segmento",              14,  14, Lit("J")},
    {"tipo_movimento",        15,  15, Lit("0")},
    {"instrucao",             16,  17, Lit("00")},
    {"codigo_barras",         18,  61, Num,       Uncut,       Cleaned,   RunValue(&C::codigoBarras)},
    {"nome_cedente",          62,  91, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "RAZAO_SOCIAL_FAVORECIDO")},
    {"vencimento",            92,  99, DDMMYYYY,  Uncut,       AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
    {"valor_titulo",         100, 114, Cents,     Uncut,       AsStored,  Rule(&ValorNominalCnab240)},
    {"desconto",             115, 129, Cents,     Uncut,       AsStored,  RunValue(&C::descontos)},
    {"acrescimos",           130, 144, Cents,     Uncut,       AsStored,  RunValue(&C::acrescimos)},
    {"data_pagamento",       145, 152, DDMMYYYY,  Uncut,       AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
    {"valor_pagamento",      153, 167, Cents,     Uncut,       AsStored,  Col(arquivo, "VALOR_DOCUMENTO")},
    {"quantidade_moeda",     168, 182, Zeros},
    {"seu_numero",           183, 202, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "SEQUENCIAL_ITEM_PAGAMENTO")},
    {"nosso_numero",         203, 222, Alpha,     ToWidth,     AsStored,  Col(arquivo, "NOSSO_NUMERO")},
    {"codigo_moeda",         223, 224, Blank},
    {"filler",               225, 230, Blank},
    {"ocorrencias",          231, 240, Blank},
}}};

// For modality 11. Here the bar code comes straight from its column and is cut to 44 characters,
// so a longer value loses its end and the line stays at 240, unlike in segment J, where it would
// lengthen the line.
const Cnab240GenericoRecord kSegmentoOReal{"Real CNAB 240, segmento O", 240, {kInicioSegmento, {
    // field               first last  kind       cut          treatment  value
    {"segmento",              14,  14, Lit("O")},
    {"tipo_movimento",        15,  15, Lit("0")},
    {"instrucao",             16,  17, Lit("00")},
    {"codigo_barras",         18,  61, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "CODIGO_BARRA_BOLETO")},
    {"nome_concessionaria",   62,  91, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "RAZAO_SOCIAL_FAVORECIDO")},
    {"vencimento",            92,  99, DDMMYYYY,  Uncut,       AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
    {"data_pagamento",       100, 107, DDMMYYYY,  Uncut,       AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
    {"valor_pagamento",      108, 122, Cents,     Uncut,       AsStored,  Rule(&ValorNominalCnab240)},
    {"seu_numero",           123, 142, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "SEQUENCIAL_ITEM_PAGAMENTO")},
    {"nosso_numero",         143, 162, Alpha,     ToWidth,     AsStored,  Col(arquivo, "NOSSO_NUMERO")},
    {"filler",               163, 230, Blank},
    {"ocorrencias",          231, 240, Blank},
}}};

// Follows segment O when the item's PAGAMENTO_FGTS is 1. The shared FGTS list has to fill
// everything after the common start, 14 to 240, including the segment letter.
const Cnab240GenericoRecord kSegmentoWReal{"Real CNAB 240, segmento W", 240, {kInicioSegmento, ComplementoFgtsCnab240()}};

namespace {

// Segment N from position 14 to 110: what every tax form shares, and modality 19 has alone.
const Fields<C> kSegmentoN = {
    // field               first last  kind       cut          treatment  value
    {"segmento",              14,  14, Lit("N")},
    {"tipo_movimento",        15,  15, Lit("0")},
    {"instrucao",             16,  17, Lit("00")},
    {"seu_numero",            18,  37, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "SEQUENCIAL_ITEM_PAGAMENTO")},
    {"nosso_numero",          38,  57, Blank},
    {"nome_contribuinte",     58,  87, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "NOME_CONTRIBUINTE")},
    {"data_pagamento",        88,  95, DDMMYYYY,  Uncut,       AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
    {"valor_pagamento",       96, 110, Cents,     Uncut,       AsStored,  Rule(&ValorNominalCnab240)},
};

// The tax part's first fields, positions 111 to 134, alike in every tax form.
const Fields<C> kTributo = {
    // field               first last  kind       cut          treatment  value
    {"codigo_receita",       111, 116, Alpha,     ToWidth,     AsStored,  Col(arquivo, "CODIGO_RECEITA_TRIBUTO")},
    {"tipo_contribuinte",    117, 118, Num,       ToWidth,     AsStored,  Col(arquivo, "TIPO_CONTRIBUINTE")},
    {"id_contribuinte",      119, 132, Num,       ToWidth,     AsStored,  CnpjDigitsOf(arquivo, "ID_CONTRIBUINTE")},
    {"codigo_tributo",       133, 134, Alpha,     ToWidth,     AsStored,  Col(lote, "MODALIDADE_PAGAMENTO")},
};

// The vehicle taxes (IPVA, licensing, DPVAT) from position 135 to 162.
const Fields<C> kVeiculo = {
    // field               first last  kind       cut          treatment  value
    {"exercicio",            135, 138, Num,       ToWidth,     AsStored,  Col(arquivo, "EXERCICIO")},
    {"renavam",              139, 147, Num,       ToWidth,     AsStored,  DigitsOf(arquivo, "RENAVAM")},
    {"uf",                   148, 149, Alpha,     ToWidth,     AsStored,  Col(arquivo, "UNIDADE_FEDERATIVA")},
    {"municipio",            150, 154, Num,       ToWidth,     AsStored,  DigitsOf(arquivo, "CODIGO_MUNICIPIO")},
    {"placa",                155, 161, Num,       ToWidth,     AsStored,  DigitsOf(arquivo, "PLACA")},
    {"opcao_pagamento",      162, 162, Alpha,     ToWidth,     AsStored,  Col(arquivo, "NUMERO_PARCELA_NOTIFICACAO")},
};

// A list of its own because it closes the tax records after parts that differ from form to form.
// The record without a tax part cannot use it, as its closing blanks stand at 111 to 120.
const Fields<C> kOcorrencias = {
    {"ocorrencias",          231, 240, Blank},
};

} // namespace

// The tax forms are built in layers: common start to 13, segment N to 110, tax fields to 134, the
// form's own part to 230, then the closing blanks. A change to a shared layer reaches every form
// that lists it. valor_principal repeats the nominal value already at 96 to 110; 100.00 fills its
// 15 positions as 000000000010000. Fine and interest have fields of their own.
const Cnab240GenericoRecord kSegmentoNDarfReal{"Real CNAB 240, segmento N (DARF)", 240, {
    kInicioSegmento, kSegmentoN, kTributo, {
    // field               first last  kind       cut          treatment  value
    {"periodo_apuracao",     135, 142, Num,       ToWidth,     AsStored,  Col(arquivo, "EXERCICIO")},
    {"referencia",           143, 159, Num,       ToWidth,     AsStored,  Col(arquivo, "NUMERO_REFERENCIA_TRIBUTO")},
    {"valor_principal",      160, 174, Cents,     Uncut,       AsStored,  Rule(&ValorNominalCnab240)},
    {"valor_multa",          175, 189, Cents,     Uncut,       AsStored,  Col(arquivo, "MULTA")},
    {"valor_juros_encargos", 190, 204, Cents,     Uncut,       AsStored,  Col(arquivo, "VALOR_MORA")},
    {"vencimento",           205, 212, DDMMYYYY,  Uncut,       AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
    {"filler",               213, 230, Blank},
}, kOcorrencias}};

// EXERCICIO feeds a period of different width in each form: eight positions for both DARF forms,
// six here and in GARE, four for the vehicle taxes. The cut keeps the first characters, so
// "032024" passes whole here, while a value of eight characters would lose its last two. The
// additions calculated for the item go to outras_entidades, as this form has no separate fields
// for fine and interest.
const Cnab240GenericoRecord kSegmentoNGpsReal{"Real CNAB 240, segmento N (GPS)", 240, {
    kInicioSegmento, kSegmentoN, kTributo, {
    // field               first last  kind       cut          treatment  value
    {"competencia",          135, 140, Num,       ToWidth,     AsStored,  Col(arquivo, "EXERCICIO")},
    {"valor_tributo",        141, 155, Cents,     Uncut,       AsStored,  Rule(&ValorNominalCnab240)},
    {"outras_entidades",     156, 170, Cents,     Uncut,       AsStored,  RunValue(&C::acrescimos)},
    {"atualizacao",          171, 185, Lit("000000000000000")},
    {"filler",               186, 230, Blank},
}, kOcorrencias}};

// percentual has seven positions and is not cut. A nominal value of 150.00 on a revenue of
// 60000.00 gives 25, written as 0000025, and half-even rounding takes 24.5 to 24 and 25.5 to 26.
// The amount must stay below about 1000 times the revenue: 5000.00 on a revenue of 1.00 gives
// 50000000, eight digits, and a line of 241. A zero revenue raises an exception while the record
// is being written.
const Cnab240GenericoRecord kSegmentoNDarfSimplesReal{"Real CNAB 240, segmento N (DARF Simples)", 240, {
    kInicioSegmento, kSegmentoN, kTributo, {
    // field               first last  kind       cut          treatment  value
    {"periodo_apuracao",     135, 142, Num,       ToWidth,     AsStored,  Col(arquivo, "EXERCICIO")},
    {"receita_bruta",        143, 157, Cents,     Uncut,       AsStored,  Col(arquivo, "VALOR_RECEITA_BRUTA_ACUMULADA")},
    {"percentual",           158, 164, HalfEven,  Uncut,       AsStored,  Rule(&PercentualSimplesReal)},
    {"valor_principal",      165, 179, Cents,     Uncut,       AsStored,  Rule(&ValorNominalCnab240)},
    {"valor_multa",          180, 194, Cents,     Uncut,       AsStored,  Col(arquivo, "MULTA")},
    {"valor_juros_encargos", 195, 209, Cents,     Uncut,       AsStored,  Col(arquivo, "VALOR_MORA")},
    {"filler",               210, 230, Blank},
}, kOcorrencias}};

// Also what SegmentoN returns when no other form matches, which among the writer's modalities
// means 22, 23 and 24. Interest and fine have 14 positions each, one fewer than the other amounts,
// so they hold at most 999999999999.99. NUMERO_PARCELA_NOTIFICACAO is a number of 13 digits here,
// while the vehicle forms take the payment option from the same column.
const Cnab240GenericoRecord kSegmentoNGareReal{"Real CNAB 240, segmento N (GARE)", 240, {
    kInicioSegmento, kSegmentoN, kTributo, {
    // field               first last  kind       cut          treatment  value
    {"vencimento",           135, 142, DDMMYYYY,  Uncut,       AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
    {"inscricao_estadual",   143, 154, Num,       ToWidth,     AsStored,  DigitsOf(arquivo, "INSCRICAO_ESTADUAL_TRIBUTO")},
    {"divida_ativa",         155, 167, Num,       ToWidth,     AsStored,  DigitsOf(arquivo, "CODIGO_DIVIDA_ATIVA")},
    {"periodo_referencia",   168, 173, Num,       ToWidth,     AsStored,  Col(arquivo, "EXERCICIO")},
    {"parcela_notificacao",  174, 186, Num,       ToWidth,     AsStored,  DigitsOf(arquivo, "NUMERO_PARCELA_NOTIFICACAO")},
    {"valor_receita",        187, 201, Cents,     Uncut,       AsStored,  Rule(&ValorNominalCnab240)},
    {"valor_juros",          202, 215, Cents,     Uncut,       AsStored,  Col(arquivo, "VALOR_MORA")},
    {"valor_multa",          216, 229, Cents,     Uncut,       AsStored,  Col(arquivo, "MULTA")},
    {"filler",               230, 230, Blank},
}, kOcorrencias}};

// Modalities 25 and 27 share this record; codigo_tributo, filled from the batch's modality, tells
// them apart in the line.
const Cnab240GenericoRecord kSegmentoNIpvaDpvatReal{"Real CNAB 240, segmento N (IPVA e DPVAT)", 240, {
    kInicioSegmento, kSegmentoN, kTributo, kVeiculo, {
    // field               first last  kind       cut          treatment  value
    {"opcao_retirada",       163, 163, Blank},
    {"filler",               164, 230, Blank},
}, kOcorrencias}};

// Differs from the IPVA and DPVAT record in position 163 alone, which is "1" here and blank there.
// Both take their vehicle fields from kVeiculo, so a change in that list affects both.
const Cnab240GenericoRecord kSegmentoNLicenciamentoReal{"Real CNAB 240, segmento N (licenciamento)", 240, {
    kInicioSegmento, kSegmentoN, kTributo, kVeiculo, {
    // field               first last  kind       cut          treatment  value
    {"opcao_retirada",       163, 163, Lit("1")},
    {"filler",               164, 230, Blank},
}, kOcorrencias}};

// The closing blanks follow position 110 at once: the line has 120 columns.
const Cnab240GenericoRecord kSegmentoNSemTributoReal{"Real CNAB 240, segmento N sem tributo (modalidade 19)", 120, {
    kInicioSegmento, kSegmentoN, {
    // field               first last  kind       cut          treatment  value
    {"ocorrencias",          111, 120, Blank},
}}};

// The count and total are running values read at the moment of writing, so this record has to come
// after the batch's last detail. The total adds up what ValorNoLote returns: items of 100.00 and
// 50.50 give 000000000000015050 in its 18 positions.
const Cnab240GenericoRecord kTrailerLoteReal{"Real CNAB 240, trailer de lote", 240, {{
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Lit("356")},
    {"lote",                   4,   7, Num,       Uncut,       AsStored,  Col(lote, "NUMERO_LOTE")},
    {"tipo_registro",          8,   8, Lit("5")},
    {"filler",                 9,  17, Blank},
    {"quantidade_registros",  18,  23, Num,       Uncut,       AsStored,  RunValue(&C::qtdeLote)},
    {"valor_total",           24,  41, Cents,     Uncut,       AsStored,  RunValue(&C::valorLote)},
    {"quantidade_moeda",      42,  59, Zeros},
    {"aviso_debito",          60,  65, Zeros},
    {"filler",                66, 230, Blank},
    {"ocorrencias",          231, 240, Blank},
}}};

// The number of batches comes from a column of the lote query, while the number of records is the
// writer's running count. The query must therefore still offer a row when this last line is
// written, after all batches have been gone through.
const Cnab240GenericoRecord kTrailerArquivoReal{"Real CNAB 240, trailer de arquivo", 240, {{
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Lit("356")},
    {"lote",                   4,   7, Lit("9999")},
    {"tipo_registro",          8,   8, Lit("9")},
    {"filler",                 9,  17, Blank},
    {"quantidade_lotes",      18,  23, Num,       Uncut,       AsStored,  Col(lote, "QTDE_LOTES")},
    {"quantidade_registros",  24,  29, Num,       Uncut,       AsStored,  RunValue(&C::qtdeGerada)},
    {"quantidade_contas",     30,  35, Lit("000000")},
    {"filler",                36, 240, Blank},
}}};

// clang-format on

std::string VersaoLoteReal(const C& c) {
    // Comparing numbers rather than text makes "16" and "016" the same modality. An empty modality
    // is no whole number either, so it raises instead of falling into "030".
    const int modalidade = rtl::StrToInt(Texto(c.lote, "MODALIDADE_PAGAMENTO"));
    // Covers every modality that the writer sends to segment O or N, so one added to kModalidadesN
    // in the writer needs a place here too. The ranges leave out 21: it fails all three tests and
    // gets "030", as do 30 and 31 of segment J, while 18 falls in the first range and gets "010".
    const bool tributo = modalidade == 11 || (modalidade >= 16 && modalidade <= 20) ||
                         (modalidade >= 22 && modalidade <= 27);
    return tributo ? "010" : "030";
}

// The writer hands this to its document check before any item is examined, so a column whose CNPJ
// must be digits is known before the first line is written. ID_CONTRIBUINTE, read through
// CnpjDigitsOf in the tax fields, is one such column.
const ColunasCnpj& ColunasCnpjReal() {
    // Built on the first call and kept for the life of the program, which makes the returned
    // reference valid for any caller. The list names each record defined above; a new record has
    // to be added by hand, or its CNPJ columns would escape the check.
    static const ColunasCnpj colunas = ColunasCnpjDe<Cnab240Generico>(
        {&kHeaderArquivoReal, &kHeaderLoteReal, &kSegmentoAReal, &kSegmentoBReal, &kSegmentoJReal, &kSegmentoOReal,
         &kSegmentoWReal, &kSegmentoNDarfReal, &kSegmentoNGpsReal, &kSegmentoNDarfSimplesReal, &kSegmentoNGareReal,
         &kSegmentoNIpvaDpvatReal, &kSegmentoNLicenciamentoReal, &kSegmentoNSemTributoReal, &kTrailerLoteReal,
         &kTrailerArquivoReal});
    return colunas;
}

} // namespace payment_files
