// Two clerks on the credit list, as two host programs on one database: a delete looks at the credit and its links
// again inside its own transaction, after its question, and a reversal reads its conditions in the statement that
// writes it, so that neither acts on a credit another clerk deleted, linked, identified or reversed since the list
// was read; the list's refresh after the detail screen closes writes only where something is due.
#include "host_sessions_credits.h"

#include <gtest/gtest.h>

#include <optional>
#include <sqlite3.h>
#include <string>

namespace {

using hosttest::ProgramRun;
using hosttest::QueryFile;
using hosttest::RunSql;

class HostSessionsCreditList : public hosttest::HostSessionsCredits {
protected:
    static constexpr const char* kComIdentificacoes =
        "[error] Crédito com títulos, cheques ou devoluções identificados não pode ser excluído! Desfaça as "
        "identificações antes de excluí-lo.\n";
    static constexpr const char* kPergunta = "[confirmation] Deseja excluir registro?";

    // The credit and its bank movement, as far as they still exist.
    std::string CreditoEMovimento(int credito) const {
        const std::string id = std::to_string(credito);
        return QueryFile(file, "SELECT 'credit' FROM VALMO_FIN.CREDITO_INDEFINIDO WHERE ID_CREDITO_INDEFINIDO = " + id +
                                   " UNION ALL SELECT 'movement' FROM VALMO_FIN.MOVIMENTO_BANCARIO WHERE "
                                   "SEQUENCIAL_MOVIMENTO_BANCARIO = " +
                                   std::to_string(90000 + credito));
    }

    // The next number of the bank movements' sequence, read without drawing it.
    std::string ProximoMovimento() const {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT NEXT_VALUE FROM \"$SEQUENCES\" WHERE UPPER(NAME) = "
                           "'VALMO_FIN.SQ_MOVIMENTO_BANCARIO'",
                           -1, &statement, nullptr);
        std::string next = sqlite3_step(statement) == SQLITE_ROW
                               ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                               : "none";
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return next;
    }

    // B's quick addition of the title to the credit of the day, saved on leaving.
    ProgramRun AdicionaTitulo(const char* dia, int titulo) {
        return Outro(Junta({Lista(dia), Detalhe(titulo), {"click b_baixar", "click B_Sair"}}),
                     "Dados alterados = Yes\n");
    }
};

// Guards the mend of the delete, which checked the credit's links only before its question: A's question waits while
// B adds a title to the credit; A's Yes is then refused and the credit, its movement and B's receipt all stay.
TEST_F(HostSessionsCreditList, ADeleteAnsweredAfterAnotherClerkLinkedATitleIsRefused) {
    struct Caso {
        const char* botao;
        const char* dia;
        int credito, titulo;
    };
    const Caso casos[] = {{"B_Exclui", kDiaA, 253, 9253}, {"Exclui1", kDiaB, 254, 9254}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.botao);
        Titulo(caso.titulo, "100");
        Credito(caso.credito, "100", caso.dia);
        const auto a = Balconista();
        Digita(*a, Lista(caso.dia), "F_Identificacao_Credito");
        a->Type(std::string("click ") + caso.botao);
        a->WaitFor(kPergunta);
        const ProgramRun b = AdicionaTitulo(caso.dia, caso.titulo);
        EXPECT_EQ(b.status, 0) << b.output;
        a->Type("Yes");
        a->WaitFor(kComIdentificacoes);
        a->WaitFor(Prompt("F_Identificacao_Credito"));
        const ProgramRun fim = a->End();
        EXPECT_EQ(fim.status, 0) << fim.output;
        EXPECT_EQ(CreditoEMovimento(caso.credito), "credit\nmovement\n");
        EXPECT_EQ(Recebimentos(caso.titulo), std::to_string(caso.credito) + "\t100\t100\n");
    }
}

// What does not change: on a list read before B linked the title, the delete is refused before its question; a
// credit with no links is deleted with its movement once the question is answered Yes.
TEST_F(HostSessionsCreditList, AStaleListIsRefusedBeforeTheQuestionAndAnUnlinkedCreditIsDeletedAfterIt) {
    Titulo(9253, "100");
    Credito(253, "100", kDiaA);
    Credito(255, "100", kDiaB);
    const auto a = Balconista();
    Digita(*a, Lista(kDiaA), "F_Identificacao_Credito");
    const ProgramRun b = AdicionaTitulo(kDiaA, 9253);
    EXPECT_EQ(b.status, 0) << b.output;
    a->Type("click B_Exclui");
    const std::string recusa = a->WaitFor(kComIdentificacoes);
    EXPECT_EQ(recusa.find(kPergunta), std::string::npos) << recusa;
    a->WaitFor(Prompt("F_Identificacao_Credito"));
    Digita(*a, Lista(kDiaB), "F_Identificacao_Credito");
    a->Type("click B_Exclui");
    a->WaitFor(kPergunta);
    a->Type("Yes");
    const std::string exclusao = a->WaitFor(Prompt("F_Identificacao_Credito"));
    EXPECT_EQ(exclusao.find("[error]"), std::string::npos) << exclusao;
    const ProgramRun fim = a->End();
    EXPECT_EQ(fim.status, 0) << fim.output;
    EXPECT_EQ(CreditoEMovimento(253), "credit\nmovement\n");
    EXPECT_EQ(CreditoEMovimento(255), "");
}

// Guards the mend of the reversal, whose link check and update were two statements and which took the credit's
// identification from the list's row: A's list stands on credit 257, pending and without links, while B changes it.
// A's "Estornar" then leaves a credit linked, identified or reversed meanwhile as it is, with no message, and reopens
// the list; devolutions that leave the credit unidentified still do not stop the reversal.
TEST_F(HostSessionsCreditList, AReversalLeavesACreditAnotherClerkLinkedIdentifiedOrReversedMeanwhile) {
    struct Caso {
        const char* nome;
        int credito;
        const char* dia;
        Passos b; // B's work on the credit, through its detail screen; none: another session reverses it
        const char* estado;
        bool listado; // whether the reopened list of pending credits still shows it
    };
    const auto devolucao = [](const char* valor) {
        return Junta({{"click B_Altera", "choose PageControl1 Devoluções Créditos", "click b_addDevolucao",
                       "set DBEdit5 21", "set DBEdit7 DV900", "set cxDBDateEdit1 16/12/2026"},
                      {std::string("set DBEdit1 ") + valor},
                      {"set DBEdtEmpenho 7", "set DBEdit2 coop sao joao", "click B_Grava", "click B_Sair"}});
    };
    const Caso casos[] = {
        {"a devolution of its whole value", 257, "06/11/2026", devolucao("100"), "identified not reversed\n", false},
        {"a title of part of its value", 258, "07/11/2026", Junta({Detalhe(9258), {"click b_baixar", "click B_Sair"}}),
         "pending not reversed\n", true},
        {"a cheque of part of its value", 259, "08/11/2026",
         Junta({DetalheCheque(8259), {"click b_baixarCh", "click B_Sair"}}), "pending not reversed\n", true},
        {"reversed by another session", 260, "09/11/2026", {}, "pending reversed\n", false},
        {"a devolution of part of its value", 261, "10/11/2026", devolucao("40"), "pending reversed\n", false},
    };
    Titulo(9258, "60");
    Cheque(8259, "60");
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::string id = std::to_string(caso.credito);
        Credito(caso.credito, "100", caso.dia);
        const auto a = Balconista();
        Digita(*a, Lista(caso.dia), "F_Identificacao_Credito");
        if (caso.b.empty()) {
            RunSql(file, "UPDATE VALMO_FIN.CREDITO_INDEFINIDO SET USUARIO_ESTORNO = 'OUTRA', DATA_ESTORNO = "
                         "TO_DATE('01/11/2026', 'DD/MM/YYYY') WHERE ID_CREDITO_INDEFINIDO = " +
                             id);
        } else {
            const ProgramRun b = Outro(Junta({Lista(caso.dia), caso.b}), "Dados alterados = Yes\n");
            EXPECT_EQ(b.status, 0) << b.output;
        }
        a->Type("click bEstornar");
        const std::string estorno = a->WaitFor(Prompt("F_Identificacao_Credito"));
        for (const char* mensagem : {"[error]", "[warning]", "[information]", "[confirmation]"})
            EXPECT_EQ(estorno.find(mensagem), std::string::npos) << estorno;
        a->Type("show");
        const std::string lista = a->WaitFor(Prompt("F_Identificacao_Credito"));
        EXPECT_EQ(lista.find("| D" + id + " ") != std::string::npos, caso.listado) << lista;
        const ProgramRun fim = a->End();
        EXPECT_EQ(fim.status, 0) << fim.output;
        EXPECT_EQ(Estado(caso.credito), caso.estado);
        if (caso.b.empty()) {
            EXPECT_EQ(QueryFile(file, "SELECT USUARIO_ESTORNO || ' ' || TO_CHAR(DATA_ESTORNO, 'DD/MM/YYYY') FROM "
                                      "VALMO_FIN.CREDITO_INDEFINIDO WHERE ID_CREDITO_INDEFINIDO = " +
                                          id),
                      "OUTRA 01/11/2026\n");
        }
    }
}

// Guards the mend of the list's refresh after the detail screen closes, which wrote the identification date from the
// totals the detail had counted before its question: A leaves credit 262 with a change and is asked whether to save
// it; meanwhile B settles a title with the whole credit. A's No leaves B's identification standing.
TEST_F(HostSessionsCreditList, TheRefreshAfterTheDetailClosesKeepsAnotherClerksIdentification) {
    Titulo(9262, "100");
    Credito(262, "100", kDiaA);
    const auto a = Balconista();
    Digita(*a, Lista(kDiaA), "F_Identificacao_Credito");
    Digita(*a, {"click B_Altera", "choose AdrockDBRadioGroup1 Adiantamento"}, "F_Identificacao_Credito_Detalhe");
    a->Type("click B_Sair");
    a->WaitFor("[confirmation] Dados alterados. Deseja gravar o registro?");
    const ProgramRun b = Outro(Junta({Lista(kDiaA), Baixa(9262), {"click SpeedButton3"}}));
    EXPECT_EQ(b.status, 0) << b.output;
    EXPECT_EQ(Estado(262), "identified not reversed\n");
    a->Type("No");
    a->WaitFor(Prompt("F_Identificacao_Credito"));
    const ProgramRun fim = a->End();
    EXPECT_EQ(fim.status, 0) << fim.output;
    EXPECT_EQ(Estado(262), "identified not reversed\n");
    EXPECT_EQ(Recebimentos(9262), "262\t100\t100\n");
}

// Guards the mend of the list's refresh after the detail screen closes, which posted the row under the write lock
// (the movement hand-over's package calls, the identification date) however the detail was left: while another
// session holds the database, A opens credit 263 with "Altera" and closes it with nothing changed; the refresh only
// reads, so no error is met and no movement number is drawn. Where the identification date is due (credit 264,
// identified by a title whose date another program cleared), the same close still stamps it.
TEST_F(HostSessionsCreditList, ClosingACreditWithNothingChangedWritesNothingAndWaitsForNoOne) {
    Titulo(9264, "100");
    Credito(263, "100", kDiaA);
    Credito(264, "100", kDiaB);
    const ProgramRun identificado =
        Outro(Junta({Lista(kDiaB), Detalhe(9264), {"click b_baixar", "click B_Sair"}}), "Dados alterados = Yes\n");
    ASSERT_EQ(identificado.status, 0) << identificado.output;
    RunSql(file, "UPDATE VALMO_FIN.CREDITO_INDEFINIDO SET DATA_IDENTIFICACAO = NULL WHERE ID_CREDITO_INDEFINIDO = 264");
    struct Caso {
        const char* nome;
        const char* dia;
        int credito;
        bool outraSessao; // another session holds the database all along
        const char* estado;
        bool sorteia; // the refresh draws a movement number
    };
    static constexpr const char* kPendente =
        "SELECT SEQUENCIAL_MOVIMENTO_BANCARIO FROM VALMO_FIN.MOVIMENTO_CREDITO_PENDENTE";
    const Caso casos[] = {
        {"nothing due, the database held", kDiaA, 263, true, "pending not reversed\n", false},
        {"the identification date due", kDiaB, 264, false, "identified not reversed\n", true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        std::optional<hosttest::HeldWriteTransaction> outra;
        if (caso.outraSessao) outra.emplace(file);
        const std::string antes = ProximoMovimento();
        const std::string pendente = QueryFile(file, kPendente);
        const ProgramRun a = Outro(Junta({Lista(caso.dia), {"click B_Altera", "click B_Sair"}}));
        EXPECT_EQ(a.status, 0) << a.output;
        EXPECT_EQ(a.output.find("[form] Mensagem"), std::string::npos) << a.output;
        EXPECT_EQ(a.output.find("ORA-00054"), std::string::npos) << a.output;
        outra.reset();
        // The movement data handed over: drawn and written again, or left as the last save left them.
        EXPECT_EQ(ProximoMovimento() != antes, caso.sorteia) << antes;
        EXPECT_EQ(QueryFile(file, kPendente) != pendente, caso.sorteia) << pendente;
        EXPECT_EQ(Estado(caso.credito), caso.estado);
    }
}

// Guards the mend of the delete of a credit that another clerk deleted while A's question waited, which failed with
// "Update failed" and left it in A's grid: A is told so and the list is reopened without it. What does not change:
// B's delete of the credit, with its movement.
TEST_F(HostSessionsCreditList, ADeleteOfACreditAnotherClerkDeletedSaysSoAndReopensTheList) {
    Credito(265, "100", kDiaA);
    const auto a = Balconista();
    Digita(*a, Lista(kDiaA), "F_Identificacao_Credito");
    a->Type("click B_Exclui");
    a->WaitFor(kPergunta);
    const ProgramRun b = Outro(Junta({Lista(kDiaA), {"click B_Exclui"}}), "Deseja excluir registro = Yes\n");
    EXPECT_EQ(b.status, 0) << b.output;
    EXPECT_EQ(CreditoEMovimento(265), "");
    a->Type("Yes");
    const std::string exclusao = a->WaitFor("[information] O crédito foi excluído por outra sessão.\n");
    EXPECT_EQ(exclusao.find("[form] Mensagem"), std::string::npos) << exclusao;
    a->WaitFor(Prompt("F_Identificacao_Credito"));
    a->Type("show");
    const std::string lista = a->WaitFor(Prompt("F_Identificacao_Credito"));
    EXPECT_EQ(lista.find("| D265 "), std::string::npos) << lista;
    const ProgramRun fim = a->End();
    EXPECT_EQ(fim.status, 0) << fim.output;
}

} // namespace
