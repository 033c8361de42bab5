// Parsing statements: DML, transaction control, SET ROLE and anonymous PL/SQL blocks (DDL in parser_ddl.cpp).
#include "platform/db/errors.h"
#include "platform/db/sql/parser.h"

namespace db::sql {

// Turns SQL text into one Statement tree. Parse is the way in: it reads a single statement through
// Parser::Statement and then calls ExpectEnd. Statement chooses a branch by peeking at the first
// word, and Insert, Update, Delete and SetRole rely on that, since they open by skipping their
// keyword unchecked. PlSqlBlock and PlSqlStatement call each other for nested blocks and go back
// to Statement for the SQL inside them.
StatementPtr NewStatement(Statement::Kind kind) {
    auto s = std::make_unique<Statement>();
    s->kind = kind;
    return s;
}

StatementPtr Parser::Statement() {
    const Token& t = Peek();
    StatementPtr s;
    if (t.IsWord("SELECT") || t.IsOp("(")) {
        s = NewStatement(Statement::Kind::Select);
        s->query = QueryExpr();
    } else if (t.IsWord("INSERT")) {
        s = Insert();
    } else if (t.IsWord("UPDATE")) {
        s = Update();
    } else if (t.IsWord("DELETE")) {
        s = Delete();
    } else if (t.IsWord("CREATE")) {
        s = Create();
    } else if (t.IsWord("DROP")) {
        s = Drop();
    } else if (t.IsWord("TRUNCATE")) {
        Advance();
        ExpectWord("TABLE", 905, "missing keyword");
        s = NewStatement(Statement::Kind::Truncate);
        s->target = DottedName();
    } else if (t.IsWord("COMMIT") || t.IsWord("ROLLBACK")) {
        // Advance returns the word just consumed, known from the test above to be COMMIT or
        // ROLLBACK, so anything but COMMIT means a rollback.
        s = NewStatement(Advance().text == "COMMIT" ? Statement::Kind::Commit : Statement::Kind::Rollback);
        AcceptWord("WORK");
        // The statement starts as a plain rollback and changes kind once TO is seen. After COMMIT
        // the word TO is not consumed here.
        if (s->kind == Statement::Kind::Rollback && AcceptWord("TO")) {
            s->kind = Statement::Kind::RollbackToSavepoint;
            AcceptWord("SAVEPOINT");
            s->target = {Identifier()};
        }
    } else if (t.IsWord("SAVEPOINT")) {
        Advance();
        s = NewStatement(Statement::Kind::Savepoint);
        s->target = {Identifier()};
    } else if (t.IsWord("SET")) {
        s = SetRole();
    } else if (t.IsWord("BEGIN")) {
        s = PlSqlBlock();
        // The last semicolon and the slash are optional and taken here, not in PlSqlBlock, because
        // a nested block's semicolon is required and PlSqlStatement consumes it.
        AcceptOp(";");
        AcceptOp("/");
    } else if (t.IsWord("DECLARE")) {
        RaiseOracle(6550, "PLS-00103: declarations are not supported in anonymous blocks");
    } else if (t.kind == TokenKind::End) {
        RaiseOracle(900, "invalid SQL statement");
    } else {
        RaiseOracle(900, "invalid SQL statement");
    }
    return s;
}

StatementPtr Parser::Insert() {
    Advance();
    ExpectWord("INTO", 925, "missing INTO keyword");
    auto s = NewStatement(Statement::Kind::Insert);
    s->target = DottedName();
    // AtIdentifier has to be false for VALUES and SELECT, or the keyword would be swallowed as the
    // alias.
    if (AtIdentifier()) s->alias = Identifier();
    // A parenthesis opens either a column list, as in INSERT INTO t (a, b), or a query, as in
    // INSERT INTO t (SELECT ...). StartsQuery decides without consuming it, so QueryExpr can still
    // read the parenthesis itself.
    if (Peek().IsOp("(") && !StartsQuery()) {
        Advance();
        s->columns = ColumnList();
    }
    if (AcceptWord("VALUES")) {
        ExpectOp("(");
        do s->values.push_back(Expression());
        while (AcceptOp(","));
        ExpectClose();
    } else if (StartsQuery()) {
        s->query = QueryExpr();
    } else {
        RaiseOracle(926, "missing VALUES keyword");
    }
    return s;
}

StatementPtr Parser::Update() {
    Advance();
    auto s = NewStatement(Statement::Kind::Update);
    s->target = DottedName();
    if (AtIdentifier()) s->alias = Identifier();
    ExpectWord("SET", 971, "missing SET keyword");
    do {
        Assignment a;
        a.column = DottedName();
        ExpectOp("=");
        a.value = Expression();
        s->sets.push_back(std::move(a));
    } while (AcceptOp(","));
    if (AcceptWord("WHERE")) s->where = Condition();
    return s;
}

StatementPtr Parser::Delete() {
    Advance();
    auto s = NewStatement(Statement::Kind::Delete);
    AcceptWord("FROM");
    s->target = DottedName();
    if (AtIdentifier()) s->alias = Identifier();
    if (AcceptWord("WHERE")) s->where = Condition();
    return s;
}

// The caller has consumed the opening parenthesis; the closing one is taken here. Only the last
// part of a dotted name is kept, so T.A and A both give A.
Names Parser::ColumnList() {
    Names names;
    do {
        Names dotted = DottedName();
        names.push_back(dotted.back());
    } while (AcceptOp(","));
    ExpectClose();
    return names;
}

std::string Parser::RawPassword() {
    // The password as written (case kept); a password that starts with a digit reads as several tokens
    // with no blank between them.
    if (Peek().kind == TokenKind::End) RaiseOracle(988, "missing or invalid password(s)");
    const Token& first = Advance();
    // A quoted password is complete in one token, whose text has already lost its quotes.
    if (first.kind == TokenKind::QuotedName) return first.text;
    // Take 12ab at offset 30: the number 12 ends at 32, just where the word ab starts, so end
    // moves to 34 and the slice is 12ab. The source is sliced because a word token's text is
    // upper-cased. A comma stops the run, as it introduces the next role.
    size_t end = first.offset + first.length;
    while (Peek().kind != TokenKind::End && Peek().offset == end && !Peek().IsOp(",")) end = Peek().offset + Advance().length;
    return std::string(sql_.substr(first.offset, end - first.offset));
}

StatementPtr Parser::SetRole() {
    Advance();
    if (!AcceptWord("ROLE")) RaiseOracle(922, "missing or invalid option");
    auto s = NewStatement(Statement::Kind::SetRole);
    // ALL and NONE return at once, so neither can be combined with a list of roles.
    if (AcceptWord("ALL")) {
        s->allRoles = true;
        return s;
    }
    if (AcceptWord("NONE")) {
        s->noRoles = true;
        return s;
    }
    do {
        RoleRequest r;
        r.role = Identifier();
        if (AcceptWord("IDENTIFIED")) {
            ExpectWord("BY", 924, "missing BY keyword");
            r.password = RawPassword();
        }
        s->roles.push_back(std::move(r));
    } while (AcceptOp(","));
    return s;
}

StatementPtr Parser::PlSqlBlock() {
    const Nesting nesting(*this);
    ExpectWord("BEGIN", 900, "invalid SQL statement");
    auto s = NewStatement(Statement::Kind::Block);
    while (!Peek().IsWord("END")) {
        // Tested before each statement, so that a block without END is reported as end-of-file and
        // not as an unexpected symbol.
        if (Peek().kind == TokenKind::End) RaiseOracle(6550, "PLS-00103: Encountered the symbol \"end-of-file\"");
        s->body.push_back(PlSqlStatement());
    }
    // Skips END and leaves what follows to the caller.
    Advance();
    return s;
}

StatementPtr Parser::PlSqlStatement() {
    StatementPtr s;
    if (Peek().IsWord("BEGIN")) {
        s = PlSqlBlock();
    } else if (AcceptWord("NULL")) {
        s = NewStatement(Statement::Kind::Null);
    } else if (Peek().IsWord("SELECT") || Peek().IsWord("INSERT") || Peek().IsWord("UPDATE") ||
               Peek().IsWord("DELETE") || Peek().IsWord("COMMIT") || Peek().IsWord("ROLLBACK")) {
        s = Statement();
        // The query is parsed first, so a syntax error in it is reported ahead of the missing
        // INTO.
        if (s->kind == Statement::Kind::Select) RaiseOracle(6550, "PLS-00428: an INTO clause is expected in this SELECT statement");
    } else if (AtIdentifier()) {
        s = NewStatement(Statement::Kind::Call);
        s->target = DottedName();
        if (AcceptOp("(")) {
            // P and P() both end with no values, and this flag is what tells them apart.
            s->callHasParens = true;
            if (!Peek().IsOp(")")) {
                do s->values.push_back(Expression());
                while (AcceptOp(","));
            }
            ExpectClose();
        }
    } else {
        RaiseOracle(6550, "PLS-00103: Encountered an unexpected symbol");
    }
    if (!AcceptOp(";")) RaiseOracle(6550, "PLS-00103: Encountered an unexpected symbol, expecting \";\"");
    return s;
}

StatementPtr Parse(std::string_view sql) {
    Parser parser(sql);
    StatementPtr s = parser.Statement();
    parser.ExpectEnd();
    return s;
}

} // namespace db::sql
