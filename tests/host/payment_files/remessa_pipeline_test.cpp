// The payment pipeline through the generic CNAB 240 export: the log stops the writer, the folder and
// file-name rules, a failed write and a failed file check, each with the database as it is left.
#include "tests/host/payment_files/payment_fixture.h"
#include "tests/host/reports/report_pdf.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

namespace {

using hosttest::PaymentScreen;
using hosttest::PdfPage;

class Pipeline : public PaymentScreen {
protected:
    // The remessa counters of all accounts, summed.
    std::string Contadores() {
        return Value("SELECT SUM(SEQUENCIAL_PAGA_ELETRONICO) FROM VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO");
    }
};

struct ItemCase {
    const char* change; // statements separated by "; "
    int payment;
    std::vector<std::string> log;
};

const ItemCase kItemCases[] = {
    {"UPDATE VALMO_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_PAGAR = 1001",
     1,
     {"1001|101|Título já está liquidado!"}},
    {"UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET MODALIDADE_PAGAMENTO = ' ' WHERE SEQUENCIAL_PAGAMENTO = 2",
     2,
     {"0|102|Modalidade de pagamento inválida ou não preenchida!"}},
    // An item the file has no segment for is logged, not counted and left out.
    {"UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET MODALIDADE_PAGAMENTO = '44' WHERE SEQUENCIAL_PAGAMENTO = 2",
     2,
     {"0|102|Modalidade de pagamento 44 não pode ser enviada no arquivo CNAB 240!"}},
    {"UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET CODIGO_BANCO_FORNECEDOR = ' ', DIGITO_CONTA_CORRENTE = NULL "
     "WHERE SEQUENCIAL_PAGAMENTO = 2",
     2,
     {"0|102|Código banco fornecedor incorreto!",
      "0|102|Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!"}},
    {"UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_FORNECEDOR = '237', NOSSO_NUMERO = '1234', "
     "FATOR_VENCIMENTO = NULL WHERE ID_TITULO_PAGAR_MODALIDADE = 504",
     1,
     {"1004|101|O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!",
      "1004|101|A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!",
      "1004|101|O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"}},
    {"UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '01' WHERE ID_TITULO_PAGAR_MODALIDADE = 501; "
     "UPDATE VALMO_FIN.TITULO_PAGAR SET NUMERO_TITULO = '45A/1' WHERE SEQUENCIAL_TITULO_PAGAR = 1001",
     1,
     {"1001|101|Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é "
      "válido!"}},
    {"UPDATE VALMO_FIN.BANCO SET DENSIDADE_GRAVACAO_PAGFOR = NULL WHERE CODIGO_BANCO = 341",
     2,
     {"0|102|Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão preenchidos "
      "corretamente no Cadastro do Banco 341"}},
};

void PrintTo(const ItemCase& c, std::ostream* out) { *out << c.change; }

class ItemProblems : public Pipeline, public testing::WithParamInterface<ItemCase> {};

TEST_P(ItemProblems, AreLoggedAndStopTheWriterBeforeAnyFile) {
    std::string sql = GetParam().change;
    for (size_t at; (at = sql.find("; ")) != std::string::npos; sql.erase(0, at + 2))
        Exec(sql.substr(0, at));
    Exec(sql);
    user.Expect("Envio do arquivo cancelado !");
    EXPECT_FALSE(Send(GetParam().payment));
    EXPECT_EQ(Log(), GetParam().log);
    EXPECT_EQ(user.Previews().size(), 1u);
    EXPECT_EQ(Files(), std::vector<std::string>{});
    EXPECT_EQ(Situacao(GetParam().payment), "A/");
    EXPECT_EQ(user.Problems(), "");
}

INSTANTIATE_TEST_SUITE_P(Pipeline, ItemProblems, testing::ValuesIn(kItemCases));

TEST_F(Pipeline, AStaleLogRowStopsEvenAPaymentWithoutProblems) {
    Exec("INSERT INTO VALMO_FIN.LOG_REMESSA_PAGFOR VALUES (77, 9, 'de outra remessa')");
    user.Expect("Envio do arquivo cancelado !");
    EXPECT_FALSE(Send(host::kDemoPagamentoTransferencia));
    EXPECT_EQ(Log(), std::vector<std::string>{"77|9|de outra remessa"});
    // The log report was previewed with the payment in its header and the row in its detail.
    ASSERT_EQ(user.Previews().size(), 1u);
    const std::string page = user.Previews()[0].pageText(1);
    for (const char* text : {"Inconsistências Arquivo", "Remessa Pag-For",
                             "Empresa: VALMO COMERCIO E DISTRIBUICAO LTDA", "Data Pagamento: 16/12/2026",
                             "Número Pagamento: 2", "Chave", "Título", "Fornecedor", "Observação", "de outra remessa"})
        EXPECT_NE(page.find(text), std::string::npos) << text << "\n" << page;
    EXPECT_EQ(Files(), std::vector<std::string>{});
    EXPECT_EQ(Situacao(host::kDemoPagamentoTransferencia), "A/");
    EXPECT_EQ(Contadores(), "0");
    EXPECT_EQ(user.Problems(), "");
}

// The log report as a person reads it, in PDF: its title drawn dark on the white page, the payment in its
// header, the captions and a row whose supplier name is longer than its column, cut at the column's edge
// so that it stays clear of the message; no text overlaps another, the issue date its caption included.
TEST_F(Pipeline, TheLogReportShowsItsTitleAndColumnsAndCutsALongNameAtItsColumn) {
    Exec("UPDATE VALMO_MAT.FORNECEDOR SET RAZAO_SOCIAL = 'COOPERATIVA AGROPECUARIA DOS PRODUTORES DO PLANALTO' "
         "WHERE CODIGO_FORNECEDOR = 101");
    Exec("INSERT INTO VALMO_FIN.LOG_REMESSA_PAGFOR VALUES (1001, 101, 'Título já está liquidado!')");
    user.Expect("Envio do arquivo cancelado !");
    EXPECT_FALSE(Send(host::kDemoPagamentoTransferencia));
    ASSERT_EQ(user.Previews().size(), 1u);
    const std::string page = user.Previews()[0].pageText(1);
    EXPECT_NE(page.find("1001      4512/1          101 COOPERATIVA AGROPECUAR Título já está liquidado!"),
              std::string::npos)
        << page;

    const PdfPage pdf(user.Previews()[0], "log_remessa");
    using testing::Contains;
    using testing::HasSubstr;
    for (const char* line : {"Inconsistências Arquivo Remessa Pag-For", "Empresa: VALMO COMERCIO E DISTRIBUICAO LTDA",
                             "Data Pagamento: 16/12/2026 Número Pagamento: 2", "Chave Título Fornecedor Observação",
                             "1001 4512/1 101 COOPERATIVA AGROPECUAR", "Título já está liquidado!",
                             "VALMO - Sistemas Corporativos Emissão:", "Página: 1"})
        EXPECT_THAT(pdf.Lines(), Contains(HasSubstr(line)));
    EXPECT_TRUE(pdf.Shows("Inconsistências"));
    EXPECT_EQ(pdf.Collisions(), std::vector<std::string>{});
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(Pipeline, AFolderMissingOrBlankStopsWithItsMessage) {
    for (const char* folder : {"NULL", "'   '"}) {
        SCOPED_TRACE(folder);
        Exec(std::string("UPDATE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = ") + folder);
        user.Expect("É necessário parametrizar o diretório do arquivo de remessa!");
        EXPECT_FALSE(Send(host::kDemoPagamentoTransferencia));
        EXPECT_EQ(user.Messages().back().type, ui::TMsgDlgType::mtError);
        EXPECT_EQ(Situacao(host::kDemoPagamentoTransferencia), "A/");
    }
    EXPECT_EQ(user.Problems(), "");
}

// The folder is used as stored: no separator is added, and the file name, glued to the folder's last name,
// is upper-cased whole.
TEST_F(Pipeline, TheFolderIsUsedAsStored) {
    std::filesystem::create_directory(folder / "Remessa");
    Exec("UPDATE VALMO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = '" + Folder() + "Remessa'");
    user.Expect("Arquivo " + Folder() + "Remessa" + hosttest::DayPrefix() + "00.REM gerado !");
    EXPECT_TRUE(Send(host::kDemoPagamentoTransferencia));
    EXPECT_EQ(Files(), (std::vector<std::string>{"REMESSA" + hosttest::DayPrefix() + "00.REM", "Remessa"}));
    EXPECT_EQ(Situacao(host::kDemoPagamentoTransferencia), "E/" + hosttest::DayPrefix() + "00");
}

// A chosen name is written with its file name upper-cased, its folder as given: the existence test looks
// for the upper-cased name, while the message and NOME_ARQUIVO keep the name as chosen.
TEST_F(Pipeline, AnExistingFileAsksForAnotherNameUntilItIsFree) {
    std::filesystem::create_directory(folder / "sub");
    std::ofstream(Folder() + hosttest::DayPrefix() + "00.REM") << "anterior";
    std::ofstream(Folder() + "sub/OUTRO.REM") << "outro";
    user.Expect("O arquivo " + Folder() + hosttest::DayPrefix() +
                "00.REM já existe no diretório! Por favor, digite outro nome!")
        .PickFile(Folder() + "sub/outro.rem")
        .Expect("O arquivo " + Folder() + "sub/outro.rem já existe no diretório! Por favor, digite outro nome!")
        .PickFile(Folder() + "sub/Escolhido.rem")
        .Expect("Arquivo " + Folder() + "sub/Escolhido.rem gerado !");
    EXPECT_TRUE(Send(host::kDemoPagamentoTransferencia));
    EXPECT_EQ(ReadFile(Folder() + hosttest::DayPrefix() + "00.REM"), "anterior");
    EXPECT_EQ(ReadFile(Folder() + "sub/OUTRO.REM"), "outro");
    EXPECT_EQ(ReadFile(Folder() + "sub/ESCOLHIDO.REM"), Fixture("transferencia_itau.REM"));
    EXPECT_FALSE(std::filesystem::exists(Folder() + "sub/Escolhido.rem"));
    EXPECT_EQ(Situacao(host::kDemoPagamentoTransferencia), "E/Escolhido");
    EXPECT_EQ(user.Problems(), "");
}

TEST_F(Pipeline, ACancelledDialogWritesNothing) {
    std::ofstream(Folder() + hosttest::DayPrefix() + "00.REM") << "anterior";
    user.Expect("já existe no diretório!").CancelFile();
    EXPECT_FALSE(Send(host::kDemoPagamentoTransferencia));
    EXPECT_EQ(Files(), std::vector<std::string>{hosttest::DayPrefix() + "00.REM"});
    EXPECT_EQ(ReadFile(Folder() + hosttest::DayPrefix() + "00.REM"), "anterior");
    EXPECT_EQ(Situacao(host::kDemoPagamentoTransferencia), "A/");
    EXPECT_EQ(user.Problems(), "");
}

// An error while writing makes a failed file: shown, the file removed, the payment not sent.
TEST_F(Pipeline, AnErrorWhileWritingRemovesTheFileAndLeavesThePaymentUnsent) {
    Exec("UPDATE VALMO_FIN.TITULO_PAGAR_MODALIDADE SET VALOR_RECEITA_BRUTA_ACUMULADA = 0 "
         "WHERE ID_TITULO_PAGAR_MODALIDADE = 509");
    user.Expect("Erro ao gravar o arquivo " + Folder() + hosttest::DayPrefix() +
                "00.REM: O item D11 do DARF Simples tem a receita bruta acumulada zerada: o percentual não pode "
                "ser calculado\rO arquivo não foi gerado.");
    EXPECT_FALSE(Send(host::kDemoPagamentoTodasModalidades));
    EXPECT_EQ(user.Messages().back().type, ui::TMsgDlgType::mtError);
    EXPECT_EQ(Files(), std::vector<std::string>{});
    EXPECT_EQ(Situacao(host::kDemoPagamentoTodasModalidades), "A/");
    EXPECT_EQ(Contadores(), "0");
    EXPECT_EQ(user.Problems(), "");
}

// A field that the record table leaves uncut lengthens its record; the check rejects the file, which stays
// on disk as NAME.recusado, and the payment is not marked as sent. The retry of the mended payment writes
// its file afresh under the final name, asking nothing.
TEST_F(Pipeline, AFailedFileCheckLeavesThePaymentUnsent) {
    const std::string finalidade =
        Value("SELECT FINALIDADE_DOC FROM VALMO_FIN.TRANSFERENCIA_PAGAMENTO WHERE SEQUENCIAL_PAGAMENTO = 2");
    Exec("UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET FINALIDADE_DOC = '00010' WHERE SEQUENCIAL_PAGAMENTO = 2");
    user.Expect("Arquivo com erro na linha 2 (Tamanho inválido).\rTente gerá-lo novamente!");
    ExpectRefused(hosttest::DayPrefix() + "00.REM");
    EXPECT_TRUE(Send(host::kDemoPagamentoTransferencia));
    EXPECT_EQ(Files(), std::vector<std::string>{hosttest::DayPrefix() + "00.REM.recusado"});
    EXPECT_EQ(Situacao(host::kDemoPagamentoTransferencia), "A/");
    EXPECT_EQ(Contadores(), "0");
    Exec("UPDATE VALMO_FIN.TRANSFERENCIA_PAGAMENTO SET FINALIDADE_DOC = '" + finalidade +
         "' WHERE SEQUENCIAL_PAGAMENTO = 2");
    user.Expect("Arquivo " + Folder() + hosttest::DayPrefix() + "00.REM gerado !");
    EXPECT_TRUE(Send(host::kDemoPagamentoTransferencia));
    EXPECT_EQ(Files(),
              (std::vector<std::string>{hosttest::DayPrefix() + "00.REM", hosttest::DayPrefix() + "00.REM.recusado"}));
    EXPECT_EQ(ReadFile(Folder() + hosttest::DayPrefix() + "00.REM"), Fixture("transferencia_itau.REM"));
    EXPECT_EQ(Situacao(host::kDemoPagamentoTransferencia), "E/" + hosttest::DayPrefix() + "00");
    EXPECT_EQ(user.Problems(), "");
}

// Guards the mend: inside a transaction of the caller's, the final marks stand or fall together under a
// savepoint of their own: when one fails (a trigger refuses SITUACAO) the counter and the name written
// before it are undone, the caller's own pending work stays, and the caller's commit marks nothing.
TEST_F(Pipeline, MarksThatFailInsideTheCallersTransactionAreUndoneTogether) {
    ASSERT_EQ(sqlite3_exec(database.Engine().Native(),
                           "CREATE TRIGGER marca_recusada BEFORE UPDATE OF SITUACAO ON \"VALMO_FIN.PAGAMENTO_ELETRONICO\" "
                           "BEGIN SELECT RAISE(ABORT, 'marca recusada'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    database.StartTransaction();
    Exec("UPDATE VALMO_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = 'PENDENTE' WHERE SEQUENCIAL_PAGAMENTO = " +
         std::to_string(host::kDemoPagamentoTodasModalidades));
    std::string error;
    try {
        Send(host::kDemoPagamentoTransferencia);
    } catch (const rtl::Exception& e) {
        error = e.Message();
    }
    EXPECT_NE(error.find("marca recusada"), std::string::npos) << error;
    EXPECT_NE(error.find("\rO pagamento não foi marcado como enviado; o arquivo " + Folder() + hosttest::DayPrefix() +
                         "00.REM.gravando foi removido."),
              std::string::npos)
        << error;
    ASSERT_TRUE(database.InTransaction());
    EXPECT_EQ(Value("SELECT NOME_ARQUIVO FROM VALMO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = " +
                    std::to_string(host::kDemoPagamentoTodasModalidades)),
              "PENDENTE");
    database.Commit();
    EXPECT_EQ(Situacao(host::kDemoPagamentoTransferencia), "A/");
    EXPECT_EQ(Contadores(), "0");
    EXPECT_EQ(Files(), std::vector<std::string>{});
    EXPECT_EQ(user.Problems(), "");
}

// The day's file number is taken only from the names of the date that start with "PG" and end in two digits;
// a name the dialog gave or one stored with its extension is passed over (it used to stop every later
// sending of that date with a conversion error).
TEST_F(Pipeline, TheDaysNumberPassesOverNamesThatDoNotEndInTwoDigits) {
    struct Case {
        std::string names; // NOME_ARQUIVO of three other payments of the date
        std::string sent;  // the name the payment then gets
    };
    const std::string day = hosttest::DayPrefix();
    const Case cases[] = {
        {"'PGNOVO', '" + day + "07.REM', NULL", "E/" + day + "00"},
        {"'PGNOVO', '" + day + "03', '" + day + "X9'", "E/" + day + "04"},
        {"'" + day + "100', 'OUTRO99', '" + day + "7'", "E/" + day + "28"},
    };
    const int others[] = {host::kDemoPagamentoTodasModalidades, host::kDemoPagamentoVazio, 17};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        std::string names = c.names;
        for (const int other : others) {
            const size_t comma = names.find(", ");
            Exec("UPDATE VALMO_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = " + names.substr(0, comma) +
                 " WHERE SEQUENCIAL_PAGAMENTO = " + std::to_string(other));
            names.erase(0, comma == std::string::npos ? names.size() : comma + 2);
        }
        Exec("UPDATE VALMO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', NOME_ARQUIVO = NULL "
             "WHERE SEQUENCIAL_PAGAMENTO = " + std::to_string(host::kDemoPagamentoTransferencia));
        user.Expect("gerado !");
        EXPECT_TRUE(Send(host::kDemoPagamentoTransferencia));
        EXPECT_EQ(Situacao(host::kDemoPagamentoTransferencia), c.sent);
        for (const std::string& name : Files())
            std::filesystem::remove(folder / name);
    }
    EXPECT_EQ(user.Problems(), "");
}

// A text field holding a lone CR breaks its record where a bank reads lines: the check counts records by
// their CR LF and refuses the record's length; the bytes are written as they come and the payment stays unsent.
TEST_F(Pipeline, ALoneCarriageReturnInATextFailsTheFileCheck) {
    db::TQuery nome(nullptr);
    nome.SetDatabase(&database);
    nome.SQL().SetText("UPDATE VALMO_MAT.FORNECEDOR SET RAZAO_SOCIAL = :NOME WHERE CODIGO_FORNECEDOR = 102");
    nome.ParamByName("NOME").SetAsString("Nome\rQuebrado");
    nome.ExecSQL();
    user.Expect("Arquivo com erro na linha 3 (Tamanho inválido).\rTente gerá-lo novamente!");
    ExpectRefused(hosttest::DayPrefix() + "00.REM");
    EXPECT_TRUE(Send(host::kDemoPagamentoTransferencia));
    EXPECT_NE(ReadFile(Folder() + hosttest::DayPrefix() + "00.REM.recusado").find("NOME\rQUEBRADO"), std::string::npos);
    EXPECT_EQ(Situacao(host::kDemoPagamentoTransferencia), "A/");
    EXPECT_EQ(Contadores(), "0");
    EXPECT_EQ(user.Problems(), "");
}

} // namespace
