// Clerks at the cheque screen on one database, each a host program on a terminal that the test answers step by
// step, their printouts going into the test's printer folder.
#pragma once

#include "host_sessions_printer.h"

#include <memory>
#include <string>
#include <vector>

namespace hosttest {

class ChequeSessions : public HostSessionsPrinter {
protected:
    static constexpr const char* kScreen = "F_Impressao_Cheque_Ferlane";
    static constexpr const char* kAddDialog = "F_Impressao_Cheque_Adiciona_Ferlane";

    // A clerk on a terminal at the cheque screen, faces going into the printer folder.
    std::unique_ptr<HostOnTerminal> Clerk() const {
        auto clerk = ClerkRunning("screen cheques");
        clerk->WaitFor(Prompt(kScreen));
        return clerk;
    }

    static std::string Prompt(const std::string& form) { return "[step] " + form + "> "; }

    // Types each step, waiting after each for the screen's prompt again; what the last one showed.
    static std::string Steps(HostOnTerminal& clerk, const std::vector<std::string>& steps) {
        std::string shown;
        for (const std::string& step : steps) {
            clerk.Type(step);
            shown = clerk.WaitFor(Prompt(kScreen));
        }
        return shown;
    }

    // The cheques of the demo bank 756's account 9302.
    static void List(HostOnTerminal& clerk) {
        Steps(clerk, {"set AdrockSpinEdit1 756", "press AdrockSpinEdit1 Tab", "click b_executa"});
    }

    // What the screen shows: its fields and its list.
    static std::string Shown(HostOnTerminal& clerk) { return Steps(clerk, {"show"}); }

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

    // The movements' numbers, a line each: key, tab, number.
    std::string Movements(const std::string& keys = "7001, 7002, 7003") const {
        return QueryFile(file, "SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, DOCUMENTO FROM VALMO_FIN.MOVIMENTO_BANCARIO "
                               "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO IN (" +
                                   keys + ") ORDER BY 1");
    }
};

} // namespace hosttest
