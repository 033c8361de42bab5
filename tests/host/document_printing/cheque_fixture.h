// The cheque printing screen's test fixture: the export opened modally or not, the scratch table's rows, the
// screen's controls by name and the state of its eight list buttons.
#pragma once

#include "document_fixture.h"

#include "frame/exports.h"
#include "platform/ui/form.h"

namespace hosttest {

class ChequeScreenTest : public DocumentTest {
protected:
    ChequeScreenTest() { host::database::SetCompany(database.Engine(), 1); }

    void Open(bool modal = true) { Procedure<frame::ScreenProc>("ex_impressao_cheque_ferlane")(nullptr, modal); }

    std::vector<std::string> WorkRows() {
        return Rows("SELECT sequencial_movimento_bancario, documento, imprime FROM work_cheque ORDER BY 1");
    }

    // The screen's control by name, read while its modal loop runs.
    template <typename T> static T& Control(ui::TForm& form, const std::string& name) {
        auto* found = dynamic_cast<T*>(form.FindComponent(name));
        if (!found) throw rtl::Exception("no " + name + " on " + form.Name());
        return *found;
    }

    static std::string Text(ui::TForm& form, const std::string& name) {
        return Control<ui::TControl>(form, name).Text();
    }

    static bool ListButtonsEnabled(ui::TForm& form) {
        bool all = true, none = true;
        for (const char* name : {"B_Print", "SpeedButton1", "b_modifica", "b_exclui", "SpeedButton2", "b_verso",
                                 "b_relacao", "B_selecionar"}) {
            const bool enabled = Control<ui::TControl>(form, name).Enabled();
            all = all && enabled;
            none = none && !enabled;
        }
        EXPECT_TRUE(all || none) << "the list buttons disagree";
        return all;
    }

    bool WorkChequeExists() {
        try {
            Rows("SELECT COUNT(*) FROM work_cheque");
            return true;
        } catch (const rtl::Exception& e) {
            EXPECT_NE(e.Message().find("ORA-00942"), std::string::npos) << e.Message();
            return false;
        }
    }
};

} // namespace hosttest
