// The Bradesco CNAB 240 records, field by field, and the rules of the values that are no plain column. A
// field is cut to its width unless it is marked uncut.
#include "payment_files/bradesco_cnab240_records.h"

#include "base/text_routines.h"
#include "payment_files/fill_routines.h"
#include "payment_files/item_columns.h"
#include "payment_files/percentual_receita.h"
#include "platform/db/field.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/text.h"

namespace payment_files {

namespace {

using C = Bradesco240;

// Member pointers that tell a field which dataset of the run object to read: Col(lote,
// "NUMERO_LOTE") takes the column from the batch, Col(arquivo, ...) from the current item.
constexpr auto parametro = &C::parametro;
constexpr auto pagamento = &C::pagamento;
constexpr auto lote = &C::lote;
constexpr auto arquivo = &C::arquivo;

// Taken from the batch and not from the item, so all rules below agree with the modality in the
// batch header.
std::string Modalidade(const C& c) { return Texto(c.lote, "MODALIDADE_PAGAMENTO"); }
// "Seu número": TIPO and SEQUENCIAL_ITEM_PAGAMENTO, trimmed.
std::string SeuNumero(const C& c) {
    // TIPO "D" with item 1234 gives "D1234". Segments A, J, N and O all carry this text in twenty
    // positions and do not cut it, so the two columns together must fit.
    return rtl::Trim(Texto(c.arquivo, "TIPO") + Texto(c.arquivo, "SEQUENCIAL_ITEM_PAGAMENTO"));
}

// For the file header only; a remittance whose REMESSA_PIX is not 1 gives empty text there.
std::string Pix(const C& c) { return Valor(c.pagamento, "REMESSA_PIX") == 1 ? "PIX" : ""; }
// Adapts the public lookup to the form a field rule needs, so the batch header and the item check
// use one table.
std::string VersaoLote(const C& c) { return VersaoLoteBradesco240(Modalidade(c)); }

// The clearing house of segment A by the modality and whether the favoured banks with Bradesco.
std::string Camara(const C& c) {
    // The order of the tests matters. PIX comes first, so it keeps 009 even when the favoured
    // banks with 237; bank 237 comes before DOC and TED, so modality 41 gives 000 within Bradesco
    // and 018 to another bank.
    const std::string m = Modalidade(c);
    if (Uma(m, {"45", "47"})) return "009";
    if (Valor(c.arquivo, "CODIGO_BANCO_FORNECEDOR") == 237) return "000";
    if (m == "03") return "700";
    if (Uma(m, {"41", "43", "44"})) return "018";
    // The modalities left over, such as 01 and 02, share the code of a credit within the bank.
    return "000";
}

// The DOC's and the TED's purpose, written only for their modalities.
std::string FinalidadeDoc(const C& c) {
    // DOC and TED take their purpose from the same column, FINALIDADE_DOC, but in fields of two
    // and five positions. At most one of the two fields is filled in a record, because their
    // modalities do not overlap.
    return Modalidade(c) == "03" ? ZerosEsquerda(Texto(c.arquivo, "FINALIDADE_DOC"), 2) : "";
}
std::string FinalidadeTed(const C& c) {
    return Uma(Modalidade(c), {"41", "43", "44"}) ? ZerosEsquerda(Texto(c.arquivo, "FINALIDADE_DOC"), 5) : "";
}
// "PP" for a savings account ("02", "12"), otherwise "CC", for the DOC and TED modalities.
std::string TipoConta(const C& c) {
    // The PIX form of segment A shares this field, so modalities 45 and 47 come through here too
    // and get empty text.
    if (!Uma(Modalidade(c), {"03", "41", "43", "44"})) return {};
    return Uma(Texto(c.arquivo, "TIPO_CONTA_TITULO_PAGAR"), {"02", "12"}) ? "PP" : "CC";
}

// Segment B cuts this text by position, 1 to 5 and 6 to 8, so the leading zero has to be there:
// 01310100 gives 01310 and 100, while seven digits would shift both parts.
std::string CepFornecedor(const C& c) { return base::NumeroZeros8(Texto(c.arquivo, "CEP_FORNECEDOR")); }
// Segment W writes this in an Alpha field, so the punctuation is taken out here and not by the
// field's kind.
std::string IdContribuinte(const C& c) { return SomenteAlfanumericos(Texto(c.arquivo, "ID_CONTRIBUINTE")); }

db::Decimal ValorNominal(const C& c) { return Quantia(c.arquivo, "VALOR_BRUTO") - c.acrescimos + c.descontos; }
db::Decimal Acrescimos(const C& c) { return c.acrescimos; }
db::Decimal Descontos(const C& c) { return c.descontos; }
// Late interest and other entities' amounts share one field in DARF, DARF Simples and GARE. GPS
// and DARJ have a field of their own for the one they use, so they do not call this rule.
db::Decimal Encargos(const C& c) {
    return Quantia(c.arquivo, "VALOR_MORA") + Quantia(c.arquivo, "VALOR_OUTRAS_ENTIDADES");
}

// clang-format off
// Positions 1 to 13 of every detail segment.
const Fields<C> kInicioSegmento = {
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Lit("237")},
    {"lote",                   4,   7, Num,       Uncut,       AsStored,  Col(lote, "NUMERO_LOTE")},
    {"tipo_registro",          8,   8, Lit("3")},
    {"sequencia",              9,  13, Num,       Uncut,       AsStored,  RunValue(&C::sequencia)},
};

// The company's inscription, positions 18 to 32 of both headers.
const Fields<C> kInscricaoEmpresa = {
    {"tipo_inscricao",        18,  18, Num,       Uncut,       AsStored,  Col(parametro, "TIPO_INSCRICAO_EMPRESA")},
    {"cnpj_empresa",          19,  32, Num,       ToWidth,     AsStored,  CnpjDigitsOf(parametro, "CNPJ_EMPRESA")},
};

// The paying account and the company's name, positions 53 to 102 of both headers.
const Fields<C> kContaEmpresa = {
    {"agencia",               53,  57, Num,       ToWidth,     AsStored,  Col(parametro, "CODIGO_AGENCIA")},
    {"digito_agencia",        58,  58, Alpha,     ToWidth,     AsStored,  Col(parametro, "DIGITO_AGENCIA")},
    {"conta",                 59,  70, Num,       ToWidth,     AsStored,  Col(parametro, "NUMERO_CONTA")},
    {"digito_conta_1",        71,  71, Alpha,     Chars(1, 1), UpperCase, Col(parametro, "DIGITO_CONTA")},
    {"digito_conta_2",        72,  72, Alpha,     Chars(2, 2), UpperCase, Col(parametro, "DIGITO_CONTA")},
    {"nome_empresa",          73, 102, Alpha,     ToWidth,     Cleaned,   Col(parametro, "RAZAO_SOCIAL_EMPRESA")},
};

// Positions 14 to 20 of both forms of segment A. The forms part at 21, where one names the bank
// and account and the other is blank.
const Fields<C> kInicioA = {
    {"segmento",              14,  14, Lit("A")},
    {"tipo_movimento",        15,  15, Lit("0")},
    {"instrucao",             16,  17, Lit("00")},
    {"camara",                18,  20, Alpha,     ToWidth,     AsStored,  Rule(&Camara)},
};

// Positions 44 to 177 of both forms of segment A. The payment date comes from the remittance and
// not from the item, and the real date and value go out as zeros. Amounts are written in cents
// without a separator: 1234.56 fills 120 to 134 as 000000000123456.
const Fields<C> kFavorecidoA = {
    {"nome_favorecido",       44,  73, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "RAZAO_SOCIAL_FAVORECIDO")},
    {"seu_numero",            74,  93, Alpha,     Uncut,       AsStored,  Rule(&SeuNumero)},
    {"data_pagamento",        94, 101, DDMMYYYY,  ToWidth,     AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
    {"moeda",                102, 104, Lit("BRL")},
    {"quantidade_moeda",     105, 119, Zeros},
    {"valor_pagamento",      120, 134, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"nosso_numero",         135, 154, Blank},
    {"data_real",            155, 162, Zeros},
    {"valor_real",           163, 177, Zeros},
};

// Positions 218 to 240 of both forms of segment A. The DOC and TED purposes are left uncut, so a
// code longer than its field is not silently shortened.
const Fields<C> kFimA = {
    {"finalidade_doc",       218, 219, Alpha,     Uncut,       AsStored,  Rule(&FinalidadeDoc)},
    {"finalidade_ted",       220, 224, Alpha,     Uncut,       AsStored,  Rule(&FinalidadeTed)},
    {"tipo_conta",           225, 226, Alpha,     ToWidth,     AsStored,  Rule(&TipoConta)},
    {"filler",               227, 229, Blank},
    {"aviso",                230, 230, Lit("0")},
    {"ocorrencias",          231, 240, Blank},
};

// Only the letter is common to the three forms of segment B: positions 15 to 17 are blank in the
// plain form and hold the key type in the PIX forms.
const Fields<C> kInicioB = {
    {"segmento",              14,  14, Lit("B")},
};

// Positions 18 to 32, alike in the three forms. What follows differs: 33 to 62 hold the street
// address in two forms and the QR code text in the third.
const Fields<C> kFavorecidoB = {
    {"tipo_favorecido",       18,  18, Alpha,     ToWidth,     AsStored,  PersonFlag(arquivo, "TIPO_PESSOA_FAVORECIDO")},
    {"cnpj_favorecido",       19,  32, Num,       ToWidth,     AsStored,  CnpjDigitsOf(arquivo, "CNPJ_FAVORECIDO")},
};

// The PIX form of segment B after position 62.
const Fields<C> kChavePixB = {
    {"informacao_pix",        63, 127, Alpha,     Uncut,       AsStored,  Col(arquivo, "INFORMACAO_PIX")},
    {"chave_pix",            128, 226, Alpha,     Uncut,       AsStored,  Col(arquivo, "CHAVE_PIX")},
    {"filler",               227, 240, Blank},
};

// Positions 14 to 17 of segment J, with or without a bar code. The J-52 records do not use this
// list because their instruction varies.
const Fields<C> kInicioJ = {
    {"segmento",              14,  14, Lit("J")},
    {"tipo_movimento",        15,  15, Lit("0")},
    {"instrucao",             16,  17, Lit("00")},
};

// Segment J after the bar code.
const Fields<C> kTituloJ = {
    {"nome_cedente",          62,  91, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "RAZAO_SOCIAL_FAVORECIDO")},
    {"vencimento",            92,  99, DDMMYYYY,  ToWidth,     AsStored,  Col(arquivo, "DATA_VENCIMENTO_ORIGINAL")},
    {"valor_titulo",         100, 114, Cents,     ToWidth,     AsStored,  Rule(&ValorNominal)},
    {"descontos",            115, 129, Cents,     ToWidth,     AsStored,  Rule(&Descontos)},
    {"acrescimos",           130, 144, Cents,     ToWidth,     AsStored,  Rule(&Acrescimos)},
    {"data_pagamento",       145, 152, DDMMYYYY,  ToWidth,     AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
    {"valor_pagamento",      153, 167, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"quantidade_moeda",     168, 182, Zeros},
    {"seu_numero",           183, 202, Alpha,     Uncut,       AsStored,  Rule(&SeuNumero)},
    {"nosso_numero",         203, 222, Blank},
    {"codigo_moeda",         223, 224, Num,       Uncut,       AsStored,  Col(arquivo, "CODIGO_INDICE")},
    {"filler",               225, 230, Blank},
    {"ocorrencias",          231, 240, Blank},
};

// J-52 carries the same letter as segment J; it is the "52" at 18 to 19 that tells them apart. The
// instruction at 16 to 17 is left to each record, since titles use 00 and the PIX forms 01.
const Fields<C> kInicioJ52 = {
    {"segmento",              14,  14, Lit("J")},
    {"filler",                15,  15, Blank},
};

// Segment J-52, the payer and the favoured, positions 18 to 131.
const Fields<C> kPagadorJ52 = {
    {"identificacao",         18,  19, Lit("52")},
    {"tipo_pagador",          20,  20, Alpha,     ToWidth,     AsStored,  PersonFlag(arquivo, "TIPO_PESSOA_PAGADOR")},
    {"inscricao_pagador",     21,  35, Num,       ToWidth,     AsStored,  CnpjDigitsOf(arquivo, "CNPJ_CPF_PAGADOR")},
    {"nome_pagador",          36,  75, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "RAZAO_SOCIAL_PAGADOR")},
    {"tipo_favorecido",       76,  76, Alpha,     ToWidth,     AsStored,  PersonFlag(arquivo, "TIPO_PESSOA_FAVORECIDO")},
    {"inscricao_favorecido",  77,  91, Num,       ToWidth,     AsStored,  CnpjDigitsOf(arquivo, "CNPJ_FAVORECIDO")},
    {"nome_favorecido",       92, 131, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "RAZAO_SOCIAL_FAVORECIDO")},
};

// Segment N, positions 14 to 132, and the batch's modality at 133 to 134.
const Fields<C> kInicioN = {
    {"segmento",              14,  14, Lit("N")},
    {"tipo_movimento",        15,  15, Lit("0")},
    {"instrucao",             16,  17, Lit("00")},
    {"seu_numero",            18,  37, Alpha,     Uncut,       AsStored,  Rule(&SeuNumero)},
    {"nosso_numero",          38,  57, Blank},
    {"nome_contribuinte",     58,  87, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "NOME_CONTRIBUINTE")},
    {"data_pagamento",        88,  95, DDMMYYYY,  ToWidth,     AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
    {"valor_pagamento",       96, 110, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"receita",              111, 116, Alpha,     ToWidth,     AsStored,  Col(arquivo, "CODIGO_RECEITA_TRIBUTO")},
    {"tipo_contribuinte",    117, 118, Num,       ToWidth,     AsStored,  Col(arquivo, "TIPO_CONTRIBUINTE")},
    {"id_contribuinte",      119, 132, Num,       ToWidth,     AsStored,  CnpjDigitsOf(arquivo, "ID_CONTRIBUINTE")},
};
// Kept apart from the common start because only DARF, GPS and DARF Simples take it as it is. DARJ
// has another field at 133, and GARE writes the modality there as a number.
const Fields<C> kTributoN = {
    {"tributo",              133, 134, Alpha,     ToWidth,     AsStored,  Col(lote, "MODALIDADE_PAGAMENTO")},
};
// The closing ten positions of segments O, W and N and of the batch trailer. Segments A and J list
// the same field in their own endings.
const Fields<C> kOcorrencias = {
    {"ocorrencias",          231, 240, Blank},
};

} // namespace

// First record of the file, with batch 0000 and record type 0. The pieces must meet without gap or
// overlap: 1-17, 18-32, 33-52, 53-102 and 103-240. The agreement code is written uncut over twenty
// positions here, while the batch header keeps only its first nine characters. The bank name
// literal carries its own trailing spaces to fill thirty positions.
const Bradesco240Record kHeaderArquivoBradesco240{"Bradesco CNAB 240, header de arquivo", 240, {{
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Lit("237")},
    {"lote",                   4,   7, Lit("0000")},
    {"tipo_registro",          8,   8, Lit("0")},
    {"filler",                 9,  17, Blank},
}, kInscricaoEmpresa, {
    {"convenio",              33,  52, Alpha,     Uncut,       AsStored,  Col(parametro, "CODIGO_CONVENIO_PAGAMENTO")},
}, kContaEmpresa, {
    {"nome_banco",           103, 132, Lit("BANCO BRADESCO                ")},
    {"filler",               133, 142, Blank},
    {"codigo_remessa",       143, 143, Lit("1")},
    {"data_geracao",         144, 151, DDMMYYYY,  ToWidth,     AsStored,  Today},
    {"hora_geracao",         152, 157, HHNNSS,    ToWidth,     AsStored,  Now},
    {"numero_pagamento",     158, 163, Num,       Uncut,       AsStored,  Col(pagamento, "NUMERO_PAGAMENTO")},
    {"versao_leiaute",       164, 166, Lit("089")},
    {"densidade",            167, 171, Lit("01600")},
    {"pix",                  172, 191, Alpha,     ToWidth,     AsStored,  Rule(&Pix)},
    {"reservado_banco",      192, 211, Blank},
    {"filler",               212, 240, Blank},
}}};

// Opens a batch with record type 1. The layout version at 14 to 16 follows from the modality at 12
// to 13, so the two cannot disagree. Purpose, modality and number come from the batch row, the
// company's data from the parameters. The postal code is already split into two columns here,
// unlike the supplier's in segment B.
const Bradesco240Record kHeaderLoteBradesco240{"Bradesco CNAB 240, header de lote", 240, {{
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Lit("237")},
    {"lote",                   4,   7, Num,       Uncut,       AsStored,  Col(lote, "NUMERO_LOTE")},
    {"tipo_registro",          8,   8, Lit("1")},
    {"operacao",               9,   9, Lit("C")},
    {"finalidade",            10,  11, Num,       Uncut,       AsStored,  Col(lote, "FINALIDADE_DOC")},
    {"modalidade",            12,  13, Num,       Uncut,       AsStored,  Col(lote, "MODALIDADE_PAGAMENTO")},
    {"versao_leiaute",        14,  16, Alpha,     ToWidth,     AsStored,  Rule(&VersaoLote)},
    {"filler",                17,  17, Blank},
}, kInscricaoEmpresa, {
    {"convenio",              33,  52, Alpha,     First(9),    AsStored,  Col(parametro, "CODIGO_CONVENIO_PAGAMENTO")},
}, kContaEmpresa, {
    {"mensagem",             103, 142, Blank},
    {"endereco",             143, 172, Alpha,     ToWidth,     Cleaned,   Col(parametro, "ENDERECO")},
    {"numero",               173, 177, Blank},
    {"complemento",          178, 192, Blank},
    {"cidade",               193, 212, Alpha,     ToWidth,     Cleaned,   Col(parametro, "CIDADE")},
    {"cep",                  213, 217, Num,       Uncut,       AsStored,  Col(parametro, "CEP")},
    {"complemento_cep",      218, 220, Num,       Uncut,       AsStored,  Col(parametro, "COMPLEMENTO_CEP")},
    {"uf",                   221, 222, Alpha,     ToWidth,     Cleaned,   Col(parametro, "UF")},
    {"forma_pagamento",      223, 224, Lit("01")},
    {"filler",               225, 240, Blank},
}}};

// First record of an item paid to an account. The account digit spreads over two positions: "12"
// puts 1 at 42 and 2 at 43, while "7" fills only 42. It is trimmed first, since a leading space
// would push the digit into the second position.
const Bradesco240Record kSegmentoABradesco240{"Bradesco CNAB 240, segmento A", 240, {kInicioSegmento, kInicioA, {
    // field               first last  kind       cut          treatment  value
    {"banco_favorecido",      21,  23, Num,       Uncut,       AsStored,  Col(arquivo, "CODIGO_BANCO_FORNECEDOR")},
    {"agencia_favorecido",    24,  28, Num,       Uncut,       AsStored,  Col(arquivo, "CODIGO_AGENCIA_FORNECEDOR")},
    {"digito_agencia",        29,  29, Alpha,     ToWidth,     AsStored,  Col(arquivo, "DIGITO_AGENCIA_FORNECEDOR")},
    {"conta_favorecido",      30,  41, Num,       Uncut,       AsStored,  Col(arquivo, "CONTA_CORRENTE")},
    {"digito_conta_1",        42,  42, Alpha,     Chars(1, 1), AsStored,  TrimmedCol(arquivo, "DIGITO_CONTA_CORRENTE")},
    {"digito_conta_2",        43,  43, Alpha,     Chars(2, 2), AsStored,  TrimmedCol(arquivo, "DIGITO_CONTA_CORRENTE")},
}, kFavorecidoA, {
    {"informacao_2",         178, 217, Blank},
}, kFimA}};

// For modalities 45 and 47. Bank, branch and account stay blank because the key in segment B names
// the destination, which is why the item check does not ask for an account in these modalities.
const Bradesco240Record kSegmentoAPixBradesco240{"Bradesco CNAB 240, segmento A (PIX)", 240, {kInicioSegmento, kInicioA, {
    // field               first last  kind       cut          treatment  value
    {"conta_favorecido",      21,  43, Blank},
}, kFavorecidoA, {
    {"informacao_pix",       178, 217, Alpha,     Uncut,       AsStored,  Col(arquivo, "INFORMACAO_PIX")},
}, kFimA}};

// Follows segment A for account payments, with the favoured's address and the breakdown of the
// amount. The deduction comes from the run's computed value, whereas rebate and interest are plain
// columns and the fine is sent as zeros. House number and complement stay blank.
const Bradesco240Record kSegmentoBBradesco240{"Bradesco CNAB 240, segmento B", 240, {kInicioSegmento, kInicioB, {
    // field               first last  kind       cut          treatment  value
    {"filler",                15,  17, Blank},
}, kFavorecidoB, {
    {"endereco",              33,  62, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "ENDERECO_FORNECEDOR")},
    {"numero",                63,  67, Blank},
    {"complemento",           68,  82, Blank},
    {"bairro",                83,  97, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "BAIRRO_FORNECEDOR")},
    {"cidade",                98, 117, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "CIDADE_FORNECEDOR")},
    {"cep",                  118, 122, Num,       Chars(1, 5), AsStored,  Rule(&CepFornecedor)},
    {"complemento_cep",      123, 125, Alpha,     Chars(6, 8), AsStored,  Rule(&CepFornecedor)},
    {"uf",                   126, 127, Alpha,     Uncut,       UpperCase, Col(arquivo, "UF_FORNECEDOR")},
    {"vencimento",           128, 135, DDMMYYYY,  ToWidth,     AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
    {"valor_documento",      136, 150, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"abatimento",           151, 165, Cents,     ToWidth,     AsStored,  Col(arquivo, "ABATIMENTO")},
    {"desconto",             166, 180, Cents,     ToWidth,     AsStored,  Rule(&Descontos)},
    {"mora",                 181, 195, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_MORA")},
    {"multa",                196, 210, Zeros},
    {"codigo_favorecido",    211, 225, Blank},
    {"aviso",                226, 226, Lit("0")},
    {"filler",               227, 240, Blank},
}}};

// Modality 45: the key type takes the three positions that are blank in the plain form, and from
// 63 on the PIX message and key replace the rest of the address and the amounts.
const Bradesco240Record kSegmentoBPixBradesco240{"Bradesco CNAB 240, segmento B (PIX)", 240,
                                                 {kInicioSegmento, kInicioB, {
    // field               first last  kind       cut          treatment  value
    {"tipo_chave",            15,  17, Alpha,     Uncut,       AsStored,  Col(arquivo, "TIPO_CHAVE")},
}, kFavorecidoB, {
    {"endereco",              33,  62, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "ENDERECO_FORNECEDOR")},
}, kChavePixB}};

// Modality 47: differs from the other PIX form only at 33 to 62, where the QR code text stands in
// place of the address.
const Bradesco240Record kSegmentoBQrCodeBradesco240{"Bradesco CNAB 240, segmento B (PIX QR code)", 240,
                                                    {kInicioSegmento, kInicioB, {
    // field               first last  kind       cut          treatment  value
    {"tipo_chave",            15,  17, Alpha,     Uncut,       AsStored,  Col(arquivo, "TIPO_CHAVE")},
}, kFavorecidoB, {
    {"pix_qrcode",            33,  62, Alpha,     Uncut,       AsStored,  Col(arquivo, "PIX_QRCODE")},
}, kChavePixB}};

// Modalities 30 and 31. The 44 positions of the bar code come from the run object, which GravaItem
// fills just before this record; without that step the field would show whatever the run object
// held before.
const Bradesco240Record kSegmentoJBradesco240{"Bradesco CNAB 240, segmento J", 240, {kInicioSegmento, kInicioJ, {
    // field               first last  kind       cut          treatment  value
    {"codigo_barras",         18,  61, Num,       Uncut,       Cleaned,   RunValue(&C::codigoBarras)},
}, kTituloJ}};

// A PIX payment has no bar code, so 18 to 61 are zeros and the run's value is not read. Modalities
// 45 and 47 both use this record; their J-52 records differ.
const Bradesco240Record kSegmentoJPixBradesco240{"Bradesco CNAB 240, segmento J (PIX)", 240, {kInicioSegmento, kInicioJ, {
    // field               first last  kind       cut          treatment  value
    {"codigo_barras",         18,  61, Zeros},
}, kTituloJ}};

// Companion of segment J for titles. After the payer and the favoured it adds a third party, the
// drawer, at 132 to 187: one position for the kind of person, fifteen for the inscription and
// forty for the name.
const Bradesco240Record kSegmentoJ52Bradesco240{"Bradesco CNAB 240, segmento J-52", 240, {kInicioSegmento, kInicioJ52, {
    // field               first last  kind       cut          treatment  value
    {"instrucao",             16,  17, Lit("00")},
}, kPagadorJ52, {
    {"tipo_sacador",         132, 132, Alpha,     ToWidth,     AsStored,  PersonFlag(arquivo, "TIPO_PESSOA_SACADOR")},
    {"inscricao_sacador",    133, 147, Num,       ToWidth,     AsStored,  CnpjDigitsOf(arquivo, "CNPJ_CPF_SACADOR")},
    {"nome_sacador",         148, 187, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "RAZAO_SOCIAL_SACADOR")},
    {"filler",               188, 240, Blank},
}}};

// Modality 45: instruction 01 and no drawer. The key has already gone out in segment B, so
// everything after the favoured is blank.
const Bradesco240Record kSegmentoJ52PixBradesco240{"Bradesco CNAB 240, segmento J-52 (PIX)", 240,
                                                   {kInicioSegmento, kInicioJ52, {
    // field               first last  kind       cut          treatment  value
    {"instrucao",             16,  17, Lit("01")},
}, kPagadorJ52, {
    {"filler",               132, 240, Blank},
}}};

// Modality 47: the 109 positions after the favoured, blank in the other PIX form, are split into
// 79 for the QR code text and 30 for the key. Both are uncut, so neither is shortened silently.
const Bradesco240Record kSegmentoJ52QrCodeBradesco240{"Bradesco CNAB 240, segmento J-52 (PIX QR code)", 240,
                                                      {kInicioSegmento, kInicioJ52, {
    // field               first last  kind       cut          treatment  value
    {"instrucao",             16,  17, Lit("01")},
}, kPagadorJ52, {
    {"pix_qrcode",           132, 210, Alpha,     Uncut,       AsStored,  Col(arquivo, "PIX_QRCODE")},
    {"chave_pix",            211, 240, Alpha,     Uncut,       AsStored,  Col(arquivo, "CHAVE_PIX")},
}}};

// For modality 11. Unlike segment J, it reads the bar code straight from a column, so nothing has
// to be prepared in the run object. Due and payment dates are the item's BOLETO columns and not
// the remittance date, and NOSSO_NUMERO is written here although segments A, J and N leave it
// blank.
const Bradesco240Record kSegmentoOBradesco240{"Bradesco CNAB 240, segmento O", 240, {kInicioSegmento, {
    // field               first last  kind       cut          treatment  value
    {"segmento",              14,  14, Lit("O")},
    {"tipo_movimento",        15,  15, Lit("0")},
    {"instrucao",             16,  17, Lit("00")},
    {"codigo_barras",         18,  61, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "CODIGO_BARRA_BOLETO")},
    {"nome_concessionaria",   62,  91, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "RAZAO_SOCIAL_FAVORECIDO")},
    {"vencimento",            92,  99, DDMMYYYY,  ToWidth,     AsStored,  Col(arquivo, "DATA_VENCIMENTO_BOLETO")},
    {"data_pagamento",       100, 107, DDMMYYYY,  ToWidth,     AsStored,  Col(arquivo, "DATA_PAGAMENTO_BOLETO")},
    {"valor_pagamento",      108, 122, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"seu_numero",           123, 142, Alpha,     Uncut,       AsStored,  Rule(&SeuNumero)},
    {"nosso_numero",         143, 162, Alpha,     ToWidth,     AsStored,  Col(arquivo, "NOSSO_NUMERO")},
    {"filler",               163, 230, Blank},
}, kOcorrencias}};

// Written right after segment O when the item is an FGTS payment, and numbered as a record of its
// own. The field name "filler" appears twice in a row, so names within a record are not unique and
// cannot serve as keys.
const Bradesco240Record kSegmentoWBradesco240{"Bradesco CNAB 240, segmento W", 240, {kInicioSegmento, {
    // field               first last  kind       cut          treatment  value
    {"segmento",              14,  14, Lit("W")},
    {"complemento",           15,  15, Lit("1")},
    {"uso_informacoes",       16,  16, Lit("1")},
    {"informacao_1",          17,  96, Blank},
    {"informacao_2",          97, 176, Blank},
    {"identificador",        177, 178, Lit("01")},
    {"receita",              179, 184, Alpha,     ToWidth,     AsStored,  Col(arquivo, "CODIGO_RECEITA_TRIBUTO")},
    {"tipo_contribuinte",    185, 186, Alpha,     ToWidth,     AsStored,  Col(arquivo, "TIPO_CONTRIBUINTE")},
    {"id_contribuinte",      187, 200, Alpha,     ToWidth,     AsStored,  Rule(&IdContribuinte)},
    {"id_fgts",              201, 216, Alpha,     ToWidth,     AsStored,  Col(arquivo, "ID_FGTS")},
    {"lacre",                217, 225, Num,       ToWidth,     AsStored,  Col(arquivo, "NUMERO_LACRE_CONECT_SOCIAL")},
    {"digito_lacre",         226, 227, Num,       ToWidth,     AsStored,  Col(arquivo, "DIGITO_LACRE_CONECT_SOCIAL")},
    {"filler",               228, 228, Blank},
    {"filler",               229, 230, Blank},
}, kOcorrencias}};

// Modality 16. The period comes from EXERCICIO, as in the other tax segments, but has eight
// positions here and in DARF Simples against six in GPS, DARJ and GARE.
const Bradesco240Record kSegmentoNDarfBradesco240{"Bradesco CNAB 240, segmento N (DARF)", 240,
                                                  {kInicioSegmento, kInicioN, kTributoN, {
    // field               first last  kind       cut          treatment  value
    {"periodo_apuracao",     135, 142, Num,       ToWidth,     AsStored,  Col(arquivo, "EXERCICIO")},
    {"numero_referencia",    143, 159, Alpha,     ToWidth,     AsStored,  Col(arquivo, "NUMERO_REFERENCIA_TRIBUTO")},
    {"valor_principal",      160, 174, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"valor_multa",          175, 189, Cents,     ToWidth,     AsStored,  Col(arquivo, "MULTA")},
    {"valor_juros_encargos", 190, 204, Cents,     ToWidth,     AsStored,  Rule(&Encargos)},
    {"vencimento",           205, 212, DDMMYYYY,  ToWidth,     AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
    {"filler",               213, 230, Blank},
}, kOcorrencias}};

// Modality 17. Other entities' amounts have their own field at 156 to 170, so they are not merged
// into a charges field, and the monetary update always goes out as fifteen zeros.
const Bradesco240Record kSegmentoNGpsBradesco240{"Bradesco CNAB 240, segmento N (GPS)", 240,
                                                 {kInicioSegmento, kInicioN, kTributoN, {
    // field               first last  kind       cut          treatment  value
    {"competencia",          135, 140, Num,       ToWidth,     AsStored,  Col(arquivo, "EXERCICIO")},
    {"valor_tributo",        141, 155, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"outras_entidades",     156, 170, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_OUTRAS_ENTIDADES")},
    {"atualizacao",          171, 185, Lit("000000000000000")},
    {"filler",               186, 230, Blank},
}, kOcorrencias}};

// Modality 18. In place of DARF's reference number it carries the accumulated gross revenue and a
// percentage worked out by a rule, and it has no due date. The percentage is rounded half to even
// and fills seven positions uncut.
const Bradesco240Record kSegmentoNDarfSimplesBradesco240{"Bradesco CNAB 240, segmento N (DARF Simples)", 240,
                                                         {kInicioSegmento, kInicioN, kTributoN, {
    // field               first last  kind       cut          treatment  value
    {"periodo_apuracao",     135, 142, Num,       ToWidth,     AsStored,  Col(arquivo, "EXERCICIO")},
    {"receita_bruta",        143, 157, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_RECEITA_BRUTA_ACUMULADA")},
    {"percentual",           158, 164, HalfEven,  Uncut,       AsStored,  Rule(&PercentualSimplesBradesco240)},
    {"valor_principal",      165, 179, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"valor_multa",          180, 194, Cents,     ToWidth,     AsStored,  Col(arquivo, "MULTA")},
    {"valor_juros_encargos", 195, 209, Cents,     ToWidth,     AsStored,  Rule(&Encargos)},
    {"filler",               210, 230, Blank},
}, kOcorrencias}};

// Modality 21. The state inscription starts at 133, where other taxes show the modality, so the
// shared tribute field is left out. Inscription and title number are reduced to their digits:
// 12.345.67-8 is written as 12345678. Only VALOR_MORA goes into the interest field.
const Bradesco240Record kSegmentoNDarjBradesco240{"Bradesco CNAB 240, segmento N (DARJ)", 240,
                                                  {kInicioSegmento, kInicioN, {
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

// The record SegmentoN falls back on, used for 22, 23 and 24. Charges and fine have fourteen
// positions here, one fewer than the amounts of the other tax segments; widening either would push
// the fields after it out of place, since a single blank separates the fine from the closing field
// at 231.
const Bradesco240Record kSegmentoNGareBradesco240{"Bradesco CNAB 240, segmento N (GARE)", 240,
                                                  {kInicioSegmento, kInicioN, {
    // field               first last  kind       cut          treatment  value
    {"tributo",              133, 134, Num,       ToWidth,     AsStored,  Col(lote, "MODALIDADE_PAGAMENTO")},
    {"vencimento",           135, 142, DDMMYYYY,  ToWidth,     AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
    {"inscricao_estadual",   143, 154, Num,       ToWidth,     AsStored,  DigitsOf(arquivo, "INSCRICAO_ESTADUAL_TRIBUTO")},
    {"divida_ativa",         155, 167, Num,       ToWidth,     AsStored,  DigitsOf(arquivo, "CODIGO_DIVIDA_ATIVA")},
    {"periodo_referencia",   168, 173, Num,       ToWidth,     AsStored,  Col(arquivo, "EXERCICIO")},
    {"parcela_notificacao",  174, 186, Num,       ToWidth,     AsStored,  DigitsOf(arquivo, "NUMERO_PARCELA_NOTIFICACAO")},
    {"valor_receita",        187, 201, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"valor_juros_encargos", 202, 215, Cents,     ToWidth,     AsStored,  Rule(&Encargos)},
    {"valor_multa",          216, 229, Cents,     ToWidth,     AsStored,  Col(arquivo, "MULTA")},
    {"filler",               230, 230, Blank},
}, kOcorrencias}};

// Closes a batch with record type 5. Count and total are running values of the batch, so this must
// be written after its last item. The total has eighteen positions, three more than an item's
// amount: 1500.00 is written as 000000000000150000.
const Bradesco240Record kTrailerLoteBradesco240{"Bradesco CNAB 240, trailer de lote", 240, {{
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Lit("237")},
    {"lote",                   4,   7, Num,       Uncut,       AsStored,  Col(lote, "NUMERO_LOTE")},
    {"tipo_registro",          8,   8, Lit("5")},
    {"filler",                 9,  17, Blank},
    {"quantidade_registros",  18,  23, Num,       Uncut,       AsStored,  RunValue(&C::qtdeLote)},
    {"valor_lote",            24,  41, Cents,     ToWidth,     AsStored,  RunValue(&C::valorLote)},
    {"quantidade_moedas",     42,  59, Zeros},
    {"numero_aviso",          60,  65, Lit("000000")},
    {"filler",                66, 230, Blank},
}, kOcorrencias}};

// Closes the file with the fixed batch number 9999 and record type 9. The number of batches is
// read from the QTDE_LOTES column of the batch dataset, while the number of records is the run's
// own counter.
const Bradesco240Record kTrailerArquivoBradesco240{"Bradesco CNAB 240, trailer de arquivo", 240, {{
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Lit("237")},
    {"lote",                   4,   7, Lit("9999")},
    {"tipo_registro",          8,   8, Lit("9")},
    {"filler",                 9,  17, Blank},
    {"quantidade_lotes",      18,  23, Num,       Uncut,       AsStored,  Col(lote, "QTDE_LOTES")},
    {"quantidade_registros",  24,  29, Num,       Uncut,       AsStored,  RunValue(&C::qtdeGerada)},
    {"quantidade_contas",     30,  35, Lit("000000")},
    {"filler",                36, 240, Blank},
}}};
// clang-format on

std::string VersaoLoteBradesco240(const std::string& modalidade) {
    // Credits to an account or by PIX, the modalities whose first record is segment A. The text
    // must match exactly, so "1" is not taken for "01".
    if (Uma(modalidade, {"01", "02", "03", "41", "43", "44", "45", "47"})) return "045";
    // Titles with a bar code, written as segments J and J-52.
    if (Uma(modalidade, {"30", "31"})) return "040";
    // Utility bills and taxes, written as segment O or N. Modality 11 is the only one here that
    // does not go through SegmentoN.
    if (Uma(modalidade, {"11", "16", "17", "18", "21", "22", "23", "24"})) return "012";
    // The item check takes the empty result as a modality the file cannot carry. Adding a modality
    // above therefore also admits it, and GravaItem then needs a branch for it, or it is written
    // as a GARE tax.
    return {};
}

// The rate that DARF Simples shows at 158 to 164, worked out from the item's row and its gross
// amount. It is returned as a plain number; rounding and padding are left to the field's kind.
double PercentualSimplesBradesco240(const C& c) {
    return PercentualDaReceitaBruta(*c.arquivo, SeuNumero(c), Valor(c.arquivo, "VALOR_BRUTO"));
}

const ColunasCnpj& ColunasCnpjBradesco240() {
    // Built once, on the first call, and shared afterwards. The columns are gathered from the
    // records listed here, so a new record with a CNPJ field must be added to the list, or its
    // column is absent from the set the pipeline receives. The list holds addresses, which stay
    // valid because the records live as long as the program.
    static const ColunasCnpj colunas = ColunasCnpjDe<Bradesco240>({&kHeaderArquivoBradesco240,
                                                                   &kHeaderLoteBradesco240,
                                                                   &kSegmentoABradesco240,
                                                                   &kSegmentoAPixBradesco240,
                                                                   &kSegmentoBBradesco240,
                                                                   &kSegmentoBPixBradesco240,
                                                                   &kSegmentoBQrCodeBradesco240,
                                                                   &kSegmentoJBradesco240,
                                                                   &kSegmentoJPixBradesco240,
                                                                   &kSegmentoJ52Bradesco240,
                                                                   &kSegmentoJ52PixBradesco240,
                                                                   &kSegmentoJ52QrCodeBradesco240,
                                                                   &kSegmentoOBradesco240,
                                                                   &kSegmentoWBradesco240,
                                                                   &kSegmentoNDarfBradesco240,
                                                                   &kSegmentoNGpsBradesco240,
                                                                   &kSegmentoNDarfSimplesBradesco240,
                                                                   &kSegmentoNDarjBradesco240,
                                                                   &kSegmentoNGareBradesco240,
                                                                   &kTrailerLoteBradesco240,
                                                                   &kTrailerArquivoBradesco240});
    return colunas;
}

} // namespace payment_files
