// Every return reader refuses a remessa file on its first line, before any row, caption, mode or button is
// touched: a CNAB 240 file whose header has "1" at 143, a Unibanco file whose header reads "REMESSA" at 3-9.
// Guards the readers that used to read such a file as a return and enable processing it, and HSBC's, which
// stopped on a conversion error of position 181.
#include "return_fixture.h"

namespace {

using hosttest::ReturnScreen;

TEST_F(ReturnScreen, EveryReaderRefusesARemessaFile) {
    struct Case {
        const char* reader;
        const char* remessa; // a writer's own file
        int mode;            // ModoRetorno after the refusal: as it was, or the reader's start value
    };
    const Case cases[] = {
        {"brasil", "brasil_demo.REM", 0},
        {"cnab240", "todas_modalidades.REM", 0},
        {"bradescocnab240", "bradesco_cnab240_demo.REM", 0},
        {"real", "real_demo.REM", 0},
        {"itau", "itau_demo.REM", 1},
        {"unibanco", "unibanco_demo.REM", 0},
        {"santander", "santander_demo.TXT", 1},
        {"bradesco", "pagfor_demo.REM", 0},
        {"safra", "safra_demo.REM", 0},
        {"hsbc", "hsbc_demo.REM", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        for (const bool process : {true, false}) {
            Read("ex_processar_retorno_itau", "itau_mixed.ret");
            ASSERT_FALSE(Rows().empty());
            form->Label8->SetCaption("antes");
            form->ModoRetorno = 0;
            form->b_processa->SetEnabled(process);
            user.Expect("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");
            EXPECT_THROW(Read(std::string("ex_processar_retorno_") + c.reader,
                              "../../payment_files/fixtures/" + std::string(c.remessa)),
                         rtl::EAbort);
            EXPECT_EQ(user.Messages().back().type, ui::TMsgDlgType::mtWarning);
            EXPECT_EQ(Rows(), std::vector<std::string>{});
            EXPECT_EQ(form->Label8->Caption(), "antes");
            EXPECT_EQ(form->ModoRetorno, c.mode);
            EXPECT_EQ(form->b_processa->Enabled(), process);
        }
    }
    EXPECT_EQ(user.Problems(), "");
}

} // namespace
