// Two clerks adding movements of one pre-dated cheque, as two host programs on one database: a new movement's date is
// checked against the cheque's last movement again under the write lock of its save, after the dialog's question, so a
// later movement another clerk saved meanwhile refuses it, nothing of it written; one on or before its date lets it
// stand.
#include "host_sessions_credits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using hosttest::ProgramRun;
using hosttest::QueryFile;

class HostSessionsChequeDates : public hosttest::HostSessionsCredits {
protected:
    static constexpr const char* kDialogo = "F_Identificacao_Credito_Cheque";

    // The list's credit on its cheques tab, the cheque searched and the identification's date set.
    static Passos Detalhe(int cheque, const char* data) {
        return Junta({DetalheCheque(cheque), {std::string("set cxDateEdit2 ") + data}});
    }

    // The detailed addition of the searched cheque, of 30,00 (the dialog left open).
    static Passos Adicao() { return {"click b_baixardetalheCh", "set DBEdit1 30"}; }

    // Clerk B's movement of 30,00 of the cheque on the day's credit, saved.
    ProgramRun Movimento(const std::string& dia, int cheque, const char* data) {
        return Outro(Junta({Lista(dia.c_str()), Detalhe(cheque, data), Adicao(), {"click B_Grava"}}));
    }

    // The cheque's movements: the credit's bank movement, date and gross, by date.
    std::string Movimentos(int cheque) const {
        return QueryFile(file, "SELECT m.SEQUENCIAL_MOVIMENTO_BANCARIO, TO_CHAR(m.DATA, 'DD/MM/YYYY'), m.VALOR_BRUTO "
                               "FROM VALMO_FIN.MOVIMENTO_CHEQUE_PRE m WHERE m.SEQUENCIAL_CHEQUE_PRE = " +
                                   std::to_string(cheque) + " ORDER BY 2, 1");
    }
};

// Cheque 83xx has a movement of 25/11 on a third credit. A's movement of 20/11 asks for a later date and, while A is at
// that question, B saves a movement of 28/11 (after the date A then gives, 26/11) or of 26/11 itself.
TEST_F(HostSessionsChequeDates, ANewMovementIsRefusedWhenAnotherClerkSavedALaterOneMeanwhile) {
    struct Caso {
        const char* nome;
        int credito; // A's; B's is the next, the third credit's the one after
        const char* dataDoOutro;
        bool recusa;
    };
    const Caso casos[] = {
        {"a later one", 310, "28/11/2026", true},
        {"one of the same date", 313, "26/11/2026", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const int cheque = 8000 + caso.credito;
        const auto dia = [&](int n) { return "0" + std::to_string(caso.credito - 307 + n) + "/11/2026"; };
        const std::string diaA = dia(0), diaB = dia(1), diaC = dia(2);
        Cheque(cheque, "100");
        Credito(caso.credito, "300", diaA.c_str());
        Credito(caso.credito + 1, "300", diaB.c_str());
        Credito(caso.credito + 2, "300", diaC.c_str());
        const ProgramRun primeiro = Movimento(diaC, cheque, "25/11/2026");
        ASSERT_EQ(primeiro.status, 0) << primeiro.output;
        const auto a = Balconista();
        Digita(*a, Lista(diaA.c_str()), "F_Identificacao_Credito");
        Digita(*a, Detalhe(cheque, "20/11/2026"), "F_Identificacao_Credito_Detalhe");
        Digita(*a, Adicao(), kDialogo);
        a->Type("click B_Grava");
        a->WaitFor("[confirmation] A última data de movimentação deste cheque (25/11/2026)");
        const ProgramRun b = Movimento(diaB, cheque, caso.dataDoOutro);
        EXPECT_EQ(b.status, 0) << b.output;
        a->Type("Yes");
        a->WaitFor(Prompt("F_DataMovimentoCheque"));
        Digita(*a, {"set DATA 26/11/2026"}, "F_DataMovimentoCheque");
        a->Type("click B_OK");
        if (caso.recusa) {
            a->WaitFor("[error] A última data de movimentação deste cheque (28/11/2026), gravada por outra sessão, é "
                       "maior do que a data do movimento (26/11/2026). Baixa não efetuada; nada foi gravado.\n");
            a->WaitFor(Prompt(kDialogo));
            a->Type("click B_Sair");
            a->WaitFor("[confirmation] Dados alterados. Deseja gravar o registro?");
            a->Type("No");
        }
        a->WaitFor(Prompt("F_Identificacao_Credito_Detalhe"));
        const ProgramRun fim = a->End();
        EXPECT_EQ(fim.status, 0) << fim.output;
        const std::string movimentoA = std::to_string(90000 + caso.credito);
        const std::string movimentoB = std::to_string(90001 + caso.credito);
        const std::string movimentoC = std::to_string(90002 + caso.credito);
        EXPECT_EQ(Movimentos(cheque),
                  movimentoC + "\t25/11/2026\t30\n" +
                      (caso.recusa ? movimentoB + "\t28/11/2026\t30\n"
                                   : movimentoA + "\t26/11/2026\t30\n" + movimentoB + "\t26/11/2026\t30\n"));
        EXPECT_EQ(QueryFile(file, "SELECT COUNT(*) FROM VALMO_FIN.CREDITO_IDENTIFICADO_CHEQUE WHERE "
                                  "ID_CREDITO_INDEFINIDO = " +
                                      std::to_string(caso.credito)),
                  caso.recusa ? "0\n" : "1\n");
    }
}

} // namespace
