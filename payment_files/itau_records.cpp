// The Itaú CNAB 240 records, field by field, and the rules of the values that are no plain column. A field
// is cut only where the bank's layout keeps a count of first characters; the others are written whole.
#include "payment_files/itau_records.h"
#include "payment_files/item_columns.h"
#include "payment_files/percentual_receita.h"

#include "base/text_routines.h"
#include "platform/db/field.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/text.h"

namespace payment_files {

namespace {

using C = Itau;

// Describes Itaú's 240-position records as tables of fields, built from shared blocks so that the
// variants of a segment differ only in the blocks they really change. Values come from dataset
// columns, running values and rule functions, all read from the writer's state when a record is
// composed, so the item's amounts must be computed first. Blocks are defined above the records
// because objects in one source file are initialized in order of definition. The last function
// gathers the CNPJ columns of all the records for the document check.
constexpr auto parametro = &C::parametro;
constexpr auto pagamento = &C::pagamento;
constexpr auto lote = &C::lote;
constexpr auto arquivo = &C::arquivo;

// Looks at the batch's modality, so the answer is the same for all items of a batch.
bool ContaSemNumero(const C& c) {
    const std::string modalidade = Texto(c.lote, "MODALIDADE_PAGAMENTO");
    return modalidade == "02" || modalidade == "10";
}

// Trimmed here because the rules for another bank's account decide by the length of the digit, and
// a trailing space would make one character look like two.
std::string DigitoConta(const C& c) { return rtl::Trim(Texto(c.arquivo, "DIGITO_CONTA_CORRENTE")); }

// Another bank's account digit: two characters in 42-43, a single one in 43.
std::string DigitoConta1(const C& c) {
    // Works as a pair with DigitoConta2. The digit "12" puts 1 in position 42 and 2 in position
    // 43; the digit "7" leaves this value empty and puts 7 in position 43.
    const std::string digito = DigitoConta(c);
    return rtl::Length(digito) >= 2 ? rtl::Copy(digito, 1, 1) : "";
}
// Takes the second character when there are two or more, and otherwise the whole text, so an empty
// column gives an empty value in both positions. A third character would not be written at all.
std::string DigitoConta2(const C& c) {
    const std::string digito = DigitoConta(c);
    return rtl::Length(digito) >= 2 ? rtl::Copy(digito, 2, 1) : digito;
}

// An Itaú account: modalities "02" and "10" carry no account number.
std::string ContaItau(const C& c) { return ContaSemNumero(c) ? "00000" : Texto(c.arquivo, "CONTA_CORRENTE"); }
// Uses the same test as ContaItau, so a zeroed account is not followed by the digit of a real one.
std::string DigitoContaItau(const C& c) { return ContaSemNumero(c) ? "0" : DigitoConta(c); }

// The postal code goes through the number routine as a whole and fills positions 118 to 125 as one
// field.
std::string CepFornecedor(const C& c) { return base::NumeroZeros8(Texto(c.arquivo, "CEP_FORNECEDOR")); }

// Passed on as CalculaValores left it. It is 0 for an item whose TIPO is not "D", because the
// partial amounts are then never set.
db::Decimal Acrescimos(const C& c) { return c.acrescimos; }
// Serves segment J and the vehicle taxes, where it stands next to the document value that already
// has the deductions added back.
db::Decimal Descontos(const C& c) { return c.descontos; }
// Adds the two columns directly instead of using the computed additions, so the item's DESPESAS
// are not part of this amount.
db::Decimal MoraMulta(const C& c) { return Quantia(c.arquivo, "VALOR_MORA") + Quantia(c.arquivo, "MULTA"); }

// Columns 38-51 of the batch trailer after a segment N.
db::Decimal SegundoValorTributo(const C& c) {
    // The meaning of this trailer field depends on the tax of the batch. Vehicle taxes show the
    // deductions gathered while the items were written.
    if (c.ultimoSegmento == SegmentoItau::NIpvaDpvat) return c.descontosIpvaLote;
    // A GPS batch repeats the batch total here.
    if (c.ultimoSegmento == SegmentoItau::NGps) return c.valorLote;
    // The remaining kinds, DARF, DARF Simples and GARE, get a zero amount.
    return {};
}

// clang-format off
// Positions 1 to 13 of every detail segment.
const Fields<C> kInicioSegmento = {
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Lit("341")},
    {"lote",                   4,   7, Num,       Uncut,       AsStored,  Col(lote, "NUMERO_LOTE")},
    {"tipo_registro",          8,   8, Lit("3")},
    {"sequencia",              9,  13, Num,       Uncut,       AsStored,  RunValue(&C::sequencia)},
};

// The company and its account, positions 18 to 102 of both headers.
const Fields<C> kEmpresa = {
    {"tipo_inscricao",        18,  18, Num,       Uncut,       AsStored,  Col(parametro, "TIPO_INSCRICAO_EMPRESA")},
    {"cnpj_empresa",          19,  32, Num,       ToWidth,     AsStored,  CnpjDigitsOf(parametro, "CNPJ_EMPRESA")},
    {"filler",                33,  52, Blank},
    {"agencia",               53,  57, Num,       ToWidth,     AsStored,  Col(parametro, "CODIGO_AGENCIA")},
    {"filler",                58,  58, Blank},
    {"conta",                 59,  70, Num,       ToWidth,     AsStored,  Col(parametro, "NUMERO_CONTA")},
    {"filler",                71,  71, Blank},
    {"digito_conta",          72,  72, Num,       ToWidth,     UpperCase, Col(parametro, "DIGITO_CONTA")},
    {"nome_empresa",          73, 102, Alpha,     ToWidth,     Cleaned,   Col(parametro, "RAZAO_SOCIAL_EMPRESA")},
};

// Shared by all five variants of segment A; the blocks for the account follow at position 18.
const Fields<C> kInicioA = {
    {"segmento",              14,  14, Lit("A")},
    {"tipo_movimento",        15,  17, Lit("000")},
};

// Segment A, the favoured account of a PIX transfer.
const Fields<C> kContaPix = {
    {"camara",                18,  20, Lit("009")},
    {"conta_favorecido",      21,  43, Blank},
};

// Segment A, an account of another bank.
const Fields<C> kContaOutroBanco = {
    {"camara",                18,  20, Lit("000")},
    {"banco_favorecido",      21,  23, Num,       Uncut,       AsStored,  Col(arquivo, "CODIGO_BANCO_FORNECEDOR")},
    {"agencia_favorecido",    24,  28, Num,       ToWidth,     AsStored,  Col(arquivo, "CODIGO_AGENCIA_FORNECEDOR")},
    {"filler",                29,  29, Blank},
    {"conta_favorecido",      30,  41, Num,       ToWidth,     AsStored,  Col(arquivo, "CONTA_CORRENTE")},
    {"digito_conta_1",        42,  42, Alpha,     Uncut,       AsStored,  Rule(&DigitoConta1)},
    {"digito_conta_2",        43,  43, Alpha,     Uncut,       AsStored,  Rule(&DigitoConta2)},
};

// Segment A, an Itaú account.
const Fields<C> kContaItau = {
    {"camara",                18,  20, Lit("000")},
    {"banco_favorecido",      21,  23, Num,       Uncut,       AsStored,  Col(arquivo, "CODIGO_BANCO_FORNECEDOR")},
    {"zero",                  24,  24, Lit("0")},
    {"agencia_favorecido",    25,  28, Num,       ToWidth,     AsStored,  Col(arquivo, "CODIGO_AGENCIA_FORNECEDOR")},
    {"filler",                29,  29, Blank},
    {"zeros",                 30,  36, Lit("0000000")},
    {"conta_favorecido",      37,  41, Num,       Uncut,       AsStored,  Rule(&ContaItau)},
    {"filler",                42,  42, Blank},
    {"digito_conta",          43,  43, Alpha,     First(1),    AsStored,  Rule(&DigitoContaItau)},
};

// Follows each of the three account blocks, which therefore all have to end at position 43. The
// item number is trimmed and comes back in other segments under the same field name, so the
// records of one item can be matched.
const Fields<C> kFavorecidoA = {
    {"nome_favorecido",       44,  73, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "RAZAO_SOCIAL_FAVORECIDO")},
    {"seu_numero",            74,  93, Alpha,     Uncut,       AsStored,  TrimmedCol(arquivo, "SEQUENCIAL_ITEM_PAGAMENTO")},
    {"data_pagamento",        94, 101, DDMMYYYY,  Uncut,       AsStored,  Col(arquivo, "DATA_PAGAMENTO_SEM_FORMATO")},
    {"moeda",                102, 104, Lit("009")},
};

// Segment A, the ISPB block of the PIX modalities.
const Fields<C> kIspb = {
    {"codigo_ispb",          105, 112, Num,       Uncut,       AsStored,  Col(arquivo, "CODIGO_ISPB")},
    {"forma_iniciacao",      113, 114, Lit("04")},
    {"zeros",                115, 119, Lit("00000")},
};

// Takes the same positions, 105 to 119, as kIspb. A segment A must contain exactly one of the two
// blocks, or the record would have a gap or an overlap.
const Fields<C> kSemIspb = {
    {"quantidade_moeda",     105, 119, Zeros},
};

// The amount is the gross column itself, not the computed document value, which is why the writer
// adds VALOR_BRUTO to the batch total for these items. The effective date and amount are written
// as zeros.
const Fields<C> kFimA = {
    {"valor_pagamento",      120, 134, Cents,     Uncut,       AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"nosso_numero",         135, 149, Blank},
    {"filler",               150, 154, Blank},
    {"data_efetiva",         155, 162, Lit("00000000")},
    {"valor_efetivo",        163, 177, Lit("000000000000000")},
    {"finalidade_detalhe",   178, 195, Blank},
    {"filler",               196, 197, Blank},
    {"numero_documento",     198, 203, Lit("000000")},
    {"inscricao_favorecido", 204, 217, Num,       ToWidth,     AsStored,  CnpjDigitsOf(arquivo, "CNPJ_FAVORECIDO")},
    {"finalidade_doc",       218, 219, Blank},
    {"finalidade_ted",       220, 224, Blank},
    {"filler",               225, 229, Blank},
    {"aviso",                230, 230, Lit("0")},
    {"ocorrencias",          231, 240, Blank},
};

// The supplier's address, positions 33 to 127 of both segments B.
const Fields<C> kEndereco = {
    {"endereco",              33,  62, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "ENDERECO_FORNECEDOR")},
    {"numero",                63,  67, Blank},
    {"complemento",           68,  82, Blank},
    {"bairro",                83,  97, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "BAIRRO_FORNECEDOR")},
    {"cidade",                98, 117, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "CIDADE_FORNECEDOR")},
    {"cep",                  118, 125, Num,       ToWidth,     AsStored,  Rule(&CepFornecedor)},
    {"uf",                   126, 127, Alpha,     Uncut,       UpperCase, Col(arquivo, "UF_FORNECEDOR")},
};

// Left out of the segments B that accompany a tax, which keep positions 15 to 32 blank.
const Fields<C> kInscricaoB = {
    {"tipo_inscricao",        18,  18, Alpha,     ToWidth,     AsStored,  PersonFlag(arquivo, "TIPO_PESSOA_FAVORECIDO")},
    {"inscricao",             19,  32, Num,       ToWidth,     AsStored,  CnpjDigitsOf(arquivo, "CNPJ_FAVORECIDO")},
};

// Starts at 228 because both segments B that use it put a field of a hundred characters, the
// e-mail or the PIX key, at 128 to 227.
const Fields<C> kFimB = {
    {"filler",               228, 230, Blank},
    {"ocorrencias",          231, 240, Blank},
};

// Segment J, positions 62 to 99 and 115 to 152, around the title's value.
const Fields<C> kCedenteJ = {
    {"nome_cedente",          62,  91, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "RAZAO_SOCIAL_FAVORECIDO")},
    {"vencimento",            92,  99, DDMMYYYY,  Uncut,       AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
};
// Skips positions 100 to 114 before it and 153 to 167 after it, where each variant of segment J
// places its own amounts. The payment date is taken from the payment row, while the due date in
// kCedenteJ belongs to the item.
const Fields<C> kEncargosJ = {
    {"descontos",            115, 129, Cents,     Uncut,       AsStored,  Rule(&Descontos)},
    {"mora_multa",           130, 144, Cents,     Uncut,       AsStored,  Rule(&MoraMulta)},
    {"data_pagamento",       145, 152, DDMMYYYY,  Uncut,       AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
};
// Closes the record from position 168. The item number is cleaned and fitted to the width here,
// whereas segment A only trims it.
const Fields<C> kFimJ = {
    {"quantidade_moeda",     168, 182, Lit("000000000000000")},
    {"seu_numero",           183, 202, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "SEQUENCIAL_ITEM_PAGAMENTO")},
    {"filler",               203, 215, Blank},
    {"nosso_numero",         216, 230, Blank},
    {"ocorrencias",          231, 240, Blank},
};

// Segment J-52, the payer and the favoured, positions 14 to 131.
const Fields<C> kPagadorJ52 = {
    {"segmento",              14,  14, Lit("J")},
    {"tipo_movimento",        15,  17, Lit("000")},
    {"identificacao",         18,  19, Lit("52")},
    {"tipo_pagador",          20,  20, Alpha,     ToWidth,     AsStored,  PersonFlag(arquivo, "TIPO_PESSOA_PAGADOR")},
    {"inscricao_pagador",     21,  35, Num,       ToWidth,     AsStored,  CnpjDigitsOf(arquivo, "CNPJ_CPF_PAGADOR")},
    {"nome_pagador",          36,  75, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "RAZAO_SOCIAL_PAGADOR")},
    {"tipo_favorecido",       76,  76, Alpha,     ToWidth,     AsStored,  PersonFlag(arquivo, "TIPO_PESSOA_FAVORECIDO")},
    {"inscricao_favorecido",  77,  91, Num,       ToWidth,     AsStored,  CnpjDigitsOf(arquivo, "CNPJ_FAVORECIDO")},
    {"nome_favorecido",       92, 131, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "RAZAO_SOCIAL_FAVORECIDO")},
};

// The two-digit code of the tax follows directly at 18 to 19 and is a literal in each segment N,
// since it is fixed by the choice of record.
const Fields<C> kInicioN = {
    {"segmento",              14,  14, Lit("N")},
    {"tipo_movimento",        15,  17, Lit("000")},
};

// Segment N, positions 196 to 240 after every tax form.
const Fields<C> kFimN = {
    {"seu_numero",           196, 215, Alpha,     Uncut,       AsStored,  TrimmedCol(arquivo, "SEQUENCIAL_ITEM_PAGAMENTO")},
    {"nosso_numero",         216, 230, Blank},
    {"ocorrencias",          231, 240, Blank},
};

// The tax forms' contributor, positions 24 to 38 of all but GPS, and the name at 166 to 195 of all.
const Fields<C> kContribuinte = {
    {"tipo_contribuinte",     24,  24, Num,       First(1),    AsStored,  Col(arquivo, "TIPO_CONTRIBUINTE")},
    {"id_contribuinte",       25,  38, Num,       ToWidth,     AsStored,  CnpjDigitsOf(arquivo, "ID_CONTRIBUINTE")},
};
// Kept apart from kContribuinte because GPS needs the name but places its contributor number
// elsewhere.
const Fields<C> kNomeContribuinte = {
    {"nome_contribuinte",    166, 195, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "NOME_CONTRIBUINTE")},
};

// DARF and DARF Simples, positions 20 to 46.
const Fields<C> kReceitaDarf = {
    {"codigo_receita",        20,  23, Alpha,     ToWidth,     AsStored,  Col(arquivo, "CODIGO_RECEITA_TRIBUTO")},
};
// EXERCICIO serves several taxes in different widths: eight positions here, six for GPS and GARE
// and four for the vehicle taxes. Its content therefore has to suit the tax of the item.
const Fields<C> kPeriodoDarf = {
    {"periodo_apuracao",      39,  46, Num,       ToWidth,     AsStored,  Col(arquivo, "EXERCICIO")},
};

// The tax forms' due date and payment date.
const Fields<C> kDatasDarf = {
    {"vencimento",           120, 127, DDMMYYYY,  Uncut,       AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
    {"data_pagamento",       128, 135, DDMMYYYY,  Uncut,       AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
    {"filler",               136, 165, Blank},
};

// IPVA and DPVAT, positions 20 to 165.
const Fields<C> kVeiculo = {
    {"filler",                20,  23, Blank},
};
// Begins after kContribuinte, which ends at 38. The revenue amount and the payment amount are both
// the computed document value, with the deductions printed between them, so CalculaValores must
// have run for the item.
const Fields<C> kVeiculoDados = {
    {"ano_base",              39,  42, Num,       ToWidth,     AsStored,  Col(arquivo, "EXERCICIO")},
    {"renavam",               43,  51, Num,       ToWidth,     AsStored,  DigitsOf(arquivo, "RENAVAM")},
    {"uf",                    52,  53, Alpha,     ToWidth,     AsStored,  Col(arquivo, "UNIDADE_FEDERATIVA")},
    {"municipio",             54,  58, Num,       ToWidth,     AsStored,  DigitsOf(arquivo, "CODIGO_MUNICIPIO")},
    {"placa",                 59,  65, Num,       ToWidth,     AsStored,  DigitsOf(arquivo, "PLACA")},
    {"opcao_pagamento",       66,  66, Alpha,     ToWidth,     AsStored,  Col(arquivo, "NUMERO_PARCELA_NOTIFICACAO")},
    {"valor_receita",         67,  80, Cents,     Uncut,       AsStored,  RunValue(&C::valorDocumento)},
    {"descontos",             81,  94, Cents,     Uncut,       AsStored,  Rule(&Descontos)},
    {"valor_pagamento",       95, 108, Cents,     Uncut,       AsStored,  RunValue(&C::valorDocumento)},
    {"vencimento",           109, 116, DDMMYYYY,  Uncut,       AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
    {"data_pagamento",       117, 124, DDMMYYYY,  Uncut,       AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
    {"filler",               125, 165, Blank},
};

// Holds the segment letter alone, because the use of positions 15 to 17 differs: blank in the
// plain and tax variants, the key type in the PIX one.
const Fields<C> kInicioB = {
    {"segmento",              14,  14, Lit("B")},
};

// The batch trailer, positions 1 to 23 and 231 to 240.
const Fields<C> kInicioTrailerLote = {
    {"codigo_banco",           1,   3, Lit("341")},
    {"lote",                   4,   7, Num,       Uncut,       AsStored,  Col(lote, "NUMERO_LOTE")},
    {"tipo_registro",          8,   8, Lit("5")},
    {"filler",                 9,  17, Blank},
    {"quantidade_registros",  18,  23, Num,       Uncut,       AsStored,  RunValue(&C::qtdeLote)},
};
// Leaves positions 24 to 230 to the three batch trailers, which differ in how they print the
// totals.
const Fields<C> kFimTrailerLote = {
    {"ocorrencias",          231, 240, Blank},
};

} // namespace

// Joined from positions 1 to 17 here, 18 to 102 from kEmpresa and 103 to 240 here. Date and time
// come from the clock and not from the payment. The bank's name is a literal that carries its own
// trailing blanks up to position 132, and the batch number is 0000 because the record stands
// outside all batches.
const ItauRecord kHeaderArquivoItau{"Itaú CNAB 240, header de arquivo", 240, {{
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Lit("341")},
    {"lote",                   4,   7, Lit("0000")},
    {"tipo_registro",          8,   8, Lit("0")},
    {"filler",                 9,  14, Blank},
    {"versao_leiaute",        15,  17, Lit("080")},
}, kEmpresa, {
    {"nome_banco",           103, 132, Lit("BANCO ITAU SA                 ")},
    {"filler",               133, 142, Blank},
    {"codigo_remessa",       143, 143, Lit("1")},
    {"data_geracao",         144, 151, DDMMYYYY,  Uncut,       AsStored,  Today},
    {"hora_geracao",         152, 157, HHNNSS,    Uncut,       AsStored,  Now},
    {"zeros",                158, 166, Lit("000000000")},
    {"densidade",            167, 171, Lit("00000")},
    {"filler",               172, 240, Blank},
}}};

// Service type and modality are both copied from the batch row as they stand. The writer chooses
// the detail segments from the same MODALIDADE_PAGAMENTO column, so the header and the records
// under it agree. Address fields come from the paying company's row, and the street number stays
// at zeros.
const ItauRecord kHeaderLoteItau{"Itaú CNAB 240, header de lote", 240, {{
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Lit("341")},
    {"lote",                   4,   7, Num,       Uncut,       AsStored,  Col(lote, "NUMERO_LOTE")},
    {"tipo_registro",          8,   8, Lit("1")},
    {"operacao",               9,   9, Lit("C")},
    {"tipo_pagamento",        10,  11, Num,       Uncut,       AsStored,  Col(lote, "FINALIDADE_DOC")},
    {"forma_pagamento",       12,  13, Num,       Uncut,       AsStored,  Col(lote, "MODALIDADE_PAGAMENTO")},
    {"versao_leiaute",        14,  16, Lit("040")},
    {"filler",                17,  17, Blank},
}, kEmpresa, {
    {"finalidade_lote",      103, 132, Blank},
    {"historico",            133, 142, Blank},
    {"endereco",             143, 172, Alpha,     ToWidth,     Cleaned,   Col(parametro, "ENDERECO")},
    {"numero",               173, 177, Lit("00000")},
    {"complemento",          178, 192, Blank},
    {"cidade",               193, 212, Alpha,     ToWidth,     Cleaned,   Col(parametro, "CIDADE")},
    {"cep",                  213, 217, Num,       Uncut,       AsStored,  Col(parametro, "CEP")},
    {"complemento_cep",      218, 220, Num,       Uncut,       AsStored,  Col(parametro, "COMPLEMENTO_CEP")},
    {"uf",                   221, 222, Alpha,     ToWidth,     Cleaned,   Col(parametro, "UF")},
    {"filler",               223, 230, Blank},
    {"ocorrencias",          231, 240, Blank},
}}};

// Positions 21 to 43 are blank: the favoured party is found by the key, which the PIX variant of
// segment B carries. The two records have to be written together for the payment to be complete.
const ItauRecord kSegmentoAPixItau{"Itaú CNAB 240, segmento A (PIX)", 240,
    {kInicioSegmento, kInicioA, kContaPix, kFavorecidoA, kIspb, kFimA}};
// The branch has five positions here, against a zero plus four in the record for an Itaú account,
// and the account digit may take two.
const ItauRecord kSegmentoAOutroBancoItau{"Itaú CNAB 240, segmento A (outro banco)", 240,
    {kInicioSegmento, kInicioA, kContaOutroBanco, kFavorecidoA, kSemIspb, kFimA}};
// The account proper has only five positions, 37 to 41, after seven zeros. For modalities "02" and
// "10" these five and the digit at 43 are zeros as well.
const ItauRecord kSegmentoAContaItau{"Itaú CNAB 240, segmento A (conta Itaú)", 240,
    {kInicioSegmento, kInicioA, kContaItau, kFavorecidoA, kSemIspb, kFimA}};
// The same account block as a transfer to another bank, with the ISPB block in place of the zeros
// at 105 to 119. Chosen for modality "47" when the supplier's bank is not 341.
const ItauRecord kSegmentoAOutroBancoQrCodeItau{"Itaú CNAB 240, segmento A (PIX QR code, outro banco)", 240,
    {kInicioSegmento, kInicioA, kContaOutroBanco, kFavorecidoA, kIspb, kFimA}};
// The counterpart for modality "47" when the supplier's bank is 341. A change to kContaItau
// reaches this record and the plain transfer alike.
const ItauRecord kSegmentoAContaQrCodeItau{"Itaú CNAB 240, segmento A (PIX QR code, conta Itaú)", 240,
    {kInicioSegmento, kInicioA, kContaItau, kFavorecidoA, kIspb, kFimA}};

// Used for account transfers, for PIX by QR code and after the two segments of a boleto. Only
// positions 15 to 17 and 128 to 227 differ from the PIX key variant.
const ItauRecord kSegmentoBItau{"Itaú CNAB 240, segmento B", 240, {kInicioSegmento, kInicioB, {
    // field               first last  kind       cut          treatment  value
    {"filler",                15,  17, Blank},
}, kInscricaoB, kEndereco, {
    {"email",                128, 227, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "EMAIL_FORNECEDOR")},
}, kFimB}};

// The key type takes the three positions that are blank in the plain segment B, and the key takes
// the place of the e-mail. The key is changed to upper case here, while the J-52 of a QR code
// writes the same column as stored.
const ItauRecord kSegmentoBPixItau{"Itaú CNAB 240, segmento B (chave PIX)", 240, {kInicioSegmento, kInicioB, {
    // field               first last  kind       cut          treatment  value
    {"tipo_chave",            15,  17, Alpha,     Uncut,       AsStored,  Col(arquivo, "TIPO_CHAVE")},
}, kInscricaoB, kEndereco, {
    {"chave_pix",            128, 227, Alpha,     Uncut,       UpperCase, Col(arquivo, "CHAVE_PIX")},
}, kFimB}};

// Positions 18 to 61 hold the 44 positions of the barcode in parts: bank 3, currency 1, check
// digit 1, due factor 4, amount 10 and free field 25. The barcode amount is the column
// VALOR_DOCUMENTO, while title and payment amounts are the computed document value. For a gross of
// 100.00 with additions of 7.00 and deductions of 15.00, both of these show 108.00.
const ItauRecord kSegmentoJItau{"Itaú CNAB 240, segmento J", 240, {kInicioSegmento, {
    // field               first last  kind       cut          treatment  value
    {"segmento",              14,  14, Lit("J")},
    {"tipo_movimento",        15,  17, Lit("000")},
    {"banco_favorecido",      18,  20, Num,       Uncut,       AsStored,  Col(arquivo, "CODIGO_BANCO_FORNECEDOR")},
    {"moeda",                 21,  21, Lit("9")},
    {"digito_codigo_barras",  22,  22, Num,       First(1),    AsStored,  Col(arquivo, "DIGITO_CODIGO_BARRA")},
    {"fator_vencimento",      23,  26, Num,       Uncut,       AsStored,  Col(arquivo, "FATOR_VENCIMENTO")},
    {"valor_documento",       27,  36, Cents,     Uncut,       AsStored,  Col(arquivo, "VALOR_DOCUMENTO")},
    {"campo_livre",           37,  61, Alpha,     Uncut,       Cleaned,   Col(arquivo, "CAMPO_LIVRE")},
}, kCedenteJ, {
    {"valor_titulo",         100, 114, Cents,     Uncut,       AsStored,  RunValue(&C::valorDocumento)},
}, kEncargosJ, {
    {"valor_pagamento",      153, 167, Cents,     Uncut,       AsStored,  RunValue(&C::valorDocumento)},
}, kFimJ}};

// A QR code payment has no barcode, so the 44 positions are zeros. Its amounts are VALOR_BRUTO, as
// in the segment A of the same item, and the writer adds that amount to the batch total once
// although both records print it.
const ItauRecord kSegmentoJQrCodeItau{"Itaú CNAB 240, segmento J (PIX QR code)", 240, {kInicioSegmento, {
    // field               first last  kind       cut          treatment  value
    {"segmento",              14,  14, Lit("J")},
    {"tipo_movimento",        15,  17, Lit("000")},
    {"codigo_barras",         18,  61, Zeros},
}, kCedenteJ, {
    {"valor_titulo",         100, 114, Cents,     Uncut,       AsStored,  Col(arquivo, "VALOR_BRUTO")},
}, kEncargosJ, {
    {"valor_pagamento",      153, 167, Cents,     Uncut,       AsStored,  Col(arquivo, "VALOR_BRUTO")},
}, kFimJ}};

// Follows segment J of a boleto and names three parties: payer, favoured and drawer. The first two
// come from the shared block that ends at 131; the drawer's fields here repeat its pattern of
// person type, number and name.
const ItauRecord kSegmentoJ52Itau{"Itaú CNAB 240, segmento J-52", 240, {kInicioSegmento, kPagadorJ52, {
    // field               first last  kind       cut          treatment  value
    {"tipo_sacador",         132, 132, Alpha,     ToWidth,     AsStored,  PersonFlag(arquivo, "TIPO_PESSOA_SACADOR")},
    {"inscricao_sacador",    133, 147, Num,       ToWidth,     AsStored,  CnpjDigitsOf(arquivo, "CNPJ_CPF_SACADOR")},
    {"nome_sacador",         148, 187, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "RAZAO_SOCIAL_SACADOR")},
    {"filler",               188, 240, Blank},
}}};

// Replaces the drawer's fields with the QR code data, 77 positions from 132, and the PIX key, 32
// positions from 209. Both columns are passed uncut, and together they run to the end of the
// record with no filler left.
const ItauRecord kSegmentoJ52QrCodeItau{"Itaú CNAB 240, segmento J-52 (PIX QR code)", 240,
                                        {kInicioSegmento, kPagadorJ52, {
    // field               first last  kind       cut          treatment  value
    {"pix_qrcode",           132, 208, Alpha,     Uncut,       AsStored,  Col(arquivo, "PIX_QRCODE")},
    {"chave_pix",            209, 240, Alpha,     Uncut,       AsStored,  Col(arquivo, "CHAVE_PIX")},
}}};

// The one record of its item. Its barcode field has 48 positions and comes from
// LINHA_DIGITAVEL_BOLETO, which ValidaItem requires for titles of these modalities. The document
// value is printed twice, at 107 to 121 and at 122 to 136, and the batch trailer for this segment
// repeats its total in the same way.
const ItauRecord kSegmentoOItau{"Itaú CNAB 240, segmento O", 240, {kInicioSegmento, {
    // field               first last  kind       cut          treatment  value
    {"segmento",              14,  14, Lit("O")},
    {"tipo_movimento",        15,  17, Lit("000")},
    {"codigo_barras",         18,  65, Alpha,     ToWidth,     AsStored,  Col(arquivo, "LINHA_DIGITAVEL_BOLETO")},
    {"nome_concessionaria",   66,  95, Alpha,     ToWidth,     AsStored,  Col(arquivo, "NOME_CONTRIBUINTE")},
    {"vencimento",            96, 103, DDMMYYYY,  Uncut,       AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
    {"moeda",                104, 106, Lit("REA")},
    {"quantidade_moeda",     107, 121, Cents,     Uncut,       AsStored,  RunValue(&C::valorDocumento)},
    {"valor_pagamento",      122, 136, Cents,     Uncut,       AsStored,  RunValue(&C::valorDocumento)},
    {"data_pagamento",       137, 144, DDMMYYYY,  Uncut,       AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
    {"valor_efetivo",        145, 159, Lit("000000000000000")},
    {"filler",               160, 174, Blank},
    {"seu_numero",           175, 194, Alpha,     Uncut,       AsStored,  TrimmedCol(arquivo, "SEQUENCIAL_ITEM_PAGAMENTO")},
    {"filler",               195, 215, Blank},
    {"nosso_numero",         216, 230, Blank},
    {"ocorrencias",          231, 240, Blank},
}}};

// Does not use kContribuinte: the period stands at 24 to 29, so the contributor's number moves to
// 30 to 43 and has no type in front. The gross, the additions and the document value are printed
// side by side, and all three must belong to the same item, so the values are computed before the
// record is written.
const ItauRecord kSegmentoNGpsItau{"Itaú CNAB 240, segmento N (GPS)", 240, {kInicioSegmento, kInicioN, {
    // field               first last  kind       cut          treatment  value
    {"tributo",               18,  19, Lit("01")},
    {"codigo_pagamento",      20,  23, Num,       ToWidth,     AsStored,  Col(arquivo, "CODIGO_PARAMETRO_PAG_INSS")},
    {"competencia",           24,  29, Num,       ToWidth,     AsStored,  Col(arquivo, "EXERCICIO")},
    {"id_contribuinte",       30,  43, Num,       ToWidth,     AsStored,  CnpjDigitsOf(arquivo, "ID_CONTRIBUINTE")},
    {"valor_tributo",         44,  57, Cents,     Uncut,       AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"valor_outras_entidades",58,  71, Cents,     Uncut,       AsStored,  Rule(&Acrescimos)},
    {"atualizacao_monetaria", 72,  85, Lit("00000000000000")},
    {"valor_arrecadado",      86,  99, Cents,     Uncut,       AsStored,  RunValue(&C::valorDocumento)},
    {"data_arrecadacao",     100, 107, DDMMYYYY,  Uncut,       AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
    {"filler",               108, 115, Blank},
    {"informacoes",          116, 165, Blank},
}, kNomeContribuinte, kFimN}};

// The fine is always written as zeros, and the item's additions go as one sum into the interest
// field at 92 to 105. The variant for DARF Simples splits them instead.
const ItauRecord kSegmentoNDarfItau{"Itaú CNAB 240, segmento N (DARF)", 240, {kInicioSegmento, kInicioN, {
    // field               first last  kind       cut          treatment  value
    {"tributo",               18,  19, Lit("02")},
}, kReceitaDarf, kContribuinte, kPeriodoDarf, {
    {"numero_referencia",     47,  63, Num,       ToWidth,     AsStored,  Col(arquivo, "NUMERO_REFERENCIA_TRIBUTO")},
    {"valor_principal",       64,  77, Cents,     Uncut,       AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"valor_multa",           78,  91, Lit("00000000000000")},
    {"valor_juros",           92, 105, Cents,     Uncut,       AsStored,  Rule(&Acrescimos)},
    {"valor_total",          106, 119, Cents,     Uncut,       AsStored,  RunValue(&C::valorDocumento)},
}, kDatasDarf, kNomeContribuinte, kFimN}};

// Differs from the plain DARF between positions 47 and 63, where gross revenue and its percentage
// replace the reference number, and in showing fine and interest from their own columns. The
// percentage is worked out by PercentualSimplesItau when the record is composed, and needs the
// item's document value by then.
const ItauRecord kSegmentoNDarfSimplesItau{"Itaú CNAB 240, segmento N (DARF Simples)", 240,
                                           {kInicioSegmento, kInicioN, {
    // field               first last  kind       cut          treatment  value
    {"tributo",               18,  19, Lit("03")},
}, kReceitaDarf, kContribuinte, kPeriodoDarf, {
    {"receita_bruta",         47,  55, Cents,     Uncut,       AsStored,  Col(arquivo, "VALOR_RECEITA_BRUTA_ACUMULADA")},
    {"percentual",            56,  59, HalfEven,  Uncut,       AsStored,  Rule(&PercentualSimplesItau)},
    {"filler",                60,  63, Blank},
    {"valor_principal",       64,  77, Cents,     Uncut,       AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"valor_multa",           78,  91, Cents,     Uncut,       AsStored,  Col(arquivo, "MULTA")},
    {"valor_juros",           92, 105, Cents,     Uncut,       AsStored,  Col(arquivo, "VALOR_MORA")},
    {"valor_total",          106, 119, Cents,     Uncut,       AsStored,  RunValue(&C::valorDocumento)},
}, kDatasDarf, kNomeContribuinte, kFimN}};

// Shares the revenue code and contributor with DARF but not the period or the dates: its extra
// fields push the due date to 139 and the payment date to 147, so kDatasDarf, fixed at 120 to 135,
// cannot be used. The total of the additions is not in this record; it goes into the special
// segment B that follows it.
const ItauRecord kSegmentoNGareItau{"Itaú CNAB 240, segmento N (GARE)", 240, {kInicioSegmento, kInicioN, {
    // field               first last  kind       cut          treatment  value
    {"tributo",               18,  19, Lit("05")},
}, kReceitaDarf, kContribuinte, {
    {"inscricao_estadual",    39,  50, Num,       ToWidth,     AsStored,  DigitsOf(arquivo, "INSCRICAO_ESTADUAL_TRIBUTO")},
    {"divida_ativa",          51,  63, Num,       ToWidth,     AsStored,  DigitsOf(arquivo, "CODIGO_DIVIDA_ATIVA")},
    {"periodo_referencia",    64,  69, Num,       ToWidth,     AsStored,  Col(arquivo, "EXERCICIO")},
    {"parcela_notificacao",   70,  82, Num,       ToWidth,     AsStored,  DigitsOf(arquivo, "NUMERO_PARCELA_NOTIFICACAO")},
    {"valor_receita",         83,  96, Cents,     Uncut,       AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"valor_juros",           97, 110, Cents,     Uncut,       AsStored,  Col(arquivo, "VALOR_MORA")},
    {"valor_multa",          111, 124, Cents,     Uncut,       AsStored,  Col(arquivo, "MULTA")},
    {"valor_pagamento",      125, 138, Cents,     Uncut,       AsStored,  RunValue(&C::valorDocumento)},
    {"vencimento",           139, 146, DDMMYYYY,  Uncut,       AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
    {"data_pagamento",       147, 154, DDMMYYYY,  Uncut,       AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
    {"filler",               155, 165, Blank},
}, kNomeContribuinte, kFimN}};

// Positions 20 to 23, which hold the revenue code in DARF and GARE, are blank, so the contributor
// still starts at 24 and the shared block fits.
const ItauRecord kSegmentoNIpvaItau{"Itaú CNAB 240, segmento N (IPVA)", 240, {kInicioSegmento, kInicioN, {
    // field               first last  kind       cut          treatment  value
    {"tributo",               18,  19, Lit("07")},
}, kVeiculo, kContribuinte, kVeiculoDados, kNomeContribuinte, kFimN}};

// Identical to the IPVA record but for the tax code at 18 to 19. The writer treats the two
// differently in one point: only IPVA items add their deductions to the sum printed in the batch
// trailer.
const ItauRecord kSegmentoNDpvatItau{"Itaú CNAB 240, segmento N (DPVAT)", 240, {kInicioSegmento, kInicioN, {
    // field               first last  kind       cut          treatment  value
    {"tributo",               18,  19, Lit("08")},
}, kVeiculo, kContribuinte, kVeiculoDados, kNomeContribuinte, kFimN}};

// Follows segment N of all taxes except GARE. The favoured party's number is not repeated, as the
// segment N before it already names the contributor, so 15 to 32 stay blank and only the address
// is given.
const ItauRecord kSegmentoBTributoItau{"Itaú CNAB 240, segmento B de tributo", 240, {kInicioSegmento, kInicioB, {
    // field               first last  kind       cut          treatment  value
    {"filler",                15,  32, Blank},
}, kEndereco, {
    {"filler",               128, 166, Blank},
    {"filler",               167, 240, Blank},
}}};

// Follows segment N for modality "22" and fills 128 to 166, which the other taxes leave blank. The
// additions printed here are the item's computed sum, while fine and interest stand separately in
// the segment N before it.
const ItauRecord kSegmentoBGareItau{"Itaú CNAB 240, segmento B de tributo (GARE)", 240, {kInicioSegmento, kInicioB, {
    // field               first last  kind       cut          treatment  value
    {"filler",                15,  32, Blank},
}, kEndereco, {
    {"telefone",             128, 138, Alpha,     ToWidth,     AsStored,  DigitsOf(arquivo, "FONE_FORNECEDOR")},
    {"acrescimos",           139, 152, Cents,     Uncut,       AsStored,  Rule(&Acrescimos)},
    {"valor_honorario",      153, 166, Cents,     Uncut,       AsStored,  Col(arquivo, "VALOR_HONORARIO")},
    {"filler",               167, 240, Blank},
}}};

// Serves batches whose last item was a transfer or a boleto, and batches in which no item set a
// segment kind. The total is the sum of VALOR_BRUTO for transfers and of the document values for
// boletos, matching the amounts printed in their segments.
const ItauRecord kTrailerLoteItau{"Itaú CNAB 240, trailer de lote", 240, {kInicioTrailerLote, {
    // field               first last  kind       cut          treatment  value
    {"valor_lote",            24,  41, Cents,     Uncut,       AsStored,  RunValue(&C::valorLote)},
    {"zeros",                 42,  59, Lit("000000000000000000")},
    {"filler",                60, 230, Blank},
}, kFimTrailerLote}};

// The same batch total goes into two fields, mirroring segment O, where each item's amount is also
// printed twice.
const ItauRecord kTrailerLoteOItau{"Itaú CNAB 240, trailer de lote (segmento O)", 240, {kInicioTrailerLote, {
    // field               first last  kind       cut          treatment  value
    {"valor_lote",            24,  41, Cents,     Uncut,       AsStored,  RunValue(&C::valorLote)},
    {"quantidade_moeda",      42,  56, Cents,     Uncut,       AsStored,  RunValue(&C::valorLote)},
    {"filler",                57, 230, Blank},
}, kFimTrailerLote}};

const ItauRecord kTrailerLoteNItau{"Itaú CNAB 240, trailer de lote (segmento N)", 240, {kInicioTrailerLote, {
    // field               first last  kind       cut          treatment  value
    {"valor_principal",       24,  37, Cents,     Uncut,       AsStored,  RunValue(&C::valorLote)},
    {"outras_entidades",      38,  51, Cents,     Uncut,       AsStored,  Rule(&SegundoValorTributo)},
    {"acrescimos",            52,  65, Cents,     Uncut,       AsStored,  RunValue(&C::acrescimosLote)},
    {"valor_arrecadado",      66,  79, Cents,     Uncut,       AsStored,  RunValue(&C::valorLote)},
    {"filler",                80, 230, Blank},
}, kFimTrailerLote}};

// The batch count is read from the batch query, so it is the number the query reports and not a
// tally of batches written; the dataset must still be readable after the last batch. The record
// count is the writer's own running value.
const ItauRecord kTrailerArquivoItau{"Itaú CNAB 240, trailer de arquivo", 240, {{
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Lit("341")},
    {"lote",                   4,   7, Lit("9999")},
    {"tipo_registro",          8,   8, Lit("9")},
    {"filler",                 9,  17, Blank},
    {"quantidade_lotes",      18,  23, Num,       Uncut,       AsStored,  Col(lote, "QTDE_LOTES")},
    {"quantidade_registros",  24,  29, Num,       Uncut,       AsStored,  RunValue(&C::qtdeGerada)},
    {"filler",                30, 240, Blank},
}}};
// clang-format on

double PercentualSimplesItau(const C& c) {
    // The item is identified by its type and number joined as text, so type "D" and number "152"
    // give "D152". The document value must already be computed, which holds while the writer calls
    // CalculaValores before it writes the item's records.
    return PercentualDaReceitaBruta(*c.arquivo, Texto(c.arquivo, "TIPO") + Texto(c.arquivo, "SEQUENCIAL_ITEM_PAGAMENTO"),
                                    c.valorDocumento.AsDouble());
}

const ColunasCnpj& ColunasCnpjItau() {
    // Built on the first call and reused afterwards. It lists all 26 records defined above; a new
    // record must be added by hand, or its CNPJ columns would go unnoticed by the document check
    // that GeraPagamentoItau sets up with this set.
    static const ColunasCnpj colunas = ColunasCnpjDe<Itau>({&kHeaderArquivoItau,        &kHeaderLoteItau,
                                                            &kSegmentoAPixItau,         &kSegmentoAOutroBancoItau,
                                                            &kSegmentoAContaItau,       &kSegmentoAOutroBancoQrCodeItau,
                                                            &kSegmentoAContaQrCodeItau, &kSegmentoBItau,
                                                            &kSegmentoBPixItau,         &kSegmentoJItau,
                                                            &kSegmentoJQrCodeItau,      &kSegmentoJ52Itau,
                                                            &kSegmentoJ52QrCodeItau,    &kSegmentoOItau,
                                                            &kSegmentoNGpsItau,         &kSegmentoNDarfItau,
                                                            &kSegmentoNDarfSimplesItau, &kSegmentoNGareItau,
                                                            &kSegmentoNIpvaItau,        &kSegmentoNDpvatItau,
                                                            &kSegmentoBTributoItau,     &kSegmentoBGareItau,
                                                            &kTrailerLoteItau,          &kTrailerLoteOItau,
                                                            &kTrailerLoteNItau,         &kTrailerArquivoItau});
    // Refers to a function static, so the document check may hold the reference for the whole run.
    return colunas;
}

} // namespace payment_files
