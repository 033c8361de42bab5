// The scratch table and the next-number statements of the cheque screen.
#include "document_printing/cheques/cheque_statements.h"

#include "base/database_routines.h"
#include "platform/db/errors.h"

namespace document_printing {

// Keeps the scratch table WORK_CHEQUE and reads cheque numbers straight from
// valmo_fin.movimento_bancario. Statements without a result go through ExecChequeSql, which makes
// a new query for each call, while the two lookups open a query of their own. BuildWorkCheque has
// to run before rows can be taken out. A row taken out stays in the table with IMPRIME 0, so an
// update can bring it back.
void TiraDaLista(const std::string& movimentos) {
    ExecChequeSql(
        {"UPDATE WORK_CHEQUE", "   SET IMPRIME = 0 ", "WHERE  sequencial_movimento_bancario IN (" + movimentos + ")"});
}

std::string DocumentoDoMovimento(const rtl::Variant& movimento) {
    auto query = base::DataBaseQuery({"SELECT Documento FROM VALMO_FIN.Movimento_Bancario",
                                      "WHERE Sequencial_Movimento_Bancario = :sequencial"});
    query->ParamByName("sequencial").SetValue(movimento);
    query->Open();
    return query->IsEmpty() ? std::string() : query->FieldByName("DOCUMENTO").AsString();
}

void ExecChequeSql(std::initializer_list<std::string> lines) { base::DataBaseQuery(lines)->ExecSQL(); }

void DropWorkCheque() { ExecChequeSql({"DROP table work_cheque"}); }

void BuildWorkCheque() {
    try {
        DropWorkCheque();
    } catch (const rtl::Exception&) {
        // Any error of the drop is ignored: a missing table is the usual case.
    }
    // A table that is still there makes this CREATE raise, so a drop that failed for some other
    // reason shows up here.
    ExecChequeSql({"CREATE table work_cheque", "(documento VARCHAR2(10) NOT NULL,", " nominal VARCHAR2(40),",
                   " valor NUMBER(12,2) NOT NULL,", " imprime NUMBER(1),", " recibo NUMBER(1),",
                   " sequencial_movimento_bancario NUMBER NOT NULL,", " sequencial_conta_corrente NUMBER NOT NULL,",
                   " DATA date)"});
    ExecChequeSql({"CREATE INDEX AK_WORK_CHEQUE_DOCUMENTO ON WORK_CHEQUE(DOCUMENTO) "});
    // Values are matched by position: the literal 1 lands in IMPRIME and imprime_recibo in RECIBO,
    // so both column lists must change together.
    ExecChequeSql({"INSERT INTO work_cheque (SEQUENCIAL_MOVIMENTO_BANCARIO,SEQUENCIAL_CONTA_CORRENTE,DOCUMENTO,NOMINAL,"
                   "VALOR,IMPRIME,RECIBO,DATA)",
                   "SELECT sequencial_movimento_bancario,sequencial_conta_corrente,documento,nominal,valor,1,"
                   "imprime_recibo,data",
                   "FROM valmo_fin.movimento_bancario", "WHERE (codigo_especie_movimento = 'CHE' and documento = '-' )",
                   "order by documento, nominal, sequencial_movimento_bancario"});
}

int NextChequeNumber(int sequencialContaCorrente) {
    // As text '99' would rank above '100'; to_number makes 100 the maximum and the result 101.
    auto query = base::DataBaseQuery({"select max(to_number(documento)) documento from valmo_fin.movimento_bancario ",
                                      "where sequencial_conta_corrente = :sequencial ",
                                      "  and codigo_especie_movimento = 'CHE' ", "  and documento <> '-' "});
    query->ParamByName("sequencial").SetAsInteger(sequencialContaCorrente);
    query->Open();
    const db::TField& maior = query->FieldByName("DOCUMENTO");
    // MAX over no rows still returns one row holding null, so IsNull and not IsEmpty detects an
    // account without numbered cheques.
    return maior.IsNull() ? 1 : maior.AsInteger() + 1;
}

} // namespace document_printing
