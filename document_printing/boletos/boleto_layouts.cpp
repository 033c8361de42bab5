// The cells of each boleto form, line by line as the pre-printed forms place them.
#include "document_printing/boletos/boleto_layouts.h"

namespace document_printing {

namespace {

using print::TLinha;
using print::TSize;
using print::TTipoFonte;
// Keeps five boleto forms as data, each a name, printer settings and a list of cells giving row,
// column, fonts and content, so that one run, PrintBoletos, can print them all. Each function
// builds its layout at the first call and returns the same constant object from then on. The cells
// hold no title's values: fields and calculations are worked out for the title being placed, as
// LayOut walks the cells in list order. The dataset must have the columns a form names, and these
// differ from form to form.
const print::TFontes kDefault{};
// The due date stands out in bold on the four bank forms; Pirokan prints it in the default fonts.
const print::TFontes kDueDate{TTipoFonte::negrito, TTipoFonte::comp12};
const print::TFontes kComp12{TTipoFonte::comp12};
const print::TFontes kComp17{TTipoFonte::comp17};
// Used for the notes and the client's lines on Credinosp and Real.
const print::TFontes kComp20{TTipoFonte::comp20};

// Gives a cell's place by its last column instead of its first, so that amounts of different
// lengths finish at the same column.
Column EndingAt(int last) { return Column::EndingAt(last); }

// Shared by Banco do Brasil, Bradesco and Real, so a change here moves all three forms. Credinosp
// has settings of its own because it differs in the third value and sets a TLinha, which is left
// empty here.
const PrintSettings kBankForm{TSize::S12cpp, 82, 24, std::nullopt};

} // namespace

// Takes the client's name and tax number from one column, NOME_CGC_CLIENTE, and the client and
// representative codes from another, where Bradesco joins separate columns. A dataset prepared for
// one of these forms may therefore not serve the other.
const BoletoLayout& BancoDoBrasilBoleto() {
    // The static object lasts until the program ends, so callers may keep the reference. Row 17
    // holds two cells: the postcode and city from column 6, and the codes ending at column 80.
    static const BoletoLayout layout{"Banco do Brasil",
                                     kBankForm,
                                     {
                                         {2, 67, kDueDate, Field("DATA_VENCIMENTO")},
                                         {5, 2, kDefault, Field("DATA_EMISSAO")},
                                         {5, 14, kDefault, Field("NUMERO_TITULO")},
                                         {5, 38, kDefault, "DM"},
                                         {5, 47, kDefault, "N"},
                                         {5, 51, kDefault, Field("DATA_EMISSAO")},
                                         {6, EndingAt(80), kDefault, Number("VALOR", 2)},
                                         {8, 2, kDefault, BankNumber()},
                                         {9, 2, kDefault, "Permanencia por dia: " + Currency("MORA_DIARIA")},
                                         {10, 2, kDefault, "Apos o vencimento pagar somente no Banco do Brasil."},
                                         {11, 2, kDefault, "CNPJ cedente : " + Field("CNPJ")},
                                         {12, 2, kDefault, "PROTESTAR 05 DIAS APÓS O VENCIMENTO"},
                                         {15, 6, kDefault, Field("NOME_CGC_CLIENTE")},
                                         {16, 6, kDefault, Field("ENDERECO") + " - " + Field("BAIRRO")},
                                         {17, 6, kDefault, Field("CEP") + " - " + Field("CIDADE")},
                                         {17, EndingAt(80), kDefault, Field("CODIGO_CLIENTE_REPRESENTANTE")},
                                     }};
    return layout;
}

// The form with the most conditions on its dataset: besides the usual title and client columns it
// reads the discount, its date, the additional charge and the minimum boleto value.
const BoletoLayout& BradescoBoleto() {
    // The cells are not in row order: row 2 comes before row 1, and row 8 before row 6. The
    // additional charge carries a test that holds while VALOR_MINIMO_BOLETO is above VALOR: with a
    // minimum of 50 a title of 30 passes, while one of exactly 50 does not.
    static const BoletoLayout layout{
        "Bradesco",
        kBankForm,
        {
            {2, 1, kDefault, Field("CIDADE")},
            {1, 68, kDueDate, Field("DATA_VENCIMENTO")},
            {5, 1, kDefault, Field("DATA_EMISSAO")},
            {5, 13, kDefault, Field("NUMERO_TITULO")},
            {5, 43, kDefault, Field("DATA_EMISSAO")},
            {8, 1, kDefault, Currency("VALOR_DESCONTO")},
            {8, 23, kDefault, Field("DATA_DESCONTO")},
            {8, 35, kDefault, Currency("MORA_DIARIA")},
            {6, EndingAt(77), kDefault, Number("VALOR", 2)},
            {10, 1, kDefault, BankNumber()},
            {11, 1, kDefault, "CNPJ cedente: " + Field("CNPJ")},
            {12, 1, kDefault, "PROTESTAR 05 DIAS APÓS O VENCIMENTO"},
            {13, 1, kDefault, "Taxa Adicional: " + Masked("###,##0.00", "TAXA_ADICIONAL"),
             [](BoletoTitle& t) { return t.Float("VALOR_MINIMO_BOLETO") > t.Float("VALOR"); }},
            {14, 1, kDefault, Field("observacao_especie")},
            {15, 5, kDefault, Field("RAZAO_SOCIAL") + " - " + Field("CNPJ_CLIENTE")},
            {16, 5, kDefault, Field("ENDERECO") + " - " + Field("BAIRRO")},
            {17, 5, kDefault, Field("CEP") + " - " + Field("CIDADE") + " - " + Field("UF")},
            {17, EndingAt(77), kDefault, Field("CODIGO_CLIENTE") + "/" + Field("CODIGO_REPRESENTANTE")},
        }};
    return layout;
}

// Has no cell for the bank number, and neither do Real and Pirokan. PrintBoletos still records a
// number for each title it prints, so the number then exists in the database but not on the paper.
const BoletoLayout& CredinospBoleto() {
    // The cells reach down to row 23, against row 17 on the forms that use kBankForm. The notes
    // are split over two rows, the second part starting at 56, right after the first 55; change
    // both calls together or text is lost or repeated.
    static const BoletoLayout layout{"Credinosp",
                                     {TSize::S12cpp, 82, 32, TLinha::Oito},
                                     {
                                         {3, 62, kDueDate, Field("DATA_VENCIMENTO")},
                                         {7, 1, kDefault, Field("DATA_EMISSAO")},
                                         {7, 13, kDefault, Field("NUMERO_TITULO")},
                                         {7, 44, kComp17, Field("DATA_EMISSAO")},
                                         {9, EndingAt(69), kDefault, Number("VALOR", 2)},
                                         {12, 1, kComp12, "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA"},
                                         {13, 1, kComp12, "DE 5% AO MES"},
                                         {15, 1, kComp20, NotesPart(1, 55)},
                                         {16, 1, kComp20, NotesPart(56, 111)},
                                         {21, 3, kComp20, Field("RAZAO_SOCIAL") + " - " + Field("CNPJ_CLIENTE")},
                                         {22, 3, kComp20, Field("ENDERECO") + " - " + Field("BAIRRO")},
                                         {23, 3, kComp20, Field("CEP") + " - " + Field("CIDADE") + " - " + Field("UF")},
                                     }};
    return layout;
}

// Names the same dataset columns as Credinosp plus CIDADE at the head of the form, but with
// kBankForm's settings and rows.
const BoletoLayout& RealBoleto() {
    static const BoletoLayout layout{"Real",
                                     kBankForm,
                                     {
                                         {2, 1, kDefault, Field("CIDADE")},
                                         {2, 68, kDueDate, Field("DATA_VENCIMENTO")},
                                         {6, 1, kDefault, Field("DATA_EMISSAO")},
                                         {6, 13, kDefault, Field("NUMERO_TITULO")},
                                         {6, 47, kDefault, Field("DATA_EMISSAO")},
                                         {7, EndingAt(77), kDefault, Number("VALOR", 2)},
                                         {9, 1, kDefault, "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%"},
                                         {10, 1, kDefault, "AO MES"},
                                         {12, 1, kComp20, NotesPart(1, 55)},
                                         {13, 1, kComp20, NotesPart(56, 111)},
                                         {15, 5, kComp20, Field("RAZAO_SOCIAL") + " - " + Field("CNPJ_CLIENTE")},
                                         {16, 5, kComp20, Field("ENDERECO") + " - " + Field("BAIRRO")},
                                         {17, 5, kComp20, Field("CEP") + " - " + Field("CIDADE") + " - " + Field("UF")},
                                     }};
    return layout;
}

// The form that works out its daily charge itself, where Banco do Brasil and Bradesco read a ready
// MORA_DIARIA.
const BoletoLayout& PirokanBoleto() {
    // The empty braces leave the printer settings at the defaults of PrintSettings. The charge is
    // MORA times VALOR, so MORA has to be a fraction per day: 0.002 on a title of 1000 gives 2.
    static const BoletoLayout layout{
        "Pirokan",
        {},
        {
            {2, 2, kDefault, Field("CIDADE")},
            {2, 62, kDefault, Field("DATA_VENCIMENTO")},
            {6, 2, kDefault, Field("DATA_EMISSAO")},
            {6, 14, kDefault, Field("NUMERO_TITULO")},
            {6, 30, kDefault, "DUPL."},
            {6, 39, kDefault, "N"},
            {9, 36, kDefault, Currency([](BoletoTitle& t) { return t.Float("MORA") * t.Float("VALOR"); })},
            {7, EndingAt(71), kDefault, Number("VALOR", 2)},
            {11, 2, kDefault, "PROTESTAR APOS 03 DIAS DO VENCIMENTO"},
            {12, 2, kDefault, "NAO EFETUAR DEPOSITOS"},
            {16, 9, kDefault, Field("NOME_CGC_CLIENTE")},
            {17, 9, kDefault, Field("ENDERECO") + " - " + Field("BAIRRO")},
            {18, 9, kDefault, Field("CEP") + " - " + Field("CIDADE")},
        }};
    return layout;
}

} // namespace document_printing
