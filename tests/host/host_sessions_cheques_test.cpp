// Two clerks at the cheque screen on one database, each a host program on a terminal that the test answers
// step by step: a numbering pass prints and numbers only the cheques still unnumbered when it prints, and a
// lock met by another step of the screen says nothing of the printer once the faces printed later are recorded.
#include "host_sessions_printer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using hosttest::HostOnTerminal;
using hosttest::ProgramRun;

constexpr const char* kScreen = "F_Impressao_Cheque_Ferlane";
constexpr const char* kAddDialog = "F_Impressao_Cheque_Adiciona_Ferlane";

class ChequeSessions : public hosttest::HostSessionsPrinter {
protected:
    // A clerk on a terminal at the cheque screen, faces going into the printer folder.
    std::unique_ptr<HostOnTerminal> Clerk() const {
        auto clerk = ClerkRunning("screen cheques");
        clerk->WaitFor(Prompt(kScreen));
        return clerk;
    }

    static std::string Prompt(const std::string& form) { return "[step] " + form + "> "; }

    // Types each step, waiting after each for the screen's prompt again.
    static void Steps(HostOnTerminal& clerk, const std::vector<std::string>& steps) {
        for (const std::string& step : steps) {
            clerk.Type(step);
            clerk.WaitFor(Prompt(kScreen));
        }
    }

    // The cheques of the demo bank 756's account 9302.
    static void List(HostOnTerminal& clerk) {
        Steps(clerk, {"set AdrockSpinEdit1 756", "press AdrockSpinEdit1 Tab", "click b_executa"});
    }

    // The pass with its faces: Yes to the faces, the set-up accepted; what it showed up to the backs' question.
    static std::string PrintFaces(HostOnTerminal& clerk) {
        clerk.Type("click B_Print");
        clerk.WaitFor("Deseja imprimir o(s) cheque(s) ?");
        clerk.Type("Sim");
        clerk.WaitFor("[printer] Printer set-up");
        clerk.Type("OK");
        return clerk.WaitFor("Deseja imprimir o(s) verso(s) do(s) cheque(s) ?");
    }
    // No to the backs, copies and list of the pass.
    static void EndPass(HostOnTerminal& clerk) {
        clerk.Type("Não");
        clerk.WaitFor("cópia(s) de cheque(s) ?");
        clerk.Type("Não");
        clerk.WaitFor("relação de cheques emitidos ?");
        clerk.Type("Não");
        clerk.WaitFor(Prompt(kScreen));
    }

    // Types a step of the add dialog, waiting for its prompt again; what it showed.
    static std::string DialogStep(HostOnTerminal& clerk, const std::string& step) {
        clerk.Type(step);
        return clerk.WaitFor(Prompt(kAddDialog));
    }
    // Opens the add dialog on the printed cheque 999 (7004).
    static void ChoosePrintedCheque999(HostOnTerminal& clerk) {
        clerk.Type("click b_adiciona");
        clerk.WaitFor(Prompt(kAddDialog));
        for (const char* step : {"choose AdrockRadioGroup1 Impressos", "set AdrockDateTimeEdit1 01/11/2026",
                                 "set AdrockDateTimeEdit2 30/11/2026", "click b_executa", "rows DBGrid1 2"})
            DialogStep(clerk, step);
    }
    static void CloseAddDialog(HostOnTerminal& clerk) {
        clerk.Type("click b_cancela");
        clerk.WaitFor(Prompt(kScreen));
    }
    // Puts the printed cheque 999 back into the list with the add dialog.
    static void AddPrintedCheque999(HostOnTerminal& clerk) {
        ChoosePrintedCheque999(clerk);
        DialogStep(clerk, "click B_Sair");
        CloseAddDialog(clerk);
    }

    std::string WorkRowsOf999() const {
        return hosttest::QueryFile(file, "SELECT DOCUMENTO, IMPRIME FROM WORK_CHEQUE WHERE "
                                         "SEQUENCIAL_MOVIMENTO_BANCARIO = 7004");
    }

    std::string Movements(const std::string& keys = "7001, 7002, 7003") const {
        return hosttest::QueryFile(file, "SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, DOCUMENTO FROM "
                                         "VALMO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO IN (" +
                                             keys + ") ORDER BY 1");
    }
};

// Guards the mend: clerk B's pass, over a list read before clerk A's pass numbered two of its cheques, prints
// and numbers only the third, names the two, and leaves their work rows to A's pass; once A's pass is over,
// B's prints nothing.
TEST_F(ChequeSessions, APassPrintsAndNumbersOnlyTheChequesAnotherSessionHasNotNumbered) {
    auto a = Clerk();
    auto b = Clerk();
    List(*a);
    List(*b);
    // A's range holds two cheques, in the list's order AGROPECUARIA (7002) and METALURGICA (7001).
    Steps(*a, {"set AdrockSpinEdit4 1002"});
    PrintFaces(*a);
    ASSERT_EQ(Movements(), "7001\t1002\n7002\t1001\n7003\t-\n");
    ASSERT_EQ(Printouts().size(), 1u);

    Steps(*b, {"set AdrockSpinEdit3 1003"});
    const std::string told = PrintFaces(*b);
    EXPECT_NE(told.find("[warning] Estes cheques foram numerados por outra sessão depois que a lista foi lida e não "
                        "foram impressos nem numerados de novo: 1001 (AGROPECUARIA BOA VISTA LTDA, R$ 320,40), 1002 "
                        "(METALURGICA PARANA LTDA, R$ 1.500,00)."),
              std::string::npos)
        << told;
    EndPass(*b);
    EXPECT_EQ(Movements(), "7001\t1002\n7002\t1001\n7003\t1003\n");
    const std::vector<std::string> printed = Printouts();
    ASSERT_EQ(printed.size(), 2u);
    const std::string& faceOfB = printed[0].find("TRANSPORTES") != std::string::npos ? printed[0] : printed[1];
    EXPECT_NE(faceOfB.find("TRANSPORTES RIO GRANDE S/A*"), std::string::npos);
    EXPECT_EQ(faceOfB.find("METALURGICA"), std::string::npos);
    EXPECT_EQ(faceOfB.find("AGROPECUARIA"), std::string::npos);
    // B's list still shows A's two, whose pass is not over, and no longer B's own.
    b->Type("show");
    const std::string listed = b->WaitFor(Prompt(kScreen));
    EXPECT_NE(listed.find("1001      | AGROPECUARIA"), std::string::npos) << listed;
    EXPECT_NE(listed.find("1002      | METALURGICA"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("TRANSPORTES"), std::string::npos) << listed;

    EndPass(*a);
    // A's whole pass is over: B's next pass finds nothing to print.
    b->Type("click B_Print");
    b->WaitFor("Deseja imprimir o(s) cheque(s) ?");
    b->Type("Sim");
    const std::string second = b->WaitFor("Deseja imprimir o(s) verso(s) do(s) cheque(s) ?");
    EXPECT_EQ(second.find("[printer]"), std::string::npos) << second;
    EndPass(*b);
    EXPECT_EQ(Printouts().size(), 2u);
    EXPECT_EQ(Movements(), "7001\t1002\n7002\t1001\n7003\t1003\n");
    EXPECT_EQ(b->End().status, 0);
    EXPECT_EQ(a->End().status, 0);
}

// Guards the mend: a printed cheque clerk A put back into the list is not printed by clerk B, whose pass
// names it as numbered by another session and leaves its work row; A's own pass prints it and gives it a new
// number, as one clerk's reprint.
TEST_F(ChequeSessions, AChequePutBackByOneClerkIsReprintedByHerPassAloneWithANewNumber) {
    auto a = Clerk();
    auto b = Clerk();
    List(*a);
    List(*b);
    AddPrintedCheque999(*a);
    ASSERT_EQ(WorkRowsOf999(), "999\t1\n");

    const std::string told = PrintFaces(*b);
    EXPECT_NE(told.find("[warning] Estes cheques foram numerados por outra sessão depois que a lista foi lida e não "
                        "foram impressos nem numerados de novo: 999 (JOAO CARLOS DE SOUZA, R$ 50,00)."),
              std::string::npos)
        << told;
    EndPass(*b);
    EXPECT_EQ(Movements("7001, 7002, 7003, 7004"), "7001\t1002\n7002\t1001\n7003\t1003\n7004\t999\n");
    ASSERT_EQ(Printouts().size(), 1u);
    EXPECT_EQ(Printouts()[0].find("JOAO CARLOS"), std::string::npos);

    Steps(*a, {"set AdrockSpinEdit3 1004"});
    const std::string ofA = PrintFaces(*a);
    EXPECT_EQ(ofA.find("[warning]"), std::string::npos) << ofA;
    EndPass(*a);
    EXPECT_EQ(Movements("7004"), "7004\t1004\n");
    const std::vector<std::string> printed = Printouts();
    ASSERT_EQ(printed.size(), 2u);
    const std::string& faceOfA = printed[0].find("JOAO CARLOS") != std::string::npos ? printed[0] : printed[1];
    EXPECT_NE(faceOfA.find("JOAO CARLOS DE SOUZA*"), std::string::npos) << faceOfA;
    EXPECT_NE(faceOfA.find("(50,00)"), std::string::npos) << faceOfA;
    EXPECT_EQ(faceOfA.find("METALURGICA"), std::string::npos) << faceOfA;
    EXPECT_EQ(WorkRowsOf999(), "1004\t0\n");
    EXPECT_EQ(b->End().status, 0);
    EXPECT_EQ(a->End().status, 0);
}

// Guards the mend: clerk B's "&OK" met while another session held the database adds nothing and keeps no
// lock, so clerk A then adds the cheque; B's next "&OK" on it is told it exists, and the cheque has one row.
TEST_F(ChequeSessions, AChequeAddedByTwoClerksGetsOneWorkRow) {
    auto a = Clerk();
    auto b = Clerk();
    List(*a);
    List(*b);
    ChoosePrintedCheque999(*a);
    ChoosePrintedCheque999(*b);
    {
        const hosttest::HeldWriteTransaction other(file);
        b->Type("click B_Sair");
        const std::string refused = b->WaitFor(Prompt("F_Erro"));
        EXPECT_NE(refused.find("ORA-00054"), std::string::npos) << refused;
        DialogStep(*b, "click SpeedButton1");
    }
    EXPECT_EQ(WorkRowsOf999(), "");
    const std::string added = DialogStep(*a, "click B_Sair");
    EXPECT_EQ(added.find("[error]"), std::string::npos) << added;
    EXPECT_EQ(WorkRowsOf999(), "999\t1\n");

    const std::string told = DialogStep(*b, "click B_Sair");
    EXPECT_NE(told.find("Este registro já existe !"), std::string::npos) << told;
    EXPECT_EQ(WorkRowsOf999(), "999\t1\n");
    CloseAddDialog(*a);
    CloseAddDialog(*b);
    // B's job met the busy database's error.
    EXPECT_EQ(b->End().status, 2);
    EXPECT_EQ(a->End().status, 0);
}

// Guards the mend: clerk A's "&OK" on cheque 999 has written its work row and holds the lock until it commits;
// clerk B's "&OK" on the same cheque waits for that lock before it looks, finds A's row and adds none.
TEST_F(ChequeSessions, AChequeAddedWhileAnotherClerksAdditionIsUnsavedIsFoundListed) {
    auto b = Clerk();
    List(*b);
    ChoosePrintedCheque999(*b);
    hosttest::HeldWriteTransaction a(
        file, "INSERT INTO WORK_CHEQUE (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DOCUMENTO, NOMINAL, "
              "VALOR, IMPRIME, RECIBO, DATA) SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, "
              "DOCUMENTO, NOMINAL, VALOR, 1, IMPRIME_RECIBO, DATA FROM \"VALMO_FIN.MOVIMENTO_BANCARIO\" WHERE "
              "SEQUENCIAL_MOVIMENTO_BANCARIO = 7004");
    b->Type("click B_Sair");
    b->WaitUntilSleeping();
    a.Commit();
    const std::string told = b->WaitFor(Prompt(kAddDialog));
    EXPECT_NE(told.find("Este registro já existe !"), std::string::npos) << told;
    EXPECT_EQ(WorkRowsOf999(), "999\t1\n");
    CloseAddDialog(*b);
    EXPECT_EQ(b->End().status, 0);
}

// Guards the mend: a delete refused because another session held the database says nothing of the printer
// when the faces printed afterwards are recorded, as each one is.
TEST_F(ChequeSessions, ALockMetByAnotherStepGivesNoPrinterNoteWhenTheFacesAreRecorded) {
    auto a = Clerk();
    List(*a);
    {
        const hosttest::HeldWriteTransaction other(file);
        a->Type("click b_exclui");
        a->WaitFor("Deseja excluir o registro ?");
        a->Type("Sim");
        const std::string refused = a->WaitFor(Prompt("F_Erro"));
        EXPECT_NE(refused.find("ORA-00054"), std::string::npos) << refused;
        a->Type("click SpeedButton1");
        a->WaitFor(Prompt(kScreen));
    }
    PrintFaces(*a);
    EndPass(*a);
    const ProgramRun ended = a->End();
    EXPECT_EQ(Movements(), "7001\t1002\n7002\t1001\n7003\t1003\n");
    EXPECT_EQ(Printouts().size(), 1u);
    EXPECT_EQ(ended.output.find("It went to the printer"), std::string::npos) << ended.output;
}

} // namespace
