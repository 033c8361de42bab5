// The Citibank records, field by field. Fields are cut only where the bank's table names a count of first
// characters; the others are written whole.
#include "payment_files/citibank_records.h"

#include "base/text_routines.h"
#include "platform/db/field.h"

namespace payment_files {

namespace {

using S = Citibank;

// Describes the PAY and TRL lines as tables in which each field has its columns, its kind and the
// source of its value. Both PAY records are assembled from the same opening, middle and closing
// pieces and differ in the two account blocks between them, at 313 to 338 and 434 to 445. The
// sources are pointers to members of Citibank, so the tables hold no payment data and read the
// state given when a line is written. The shared pieces must stay defined above the records that
// are built from them.
constexpr auto parametro = &S::parametro;
constexpr auto pagamento = &S::pagamento;
// The dataset pointers are null in a new Citibank, so a writer has to set them before it writes a
// record. This one also has to stand on the item whose line is being written.
constexpr auto arquivo = &S::arquivo;

// A rule instead of a plain column, because the postal code passes through NumeroZeros8 before the
// field takes its first eight characters for columns 294 to 301.
std::string Cep(const S& s) { return base::NumeroZeros8(s.arquivo->FieldByName("CEP_FORNECEDOR").AsString()); }

// clang-format off
// Positions 1 to 312 of every "PAY" line.
const Fields<S> kInicioPagamento = {
    // field               first last  kind        cut          treatment  value
    {"tipo_registro",          1,   3, Lit("PAY")},
    {"constante",              4,   6, Lit("076")},
    {"conta_pagadora",         7,  16, Num,        First(10),   AsStored,  Col(parametro, "NUMERO_CONTA")},
    {"data_pagamento",        17,  22, YYMMDD,     ToWidth,     AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
    {"compensacao",           23,  25, Num,        First(3),    AsStored,  Col(arquivo, "CODIGO_COMPENSACAO")},
    {"referencia",            26,  40, Num,        Uncut,       AsStored,  TrimmedCol(arquivo, "SEQUENCIAL_ITEM_PAGAMENTO")},
    {"sequencia",             41,  48, Num,        Uncut,       AsStored,  RunValue(&S::sequencia)},
    {"inscricao_favorecido",  49,  62, Num,        First(14),   AsStored,  CnpjDigitsOf(arquivo, "CNPJ_FAVORECIDO")},
    {"moeda",                 63,  65, Lit("BRL")},
    {"filler",                66,  75, Blank},
    {"valor",                 76,  90, Cents,      Uncut,       AsStored,  RunValue(&S::valorDocumento)},
    {"zeros",                 91,  96, Lit("000000")},
    {"filler",                97, 126, Blank},
    {"filler",               127, 156, Blank},
    {"zeros",                157, 162, Lit("000000")},
    {"tipo_documento",       163, 164, Num,        Uncut,       AsStored,  TrimmedCol(arquivo, "TIPO_DOCUMENTO")},
    {"constante",            165, 166, Lit("01")},
    {"nome_favorecido",      167, 246, Alpha,      First(80),   Cleaned,   Col(arquivo, "RAZAO_SOCIAL_FAVORECIDO")},
    {"endereco",             247, 276, Alpha,      First(30),   Cleaned,   Col(arquivo, "ENDERECO_FORNECEDOR")},
    {"cidade",               277, 291, Alpha,      First(15),   Cleaned,   Col(arquivo, "CIDADE_FORNECEDOR")},
    {"uf",                   292, 293, Alpha,      First(2),    Cleaned,   Col(arquivo, "UF_FORNECEDOR")},
    {"cep",                  294, 301, Num,        First(8),    AsStored,  Rule(&Cep)},
    {"zeros",                302, 312, Lit("00000000000")},
};

// Positions 339 to 433, between the two account blocks.
const Fields<S> kMeioPagamento = {
    {"filler",               339, 339, Blank},
    {"constante",            340, 341, Lit("01")},
    {"filler",               342, 371, Blank},
    {"filler",               372, 386, Blank},
    {"filler",               387, 388, Blank},
    {"zeros",                389, 398, Lit("0000000000")},
    {"zeros",                399, 418, Lit("00000000000000000000")},
    {"zeros",                419, 433, Lit("000000000000000")},
};

// Positions 446 to 600: the cheque's branch and the boleto's linha digitável.
const Fields<S> kFimPagamento = {
    {"filial_destino",       446, 448, Num,        First(3),    AsStored,  Col(arquivo, "CODIGO_FILIAL")},
    {"linha_digitavel",      449, 498, Num,        First(50),   AsStored,  Col(arquivo, "LINHA_DIGITAVEL_BOLETO")},
    {"filler",               499, 503, Blank},
    {"filler",               504, 548, Blank},
    {"filler",               549, 600, Blank},
};

} // namespace

// The bank, agency and account go in the first block, and the Citibank block is filled with zeros.
// The five pieces must add up to the declared length: 312 + 26 + 95 + 12 + 155 = 600 columns, so a
// field widened in one of them has to be balanced by another.
const CitibankRecord kPagamentoOutroBanco{"Citibank, PAY (conta em outro banco)", 600, {kInicioPagamento, {
    // field               first last  kind        cut          treatment  value
    {"banco_favorecido",     313, 315, Num,        First(3),    AsStored,  Col(arquivo, "CODIGO_BANCO_FORNECEDOR")},
    {"agencia_favorecido",   316, 319, Num,        First(4),    AsStored,  Col(arquivo, "CODIGO_AGENCIA_FORNECEDOR")},
    {"filler",               320, 323, Blank},
    {"conta_favorecido",     324, 338, Num,        First(15),   AsStored,  Col(arquivo, "CONTA_CORRENTE")},
}, kMeioPagamento, {
    {"conta_citibank",       434, 443, Lit("0000000000")},
    {"indicador_citibank",   444, 445, Lit("00")},
}, kFimPagamento}};

// Mirror of the other form over the same columns: the first block gets zeros and blanks, and
// CONTA_CORRENTE moves to 434 to 443 with indicator 01. The account has ten columns here instead
// of fifteen, so 123456789012 is cut to 1234567890.
const CitibankRecord kPagamentoCitibank{"Citibank, PAY (conta no Citibank)", 600, {kInicioPagamento, {
    // field               first last  kind        cut          treatment  value
    {"banco_agencia",        313, 319, Lit("0000000")},
    {"filler",               320, 323, Blank},
    {"conta_favorecido",     324, 338, Lit("000000000000000")},
}, kMeioPagamento, {
    {"conta_citibank",       434, 443, Num,        First(10),   AsStored,  Col(arquivo, "CONTA_CORRENTE")},
    {"indicador_citibank",   444, 445, Lit("01")},
}, kFimPagamento}};

// Both quantity fields repeat QTD_PAGAMENTOS from the item query, not a count kept by the writer.
// The total is the running sum of VALOR_BRUTO, so this record is right only after the last PAY
// line, and it differs from the sum of the PAY amounts when additions and deductions do not cancel
// out.
const CitibankRecord kTrailerCitibank{"Citibank, TRL", 100, {{
    // field               first last  kind        cut          treatment  value
    {"tipo_registro",          1,   3, Lit("TRL")},
    {"quantidade",             4,  18, Num,        First(15),   AsStored,  Col(arquivo, "QTD_PAGAMENTOS")},
    {"valor_total",           19,  33, Cents,      Uncut,       AsStored,  RunValue(&S::valorPagar)},
    {"zeros",                 34,  48, Lit("000000000000000")},
    {"quantidade",            49,  63, Num,        First(15),   AsStored,  Col(arquivo, "QTD_PAGAMENTOS")},
    {"filler",                64, 100, Blank},
}}};
// clang-format on

const ColunasCnpj& ColunasCnpjCitibank() {
    // Built on the first call and shared by later ones. A record added to this layout must also be
    // listed here, or its CNPJ columns escape the check; at present the one such column is
    // CNPJ_FAVORECIDO, in the opening piece of both PAY records.
    static const ColunasCnpj colunas =
        ColunasCnpjDe<Citibank>({&kPagamentoOutroBanco, &kPagamentoCitibank, &kTrailerCitibank});
    return colunas;
}

} // namespace payment_files
