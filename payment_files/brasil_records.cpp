// Banco do Brasil's CNAB 240 records, field by field, and the rules of the values that are no plain column.
#include "payment_files/brasil_records.h"

#include "base/text_routines.h"
#include "payment_files/fill_routines.h"
#include "payment_files/item_columns.h"
#include "platform/db/field.h"
#include "platform/rtl/text.h"

namespace payment_files {

namespace {

using C = Cnab240Generico;

// These are pointers to members, not to datasets. The static tables below can therefore be built
// before any writer exists, and each column is looked up in the state that is passed in when a
// record is composed.
constexpr auto parametro = &C::parametro;
constexpr auto pagamento = &C::pagamento;
// Batch columns come from this dataset and item columns from arquivo. A value that must agree with
// the batch header, such as the modality repeated in the tax segments, is read from here.
constexpr auto lote = &C::lote;
constexpr auto arquivo = &C::arquivo;

// The agreement: the first 9 characters of the paying account's agreement, zero-filled, and "0126".
std::string Convenio(const C& c) {
    // The cut comes before the fill, so a long agreement cannot push the suffix out of place. For
    // example, 123456 gives 0001234560126 and 1234567890 gives 1234567890126. The 13 characters
    // leave 7 of the field's 20 positions to padding.
    return ZerosEsquerda(rtl::Copy(Texto(c.parametro, "CODIGO_CONVENIO_PAGAMENTO"), 1, 9), 9) + "0126";
}

// clang-format off
// Positions 1 to 13 of every detail segment but J-52.
const Fields<C> kInicioSegmento = {
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Lit("001")},
    {"lote",                   4,   7, Num,       Uncut,       AsStored,  Col(lote, "NUMERO_LOTE")},
    {"tipo_registro",          8,   8, Lit("3")},
    {"sequencia",              9,  13, Num,       Uncut,       AsStored,  RunValue(&C::sequencia)},
};

// Both headers put this block between the two shared company blocks, which leaves positions 18 to
// 32 to the first and 53 to 102 to the second. A change of its bounds affects both headers.
const Fields<C> kConvenio = {
    {"convenio",              33,  52, Alpha,     ToWidth,     AsStored,  Rule(&Convenio)},
};

// Segment A up to the clearing-house code.
const Fields<C> kInicioSegmentoA = {
    // field               first last  kind       cut          treatment  value
    {"segmento",              14,  14, Lit("A")},
    {"tipo_movimento",        15,  15, Lit("0")},
    {"instrucao",             16,  17, Lit("00")},
    {"camara",                18,  20, Num,       ToWidth,     AsStored,  Rule(&CamaraCentralizadoraBrasil)},
    {"banco_favorecido",      21,  23, Num,       Uncut,       AsStored,  Col(arquivo, "CODIGO_BANCO_FORNECEDOR")},
    {"agencia_favorecido",    24,  28, Num,       Uncut,       AsStored,  Col(arquivo, "CODIGO_AGENCIA_FORNECEDOR")},
};

// Kept as a block of its own so that the DOC form of segment A can replace position 29 and still
// share the blocks on both sides of it.
const Fields<C> kDigitoAgenciaFavorecido = {
    {"digito_agencia",        29,  29, Alpha,     ToWidth,     AsStored,  Col(arquivo, "DIGITO_AGENCIA_FORNECEDOR")},
};

// One column supplies both check digits, the first character at 42 and the second at 43. With 12
// they become 1 and 2; with 7 nothing is left for position 43. The trim matters because a leading
// space would otherwise take position 42 and move the digit to 43.
const Fields<C> kContaFavorecido = {
    {"conta_favorecido",      30,  41, Num,       Uncut,       AsStored,  Col(arquivo, "CONTA_CORRENTE")},
    {"digito_conta_1",        42,  42, Alpha,     Chars(1, 1), AsStored,  TrimmedCol(arquivo, "DIGITO_CONTA_CORRENTE")},
    {"digito_conta_2",        43,  43, Alpha,     Chars(2, 2), AsStored,  TrimmedCol(arquivo, "DIGITO_CONTA_CORRENTE")},
};

// Segment A from the beneficiary's name on.
const Fields<C> kFimSegmentoA = {
    // field               first last  kind       cut          treatment  value
    {"nome_favorecido",       44,  73, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "RAZAO_SOCIAL_FAVORECIDO")},
    {"seu_numero",            74,  93, Alpha,     Uncut,       AsStored,  TrimmedCol(arquivo, "SEQUENCIAL_ITEM_PAGAMENTO")},
    {"data_pagamento",        94, 101, DDMMYYYY,  ToWidth,     AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
    {"moeda",                102, 104, Lit("BRL")},
    {"quantidade_moeda",     105, 119, Zeros},
    {"valor_pagamento",      120, 134, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"nosso_numero",         135, 154, Blank},
    {"data_real",            155, 162, Zeros},
    {"valor_real",           163, 177, Zeros},
    {"informacao_2",         178, 217, Blank},
    {"filler",               218, 229, Blank},
    {"aviso",                230, 230, Lit("0")},
    {"ocorrencias",          231, 240, Blank},
};

} // namespace

// Batch number 0000 marks the file level, where the file trailer uses 9999. The date and time come
// from the clock, so composing the same payment again gives a different header, while
// NUMERO_PAGAMENTO stays the same. The bank name literal carries its own trailing spaces to fill
// 30 positions, so a change of the text must keep that length.
const Cnab240GenericoRecord kHeaderArquivoBrasil{"Banco do Brasil CNAB 240, header de arquivo", 240, {{
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Lit("001")},
    {"lote",                   4,   7, Lit("0000")},
    {"tipo_registro",          8,   8, Lit("0")},
    {"filler",                 9,  17, Blank},
}, InscricaoEmpresaCnab240(), kConvenio, ContaEmpresaCnab240(), {
    {"nome_banco",           103, 132, Lit("BANCO DO BRASIL               ")},
    {"filler",               133, 142, Blank},
    {"codigo_remessa",       143, 143, Lit("1")},
    {"data_geracao",         144, 151, DDMMYYYY,  ToWidth,     AsStored,  Today},
    {"hora_geracao",         152, 157, HHNNSS,    ToWidth,     AsStored,  Now},
    {"numero_pagamento",     158, 163, Num,       Uncut,       AsStored,  Col(pagamento, "NUMERO_PAGAMENTO")},
    {"versao_leiaute",       164, 166, Lit("030")},
    {"densidade",            167, 171, Lit("00000")},
    {"reservado_banco",      172, 191, Blank},
    {"reservado_empresa",    192, 211, Blank},
    {"filler",               212, 222, Blank},
    {"filler",               223, 225, Blank},
    {"controle",             226, 228, Lit("000")},
    {"filler",               229, 230, Blank},
    {"filler",               231, 240, Blank},
}}};

// Service and modality are read from the batch row, not from an item, so one pair stands for every
// item under this header. The address comes from the paying account, with the postal code split
// over two columns, five positions and then three.
const Cnab240GenericoRecord kHeaderLoteBrasil{"Banco do Brasil CNAB 240, header de lote", 240, {{
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Lit("001")},
    {"lote",                   4,   7, Num,       Uncut,       AsStored,  Col(lote, "NUMERO_LOTE")},
    {"tipo_registro",          8,   8, Lit("1")},
    {"operacao",               9,   9, Lit("C")},
    {"tipo_servico",          10,  11, Num,       Uncut,       AsStored,  Col(lote, "FINALIDADE_DOC")},
    {"modalidade",            12,  13, Num,       Uncut,       AsStored,  Col(lote, "MODALIDADE_PAGAMENTO")},
    {"versao_leiaute",        14,  16, Lit("020")},
    {"filler",                17,  17, Blank},
}, InscricaoEmpresaCnab240(), kConvenio, ContaEmpresaCnab240(), {
    {"mensagem",             103, 142, Blank},
    {"endereco",             143, 172, Alpha,     ToWidth,     Cleaned,   Col(parametro, "ENDERECO")},
    {"numero",               173, 177, Blank},
    {"complemento",          178, 192, Blank},
    {"cidade",               193, 212, Alpha,     ToWidth,     Cleaned,   Col(parametro, "CIDADE")},
    {"cep",                  213, 217, Num,       Uncut,       AsStored,  Col(parametro, "CEP")},
    {"complemento_cep",      218, 220, Num,       Uncut,       AsStored,  Col(parametro, "COMPLEMENTO_CEP")},
    {"uf",                   221, 222, Alpha,     ToWidth,     Cleaned,   Col(parametro, "UF")},
    {"filler",               223, 240, Blank},
}}};

// The blocks join without a gap: 1 to 13, 14 to 28, 29, 30 to 43 and 44 to 240. They are listed in
// position order, and they must stay defined above the records that use them, because objects of
// one source file are initialised in the order of their definitions.
const Cnab240GenericoRecord kSegmentoABrasil{"Banco do Brasil CNAB 240, segmento A", 240, {
    kInicioSegmento, kInicioSegmentoA, kDigitoAgenciaFavorecido, kContaFavorecido, kFimSegmentoA}};

// Differs from the plain segment A at position 29 alone, which stays blank even when the item has
// a branch digit.
const Cnab240GenericoRecord kSegmentoADocBrasil{"Banco do Brasil CNAB 240, segmento A (DOC)", 240, {
    kInicioSegmento, kInicioSegmentoA, {
    {"digito_agencia",        29,  29, Blank},
}, kContaFavorecido, kFimSegmentoA}};

// An order of payment names no account, so positions 21 to 43 are one blank field. The shared
// opening block cannot be used because it goes on to fill bank and branch at 21 to 28. Its first
// four fields are repeated here instead, and a change to them must be made in both places.
const Cnab240GenericoRecord kSegmentoAOrdemBrasil{"Banco do Brasil CNAB 240, segmento A (ordem de pagamento)", 240, {
    kInicioSegmento, {
    // field               first last  kind       cut          treatment  value
    {"segmento",              14,  14, Lit("A")},
    {"tipo_movimento",        15,  15, Lit("0")},
    {"instrucao",             16,  17, Lit("00")},
    {"camara",                18,  20, Num,       ToWidth,     AsStored,  Rule(&CamaraCentralizadoraBrasil)},
    {"conta_favorecido",      21,  43, Blank},
}, kFimSegmentoA}};

// The shared beneficiary block fills positions 14 to 127. The deduction is the writer's working
// value and must be set for the current item before this record is composed, whereas the rebate
// and the late charge come straight from the item's columns. The fine is always sent as zeros.
const Cnab240GenericoRecord kSegmentoBBrasil{"Banco do Brasil CNAB 240, segmento B", 240, {kInicioSegmento, FavorecidoSegmentoBCnab240(), {
    // field               first last  kind       cut          treatment  value
    {"vencimento",           128, 135, DDMMYYYY,  ToWidth,     AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
    {"valor_documento",      136, 150, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"abatimento",           151, 165, Cents,     ToWidth,     AsStored,  Col(arquivo, "ABATIMENTO")},
    {"desconto",             166, 180, Cents,     ToWidth,     AsStored,  RunValue(&C::descontos)},
    {"mora",                 181, 195, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_MORA")},
    {"multa",                196, 210, Zeros},
    {"codigo_favorecido",    211, 225, Blank},
    {"filler",               226, 240, Blank},
}}};

// Barcode, deductions and additions are working values of the current item, so the writer must
// have them ready before composing. The title's value comes from a rule of its own, separate from
// VALOR_BRUTO, which is the amount paid. The barcode has 44 positions, 18 to 61.
const Cnab240GenericoRecord kSegmentoJBrasil{"Banco do Brasil CNAB 240, segmento J", 240, {kInicioSegmento, {
    // field               first last  kind       cut          treatment  value
    {"segmento",              14,  14, Lit("J")},
    {"tipo_movimento",        15,  15, Lit("0")},
    {"instrucao",             16,  17, Lit("00")},
    {"codigo_barras",         18,  61, Num,       Uncut,       Cleaned,   RunValue(&C::codigoBarras)},
    {"nome_cedente",          62,  91, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "RAZAO_SOCIAL_FAVORECIDO")},
    {"vencimento",            92,  99, DDMMYYYY,  ToWidth,     AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
    {"valor_titulo",         100, 114, Cents,     ToWidth,     AsStored,  Rule(&ValorNominalCnab240)},
    {"desconto",             115, 129, Cents,     ToWidth,     AsStored,  RunValue(&C::descontos)},
    {"acrescimos",           130, 144, Cents,     ToWidth,     AsStored,  RunValue(&C::acrescimos)},
    {"data_pagamento",       145, 152, DDMMYYYY,  ToWidth,     AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
    {"valor_pagamento",      153, 167, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"quantidade_moeda",     168, 182, Zeros},
    {"seu_numero",           183, 202, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "SEQUENCIAL_ITEM_PAGAMENTO")},
    {"nosso_numero",         203, 222, Alpha,     ToWidth,     AsStored,  Col(arquivo, "NOSSO_NUMERO")},
    {"codigo_moeda",         223, 224, Num,       Uncut,       AsStored,  Col(arquivo, "CODIGO_INDICE")},
    {"filler",               225, 230, Blank},
    {"ocorrencias",          231, 240, Blank},
}}};

// Unlike segment J, the barcode is taken directly from the item's column and written as text, so
// nothing has to be prepared beforehand. There are no fields for deductions or additions;
// VALOR_BRUTO is the one amount sent.
const Cnab240GenericoRecord kSegmentoOBrasil{"Banco do Brasil CNAB 240, segmento O", 240, {kInicioSegmento, {
    // field               first last  kind       cut          treatment  value
    {"segmento",              14,  14, Lit("O")},
    {"tipo_movimento",        15,  15, Lit("0")},
    {"instrucao",             16,  17, Lit("00")},
    {"codigo_barras",         18,  61, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "CODIGO_BARRA_BOLETO")},
    {"nome_concessionaria",   62,  91, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "RAZAO_SOCIAL_FAVORECIDO")},
    {"vencimento",            92,  99, DDMMYYYY,  ToWidth,     AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
    {"data_pagamento",       100, 107, DDMMYYYY,  ToWidth,     AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
    {"valor_pagamento",      108, 122, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"seu_numero",           123, 142, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "SEQUENCIAL_ITEM_PAGAMENTO")},
    {"nosso_numero",         143, 162, Alpha,     ToWidth,     AsStored,  Col(arquivo, "NOSSO_NUMERO")},
    {"filler",               163, 230, Blank},
    {"ocorrencias",          231, 240, Blank},
}}};

// Follows segment O when the item is marked as an FGTS payment. The shared block has to cover
// positions 14 to 240, since nothing but the common opening stands before it.
const Cnab240GenericoRecord kSegmentoWBrasil{"Banco do Brasil CNAB 240, segmento W", 240, {kInicioSegmento, ComplementoFgtsCnab240()}};

namespace {

// Segment N from position 14 to 132: what every tax form shares.
const Fields<C> kSegmentoN = {
    // field               first last  kind       cut          treatment  value
    {"segmento",              14,  14, Lit("N")},
    {"tipo_movimento",        15,  15, Lit("0")},
    {"instrucao",             16,  17, Lit("00")},
    {"seu_numero",            18,  37, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "SEQUENCIAL_ITEM_PAGAMENTO")},
    {"nosso_numero",          38,  57, Blank},
    {"nome_contribuinte",     58,  87, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "NOME_CONTRIBUINTE")},
    {"data_pagamento",        88,  95, DDMMYYYY,  ToWidth,     AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
    {"valor_pagamento",       96, 110, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"codigo_receita",       111, 116, Num,       ToWidth,     AsStored,  Col(arquivo, "CODIGO_RECEITA_TRIBUTO")},
    {"tipo_contribuinte",    117, 118, Num,       ToWidth,     AsStored,  Col(arquivo, "TIPO_CONTRIBUINTE")},
    {"id_contribuinte",      119, 132, Num,       ToWidth,     AsStored,  CnpjDigitsOf(arquivo, "ID_CONTRIBUINTE")},
};

// Closes the tax forms below. Between the common part, which ends at 132, and this block, each
// form has to fill exactly positions 133 to 230, with blanks where it has no field.
const Fields<C> kOcorrencias = {
    {"ocorrencias",          231, 240, Blank},
};

} // namespace

// Modality 16. Interest and charges come from a shared rule, not from one column. EXERCICIO fills
// eight positions here and in DARF Simples but six in GPS, DARJ and GARE, so a change in how that
// column is stored touches all five forms.
const Cnab240GenericoRecord kSegmentoNDarfBrasil{"Banco do Brasil CNAB 240, segmento N (DARF)", 240, {
    kInicioSegmento, kSegmentoN, {
    // field               first last  kind       cut          treatment  value
    {"codigo_tributo",       133, 134, Alpha,     ToWidth,     AsStored,  Col(lote, "MODALIDADE_PAGAMENTO")},
    {"periodo_apuracao",     135, 142, Num,       ToWidth,     AsStored,  Col(arquivo, "EXERCICIO")},
    {"referencia",           143, 159, Num,       ToWidth,     AsStored,  Col(arquivo, "NUMERO_REFERENCIA_TRIBUTO")},
    {"valor_principal",      160, 174, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"valor_multa",          175, 189, Cents,     ToWidth,     AsStored,  Col(arquivo, "MULTA")},
    {"valor_juros_encargos", 190, 204, Cents,     ToWidth,     AsStored,  Rule(&EncargosCnab240)},
    {"vencimento",           205, 212, DDMMYYYY,  ToWidth,     AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
    {"filler",               213, 230, Blank},
}, kOcorrencias}};

// Modality 17. VALOR_BRUTO and the amount for other entities go out as separate fields and are not
// added together here. The update amount is a literal of 15 zeros, and the form has no field for a
// due date or a fine.
const Cnab240GenericoRecord kSegmentoNGpsBrasil{"Banco do Brasil CNAB 240, segmento N (GPS)", 240, {
    kInicioSegmento, kSegmentoN, {
    // field               first last  kind       cut          treatment  value
    {"codigo_tributo",       133, 134, Alpha,     ToWidth,     AsStored,  Col(lote, "MODALIDADE_PAGAMENTO")},
    {"competencia",          135, 140, Num,       ToWidth,     AsStored,  Col(arquivo, "EXERCICIO")},
    {"valor_tributo",        141, 155, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"outras_entidades",     156, 170, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_OUTRAS_ENTIDADES")},
    {"atualizacao",          171, 185, Lit("000000000000000")},
    {"filler",               186, 230, Blank},
}, kOcorrencias}};

// Modality 18. The percentage comes from a rule and is the one field in these tables of the
// HalfEven kind, so its rounding must not be assumed to match that of the Cents fields. It has 7
// positions, against 15 for the amounts around it.
const Cnab240GenericoRecord kSegmentoNDarfSimplesBrasil{"Banco do Brasil CNAB 240, segmento N (DARF Simples)", 240, {
    kInicioSegmento, kSegmentoN, {
    // field               first last  kind       cut          treatment  value
    {"codigo_tributo",       133, 134, Alpha,     ToWidth,     AsStored,  Col(lote, "MODALIDADE_PAGAMENTO")},
    {"periodo_apuracao",     135, 142, Num,       ToWidth,     AsStored,  Col(arquivo, "EXERCICIO")},
    {"receita_bruta",        143, 157, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_RECEITA_BRUTA_ACUMULADA")},
    {"percentual",           158, 164, HalfEven,  ToWidth,     AsStored,  Rule(&PercentualSimples)},
    {"valor_principal",      165, 179, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"valor_multa",          180, 194, Cents,     ToWidth,     AsStored,  Col(arquivo, "MULTA")},
    {"valor_juros_encargos", 195, 209, Cents,     ToWidth,     AsStored,  Rule(&EncargosCnab240)},
    {"filler",               210, 230, Blank},
}, kOcorrencias}};

// Modality 21. This form does not repeat the modality; position 133 starts the state registration,
// reduced to its digits, so 12.345.67-8 becomes 12345678 and fits the 8 positions. The late charge
// is read from VALOR_MORA alone, not through the rule that DARF and GARE use. The fields run up to
// 230, so no filler is needed.
const Cnab240GenericoRecord kSegmentoNDarjBrasil{"Banco do Brasil CNAB 240, segmento N (DARJ)", 240, {
    kInicioSegmento, kSegmentoN, {
    // field               first last  kind       cut          treatment  value
    {"inscricao_estadual",   133, 140, Num,       ToWidth,     AsStored,  DigitsOf(arquivo, "INSCRICAO_ESTADUAL_TRIBUTO")},
    {"documento_origem",     141, 156, Num,       ToWidth,     AsStored,  DigitsOf(arquivo, "NUMERO_TITULO")},
    {"valor_principal",      157, 171, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"atualizacao",          172, 186, Lit("000000000000000")},
    {"valor_mora",           187, 201, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_MORA")},
    {"valor_multa",          202, 216, Cents,     ToWidth,     AsStored,  Col(arquivo, "MULTA")},
    {"vencimento",           217, 224, DDMMYYYY,  ToWidth,     AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
    {"periodo_parcela",      225, 230, Num,       ToWidth,     AsStored,  Col(arquivo, "EXERCICIO")},
}, kOcorrencias}};

// Serves modalities 22, 23 and 24, which differ in the record by the code at 133 to 134. Interest
// and fine have 14 positions each, one fewer than the main amount, so their bounds cannot be
// copied from another form: 202 to 215 and 216 to 229 leave just position 230 blank.
const Cnab240GenericoRecord kSegmentoNGareBrasil{"Banco do Brasil CNAB 240, segmento N (GARE)", 240, {
    kInicioSegmento, kSegmentoN, {
    // field               first last  kind       cut          treatment  value
    {"codigo_tributo",       133, 134, Num,       ToWidth,     AsStored,  Col(lote, "MODALIDADE_PAGAMENTO")},
    {"vencimento",           135, 142, DDMMYYYY,  ToWidth,     AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
    {"inscricao_estadual",   143, 154, Num,       ToWidth,     AsStored,  DigitsOf(arquivo, "INSCRICAO_ESTADUAL_TRIBUTO")},
    {"divida_ativa",         155, 167, Num,       ToWidth,     AsStored,  DigitsOf(arquivo, "CODIGO_DIVIDA_ATIVA")},
    {"periodo_referencia",   168, 173, Num,       ToWidth,     AsStored,  Col(arquivo, "EXERCICIO")},
    {"parcela_notificacao",  174, 186, Num,       ToWidth,     AsStored,  DigitsOf(arquivo, "NUMERO_PARCELA_NOTIFICACAO")},
    {"valor_receita",        187, 201, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"valor_juros",          202, 215, Cents,     ToWidth,     AsStored,  Rule(&EncargosCnab240)},
    {"valor_multa",          216, 229, Cents,     ToWidth,     AsStored,  Col(arquivo, "MULTA")},
    {"filler",               230, 230, Blank},
}, kOcorrencias}};

namespace {

// The batch trailer up to position 59.
const Fields<C> kTrailerLote = {
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Lit("001")},
    {"lote",                   4,   7, Num,       Uncut,       AsStored,  Col(lote, "NUMERO_LOTE")},
    {"tipo_registro",          8,   8, Lit("5")},
    {"filler",                 9,  17, Blank},
    {"quantidade_registros",  18,  23, Num,       ToWidth,     AsStored,  RunValue(&C::qtdeLote)},
    {"valor_total",           24,  41, Cents,     ToWidth,     AsStored,  RunValue(&C::valorLote)},
    {"quantidade_moeda",      42,  59, Zeros},
};

} // namespace

// The count and the sum are running totals of the batch, so this record has to be composed after
// the batch's last detail and before the totals are cleared for the next one. The sum has 18
// positions, three more than a detail's amount, which leaves room for adding many items.
const Cnab240GenericoRecord kTrailerLoteBrasil{"Banco do Brasil CNAB 240, trailer de lote", 240, {kTrailerLote, {
    {"filler",                60, 230, Blank},
    {"ocorrencias",          231, 240, Blank},
}}};

// Used for modalities 30 and 31. It differs from the plain trailer in sending zeros at 60 to 65
// where the other has blanks.
const Cnab240GenericoRecord kTrailerLoteBoletoBrasil{"Banco do Brasil CNAB 240, trailer de lote (boletos)", 240, {
    kTrailerLote, {
    {"aviso_debito",          60,  65, Zeros},
    {"filler",                66, 230, Blank},
    {"ocorrencias",          231, 240, Blank},
}}};

// The two counts have different sources: the number of batches is a column of the batch dataset,
// which must still be readable when the file is closed, while the number of records is the
// writer's own running count and has to be final by then.
const Cnab240GenericoRecord kTrailerArquivoBrasil{"Banco do Brasil CNAB 240, trailer de arquivo", 240, {{
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Lit("001")},
    {"lote",                   4,   7, Lit("9999")},
    {"tipo_registro",          8,   8, Lit("9")},
    {"filler",                 9,  17, Blank},
    {"quantidade_lotes",      18,  23, Num,       Uncut,       AsStored,  Col(lote, "QTDE_LOTES")},
    {"quantidade_registros",  24,  29, Num,       ToWidth,     AsStored,  RunValue(&C::qtdeGerada)},
    {"quantidade_contas",     30,  35, Lit("000000")},
    {"filler",                36, 240, Blank},
}}};

// clang-format on

std::string CamaraCentralizadoraBrasil(const C& c) {
    // The tests run from the most general exemption to the specific code, and the first match
    // decides. The modality is read from the item here, not from the batch.
    const db::TDataSet* a = c.arquivo;
    // Compared as a number, so leading zeros in the bank code do not matter. A beneficiary at this
    // same bank gets 000 even when the item has a clearing code, because this test comes first.
    if (Valor(a, "CODIGO_BANCO_FORNECEDOR") == 1) return "000";
    const std::string modalidade = Texto(a, "MODALIDADE_PAGAMENTO");
    // These modalities also go without a clearing house, whatever bank the beneficiary uses.
    if (modalidade == "02" || modalidade == "04" || modalidade == "05") return "000";
    const std::string codigo = Texto(a, "CODIGO_COMPENSACAO");
    // Both amounts must be below 5000 for 700. With 4999.99 in both the result is 700; a document
    // of 5000.00 paid at 4800.00 keeps 018, and so does exactly 5000 in either one.
    if (codigo == "018") return Valor(a, "VALOR_DOCUMENTO") < 5000 && Valor(a, "VALOR_BRUTO") < 5000 ? "700" : "018";
    // Any other code is cut to three characters, stripped of accents, put in capitals and filled
    // with zeros on the left, so 7 becomes 007 and the field gets its full width.
    return ZerosEsquerda(rtl::AnsiUpperCase(base::TiraAcentos(rtl::Copy(codigo, 1, 3))), 3);
}

const ColunasCnpj& ColunasCnpjBrasil() {
    // Built on the first call and then shared. Waiting until then matters because the J-52 record
    // is defined in another source file, and the order in which static objects of different files
    // are initialised is not fixed. A record added to the writer must be listed here too, or its
    // CNPJ columns will be missing from the result that the pipeline receives.
    static const ColunasCnpj colunas = ColunasCnpjDe<Cnab240Generico>(
        {&kHeaderArquivoBrasil, &kHeaderLoteBrasil, &kSegmentoABrasil, &kSegmentoADocBrasil, &kSegmentoAOrdemBrasil,
         &kSegmentoBBrasil, &kSegmentoJBrasil, &kSegmentoOBrasil, &kSegmentoWBrasil, &kSegmentoNDarfBrasil,
         &kSegmentoNGpsBrasil, &kSegmentoNDarfSimplesBrasil, &kSegmentoNDarjBrasil, &kSegmentoNGareBrasil,
         &kTrailerLoteBrasil, &kTrailerLoteBoletoBrasil, &kTrailerArquivoBrasil, &kSegmentoJ52Generico});
    return colunas;
}

} // namespace payment_files
