// The shared database routines, each on its own query on "Data_Base".
#include "base/database_routines.h"

#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/print/page.h"
#include "platform/rtl/text.h"

#include <initializer_list>
#include <memory>

namespace base {

// Gives each database routine a fresh query on "Data_Base", so no statement or parameter is
// carried from one call to the next. A routine typically builds its query here, binds its values
// by name, opens or executes it, and copies the result out before the query is freed on return.
// GravaClausulaIn adds rows under a key that ApagaClausulaIn later removes together. The
// transaction helpers at the end work on the caller's database object instead and build no query.
std::unique_ptr<db::TQuery> DataBaseQuery(const std::vector<std::string>& lines) {
    auto query = std::make_unique<db::TQuery>(nullptr);
    query->SetDatabaseName("Data_Base");
    query->SQL().BeginUpdate();
    for (const std::string& line : lines)
        query->SQL().Add(line);
    query->SQL().EndUpdate();
    return query;
}

namespace {

// The text form of a value, "" for Null and Empty.
std::string VarText(const rtl::Variant& value) { return value.IsNull() ? std::string() : value.AsString(); }

// The closing parenthesis belongs to the result because GravaClausulaIn splices it into its
// INSERT: an Integer gives "( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )". A null pointer means
// the kind has no column.
const char* ClauseColumn(rtl::VarType type) {
    switch (type) {
    case rtl::VarType::Smallint:
    case rtl::VarType::Integer:
    case rtl::VarType::Single:
    case rtl::VarType::Double:
    case rtl::VarType::Currency:
    case rtl::VarType::Byte:
        return "NUMERO ) ";
    case rtl::VarType::Date:
        return "DATA )";
    case rtl::VarType::String:
    case rtl::VarType::OleStr:
        return "CARACTER ) ";
    default:
        return nullptr;
    }
}

// Blobs are judged by their modified flag in any state, other fields by text. Null and an empty
// text compare as equal in edit state, so replacing one with the other is no change.
bool FieldChanged(const db::TField& field, db::TDataSetState state) {
    if (field.IsBlob()) return field.Modified();
    if (state == db::TDataSetState::dsEdit) return VarText(field.NewValue()) != VarText(field.OldValue());
    if (state == db::TDataSetState::dsInsert) return !field.IsNull();
    return false;
}

} // namespace

bool TemPermissao(const std::string& acao, const std::string& nomeForm) {
    auto query = DataBaseQuery({"select VALMO.PKG_VALMO.TEM_PERMISSAO(:acao, :form) PERMISSAO from dual"});
    query->ParamByName("acao").SetAsString(acao);
    query->ParamByName("form").SetAsString(nomeForm);
    query->Open();
    return query->FieldByName("PERMISSAO").AsInteger() == 1;
}

std::string LeNomeEmpresa(double empresa) {
    if (empresa <= 0) return "<Todas>";
    auto query = DataBaseQuery({"select RAZAO_SOCIAL NOME from VALMO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"});
    query->ParamByName("empresa").SetAsFloat(empresa);
    query->Open();
    return query->IsEmpty() ? std::string() : rtl::UpperCase(query->FieldByName("NOME").AsString());
}

std::optional<std::string> LogotipoEmpresa() {
    try {
        auto query =
            DataBaseQuery({"SELECT LOGOTIPO FROM VALMO_FIS.EMPRESA", " WHERE CODIGO_EMPRESA = VALMO.PKG_VALMO.GET_EMPRESA"});
        query->Open();
        if (query->IsEmpty() || query->FieldByName("LOGOTIPO").IsNull()) return std::nullopt;
        std::string png = query->FieldByName("LOGOTIPO").AsBlob();
        // The size is not used: the call is there to fail on bytes that are not a PNG, which the
        // handler below turns into no logo.
        print::PngSize(png);
        return png;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string UsuarioConectado() {
    // The alias is quoted because USER is itself a keyword in this statement.
    auto query = DataBaseQuery({"select user \"USER\" from dual"});
    query->Open();
    return query->FieldByName("USER").AsString();
}

rtl::Variant BuscaCampo(const std::string& tabela, const std::string& campo, const std::string& campoChave,
                        const std::string& condicao, const rtl::Variant& chave) {
    auto query = DataBaseQuery({"SELECT " + campo + " FROM " + tabela + " WHERE " + campoChave + " = :1"});
    // The parentheses keep an OR inside the condition tied to the key: without them, "A = 1 OR B =
    // 2" would also match rows of other keys.
    if (!condicao.empty()) query->SQL().Add("AND (" + condicao + ")");
    query->ParamByName("1").SetAsString(VarText(chave));
    query->Open();
    // Null can mean a missing row or a null field; the caller cannot tell them apart.
    return query->IsEmpty() ? rtl::Variant::Null() : query->Fields()[0].Value();
}

rtl::Variant LeParametro(const std::string& coluna) {
    auto query = DataBaseQuery({"SELECT " + coluna + " FROM VALMO.CONFIG_VALMO"});
    query->Open();
    return query->IsEmpty() ? rtl::Variant::Null() : query->Fields()[0].Value();
}

rtl::Variant EmpresaAtual() {
    auto query = DataBaseQuery({"select VALMO.PKG_VALMO.Get_Empresa EMPRESA from dual"});
    query->Open();
    return rtl::Variant(query->FieldByName("EMPRESA").AsInteger());
}

double ProximoSequencial(const std::string& sequencia) {
    const std::string nome = rtl::Trim(sequencia);
    auto query = DataBaseQuery({"SELECT " + nome + ".NEXTVAL SEQUENCIAL FROM DUAL"});
    try {
        query->Open();
        return query->FieldByName("SEQUENCIAL").AsFloat();
    } catch (const db::EDBEngineError& e) {
        if (e.OracleCode() != db::kResourceBusy) throw rtl::Exception("Sequence " + nome + " não existe!");
        // Another session kept the database past the wait. Inside the caller's transaction the caller says
        // what of its work stands; outside one nothing was drawn and the action can simply be done again.
        if (query->Database().InTransaction()) throw;
        // The new error carries the same Oracle code, so a caller that tests for kResourceBusy
        // still recognises it under the longer message.
        throw db::EDBEngineError(std::string(e.what()) + "\rNenhum número da sequência " + nome +
                                     " foi tirado; faça de novo quando a outra sessão tiver gravado ou deixado o seu "
                                     "trabalho.",
                                 e.OracleCode(), e.EngineMessage());
    } catch (const std::exception&) {
        throw rtl::Exception("Sequence " + nome + " não existe!");
    }
}

rtl::TDateTime DataHoraServidor() {
    auto query = DataBaseQuery({"SELECT SYSDATE \"Data\" FROM DUAL"});
    query->Open();
    return query->FieldByName("Data").AsDateTime();
}

bool DadosAlterados(const db::TDataSet* query) {
    if (query == nullptr || !query->Active() || query->IsEmpty()) return false;
    for (int i = 0; i < query->FieldCount(); ++i)
        if (FieldChanged(query->Fields()[i], query->State())) return true;
    return false;
}

void ApagaClausulaIn(int chave) {
    auto query = DataBaseQuery({"DELETE VALMO.CLAUSULA_IN WHERE CHAVE = :Chave"});
    query->ParamByName("Chave").SetAsInteger(chave);
    query->ExecSQL();
}

void GravaClausulaIn(int chave, const rtl::Variant& valor) {
    // An unsupported kind, Null included, is refused before any query is built.
    const char* column = ClauseColumn(valor.Type());
    if (column == nullptr) throw rtl::Exception("Tipo de dado inválido!");
    auto query = DataBaseQuery({"INSERT INTO VALMO.CLAUSULA_IN ( CHAVE , ", column, "VALUES ( :CHAVE , :DADOS )"});
    query->ParamByName("CHAVE").SetAsInteger(chave);
    // A date goes as a date: its text with the time would not convert under the session's DD/MM/YYYY.
    if (valor.Type() == rtl::VarType::Date)
        query->ParamByName("DADOS").SetAsDateTime(valor.AsDateTime());
    else
        query->ParamByName("DADOS").SetAsString(valor.AsString());
    query->ExecSQL();
}

void DesfazTransacao(db::TDatabase& database) {
    if (database.InTransaction()) database.Rollback();
}

// Only the call that opened the transaction ends it. When calls are nested, the inner one finds a
// transaction open, takes the lock and works, but neither commits nor rolls back; its exception
// travels to the outer call, which undoes everything.
void SobTravaDeEscrita(db::TDatabase& database, const std::function<void()>& work) {
    const bool propria = !database.InTransaction();
    if (propria) database.StartTransaction();
    try {
        // The lock is requested inside the try so that a failure to get it also ends a transaction
        // started here.
        database.LockForWrite();
        work();
        if (propria) database.Commit();
    } catch (...) {
        if (propria) DesfazTransacao(database);
        throw;
    }
}

} // namespace base
