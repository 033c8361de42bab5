// The duplicata printout on the print component: the queries, the cells of one title and the marking.
#include "document_printing/duplicatas/impressao_duplicata_brolvaten.h"

#include "base/database_routines.h"
#include "base/text_routines.h"
#include "document_printing/duplicatas/duplicata_form.h"
#include "document_printing/duplicatas/duplicata_marking.h"
#include "document_printing/duplicatas/formata_documento.h"
#include "platform/print/handoff.h"
#include "platform/rtl/format.h"
#include "platform/rtl/text.h"
#include "platform/ui/dialogs.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace document_printing {

namespace {

using print::TTipoFonte;
const print::TFontes kComp12{TTipoFonte::comp12};
const print::TFontes kComp17{TTipoFonte::comp17};
// Characters in one line of the amount in words; the form has three such lines, 129 characters
// together.
constexpr int kLarguraExtenso = 43;
constexpr int kPrimeiraLinhaObservacoes = 13;

// The outer joins keep titles that have no representative, bank, related record or outgoing
// invoice; those columns then come back empty. Only titles without a settlement date are taken,
// from the keys stored under chave 2. The configuration table has no join condition, so its
// setting applies to every title: 'O' selects the original due date, anything else the current
// one. A title with several related records comes back on several rows, which the printing loop
// has to allow for.
constexpr const char* kTitulos =
    "select titulo.sequencial_titulo_receber, titulo.numero_titulo, titulo.data_emissao,\n"
    "decode(c.impressao_vencimento_fat, 'O', titulo.data_vencimento_original, titulo.data_vencimento) "
    "data_vencimento,\n"
    "titulo.valor, titulo.desconto, titulo.data_desconto, ec.descricao descricao_especie_cobranca,\n"
    "cli.razao_social, cli.endereco ||' '|| CLI.NUMERO ENDERECO, cli.cep, cli.cgc, cli.tipo_pessoa, "
    "cli.inscricao_estadual,\n"
    "cli.endereco_cobranca ||' '|| CLI.NUMERO_COBRANCA ||DECODE(cli.cep_cobranca, null, '', ' - "
    "CEP.'||cli.cep_cobranca)\n"
    "||DECODE(cli.cidade_cobranca, null, '', ' - '|| cli.cidade_cobranca)||DECODE(cli.uf_cobranca, null, '', "
    "'-'||cli.uf_cobranca) praca_pagamento,\n"
    "decode(cli.bairro_cobranca, NULL, DECODE(cli.bairro, NULL, ' - ', cli.bairro), cli.bairro_cobranca) "
    "bairro_cobranca,\n"
    "cli.cidade descricao, cli.uf,\n"
    "decode(rep.codigo_representante, null, '', rep.codigo_representante||' - '||rep.razao_social) "
    "representante,\n"
    "decode(banco.codigo_banco, null, '', banco.codigo_banco||' - '||banco.nome) banco,\n"
    "titulo.abatimento, to_char(ns.data_saida, 'DD') nota_dia_saida\n"
    "from VALMO_FIN.TITULO_RECEBER titulo, VALMO_FIN.CLIENTE cli, VALMO_FIN.REPRESENTANTE rep, VALMO_FIN.BANCO,\n"
    "VALMO_FIN.ESPECIE_COBRANCA ec, VALMO.CONFIG_VALMO c, VALMO_MAT.NOTA_SAIDA ns,\n"
    "VALMO_FIN.RELACIONAMENTO_TITULO_RECEBER rt\n"
    "where cli.codigo_cliente = titulo.codigo_cliente\n"
    "and titulo.codigo_representante = rep.codigo_representante(+)\n"
    "and titulo.codigo_banco = banco.codigo_banco(+)\n"
    "and titulo.id_especie_cobranca = ec.id_especie_cobranca\n"
    "and titulo.sequencial_titulo_receber = rt.sequencial_titulo_receber(+)\n"
    "and rt.sequencial_nota_saida = ns.sequencial_nota_saida(+)\n"
    "and titulo.data_baixa is null\n"
    "and titulo.sequencial_titulo_receber in ( select numero from valmo.clausula_in where chave = 2 )\n"
    " order by titulo.sequencial_titulo_receber";

constexpr const char* kObservacoes =
    "select t.id_titulo_receber_observacao, t.sequencial_titulo_receber, t.observacao1,\n"
    "t.observacao2, t.observacao3, t.observacao4\n"
    " From Valmo_fin.titulo_receber_observacao t\n"
    " Where t.sequencial_titulo_receber =:sequencial_titulo_receber";

// Reaches the rural property through the title's related PDV sale. The joins are inner ones, so a
// title without such a sale gives no row, and the customer's own data are printed instead.
constexpr const char* kPropriedadeRural =
    "SELECT p.inscricao_produtor,p.endereco,p.cidade, p.cep, p.uf,tr.sequencial_titulo_receber\n"
    "  FROM VALMO_FIN.TITULO_RECEBER tr, VALMO_FIN.RELACIONAMENTO_TITULO_RECEBER r, VALMO_FIN.VENDA_PDV v,\n"
    "       VALMO_COOP.PROPRIEDADE_RURAL p\n"
    " WHERE tr.sequencial_titulo_receber = r.sequencial_titulo_receber\n"
    "   AND r.Id_Venda_Pdv = v.Id_Venda_Pdv\n"
    "   AND v.Id_Propriedade_Rural = p.Id_Propriedade_Rural\n"
    "   AND tr.sequencial_titulo_receber = :p_sequencial_titulo_receber";

// A row comes back only when both conditions hold: the title has an instruction of kind 'A', and
// an order related to it has an item with a contractual discount above zero. Only the presence of
// a row matters, hence the constant 1.
constexpr const char* kAcordoComercial =
    " SELECT 1 \n"
    "   FROM VALMO_FIN.INSTRUCAO_TITULO i, VALMO_FIN.INSTRUCAO_COBRANCA ic\n"
    "  WHERE i.codigo_instrucao_cobranca = ic.codigo_instrucao_cobranca\n"
    "    AND ic.campo_modificacao = 'A'\n"
    "    AND EXISTS (SELECT 1\n"
    "                  FROM VALMO_FIN.RELACIONAMENTO_TITULO_RECEBER r, VALMO_VEN.PEDIDO p, VALMO_VEN.ITEM_PEDIDO ip\n"
    "                 WHERE p.sequencial_pedido = r.sequencial_pedido\n"
    "                   AND p.sequencial_pedido = ip.sequencial_pedido\n"
    "                   AND ip.desconto_contratual > 0\n"
    "                   AND r.sequencial_titulo_receber = i.sequencial_titulo_receber)\n"
    "    AND i.sequencial_titulo_receber = :sequencial_titulo_receber";

// Each selected title's situation when the job begins, before its first question: one that another session
// prints while the person answers is passed over.
std::map<double, std::string> SituacoesDaSelecao() {
    // The key is renamed because SituacoesLidas looks it up as sequencial_titulo_receber.
    auto selecao =
        base::DataBaseQuery({"select numero sequencial_titulo_receber from valmo.clausula_in where chave = 2"});
    selecao->Open();
    return SituacoesLidas(*selecao);
}

void PerguntaCondicoes(DuplicataForm& form) {
    // The flag is kept on the host form, so while it stands a further call prints with the stored
    // line and does not ask again.
    if (form.CondicoesPerguntadas()) return;
    const std::string answer = ui::InputBox("Condições Especiais", "", "5,00%");
    // A blank answer means no special conditions and stores an empty line. Trimming serves only
    // this test; the answer goes into the text as typed.
    form.SetCondicoesEspeciais(rtl::Trim(answer).empty() ? std::string()
                                                         : rtl::StringReplaceAll(kCondicoesEspeciais, "%S", answer));
    form.SetCondicoesPerguntadas(true);
}

std::string ObservacaoAcordo(ui::TForm& owner, const rtl::Variant& titulo) {
    rtl::ComponentPtr<db::TQuery> query(new db::TQuery(&owner));
    query->SetDatabaseName("Data_Base");
    query->SQL().SetText(kAcordoComercial);
    query->ParamByName("sequencial_titulo_receber").SetValue(titulo);
    query->Open();
    return query->IsEmpty() ? std::string() : "REF. ACORDO COMERCIAL";
}

// One title on the job that is open: the cells of the form, then the notes from line 13 on.
class Duplicata {
public:
    // Keeps references, not copies: both queries must stay open and on this title's data until
    // Imprime returns.
    Duplicata(DuplicataForm& form, db::TDataSet& titulo, db::TDataSet& propriedade, std::string acordo)
        : form_(form), rd_(form.Impressora()), titulo_(titulo), propriedade_(propriedade), acordo_(std::move(acordo)) {}

    void Imprime() {
        Emissao();
        Valores();
        Sacado();
        Extenso();
        // The day of leaving is empty for a title without an outgoing invoice, and its cell is
        // then left untouched.
        const std::string dia = Text("nota_dia_saida");
        if (!rtl::Trim(dia).empty()) rd_.Imp(31, 29, dia);
        rd_.Imp(32, 29, Text("descricao_especie_cobranca"));
        // The cut counts the label too: its 16 characters leave 36 of the 52 for the
        // representative.
        rd_.Imp(33, 29, rtl::Copy("REPRESENTANTE.: " + Text("representante"), 1, 52));
        Observacoes();
    }

private:
    std::string Text(const char* column) const { return titulo_.FieldByName(column).AsString(); }
    double Float(const char* column) const { return titulo_.FieldByName(column).AsFloat(); }
    // The rural property's column when it is not empty, else the title query's.
    std::string Propriedade(const char* column, const char* otherwise) const {
        // The choice is made column by column: a property with an address but no CEP is printed
        // with the customer's CEP.
        const std::string value = propriedade_.FieldByName(column).AsString();
        return value.empty() ? Text(otherwise) : value;
    }

    void Emissao() {
        const rtl::TDateTime emissao = titulo_.FieldByName("data_emissao").AsDateTime();
        const base::DateTimeParts parts = base::DecompoeDataHora(emissao);
        const std::string mes = rtl::UpperCase(base::NomeMes(parts.month));
        rd_.Imp(7, 56,
                rtl::FormatDateTime("DD", emissao) + " DE " + mes + " DE " + rtl::FormatDateTime("YYYY", emissao));
        rd_.Imp(9, 7, mes);
        rd_.Imp(9, 22, std::to_string(parts.year));
    }

    void Valores() {
        rd_.ImpF(11, 29, Text("numero_titulo"), kComp17);
        rd_.Imp(11, 38, "R$");
        rd_.Imp(11, 41, base::AlinhaDireita(rtl::FormatFloat(",0.00", Float("valor")), 10));
        rd_.ImpF(11, 53, Text("numero_titulo"), kComp17);
        // A title due on its issue date is payable on presentation, so words replace the date. The
        // due date compared is the one the query chose, original or current.
        const bool aVista = Text("data_vencimento") == Text("data_emissao");
        rd_.ImpF(11, 62, aVista ? "C/Apresen." : Text("data_vencimento"), kComp12);
        // A rebate takes precedence: with a rebate of 50 and a discount of 20 only the rebate is
        // printed. The commercial agreement's note appears only beside a rebate, even when the
        // title has such an agreement.
        if (Float("abatimento") > 0) {
            rd_.ImpF(13, 36, "R$ " + Text("abatimento") + " " + acordo_, kComp17);
        } else if (Float("desconto") > 0) {
            rd_.Imp(13, 38, Text("desconto"));
            rd_.Imp(13, 60, Text("data_desconto"));
        }
        const std::string condicoes = form_.CondicoesEspeciais();
        rd_.ImpF(14, 38, condicoes, kComp17);
        rd_.Imp(14, 40 + rtl::Length(condicoes), " ");
    }

    void Sacado() {
        rd_.Imp(15, 39, Text("razao_social"));
        rd_.Imp(16, 39, Propriedade("ENDERECO", "endereco"));
        rd_.Imp(17, 39, Propriedade("CIDADE", "descricao"));
        rd_.ImpF(17, 66, Propriedade("CEP", "cep"), kComp17);
        rd_.ImpF(17, 77, Propriedade("UF", "uf") + " ", kComp17);
        rd_.ImpF(18, 39, rtl::Copy(Text("praca_pagamento"), 1, 70), kComp17);
        rd_.ImpF(19, 39, rtl::Copy(Text("bairro_cobranca"), 1, 50), kComp17);
        // A local copy, because the mask functions also overwrite the text they are given.
        std::string cgc = Text("cgc");
        const bool juridica = Text("tipo_pessoa") == "J";
        // Without digits the mask has no number to show: the export ends here, naming whom to correct.
        if (base::SomenteNumeros(cgc).empty())
            throw rtl::Exception("Título " + Text("numero_titulo") + ": o cliente " + Text("razao_social") +
                                 " não tem " + (juridica ? "CNPJ" : "CPF") + " cadastrado!");
        // Person type "J" takes the CNPJ mask and any other the CPF mask. Zeros lost on the left
        // are restored: the ten digits 1234567890 are printed as 012.345.678-90.
        rd_.ImpF(20, 39, juridica ? FormataCNPJ(cgc) : FormataCPF(cgc), kComp17);
        rd_.ImpF(20, 66, Propriedade("INSCRICAO_PRODUTOR", "inscricao_estadual"), kComp17);
    }

    // The words, a blank and asterisks to fill the three lines.
    void Extenso() {
        print::TExtenso& extenso = form_.Extenso();
        extenso.SetValor(Float("valor"));
        // 135 asterisks exceed the 129 characters of the three lines, so the lines are filled
        // however short the words are, leaving no room to write in a larger amount. The surplus is
        // cut off by the split into pieces.
        const std::string text = rtl::Trim(extenso.Texto() + " " + base::Replica(U'*', 135));
        const std::array<std::string, 3> pieces = form_.GuardaExtenso(text, kLarguraExtenso);
        // The host's fields keep the pieces with their accents; only the printed copy is stripped
        // and put in capitals.
        for (int i = 0; i < 3; ++i)
            rd_.Imp(22 + i, 38, rtl::UpperCase(base::TiraAcentos(pieces[i])));
    }

    void Observacoes() {
        db::TQuery& notas = form_.Observacoes();
        // The statement was set once by the caller; for each title only its parameter changes,
        // which needs the query closed and opened again to fetch that title's notes.
        notas.Close();
        notas.ParamByName("sequencial_titulo_receber")
            .SetValue(titulo_.FieldByName("sequencial_titulo_receber").Value());
        notas.Open();
        int linha = kPrimeiraLinhaObservacoes;
        for (notas.First(); !notas.Eof(); notas.Next(), ++linha) {
            rd_.Imp(linha, 2, notas.FieldByName("OBSERVACAO1").AsString());
            rd_.Imp(linha, 5, notas.FieldByName("OBSERVACAO2").AsString());
            rd_.Imp(linha, 13, notas.FieldByName("OBSERVACAO3").AsString());
            rd_.Imp(linha, 17,
                    base::AlinhaDireita(rtl::FormatFloat("0.00", notas.FieldByName("OBSERVACAO4").AsFloat()), 10));
        }
    }

    DuplicataForm& form_;
    print::TRDprint& rd_;
    db::TDataSet& titulo_;
    db::TDataSet& propriedade_;
    std::string acordo_;
};

} // namespace

void ImprimeDuplicatasComponente(ui::TForm& host) {
    DuplicataForm form(host);
    const std::map<double, std::string> situacoesLidas = SituacoesDaSelecao();
    PerguntaCondicoes(form);
    db::TQuery& titulos = form.Duplicatas();
    // The host's own query is borrowed, and its statement is replaced by this printout's.
    titulos.Close();
    titulos.SQL().SetText(kTitulos);
    titulos.Open();
    db::TQuery& notas = form.Observacoes();
    notas.Close();
    // Only the text is set here; the query is opened title by title, once there is a key to bind.
    notas.SQL().SetText(kObservacoes);
    db::TQuery propriedade(nullptr);
    propriedade.SetDatabaseName("Data_Base");
    propriedade.SQL().SetText(kPropriedadeRural);
    print::TRDprint& rd = form.Impressora();
    std::vector<DuplicataEnviada> passadas;
    int marcadas = 0;
    // A title on several rows (one per row of its VALMO_FIN.RELACIONAMENTO_TITULO_RECEBER) is printed on its first.
    std::set<double> vistos;
    // The query has just been opened and stands on its first row, so the loop needs no First.
    for (; !titulos.Eof(); titulos.Next()) {
        const rtl::Variant chave = titulos.FieldByName("sequencial_titulo_receber").Value();
        // Rows with keys 10, 10, 11 print titles 10 and 11. The key is recorded before the set-up,
        // so a title refused there is not offered again on its next row.
        if (!vistos.insert(chave.AsDouble()).second) continue;
        // Each title is a job and a transaction of its own: an error in a later title leaves the
        // earlier ones printed and marked.
        rd.Abrir();
        std::string acordo = ObservacaoAcordo(host, chave);
        propriedade.Close();
        propriedade.ParamByName("p_sequencial_titulo_receber").SetValue(chave);
        propriedade.Open();
        Duplicata(form, titulos, propriedade, std::move(acordo)).Imprime();
        // The set-up is settled before the write lock is taken, so other sessions do not wait
        // while the person decides. A refused title is neither marked nor listed among those
        // passed over, and the loop goes on to the next.
        if (!rd.Setup()) {
            rd.Fechar();
            continue;
        }
        const DuplicataEnviada duplicata{chave.AsDouble(), titulos.FieldByName("numero_titulo").AsString()};
        // Once the set-up is accepted, the duplicata is printed and marked only while its situation is still what
        // it was when the job began (a title not 'G' is printed again, the marking leaving it as it is); one passed
        // over leaves its job open, to be dropped by the next.
        const DuplicatasMarcadas feitas = ImprimeEMarcaSobTrava([&] {
            // 'G' at the start and 'I' now means another session was quicker: the title goes back
            // as passed over, with nothing handed off, so nothing is marked. 'I' both times is a
            // deliberate reprint. The lookup needs the title among the keys read at the start,
            // which come from the same stored selection.
            if (SituacaoDuplicata(duplicata.sequencialTituloReceber) !=
                situacoesLidas.at(duplicata.sequencialTituloReceber))
                return DuplicatasImpressas{{}, {duplicata}};
            try {
                rd.Fechar();
            } catch (print::EPrinterError& e) {
                // The same exception travels on with the title added. The lock routine rolls back
                // and passes it along, which ends the loop, so the titles after this one are not
                // printed.
                e.SetMessage(e.Message() + "\rA duplicata " + duplicata.numeroTitulo + " não foi marcada como impressa.");
                throw;
            }
            return DuplicatasImpressas{{duplicata}, {}};
        });
        // Gathered over the whole loop so that a single warning names them at the end, when no
        // transaction is open to hold up other sessions while the message is on screen.
        passadas.insert(passadas.end(), feitas.passadas.begin(), feitas.passadas.end());
        marcadas += feitas.marcadas;
    }
    form.SetDuplicatasMarcadas(marcadas);
    AvisaDuplicatasJaImpressas(passadas);
}

} // namespace document_printing
