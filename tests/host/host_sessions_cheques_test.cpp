// Two clerks at the cheque screen on one database, each a host program on a terminal that the test answers
// step by step: a numbering pass prints and numbers only the cheques still unnumbered when it prints, each
// clerk's additions go to her own list, and a pass that met another session's lock says nothing of the printer
// once the faces printed later are recorded.
#include "host_sessions_cheques.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using hosttest::ChequeSessions;
using hosttest::HostOnTerminal;
using hosttest::ProgramRun;

// Guards the mends: clerk B's pass, over a list read before clerk A's pass numbered two of its cheques, prints
// and numbers only the third and names the two, which leave B's list with B's own, so that B has nothing left to
// print, whatever A's pass does next.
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
    // A's two left B's list with B's own: B's list is empty, its pass and backs no longer to be had.
    EndPass(*a);
    const std::string listed = Shown(*b);
    for (const char* cheque : {"AGROPECUARIA", "METALURGICA", "TRANSPORTES"})
        EXPECT_EQ(listed.find(cheque), std::string::npos) << cheque << "\n" << listed;
    for (const char* button : {"B_Print: ", "b_verso: "}) {
        const size_t shown = listed.find(button);
        ASSERT_NE(shown, std::string::npos) << button << "\n" << listed;
        EXPECT_NE(listed.substr(shown, listed.find('\n', shown) - shown).find("(disabled)"), std::string::npos)
            << listed;
    }
    EXPECT_EQ(Printouts().size(), 2u);
    EXPECT_EQ(Movements(), "7001\t1002\n7002\t1001\n7003\t1003\n");
    EXPECT_EQ(b->End().status, 0);
    EXPECT_EQ(a->End().status, 0);
}

// Guards the mend: a printed cheque clerk A put back into her list is in hers alone: clerk B's pass prints B's
// own list without it; A's pass prints it and gives it a new number, as one clerk's reprint, and names the
// cheques B numbered meanwhile.
TEST_F(ChequeSessions, AChequePutBackByOneClerkIsReprintedByHerPassAloneWithANewNumber) {
    auto a = Clerk();
    auto b = Clerk();
    List(*a);
    List(*b);
    AddPrintedCheque999(*a);
    ASSERT_NE(Shown(*a).find("999       | JOAO CARLOS DE SOUZA"), std::string::npos);
    EXPECT_EQ(Shown(*b).find("JOAO CARLOS"), std::string::npos);

    const std::string told = PrintFaces(*b);
    EXPECT_EQ(told.find("[warning]"), std::string::npos) << told;
    EndPass(*b);
    EXPECT_EQ(Movements("7001, 7002, 7003, 7004"), "7001\t1002\n7002\t1001\n7003\t1003\n7004\t999\n");
    ASSERT_EQ(Printouts().size(), 1u);
    EXPECT_EQ(Printouts()[0].find("JOAO CARLOS"), std::string::npos);

    Steps(*a, {"set AdrockSpinEdit3 1004"});
    const std::string ofA = PrintFaces(*a);
    EXPECT_NE(ofA.find("[warning] Estes cheques foram numerados por outra sessão depois que a lista foi lida e não "
                       "foram impressos nem numerados de novo: 1001 (AGROPECUARIA BOA VISTA LTDA, R$ 320,40), 1002 "
                       "(METALURGICA PARANA LTDA, R$ 1.500,00), 1003 (TRANSPORTES RIO GRANDE S/A, R$ 89,90)."),
              std::string::npos)
        << ofA;
    EndPass(*a);
    EXPECT_EQ(Movements("7004"), "7004\t1004\n");
    const std::vector<std::string> printed = Printouts();
    ASSERT_EQ(printed.size(), 2u);
    const std::string& faceOfA = printed[0].find("JOAO CARLOS") != std::string::npos ? printed[0] : printed[1];
    EXPECT_NE(faceOfA.find("JOAO CARLOS DE SOUZA*"), std::string::npos) << faceOfA;
    EXPECT_NE(faceOfA.find("(50,00)"), std::string::npos) << faceOfA;
    EXPECT_EQ(faceOfA.find("METALURGICA"), std::string::npos) << faceOfA;
    EXPECT_EQ(Shown(*a).find("JOAO CARLOS"), std::string::npos);
    EXPECT_EQ(b->End().status, 0);
    EXPECT_EQ(a->End().status, 0);
}

// Guards the mend: each clerk's "&OK" puts the cheque into her own list, once, whatever the other clerk added,
// and takes no lock of the shared tables, so another session's unsaved write does not stop it.
TEST_F(ChequeSessions, AChequeAddedByTwoClerksIsListedOnceInEachClerksList) {
    auto a = Clerk();
    auto b = Clerk();
    List(*a);
    List(*b);
    ChoosePrintedCheque999(*a);
    ChoosePrintedCheque999(*b);
    {
        const hosttest::HeldWriteTransaction other(file);
        const std::string added = DialogStep(*b, "click B_Sair");
        EXPECT_EQ(added.find("[error]"), std::string::npos) << added;
    }
    const std::string added = DialogStep(*a, "click B_Sair");
    EXPECT_EQ(added.find("[error]"), std::string::npos) << added;
    for (HostOnTerminal* clerk : {a.get(), b.get()}) {
        CloseAddDialog(*clerk);
        const std::string listed = Shown(*clerk);
        const std::string row = "999       | JOAO CARLOS DE SOUZA";
        const size_t first = listed.find(row);
        EXPECT_NE(first, std::string::npos) << listed;
        EXPECT_EQ(listed.find(row, first + row.size()), std::string::npos) << listed;
    }
    EXPECT_EQ(b->End().status, 0);
    EXPECT_EQ(a->End().status, 0);
}

// Guards the mend: a pass whose faces met another session's write says nothing of the printer when the faces
// of the next pass are recorded, as each one is.
TEST_F(ChequeSessions, ALockMetByAnEarlierPassGivesNoPrinterNoteWhenTheFacesAreRecorded) {
    auto a = Clerk();
    List(*a);
    {
        const hosttest::HeldWriteTransaction other(file);
        a->Type("click B_Print");
        a->WaitFor("Deseja imprimir o(s) cheque(s) ?");
        a->Type("Sim");
        a->WaitFor("[printer] Printer set-up");
        a->Type("OK");
        const std::string refused = a->WaitFor(Prompt("F_Erro"));
        EXPECT_NE(refused.find("ORA-00054"), std::string::npos) << refused;
        EXPECT_NE(refused.find("Nenhum cheque foi numerado."), std::string::npos) << refused;
        a->Type("click SpeedButton1");
        a->WaitFor(Prompt(kScreen));
    }
    EXPECT_EQ(Movements(), "7001\t-\n7002\t-\n7003\t-\n");
    PrintFaces(*a);
    EndPass(*a);
    const ProgramRun ended = a->End();
    EXPECT_EQ(Movements(), "7001\t1002\n7002\t1001\n7003\t1003\n");
    EXPECT_EQ(Printouts().size(), 1u);
    EXPECT_EQ(ended.output.find("It went to the printer"), std::string::npos) << ended.output;
}

} // namespace
