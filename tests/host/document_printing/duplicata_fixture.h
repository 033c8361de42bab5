// The host's invoice screen on the demo documents for the duplicata printouts: the screen bound to the host's
// connection, the current folder moved to the test's own (the printer file is written there), the host's
// selection in VALMO.CLAUSULA_IN and the calls of the two exports.
#pragma once

#include "document_fixture.h"

#include "host/invoice_form/nota_faturada.h"
#include "platform/ui/form_loader.h"

#include <initializer_list>
#include <sstream>

namespace hosttest {

class DuplicataTest : public DocumentTest {
protected:
    DuplicataTest() : previous(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
        form = ui::CreateForm<host::TF_Nota_Faturada>();
        form->BindDatabase(database);
        form->Q_Nota_Faturada->Open();
    }
    ~DuplicataTest() override {
        form.reset();
        std::filesystem::current_path(previous);
    }

    // Lists the keys under CHAVE, as the host does before it calls.
    void Select(int chave, std::initializer_list<int> keys) {
        Exec("DELETE VALMO.CLAUSULA_IN WHERE CHAVE = " + std::to_string(chave));
        for (int key : keys)
            Exec("INSERT INTO VALMO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (" + std::to_string(chave) + ", " +
                 std::to_string(key) + ")");
    }

    void Print(const char* exportName) {
        ui::TForm* variable = form.get();
        Procedure<void (*)(ui::TForm**)>(exportName)(&variable);
    }
    void PrintFile() { Print("ex_impressao_duplicata_kellomarsh"); }
    void PrintComponent() { Print("ex_impressao_duplicata_brolvaten"); }

    // The error message the call raises, empty when it raises none.
    template <typename Call> static std::string ErrorOf(Call call) {
        try {
            call();
        } catch (const rtl::Exception& e) {
            return e.Message();
        }
        return "";
    }

    std::vector<std::string> Situations() {
        return Rows("SELECT SEQUENCIAL_TITULO_RECEBER, SITUACAO_DUPLICATA FROM VALMO_FIN.TITULO_RECEBER "
                    "WHERE SITUACAO_DUPLICATA IS NOT NULL ORDER BY 1");
    }

    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static std::string Fixture(const std::string& name) {
        return Read(std::string(VALMO_TEST_DATA) + "/host/document_printing/duplicatas/" + name);
    }

    std::filesystem::path previous;
    rtl::ComponentPtr<host::TF_Nota_Faturada> form;
};

} // namespace hosttest
