// The credit screens closed by the host on the demo database: the refresh of the list after the detail screen
// closes.
#include "host/demo_data.h"
#include "host_program_run.h"
#include "tests/host/database_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using hosttest::ProgramRun;

class HostScreenCloses : public hosttest::HostProgramOnDemo {
protected:
    void Exec(const std::string& sql) const { hosttest::RunSql(file, sql); }

    std::vector<std::string> Rows(const std::string& sql) const {
        db::TDatabase database(nullptr);
        host::OpenHostDatabase(database, file);
        return hosttest::QueryRows(database, sql);
    }
};

// The year's credits of the account 12345-6, pending and identified.
const std::string kDoAno = "> set Edit2 12345-6\n"
                           "> press Edit2 Tab\n"
                           "> set AdrockDateTimeEdit1 01/01/2026\n"
                           "> set AdrockDateTimeEdit2 31/12/2026\n"
                           "> tick CheckBox2\n"
                           "> click b_executa\n";

// Guards the mend: credit 1, made a credit returned as undue outside the library, got another refund movement of
// R$ 1.500,00 at every close of its detail screen with nothing changed, and never named it. The first close's
// refresh inserts the movement and names it in one transaction, stamping the identification date; the later
// closes make none.
TEST_F(HostScreenCloses, AnUndueCreditClosedThreeTimesGetsOneRefundMovementAndNamesIt) {
    Exec("UPDATE VALMO_FIN.CREDITO_INDEFINIDO SET TIPO = 'V', TIPO_CRIACAO = 'V', HISTORICO_BANCARIO_DEVOLUCAO = 21, "
         "ESPECIE_MOVIMENTO_DEVOLUCAO = 'DEV', DOCUMENTO_DEVOLUCAO = 'DV1', "
         "DATA_DEVOLUCAO = TO_DATE('15/12/2026 12:00', 'DD/MM/YYYY HH24:MI') WHERE ID_CREDITO_INDEFINIDO = 1");
    const std::string fecha = kDoAno + "> rows DBGrid1 1\n> click B_Altera\n> click B_Sair\n";
    for (int vez = 1; vez <= 3; ++vez) {
        SCOPED_TRACE(vez);
        const ProgramRun run = RunWithAnswers("screen creditos", fecha);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM VALMO_FIN.MOVIMENTO_BANCARIO WHERE COMPLEMENTO = 'Crédito Indevido'"),
                  std::vector<std::string>{"1"});
        EXPECT_EQ(Rows("SELECT m.VALOR, TO_CHAR(m.DATA, 'DD/MM/YYYY'), m.CODIGO_HISTORICO, m.DOCUMENTO, "
                       "DECODE(TRUNC(ci.DATA_IDENTIFICACAO), TRUNC(SYSDATE), 'identified today', '-') "
                       "FROM VALMO_FIN.CREDITO_INDEFINIDO ci, VALMO_FIN.MOVIMENTO_BANCARIO m "
                       "WHERE m.SEQUENCIAL_MOVIMENTO_BANCARIO = ci.SEQUENCIAL_MOVIMENTO_DEVOLUCAO "
                       "AND ci.ID_CREDITO_INDEFINIDO = 1"),
                  std::vector<std::string>{"1500|15/12/2026|21|DV1|identified today"});
    }
}

} // namespace
