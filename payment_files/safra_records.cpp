// The Safra 400 records, field by field, and the rules of the values that are no plain column. Detail
// amounts are x 100 masks; the trailer's total is formatted "0.00" with the first comma deleted.
#include "payment_files/safra_records.h"

#include "payment_files/fill_routines.h"
#include "payment_files/item_columns.h"
#include "platform/db/field.h"
#include "platform/rtl/text.h"

namespace payment_files {

namespace {

using S = Safra;

// These are pointers to members of Safra, not datasets, so the constant tables below can be built
// before any writer exists. Composing a record applies them to the writer's state, which means
// that the datasets must be set and standing on the right row, and the working values computed,
// before that moment.
constexpr auto parametro = &S::parametro;
constexpr auto pagamento = &S::pagamento;
constexpr auto arquivo = &S::arquivo;

// Reads from the item's dataset. The qualified call is needed because this overload hides the
// namespace's own Texto inside the unnamed namespace.
std::string Texto(const S& s, const char* name) { return payment_files::Texto(*s.arquivo, name); }
// The test is for null, so a name that is stored but blank still counts as a payee. Nome,
// Inscricao and TipoPessoa all ask this one question, which keeps name, number and kind of person
// on the same party.
bool Favorecido(const S& s) { return !s.arquivo->FieldByName("RAZAO_SOCIAL_FAVORECIDO").IsNull(); }

// The modality is the text searched for and the list is the text searched in: "DOC" is found in
// "CC, DOC, TED", and so is the single letter "C". The value is not trimmed, so "TED " with a
// trailing blank is not found. An empty modality is turned away before the search.
bool Dentro(const std::string& modalidade, const char* texto) {
    return !modalidade.empty() && rtl::Pos(modalidade, texto) > 0;
}

// The item's reference for the return file: TIPO and SEQUENCIAL_ITEM_PAGAMENTO zero-filled to 24.
std::string SeuNumero(const S& s) {
    // With a one-character TIPO the result is 25 characters, exactly columns 38 to 62: "D" and
    // item 123 give "D", 21 zeros and "123". The number is trimmed first so that stray blanks do
    // not take the place of zeros.
    return Texto(s, "TIPO") + ZerosEsquerda(rtl::Trim(Texto(s, "SEQUENCIAL_ITEM_PAGAMENTO")), 24);
}
// Follows the same choice of party as Nome. A change to one of them has to be made in the other,
// or the detail would pair one party's number with the other's name.
std::string Inscricao(const S& s) { return Texto(s, Favorecido(s) ? "CPF_FAVORECIDO" : "CPF_FORNECEDOR"); }
std::string NumeroTitulo(const S& s) { return NumeroTituloDez(Texto(s, "NUMERO_TITULO")); }

// Cheques and boletos leave column 107 blank. For the account group "F" gives "1", and any other
// value, an empty one included, gives "2".
std::string TipoPessoa(const S& s) {
    if (!Dentro(Texto(s, "MODALIDADE_PAGAMENTO"), "CC, DOC, TED")) return " ";
    return Texto(s, Favorecido(s) ? "TIPO_PESSOA_FAVORECIDO" : "TIPO_PESSOA") == "F" ? "1" : "2";
}

// Account credits and cheques pay VALOR_BRUTO; boletos their document value.
db::Decimal ValorDetalhe(const S& s) {
    // The list joins the account and cheque groups of GrupoDaModalidade, so a modality added to
    // either group there has to be added here too, or its detail would carry the boleto amount.
    const db::Decimal bruto = Quantia(s.arquivo, "VALOR_BRUTO");
    if (Dentro(Texto(s, "MODALIDADE_PAGAMENTO"), "CC, DOC, TED, CHQ")) return bruto;
    // Works back from the amount paid to the amount of the title: 105.00 paid with additions of
    // 10.00 and deductions of 5.00 gives 105.00 - 10.00 + 5.00 = 100.00. The writer must have set
    // both working values for the current item before this runs.
    return bruto - s.acrescimos + s.descontos;
}

std::string Nome(const S& s) { return Texto(s, Favorecido(s) ? "RAZAO_SOCIAL_FAVORECIDO" : "RAZAO_SOCIAL_FORNECEDOR"); }
// Drops the first 15 characters and keeps the rest; 1000 is merely a length beyond the end. A
// number of 20 characters leaves its last 5, and one of 15 or fewer leaves an empty text.
std::string NossoNumero(const S& s) { return rtl::Copy(Texto(s, "NOSSO_NUMERO"), 16, 1000); }
db::Decimal Acrescimos(const S& s) { return s.acrescimos; }
db::Decimal Descontos(const S& s) { return s.descontos; }

// clang-format off
// Positions 1 to 142 of every detail.
const Fields<S> kInicioDetalhe = {
    // field               first last  kind        cut          treatment  value
    {"tipo_registro",          1,   1, Lit("1")},
    {"tipo_inscricao",         2,   3, Num,        Uncut,       AsStored,  Col(parametro, "TIPO_INSCRICAO_EMPRESA")},
    {"cnpj_empresa",           4,  17, Num,        First(14),   AsStored,  CnpjDigitsOf(parametro, "CNPJ_EMPRESA")},
    {"codigo_empresa",        18,  25, Num,        First(8),    AsStored,  Col(parametro, "IDENTIFICACAO_EMPRESA")},
    {"filler",                26,  28, Blank},
    {"agencia",               29,  35, Num,        First(7),    AsStored,  Col(parametro, "CODIGO_AGENCIA")},
    {"filler",                36,  37, Blank},
    {"uso_empresa",           38,  62, Alpha,      Uncut,       AsStored,  Rule(&SeuNumero)},
    {"inscricao_favorecido",  63,  76, Num,        First(14),   AsStored,  Rule(&Inscricao)},
    {"tipo_documento",        77,  79, Alpha,      Uncut,       Cleaned,   Col(arquivo, "TIPO_DOCUMENTO")},
    {"numero_documento",      80,  89, Alpha,      ToWidth,     AsStored,  Rule(&NumeroTitulo)},
    {"codigo_operacao",       90,  90, Lit("1")},
    {"filler",                91, 106, Blank},
    {"tipo_pessoa",          107, 107, Alpha,      ToWidth,     AsStored,  Rule(&TipoPessoa)},
    {"identificacao",        108, 108, Lit("C")},
    {"forma_pagamento",      109, 110, Num,        Uncut,       AsStored,  Col(arquivo, "INDICATIVO_FORMA_PAGAMENTO")},
    {"numero_titulo",        111, 120, Num,        Uncut,       AsStored,  Col(arquivo, "SEQUENCIAL_TITULO_PAGAR")},
    {"data_vencimento",      121, 126, DDMMYY,     ToWidth,     AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
    {"valor_titulo",         127, 139, Cents,      First(13),   AsStored,  Rule(&ValorDetalhe)},
    {"modalidade",           140, 142, Alpha,      First(3),    AsStored,  Col(arquivo, "MODALIDADE_PAGAMENTO")},
};

// A table of its own because the fields stand in position order and this one falls between two
// stretches that differ by group. Each detail fills 143 to 263 before it and resumes at 294.
const Fields<S> kNomeFavorecido = {
    {"nome_favorecido",      264, 293, Alpha,      ToWidth,     Cleaned,   Rule(&Nome)},
};

// The payment date, its amount and currency, positions 361 to 383.
const Fields<S> kPagamento = {
    {"data_pagamento",       361, 366, DDMMYY,     ToWidth,     AsStored,  Col(arquivo, "DATA_PAGAMENTO_SEM_FORMATO")},
    {"valor_pagamento",      367, 379, Cents,      First(13),   AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"moeda",                380, 383, Lit("R$  ")},
};

// Closes each detail with the state's current sequence number. Together the shared tables cover 1
// to 142, 264 to 293, 361 to 383 and 395 to 400, so a new detail kind has to fill 143 to 263, 294
// to 360 and 384 to 394 itself, without gaps or overlaps.
const Fields<S> kFimDetalhe = {
    {"sequencia",            395, 400, Num,        ToWidth,     AsStored,  RunValue(&S::sequencia)},
};

} // namespace

// The order of the tests matters for partial texts: "C" occurs in both lists and is taken as an
// account credit, while "H" occurs just in "CHQ". A numeric modality such as "30" is in neither
// and becomes a boleto.
GrupoSafra GrupoDaModalidade(const std::string& modalidade) {
    if (Dentro(modalidade, "CC, DOC, TED")) return GrupoSafra::Conta;
    if (Dentro(modalidade, "CHQ")) return GrupoSafra::Cheque;
    return GrupoSafra::Boleto;
}

// The header's own sequence is the literal 000001, so it does not depend on the state's counter,
// unlike the details and the trailer. Literals must have the width of their columns: "PAGTOS
// FORNECED" is 15 characters for 12 to 26.
const SafraRecord kHeaderSafra{"Safra 400, header", 400, {{
    // field               first last  kind        cut          treatment  value
    {"tipo_registro",          1,   1, Lit("0")},
    {"codigo_remessa",         2,   2, Lit("1")},
    {"literal_remessa",        3,   9, Lit("REMESSA")},
    {"codigo_servico",        10,  11, Lit("11")},
    {"literal_servico",       12,  26, Lit("PAGTOS FORNECED")},
    {"codigo_empresa",        27,  34, Num,        First(8),    AsStored,  Col(parametro, "IDENTIFICACAO_EMPRESA")},
    {"tipo_empresa",          35,  35, Lit("S")},
    {"filler",                36,  37, Blank},
    {"agencia",               38,  44, Num,        First(7),    AsStored,  Col(parametro, "CODIGO_AGENCIA")},
    {"filler",                45,  46, Blank},
    {"nome_empresa",          47,  76, Alpha,      ToWidth,     Cleaned,   Col(parametro, "RAZAO_SOCIAL_EMPRESA")},
    {"codigo_banco",          77,  79, Num,        First(3),    AsStored,  Col(parametro, "CODIGO_BANCO")},
    {"nome_banco",            80,  94, Alpha,      ToWidth,     Cleaned,   Col(parametro, "BANCO")},
    {"data_gravacao",         95, 100, DDMMYY,     ToWidth,     AsStored,  Today},
    {"filler",               101, 387, Blank},
    {"tipo_arquivo",         388, 388, Lit("S")},
    {"numero_remessa",       389, 394, Num,        First(6),    AsStored,  Col(pagamento, "NUMERO_PAGAMENTO")},
    {"sequencia",            395, 400, Lit("000001")},
}}};

// The one detail that names the payee's branch, account, ISPB and branch digit. Columns 248 to 263
// and 348 to 360, where the boleto detail puts its second bank code, discount and additions, are
// zeros here, in keeping with ValorDetalhe, which returns the gross amount for this group.
const SafraRecord kDetalheContaSafra{"Safra 400, detalhe de crédito em conta (CC, DOC, TED)", 400, {kInicioDetalhe, {
    // field               first last  kind        cut          treatment  value
    {"banco_favorecido",     143, 145, Num,        Uncut,       AsStored,  Col(arquivo, "CODIGO_BANCO_FORNECEDOR")},
    {"agencia_favorecido",   146, 152, Num,        First(7),    AsStored,  Col(arquivo, "CODIGO_AGENCIA_FORNECEDOR")},
    {"zeros",                153, 155, Lit("000")},
    {"conta_favorecido",     156, 165, Num,        First(10),   AsStored,  Col(arquivo, "CONTA_CORRENTE")},
    {"filler",               166, 185, Blank},
    {"agencia_empresa",      186, 192, Num,        First(7),    AsStored,  Col(parametro, "CODIGO_AGENCIA")},
    {"filler",               193, 208, Blank},
    {"ispb",                 209, 216, Num,        First(8),    AsStored,  Col(arquivo, "CODIGO_ISPB")},
    {"filler",               217, 247, Blank},
    {"zeros",                248, 263, Lit("0000000000000000")},
}, kNomeFavorecido, {
    {"filler",               294, 347, Blank},
    {"zeros",                348, 360, Lit("0000000000000")},
}, kPagamento, {
    {"filler",               384, 391, Blank},
    {"digito_agencia",       392, 392, Alpha,      First(1),    AsStored,  Col(arquivo, "DIGITO_AGENCIA_FORNECEDOR")},
    {"filler",               393, 394, Blank},
}, kFimDetalhe}};

// A cheque has no destination account, so one literal of 23 zeros covers the bank, branch,
// separator and account columns of the account detail (3 + 7 + 3 + 10). The paying branch at 186
// to 192 is zeros as well, unlike in the other two details.
const SafraRecord kDetalheChequeSafra{"Safra 400, detalhe de cheque (CHQ)", 400, {kInicioDetalhe, {
    // field               first last  kind        cut          treatment  value
    {"zeros",                143, 165, Lit("00000000000000000000000")},
    {"filler",               166, 185, Blank},
    {"zeros",                186, 192, Lit("0000000")},
    {"filler",               193, 247, Blank},
    {"zeros",                248, 263, Lit("0000000000000000")},
}, kNomeFavorecido, {
    {"filler",               294, 347, Blank},
    {"zeros",                348, 360, Lit("0000000000000")},
}, kPagamento, {
    {"filler",               384, 394, Blank},
}, kFimDetalhe}};

// Shows the whole sum of the payment: title value at 127, discount at 251, additions at 348 and
// amount paid at 367. With 100.00, 5.00 and 10.00 the amount paid is 105.00. The payee's bank is
// written twice, at 143 and 248, while the branch and account columns hold zeros because the bar
// code identifies the title.
const SafraRecord kDetalheBoletoSafra{"Safra 400, detalhe de boleto", 400, {kInicioDetalhe, {
    // field               first last  kind        cut          treatment  value
    {"banco_favorecido",     143, 145, Num,        First(3),    AsStored,  Col(arquivo, "CODIGO_BANCO_FORNECEDOR")},
    {"zeros",                146, 152, Lit("0000000")},
    {"zeros",                153, 155, Lit("000")},
    {"zeros",                156, 165, Lit("0000000000")},
    {"filler",               166, 185, Blank},
    {"agencia_empresa",      186, 192, Num,        First(7),    AsStored,  Col(parametro, "CODIGO_AGENCIA")},
    {"nosso_numero",         193, 208, Num,        ToWidth,     AsStored,  Rule(&NossoNumero)},
    {"filler",               209, 247, Blank},
    {"banco_boleto",         248, 250, Num,        Uncut,       AsStored,  Col(arquivo, "CODIGO_BANCO_FORNECEDOR")},
    {"valor_desconto",       251, 263, Cents,      First(13),   AsStored,  Rule(&Descontos)},
}, kNomeFavorecido, {
    {"filler",               294, 303, Blank},
    {"codigo_barras",        304, 347, Num,        First(44),   AsStored,  Col(arquivo, "CODIGO_BARRA_BOLETO")},
    {"valor_acrescimo",      348, 360, Cents,      First(13),   AsStored,  Rule(&Acrescimos)},
}, kPagamento, {
    {"filler",               384, 394, Blank},
}, kFimDetalhe}};

// The same total goes to 125 and 365, and it is the sum of gross amounts, not of title values.
// With a comma as decimal separator, 1234.56 is formatted "1234,56" and becomes "123456". The
// counter and totals are printed as they stand when the record is composed, so the trailer has to
// come after the last detail has been added up.
const SafraRecord kTrailerSafra{"Safra 400, trailer", 400, {{
    // field               first last  kind        cut          treatment  value
    {"tipo_registro",          1,   1, Lit("9")},
    {"filler",                 2, 124, Blank},
    {"valor_total",          125, 139, CommaCents, ToWidth,     AsStored,  RunValue(&S::valorPagar)},
    {"filler",               140, 248, Blank},
    {"total_acrescimos",     249, 263, Cents,      ToWidth,     AsStored,  RunValue(&S::totalAcrescimos)},
    {"filler",               264, 345, Blank},
    {"total_descontos",      346, 360, Cents,      ToWidth,     AsStored,  RunValue(&S::totalDescontos)},
    {"filler",               361, 364, Blank},
    {"valor_total",          365, 379, CommaCents, ToWidth,     AsStored,  RunValue(&S::valorPagar)},
    {"filler",               380, 394, Blank},
    {"sequencia",            395, 400, Num,        ToWidth,     AsStored,  RunValue(&S::sequencia)},
}}};
// clang-format on

const ColunasCnpj& ColunasCnpjSafra() {
    // Built at the first call and kept for the rest of the run, so the record tables it points to
    // must already be constructed by then. A record added to the layout has to be listed here, or
    // its CNPJ columns stay out of the check.
    static const ColunasCnpj colunas = ColunasCnpjDe<Safra>(
        {&kHeaderSafra, &kDetalheContaSafra, &kDetalheChequeSafra, &kDetalheBoletoSafra, &kTrailerSafra});
    return colunas;
}

} // namespace payment_files
