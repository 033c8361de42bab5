// Two clerks' sessions on one database, as two host programs: one works the credit screens on a terminal that
// the test answers step by step, and while it waits for its person (at a step or at a question) the other works
// the credits through its answers file; the rows they work with, and what the tests read of them afterwards.
#pragma once

#include "host_program_session.h"

#include <memory>
#include <string>
#include <vector>

namespace hosttest {

class HostSessionsCredits : public HostProgramOnDemo {
protected:
    // Clerk A's credits are of 13/11/2026, clerk B's of 12/11/2026, on an account of their own; each lists its
    // day.
    static constexpr const char* kDiaA = "13/11/2026";
    static constexpr const char* kDiaB = "12/11/2026";

    using Passos = std::vector<std::string>;

    HostSessionsCredits() {
        RunSql(file, "INSERT INTO VALMO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, "
                     "CODIGO_AGENCIA, NUMERO_CONTA, DIGITO_CONTA, DESCRICAO, SEQUENCIAL_AGENCIA, NOME, ATIVA, "
                     "CODIGO_INDICE) VALUES (39, 1, 1, '3064', '55555-5', '5', 'BB - CLERKS', 301, 'BB CLERKS', 'S', 1)");
    }

    // An open title of the first company due at the end of next year, of that local company.
    void Titulo(int id, const char* valor, int empresaLocal = 1) {
        RunSql(file, "INSERT INTO VALMO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                     "NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, CODIGO_ESPECIE, CODIGO_INDICE, CODIGO_BANCO, "
                     "DATA_VENCIMENTO_ORIGINAL, CODIGO_EMPRESA_LOCAL) VALUES (" +
                         std::to_string(id) + ", 1, 301, 'T-" + std::to_string(id) +
                         "', TO_DATE('01/11/2026', 'DD/MM/YYYY'), TO_DATE('" + EndOfNextYear() + "', 'DD/MM/YYYY'), " +
                         valor + ", 'DM', 1, 1, TO_DATE('" + EndOfNextYear() + "', 'DD/MM/YYYY'), " +
                         std::to_string(empresaLocal) + ")");
    }

    // A pending manual credit of the clerks' account on that day, over a bank movement of its own.
    void Credito(int id, const char* valor, const char* dia) {
        const std::string m = std::to_string(90000 + id);
        RunSql(file, "INSERT INTO VALMO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, "
                     "CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, VALOR, DATA, CODIGO_HISTORICO, ORIGEM, CODIGO_EMPRESA) VALUES (" +
                         m + ", 39, 'DEP', 'D" + std::to_string(id) + "', " + valor + ", TO_DATE('" + dia +
                         "', 'DD/MM/YYYY'), 10, 'M', 1)");
        RunSql(file, "INSERT INTO VALMO_FIN.CREDITO_INDEFINIDO (ID_CREDITO_INDEFINIDO, SEQUENCIAL_MOVIMENTO_BANCARIO, "
                     "CODIGO_TIPO_BAIXA, VALOR, ORIGEM, TIPO, TIPO_CRIACAO) VALUES (" +
                         std::to_string(id) + ", " + m + ", 2, " + valor + ", 'M', 'I', 'I')");
    }

    // An open pre-dated cheque of the first company in reais, due at the end of next year.
    void Cheque(int id, const char* valor) {
        const std::string n = std::to_string(id);
        RunSql(file, "INSERT INTO VALMO_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                     "CODIGO_ESPECIE, NUMERO_CHEQUE, DATA_VENCIMENTO, VALOR, VENCIMENTO, CODIGO_EMPRESA_LOCAL, "
                     "CODIGO_BANCO, CODIGO_AGENCIA, NUMERO_CONTA, CODIGO_BARRA, CODIGO_INDICE) VALUES (" +
                         n + ", 1, 301, 'CHP', " + n + ", TO_DATE('" + EndOfNextYear() + "', 'DD/MM/YYYY'), " + valor +
                         ", TO_DATE('" + EndOfNextYear() + "', 'DD/MM/YYYY'), 1, 341, '0745', '30011-9', '3419" + n +
                         "', 1)");
    }

    // Titles 9246 and 9247, cheques 8240 and 8241, A's credit 249 and B's credit 250, all of 100,00.
    void ItensDeCemReais() {
        Titulo(9246, "100");
        Titulo(9247, "100");
        Cheque(8240, "100");
        Cheque(8241, "100");
        Credito(249, "100", kDiaA);
        Credito(250, "100", kDiaB);
    }

    // Title 9216 of 300,00, A's credit 226 and B's credit 224 of 300,00 each.
    void TituloDeDoisBalconistas() {
        Titulo(9216, "300");
        Credito(226, "300", kDiaA);
        Credito(224, "300", kDiaB);
    }

    // The credit list of the clerks' account on the day.
    static Passos Lista(const char* dia) {
        return {"set Edit2 55555-5", std::string("set AdrockDateTimeEdit1 ") + dia,
                std::string("set AdrockDateTimeEdit2 ") + dia, "click b_executa"};
    }

    // The settlement screen opened on the list's current credit, which joins the working set, and the title loaded.
    static Passos Baixa(int titulo) {
        return {"click btnPorTitulo", "click btnAdiciona", "set edPesquisa " + std::to_string(titulo),
                "press edPesquisa Tab"};
    }

    // The settlement screen on its cheque tab, the list's current credit in the working set and the cheque loaded.
    static Passos BaixaCheque(int cheque) {
        return {"click btnPorTitulo", "click btnAdiciona", "choose PageControl1 Cheque",
                "set ePesqCheque " + std::to_string(cheque), "press ePesqCheque Tab"};
    }

    // The list's current credit opened, the title searched by its key.
    static Passos Detalhe(int titulo) { return {"click B_Altera", "set edPesquisa " + std::to_string(titulo)}; }

    // The list's current credit opened on its cheques tab, the cheque searched by its key.
    static Passos DetalheCheque(int cheque) {
        return {"click B_Altera", "choose PageControl1 Cheques", "set ePesqCheque " + std::to_string(cheque)};
    }

    static Passos Junta(std::initializer_list<Passos> partes) {
        Passos todos;
        for (const Passos& parte : partes) todos.insert(todos.end(), parte.begin(), parte.end());
        return todos;
    }

    // Clerk B's whole job through its answers file.
    ProgramRun Outro(const Passos& passos, const std::string& respostas = "") {
        std::string texto = respostas;
        for (const std::string& passo : passos) texto += "> " + passo + "\n";
        return RunHost("--db " + file + " --answers " + Write("b.txt", texto) + " screen creditos");
    }

    // A clerk on a terminal, at the credit list's first step.
    std::unique_ptr<HostOnTerminal> Balconista() const {
        auto a = std::make_unique<HostOnTerminal>("--db " + file + " screen creditos");
        a->WaitFor(Prompt("F_Identificacao_Credito"));
        return a;
    }

    // Types each step, waiting after each for the prompt of the form it leaves open.
    static void Digita(HostOnTerminal& a, const Passos& passos, const std::string& forma) {
        for (const std::string& passo : passos) {
            a.Type(passo);
            a.WaitFor(Prompt(forma));
        }
    }

    static std::string Prompt(const std::string& forma) { return "[step] " + forma + "> "; }

    // The title's receipts: credit, gross and net value.
    std::string Recebimentos(int titulo) const {
        return QueryFile(file, "SELECT ci.ID_CREDITO_INDEFINIDO, r.VALOR_BRUTO, r.VALOR_LIQUIDO FROM "
                               "VALMO_FIN.RECEBIMENTO_TITULO r, VALMO_FIN.CREDITO_IDENTIFICADO ci WHERE "
                               "ci.ID_RECEBIMENTO_TITULO = r.ID_RECEBIMENTO_TITULO AND r.SEQUENCIAL_TITULO_RECEBER = " +
                                   std::to_string(titulo) + " ORDER BY 1");
    }

    // What identifies credits 249 and 250: per credit its titles' receipts (T) and its movement's cheque movements
    // (C), each with the item, the gross value and the credit its link names (0 for none).
    std::string Identificacoes() const {
        return QueryFile(
            file, "SELECT ci.ID_CREDITO_INDEFINIDO, 'T', r.SEQUENCIAL_TITULO_RECEBER, r.VALOR_BRUTO, "
                  "ci.ID_CREDITO_INDEFINIDO FROM VALMO_FIN.RECEBIMENTO_TITULO r, VALMO_FIN.CREDITO_IDENTIFICADO ci "
                  "WHERE ci.ID_RECEBIMENTO_TITULO = r.ID_RECEBIMENTO_TITULO AND ci.ID_CREDITO_INDEFINIDO IN (249, 250) "
                  "UNION ALL SELECT c.ID_CREDITO_INDEFINIDO, 'C', m.SEQUENCIAL_CHEQUE_PRE, m.VALOR_BRUTO, "
                  "NVL((SELECT MAX(l.ID_CREDITO_INDEFINIDO) FROM VALMO_FIN.CREDITO_IDENTIFICADO_CHEQUE l WHERE "
                  "l.SEQUENCIAL_MOVIMENTO_BANCARIO = m.SEQUENCIAL_MOVIMENTO_BANCARIO AND l.SEQUENCIAL_CHEQUE_PRE = "
                  "m.SEQUENCIAL_CHEQUE_PRE), 0) FROM VALMO_FIN.MOVIMENTO_CHEQUE_PRE m, VALMO_FIN.CREDITO_INDEFINIDO c "
                  "WHERE c.SEQUENCIAL_MOVIMENTO_BANCARIO = m.SEQUENCIAL_MOVIMENTO_BANCARIO AND c.ID_CREDITO_INDEFINIDO "
                  "IN (249, 250) ORDER BY 1, 2, 3");
    }

    std::string Estado(int credito) const {
        return QueryFile(file, "SELECT CASE WHEN DATA_IDENTIFICACAO IS NULL THEN 'pending' ELSE 'identified' END || "
                               "' ' || CASE WHEN USUARIO_ESTORNO IS NULL THEN 'not reversed' ELSE 'reversed' END FROM "
                               "VALMO_FIN.CREDITO_INDEFINIDO WHERE ID_CREDITO_INDEFINIDO = " +
                                   std::to_string(credito));
    }
};

} // namespace hosttest
