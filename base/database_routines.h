// The standard ways the system's code talks to the database: configuration switches, the server's clock,
// the current company with its name and logo, the connected user, one field by key, sequences, key lists
// in VALMO.CLAUSULA_IN, the rights hook, whether a dataset's current record was changed, and work done under
// the write lock. Each routine that reads or writes runs one statement on its own query on the alias
// "Data_Base" of the session "Default"; database errors reach the caller as they are unless a routine says
// otherwise.
#pragma once

#include "platform/db/dataset.h"
#include "platform/db/query.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/variant.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>
#include <string>

namespace base {

// A query without owner on the alias "Data_Base" holding the lines of one statement.
std::unique_ptr<db::TQuery> DataBaseQuery(const std::vector<std::string>& lines);

// The database's answer to whether the user may do the action ("print") on the form.
bool TemPermissao(const std::string& acao, const std::string& nomeForm);

// "<Todas>" for a code of 0 or less (without a query); else RAZAO_SOCIAL of the company with a to z
// upper-cased, empty when there is no such company.
std::string LeNomeEmpresa(double empresa);

// The PNG bytes of the current company's LOGOTIPO, for the caller to keep; nothing when there is no row,
// the logo is null or not a picture, or anything fails.
std::optional<std::string> LogotipoEmpresa();

// The database user of the session.
std::string UsuarioConectado();

// The field of the first row of the table whose key field equals the key value (bound as text), also
// meeting the condition when it is not empty; Null when there is no row. Table, field, key field and
// condition are the caller's own constant texts, never user input.
rtl::Variant BuscaCampo(const std::string& tabela, const std::string& campo, const std::string& campoChave,
                        const std::string& condicao, const rtl::Variant& chave);

// The column of VALMO.CONFIG_VALMO (the caller's own constant name); Null when the table has no row.
rtl::Variant LeParametro(const std::string& coluna);

// The session's current company (VALMO.PKG_VALMO.GET_EMPRESA) as an integer.
rtl::Variant EmpresaAtual();

// The next value of the sequence (name trimmed of blanks). A database that another session keeps past the
// busy timeout raises its ORA-00054 error, outside the caller's transaction with a note that nothing was
// drawn and to do it again; any other failure raises "Sequence NAME não existe!".
double ProximoSequencial(const std::string& sequencia);

// The server's date and time.
rtl::TDateTime DataHoraServidor();

// Whether the current record of an open dataset was changed: a blob field marked modified, in edit state
// a field whose text differs from its old text, in insert state a field that is not null. False for a
// missing or closed dataset or one without a current record.
bool DadosAlterados(const db::TDataSet* query);

// Deletes the key list CHAVE of VALMO.CLAUSULA_IN.
void ApagaClausulaIn(int chave);

// Adds the value to the key list CHAVE: numbers (small integer, integer, single, double, currency, byte)
// into NUMERO and texts into CARACTER, bound as their text in the module's format settings (which the
// session's NLS converts), dates into DATA with their time; any other kind raises "Tipo de dado inválido!"
// before anything runs.
void GravaClausulaIn(int chave, const rtl::Variant& valor);

// Rolls back the database's transaction when one is still open (a commit that failed has ended it already).
void DesfazTransacao(db::TDatabase& database);

// Runs the work under the database's write lock: inside the caller's transaction when one is open, else in a
// transaction of its own that commits when the work returns and rolls back when it raises.
void SobTravaDeEscrita(db::TDatabase& database, const std::function<void()>& work);

} // namespace base
