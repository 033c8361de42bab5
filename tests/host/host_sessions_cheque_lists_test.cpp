// Two clerks at the cheque screen on one database, each a host program on a terminal that the test answers step
// by step, over three unnumbered cheques of bank 756's account, each paying one title: each clerk's work list is
// her own, so another clerk's opening, listing, deleting or closing changes none of what she prints; the cheques
// another clerk numbered leave it once her pass finds them, so that she prints what one clerk alone would; and a
// pass that would give a number another session gave since the list was read prints nothing.
#include "host_sessions_cheques.h"
#include "tests/platform/print/pdf_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using hosttest::HostOnTerminal;
using hosttest::ProgramRun;

constexpr const char* kCopyDialog = "F_Impressao_Cheque_Ferlane_Numero";
constexpr const char* kBacks = "Este cheque destina-se ao pagamento de: ";

class ChequeListSessions : public hosttest::ChequeSessions {
protected:
    // ALFA LTDA (7101), BETA SA (7102) and GAMA ME (7103) pay NF-T1, NF-T2 and NF-T3; the demo's own unnumbered
    // cheques of the account go to another account.
    ChequeListSessions() {
        hosttest::RunSql(file, "UPDATE VALMO_FIN.MOVIMENTO_BANCARIO SET SEQUENCIAL_CONTA_CORRENTE = 9303 "
                               "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO IN (7001, 7002, 7003)");
        const struct {
            const char* n;
            const char* nominal;
            const char* valor;
        } cheques[] = {{"1", "ALFA LTDA", "1234.56"}, {"2", "BETA SA", "20"}, {"3", "GAMA ME", "75.3"}};
        for (const auto& c : cheques) {
            const std::string n = c.n, valor = c.valor;
            hosttest::RunSql(file, "INSERT INTO VALMO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
                                   "CODIGO_FORNECEDOR, NUMERO_TITULO, NUMERO_TITULO_BANCO, CODIGO_ESPECIE, "
                                   "CODIGO_BANCO, ORIGEM, DATA_VENCIMENTO, VALOR_TITULO) VALUES (811" +
                                       n + ", 1, 101, 'T" + n + "', '.', 'NF', 756, 'M', " +
                                       "TO_DATE('05/12/2026', 'DD/MM/YYYY'), " + valor + ")");
            hosttest::RunSql(file, "INSERT INTO VALMO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
                                   "SEQUENCIAL_CONTA_CORRENTE, CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, NOMINAL, VALOR, "
                                   "DATA, IMPRIME_RECIBO, CODIGO_EMPRESA) VALUES (710" +
                                       n + ", 9302, 'CHE', '-', '" + c.nominal + "', " + valor +
                                       ", TO_DATE('05/12/2026', 'DD/MM/YYYY'), 0, 1)");
            hosttest::RunSql(file, "INSERT INTO VALMO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, "
                                   "SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MOVIMENTO_BANCARIO, VALOR_BRUTO, "
                                   "ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, VALOR_LIQUIDO) VALUES (821" +
                                       n + ", 811" + n + ", 710" + n + ", " + valor + ", 0, 0, 0, 0, " + valor + ")");
        }
    }

    std::string Cheques() const { return Movements("7101, 7102, 7103"); }

    // A clerk at the cheque screen whose previews are saved in the test's folder.
    std::unique_ptr<HostOnTerminal> ClerkWithPreviews() const {
        auto clerk = std::make_unique<HostOnTerminal>(
            "--db " + file + " --settings " + Write("settings.ini", "VALMO_PRINTER_FOLDER=" + printer.string() + "\n") +
                " screen cheques",
            "cd " + folder.string() + " && " + VALMO_HOST_PROGRAM);
        clerk->WaitFor(Prompt(kScreen));
        return clerk;
    }

    // The pass with its faces, refused once the set-up was accepted: what it showed up to the screen's prompt.
    static std::string RefusedFaces(HostOnTerminal& clerk) {
        clerk.Type("click B_Print");
        clerk.WaitFor("Deseja imprimir o(s) cheque(s) ?");
        clerk.Type("Sim");
        clerk.WaitFor("[printer] Printer set-up");
        clerk.Type("OK");
        return clerk.WaitFor(Prompt(kScreen));
    }

    // Yes to the backs (the set-up accepted) and to the copies (from copy 1), up to the list's question.
    static void PrintBacksAndCopies(HostOnTerminal& clerk) {
        clerk.Type("Sim");
        clerk.WaitFor("[printer] Printer set-up");
        clerk.Type("OK");
        clerk.WaitFor("Deseja imprimir a(s) cópia(s) de cheque(s) ?");
        clerk.Type("Sim");
        clerk.WaitFor(Prompt(kCopyDialog));
        clerk.Type("set AdrockSpinEdit1 1");
        clerk.WaitFor(Prompt(kCopyDialog));
        clerk.Type("click B_OK");
        clerk.WaitFor("Deseja imprimir a relação de cheques emitidos ?");
    }
    // Yes to the list of issued cheques; its lines.
    std::vector<std::string> PrintList(HostOnTerminal& clerk) const {
        clerk.Type("Sim");
        const std::string listed = clerk.WaitFor(Prompt(kScreen));
        const std::string preview = "[preview] Relação Cheques Emitidos -> ";
        const size_t named = listed.find(preview);
        if (named == std::string::npos) {
            ADD_FAILURE() << listed;
            return {};
        }
        const size_t from = named + preview.size();
        const std::string pdf = listed.substr(from, listed.find('\n', from) - from);
        return pdfcheck::Lines(pdfcheck::Words((folder / pdf).string(), 1));
    }

    // The one printout that holds the text.
    std::string PrintoutWith(const std::string& text) const {
        std::string found;
        for (const std::string& printout : Printouts())
            if (printout.find(text) != std::string::npos) {
                EXPECT_EQ(found, "") << "two printouts hold " << text;
                found = printout;
            }
        EXPECT_NE(found, "") << "no printout holds " << text;
        return found;
    }

    // What one pass of a clerk with previews printed: its faces, backs and copies jobs and its list's lines.
    struct Printed {
        std::string faces, backs, copies;
        std::vector<std::string> list;
    };
    // Yes to the backs, the copies and the list of a pass at its backs' question; what the pass printed, the
    // printer folder having held the names `before` when the pass began.
    Printed PrintTheRest(HostOnTerminal& clerk, const std::vector<std::string>& before) const {
        PrintBacksAndCopies(clerk);
        Printed printed;
        printed.list = PrintList(clerk);
        for (const std::string& name : hosttest::Names(printer)) {
            if (std::find(before.begin(), before.end(), name) != before.end()) continue;
            const std::string text = hosttest::FileText((printer / name).string());
            std::string& job = text.find(kBacks) != std::string::npos       ? printed.backs
                               : text.find("Copia: ") != std::string::npos ? printed.copies
                                                                           : printed.faces;
            EXPECT_EQ(job, "") << "two jobs of one kind:\n" << text;
            job = text;
        }
        return printed;
    }

    // The backs of a backs job, decoded from its printer bytes: "sheet S, place P: titles" in printing order.
    std::vector<std::string> Backs(const std::string& job) const {
        const int largura = std::stoi(hosttest::QueryFile(file, "SELECT LARGURA FROM VALMO_FIN.BANCO WHERE "
                                                                "CODIGO_BANCO = 756"));
        std::vector<std::string> backs;
        int sheet = 1;
        for (const std::string& text : PrintedLines(job)) {
            if (text == "\f") {
                ++sheet;
                continue;
            }
            for (size_t at = text.find(kBacks); at != std::string::npos; at = text.find(kBacks, at + 1)) {
                std::string titles = text.substr(at + 41, 20);
                titles.erase(titles.find_last_not_of(' ') + 1);
                backs.push_back("sheet " + std::to_string(sheet) + ", place " +
                                std::to_string((static_cast<int>(at) - 4) / largura) + ": " + titles);
            }
        }
        return backs;
    }

    // The text lines of a job's Epson printer bytes, its printer codes taken out; "\f" where a sheet ends.
    static std::vector<std::string> PrintedLines(const std::string& job) {
        std::string text;
        for (size_t i = 0; i < job.size(); ++i) {
            const char c = job[i];
            if (c == '\x1b') {
                // ESC and its letter, with the bytes its letter takes.
                const char code = i + 1 < job.size() ? job[i + 1] : 0;
                i += code == '$' ? 3 : code == 'C' || code == '-' || code == 'W' ? 2 : 1;
            } else if (c == '\x0c') {
                text += "\r\n\f\r\n";
            } else if (c != '\x12' && c != '\x14' && c != '\x0f' && c != '\x0e') {
                text += c;
            }
        }
        std::vector<std::string> lines;
        for (size_t from = 0, end; from < text.size(); from = end + 2) {
            end = text.find("\r\n", from);
            if (end == std::string::npos) end = text.size();
            lines.push_back(text.substr(from, end - from));
        }
        return lines;
    }

    // Clerk A numbers ALFA LTDA 1001 and BETA SA 1002 and prints the backs of her list.
    void ANumbersTwoAndPrintsHerBacks(HostOnTerminal& a) const {
        Steps(a, {"set AdrockSpinEdit4 1002"});
        PrintFaces(a);
        a.Type("Sim");
        a.WaitFor("[printer] Printer set-up");
        a.Type("OK");
        a.WaitFor("Deseja imprimir a(s) cópia(s) de cheque(s) ?");
        a.Type("Não");
        a.WaitFor("relação de cheques emitidos ?");
        a.Type("Não");
        a.WaitFor(Prompt(kScreen));
        ASSERT_EQ(Cheques(), "7101\t1001\n7102\t1002\n7103\t-\n");
    }

    static bool Holds(const std::vector<std::string>& lines, const std::string& text) {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

// Guards the mend: clerk B opens her screen, lists the account and deletes a cheque from her list while clerk A
// is at her pass's backs question; A's backs and copies are those of A's own list.
TEST_F(ChequeListSessions, AnotherClerksOpeningListingAndDeletingChangeNothingOfWhatAClerkPrints) {
    auto a = Clerk();
    List(*a);
    Steps(*a, {"set AdrockSpinEdit3 301", "set AdrockSpinEdit4 302"});
    PrintFaces(*a);
    ASSERT_EQ(Cheques(), "7101\t301\n7102\t302\n7103\t-\n");

    auto b = Clerk();
    List(*b);
    const std::string ofB = Shown(*b);
    EXPECT_NE(ofB.find("-         | GAMA ME"), std::string::npos) << ofB;
    EXPECT_EQ(ofB.find("ALFA"), std::string::npos) << ofB;
    b->Type("click b_exclui");
    b->WaitFor("Deseja excluir o registro ?");
    b->Type("Sim");
    EXPECT_EQ(b->WaitFor(Prompt(kScreen)).find("[error]"), std::string::npos);
    EXPECT_EQ(Shown(*b).find("GAMA ME"), std::string::npos);

    // A's backs and copies are of her whole list.
    PrintBacksAndCopies(*a);
    a->Type("Não");
    a->WaitFor(Prompt(kScreen));
    const std::string backs = PrintoutWith(kBacks);
    for (const char* title : {"NF-T1", "NF-T2", "NF-T3"})
        EXPECT_NE(backs.find(title), std::string::npos) << title << "\n" << backs;
    const std::string copies = PrintoutWith("Copia: 1/1");
    for (const char* cheque : {"301", "ALFA LTDA", "302", "BETA SA", "GAMA ME"})
        EXPECT_NE(copies.find(cheque), std::string::npos) << cheque << "\n" << copies;
    EXPECT_EQ(Printouts().size(), 3u);
    // The pass's two left A's list; GAMA ME stays in it.
    const std::string ofA = Shown(*a);
    EXPECT_NE(ofA.find("-         | GAMA ME"), std::string::npos) << ofA;
    EXPECT_EQ(ofA.find("ALFA"), std::string::npos) << ofA;
    for (const ProgramRun& ended : {b->End(), a->End()}) {
        EXPECT_EQ(ended.status, 0) << ended.output;
        EXPECT_EQ(ended.output.find("[error]"), std::string::npos) << ended.output;
    }
}

// Guards the mend: clerk A closes her screen while clerk B is at her pass's backs question; B's backs, copies
// and list print B's cheques, and B's screen closes without an error.
TEST_F(ChequeListSessions, AnotherClerksClosingDropsNothingOfAClerksList) {
    auto a = Clerk();
    auto b = ClerkWithPreviews();
    List(*a);
    List(*b);
    PrintFaces(*b);
    ASSERT_EQ(Cheques(), "7101\t1001\n7102\t1002\n7103\t1003\n");
    const ProgramRun closed = a->End();
    EXPECT_EQ(closed.status, 0) << closed.output;

    PrintBacksAndCopies(*b);
    const std::vector<std::string> list = PrintList(*b);
    const std::string backs = PrintoutWith(kBacks);
    for (const char* title : {"NF-T1", "NF-T2", "NF-T3"})
        EXPECT_NE(backs.find(title), std::string::npos) << title << "\n" << backs;
    const std::string copies = PrintoutWith("Copia: 3/1");
    for (const char* cheque : {"1001", "ALFA LTDA", "1002", "BETA SA", "1003", "GAMA ME"})
        EXPECT_NE(copies.find(cheque), std::string::npos) << cheque << "\n" << copies;
    for (const char* cheque : {"ALFA LTDA", "BETA SA", "GAMA ME"})
        EXPECT_TRUE(Holds(list, cheque)) << cheque << "\n" << testing::PrintToString(list);
    const ProgramRun ended = b->End();
    EXPECT_EQ(ended.status, 0) << ended.output;
    EXPECT_EQ(ended.output.find("ORA-00942"), std::string::npos) << ended.output;
    EXPECT_EQ(ended.output.find("[error]"), std::string::npos) << ended.output;
}

// Guards the mend: two screens opened at the same moment each build their own whole list, a few times over.
TEST_F(ChequeListSessions, TwoScreensOpenedAtOnceEachHaveTheirWholeList) {
    for (int pair = 0; pair < 4; ++pair) {
        SCOPED_TRACE(pair);
        auto a = ClerkRunning("screen cheques");
        auto b = ClerkRunning("screen cheques");
        for (HostOnTerminal* clerk : {a.get(), b.get()}) {
            clerk->WaitFor(Prompt(kScreen));
            List(*clerk);
            const std::string listed = Shown(*clerk);
            for (const char* cheque : {"ALFA LTDA", "BETA SA", "GAMA ME"})
                EXPECT_NE(listed.find(cheque), std::string::npos) << cheque << "\n" << listed;
        }
        for (const ProgramRun& ended : {a->End(), b->End()}) {
            EXPECT_EQ(ended.status, 0) << ended.output;
            EXPECT_EQ(ended.output.find("[error]"), std::string::npos) << ended.output;
        }
    }
}

// Guards the mend: clerks A and B were offered the same first number; A's pass numbered ALFA LTDA and BETA SA,
// and B's pass, which would give GAMA ME A's first number, prints nothing, names the number and its cheque and
// offers the next free number, with which B's next pass prints GAMA ME, naming A's two as numbered by another
// session. No two cheques of the account share a number.
TEST_F(ChequeListSessions, APassThatWouldGiveANumberAnotherSessionGaveMeanwhilePrintsNothing) {
    auto a = Clerk();
    auto b = Clerk();
    List(*a);
    List(*b);
    Steps(*a, {"set AdrockSpinEdit4 1002"});
    PrintFaces(*a);
    ASSERT_EQ(Cheques(), "7101\t1001\n7102\t1002\n7103\t-\n");

    Steps(*b, {"set AdrockSpinEdit4 1003"});
    const std::string refused = RefusedFaces(*b);
    EXPECT_NE(refused.find("[warning] O(s) número(s) 1001 foi(ram) dado(s) por outra sessão depois que a lista foi "
                           "lida: 1001 (ALFA LTDA, R$ 1.234,56); nada foi impresso."),
              std::string::npos)
        << refused;
    EXPECT_EQ(refused.find("verso(s)"), std::string::npos) << refused;
    EXPECT_EQ(Cheques(), "7101\t1001\n7102\t1002\n7103\t-\n");
    EXPECT_EQ(Printouts().size(), 1u);
    const std::string reopened = Shown(*b);
    EXPECT_NE(reopened.find("AdrockSpinEdit3 [Inicial]: 1003"), std::string::npos) << reopened;
    EXPECT_NE(reopened.find("-         | GAMA ME"), std::string::npos) << reopened;

    Steps(*b, {"set AdrockSpinEdit4 1005"});
    const std::string told = PrintFaces(*b);
    EXPECT_NE(told.find("[warning] Estes cheques foram numerados por outra sessão depois que a lista foi lida e não "
                        "foram impressos nem numerados de novo: 1001 (ALFA LTDA, R$ 1.234,56), 1002 (BETA SA, R$ "
                        "20,00)."),
              std::string::npos)
        << told;
    EndPass(*b);
    EndPass(*a);
    EXPECT_EQ(Cheques(), "7101\t1001\n7102\t1002\n7103\t1003\n");
    const std::string faceOfB = PrintoutWith("GAMA ME*");
    EXPECT_EQ(faceOfB.find("ALFA"), std::string::npos) << faceOfB;
    EXPECT_EQ(Printouts().size(), 2u);
    EXPECT_EQ(hosttest::QueryFile(file, "SELECT DOCUMENTO FROM VALMO_FIN.MOVIMENTO_BANCARIO WHERE "
                                        "SEQUENCIAL_CONTA_CORRENTE = 9302 AND CODIGO_ESPECIE_MOVIMENTO = 'CHE' "
                                        "GROUP BY DOCUMENTO HAVING COUNT(*) > 1"),
              "");
    EXPECT_EQ(b->End().status, 0);
    EXPECT_EQ(a->End().status, 0);
}

constexpr const char* kAlfaAndBetaByA = "[warning] Estes cheques foram numerados por outra sessão depois que a lista "
                                       "foi lida e não foram impressos nem numerados de novo: 1001 (ALFA LTDA, R$ "
                                       "1.234,56), 1002 (BETA SA, R$ 20,00).";

// Guards the mend: the two cheques clerk A numbered after clerk B's list was read leave B's list once B's pass
// finds them, before its faces: B's faces, backs, copies and list of issued cheques are, byte for byte, those of
// one clerk alone whose list holds GAMA ME alone, and B's list keeps neither.
TEST_F(ChequeListSessions, ChequesAnotherSessionNumberedLeaveTheListBeforeTheBacksCopiesAndListOfThePass) {
    auto a = Clerk();
    auto b = ClerkWithPreviews();
    List(*a);
    List(*b);
    ANumbersTwoAndPrintsHerBacks(*a);
    // A's backs, as one clerk's: every row of her list, in DOCUMENTO text order ("-" first).
    const std::vector<std::string> backsOfA = {"sheet 1, place 0: NF-T3", "sheet 1, place 1: NF-T1",
                                               "sheet 1, place 2: NF-T2"};
    EXPECT_EQ(Backs(PrintoutWith(kBacks)), backsOfA);

    const std::vector<std::string> beforeB = hosttest::Names(printer);
    Steps(*b, {"set AdrockSpinEdit3 1003", "set AdrockSpinEdit4 1005"});
    const std::string told = PrintFaces(*b);
    EXPECT_NE(told.find(kAlfaAndBetaByA), std::string::npos) << told;
    const Printed ofB = PrintTheRest(*b, beforeB);
    EXPECT_EQ(Cheques(), "7101\t1001\n7102\t1002\n7103\t1003\n");
    EXPECT_EQ(Backs(ofB.backs), std::vector<std::string>{"sheet 1, place 0: NF-T3"});
    EXPECT_NE(ofB.faces.find("GAMA ME*"), std::string::npos) << ofB.faces;
    for (const std::string* printed : {&ofB.faces, &ofB.copies})
        for (const char* other : {"ALFA", "BETA", "1001", "1002"})
            EXPECT_EQ(printed->find(other), std::string::npos) << other << "\n" << *printed;
    EXPECT_NE(ofB.copies.find("Copia: 1/1"), std::string::npos) << ofB.copies;
    EXPECT_EQ(ofB.copies.find("Copia: 2/"), std::string::npos) << ofB.copies;
    EXPECT_TRUE(Holds(ofB.list, "GAMA ME")) << testing::PrintToString(ofB.list);
    EXPECT_FALSE(Holds(ofB.list, "ALFA") || Holds(ofB.list, "BETA")) << testing::PrintToString(ofB.list);
    const std::string listed = Shown(*b);
    for (const char* cheque : {"ALFA", "BETA", "GAMA"})
        EXPECT_EQ(listed.find(cheque), std::string::npos) << cheque << "\n" << listed;
    for (const ProgramRun& ended : {b->End(), a->End()}) {
        EXPECT_EQ(ended.status, 0) << ended.output;
        EXPECT_EQ(ended.output.find("[error]"), std::string::npos) << ended.output;
    }

    // One clerk alone with the same rows: ALFA LTDA and BETA SA numbered before her list was read.
    hosttest::RunSql(file, "UPDATE VALMO_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = '-' WHERE "
                           "SEQUENCIAL_MOVIMENTO_BANCARIO = 7103");
    auto alone = ClerkWithPreviews();
    List(*alone);
    const std::vector<std::string> beforeAlone = hosttest::Names(printer);
    Steps(*alone, {"set AdrockSpinEdit3 1003", "set AdrockSpinEdit4 1005"});
    EXPECT_EQ(PrintFaces(*alone).find("[warning]"), std::string::npos);
    const Printed ofOne = PrintTheRest(*alone, beforeAlone);
    EXPECT_EQ(alone->End().status, 0);
    EXPECT_EQ(ofB.faces, ofOne.faces);
    EXPECT_EQ(ofB.backs, ofOne.backs);
    EXPECT_EQ(ofB.copies, ofOne.copies);
    EXPECT_EQ(ofB.list, ofOne.list);
}

// Guards the mend: the places of a pass's range go to the cheques after those another session numbered: B's
// range of one number prints and numbers GAMA ME, the cheque one clerk alone would have had there.
TEST_F(ChequeListSessions, TheChequesAnotherSessionNumberedTakeNoPlaceInThePass) {
    auto a = Clerk();
    auto b = Clerk();
    List(*a);
    List(*b);
    ANumbersTwoAndPrintsHerBacks(*a);

    Steps(*b, {"set AdrockSpinEdit3 1003", "set AdrockSpinEdit4 1003"});
    const std::string told = PrintFaces(*b);
    EXPECT_NE(told.find(kAlfaAndBetaByA), std::string::npos) << told;
    EndPass(*b);
    EXPECT_EQ(Cheques(), "7101\t1001\n7102\t1002\n7103\t1003\n");
    EXPECT_NE(PrintoutWith("GAMA ME*").find("(75,30)"), std::string::npos);
    EXPECT_EQ(b->End().status, 0);
    EXPECT_EQ(a->End().status, 0);
}

// Guards the mend: a cheque another session deleted after the list was read is named as deleted and leaves the
// list as one numbered elsewhere does; the pass's numbers go to the others.
TEST_F(ChequeListSessions, AChequeAnotherSessionDeletedLeavesTheList) {
    auto b = Clerk();
    List(*b);
    hosttest::RunSql(file, "DELETE FROM VALMO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 7101");
    hosttest::RunSql(file, "DELETE FROM VALMO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 7101");
    const std::string told = PrintFaces(*b);
    EXPECT_NE(told.find("[warning] Estes cheques foram numerados por outra sessão depois que a lista foi lida e não "
                        "foram impressos nem numerados de novo: excluído (ALFA LTDA, R$ 1.234,56)."),
              std::string::npos)
        << told;
    EndPass(*b);
    EXPECT_EQ(Cheques(), "7102\t1001\n7103\t1002\n");
    const std::string listed = Shown(*b);
    for (const char* cheque : {"ALFA", "BETA", "GAMA"})
        EXPECT_EQ(listed.find(cheque), std::string::npos) << cheque << "\n" << listed;
    EXPECT_EQ(b->End().status, 0);
}

// Guards the mend: when another session numbered every cheque of clerk B's list, B's pass names them and has no
// back and no copy to print: its Yes to them asks for no printer set-up and no copy number.
TEST_F(ChequeListSessions, APassWhoseEveryChequeAnotherSessionNumberedHasNoBackOrCopy) {
    auto a = Clerk();
    auto b = Clerk();
    List(*a);
    List(*b);
    PrintFaces(*a);
    EndPass(*a);
    ASSERT_EQ(Cheques(), "7101\t1001\n7102\t1002\n7103\t1003\n");

    const std::string told = PrintFaces(*b);
    EXPECT_NE(told.find("[warning] Estes cheques foram numerados por outra sessão depois que a lista foi lida e não "
                        "foram impressos nem numerados de novo: 1001 (ALFA LTDA, R$ 1.234,56), 1002 (BETA SA, R$ "
                        "20,00), 1003 (GAMA ME, R$ 75,30)."),
              std::string::npos)
        << told;
    b->Type("Sim");
    const std::string backs = b->WaitFor("Deseja imprimir a(s) cópia(s) de cheque(s) ?");
    EXPECT_EQ(backs.find("[printer]"), std::string::npos) << backs;
    b->Type("Sim");
    const std::string copies = b->WaitFor("relação de cheques emitidos ?");
    EXPECT_EQ(copies.find(Prompt(kCopyDialog)), std::string::npos) << copies;
    b->Type("Não");
    b->WaitFor(Prompt(kScreen));
    EXPECT_EQ(Printouts().size(), 1u);
    EXPECT_EQ(Cheques(), "7101\t1001\n7102\t1002\n7103\t1003\n");
    EXPECT_EQ(b->End().status, 0);
    EXPECT_EQ(a->End().status, 0);
}

// Guards the mend: a cheque whose words do not fit the face, come into the pass in the place of those another
// session numbered, is refused before anything is printed or written, and the list stays as it was.
TEST_F(ChequeListSessions, WordsTooLongOfAChequeComeInThePlaceOfOthersAreRefusedBeforeAnythingIsPrinted) {
    hosttest::RunSql(file, "UPDATE VALMO_FIN.MOVIMENTO_BANCARIO SET VALOR = 7777777777.77 WHERE "
                           "SEQUENCIAL_MOVIMENTO_BANCARIO = 7103");
    auto a = Clerk();
    auto b = Clerk();
    List(*a);
    List(*b);
    ANumbersTwoAndPrintsHerBacks(*a);
    const size_t printed = Printouts().size();

    Steps(*b, {"set AdrockSpinEdit3 1003", "set AdrockSpinEdit4 1003"});
    const std::string refused = RefusedFaces(*b);
    EXPECT_NE(refused.find("[error] O valor por extenso do cheque de R$ 7.777.777.777,77 (GAMA ME) tem "),
              std::string::npos)
        << refused;
    EXPECT_NE(refused.find("não cabe nas duas linhas do cheque (110). Nenhum cheque foi impresso."), std::string::npos)
        << refused;
    EXPECT_EQ(refused.find("[warning]"), std::string::npos) << refused;
    EXPECT_EQ(refused.find("verso(s)"), std::string::npos) << refused;
    EXPECT_EQ(Cheques(), "7101\t1001\n7102\t1002\n7103\t-\n");
    EXPECT_EQ(Printouts().size(), printed);
    const std::string listed = Shown(*b);
    for (const char* cheque : {"ALFA LTDA", "BETA SA", "GAMA ME"})
        EXPECT_NE(listed.find(cheque), std::string::npos) << cheque << "\n" << listed;
    EXPECT_EQ(b->End().status, 0);
    EXPECT_EQ(a->End().status, 0);
}

// A number that a cheque held before the clerk's list was read is hers to give when she types it, as before.
TEST_F(ChequeListSessions, ANumberUsedBeforeTheListWasReadIsGivenAsTyped) {
    auto a = Clerk();
    List(*a);
    Steps(*a, {"set AdrockSpinEdit3 999", "set AdrockSpinEdit4 999"});
    const std::string told = PrintFaces(*a);
    EXPECT_EQ(told.find("[warning]"), std::string::npos) << told;
    EndPass(*a);
    EXPECT_EQ(Cheques(), "7101\t999\n7102\t-\n7103\t-\n");
    EXPECT_EQ(a->End().status, 0);
}

} // namespace
