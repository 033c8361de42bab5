// Parsing Oracle expressions and conditions, lowest precedence first (OR, AND, NOT, comparisons,
// + - ||, * /, signs, primaries).
#include "platform/db/errors.h"
#include "platform/db/sql/parser.h"

#include <algorithm>

namespace db::sql {

namespace {

// Holds the token helpers that the parser's methods share and the expression grammar built on
// them. Each precedence level calls the next tighter one for its operands and loops or recurses
// for its own operators, down to Primary, which returns to the top for parentheses, arguments and
// CASE parts. All of them advance the one position pos_ and look ahead before consuming, so a
// token that does not fit is left for the caller. Nodes come from Make and are completed by
// Finish, or are built by Binary; both record the source span and tree depth. Nesting is limited
// twice, during the recursion and on the finished tree.
const char* const kReserved[] = {
    "ALL",    "AND",      "ANY",     "AS",     "ASC",    "BETWEEN", "BY",     "CASE",   "CHECK",   "CONNECT",
    "CREATE", "CROSS",    "DEFAULT", "DELETE", "DESC",   "DISTINCT", "DROP",  "ELSE",   "END",     "EXISTS",
    "FOR",    "FROM",     "FULL",    "GROUP",  "HAVING", "IN",      "INNER",  "INSERT", "INTERSECT", "INTO",
    "IS",     "JOIN",     "LEFT",    "LIKE",   "MINUS",  "NOT",     "NULL",   "NULLS",  "OF",      "ON",
    "OR",     "ORDER",    "OUTER",   "PRIOR",  "RIGHT",  "SELECT",  "SET",    "START",  "THEN",    "UNION",
    "UNIQUE", "UPDATE",   "USING",   "VALUES", "WHEN",   "WHERE",   "WITH",
};

} // namespace

// Compares exactly, so the word must already be upper-cased.
bool IsReserved(std::string_view word) {
    return std::find(std::begin(kReserved), std::end(kReserved), word) != std::end(kReserved);
}

// Splits the whole text into tokens before parsing starts. sql_ is only a view, so the caller's
// text must outlive the parser wherever that view is used.
Parser::Parser(std::string_view sql) : sql_(sql), tokens_(Tokenize(sql)) {}

namespace {

[[noreturn]] void TooDeep() {
    throw EDBEngineError("SQL nested too deeply: more than " + std::to_string(Parser::kMaxNesting) +
                         " levels of parentheses, function calls, operators, sub-selects or blocks");
}

// The tree's depth, which the translation's recursion follows; a chain of operators deepens it too.
void Measure(Expr& e) {
    // Reads the depth stored in each child, so children must be finished before their parent. A
    // chain leans left: a + b + c has depth 3, and 254 operators over plain operands reach the
    // limit of 255.
    int below = 0;
    for (const ExprPtr& a : e.args) below = std::max(below, a->depth);
    for (const ExprPtr& a : e.partitionBy) below = std::max(below, a->depth);
    for (const OrderItem& o : e.windowOrder) below = std::max(below, o.expr->depth);
    e.depth = below + 1;
    if (e.depth > Parser::kMaxNesting) TooDeep();
}

} // namespace

Parser::Nesting::Nesting(Parser& parser) : parser_(parser) {
    if (++parser_.depth_ > kMaxNesting) {
        // The destructor does not run when a constructor throws, so the count is put back by hand.
        --parser_.depth_;
        TooDeep();
    }
}

// Looking past the end gives the last token again, so callers can peek ahead without checking
// bounds.
const Token& Parser::Peek(size_t ahead) const { return tokens_[std::min(pos_ + ahead, tokens_.size() - 1)]; }

const Token& Parser::Advance() {
    const Token& t = Peek();
    // The position stops at the last token; loops that skip tokens must therefore test for End
    // themselves.
    if (pos_ < tokens_.size() - 1) ++pos_;
    return t;
}

// Consumes the token only on a match, which lets callers try one alternative after another.
bool Parser::AcceptWord(std::string_view word) {
    if (!Peek().IsWord(word)) return false;
    Advance();
    return true;
}

bool Parser::AcceptOp(std::string_view op) {
    if (!Peek().IsOp(op)) return false;
    Advance();
    return true;
}

void Parser::ExpectWord(std::string_view word, int code, std::string_view text) {
    if (!AcceptWord(word)) RaiseOracle(code, text);
}

void Parser::ExpectOp(std::string_view op) {
    if (AcceptOp(op)) return;
    if (op == ")") RaiseOracle(907, "missing right parenthesis");
    if (op == "(") RaiseOracle(906, "missing left parenthesis");
    if (op == ",") RaiseOracle(917, "missing comma");
    if (op == "=") RaiseOracle(927, "missing equal sign");
    // Any operator without its own Oracle message falls back to ORA-00933.
    RaiseOracle(933, "SQL command not properly ended");
}

void Parser::ExpectClose() { ExpectOp(")"); }

void Parser::ExpectEnd() {
    if (Peek().kind == TokenKind::End) return;
    // A leftover semicolon gets its own error, ORA-00911, instead of the general one.
    if (Peek().IsOp(";")) RaiseOracle(911, "invalid character");
    RaiseOracle(933, "SQL command not properly ended");
}

bool Parser::AtIdentifier() const {
    const Token& t = Peek();
    return t.kind == TokenKind::QuotedName || (t.kind == TokenKind::Word && !IsReserved(t.text));
}

Name Parser::Identifier() {
    if (!AtIdentifier()) RaiseOracle(904, "invalid identifier");
    const Token& t = Advance();
    return Name{t.text, t.kind == TokenKind::QuotedName};
}

Names Parser::DottedName() {
    Names names{Identifier()};
    // Looks beyond the dot before taking it, so a dot followed by something other than a name
    // stays unread. Words after a dot are not checked against the reserved list.
    while (Peek().IsOp(".") && (Peek(1).kind == TokenKind::Word || Peek(1).kind == TokenKind::QuotedName)) {
        Advance();
        const Token& t = Advance();
        names.push_back(Name{t.text, t.kind == TokenKind::QuotedName});
    }
    return names;
}

std::optional<Name> Parser::OptionalAlias(bool allowAs) {
    // After AS a name is required, and a reserved word there raises ORA-00904. Without AS a
    // reserved word just means there is no alias, which keeps WHERE or ORDER from being taken as
    // one.
    if (allowAs && AcceptWord("AS")) return Identifier();
    if (AtIdentifier()) return Identifier();
    return std::nullopt;
}

ExprPtr Parser::Make(ExprKind kind, size_t begin) {
    auto e = std::make_unique<Expr>();
    e->kind = kind;
    e->begin = begin;
    return e;
}

// Ends the span at the last token consumed, so it must be called after the closing parenthesis or
// keyword is read and after all children are attached.
void Parser::Finish(Expr& e) {
    const Token& last = tokens_[pos_ > 0 ? pos_ - 1 : 0];
    e.end = last.offset + last.length;
    Measure(e);
}

ExprPtr Parser::Expression() { return OrExpr(); }
ExprPtr Parser::Condition() { return OrExpr(); }

namespace {

ExprPtr Binary(std::string op, ExprPtr left, ExprPtr right) {
    auto e = std::make_unique<Expr>();
    e->kind = ExprKind::Binary;
    e->text = std::move(op);
    // The span is taken from the operands before they are moved into args; afterwards left and
    // right are null.
    e->begin = left->begin;
    e->end = right->end;
    e->args.push_back(std::move(left));
    e->args.push_back(std::move(right));
    Measure(*e);
    return e;
}

} // namespace

ExprPtr Parser::OrExpr() {
    ExprPtr left = AndExpr();
    while (AcceptWord("OR")) left = Binary("OR", std::move(left), AndExpr());
    return left;
}

ExprPtr Parser::AndExpr() {
    ExprPtr left = NotExpr();
    while (AcceptWord("AND")) left = Binary("AND", std::move(left), NotExpr());
    return left;
}

ExprPtr Parser::NotExpr() {
    const size_t begin = Peek().offset;
    if (!AcceptWord("NOT")) return Comparison();
    // NOT recurses into itself without passing through UnaryExpr, so a run of NOTs needs its own
    // nesting count.
    const Nesting nesting(*this);
    ExprPtr e = Make(ExprKind::Unary, begin);
    e->text = "NOT";
    e->args.push_back(NotExpr());
    Finish(*e);
    return e;
}

// Reads at most one comparison, so they do not chain: in a = b = c the second equal sign is left
// unread. If no operator follows, the left operand is returned unchanged, which is how plain
// values pass through.
ExprPtr Parser::Comparison() {
    ExprPtr left = Additive();
    static const char* const ops[] = {"=", "<>", "<", ">", "<=", ">="};
    for (const char* op : ops)
        if (AcceptOp(op)) {
            // Quantified comparisons such as = ANY (...) are refused here.
            if (Peek().IsWord("ANY") || Peek().IsWord("ALL") || Peek().IsWord("SOME"))
                RaiseOracle(936, "missing expression");
            return Binary(op, std::move(left), Additive());
        }
    const size_t begin = left->begin;
    if (AcceptWord("IS")) {
        ExprPtr e = Make(ExprKind::IsNull, begin);
        e->negated = AcceptWord("NOT");
        ExpectWord("NULL", 908, "missing NULL keyword");
        e->args.push_back(std::move(left));
        Finish(*e);
        return e;
    }
    // NOT is taken only when LIKE, BETWEEN or IN follows it; any other NOT stays for the caller.
    const bool negated = Peek().IsWord("NOT") &&
                         (Peek(1).IsWord("LIKE") || Peek(1).IsWord("BETWEEN") || Peek(1).IsWord("IN"));
    if (negated) Advance();
    if (AcceptWord("LIKE")) {
        ExprPtr e = Make(ExprKind::Like, begin);
        e->negated = negated;
        e->args.push_back(std::move(left));
        e->args.push_back(Additive());
        if (AcceptWord("ESCAPE")) e->args.push_back(Additive());
        Finish(*e);
        return e;
    }
    if (AcceptWord("BETWEEN")) {
        ExprPtr e = Make(ExprKind::Between, begin);
        e->negated = negated;
        e->args.push_back(std::move(left));
        // The bounds are read as Additive so that the AND between them is left for ExpectWord. In
        // x BETWEEN 1 AND 5 AND y = 2, the second AND goes back to AndExpr.
        e->args.push_back(Additive());
        ExpectWord("AND", 905, "missing keyword");
        e->args.push_back(Additive());
        Finish(*e);
        return e;
    }
    if (AcceptWord("IN")) {
        ExpectOp("(");
        // The token after the parenthesis decides between a sub-select and a list of values. A row
        // on the left, as in (a, b) IN (...), stays a single Row node in args[0].
        ExprPtr e = Make(StartsQuery() ? ExprKind::InQuery : ExprKind::InList, begin);
        e->negated = negated;
        e->args.push_back(std::move(left));
        if (e->kind == ExprKind::InQuery) {
            e->query = QueryExpr();
        } else {
            do e->args.push_back(Expression());
            while (AcceptOp(","));
        }
        ExpectClose();
        Finish(*e);
        return e;
    }
    return left;
}

ExprPtr Parser::Additive() {
    ExprPtr left = Multiplicative();
    for (;;) {
        // Wrapping the tree built so far makes the operators left-associative: a - b - c becomes
        // (a - b) - c. Concatenation shares this level with plus and minus.
        if (AcceptOp("+")) left = Binary("+", std::move(left), Multiplicative());
        else if (AcceptOp("-")) left = Binary("-", std::move(left), Multiplicative());
        else if (AcceptOp("||")) left = Binary("||", std::move(left), Multiplicative());
        else return left;
    }
}

ExprPtr Parser::Multiplicative() {
    ExprPtr left = UnaryExpr();
    for (;;) {
        if (AcceptOp("*")) left = Binary("*", std::move(left), UnaryExpr());
        else if (AcceptOp("/")) left = Binary("/", std::move(left), UnaryExpr());
        else return left;
    }
}

ExprPtr Parser::UnaryExpr() {
    // Operands pass through here, including those inside parentheses, calls and CASE, so this is
    // where expression recursion is counted. ((a)) reaches three levels.
    const Nesting nesting(*this);
    const size_t begin = Peek().offset;
    for (const char* sign : {"-", "+"})
        if (AcceptOp(sign)) {
            ExprPtr e = Make(ExprKind::Unary, begin);
            e->text = sign;
            // A sign binds tighter than * and /, so -a * b is (-a) * b. A negative literal is a
            // Unary node over a Number, not a negative Number.
            e->args.push_back(UnaryExpr());
            Finish(*e);
            return e;
        }
    return Primary();
}

ExprPtr Parser::Primary() {
    const Token& t = Peek();
    const size_t begin = t.offset;
    ExprPtr e;
    switch (t.kind) {
    case TokenKind::Number: e = Make(ExprKind::Number, begin); e->text = Advance().text; break;
    case TokenKind::String: e = Make(ExprKind::String, begin); e->text = Advance().text; break;
    case TokenKind::Bind: e = Make(ExprKind::Bind, begin); e->text = Advance().text; break;
    // A quoted name skips the keyword tests below, so "LEVEL" in quotes can still be a column.
    case TokenKind::QuotedName: return NamedPrimary();
    case TokenKind::Word:
        if (t.text == "NULL") {
            Advance();
            e = Make(ExprKind::Null, begin);
        } else if (t.text == "CASE") {
            return CaseExpr();
        } else if (t.text == "EXISTS") {
            Advance();
            // NOT EXISTS reaches this point with NOT already consumed by NotExpr, so it becomes a
            // Unary NOT over this node and negated stays false.
            e = Make(ExprKind::Exists, begin);
            ExpectOp("(");
            e->query = QueryExpr();
            ExpectClose();
        } else if (t.text == "PRIOR" || t.text == "LEVEL") {
            // LEVEL is not in the reserved list, so without this test it would be parsed as an
            // ordinary column.
            RaiseOracle(936, "missing expression");
        } else if (IsReserved(t.text)) {
            RaiseOracle(936, "missing expression");
        } else {
            return NamedPrimary();
        }
        break;
    case TokenKind::Operator:
        if (t.text != "(") RaiseOracle(936, "missing expression");
        Advance();
        if (StartsQuery()) {
            e = Make(ExprKind::Subquery, begin);
            e->query = QueryExpr();
        } else {
            ExprPtr first = Expression();
            // A comma turns the parentheses into a row; a single expression is returned itself,
            // with no node for the parentheses.
            if (Peek().IsOp(",")) {
                e = Make(ExprKind::Row, begin);
                e->args.push_back(std::move(first));
                while (AcceptOp(",")) e->args.push_back(Expression());
            } else {
                ExpectClose();
                // Keep the parentheses in the span so that default column names read as written.
                first->begin = begin;
                // Finishing again after the closing parenthesis moves the end of the span over it;
                // the depth does not change.
                Finish(*first);
                return first;
            }
        }
        ExpectClose();
        break;
    case TokenKind::End: RaiseOracle(936, "missing expression");
    }
    Finish(*e);
    return e;
}

ExprPtr Parser::NamedPrimary() {
    const size_t begin = Peek().offset;
    Names names{Identifier()};
    while (Peek().IsOp(".")) {
        Advance();
        if (AcceptOp("*")) {
            ExprPtr star = Make(ExprKind::Star, begin);
            star->names = std::move(names);
            Finish(*star);
            return star;
        }
        const Token& part = Advance();
        // Reserved words are allowed after a dot, unlike in the first part, which goes through
        // Identifier.
        if (part.kind != TokenKind::Word && part.kind != TokenKind::QuotedName) RaiseOracle(904, "invalid identifier");
        names.push_back(Name{part.text, part.kind == TokenKind::QuotedName});
    }
    if (AcceptOp("(")) {
        ExprPtr call = Make(ExprKind::Call, begin);
        call->names = std::move(names);
        if (AcceptOp("*")) {
            call->star = true;
        } else if (!Peek().IsOp(")")) {
            // UNIQUE is treated as DISTINCT, and ALL is dropped because it is the default.
            if (AcceptWord("DISTINCT") || AcceptWord("UNIQUE")) call->distinct = true;
            else AcceptWord("ALL");
            do call->args.push_back(Expression());
            while (AcceptOp(","));
        }
        ExpectClose();
        // OVER is not reserved, so it counts as a window only when a parenthesis follows;
        // otherwise it is left unread and may serve as an alias.
        if (Peek().IsWord("OVER") && Peek(1).IsOp("(")) {
            Advance();
            Advance();
            call->over = true;
            if (AcceptWord("PARTITION")) {
                ExpectWord("BY", 924, "missing BY keyword");
                do call->partitionBy.push_back(Expression());
                while (AcceptOp(","));
            }
            // Both window parts are optional, so OVER () sets over and leaves the two lists empty.
            if (AcceptWord("ORDER")) call->windowOrder = OrderItems();
            ExpectClose();
        }
        Finish(*call);
        return call;
    }
    ExprPtr column = Make(ExprKind::Column, begin);
    column->names = std::move(names);
    // The outer join mark is matched as one operator token. It is tested after the call check, so
    // only columns can carry it.
    if (AcceptOp("(+)")) column->outerJoin = true;
    Finish(*column);
    return column;
}

// Stores all parts flat in args. CASE x WHEN 1 THEN 'a' ELSE 'b' END gives x, 1, 'a', 'b', and
// readers need hasOperand and hasElse to tell the first and last entries from the WHEN/THEN pairs.
ExprPtr Parser::CaseExpr() {
    ExprPtr e = Make(ExprKind::Case, Peek().offset);
    Advance();
    if (!Peek().IsWord("WHEN")) {
        e->hasOperand = true;
        e->args.push_back(Expression());
    }
    // At least one WHEN is required, even after an operand.
    if (!Peek().IsWord("WHEN")) RaiseOracle(905, "missing keyword");
    while (AcceptWord("WHEN")) {
        e->args.push_back(Expression());
        ExpectWord("THEN", 905, "missing keyword");
        e->args.push_back(Expression());
    }
    if (AcceptWord("ELSE")) {
        e->hasElse = true;
        e->args.push_back(Expression());
    }
    ExpectWord("END", 905, "missing keyword");
    Finish(*e);
    return e;
}

ExprPtr ParseCondition(std::string_view text) {
    Parser parser(text);
    ExprPtr e = parser.Condition();
    // Without this check, text left after a valid condition would be ignored silently.
    parser.ExpectEnd();
    return e;
}

} // namespace db::sql
