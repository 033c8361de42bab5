// The Bradesco Pagfor 500 records, field by field, and the rules of the values that are no plain column.
// Amounts are written through "0.00" with the first comma deleted, dates as the item query delivers them.
#include "payment_files/bradesco_pagfor_records.h"

#include "base/text_routines.h"
#include "payment_files/fill_routines.h"
#include "payment_files/item_columns.h"
#include "platform/db/field.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"

namespace payment_files {

namespace {

using P = Pagfor;

// Describes the header, detail and trailer as tables of column ranges, with small rule functions
// for the values that depend on the item. These three constants are pointers to members that let a
// table entry name the dataset it reads. The rules work on the current row of the item dataset and
// on the additions, deductions and counters that the writer sets before each record. Most of them
// branch on the modality, and several share the same predicates, so related fields of a detail
// change together.
constexpr auto parametro = &P::parametro;
constexpr auto pagamento = &P::pagamento;
constexpr auto arquivo = &P::arquivo;

// The call is qualified because this overload hides the shared helper of the same name.
std::string Texto(const P& p, const char* name) { return payment_files::Texto(p.arquivo, name); }
std::string Modalidade(const P& p) { return Texto(p, "MODALIDADE_PAGAMENTO"); }
bool Titulo(const P& p) { return Texto(p, "TIPO") == "D"; }
bool Bradesco(const P& p) { return NumeroIgual(*p.arquivo, "CODIGO_BANCO_FORNECEDOR", 237); }
// One switch for person type, registration, name, address and postal code, so a detail never mixes
// the favoured party with the supplier. The test is for null: an empty but non-null name still
// counts as a favoured party.
bool Favorecido(const P& p) { return !p.arquivo->FieldByName("RAZAO_SOCIAL_FAVORECIDO").IsNull(); }

// Case A: the favoured account is written whole (modality 01, 03, 05, 07, 08, or 31 paid at Bradesco).
bool ContaCompleta(const P& p) {
    // A boleto of another bank (31) and modality 30 fall outside both cases, so their agency,
    // account and digits are written empty.
    const std::string m = Modalidade(p);
    return Uma(m, {"01", "03", "05", "07", "08"}) || (m == "31" && Bradesco(p));
}
// Case B: only the agency (modality 02).
bool SoAgencia(const P& p) { return Modalidade(p) == "02"; }
bool BoletoBradesco(const P& p) { return Modalidade(p) == "31" && Bradesco(p); }

std::string Primeiro(const P& p, const char* name) { return rtl::Copy(Texto(p, name), 1, 1); }

// Any value other than "F", an empty one included, yields "2".
std::string TipoPessoa(const P& p) {
    return Texto(p, Favorecido(p) ? "TIPO_PESSOA_FAVORECIDO" : "TIPO_PESSOA") == "F" ? "1" : "2";
}

// Branches on TipoPessoa rather than on the column again, so the document always agrees with the
// type written in column 2. The CNPJ passes through NumeroZeros15 to suit the 15 columns 3-17; the
// CPF is handed over as stored.
std::string Inscricao(const P& p) {
    if (TipoPessoa(p) == "1") return Texto(p, Favorecido(p) ? "CPF_FAVORECIDO" : "CPF_FORNECEDOR");
    return base::NumeroZeros15(Texto(p, Favorecido(p) ? "CNPJ_FAVORECIDO" : "CGC_FORNECEDOR"));
}

std::string Nome(const P& p) { return Texto(p, Favorecido(p) ? "RAZAO_SOCIAL_FAVORECIDO" : "RAZAO_SOCIAL_FORNECEDOR"); }
std::string Endereco(const P& p) { return Favorecido(p) ? "" : Texto(p, "ENDERECO_FORNECEDOR"); }
// No address or postal code is taken for a favoured party: the address stays empty and the code is
// eight zeros, even if the supplier has both.
std::string Cep(const P& p) { return Favorecido(p) ? "00000000" : base::NumeroZeros8(Texto(p, "CEP_FORNECEDOR")); }

// Modalities 01, 02 and 05 are paid at Bradesco.
std::string BancoFavorecido(const P& p) {
    const std::string m = Modalidade(p);
    // The fixed 237 overrides the item's bank code, which may be empty here because ValidaItem
    // does not ask for it in these modalities.
    if (Uma(m, {"01", "02", "05"})) return "237";
    return Texto(p, "CODIGO_BANCO_FORNECEDOR");
}

std::string Agencia(const P& p) {
    return ContaCompleta(p) || SoAgencia(p) ? Texto(p, "CODIGO_AGENCIA_FORNECEDOR") : "";
}
// The two cases differ: with a whole account the digit is copied as stored, while modality 02
// passes it through ZerosEsquerda with width 1.
std::string DigitoAgencia(const P& p) {
    if (ContaCompleta(p)) return Texto(p, "DIGITO_AGENCIA_FORNECEDOR");
    if (SoAgencia(p)) return ZerosEsquerda(Texto(p, "DIGITO_AGENCIA_FORNECEDOR"), 1);
    return {};
}
std::string Conta(const P& p) { return ContaCompleta(p) ? Texto(p, "CONTA_CORRENTE") : ""; }
std::string DigitoConta(const P& p) {
    // Trimmed before the cut, so leading blanks do not use up the two columns 118-119.
    return ContaCompleta(p) ? rtl::Copy(rtl::Trim(Texto(p, "DIGITO_CONTA_CORRENTE")), 1, 2) : "";
}

// The item's reference for the return file: the tracking code of modality 30, otherwise TIPO and
// SEQUENCIAL_ITEM_PAGAMENTO.
std::string SeuNumero(const P& p) {
    // Cut here to the 16 columns 120-135, since the table entry is marked Uncut. In the other
    // modalities TIPO "D" with sequence 1234 gives "D1234".
    if (Modalidade(p) == "30") return rtl::Copy(rtl::Trim(Texto(p, "CODIGO_RASTREAMENTO")), 1, 16);
    return rtl::Trim(Texto(p, "TIPO") + Texto(p, "SEQUENCIAL_ITEM_PAGAMENTO"));
}

// Portfolio and bank number are filled only for a boleto paid at Bradesco; ValidaItem requires
// both in that same case.
std::string Carteira(const P& p) { return BoletoBradesco(p) ? Texto(p, "CARTEIRA") : ""; }
std::string NossoNumero(const P& p) { return BoletoBradesco(p) ? Texto(p, "NOSSO_NUMERO") : ""; }

std::string DataDesconto(const P& p) {
    // A deduction without a date of its own takes the due date. The deductions tested are the
    // writer's working value, so this must run after they are set for the item.
    if (p.arquivo->FieldByName("DATA_DESCONTO").IsNull() && p.descontos > db::Decimal())
        return Texto(p, "DATA_VENCIMENTO");
    return Texto(p, "DATA_DESCONTO");
}

std::string Fator(const P& p) { return Modalidade(p) == "31" ? Texto(p, "FATOR_VENCIMENTO") : ""; }

// A transfer has no document amount and a boleto brings its own. For other titles it is worked
// back from the amount paid: 105.00 gross with additions of 5.00 and no deductions gives 100.00.
db::Decimal ValorDocumento(const P& p) {
    if (!Titulo(p)) return {};
    if (Modalidade(p) == "31") return Quantia(p.arquivo, "VALOR_DOCUMENTO");
    return Quantia(p.arquivo, "VALOR_BRUTO") - p.acrescimos + p.descontos;
}
db::Decimal Descontos(const P& p) { return p.descontos > db::Decimal() ? p.descontos : db::Decimal(); }
// Deductions take precedence: when they are above zero the additions field is zero, so a detail
// never shows both. Negative values also become zero in either field.
db::Decimal Acrescimos(const P& p) {
    return !(p.descontos > db::Decimal()) && p.acrescimos > db::Decimal() ? p.acrescimos : db::Decimal();
}

// Transfers are always "01". A title keeps its own type only in modality 01; in the others it is
// "04".
std::string TipoDocumento(const P& p) {
    if (!Titulo(p)) return "01";
    return Modalidade(p) == "01" ? Texto(p, "TIPO_DOCUMENTO") : "04";
}

// Title items of modality 01 with document type 01 or 03: the title number, accents stripped.
std::string NumeroDocumento(const P& p) {
    // Keep this condition in step with the title number check in ValidaItem, which guards exactly
    // the items that reach the next line.
    if (!Titulo(p) || Modalidade(p) != "01" || !Uma(Texto(p, "TIPO_DOCUMENTO"), {"01", "03"})) return {};
    return base::TiraAcentos(NumeroTituloDez(Texto(p, "NUMERO_TITULO")));
}

std::string Rastreamento(const P& p) { return Modalidade(p) == "30" ? "5" : "0"; }

// Cuts each text and then fills it to its width, so a short or empty part still holds its place
// and the parts after it do not shift.
std::string Blocos(std::initializer_list<std::pair<std::string, int>> parts) {
    std::string block;
    for (const auto& [text, width] : parts)
        block += EspacosDireita(rtl::Copy(text, 1, width), width);
    return block;
}

// Positions 374-413 by modality (the writer refuses the modalities it does not know).
std::string Informacoes(const P& p) {
    // Each known modality must fill exactly 40 columns, because the field is marked Uncut and the
    // parts are found by position. When a part changes width, the blanks at the end must make up
    // the difference.
    const std::string m = Modalidade(p);
    const auto limpo = [](const std::string& text) { return rtl::AnsiUpperCase(base::TiraAcentos(text)); };
    // Modality 30 at Bradesco has to be caught here, before the general branch for 30 below, which
    // would fill in the bar code parts.
    if (Uma(m, {"01", "05"}) || (m == "30" && Bradesco(p))) return base::Espacos(40);
    if (m == "02") return Blocos({{limpo(Texto(p, "INSTRUCAO")), 40}});
    // The widths are 1 + 6 + 2 + 2 + 29 = 40.
    if (Uma(m, {"03", "07", "08"}))
        return Blocos({{limpo(Primeiro(p, "CAMPO_LIVRE")), 1}, {"000000", 6}}) +
               ZerosEsquerda(Texto(p, "FINALIDADE_DOC"), 2) + ZerosEsquerda(Texto(p, "TIPO_CONTA_TITULO_PAGAR"), 2) +
               base::Espacos(29);
    // The widths are 25 + 1 + 1 + 13 = 40. The free field is only put in upper case here, while
    // the branch for 30 also strips its accents.
    if (m == "31")
        return Blocos({{rtl::AnsiUpperCase(Texto(p, "CAMPO_LIVRE")), 25},
                       {Primeiro(p, "DIGITO_CODIGO_BARRA"), 1},
                       {Primeiro(p, "CODIGO_INDICE"), 1},
                       {"", 13}});
    // The widths are 25 + 1 + 1 + 2 + 4 + 7 = 40.
    if (m == "30")
        return Blocos({{limpo(Texto(p, "CAMPO_LIVRE")), 25},
                       {Primeiro(p, "DIGITO_CODIGO_BARRA"), 1},
                       {Primeiro(p, "MOEDA"), 1}}) +
               EspacosDireita(Texto(p, "RECONHECIMENTO_DIVIDA"), 2) +
               EspacosDireita(Texto(p, "CODIGO_MOTIVO_ALEGACAO"), 4) + base::Espacos(7);
    return {};
}

std::string NumeroTituloLivre(const P& p) { return rtl::Trim(base::TiraAcentos(Texto(p, "NUMERO_TITULO"))); }
std::string Origem(const P& p) { return Texto(p, "ORIGEM") == "L" ? "00298" : "00000"; }
std::string TipoConta(const P& p) { return Uma(Modalidade(p), {"01", "05"}) ? Texto(p, "TIPO_CONTA") : ""; }

// Takes the record state only because Rule calls its functions with it; the time does not depend
// on the item.
std::string Hora(const P&) { return HoraCortada(); }
// The 2 stands for the header and the trailer: three details make five records, the same number
// the writer's sequence reaches at the trailer.
std::string TotalRegistros(const P& p) { return NumberText(p.qtdeDetalhe + 2); }

} // namespace

// clang-format off
const PagforRecord kHeaderPagfor{"Bradesco Pagfor 500, header de arquivo", 500, {{
    // field               first last  kind        cut          treatment  value
    {"tipo_registro",          1,   1, Lit("0")},
    {"codigo_comunicacao",     2,   9, Num,        Uncut,       AsStored,  Col(parametro, "IDENTIFICACAO_EMPRESA")},
    {"tipo_inscricao",        10,  10, Lit("2")},
    {"cnpj_empresa",          11,  25, Num,        ToWidth,     AsStored,  CnpjZeros15Of(parametro, "CNPJ_EMPRESA")},
    {"nome_empresa",          26,  65, Alpha,      ToWidth,     Cleaned,   Col(parametro, "RAZAO_SOCIAL_EMPRESA")},
    {"tipo_servico",          66,  67, Lit("20")},
    {"codigo_origem",         68,  68, Lit("1")},
    {"numero_remessa",        69,  73, Num,        Uncut,       AsStored,  Col(pagamento, "NUMERO_PAGAMENTO")},
    {"numero_retorno",        74,  78, Lit("00000")},
    {"data_gravacao",         79,  86, YYYYMMDD,   ToWidth,     AsStored,  Today},
    {"hora_gravacao",         87,  92, Num,        ToWidth,     AsStored,  Rule(&Hora)},
    {"densidade",             93,  97, Blank},
    {"unidade_densidade",     98, 100, Blank},
    {"modulo_micro",         101, 105, Blank},
    {"tipo_processamento",   106, 106, Lit("0")},
    {"reservado_empresa",    107, 180, Blank},
    {"reservado_banco",      181, 260, Blank},
    {"filler",               261, 494, Blank},
    {"sequencia",            495, 500, Lit("000001")},
}}};

// First and last columns are inclusive and each entry starts right after the one before, up to
// 500, so widening a field means moving its neighbours. The document amount has 10 columns
// (195-204) while the other amounts have 15. The payment amount reads VALOR_BRUTO, the same column
// the writer adds into the trailer's total. Rules run when the record is composed, so the item's
// sequence, additions and deductions must already be set.
const PagforRecord kDetalhePagfor{"Bradesco Pagfor 500, transação", 500, {{
    // field               first last  kind        cut          treatment  value
    {"tipo_registro",          1,   1, Lit("1")},
    {"tipo_inscricao",         2,   2, Alpha,      ToWidth,     AsStored,  Rule(&TipoPessoa)},
    {"inscricao",              3,  17, Num,        Uncut,       AsStored,  Rule(&Inscricao)},
    {"nome_favorecido",       18,  47, Alpha,      ToWidth,     Cleaned,   Rule(&Nome)},
    {"endereco",              48,  87, Alpha,      ToWidth,     Cleaned,   Rule(&Endereco)},
    {"cep",                   88,  95, Num,        ToWidth,     AsStored,  Rule(&Cep)},
    {"banco_favorecido",      96,  98, Num,        Uncut,       AsStored,  Rule(&BancoFavorecido)},
    {"agencia",               99, 103, Num,        Uncut,       AsStored,  Rule(&Agencia)},
    {"digito_agencia",       104, 104, Alpha,      Uncut,       AsStored,  Rule(&DigitoAgencia)},
    {"conta",                105, 117, Num,        Uncut,       AsStored,  Rule(&Conta)},
    {"digito_conta",         118, 119, Alpha,      ToWidth,     AsStored,  Rule(&DigitoConta)},
    {"numero_pagamento",     120, 135, Alpha,      Uncut,       AsStored,  Rule(&SeuNumero)},
    {"carteira",             136, 138, Num,        Uncut,       AsStored,  Rule(&Carteira)},
    {"nosso_numero",         139, 150, Num,        Uncut,       AsStored,  Rule(&NossoNumero)},
    {"seu_numero",           151, 165, Blank},
    {"data_vencimento",      166, 173, Num,        Uncut,       AsStored,  Col(arquivo, "DATA_VENCIMENTO")},
    {"data_emissao",         174, 181, Num,        Uncut,       AsStored,  Col(arquivo, "DATA_EMISSAO")},
    {"data_desconto",        182, 189, Num,        ToWidth,     AsStored,  Rule(&DataDesconto)},
    {"zero",                 190, 190, Lit("0")},
    {"fator_vencimento",     191, 194, Num,        Uncut,       AsStored,  Rule(&Fator)},
    {"valor_documento",      195, 204, CommaCents, Uncut,       AsStored,  Rule(&ValorDocumento)},
    {"valor_pagamento",      205, 219, CommaCents, Uncut,       AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"valor_desconto",       220, 234, CommaCents, Uncut,       AsStored,  Rule(&Descontos)},
    {"valor_acrescimo",      235, 249, CommaCents, Uncut,       AsStored,  Rule(&Acrescimos)},
    {"tipo_documento",       250, 251, Num,        Uncut,       AsStored,  Rule(&TipoDocumento)},
    {"numero_documento",     252, 261, Num,        Uncut,       AsStored,  Rule(&NumeroDocumento)},
    {"serie_documento",      262, 263, Blank},
    {"modalidade",           264, 265, Num,        Uncut,       AsStored,  Col(arquivo, "MODALIDADE_PAGAMENTO")},
    {"data_pagamento",       266, 273, Num,        Uncut,       AsStored,  Col(pagamento, "DATA_PAGAMENTO_ARQUIVO")},
    {"moeda",                274, 276, Blank},
    {"situacao_agendamento", 277, 278, Lit("01")},
    {"retorno",              279, 288, Blank},
    {"tipo_movimento",       289, 289, Alpha,      ToWidth,     AsStored,  Rule(&Rastreamento)},
    {"codigo_movimento",     290, 291, Lit("00")},
    {"horario_consulta",     292, 295, Alpha,      Uncut,       AsStored,  Col(arquivo, "HORA_CONSULTA_SALDO")},
    {"saldo_disponivel",     296, 310, Blank},
    {"taxa_pre_funding",     311, 325, Blank},
    {"reserva",              326, 331, Blank},
    {"sacador_avalista",     332, 371, Blank},
    {"reserva",              372, 373, Blank},
    {"informacoes",          374, 413, Alpha,      Uncut,       AsStored,  Rule(&Informacoes)},
    {"codigo_area_empresa",  414, 415, Lit("00")},
    {"uso_empresa",          416, 450, Alpha,      Uncut,       AsStored,  Rule(&NumeroTituloLivre)},
    {"reserva",              451, 472, Blank},
    {"codigo_lancamento",    473, 477, Alpha,      ToWidth,     AsStored,  Rule(&Origem)},
    {"reserva",              478, 478, Blank},
    {"tipo_conta",           479, 479, Num,        Uncut,       AsStored,  Rule(&TipoConta)},
    {"conta_complementar",   480, 486, Num,        Uncut,       AsStored,  Col(parametro, "CONTA_COMPLEMENTAR")},
    {"reserva",              487, 494, Blank},
    {"sequencia",            495, 500, Num,        ToWidth,     AsStored,  RunValue(&P::sequencia)},
}}};

// The record count and the trailer's own sequence come from two separate counters. They agree
// because the writer raises the sequence once per detail and once more before this record, while
// TotalRegistros adds 2 to the details.
const PagforRecord kTrailerPagfor{"Bradesco Pagfor 500, trailer de arquivo", 500, {{
    // field               first last  kind        cut          treatment  value
    {"tipo_registro",          1,   1, Lit("9")},
    {"quantidade_registros",   2,   7, Num,        ToWidth,     AsStored,  RunValue(&P::sequencia)},
    {"valor_total",            8,  24, CommaCents, Uncut,       AsStored,  RunValue(&P::valorPagar)},
    {"filler",                25, 494, Blank},
    {"sequencia",            495, 500, Num,        ToWidth,     AsStored,  Rule(&TotalRegistros)},
}}};
// clang-format on

const ColunasCnpj& ColunasCnpjPagfor() {
    // Built from the record tables themselves on the first call and kept for the rest of the run,
    // so the returned reference stays valid. A new record table must be added to this list for its
    // CNPJ columns to be checked.
    static const ColunasCnpj colunas = ColunasCnpjDe<Pagfor>({&kHeaderPagfor, &kDetalhePagfor, &kTrailerPagfor});
    return colunas;
}

} // namespace payment_files
