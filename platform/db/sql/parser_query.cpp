// Parsing queries: SELECT blocks, FROM lists with joins, set operators and ORDER BY.
#include "platform/db/errors.h"
#include "platform/db/sql/parser.h"

namespace db::sql {

// Builds query trees by recursive descent. QueryExpr collects the terms of a set expression, Block
// reads one SELECT, and FromList and FromItem read its sources, coming back to QueryExpr for a
// subquery. They share one token position, so the order of the Accept and Expect calls is the
// grammar itself. StartsQuery only peeks past opening parentheses, so a caller can choose its
// branch before anything is consumed.
bool Parser::StartsQuery() const {
    size_t ahead = 0;
    while (Peek(ahead).IsOp("(")) ++ahead;
    return Peek(ahead).IsWord("SELECT");
}

QueryPtr Parser::QueryExpr() {
    // Held for the whole call, because parentheses and subqueries recurse back into QueryExpr.
    const Nesting nesting(*this);
    auto query = std::make_unique<Query>();
    std::string op;
    for (;;) {
        Query::Term term;
        // The first term has an empty op and each later one the operator before it: A UNION B
        // MINUS C gives an empty op, UNION, MINUS. The list is flat and in source order, with no
        // precedence applied.
        term.op = op;
        if (AcceptOp("(")) {
            term.nested = QueryExpr();
            ExpectClose();
        } else {
            term.block = Block();
        }
        query->terms.push_back(std::move(term));
        if (AcceptWord("UNION")) op = AcceptWord("ALL") ? "UNION ALL" : "UNION";
        else if (AcceptWord("MINUS")) op = "MINUS";
        else if (AcceptWord("INTERSECT")) op = "INTERSECT";
        else break;
    }
    // Read after the loop, so the ordering belongs to the whole set expression and not to its last
    // block. A parenthesized term takes its own ORDER BY in the recursive call.
    if (AcceptWord("ORDER")) query->orderBy = OrderItems();
    if (AcceptWord("FOR")) {
        // Locks are the engine's own affair: FOR UPDATE [OF columns] [NOWAIT | WAIT n] changes nothing here.
        ExpectWord("UPDATE", 905, "missing keyword");
        if (AcceptWord("OF")) {
            do DottedName();
            while (AcceptOp(","));
        }
        if (!AcceptWord("NOWAIT") && AcceptWord("WAIT")) Advance();
    }
    return query;
}

std::vector<OrderItem> Parser::OrderItems() {
    ExpectWord("BY", 924, "missing BY keyword");
    std::vector<OrderItem> items;
    do {
        OrderItem item;
        item.expr = Expression();
        if (AcceptWord("DESC")) item.descending = true;
        else AcceptWord("ASC");
        if (AcceptWord("NULLS")) {
            if (AcceptWord("FIRST")) item.nulls = "FIRST";
            else if (AcceptWord("LAST")) item.nulls = "LAST";
            else RaiseOracle(905, "missing keyword");
        }
        items.push_back(std::move(item));
    } while (AcceptOp(","));
    return items;
}

std::unique_ptr<QueryBlock> Parser::Block() {
    ExpectWord("SELECT", 928, "missing SELECT keyword");
    auto block = std::make_unique<QueryBlock>();
    if (AcceptWord("DISTINCT") || AcceptWord("UNIQUE")) block->distinct = true;
    else AcceptWord("ALL");
    do {
        SelectItem item;
        if (Peek().IsOp("*")) {
            item.expr = std::make_unique<Expr>();
            item.expr->kind = ExprKind::Star;
            item.expr->begin = Advance().offset;
        } else {
            item.expr = Expression();
        }
        // The test is on the kind and not on the branch taken above, so a star that Expression
        // returns goes without an alias too.
        if (item.expr->kind != ExprKind::Star) item.alias = OptionalAlias(true);
        block->items.push_back(std::move(item));
    } while (AcceptOp(","));
    ExpectWord("FROM", 923, "FROM keyword not found where expected");
    FromList(*block);
    if (AcceptWord("WHERE")) block->where = Condition();
    if (Peek().IsWord("CONNECT") || Peek().IsWord("START")) RaiseOracle(933, "SQL command not properly ended");
    if (AcceptWord("GROUP")) {
        ExpectWord("BY", 924, "missing BY keyword");
        do block->groupBy.push_back(Expression());
        while (AcceptOp(","));
    }
    if (AcceptWord("HAVING")) block->having = Condition();
    return block;
}

void Parser::FromList(QueryBlock& block) {
    block.from.push_back(FromItem());
    for (;;) {
        std::string join;
        // A comma leaves join empty, and the item is then added without looking for ON.
        if (AcceptOp(",")) {
        } else if (AcceptWord("JOIN")) {
            join = "JOIN";
        } else if (AcceptWord("INNER")) {
            ExpectWord("JOIN", 905, "missing keyword");
            join = "JOIN";
        } else if (AcceptWord("CROSS")) {
            ExpectWord("JOIN", 905, "missing keyword");
            join = "CROSS JOIN";
        } else if (AcceptWord("LEFT")) {
            AcceptWord("OUTER");
            ExpectWord("JOIN", 905, "missing keyword");
            join = "LEFT JOIN";
        } else if (Peek().IsWord("RIGHT") || Peek().IsWord("FULL")) {
            RaiseOracle(933, "SQL command not properly ended");
        } else {
            return;
        }
        TableRef item = FromItem();
        item.join = join;
        // INNER JOIN has become JOIN by now, so these two values cover the forms that must have a
        // condition; CROSS JOIN and the comma skip it.
        if (join == "JOIN" || join == "LEFT JOIN") {
            ExpectWord("ON", 905, "missing keyword");
            item.on = Condition();
        }
        block.from.push_back(std::move(item));
    }
}

TableRef Parser::FromItem() {
    TableRef item;
    if (AcceptOp("(")) {
        // After the parenthesis only a query will do, though it may have more parentheses of its
        // own, as in ((SELECT ...)). A parenthesized table or join raises ORA-00903.
        if (!StartsQuery()) RaiseOracle(903, "invalid table name");
        item.query = QueryExpr();
        ExpectClose();
    } else {
        if (!AtIdentifier()) RaiseOracle(903, "invalid table name");
        item.table = DottedName();
        // One or two parts are accepted, T or HR.T; a third part raises.
        if (item.table.size() > 2) RaiseOracle(933, "SQL command not properly ended");
    }
    item.alias = OptionalAlias(false);
    return item;
}

} // namespace db::sql
