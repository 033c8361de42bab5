// The generic CNAB 240 records, field by field.
#include "payment_files/cnab240_generic_records.h"

#include "base/text_routines.h"
#include "payment_files/fill_routines.h"
#include "platform/db/field.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"

namespace payment_files {

namespace {

using C = Cnab240Generico;
using Source = db::TDataSet* Cnab240Generico::*;

const Source kParametro = &C::parametro;
const Source kPagamento = &C::pagamento;
const Source kLote = &C::lote;
const Source kArquivo = &C::arquivo;

const db::TField& Field(const C& c, Source source, const char* name) { return (c.*source)->FieldByName(name); }

ValueSource Col(const C& c, Source source, const char* name) {
    return [&c, source, name] { return Field(c, source, name).AsString(); };
}
ValueSource Numeros(const C& c, Source source, const char* name) {
    return [&c, source, name] { return base::SomenteNumeros(Field(c, source, name).AsString()); };
}
ValueSource Valor(const C& c, Source source, const char* name, int digits = 15) {
    return [&c, source, name, digits] { return Centavos(Field(c, source, name).AsFloat(), digits); };
}
ValueSource Data(const C& c, Source source, const char* name) {
    return [&c, source, name] { return rtl::FormatDateTime("ddmmyyyy", Field(c, source, name).AsDateTime()); };
}
// "1" for a person ("F"), "2" for anything else.
ValueSource Pessoa(const C& c, const char* name) {
    return [&c, name] { return Field(c, kArquivo, name).AsString() == "F" ? std::string("1") : std::string("2"); };
}
ValueSource Caractere(const C& c, Source source, const char* name, int index, bool trimmed = false) {
    return [&c, source, name, index, trimmed] {
        const std::string text = Field(c, source, name).AsString();
        return rtl::Copy(trimmed ? rtl::Trim(text) : text, index, 1);
    };
}
ValueSource Numero(const double& value) {
    return [&value] { return rtl::FloatToStr(value); };
}
ValueSource Texto(const std::string& value) {
    return [&value] { return value; };
}
RecordField Zeros(int start, int length) {
    return Digits(start, length, [] { return std::string(); });
}
// "Seu número": TIPO and SEQUENCIAL_ITEM_PAGAMENTO, trimmed; the return readers match items by it.
ValueSource SeuNumero(const C& c) {
    return [&c] {
        return rtl::Trim(Field(c, kArquivo, "TIPO").AsString() +
                         Field(c, kArquivo, "SEQUENCIAL_ITEM_PAGAMENTO").AsString());
    };
}

bool Uma(const std::string& value, std::initializer_list<const char*> list) {
    for (const char* item : list)
        if (value == item) return true;
    return false;
}

const std::initializer_list<const char*> kModalidadesCredito = {"01", "02", "03", "05", "41", "43", "44", "45", "47"};

// Positions 1 to 13 of every detail segment.
RecordLayout InicioSegmento(const C& c) {
    return {Digits(1, 3, Col(c, kParametro, "CODIGO_BANCO"), Cut::No),
            Digits(4, 4, Col(c, kLote, "NUMERO_LOTE"), Cut::No), Literal(8, "3"), Digits(9, 5, Numero(c.sequencia))};
}

RecordLayout Junta(RecordLayout first, const RecordLayout& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

// Company, agency and account of the paying account, positions 18 to 72 of both headers.
RecordLayout ContaEmpresa(const C& c, RecordField convenio) {
    return {Digits(18, 1, Col(c, kParametro, "TIPO_INSCRICAO_EMPRESA")),
            Digits(19, 14, Numeros(c, kParametro, "CNPJ_EMPRESA")),
            std::move(convenio),
            Digits(53, 5, Col(c, kParametro, "CODIGO_AGENCIA")),
            Text(58, 1, Col(c, kParametro, "DIGITO_AGENCIA")),
            Digits(59, 12, Col(c, kParametro, "NUMERO_CONTA")),
            Text(71, 1, Caractere(c, kParametro, "DIGITO_CONTA", 1), Treatment::UpperCase),
            Text(72, 1, Caractere(c, kParametro, "DIGITO_CONTA", 2), Treatment::UpperCase),
            Text(73, 30, Col(c, kParametro, "RAZAO_SOCIAL_EMPRESA"), Treatment::Cleaned)};
}

// A field written exactly as its value gives it, however long (an empty value writes nothing).
RecordField Variavel(int start, int length, ValueSource value) {
    return {start, length, FieldKind::Literal, Cut::No, Treatment::AsStored, std::move(value)};
}

} // namespace

RecordLayout HeaderArquivoGenerico(const C& c) {
    return Junta(
        {Digits(1, 3, Col(c, kParametro, "CODIGO_BANCO"), Cut::No), Literal(4, "0000"), Literal(8, "0"), Blanks(9, 9)},
        Junta(ContaEmpresa(c,
                           Text(33, 20, Col(c, kParametro, "CODIGO_CONVENIO_PAGAMENTO"), Treatment::AsStored, Cut::No)),
              {Text(103, 30, Col(c, kParametro, "BANCO"), Treatment::Cleaned), Blanks(133, 10), Literal(143, "1"),
               Digits(144, 8, [] { return rtl::FormatDateTime("ddmmyyyy", rtl::Date()); }),
               Digits(152, 6, [] { return rtl::FormatDateTime("hhnnss", rtl::Now()); }),
               Digits(158, 6, Col(c, kPagamento, "NUMERO_PAGAMENTO"), Cut::No),
               Digits(164, 3, Col(c, kParametro, "VERSAO_LEIAUTE_ARQUIVO_PAGFOR"), Cut::No),
               Digits(167, 5, Col(c, kParametro, "DENSIDADE_GRAVACAO_PAGFOR"), Cut::No),
               Text(172, 20, [&c] { return Field(c, kPagamento, "REMESSA_PIX").AsFloat() == 1 ? "PIX" : ""; }),
               Blanks(192, 20), Blanks(212, 29)}));
}

RecordLayout HeaderLoteGenerico(const C& c) {
    auto versao = [&c] {
        const std::string modalidade = Field(c, kLote, "MODALIDADE_PAGAMENTO").AsString();
        if (Uma(modalidade, kModalidadesCredito)) {
            if (Field(c, kParametro, "CODIGO_BANCO").AsFloat() == 41)
                return ZerosEsquerda(Field(c, kParametro, "VERSAO_LEIAUTE_ARQUIVO_PAGFOR").AsString(), 3);
            return std::string("045");
        }
        if (Uma(modalidade, {"30", "31"})) return std::string("040");
        if (modalidade == "11") return std::string("012");
        if (Field(c, kArquivo, "PAGAMENTO_FGTS").AsFloat() == 1 ||
            Uma(modalidade, {"16", "17", "18", "21", "22", "23", "24"}))
            return std::string("012");
        return std::string();
    };
    return Junta(
        {Digits(1, 3, Col(c, kParametro, "CODIGO_BANCO"), Cut::No), Digits(4, 4, Col(c, kLote, "NUMERO_LOTE"), Cut::No),
         Literal(8, "1"), Literal(9, "C"), Digits(10, 2, Col(c, kLote, "FINALIDADE_DOC"), Cut::No),
         Digits(12, 2, Col(c, kLote, "MODALIDADE_PAGAMENTO"), Cut::No), Variavel(14, 3, versao), Blanks(17, 1)},
        Junta(ContaEmpresa(
                  c, Text(33, 20,
                          [&c] {
                              return ZerosEsquerda(
                                  rtl::Copy(Field(c, kParametro, "CODIGO_CONVENIO_PAGAMENTO").AsString(), 1, 9), 9);
                          })),
              {Blanks(103, 40), Text(143, 30, Col(c, kParametro, "ENDERECO"), Treatment::Cleaned), Blanks(173, 5),
               Blanks(178, 15), Text(193, 20, Col(c, kParametro, "CIDADE"), Treatment::Cleaned),
               Digits(213, 5, Col(c, kParametro, "CEP"), Cut::No),
               Digits(218, 3, Col(c, kParametro, "COMPLEMENTO_CEP"), Cut::No),
               Text(221, 2, Col(c, kParametro, "UF"), Treatment::Cleaned),
               Text(223, 2,
                    [&c] {
                        return Uma(Field(c, kLote, "MODALIDADE_PAGAMENTO").AsString(), kModalidadesCredito) ? "01" : "";
                    }),
               Blanks(225, 16)}));
}

RecordLayout SegmentoAGenerico(const C& c) {
    return Junta(
        InicioSegmento(c),
        {Literal(14, "A"),
         Literal(15, "0"),
         Literal(16, "00"),
         Digits(18, 3, Col(c, kArquivo, "CODIGO_COMPENSACAO"), Cut::No),
         Digits(21, 3, Col(c, kArquivo, "CODIGO_BANCO_FORNECEDOR"), Cut::No),
         Digits(24, 5, Col(c, kArquivo, "CODIGO_AGENCIA_FORNECEDOR"), Cut::No),
         Text(29, 1, Col(c, kArquivo, "DIGITO_AGENCIA_FORNECEDOR")),
         Digits(30, 12, Col(c, kArquivo, "CONTA_CORRENTE"), Cut::No),
         Text(42, 1, Caractere(c, kArquivo, "DIGITO_CONTA_CORRENTE", 1, true)),
         Text(43, 1, Caractere(c, kArquivo, "DIGITO_CONTA_CORRENTE", 2, true)),
         Text(44, 30, Col(c, kArquivo, "RAZAO_SOCIAL_FAVORECIDO"), Treatment::Cleaned),
         Text(74, 20, SeuNumero(c)),
         Digits(94, 8, Data(c, kPagamento, "DATA_PAGAMENTO")),
         Literal(102, "BRL"),
         Zeros(105, 15),
         Digits(120, 15, Valor(c, kArquivo, "VALOR_BRUTO")),
         Blanks(135, 20),
         Zeros(155, 8),
         Zeros(163, 15),
         Blanks(178, 40),
         Digits(218, 2, Col(c, kArquivo, "COMP_TIPO_SERVICO"), Cut::No),
         Digits(220, 5, Col(c, kArquivo, "FINALIDADE_DOC"), Cut::No),
         Text(225, 2,
              [&c] {
                  if (!Uma(Field(c, kArquivo, "MODALIDADE_PAGAMENTO").AsString(), {"41", "43"})) return "";
                  return Uma(Field(c, kArquivo, "TIPO_CONTA_TITULO_PAGAR").AsString(), {"02", "12"}) ? "PP" : "CC";
              }),
         Blanks(227, 3),
         Literal(230, "0"),
         Blanks(231, 10)});
}

RecordLayout SegmentoBGenerico(const C& c) {
    auto cep = [&c](int index, int count) {
        return [&c, index, count] {
            return rtl::Copy(base::NumeroZeros8(Field(c, kArquivo, "CEP_FORNECEDOR").AsString()), index, count);
        };
    };
    return Junta(InicioSegmento(c), {Literal(14, "B"),
                                     Blanks(15, 3),
                                     Text(18, 1, Pessoa(c, "TIPO_PESSOA_FAVORECIDO")),
                                     Digits(19, 14, Numeros(c, kArquivo, "CNPJ_FAVORECIDO")),
                                     Text(33, 30, Col(c, kArquivo, "ENDERECO_FORNECEDOR"), Treatment::Cleaned),
                                     Blanks(63, 5),
                                     Blanks(68, 15),
                                     Text(83, 15, Col(c, kArquivo, "BAIRRO_FORNECEDOR"), Treatment::Cleaned),
                                     Text(98, 20, Col(c, kArquivo, "CIDADE_FORNECEDOR"), Treatment::Cleaned),
                                     Digits(118, 5, cep(1, 5)),
                                     Text(123, 3, cep(6, 3)),
                                     Text(126, 2, Col(c, kArquivo, "UF_FORNECEDOR"), Treatment::UpperCase, Cut::No),
                                     Digits(128, 8, Data(c, kArquivo, "DATA_VENCIMENTO_SEM_FORMATO")),
                                     Digits(136, 15, Valor(c, kArquivo, "VALOR_BRUTO")),
                                     Digits(151, 15, Valor(c, kArquivo, "ABATIMENTO")),
                                     Digits(166, 15, [&c] { return Centavos(c.descontos, 15); }),
                                     Digits(181, 15, Valor(c, kArquivo, "VALOR_MORA")),
                                     Zeros(196, 15),
                                     Blanks(211, 15),
                                     Literal(226, "0"),
                                     Zeros(227, 6),
                                     Blanks(233, 8)});
}

RecordLayout SegmentoJGenerico(const C& c) {
    return Junta(
        InicioSegmento(c),
        {Literal(14, "J"), Literal(15, "0"), Literal(16, "00"), Digits(18, 44, Texto(c.codigoBarras), Cut::No),
         Text(62, 30, Col(c, kArquivo, "RAZAO_SOCIAL_FAVORECIDO"), Treatment::Cleaned),
         Digits(92, 8, Data(c, kArquivo, "DATA_VENCIMENTO_ORIGINAL")),
         Digits(
             100, 15,
             [&c] { return Centavos(Field(c, kArquivo, "VALOR_BRUTO").AsFloat() - c.acrescimos + c.descontos, 15); }),
         Digits(115, 15, [&c] { return Centavos(c.descontos, 15); }),
         Digits(130, 15, [&c] { return Centavos(c.acrescimos, 15); }),
         Digits(145, 8, Data(c, kPagamento, "DATA_PAGAMENTO")), Digits(153, 15, Valor(c, kArquivo, "VALOR_BRUTO")),
         Zeros(168, 15), Text(183, 20, SeuNumero(c)), Blanks(203, 20),
         Digits(223, 2, Col(c, kArquivo, "CODIGO_INDICE"), Cut::No), Blanks(225, 6), Blanks(231, 10)});
}

RecordLayout SegmentoJ52Generico(const C& c) {
    return Junta(
        InicioSegmento(c),
        {Literal(14, "J"), Blanks(15, 1), Literal(16, "00"), Literal(18, "52"),
         Text(20, 1, Pessoa(c, "TIPO_PESSOA_PAGADOR")), Digits(21, 15, Numeros(c, kArquivo, "CNPJ_CPF_PAGADOR")),
         Text(36, 40, Col(c, kArquivo, "RAZAO_SOCIAL_PAGADOR"), Treatment::Cleaned),
         Text(76, 1, Pessoa(c, "TIPO_PESSOA_FAVORECIDO")), Digits(77, 15, Numeros(c, kArquivo, "CNPJ_FAVORECIDO")),
         Text(92, 40, Col(c, kArquivo, "RAZAO_SOCIAL_FAVORECIDO"), Treatment::Cleaned),
         Text(132, 1, Pessoa(c, "TIPO_PESSOA_SACADOR")), Digits(133, 15, Numeros(c, kArquivo, "CNPJ_CPF_SACADOR")),
         Text(148, 40, Col(c, kArquivo, "RAZAO_SOCIAL_SACADOR"), Treatment::Cleaned), Blanks(188, 53)});
}

RecordLayout SegmentoOGenerico(const C& c) {
    return Junta(InicioSegmento(c),
                 {Literal(14, "O"), Literal(15, "0"), Literal(16, "00"),
                  Text(18, 44, Col(c, kArquivo, "CODIGO_BARRA_BOLETO"), Treatment::Cleaned),
                  Text(62, 30, Col(c, kArquivo, "RAZAO_SOCIAL_FAVORECIDO"), Treatment::Cleaned),
                  Digits(92, 8, Data(c, kArquivo, "DATA_VENCIMENTO_BOLETO")),
                  Digits(100, 8, Data(c, kArquivo, "DATA_PAGAMENTO_BOLETO")),
                  Digits(108, 15, Valor(c, kArquivo, "VALOR_BRUTO")), Text(123, 20, SeuNumero(c)),
                  Text(143, 20, Col(c, kArquivo, "NOSSO_NUMERO")), Blanks(163, 68), Blanks(231, 10)});
}

RecordLayout SegmentoWGenerico(const C& c) {
    return {Digits(1, 3, [&c] { return rtl::Copy(Field(c, kPagamento, "CODIGO_BANCO").AsString(), 1, 3); }),
            Digits(4, 4, Col(c, kLote, "NUMERO_LOTE"), Cut::No),
            Literal(8, "3"),
            Digits(9, 5, Numero(c.sequencia)),
            Literal(14, "W"),
            Literal(15, "1"),
            Literal(16, "1"),
            Blanks(17, 80),
            Blanks(97, 80),
            Literal(177, "01"),
            Digits(179, 9, Col(c, kArquivo, "NUMERO_LACRE_CONECT_SOCIAL")),
            Digits(188, 2, Col(c, kArquivo, "DIGITO_LACRE_CONECT_SOCIAL")),
            Blanks(190, 39),
            Blanks(229, 2),
            Blanks(231, 10)};
}

std::string PercentualSimples(const db::TDataSet& arquivo) {
    const double receita = arquivo.FieldByName("VALOR_RECEITA_BRUTA_ACUMULADA").AsFloat();
    if (receita == 0)
        throw rtl::Exception(
            "O item " + arquivo.FieldByName("TIPO").AsString() +
            arquivo.FieldByName("SEQUENCIAL_ITEM_PAGAMENTO").AsString() +
            " do DARF Simples tem a receita bruta acumulada zerada: o percentual não pode ser calculado");
    const double percentual = arquivo.FieldByName("VALOR_BRUTO").AsFloat() / receita * 10000;
    return rtl::FormatFloat("0000000", static_cast<double>(rtl::Round(percentual)));
}

RecordLayout SegmentoNGenerico(const C& c, const std::string& modalidade) {
    RecordLayout layout =
        Junta(InicioSegmento(c),
              {Literal(14, "N"), Literal(15, "0"), Literal(16, "00"), Text(18, 20, SeuNumero(c)), Blanks(38, 20),
               Text(58, 30, Col(c, kArquivo, "NOME_CONTRIBUINTE"), Treatment::Cleaned),
               Digits(88, 8, Data(c, kPagamento, "DATA_PAGAMENTO")), Digits(96, 15, Valor(c, kArquivo, "VALOR_BRUTO")),
               Text(111, 6, Col(c, kArquivo, "CODIGO_RECEITA_TRIBUTO")),
               Digits(117, 2, Col(c, kArquivo, "TIPO_CONTRIBUINTE")),
               Digits(119, 14, Numeros(c, kArquivo, "ID_CONTRIBUINTE")),
               Text(133, 2, Col(c, kLote, "MODALIDADE_PAGAMENTO"))});
    auto encargos = [&c] {
        return Centavos(
            Field(c, kArquivo, "VALOR_MORA").AsFloat() + Field(c, kArquivo, "VALOR_OUTRAS_ENTIDADES").AsFloat(), 15);
    };
    RecordLayout imposto;
    if (modalidade == "16")
        imposto = {Digits(135, 8, Col(c, kArquivo, "EXERCICIO")),
                   Text(143, 17, Col(c, kArquivo, "NUMERO_REFERENCIA_TRIBUTO")),
                   Digits(160, 15, Valor(c, kArquivo, "VALOR_BRUTO")),
                   Digits(175, 15, Valor(c, kArquivo, "MULTA")),
                   Digits(190, 15, encargos),
                   Digits(205, 8, Data(c, kArquivo, "DATA_VENCIMENTO_SEM_FORMATO")),
                   Blanks(213, 18)};
    else if (modalidade == "17")
        imposto = {Digits(135, 6, Col(c, kArquivo, "EXERCICIO")), Digits(141, 15, Valor(c, kArquivo, "VALOR_BRUTO")),
                   Digits(156, 15, Valor(c, kArquivo, "VALOR_OUTRAS_ENTIDADES")), Zeros(171, 15), Blanks(186, 45)};
    else
        imposto = {Digits(135, 8, Col(c, kArquivo, "EXERCICIO")),
                   Digits(143, 15, Valor(c, kArquivo, "VALOR_RECEITA_BRUTA_ACUMULADA")),
                   Digits(158, 7, [&c] { return PercentualSimples(*c.arquivo); }),
                   Digits(165, 15, Valor(c, kArquivo, "VALOR_BRUTO")),
                   Digits(180, 15, Valor(c, kArquivo, "MULTA")),
                   Digits(195, 15, encargos),
                   Blanks(210, 21)};
    layout = Junta(std::move(layout), imposto);
    layout.push_back(Blanks(231, 10));
    return layout;
}

RecordLayout TrailerLoteGenerico(const C& c) {
    return {Digits(1, 3, Col(c, kParametro, "CODIGO_BANCO"), Cut::No),
            Digits(4, 4, Col(c, kLote, "NUMERO_LOTE"), Cut::No),
            Literal(8, "5"),
            Blanks(9, 9),
            Digits(18, 6, Numero(c.qtdeLote)),
            Digits(24, 18, [&c] { return Centavos(c.valorLote, 18); }),
            Zeros(42, 18),
            Literal(60, "000000"),
            Blanks(66, 165),
            Blanks(231, 10)};
}

RecordLayout TrailerArquivoGenerico(const C& c) {
    return {Digits(1, 3, Col(c, kParametro, "CODIGO_BANCO"), Cut::No),
            Literal(4, "9999"),
            Literal(8, "9"),
            Blanks(9, 9),
            Digits(18, 6, Col(c, kLote, "QTDE_LOTES"), Cut::No),
            Digits(24, 6, Numero(c.qtdeGerada)),
            Literal(30, "000000"),
            Blanks(36, 205)};
}

} // namespace payment_files
