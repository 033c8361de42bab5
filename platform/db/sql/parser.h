// The recursive-descent parser behind Parse and ParseCondition (internal to the dialect).
#pragma once

#include "platform/db/sql/ast.h"
#include "platform/db/sql/token.h"

#include <string_view>
#include <vector>

namespace db::sql {

class Parser {
public:
    explicit Parser(std::string_view sql);

    StatementPtr Statement();
    ExprPtr Condition();
    // Raises ORA-00933 unless every token was read.
    void ExpectEnd();

    // How deep operands (in parentheses, function calls, signs, NOTs), sub-selects and PL/SQL blocks may nest.
    static constexpr int kMaxNesting = 255;

private:
    // One more level of nesting for the life of the object; past kMaxNesting it raises an error rather than
    // letting the recursion run the stack out.
    class Nesting {
    public:
        explicit Nesting(Parser& parser);
        ~Nesting() { --parser_.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Parser& parser_;
    };

    // Tokens
    const Token& Peek(size_t ahead = 0) const;
    const Token& Advance();
    bool AcceptWord(std::string_view word);
    bool AcceptOp(std::string_view op);
    void ExpectWord(std::string_view word, int code, std::string_view text);
    void ExpectOp(std::string_view op);
    void ExpectClose();
    bool AtIdentifier() const;
    Name Identifier();
    Names DottedName();
    std::optional<Name> OptionalAlias(bool allowAs);

    // Expressions (parser_expr.cpp)
    ExprPtr Expression();
    ExprPtr OrExpr();
    ExprPtr AndExpr();
    ExprPtr NotExpr();
    ExprPtr Comparison();
    ExprPtr Additive();
    ExprPtr Multiplicative();
    ExprPtr UnaryExpr();
    ExprPtr Primary();
    ExprPtr NamedPrimary();
    ExprPtr CaseExpr();
    ExprPtr Make(ExprKind kind, size_t begin);
    void Finish(Expr& e);

    // Queries (parser_query.cpp)
    QueryPtr QueryExpr();
    std::unique_ptr<QueryBlock> Block();
    // The items after ORDER (BY expected next) of a query or of an analytic call's window.
    std::vector<OrderItem> OrderItems();
    void FromList(QueryBlock& block);
    TableRef FromItem();
    bool StartsQuery() const;

    // Statements (parser_stmt.cpp)
    StatementPtr Insert();
    StatementPtr Update();
    StatementPtr Delete();
    StatementPtr Create();
    StatementPtr CreateTable(bool temporary);
    StatementPtr CreateIndex(bool unique);
    StatementPtr CreateSequence();
    StatementPtr CreateView(bool orReplace);
    StatementPtr Drop();
    StatementPtr SetRole();
    StatementPtr PlSqlBlock();
    StatementPtr PlSqlStatement();
    ColumnDef ColumnDefinition();
    void ColumnConstraints(ColumnDef& column);
    TableConstraint TableConstraintDef();
    Names ColumnList();
    std::string TypeText();
    void SkipStorageClauses();
    std::string RawPassword();

    std::string_view sql_;
    std::vector<Token> tokens_;
    size_t pos_ = 0;
    int depth_ = 0;
};

// A statement of that kind, empty.
StatementPtr NewStatement(Statement::Kind kind);

// Words that end an expression or a list and so are never taken for an alias.
bool IsReserved(std::string_view upperWord);

} // namespace db::sql
