// The generic CNAB 240 records, field by field, and the rules of the values that are no plain column.
#include "payment_files/cnab240_generic_records.h"

#include "base/text_routines.h"
#include "payment_files/fill_routines.h"
#include "payment_files/item_columns.h"
#include "payment_files/percentual_receita.h"
#include "platform/db/field.h"
#include "platform/rtl/text.h"

namespace payment_files {

namespace {

using C = Cnab240Generico;

// Pointers to members, not datasets: the tables below are built before a payment exists, and each
// pointer is applied to the Cnab240Generico at hand when a record is composed. Replacing a dataset
// in the state therefore needs no change to the tables.
constexpr auto parametro = &C::parametro;
constexpr auto pagamento = &C::pagamento;
constexpr auto lote = &C::lote;
constexpr auto arquivo = &C::arquivo;

// Wider than the generic writer's own choice: "02", "44", "45" and "47" stand here although
// ModalidadeGravavel refuses them. The list decides both the batch version "045" and the "01" of
// FormaLancamento, so an added modality changes two fields of the batch header.
const std::initializer_list<const char*> kModalidadesCredito = {"01", "02", "03", "05", "41", "43", "44", "45", "47"};

// "Seu número": TIPO and SEQUENCIAL_ITEM_PAGAMENTO, trimmed; the return readers match items by it.
std::string SeuNumero(const C& c) {
    // The two columns are joined first and trimmed afterwards, so only blanks at the outer ends
    // go. TIPO "D" with item 123 gives "D123". Segments A, J, O and N all write it into 20
    // positions; a change of its form must be matched where returns are read.
    return rtl::Trim(Texto(c.arquivo, "TIPO") + Texto(c.arquivo, "SEQUENCIAL_ITEM_PAGAMENTO"));
}

// "PIX" when the payment is a PIX remessa.
std::string Pix(const C& c) { return Valor(c.pagamento, "REMESSA_PIX") == 1 ? "PIX" : ""; }

// The batch's layout version by its modality; nothing for a modality without one.
std::string VersaoLote(const C& c) {
    // The modality comes from the batch, not from the item, because the result belongs to the
    // batch header. The tests run from the top and the first match wins.
    const std::string modalidade = Texto(c.lote, "MODALIDADE_PAGAMENTO");
    if (Uma(modalidade, kModalidadesCredito)) {
        // For bank 41 a credit batch repeats the file's layout version instead of the fixed "045".
        // It is brought to three digits for positions 14 to 16: "40" becomes "040".
        if (Valor(c.parametro, "CODIGO_BANCO") == 41)
            return ZerosEsquerda(Texto(c.parametro, "VERSAO_LEIAUTE_ARQUIVO_PAGFOR"), 3);
        return "045";
    }
    if (Uma(modalidade, {"30", "31"})) return "040";
    if (modalidade == "11") return "012";
    // The FGTS flag is read from the current item, so arquivo must already stand on an item of
    // this batch when the batch header is composed. The flag matters only for modalities that no
    // test above has taken, since "11" has returned by then.
    if (Valor(c.arquivo, "PAGAMENTO_FGTS") == 1 || Uma(modalidade, {"16", "17", "18", "21", "22", "23", "24"}))
        return "012";
    return {};
}

// "01" for the credit modalities.
std::string FormaLancamento(const C& c) {
    // Other modalities give an empty text rather than a code. Like VersaoLote it looks at the
    // batch, since positions 223 and 224 of the batch header are its only use here.
    return Uma(Texto(c.lote, "MODALIDADE_PAGAMENTO"), kModalidadesCredito) ? "01" : "";
}

// Modalities "41" and "43": "PP" for a savings account ("02", "12"), otherwise "CC".
std::string TipoConta(const C& c) {
    // Here the item's own modality decides, because the value goes to positions 225 and 226 of
    // segment A. Items of "01", "03" and "05" leave through this line with an empty text, whatever
    // their account type is.
    if (!Uma(Texto(c.arquivo, "MODALIDADE_PAGAMENTO"), {"41", "43"})) return {};
    return Uma(Texto(c.arquivo, "TIPO_CONTA_TITULO_PAGAR"), {"02", "12"}) ? "PP" : "CC";
}

// Wraps a working value so that a table can name it through Rule, which takes a function of the
// state. The writer must have set the amount for the current item before composing segment J, or
// the former item's amount is written.
db::Decimal Acrescimos(const C& c) { return c.acrescimos; }
// Feeds the deduction fields of both segment B and segment J, so the two segments agree on the
// amount for the same state.
db::Decimal Descontos(const C& c) { return c.descontos; }


// clang-format off
// Positions 1 to 13 of every detail segment but W.
const Fields<C> kInicioSegmento = {
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Num,       Uncut,       AsStored,  Col(parametro, "CODIGO_BANCO")},
    {"lote",                   4,   7, Num,       Uncut,       AsStored,  Col(lote, "NUMERO_LOTE")},
    {"tipo_registro",          8,   8, Lit("3")},
    {"sequencia",              9,  13, Num,       ToWidth,     AsStored,  RunValue(&C::sequencia)},
};

} // namespace

// VALOR_BRUTO already contains the additions and has the deductions taken off, so the face value
// is found by undoing both. With VALOR_BRUTO 105.00, additions 10.00 and deductions 5.00 the
// result is 105.00 - 10.00 + 5.00 = 100.00. The state's two amounts must belong to the item on
// which arquivo stands.
db::Decimal ValorNominalCnab240(const C& c) { return Quantia(c.arquivo, "VALOR_BRUTO") - c.acrescimos + c.descontos; }

// MULTA is left out of the sum because both DARF records write it in a field of its own; adding it
// here would count it twice. VALOR_MORA 3.00 and VALOR_OUTRAS_ENTIDADES 1.50 give 4.50.
db::Decimal EncargosCnab240(const C& c) {
    return Quantia(c.arquivo, "VALOR_MORA") + Quantia(c.arquivo, "VALOR_OUTRAS_ENTIDADES");
}

// Segment B cuts this text by character position, 1 to 5 and 6 to 8, so the eight-digit form is
// what keeps the two parts right: "01234567" gives "01234" and "567". A CEP short of its leading
// zero would shift a digit from one part to the other.
std::string CepFornecedorCnab240(const C& c) { return base::NumeroZeros8(Texto(c.arquivo, "CEP_FORNECEDOR")); }

// Punctuation is removed before the field is cut to its 14 positions. "12.345.678/0001-90" has 18
// characters and would lose its end, while the cleaned "12345678000190" fits exactly. Letters are
// kept, unlike in segment N, which takes the digits of the same column.
std::string ContribuinteAlfanumericoCnab240(const C& c) {
    return SomenteAlfanumericos(Texto(c.arquivo, "ID_CONTRIBUINTE"));
}

// The company's inscription, positions 18 to 32 of both headers.
const Fields<C>& InscricaoEmpresaCnab240() {
    // Built at the first call and kept for the rest of the run, so the returned reference stays
    // valid. The positions are absolute: a record that takes the table in must end its preceding
    // group at 17 and resume at 33, as both headers here do.
    static const Fields<C> fields = {
        {"tipo_inscricao",        18,  18, Num,       ToWidth,     AsStored,  Col(parametro, "TIPO_INSCRICAO_EMPRESA")},
        {"cnpj_empresa",          19,  32, Num,       ToWidth,     AsStored,  CnpjDigitsOf(parametro, "CNPJ_EMPRESA")},
    };
    return fields;
}

// The paying account and the company's name, positions 53 to 102 of both headers.
const Fields<C>& ContaEmpresaCnab240() {
    // DIGITO_CONTA is spread over two one-character fields by position: "1X" puts "1" at 71 and
    // "X" at 72, and a single character leaves the second field without a value. The group has to
    // follow a field that ends at 52, and the record goes on at 103.
    static const Fields<C> fields = {
        {"agencia",               53,  57, Num,       ToWidth,     AsStored,  Col(parametro, "CODIGO_AGENCIA")},
        {"digito_agencia",        58,  58, Alpha,     ToWidth,     AsStored,  Col(parametro, "DIGITO_AGENCIA")},
        {"conta",                 59,  70, Num,       ToWidth,     AsStored,  Col(parametro, "NUMERO_CONTA")},
        {"digito_conta_1",        71,  71, Alpha,     Chars(1, 1), UpperCase, Col(parametro, "DIGITO_CONTA")},
        {"digito_conta_2",        72,  72, Alpha,     Chars(2, 2), UpperCase, Col(parametro, "DIGITO_CONTA")},
        {"nome_empresa",          73, 102, Alpha,     ToWidth,     Cleaned,   Col(parametro, "RAZAO_SOCIAL_EMPRESA")},
    };
    return fields;
}

// Segment B from position 14 to 127: the beneficiary's inscription and address.
const Fields<C>& FavorecidoSegmentoBCnab240() {
    // Stops at 127 because the layouts that share it differ from there on; the generic record adds
    // its dates and amounts from 128. The two CEP fields call the same rule and cut different
    // parts of its result, so they cannot disagree about the CEP.
    static const Fields<C> fields = {
        {"segmento",              14,  14, Lit("B")},
        {"filler",                15,  17, Blank},
        {"tipo_favorecido",       18,  18, Alpha,     ToWidth,     AsStored,  PersonFlag(arquivo, "TIPO_PESSOA_FAVORECIDO")},
        {"cnpj_favorecido",       19,  32, Num,       ToWidth,     AsStored,  CnpjDigitsOf(arquivo, "CNPJ_FAVORECIDO")},
        {"endereco",              33,  62, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "ENDERECO_FORNECEDOR")},
        {"numero",                63,  67, Blank},
        {"complemento",           68,  82, Blank},
        {"bairro",                83,  97, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "BAIRRO_FORNECEDOR")},
        {"cidade",                98, 117, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "CIDADE_FORNECEDOR")},
        {"cep",                  118, 122, Num,       Chars(1, 5), AsStored,  Rule(&CepFornecedorCnab240)},
        {"complemento_cep",      123, 125, Alpha,     Chars(6, 8), AsStored,  Rule(&CepFornecedorCnab240)},
        {"uf",                   126, 127, Alpha,     Uncut,       UpperCase, Col(arquivo, "UF_FORNECEDOR")},
    };
    return fields;
}

// Segment W from position 14 to 178: the complement's kind and the FGTS identifier.
const Fields<C>& InicioFgtsCnab240() {
    // Ends at 178 because the continuations differ: the generic segment W goes straight on with
    // the seal number at 179, whereas ComplementoFgtsCnab240 puts the revenue code there. An edit
    // to these rows reaches both forms.
    static const Fields<C> fields = {
        {"segmento",              14,  14, Lit("W")},
        {"complemento",           15,  15, Lit("1")},
        {"uso_informacoes",       16,  16, Lit("1")},
        {"informacao_1",          17,  96, Blank},
        {"informacao_2",          97, 176, Blank},
        {"identificador_fgts",   177, 178, Lit("01")},
    };
    return fields;
}

// Segment W from position 14 on: the FGTS complement of a bill.
const Fields<C>& ComplementoFgtsCnab240() {
    // The lambda runs once, when the function is first called, and its result becomes the static
    // table. It allows the table to be assembled in steps and still be const afterwards.
    static const Fields<C> fields = [] {
        // A copy is needed here: InicioFgtsCnab240 returns a reference to its own shared table,
        // which the generic segment W also uses and which must not grow by the rows below.
        Fields<C> inicio = InicioFgtsCnab240();
        const Fields<C> resto = {
        {"codigo_receita",       179, 184, Alpha,     ToWidth,     AsStored,  Col(arquivo, "CODIGO_RECEITA_TRIBUTO")},
        {"tipo_contribuinte",    185, 186, Alpha,     ToWidth,     AsStored,  Col(arquivo, "TIPO_CONTRIBUINTE")},
        {"id_contribuinte",      187, 200, Alpha,     ToWidth,     AsStored,  Rule(&ContribuinteAlfanumericoCnab240)},
        {"id_fgts",              201, 216, Alpha,     ToWidth,     AsStored,  Col(arquivo, "ID_FGTS")},
        {"lacre",                217, 225, Num,       ToWidth,     AsStored,  Col(arquivo, "NUMERO_LACRE_CONECT_SOCIAL")},
        {"digito_lacre",         226, 227, Num,       ToWidth,     AsStored,  Col(arquivo, "DIGITO_LACRE_CONECT_SOCIAL")},
        {"filler",               228, 228, Blank},
        {"filler",               229, 230, Blank},
        {"ocorrencias",          231, 240, Blank},
        };
        // The rows go to the end because the tables are kept in position order: the opening ends
        // at 178 and the rest runs from 179 to 240.
        inicio.insert(inicio.end(), resto.begin(), resto.end());
        return inicio;
    }();
    return fields;
}

// The groups join without a gap: 1 to 17, the inscription to 32, the agreement to 52, the account
// and name to 102, and the rest to 240. A field that changes its width moves its neighbours, and
// the shared groups cannot move without changing the batch header too. The agreement has 20
// positions as text here, unlike in the batch header. Date and time are those of the moment of
// composing, not of the payment.
const Cnab240GenericoRecord kHeaderArquivoGenerico{"CNAB 240 genérico, header de arquivo", 240, {{
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Num,       Uncut,       AsStored,  Col(parametro, "CODIGO_BANCO")},
    {"lote",                   4,   7, Lit("0000")},
    {"tipo_registro",          8,   8, Lit("0")},
    {"filler",                 9,  17, Blank},
}, InscricaoEmpresaCnab240(), {
    {"convenio",              33,  52, Alpha,     Uncut,       AsStored,  Col(parametro, "CODIGO_CONVENIO_PAGAMENTO")},
}, ContaEmpresaCnab240(), {
    {"nome_banco",           103, 132, Alpha,     ToWidth,     Cleaned,   Col(parametro, "BANCO")},
    {"filler",               133, 142, Blank},
    {"codigo_remessa",       143, 143, Lit("1")},
    {"data_geracao",         144, 151, DDMMYYYY,  ToWidth,     AsStored,  Today},
    {"hora_geracao",         152, 157, HHNNSS,    ToWidth,     AsStored,  Now},
    {"numero_pagamento",     158, 163, Num,       Uncut,       AsStored,  Col(pagamento, "NUMERO_PAGAMENTO")},
    {"versao_leiaute",       164, 166, Num,       Uncut,       AsStored,  Col(parametro, "VERSAO_LEIAUTE_ARQUIVO_PAGFOR")},
    {"densidade",            167, 171, Num,       Uncut,       AsStored,  Col(parametro, "DENSIDADE_GRAVACAO_PAGFOR")},
    {"pix",                  172, 191, Alpha,     ToWidth,     AsStored,  Rule(&Pix)},
    {"reservado_empresa",    192, 211, Blank},
    {"filler",               212, 240, Blank},
}}};

// The agreement is narrower than in the file header: only its first nine characters are written,
// as a number, and 42 to 52 stay blank, so "123456789012" gives "123456789". Lote must stand on
// the batch being opened, since its number, purpose and modality come from there, and so do the
// choices made by VersaoLote and FormaLancamento. The company's CEP is stored in two columns and
// needs no cutting, unlike the supplier's in segment B.
const Cnab240GenericoRecord kHeaderLoteGenerico{"CNAB 240 genérico, header de lote", 240, {{
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Num,       Uncut,       AsStored,  Col(parametro, "CODIGO_BANCO")},
    {"lote",                   4,   7, Num,       Uncut,       AsStored,  Col(lote, "NUMERO_LOTE")},
    {"tipo_registro",          8,   8, Lit("1")},
    {"operacao",               9,   9, Lit("C")},
    {"finalidade",            10,  11, Num,       Uncut,       AsStored,  Col(lote, "FINALIDADE_DOC")},
    {"modalidade",            12,  13, Num,       Uncut,       AsStored,  Col(lote, "MODALIDADE_PAGAMENTO")},
    {"versao_leiaute",        14,  16, Bare,      Uncut,       AsStored,  Rule(&VersaoLote)},
    {"filler",                17,  17, Blank},
}, InscricaoEmpresaCnab240(), {
    {"convenio",              33,  41, Num,       First(9),    AsStored,  Col(parametro, "CODIGO_CONVENIO_PAGAMENTO")},
    {"convenio_filler",       42,  52, Blank},
}, ContaEmpresaCnab240(), {
    {"mensagem",             103, 142, Blank},
    {"endereco",             143, 172, Alpha,     ToWidth,     Cleaned,   Col(parametro, "ENDERECO")},
    {"numero",               173, 177, Blank},
    {"complemento",          178, 192, Blank},
    {"cidade",               193, 212, Alpha,     ToWidth,     Cleaned,   Col(parametro, "CIDADE")},
    {"cep",                  213, 217, Num,       Uncut,       AsStored,  Col(parametro, "CEP")},
    {"complemento_cep",      218, 220, Num,       Uncut,       AsStored,  Col(parametro, "COMPLEMENTO_CEP")},
    {"uf",                   221, 222, Alpha,     ToWidth,     Cleaned,   Col(parametro, "UF")},
    {"forma_lancamento",     223, 224, Alpha,     ToWidth,     AsStored,  Rule(&FormaLancamento)},
    {"filler",               225, 240, Blank},
}}};

// kInicioSegmento must stay defined above the detail records: objects at namespace scope are
// initialised in the order in which a source defines them, and a later table would still be empty
// here. The account digit is trimmed before it is split, so " 7" gives "7" at 42 and nothing at
// 43, while "12" gives "1" and "2". The payment date comes from the payment and is the same for
// its items; the amount is the item's VALOR_BRUTO.
const Cnab240GenericoRecord kSegmentoAGenerico{"CNAB 240 genérico, segmento A", 240, {kInicioSegmento, {
    // field               first last  kind       cut          treatment  value
    {"segmento",              14,  14, Lit("A")},
    {"tipo_movimento",        15,  15, Lit("0")},
    {"instrucao",             16,  17, Lit("00")},
    {"camara",                18,  20, Num,       Uncut,       AsStored,  Col(arquivo, "CODIGO_COMPENSACAO")},
    {"banco_favorecido",      21,  23, Num,       Uncut,       AsStored,  Col(arquivo, "CODIGO_BANCO_FORNECEDOR")},
    {"agencia_favorecido",    24,  28, Num,       Uncut,       AsStored,  Col(arquivo, "CODIGO_AGENCIA_FORNECEDOR")},
    {"digito_agencia",        29,  29, Alpha,     ToWidth,     AsStored,  Col(arquivo, "DIGITO_AGENCIA_FORNECEDOR")},
    {"conta_favorecido",      30,  41, Num,       Uncut,       AsStored,  Col(arquivo, "CONTA_CORRENTE")},
    {"digito_conta_1",        42,  42, Alpha,     Chars(1, 1), AsStored,  TrimmedCol(arquivo, "DIGITO_CONTA_CORRENTE")},
    {"digito_conta_2",        43,  43, Alpha,     Chars(2, 2), AsStored,  TrimmedCol(arquivo, "DIGITO_CONTA_CORRENTE")},
    {"nome_favorecido",       44,  73, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "RAZAO_SOCIAL_FAVORECIDO")},
    {"seu_numero",            74,  93, Alpha,     ToWidth,     AsStored,  Rule(&SeuNumero)},
    {"data_pagamento",        94, 101, DDMMYYYY,  ToWidth,     AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
    {"moeda",                102, 104, Lit("BRL")},
    {"quantidade_moeda",     105, 119, Zeros},
    {"valor_pagamento",      120, 134, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"nosso_numero",         135, 154, Blank},
    {"data_real",            155, 162, Zeros},
    {"valor_real",           163, 177, Zeros},
    {"informacao_2",         178, 217, Blank},
    {"finalidade_doc",       218, 219, Num,       Uncut,       AsStored,  Col(arquivo, "COMP_TIPO_SERVICO")},
    {"finalidade_ted",       220, 224, Num,       Uncut,       AsStored,  Col(arquivo, "FINALIDADE_DOC")},
    {"tipo_conta",           225, 226, Alpha,     ToWidth,     AsStored,  Rule(&TipoConta)},
    {"filler",               227, 229, Blank},
    {"aviso",                230, 230, Lit("0")},
    {"ocorrencias",          231, 240, Blank},
}}};

// Continues the same item as segment A, so arquivo must not move between the two records.
// VALOR_BRUTO appears in both, at 120 to 134 in A and at 136 to 150 here. The deduction is the
// writer's working value, whereas the abatement and the interest are read directly from the item's
// columns.
const Cnab240GenericoRecord kSegmentoBGenerico{"CNAB 240 genérico, segmento B", 240, {kInicioSegmento, FavorecidoSegmentoBCnab240(), {
    // field               first last  kind       cut          treatment  value
    {"vencimento",           128, 135, DDMMYYYY,  ToWidth,     AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
    {"valor_documento",      136, 150, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"abatimento",           151, 165, Cents,     ToWidth,     AsStored,  Col(arquivo, "ABATIMENTO")},
    {"desconto",             166, 180, Cents,     ToWidth,     AsStored,  Rule(&Descontos)},
    {"mora",                 181, 195, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_MORA")},
    {"multa",                196, 210, Zeros},
    {"codigo_favorecido",    211, 225, Blank},
    {"aviso",                226, 226, Lit("0")},
    {"codigo_ug",            227, 232, Zeros},
    {"filler",               233, 240, Blank},
}}};

// The four amounts balance because the face value is derived from the other three: face value less
// deduction plus addition equals the payment. A title of 200.00 with a deduction of 20.00 and an
// addition of 5.00 is paid with 185.00. The bar code is no column but the working value that
// Segmentos fills just before this record. The due date is DATA_VENCIMENTO_ORIGINAL, not the
// column that segment B uses.
const Cnab240GenericoRecord kSegmentoJGenerico{"CNAB 240 genérico, segmento J", 240, {kInicioSegmento, {
    // field               first last  kind       cut          treatment  value
    {"segmento",              14,  14, Lit("J")},
    {"tipo_movimento",        15,  15, Lit("0")},
    {"instrucao",             16,  17, Lit("00")},
    {"codigo_barras",         18,  61, Num,       Uncut,       Cleaned,   RunValue(&C::codigoBarras)},
    {"nome_cedente",          62,  91, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "RAZAO_SOCIAL_FAVORECIDO")},
    {"vencimento",            92,  99, DDMMYYYY,  ToWidth,     AsStored,  Col(arquivo, "DATA_VENCIMENTO_ORIGINAL")},
    {"valor_titulo",         100, 114, Cents,     ToWidth,     AsStored,  Rule(&ValorNominalCnab240)},
    {"desconto",             115, 129, Cents,     ToWidth,     AsStored,  Rule(&Descontos)},
    {"acrescimos",           130, 144, Cents,     ToWidth,     AsStored,  Rule(&Acrescimos)},
    {"data_pagamento",       145, 152, DDMMYYYY,  ToWidth,     AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
    {"valor_pagamento",      153, 167, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"quantidade_moeda",     168, 182, Zeros},
    {"seu_numero",           183, 202, Alpha,     ToWidth,     AsStored,  Rule(&SeuNumero)},
    {"nosso_numero",         203, 222, Blank},
    {"codigo_moeda",         223, 224, Num,       Uncut,       AsStored,  Col(arquivo, "CODIGO_INDICE")},
    {"filler",               225, 230, Blank},
    {"ocorrencias",          231, 240, Blank},
}}};

// Carries the same letter "J" at 14 as the record before it; the "52" at 18 and 19, where segment
// J begins its bar code, tells them apart. Payer, beneficiary and drawer follow the same pattern
// of person flag, inscription and name. The inscriptions have 15 positions and the names 40,
// against 14 for the inscription in segment B and 30 for the name in segment J, so those rows
// cannot be shared.
const Cnab240GenericoRecord kSegmentoJ52Generico{"CNAB 240 genérico, segmento J-52", 240, {kInicioSegmento, {
    // field               first last  kind       cut          treatment  value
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

// The bar code is taken from the item's column as text, so modality "11" does not need
// codigoBarras to be set. The payment date is the item's DATA_PAGAMENTO_BOLETO, while segments A,
// J and N use the payment's own date. NOSSO_NUMERO is filled here and left blank in those three.
const Cnab240GenericoRecord kSegmentoOGenerico{"CNAB 240 genérico, segmento O", 240, {kInicioSegmento, {
    // field               first last  kind       cut          treatment  value
    {"segmento",              14,  14, Lit("O")},
    {"tipo_movimento",        15,  15, Lit("0")},
    {"instrucao",             16,  17, Lit("00")},
    {"codigo_barras",         18,  61, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "CODIGO_BARRA_BOLETO")},
    {"nome_concessionaria",   62,  91, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "RAZAO_SOCIAL_FAVORECIDO")},
    {"vencimento",            92,  99, DDMMYYYY,  ToWidth,     AsStored,  Col(arquivo, "DATA_VENCIMENTO_BOLETO")},
    {"data_pagamento",       100, 107, DDMMYYYY,  ToWidth,     AsStored,  Col(arquivo, "DATA_PAGAMENTO_BOLETO")},
    {"valor_pagamento",      108, 122, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"seu_numero",           123, 142, Alpha,     ToWidth,     AsStored,  Rule(&SeuNumero)},
    {"nosso_numero",         143, 162, Alpha,     ToWidth,     AsStored,  Col(arquivo, "NOSSO_NUMERO")},
    {"filler",               163, 230, Blank},
    {"ocorrencias",          231, 240, Blank},
}}};

// Repeats the opening fields instead of using kInicioSegmento because its bank code comes from the
// payment, cut to three characters, and not from the account's parameters. A change to
// kInicioSegmento therefore does not reach this record. The sequence still comes from the same
// counter as in the other segments, so W takes its own place in the batch's numbering.
const Cnab240GenericoRecord kSegmentoWGenerico{"CNAB 240 genérico, segmento W", 240, {{
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Num,       First(3),    AsStored,  Col(pagamento, "CODIGO_BANCO")},
    {"lote",                   4,   7, Num,       Uncut,       AsStored,  Col(lote, "NUMERO_LOTE")},
    {"tipo_registro",          8,   8, Lit("3")},
    {"sequencia",              9,  13, Num,       ToWidth,     AsStored,  RunValue(&C::sequencia)},
}, InicioFgtsCnab240(), {
    {"lacre",                179, 187, Num,       ToWidth,     AsStored,  Col(arquivo, "NUMERO_LACRE_CONECT_SOCIAL")},
    {"digito_lacre",         188, 189, Num,       ToWidth,     AsStored,  Col(arquivo, "DIGITO_LACRE_CONECT_SOCIAL")},
    {"filler",               190, 228, Blank},
    {"filler",               229, 230, Blank},
    {"ocorrencias",          231, 240, Blank},
}}};

namespace {

// Segment N from position 14 to 134: what the three tax forms share.
const Fields<C> kSegmentoN = {
    // field               first last  kind       cut          treatment  value
    {"segmento",              14,  14, Lit("N")},
    {"tipo_movimento",        15,  15, Lit("0")},
    {"instrucao",             16,  17, Lit("00")},
    {"seu_numero",            18,  37, Alpha,     ToWidth,     AsStored,  Rule(&SeuNumero)},
    {"nosso_numero",          38,  57, Blank},
    {"nome_contribuinte",     58,  87, Alpha,     ToWidth,     Cleaned,   Col(arquivo, "NOME_CONTRIBUINTE")},
    {"data_pagamento",        88,  95, DDMMYYYY,  ToWidth,     AsStored,  Col(pagamento, "DATA_PAGAMENTO")},
    {"valor_pagamento",       96, 110, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"codigo_receita",       111, 116, Alpha,     ToWidth,     AsStored,  Col(arquivo, "CODIGO_RECEITA_TRIBUTO")},
    {"tipo_contribuinte",    117, 118, Num,       ToWidth,     AsStored,  Col(arquivo, "TIPO_CONTRIBUINTE")},
    {"id_contribuinte",      119, 132, Num,       ToWidth,     AsStored,  CnpjDigitsOf(arquivo, "ID_CONTRIBUINTE")},
    {"codigo_tributo",       133, 134, Alpha,     ToWidth,     AsStored,  Col(lote, "MODALIDADE_PAGAMENTO")},
};

// Closes the three forms of segment N. The tax part placed before it has to run from 135 to
// exactly 230; each of the three fills what it does not need with a blank filler up to there.
const Fields<C> kOcorrencias = {
    {"ocorrencias",          231, 240, Blank},
};

} // namespace

// Written for modality "16". The tax part starts at 135, right after the shared fields. EXERCICIO
// fills eight positions here and six in the GPS form, so the column's content has to suit the form
// of its item. Penalty and charges stand in separate fields, the latter as the sum made by
// EncargosCnab240.
const Cnab240GenericoRecord kSegmentoNDarfGenerico{"CNAB 240 genérico, segmento N (DARF)", 240, {
    kInicioSegmento, kSegmentoN, {
    // field               first last  kind       cut          treatment  value
    {"periodo_apuracao",     135, 142, Num,       ToWidth,     AsStored,  Col(arquivo, "EXERCICIO")},
    {"referencia",           143, 159, Alpha,     ToWidth,     AsStored,  Col(arquivo, "NUMERO_REFERENCIA_TRIBUTO")},
    {"valor_principal",      160, 174, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"valor_multa",          175, 189, Cents,     ToWidth,     AsStored,  Col(arquivo, "MULTA")},
    {"valor_juros_encargos", 190, 204, Cents,     ToWidth,     AsStored,  Rule(&EncargosCnab240)},
    {"vencimento",           205, 212, DDMMYYYY,  ToWidth,     AsStored,  Col(arquivo, "DATA_VENCIMENTO_SEM_FORMATO")},
    {"filler",               213, 230, Blank},
}, kOcorrencias}};

// Written for modality "17". VALOR_OUTRAS_ENTIDADES has a field of its own here, so
// EncargosCnab240, which would add it to VALOR_MORA, is not used. The form needs less room than
// the DARF ones, and its filler begins already at 186.
const Cnab240GenericoRecord kSegmentoNGpsGenerico{"CNAB 240 genérico, segmento N (GPS)", 240, {
    kInicioSegmento, kSegmentoN, {
    // field               first last  kind       cut          treatment  value
    {"competencia",          135, 140, Num,       ToWidth,     AsStored,  Col(arquivo, "EXERCICIO")},
    {"valor_tributo",        141, 155, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"outras_entidades",     156, 170, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_OUTRAS_ENTIDADES")},
    {"atualizacao",          171, 185, Zeros},
    {"filler",               186, 230, Blank},
}, kOcorrencias}};

// Composing this record can fail: PercentualSimples raises an exception when the accumulated
// revenue is zero. The percentage arrives unrounded and is rounded by the field, with halves going
// to the even neighbour: 912.5 becomes 912 and 913.5 becomes 914. Rounding in the rule as well
// would round twice. Unlike the DARF form, this one has neither a reference number nor a due date.
const Cnab240GenericoRecord kSegmentoNDarfSimplesGenerico{"CNAB 240 genérico, segmento N (DARF Simples)", 240, {
    kInicioSegmento, kSegmentoN, {
    // field               first last  kind       cut          treatment  value
    {"periodo_apuracao",     135, 142, Num,       ToWidth,     AsStored,  Col(arquivo, "EXERCICIO")},
    {"receita_bruta",        143, 157, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_RECEITA_BRUTA_ACUMULADA")},
    {"percentual",           158, 164, HalfEven,  ToWidth,     AsStored,  Rule(&PercentualSimples)},
    {"valor_principal",      165, 179, Cents,     ToWidth,     AsStored,  Col(arquivo, "VALOR_BRUTO")},
    {"valor_multa",          180, 194, Cents,     ToWidth,     AsStored,  Col(arquivo, "MULTA")},
    {"valor_juros_encargos", 195, 209, Cents,     ToWidth,     AsStored,  Rule(&EncargosCnab240)},
    {"filler",               210, 230, Blank},
}, kOcorrencias}};

// The count and the amount are running values read at the moment of composing, so this record must
// come after the batch's last detail and before the totals are reset for another batch. Lote must
// still stand on the batch being closed, or the number would not match the header's. The total has
// 18 positions, three more than the single amounts in the segments.
const Cnab240GenericoRecord kTrailerLoteGenerico{"CNAB 240 genérico, trailer de lote", 240, {{
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Num,       Uncut,       AsStored,  Col(parametro, "CODIGO_BANCO")},
    {"lote",                   4,   7, Num,       Uncut,       AsStored,  Col(lote, "NUMERO_LOTE")},
    {"tipo_registro",          8,   8, Lit("5")},
    {"filler",                 9,  17, Blank},
    {"quantidade_registros",  18,  23, Num,       ToWidth,     AsStored,  RunValue(&C::qtdeLote)},
    {"valor_total",           24,  41, Cents,     ToWidth,     AsStored,  RunValue(&C::valorLote)},
    {"quantidade_moeda",      42,  59, Zeros},
    {"aviso_debito",          60,  65, Lit("000000")},
    {"filler",                66, 230, Blank},
    {"ocorrencias",          231, 240, Blank},
}}};

// The batch count is a column of lote, not a counter of the writer, so that dataset must still
// offer a row when the batches are done. The record count includes this trailer and has to be
// raised before composing it: one batch with one A and B pair makes 6, from two file records, two
// batch records and two segments.
const Cnab240GenericoRecord kTrailerArquivoGenerico{"CNAB 240 genérico, trailer de arquivo", 240, {{
    // field               first last  kind       cut          treatment  value
    {"codigo_banco",           1,   3, Num,       Uncut,       AsStored,  Col(parametro, "CODIGO_BANCO")},
    {"lote",                   4,   7, Lit("9999")},
    {"tipo_registro",          8,   8, Lit("9")},
    {"filler",                 9,  17, Blank},
    {"quantidade_lotes",      18,  23, Num,       Uncut,       AsStored,  Col(lote, "QTDE_LOTES")},
    {"quantidade_registros",  24,  29, Num,       ToWidth,     AsStored,  RunValue(&C::qtdeGerada)},
    {"quantidade_contas",     30,  35, Lit("000000")},
    {"filler",                36, 240, Blank},
}}};

// clang-format on

double PercentualSimples(const C& c) {
    // The result is in hundredths of a percent: VALOR_BRUTO 50.00 on a revenue of 2000.00 is
    // 0.025, times 10000 gives 250, that is 2.50%. The second argument only identifies the item in
    // the error message and, unlike SeuNumero, is not trimmed.
    return PercentualDaReceitaBruta(*c.arquivo, Texto(c.arquivo, "TIPO") + Texto(c.arquivo, "SEQUENCIAL_ITEM_PAGAMENTO"),
                                    Valor(c.arquivo, "VALOR_BRUTO"));
}

// A record missing from this list would escape the check on alphanumeric CNPJs, so a new record of
// the layout has to be added here. The shared groups need no entry of their own, since they are
// found through the records that contain them. The list is put together once, at the first call,
// which must come after the records above have been initialised and so not from another source's
// static initialiser.
const ColunasCnpj& ColunasCnpjGenerico() {
    static const ColunasCnpj colunas = ColunasCnpjDe<Cnab240Generico>(
        {&kHeaderArquivoGenerico, &kHeaderLoteGenerico, &kSegmentoAGenerico, &kSegmentoBGenerico, &kSegmentoJGenerico,
         &kSegmentoJ52Generico, &kSegmentoOGenerico, &kSegmentoWGenerico, &kSegmentoNDarfGenerico,
         &kSegmentoNGpsGenerico, &kSegmentoNDarfSimplesGenerico, &kTrailerLoteGenerico, &kTrailerArquivoGenerico});
    return colunas;
}

} // namespace payment_files
