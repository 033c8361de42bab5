// The settlement screen opened from the credit list, with pending credits and open titles of its own, the
// working set filled from the available credits, and the receipts and identification dates it wrote.
#pragma once

#include "credit_fixture.h"
#include "platform/ui/data/dbgrid.h"
#include "tests/host/todays_dates.h"

#include <set>

namespace hosttest {

class SettlementTest : public CreditTest {
protected:
    // A pending credit of account 31 on 15/12/2026 over a bank movement of its own.
    void Credito(int id, const char* valor) {
        const std::string m = std::to_string(81000 + id);
        Exec("INSERT INTO VALMO_FIN.MOVIMENTO_BANCARIO "
             "(SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, "
             "CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, VALOR, DATA, CODIGO_HISTORICO, "
             "ORIGEM, CODIGO_EMPRESA) VALUES (" +
             m + ", 31, 'DEP', 'D" + std::to_string(id) + "', " + valor +
             ", TO_DATE('15/12/2026', 'DD/MM/YYYY'), 10, 'M', 1)");
        Exec("INSERT INTO VALMO_FIN.CREDITO_INDEFINIDO (ID_CREDITO_INDEFINIDO, "
             "SEQUENCIAL_MOVIMENTO_BANCARIO, "
             "CODIGO_TIPO_BAIXA, VALOR, ORIGEM, TIPO, TIPO_CRIACAO) VALUES (" +
             std::to_string(id) + ", " + m + ", 2, " + valor + ", 'M', 'I', 'I')");
    }

    // An open title of the first company, due at the end of next year.
    void Titulo(int id, const char* valor) {
        Exec("INSERT INTO VALMO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
             "CODIGO_EMPRESA, CODIGO_CLIENTE, "
             "NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, CODIGO_ESPECIE, "
             "CODIGO_INDICE, CODIGO_BANCO, "
             "DATA_VENCIMENTO_ORIGINAL, CODIGO_EMPRESA_LOCAL) VALUES (" +
             std::to_string(id) + ", 1, 301, 'T-" + std::to_string(id) +
             "', TO_DATE('01/12/2026', 'DD/MM/YYYY'), TO_DATE('" + EndOfNextYear() + "', 'DD/MM/YYYY'), " +
             valor + ", 'DM', 1, 1, TO_DATE('" + EndOfNextYear() + "', 'DD/MM/YYYY'), 1)");
    }

    // The list of December's pending credits, then the settlement screen.
    ui::ScriptedDriver& AbreBaixa() { return Run(true, false, false).Click("btnPorTitulo"); }

    // The available credits with those keys join the working set.
    ui::ScriptedDriver& Adiciona(std::set<int> ids) {
        return user.Do([ids](ui::TForm& form) {
            auto& grade = Control<ui::TDBGrid>(form, "DBGrid1");
            db::TQuery& q = Control<db::TQuery>(form, "qryCreditoIndefinido");
            int linha = 0;
            grade.ClearSelection();
            for (q.First(); !q.Eof(); q.Next(), ++linha)
                if (ids.count(q.FieldByName("ID_CREDITO_INDEFINIDO").AsInteger())) grade.SetRowSelected(linha, true);
            Control<ui::TButton>(form, "btnAdiciona").Click();
        });
    }

    // The title chosen by key, then valued in its dialog with the amount typed into the edit given.
    ui::ScriptedDriver& Valoriza(const std::string& titulo, const char* edit, const char* valor) {
        user.Type("edPesquisa", titulo).Click("b_baixardetalhe");
        if (edit) user.Type(edit, valor).Focus("Edit10");
        return user.Click("B_Grava");
    }

    // The receipts of the title, each with its credit: net, gross, additions and discounts, credit.
    std::vector<std::string> Recebimentos(int titulo) {
        return Rows("SELECT r.VALOR_LIQUIDO, r.VALOR_BRUTO, r.ACRESCIMO1, "
                    "r.ACRESCIMO2, r.DESCONTO1, r.DESCONTO2, "
                    "ci.ID_CREDITO_INDEFINIDO FROM VALMO_FIN.RECEBIMENTO_TITULO r, "
                    "VALMO_FIN.CREDITO_IDENTIFICADO ci "
                    "WHERE ci.ID_RECEBIMENTO_TITULO = r.ID_RECEBIMENTO_TITULO AND "
                    "r.SEQUENCIAL_TITULO_RECEBER = " +
                    std::to_string(titulo) + " ORDER BY ci.ID_CREDITO_INDEFINIDO");
    }

    std::vector<std::string> Identificacao(const std::string& ids) {
        return Rows("SELECT ID_CREDITO_INDEFINIDO, NVL(TO_CHAR(DATA_IDENTIFICACAO, "
                    "'DD/MM/YYYY'), '-') FROM "
                    "VALMO_FIN.CREDITO_INDEFINIDO WHERE ID_CREDITO_INDEFINIDO IN (" +
                    ids + ") ORDER BY 1");
    }
};

} // namespace hosttest
