// Parsing DDL: CREATE TABLE with Oracle types and constraints, CREATE INDEX, CREATE SEQUENCE, CREATE VIEW
// and DROP.
#include "platform/db/errors.h"
#include "platform/db/sql/parser.h"

#include <cstdlib>

namespace db::sql {

// Turns CREATE and DROP statements into Statement trees. Create reads the leading words and hands
// over to one method per object kind, which fills a fresh Statement. CREATE TABLE splits its list
// into column definitions and table constraints, with type text kept as a string for
// ParseOracleType. Conditions, defaults and view queries go to the expression and query parsers,
// which share the same token position. Clauses with no counterpart in the tree, such as storage
// options and constraint names, are read and dropped.
StatementPtr Parser::Create() {
    Advance();
    bool orReplace = false;
    if (AcceptWord("OR")) {
        ExpectWord("REPLACE", 922, "missing or invalid option");
        orReplace = true;
    }
    const bool temporary = AcceptWord("GLOBAL");
    if (temporary) ExpectWord("TEMPORARY", 922, "missing or invalid option");
    if (Peek().IsWord("TABLE")) return CreateTable(temporary);
    // GLOBAL TEMPORARY fits only a table, so any other object after it is refused here.
    if (temporary) RaiseOracle(901, "invalid CREATE command");
    // UNIQUE is consumed here but INDEX is not, because CreateIndex expects INDEX itself. The
    // other Create methods start with an Advance over their own keyword, so that word must only be
    // peeked at.
    if (AcceptWord("UNIQUE")) return CreateIndex(true);
    if (Peek().IsWord("INDEX")) return CreateIndex(false);
    if (Peek().IsWord("SEQUENCE")) return CreateSequence();
    // FORCE is read and not recorded in the statement.
    AcceptWord("FORCE");
    if (Peek().IsWord("VIEW")) return CreateView(orReplace);
    RaiseOracle(901, "invalid CREATE command");
}

StatementPtr Parser::CreateTable(bool temporary) {
    Advance();
    auto s = NewStatement(Statement::Kind::CreateTable);
    s->privateToSession = temporary;
    s->target = DottedName();
    ExpectOp("(");
    do {
        // One of these five words opens a table constraint; any other item must be a column
        // definition. The two kinds may be mixed in any order, and each list keeps its own written
        // order.
        if (Peek().IsWord("CONSTRAINT") || Peek().IsWord("PRIMARY") || Peek().IsWord("UNIQUE") ||
            Peek().IsWord("FOREIGN") || Peek().IsWord("CHECK"))
            s->constraints.push_back(TableConstraintDef());
        else
            s->columnDefs.push_back(ColumnDefinition());
    } while (AcceptOp(","));
    ExpectClose();
    // This check must come before SkipStorageClauses, which would swallow ON COMMIT DELETE ROWS
    // without complaint. Leaving the clause out of a temporary table raises the same error.
    if (temporary) {
        // A session's rows stay until it ends; rows that vanish at each commit are not kept here.
        const bool preserve = AcceptWord("ON") && AcceptWord("COMMIT") && AcceptWord("PRESERVE") && AcceptWord("ROWS");
        if (!preserve) RaiseOracle(14451, "unsupported feature with temporary table (only ON COMMIT PRESERVE ROWS)");
    }
    SkipStorageClauses();
    return s;
}

// Rebuilds the type from tokens, so the result is normalized rather than copied: VARCHAR2(40 CHAR)
// becomes "VARCHAR2(40 CHAR )". ParseOracleType trims the arguments, so the extra blank does no
// harm.
std::string Parser::TypeText() {
    std::string text;
    // CONSTRAINT, PRIMARY and REFERENCES are not in the reserved list, so they are named here.
    // Otherwise LONG PRIMARY KEY would take PRIMARY as the second word of the type.
    while (Peek().kind == TokenKind::Word && !IsReserved(Peek().text) && Peek().text != "CONSTRAINT" &&
           Peek().text != "PRIMARY" && Peek().text != "REFERENCES") {
        if (!text.empty()) text += ' ';
        text += Advance().text;
        if (text == "DOUBLE" || text == "LONG") continue;  // DOUBLE PRECISION, LONG RAW
        break;
    }
    if (text.empty()) RaiseOracle(902, "invalid datatype");
    if (AcceptOp("(")) {
        text += '(';
        while (!Peek().IsOp(")")) {
            if (Peek().kind == TokenKind::End) RaiseOracle(907, "missing right parenthesis");
            const Token& t = Advance();
            // The blank keeps neighbouring words and numbers apart; without it 40 CHAR would run
            // together as 40CHAR.
            text += t.kind == TokenKind::Operator ? t.text : (t.text + " ");
        }
        Advance();
        text += ')';
    }
    return text;
}

ColumnDef Parser::ColumnDefinition() {
    ColumnDef column;
    column.name = Identifier();
    column.type = TypeText();
    ColumnConstraints(column);
    return column;
}

// Takes column constraints in any order and returns at the first token that starts none of them,
// normally the comma or closing parenthesis that CreateTable checks next.
void Parser::ColumnConstraints(ColumnDef& column) {
    for (;;) {
        if (AcceptWord("CONSTRAINT")) Identifier();
        if (AcceptWord("DEFAULT")) {
            // Additive stops before NOT, so in DEFAULT 0 NOT NULL it reads only the 0 and the next
            // turn of the loop handles NOT NULL.
            column.defaultValue = Additive();
        } else if (AcceptWord("NOT")) {
            ExpectWord("NULL", 908, "missing NULL keyword");
            column.notNull = true;
        } else if (AcceptWord("NULL")) {
        } else if (AcceptWord("PRIMARY")) {
            ExpectWord("KEY", 905, "missing keyword");
            column.primaryKey = true;
        } else if (AcceptWord("UNIQUE")) {
            column.unique = true;
        } else if (AcceptWord("CHECK")) {
            ExpectOp("(");
            column.check = Condition();
            ExpectClose();
        } else if (AcceptWord("REFERENCES")) {
            column.references = DottedName();
            // The column list is optional; without it referencedColumns stays empty. ColumnList is
            // entered with the opening parenthesis already read.
            if (AcceptOp("(")) column.referencedColumns = ColumnList();
        } else {
            return;
        }
    }
}

TableConstraint Parser::TableConstraintDef() {
    if (AcceptWord("CONSTRAINT")) Identifier();
    TableConstraint c;
    if (AcceptWord("PRIMARY")) {
        ExpectWord("KEY", 905, "missing keyword");
        c.kind = "PRIMARY KEY";
    } else if (AcceptWord("UNIQUE")) {
        c.kind = "UNIQUE";
    } else if (AcceptWord("FOREIGN")) {
        ExpectWord("KEY", 905, "missing keyword");
        c.kind = "FOREIGN KEY";
    } else if (AcceptWord("CHECK")) {
        c.kind = "CHECK";
        ExpectOp("(");
        c.check = Condition();
        ExpectClose();
        // A CHECK has a condition instead of a column list, so it leaves before the code shared by
        // the keys.
        return c;
    } else {
        // Reached when CONSTRAINT and a name are followed by something other than a known
        // constraint, since CreateTable has already tested the first word.
        RaiseOracle(902, "invalid datatype");
    }
    ExpectOp("(");
    c.columns = ColumnList();
    if (c.kind == "FOREIGN KEY") {
        ExpectWord("REFERENCES", 905, "missing keyword");
        c.references = DottedName();
        if (AcceptOp("(")) c.referencedColumns = ColumnList();
    }
    return c;
}

void Parser::SkipStorageClauses() {
    // Physical attributes (TABLESPACE x, PCTFREE n, STORAGE (...), ON COMMIT ... ROWS) mean nothing here.
    static const char* const words[] = {"TABLESPACE", "PCTFREE", "PCTUSED", "INITRANS", "MAXTRANS", "LOGGING",
                                        "NOLOGGING", "COMPUTE",  "STATISTICS", "ON", "COMMIT", "DELETE",
                                        "PRESERVE",  "ROWS",     "NOCOMPRESS", "COMPRESS", "PARALLEL", "NOPARALLEL"};
    // Clauses may come in any order, so passes repeat until one skips nothing. For PCTFREE 10
    // TABLESPACE X, the first pass takes PCTFREE 10, the second TABLESPACE X, and the third finds
    // nothing and returns.
    for (;;) {
        bool skipped = false;
        for (const char* w : words)
            if (AcceptWord(w)) {
                skipped = true;
                // The tablespace name is skipped whatever it is, as it could not be matched
                // against the word list.
                if (std::string_view(w) == "TABLESPACE") Advance();
                if (Peek().kind == TokenKind::Number) Advance();
            }
        if (AcceptWord("STORAGE")) {
            ExpectOp("(");
            // Skips to the first closing parenthesis; the End test keeps an unclosed clause from
            // looping forever, because Advance never moves past the last token.
            while (!AcceptOp(")")) {
                if (Peek().kind == TokenKind::End) RaiseOracle(907, "missing right parenthesis");
                Advance();
            }
            skipped = true;
        }
        if (!skipped) return;
    }
}

StatementPtr Parser::CreateIndex(bool unique) {
    ExpectWord("INDEX", 901, "invalid CREATE command");
    auto s = NewStatement(Statement::Kind::CreateIndex);
    s->unique = unique;
    s->target = DottedName();
    ExpectWord("ON", 969, "missing ON keyword");
    s->indexTable = DottedName();
    ExpectOp("(");
    do {
        // Only plain column names are taken: for UPPER(NAME) the name UPPER is read and the inner
        // parenthesis then raises ORA-00907.
        s->columns.push_back(Identifier());
        // Pushes one flag per column, so descending and columns stay the same length and share an
        // index.
        s->descending.push_back(AcceptWord("DESC"));
        if (!s->descending.back()) AcceptWord("ASC");
    } while (AcceptOp(","));
    ExpectClose();
    SkipStorageClauses();
    return s;
}

StatementPtr Parser::CreateSequence() {
    Advance();
    auto s = NewStatement(Statement::Kind::CreateSequence);
    s->target = DottedName();
    // The sign is a separate token, so -5 is read as a minus and then 5.
    const auto number = [this] {
        const bool negative = AcceptOp("-");
        if (Peek().kind != TokenKind::Number) RaiseOracle(2283, "cannot alter starting sequence number");
        const long long v = std::atoll(Advance().text.c_str());
        return negative ? -v : v;
    };
    for (;;) {
        if (AcceptWord("START")) {
            ExpectWord("WITH", 905, "missing keyword");
            s->sequence.start = number();
            s->sequence.startGiven = true;
        } else if (AcceptWord("INCREMENT")) {
            ExpectWord("BY", 924, "missing BY keyword");
            s->sequence.increment = number();
            if (s->sequence.increment == 0) RaiseOracle(4002, "INCREMENT must be a non-zero integer");
        } else if (AcceptWord("MINVALUE") || AcceptWord("MAXVALUE") || AcceptWord("CACHE")) {
            // The limits and cache size must be followed by a number, but the value is dropped.
            number();
        } else if (!(AcceptWord("NOMINVALUE") || AcceptWord("NOMAXVALUE") || AcceptWord("NOCACHE") ||
                     AcceptWord("NOCYCLE") || AcceptWord("NOORDER") || AcceptWord("ORDER"))) {
            break;
        }
    }
    // A descending sequence starts at -1 by default. This waits until the loop ends because START
    // WITH may come after INCREMENT BY; INCREMENT BY -1 alone gives start -1, while an explicit
    // start is kept.
    if (!s->sequence.startGiven && s->sequence.increment < 0) s->sequence.start = -1;
    return s;
}

StatementPtr Parser::CreateView(bool orReplace) {
    Advance();
    auto s = NewStatement(Statement::Kind::CreateView);
    s->orReplace = orReplace;
    s->target = DottedName();
    if (AcceptOp("(")) s->columns = ColumnList();
    ExpectWord("AS", 905, "missing keyword");
    s->query = QueryExpr();
    return s;
}

StatementPtr Parser::Drop() {
    Advance();
    auto s = NewStatement(Statement::Kind::Drop);
    for (const char* kind : {"TABLE", "INDEX", "SEQUENCE", "VIEW"})
        if (AcceptWord(kind)) s->objectKind = kind;
    if (s->objectKind.empty()) RaiseOracle(950, "invalid DROP option");
    s->target = DottedName();
    // CASCADE CONSTRAINTS and PURGE are accepted but leave no mark on the statement.
    if (AcceptWord("CASCADE")) ExpectWord("CONSTRAINTS", 905, "missing keyword");
    AcceptWord("PURGE");
    return s;
}

} // namespace db::sql
