// Two clerks undoing or changing identifications on one credit's detail screen, as two host programs on one database:
// an undo or an account change reads, under the write lock of its own transaction and after its last question, the
// identification it removes or changes, so one that another clerk undid or changed since the screen read it is refused
// with its message, nothing of it written, and the tab shows what now stands; one that stands as read is undone or
// changed whatever else the other clerk saved.
#include "host_sessions_credits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using hosttest::ProgramRun;
using hosttest::QueryFile;

class HostSessionsUndos : public hosttest::HostSessionsCredits {
protected:
    static constexpr const char* kDetalhe = "F_Identificacao_Credito_Detalhe";

    // Each case's credit on a day of its own, so that the list of that day stands on it.
    static std::string Dia(int credito) {
        return (credito % 28 < 9 ? "0" : "") + std::to_string(credito % 28 + 1) + "/11/2026";
    }

    // Cheque 8000 + credit and title 9000 + credit of 100,00 and the credit of 300,00 on its day, the cheque then
    // identified on the credit by B; the cheque's key.
    int ChequeIdentificado(int credito, const std::string& dia) {
        const int cheque = 8000 + credito;
        Cheque(cheque, "100");
        Titulo(9000 + credito, "100");
        Credito(credito, "300", dia.c_str());
        const ProgramRun identificado = Outro(Junta({Lista(dia.c_str()), DetalheCheque(cheque), {"click b_baixarCh"}}));
        EXPECT_EQ(identificado.status, 0) << identificado.output;
        return cheque;
    }

    // A's credit open on the tab; B then works the same credit through its answers file; A's undo of the tab's current
    // row, answered Yes; what A's screen shows afterwards.
    std::string DesfazDepoisDoOutro(const std::string& dia, const Passos& aba, const Passos& outro,
                                    const std::string& respostas, const char* botao, const char* pergunta,
                                    const std::string& recusa) {
        const auto a = Balconista();
        Digita(*a, Lista(dia.c_str()), "F_Identificacao_Credito");
        Digita(*a, Junta({{"click B_Altera"}, aba}), kDetalhe);
        const ProgramRun b = Outro(Junta({Lista(dia.c_str()), {"click B_Altera"}, outro}), respostas);
        EXPECT_EQ(b.status, 0) << b.output;
        a->Type(std::string("click ") + botao);
        a->WaitFor(std::string("[confirmation] ") + pergunta);
        a->Type("Yes");
        if (!recusa.empty()) a->WaitFor(recusa);
        a->WaitFor(Prompt(kDetalhe));
        a->Type("show");
        const std::string tela = a->WaitFor(Prompt(kDetalhe));
        const ProgramRun fim = a->End();
        EXPECT_EQ(fim.status, 0) << fim.output;
        return tela;
    }

    // The cheque movements of the credit's bank movement: cheque, gross, date and the credit its link names.
    std::string MovimentosCheque(int credito) const {
        return QueryFile(file, "SELECT m.SEQUENCIAL_CHEQUE_PRE, m.VALOR_BRUTO, TO_CHAR(m.DATA, "
                               "'DD/MM/YYYY'), "
                               "NVL((SELECT MAX(l.ID_CREDITO_INDEFINIDO) FROM "
                               "VALMO_FIN.CREDITO_IDENTIFICADO_CHEQUE l "
                               "WHERE l.SEQUENCIAL_MOVIMENTO_BANCARIO = "
                               "m.SEQUENCIAL_MOVIMENTO_BANCARIO AND "
                               "l.SEQUENCIAL_CHEQUE_PRE = m.SEQUENCIAL_CHEQUE_PRE), 0) FROM "
                               "VALMO_FIN.MOVIMENTO_CHEQUE_PRE m WHERE "
                               "m.SEQUENCIAL_MOVIMENTO_BANCARIO = " +
                                   std::to_string(90000 + credito) + " ORDER BY 1, 3");
    }

    // The credit's devolutions: document and value of each linked movement.
    std::string Devolucoes(int credito) const {
        return QueryFile(file, "SELECT m.DOCUMENTO, m.VALOR FROM "
                               "VALMO_FIN.CREDITO_IDENTIFICADO_DEVOLUCAO c, "
                               "VALMO_FIN.MOVIMENTO_BANCARIO m WHERE "
                               "m.SEQUENCIAL_MOVIMENTO_BANCARIO = "
                               "c.SEQUENCIAL_MOVIMENTO_BANCARIO AND c.ID_CREDITO_INDEFINIDO = " +
                                   std::to_string(credito) + " ORDER BY 1");
    }

    // The link key and the movement of the credit's devolution of that document, as "KEY da devolução MOVEMENT".
    std::string Devolucao(int credito, const std::string& documento) const {
        std::string chaves = QueryFile(file, "SELECT c.ID_CREDITO_IDENTIFICADO_DEV || ' da devolução ' || "
                                             "c.SEQUENCIAL_MOVIMENTO_BANCARIO FROM "
                                             "VALMO_FIN.CREDITO_IDENTIFICADO_DEVOLUCAO c, "
                                             "VALMO_FIN.MOVIMENTO_BANCARIO m WHERE "
                                             "m.SEQUENCIAL_MOVIMENTO_BANCARIO = "
                                             "c.SEQUENCIAL_MOVIMENTO_BANCARIO AND c.ID_CREDITO_INDEFINIDO = " +
                                                 std::to_string(credito) + " AND m.DOCUMENTO = '" + documento + "'");
        if (!chaves.empty()) chaves.pop_back();
        return chaves;
    }

    // The devolutions tab's dialog: a devolution of that value and document, saved.
    static Passos NovaDevolucao(const std::string& documento, const char* valor) {
        return {"click b_addDevolucao",
                "set DBEdit5 21",
                "set DBEdit7 " + documento,
                "set cxDBDateEdit1 14/11/2026",
                std::string("set DBEdit1 ") + valor,
                "set DBEdtEmpenho 7",
                "set DBEdit2 coop sao joao",
                "click B_Grava"};
    }

    static constexpr const char* kAbaDevolucoes = "choose PageControl1 Devoluções Créditos";

    // The addition of 5,00 into account 3101 (key 501) on what identifies the credit, as a detailed addition leaves it.
    void AcrescimoNaConta(const char* tabela, int credito) const {
        hosttest::RunSql(file, std::string("UPDATE VALMO_FIN.") + tabela +
                                   " SET ACRESCIMO1 = 5, VALOR_LIQUIDO = VALOR_BRUTO + 5, CONTA_ACRESCIMO1 = 501 "
                                   "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = " +
                                   std::to_string(90000 + credito));
    }

    // The addition accounts of what identifies the credit in the table, in key order.
    std::string ContasDoAcrescimo(const char* tabela, int credito) const {
        return QueryFile(file, std::string("SELECT CONTA_ACRESCIMO1 FROM VALMO_FIN.") + tabela +
                                   " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = " + std::to_string(90000 + credito) +
                                   " ORDER BY 1");
    }

    // A's credit open on the tab, the value dialog on its current row; B then works the same credit through its
    // answers file; A moves the addition to account 4102 and saves (a refused save is left through Sair, its changes
    // dropped); what A's screen shows afterwards.
    std::string AlteraDepoisDoOutro(const std::string& dia, const Passos& aba, const char* botao, const char* dialogo,
                                    const Passos& outro, const std::string& respostas, const std::string& recusa) {
        const auto a = Balconista();
        Digita(*a, Lista(dia.c_str()), "F_Identificacao_Credito");
        Digita(*a, Junta({{"click B_Altera"}, aba}), kDetalhe);
        Digita(*a, {std::string("click ") + botao}, dialogo);
        const ProgramRun b = Outro(Junta({Lista(dia.c_str()), {"click B_Altera"}, outro}), respostas);
        EXPECT_EQ(b.status, 0) << b.output;
        Digita(*a, {"set DBEdit11 4102"}, dialogo);
        a->Type("click B_Grava");
        if (!recusa.empty()) {
            a->WaitFor("[error] " + recusa + "\n");
            a->WaitFor(Prompt(dialogo));
            a->Type("click B_Sair");
            a->WaitFor("[confirmation] Dados alterados. Deseja gravar o registro?");
            a->Type("No");
        }
        a->WaitFor(Prompt(kDetalhe));
        a->Type("show");
        const std::string tela = a->WaitFor(Prompt(kDetalhe));
        const ProgramRun fim = a->End();
        EXPECT_EQ(fim.status, 0) << fim.output;
        return tela;
    }
};

// A's cheques tab holds cheque 828x's identification read before B undid it, identified it again on another day, or
// identified a title of the same credit. Only the last leaves A's undo standing on what A read.
TEST_F(HostSessionsUndos, AChequesUndoIsRefusedWhenAnotherClerkUndidOrChangedIt) {
    struct Caso {
        const char* nome;
        int credito;
        Passos outro;
        const char* recusa;
        std::string depois;
    };
    const Caso casos[] = {
        {"undone",
         280,
         {"choose PageControl1 Cheques", "click b_ExcluiCh"},
         "Identificação do cheque 8280 no movimento 90280 não encontrada.",
         ""},
        {"identified again",
         281,
         {"choose PageControl1 Cheques", "click b_ExcluiCh", "set cxDateEdit2 20/11/2026", "set ePesqCheque 8281",
          "click b_baixarCh"},
         "Identificação do cheque 8281 no movimento 90281 não encontrada.",
         "8281\t100\t20/11/2026\t281\n"},
        {"a title identified beside it", 282, {"set edPesquisa 9282", "click b_baixar"}, nullptr, ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::string dia = Dia(caso.credito);
        const int cheque = ChequeIdentificado(caso.credito, dia);
        const std::string antes = MovimentosCheque(caso.credito);
        ASSERT_EQ(antes.substr(0, 9), std::to_string(cheque) + "\t100\t") << antes;
        const std::string tela = DesfazDepoisDoOutro(
            dia, {"choose PageControl1 Cheques"}, caso.outro, "Deseja excluir registro? = Yes\n", "b_ExcluiCh",
            "Deseja excluir registro?", caso.recusa ? std::string("[error] ") + caso.recusa + "\n" : "");
        EXPECT_EQ(MovimentosCheque(caso.credito), caso.depois);
        // The tab shows what now stands: the other clerk's identification, or none.
        EXPECT_EQ(tela.find("\n" + std::to_string(cheque) + " ") != std::string::npos, !caso.depois.empty()) << tela;
        EXPECT_EQ(Estado(caso.credito), "pending not reversed\n");
        EXPECT_EQ(Recebimentos(9000 + caso.credito), caso.recusa ? "" : std::to_string(caso.credito) + "\t100\t100\n");
    }
}

// A's devolutions tab holds devolution DV28x read before B removed it, or before another session changed its movement's
// value; or B added another devolution to the credit meanwhile, and A's removal stands.
TEST_F(HostSessionsUndos, ADevolutionsRemovalIsRefusedWhenAnotherSessionRemovedOrChangedIt) {
    struct Caso {
        const char* nome;
        int credito;
        Passos outro;
        const char* mudanca; // another session's statement on the devolution's
                             // movement, or none
        bool recusa;
        std::string depois;
    };
    const Caso casos[] = {
        {"removed", 285, {kAbaDevolucoes, "click b_delDevolucao"}, nullptr, true, ""},
        {"its value changed",
         286,
         {},
         "UPDATE VALMO_FIN.MOVIMENTO_BANCARIO SET VALOR = 60 WHERE DOCUMENTO = "
         "'DV286'",
         true,
         "DV286\t60\n"},
        {"another added beside it", 287, Junta({{kAbaDevolucoes}, NovaDevolucao("DW287", "50")}), nullptr, false,
         "DW287\t50\n"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::string dia = Dia(caso.credito);
        const std::string documento = "DV" + std::to_string(caso.credito);
        Credito(caso.credito, "300", dia.c_str());
        const ProgramRun devolvido =
            Outro(Junta({Lista(dia.c_str()), {"click B_Altera", kAbaDevolucoes}, NovaDevolucao(documento, "100")}));
        ASSERT_EQ(devolvido.status, 0) << devolvido.output;
        const std::string chaves = Devolucao(caso.credito, documento);
        ASSERT_FALSE(chaves.empty()) << devolvido.output;
        std::string tela;
        if (caso.mudanca) {
            const auto a = Balconista();
            Digita(*a, Lista(dia.c_str()), "F_Identificacao_Credito");
            Digita(*a, {"click B_Altera", kAbaDevolucoes}, kDetalhe);
            hosttest::RunSql(file, caso.mudanca);
            a->Type("click b_delDevolucao");
            a->WaitFor("[confirmation] Deseja excluir registro?");
            a->Type("Yes");
            a->WaitFor("[error] Identificação " + chaves + " não encontrada.\n");
            a->WaitFor(Prompt(kDetalhe));
            a->Type("show");
            tela = a->WaitFor(Prompt(kDetalhe));
            const ProgramRun fim = a->End();
            EXPECT_EQ(fim.status, 0) << fim.output;
        } else {
            tela = DesfazDepoisDoOutro(dia, {kAbaDevolucoes}, caso.outro, "Deseja excluir registro? = Yes\n",
                                       "b_delDevolucao", "Deseja excluir registro?",
                                       caso.recusa ? "[error] Identificação " + chaves + " não encontrada.\n" : "");
        }
        EXPECT_EQ(Devolucoes(caso.credito), caso.depois);
        // The tab shows the devolutions as they now stand.
        EXPECT_EQ(tela.find(documento) != std::string::npos, caso.mudanca != nullptr) << tela;
        EXPECT_EQ(Estado(caso.credito), "pending not reversed\n");
    }
}

// A's titles tab holds title 929x's identification read before B undid it, or undid it and identified it again: the
// undo's own check (the receipt and the link A read, both still there) refuses it, and the tab shows what stands.
TEST_F(HostSessionsUndos, ATitlesUndoIsRefusedWhenAnotherClerkUndidIt) {
    struct Caso {
        const char* nome;
        int credito;
        Passos outro;
        std::string depois;
    };
    const Caso casos[] = {
        {"undone", 290, {"click b_exclui"}, ""},
        {"identified again", 291, {"click b_exclui", "set edPesquisa 9291", "click b_baixar"}, "291\t100\t100\n"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::string dia = Dia(caso.credito);
        const int titulo = 9000 + caso.credito;
        Titulo(titulo, "100");
        Credito(caso.credito, "300", dia.c_str());
        const ProgramRun identificado = Outro(Junta({Lista(dia.c_str()), Detalhe(titulo), {"click b_baixar"}}));
        ASSERT_EQ(identificado.status, 0) << identificado.output;
        std::string chaves = QueryFile(file, "SELECT ci.ID_CREDITO_IDENTIFICADO || ' do recebimento ' || "
                                             "ci.ID_RECEBIMENTO_TITULO FROM VALMO_FIN.CREDITO_IDENTIFICADO ci WHERE "
                                             "ci.ID_CREDITO_INDEFINIDO = " +
                                                 std::to_string(caso.credito));
        ASSERT_FALSE(chaves.empty());
        chaves.pop_back();
        const auto a = Balconista();
        Digita(*a, Lista(dia.c_str()), "F_Identificacao_Credito");
        Digita(*a, {"click B_Altera"}, kDetalhe);
        const ProgramRun b = Outro(Junta({Lista(dia.c_str()), {"click B_Altera"}, caso.outro}),
                                   "Deseja realmente excluir este registro? = Yes\n");
        EXPECT_EQ(b.status, 0) << b.output;
        a->Type("click b_exclui");
        a->WaitFor("[confirmation] Deseja realmente excluir este registro?");
        a->Type("Yes");
        a->WaitFor("Identificação " + chaves + " não encontrada.");
        a->WaitFor(Prompt("F_Erro"));
        a->Type("click SpeedButton1");
        a->WaitFor(Prompt(kDetalhe));
        a->Type("show");
        const std::string tela = a->WaitFor(Prompt(kDetalhe));
        const ProgramRun fim = a->End();
        EXPECT_EQ(fim.status, 0) << fim.output;
        EXPECT_EQ(Recebimentos(titulo), caso.depois);
        EXPECT_EQ(tela.find("T-" + std::to_string(titulo)) != std::string::npos, !caso.depois.empty()) << tela;
        EXPECT_EQ(Estado(caso.credito), "pending not reversed\n");
    }
}

// A's devolution dialog is open on credit 296, its values typed, while B reverses the credit from the list: A's save
// reads the credit again under its lock and is refused, nothing of the devolution written.
TEST_F(HostSessionsUndos, ADevolutionSavedOnACreditAnotherClerkReversedIsRefused) {
    const std::string dia = Dia(296);
    Credito(296, "300", dia.c_str());
    const auto a = Balconista();
    Digita(*a, Lista(dia.c_str()), "F_Identificacao_Credito");
    Digita(*a, {"click B_Altera", kAbaDevolucoes}, kDetalhe);
    Passos devolucao = NovaDevolucao("DV296", "100");
    devolucao.pop_back();
    Digita(*a, devolucao, "F_Identificacao_Credito_Detalhe_Devolucao");
    const ProgramRun b = Outro(Junta({Lista(dia.c_str()), {"click bEstornar"}}));
    EXPECT_EQ(b.status, 0) << b.output;
    a->Type("click B_Grava");
    a->WaitFor("[error] Número de Conta Corrente Inválido ou Crédito Estornado !\n");
    a->WaitFor(Prompt("F_Identificacao_Credito_Detalhe_Devolucao"));
    const ProgramRun fim = a->End();
    EXPECT_EQ(fim.status, 0) << fim.output;
    EXPECT_EQ(Devolucoes(296), "");
    EXPECT_EQ(QueryFile(file, "SELECT COUNT(*) FROM VALMO_FIN.MOVIMENTO_BANCARIO WHERE DOCUMENTO = 'DV296'"), "0\n");
    EXPECT_EQ(Estado(296), "pending reversed\n");
}

// A's titles tab holds title 930x's identification, an addition into 3101, read before B undid it or moved the addition
// to 4103, or identified another title of the same credit; A then moves the addition to 4102. Only the last leaves A's
// change standing on what A read.
TEST_F(HostSessionsUndos, ATitlesAccountChangeIsRefusedWhenAnotherClerkUndidOrChangedIt) {
    struct Caso {
        const char* nome;
        int credito;
        Passos outro;
        bool recusa;
        std::string depois;
    };
    const Caso casos[] = {
        {"undone", 300, {"click b_exclui"}, true, ""},
        {"its account changed", 301, {"click b_modifica", "set DBEdit11 4103", "click B_Grava"}, true, "504\n"},
        {"a title identified beside it", 302, {"set edPesquisa 9402", "click b_baixar"}, false, "502\n\n"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::string dia = Dia(caso.credito);
        const int titulo = 9000 + caso.credito;
        Titulo(titulo, "100");
        Titulo(9100 + caso.credito, "50");
        Credito(caso.credito, "300", dia.c_str());
        const ProgramRun identificado = Outro(Junta({Lista(dia.c_str()), Detalhe(titulo), {"click b_baixar"}}));
        ASSERT_EQ(identificado.status, 0) << identificado.output;
        AcrescimoNaConta("RECEBIMENTO_TITULO", caso.credito);
        std::string chaves = QueryFile(file, "SELECT ci.ID_CREDITO_IDENTIFICADO || ' do recebimento ' || "
                                             "ci.ID_RECEBIMENTO_TITULO FROM VALMO_FIN.CREDITO_IDENTIFICADO ci WHERE "
                                             "ci.ID_CREDITO_INDEFINIDO = " +
                                                 std::to_string(caso.credito));
        ASSERT_FALSE(chaves.empty());
        chaves.pop_back();
        const std::string tela = AlteraDepoisDoOutro(
            dia, {}, "b_modifica", "F_Identificacao_Credito_Titulo", caso.outro,
            "Deseja realmente excluir este registro? = Yes\n",
            caso.recusa ? "Identificação " + chaves + " não encontrada." : "");
        EXPECT_EQ(ContasDoAcrescimo("RECEBIMENTO_TITULO", caso.credito), caso.depois);
        // The tab shows the titles as they now stand.
        EXPECT_EQ(tela.find("T-" + std::to_string(titulo)) != std::string::npos, !caso.depois.empty()) << tela;
        EXPECT_EQ(Estado(caso.credito), "pending not reversed\n");
    }
}

// The same on the cheques tab: cheque 830x's movement, an addition into 3101, read before B undid it or moved the
// addition to 4103, or identified a title of the same credit.
TEST_F(HostSessionsUndos, AChequesAccountChangeIsRefusedWhenAnotherClerkUndidOrChangedIt) {
    struct Caso {
        const char* nome;
        int credito;
        Passos outro;
        bool recusa;
        std::string depois;
    };
    const Caso casos[] = {
        {"undone", 303, {"choose PageControl1 Cheques", "click b_ExcluiCh"}, true, ""},
        {"its account changed",
         304,
         {"choose PageControl1 Cheques", "click b_ModificaCh", "set DBEdit11 4103", "click B_Grava"},
         true,
         "504\n"},
        {"a title identified beside it", 305, {"set edPesquisa 9305", "click b_baixar"}, false, "502\n"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::string dia = Dia(caso.credito);
        const int cheque = ChequeIdentificado(caso.credito, dia);
        AcrescimoNaConta("MOVIMENTO_CHEQUE_PRE", caso.credito);
        const std::string tela = AlteraDepoisDoOutro(
            dia, {"choose PageControl1 Cheques"}, "b_ModificaCh", "F_Identificacao_Credito_Cheque", caso.outro,
            "Deseja excluir registro? = Yes\n",
            caso.recusa ? "Identificação do cheque " + std::to_string(cheque) + " no movimento " +
                              std::to_string(90000 + caso.credito) + " não encontrada."
                        : "");
        EXPECT_EQ(ContasDoAcrescimo("MOVIMENTO_CHEQUE_PRE", caso.credito), caso.depois);
        EXPECT_EQ(tela.find("\n" + std::to_string(cheque) + " ") != std::string::npos, !caso.depois.empty()) << tela;
        EXPECT_EQ(Estado(caso.credito), "pending not reversed\n");
    }
}

} // namespace
