// Two clerks linking titles of one credit, as two host programs on one database: the detail screen's save and its quick
// addition run the customer network rules under their write lock over the titles linked by then, so a title of a
// customer outside the network that another clerk linked meanwhile refuses them with the rules' own message, nothing
// of them written; one of a customer of the network lets them through.
#include "host_sessions_credits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using hosttest::ProgramRun;
using hosttest::QueryFile;

class HostSessionsNetwork : public hosttest::HostSessionsCredits {
protected:
    static constexpr const char* kDetalhe = "F_Identificacao_Credito_Detalhe";
    static constexpr const char* kForaDaRede =
        "[error] Atenção! Operação não permitida! Os Títulos vinculados pertencem a Clientes ou Cedentes diferentes do "
        "Cliente ou Rede do Cliente da Identificação de Crédito! Por favor, efetue a correção para prosseguir!\n";
    static constexpr const char* kForaDaRedeNovo =
        "[error] Atenção! Operação não permitida! Os Títulos vinculados pertencem a Clientes ou Cedentes diferentes do "
        "Cliente ou Rede do Cliente da Identificação de Crédito! Por favor, verifique.\n";

    // Customer 302 is 301's branch (one CGC_MATRIZ); the cooperative 303 has none.
    void TituloDe(int id, int cliente) {
        Titulo(id, "100");
        hosttest::RunSql(file, "UPDATE VALMO_FIN.TITULO_RECEBER SET CODIGO_CLIENTE = " + std::to_string(cliente) +
                                   " WHERE SEQUENCIAL_TITULO_RECEBER = " + std::to_string(id));
    }

    // The case's titles: the one the credit settled first (of customer 301), B's, and A's.
    static int Primeiro(int credito) { return 9000 + credito * 10; }
    static int DoOutro(int credito) { return Primeiro(credito) + 1; }
    static int DeA(int credito) { return Primeiro(credito) + 2; }

    // Each case's credit of 300,00 on a day of its own, so that the list of that day stands on it, of the type and
    // customer given, with its first title, of customer 301, already settled by it.
    std::string CreditoComTitulo(int credito, const char* tipo, const char* cliente) {
        const std::string dia = (credito % 28 < 9 ? "0" : "") + std::to_string(credito % 28 + 1) + "/11/2026";
        TituloDe(Primeiro(credito), 301);
        Credito(credito, "300", dia.c_str());
        hosttest::RunSql(file, std::string("UPDATE VALMO_FIN.CREDITO_INDEFINIDO SET TIPO = '") + tipo +
                                   "', CODIGO_CLIENTE = " + cliente +
                                   " WHERE ID_CREDITO_INDEFINIDO = " + std::to_string(credito));
        const ProgramRun primeiro = Liga(dia, Primeiro(credito));
        EXPECT_EQ(primeiro.status, 0) << primeiro.output;
        return dia;
    }

    // Clerk B settles the title with the day's credit by the detail screen's quick addition.
    ProgramRun Liga(const std::string& dia, int titulo) {
        return Outro(Junta({Lista(dia.c_str()), Detalhe(titulo), {"click b_baixar"}}));
    }

    // The titles settled by the case's credit, as many of them as given.
    static std::string Ligados(int credito, int quantos) {
        std::string linhas;
        for (int i = 0; i < quantos; ++i)
            linhas += std::to_string(Primeiro(credito) + i) + "\t100\n";
        return linhas;
    }

    // The titles the credit's receipts settled, by receipt.
    std::string Titulos(int credito) const {
        return QueryFile(file, "SELECT r.SEQUENCIAL_TITULO_RECEBER, r.VALOR_BRUTO FROM VALMO_FIN.RECEBIMENTO_TITULO r, "
                               "VALMO_FIN.CREDITO_IDENTIFICADO ci WHERE ci.ID_RECEBIMENTO_TITULO = "
                               "r.ID_RECEBIMENTO_TITULO AND ci.ID_CREDITO_INDEFINIDO = " +
                                   std::to_string(credito) + " ORDER BY r.ID_RECEBIMENTO_TITULO");
    }

    std::string Cabecalho(int credito) const {
        return QueryFile(file, "SELECT TIPO || '/' || CODIGO_CLIENTE FROM VALMO_FIN.CREDITO_INDEFINIDO WHERE "
                               "ID_CREDITO_INDEFINIDO = " +
                                   std::to_string(credito));
    }
};

// The credit is an advance of customer 301; A, holding it open, makes it "Indefinido" (which clears the customer) while
// B adds a title of the cooperative or of 301's branch to it. A's save, by the Grava button or by Yes to the
// exit's question, would leave titles of two networks on a credit of no customer.
TEST_F(HostSessionsNetwork, AHeaderSaveIsRefusedWhenAnotherClerkLinkedATitleOutsideTheNetwork) {
    struct Caso {
        const char* nome;
        int credito;
        int clienteDoOutro;
        bool saindo; // by Yes to the exit's question
        bool recusa;
    };
    const Caso casos[] = {
        {"saved, the cooperative's title", 41, 303, false, true},
        {"saved, the branch's title", 42, 302, false, false},
        {"left with Yes, the cooperative's title", 43, 303, true, true},
        {"left with Yes, the branch's title", 44, 302, true, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::string dia = CreditoComTitulo(caso.credito, "A", "301");
        const int doOutro = DoOutro(caso.credito);
        TituloDe(doOutro, caso.clienteDoOutro);
        const auto a = Balconista();
        Digita(*a, Lista(dia.c_str()), "F_Identificacao_Credito");
        Digita(*a, {"click B_Altera", "choose AdrockDBRadioGroup1 Indefinido"}, kDetalhe);
        const ProgramRun b = Liga(dia, doOutro);
        EXPECT_EQ(b.status, 0) << b.output;
        if (caso.saindo) {
            a->Type("click B_Sair");
            a->WaitFor("[confirmation] Dados alterados. Deseja gravar o registro?");
            a->Type("Yes");
        } else {
            a->Type("click B_Grava");
        }
        if (caso.recusa) a->WaitFor(kForaDaRede);
        // A refused save leaves the screen open; a refused exit closes it, its changes unsaved.
        a->WaitFor(Prompt(caso.recusa && !caso.saindo ? kDetalhe : "F_Identificacao_Credito"));
        const ProgramRun fim = a->End();
        EXPECT_EQ(fim.status, 0) << fim.output;
        EXPECT_EQ(Cabecalho(caso.credito), caso.recusa ? "A/301\n" : "I/\n");
        EXPECT_EQ(Titulos(caso.credito), Ligados(caso.credito, 2));
    }
}

// A holds the credit ("Indefinido", with a title of 301) open with another title of 301 searched, while B adds a title
// of the cooperative or of 301's branch to it; then A's quick addition. The cooperative has a title settled today,
// which lets B's cooperative title join the network of 301's, but not 301's title that of the cooperative's.
TEST_F(HostSessionsNetwork, AQuickAdditionIsRefusedWhenAnotherClerkLinkedATitleOutsideItsNetwork) {
    hosttest::RunSql(file, "UPDATE VALMO_FIN.TITULO_RECEBER SET DATA_BAIXA = TRUNC(SYSDATE) WHERE "
                           "SEQUENCIAL_TITULO_RECEBER = 6003");
    struct Caso {
        const char* nome;
        int credito;
        int clienteDoOutro;
        bool recusa;
    };
    const Caso casos[] = {
        {"the cooperative's title", 45, 303, true},
        {"the branch's title", 46, 302, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::string dia = CreditoComTitulo(caso.credito, "I", "NULL");
        const int doOutro = DoOutro(caso.credito), deA = DeA(caso.credito);
        TituloDe(doOutro, caso.clienteDoOutro);
        TituloDe(deA, 301);
        const auto a = Balconista();
        Digita(*a, Lista(dia.c_str()), "F_Identificacao_Credito");
        Digita(*a, Detalhe(deA), kDetalhe);
        const ProgramRun b = Liga(dia, doOutro);
        EXPECT_EQ(b.status, 0) << b.output;
        a->Type("click b_baixar");
        if (caso.recusa) a->WaitFor(kForaDaRedeNovo);
        a->WaitFor(Prompt(kDetalhe));
        a->Type("show");
        const std::string tela = a->WaitFor(Prompt(kDetalhe));
        const ProgramRun fim = a->End();
        EXPECT_EQ(fim.status, 0) << fim.output;
        EXPECT_EQ(Titulos(caso.credito), Ligados(caso.credito, caso.recusa ? 2 : 3));
        EXPECT_EQ(Cabecalho(caso.credito), "I/\n");
        // The focus on the search edit, which a refused addition leaves holding the searched title.
        const size_t pesquisa = tela.find("edPesquisa");
        ASSERT_NE(pesquisa, std::string::npos) << tela;
        const std::string linha = tela.substr(pesquisa, tela.find('\n', pesquisa) - pesquisa);
        EXPECT_NE(linha.find("(focused)"), std::string::npos) << linha;
        EXPECT_EQ(linha.find(std::to_string(deA)) != std::string::npos, caso.recusa) << linha;
    }
}

} // namespace
