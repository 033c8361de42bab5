// The Oracle SQL tokenizer: words, quoted names, string literals, numbers, bind names, operators; comments
// are dropped, so that nothing inside a comment or a literal is ever taken for SQL.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace db::sql {

enum class TokenKind {
    Word,        // unquoted identifier or keyword; text upper-cased
    QuotedName,  // "Name"; text without the quotes, case kept
    String,      // 'text'; text unescaped
    Number,      // 12, 1.5, .5, 1E3
    Bind,        // :name or :1; text is the name as written (names match without regard to case)
    Operator,    // = <> != ^= < > <= >= + - * / || ( ) , . ; : := (+) %
    End,
};

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;
    size_t offset = 0;  // byte offset of the token in the source
    size_t length = 0;  // bytes of source the token spans

    bool Is(TokenKind k, std::string_view t) const { return kind == k && text == t; }
    bool IsWord(std::string_view t) const { return Is(TokenKind::Word, t); }
    bool IsOp(std::string_view t) const { return Is(TokenKind::Operator, t); }
};

// Splits Oracle SQL into tokens, ending with an End token. A literal, quoted name or comment left open
// and a character that SQL does not use raise EDBEngineError with Oracle's text.
std::vector<Token> Tokenize(std::string_view sql);

// The distinct bind names of a text in order of first use ("::" is a literal colon, not a bind). Never
// fails: scanning stops at the first fault, which running the text reports.
std::vector<std::string> BindNames(std::string_view sql);

} // namespace db::sql
