// Tokenizing Oracle SQL.
#include "platform/db/sql/token.h"

#include "platform/db/errors.h"
#include "platform/rtl/text.h"

#include <cctype>
#include <mutex>
#include <unordered_map>

namespace db::sql {

namespace {

// Cuts SQL text into tokens in one pass from left to right. Scanner::Next skips blanks and
// comments, picks a reader by the first character, and takes the token's length from how far the
// reader moved p_. Tokenize runs the scanner to the end and adds an End token, while BindNames
// keeps only the distinct bind names and caches them by text under a mutex. Bytes from 0x80 up
// count as letters, so UTF-8 names stay whole.
bool IsWordStart(unsigned char c) { return std::isalpha(c) || c >= 0x80; }
bool IsWordChar(unsigned char c) { return std::isalnum(c) || c == '_' || c == '$' || c == '#' || c >= 0x80; }

// Holds a view of the text and not a copy, so the text must outlive the scanner. p_ is the next
// unread byte and only moves forward.
class Scanner {
public:
    explicit Scanner(std::string_view sql) : s_(sql) {}

    // False at the end of the text; raises on a fault.
    bool Next(Token& t) {
        SkipBlanksAndComments();
        if (p_ >= s_.size()) return false;
        // Callers pass the same Token again and again, and Tokenize has moved the last one away,
        // so each scan starts from a fresh one.
        t = Token{};
        t.offset = p_;
        // Unsigned, because a negative char would fail the 0x80 test and is not a valid argument
        // to isalpha and isdigit.
        const unsigned char c = s_[p_];
        if (IsWordStart(c)) {
            Word(t);
        } else if (std::isdigit(c) || (c == '.' && p_ + 1 < s_.size() && std::isdigit((unsigned char)s_[p_ + 1]))) {
            NumberToken(t);
        } else if (c == '\'') {
            t.kind = TokenKind::String;
            t.text = Quoted('\'', 1756, "quoted string not properly terminated");
        } else if (c == '"') {
            t.kind = TokenKind::QuotedName;
            t.text = Quoted('"', 1740, "missing double quote in identifier");
            if (t.text.empty()) RaiseOracle(1741, "illegal zero-length identifier");
        } else if (c == ':') {
            Colon(t);
        } else {
            OperatorToken(t);
        }
        // Measured in the source, quotes included: 'it''s' has length 7 while its text is the 4
        // characters it's.
        t.length = p_ - t.offset;
        return true;
    }

private:
    void SkipBlanksAndComments() {
        while (p_ < s_.size()) {
            const unsigned char c = s_[p_];
            if (std::isspace(c)) {
                ++p_;
            } else if (c == '-' && At(1) == '-') {
                while (p_ < s_.size() && s_[p_] != '\n') ++p_;
            } else if (c == '/' && At(1) == '*') {
                const size_t end = s_.find("*/", p_ + 2);
                if (end == std::string_view::npos) RaiseOracle(1742, "comment not properly terminated");
                p_ = end + 2;
            } else {
                break;
            }
        }
    }

    // Gives a null character past the end, which lets the callers look ahead without checking
    // bounds.
    char At(size_t ahead) const { return p_ + ahead < s_.size() ? s_[p_ + ahead] : '\0'; }

    void Word(Token& t) {
        const size_t start = p_;
        while (p_ < s_.size() && IsWordChar(s_[p_])) ++p_;
        t.kind = TokenKind::Word;
        t.text = rtl::UpperCase(s_.substr(start, p_ - start));
    }

    void NumberToken(Token& t) {
        const size_t start = p_;
        while (std::isdigit((unsigned char)At(0))) ++p_;
        // A point followed by another point is left alone, so 1..10 yields the number 1 first. A
        // trailing point, as in 1., belongs to the number.
        if (At(0) == '.' && At(1) != '.') {
            ++p_;
            while (std::isdigit((unsigned char)At(0))) ++p_;
        }
        if ((At(0) == 'e' || At(0) == 'E') &&
            (std::isdigit((unsigned char)At(1)) || ((At(1) == '+' || At(1) == '-') && std::isdigit((unsigned char)At(2))))) {
            // Skips the E and the character after it, a sign or the first digit; the loop takes
            // the rest. Without a digit the E starts a word, so 1EM gives 1 and EM.
            p_ += 2;
            while (std::isdigit((unsigned char)At(0))) ++p_;
        }
        t.kind = TokenKind::Number;
        t.text = std::string(s_.substr(start, p_ - start));
    }

    // Expects p_ on the opening quote and leaves it behind the closing one. A doubled quote stands
    // for one quote character; the caller supplies the error for text that ends first.
    std::string Quoted(char quote, int code, const char* text) {
        std::string out;
        ++p_;
        for (;;) {
            if (p_ >= s_.size()) RaiseOracle(code, text);
            const char c = s_[p_++];
            if (c != quote) {
                out += c;
            } else if (At(0) == quote) {
                out += quote;
                ++p_;
            } else {
                return out;
            }
        }
    }

    void Colon(Token& t) {
        ++p_;
        if (At(0) == ':') {  // a literal colon
            ++p_;
            t.kind = TokenKind::Operator;
            t.text = ":";
        } else if (At(0) == '=') {
            ++p_;
            t.kind = TokenKind::Operator;
            t.text = ":=";
        } else if (At(0) == '"') {
            t.kind = TokenKind::Bind;
            t.text = Quoted('"', 1740, "missing double quote in identifier");
        } else if (IsWordChar(At(0))) {
            // The test is IsWordChar and not IsWordStart, so that :1 is a bind too. Unlike a word,
            // the name keeps its case.
            const size_t start = p_;
            while (p_ < s_.size() && IsWordChar(s_[p_])) ++p_;
            t.kind = TokenKind::Bind;
            t.text = std::string(s_.substr(start, p_ - start));
        } else {
            t.kind = TokenKind::Operator;
            t.text = ":";
        }
    }

    void OperatorToken(Token& t) {
        static const char* const twoChar[] = {"<>", "!=", "^=", "~=", "<=", ">=", "||"};
        t.kind = TokenKind::Operator;
        if (s_[p_] == '(') {
            // "(+)" with blanks allowed inside marks an outer-joined column.
            size_t q = p_ + 1;
            while (q < s_.size() && std::isspace((unsigned char)s_[q])) ++q;
            // p_ has not moved yet, so when the plus or the closing parenthesis is missing, the
            // text falls through: (+5) gives (, +, 5 and ).
            if (q < s_.size() && s_[q] == '+') {
                size_t r = q + 1;
                while (r < s_.size() && std::isspace((unsigned char)s_[r])) ++r;
                if (r < s_.size() && s_[r] == ')') {
                    p_ = r + 1;
                    t.text = "(+)";
                    return;
                }
            }
        }
        // Pairs are tried before single characters, or <= would come out as < and =. The spellings
        // of not-equal fold into <>, so later code has one to test for.
        for (const char* op : twoChar)
            if (s_.substr(p_, 2) == op) {
                p_ += 2;
                t.text = op;
                if (t.text == "!=" || t.text == "^=" || t.text == "~=") t.text = "<>";
                return;
            }
        static const std::string_view single = "=<>+-*/(),.;%@";
        if (single.find(s_[p_]) == std::string_view::npos) RaiseOracle(911, "invalid character");
        t.text = std::string(1, s_[p_++]);
    }

    std::string_view s_;
    size_t p_ = 0;
};

} // namespace

std::vector<Token> Tokenize(std::string_view sql) {
    std::vector<Token> tokens;
    Scanner scanner(sql);
    Token t;
    while (scanner.Next(t)) tokens.push_back(std::move(t));
    Token end;
    end.offset = sql.size();
    tokens.push_back(end);
    return tokens;
}

std::vector<std::string> BindNames(std::string_view sql) {
    // Queries made for one statement scan the same few texts again and again.
    static std::mutex mutex;
    static std::unordered_map<std::string, std::vector<std::string>> known;
    {
        std::lock_guard lock(mutex);
        const auto found = known.find(std::string(sql));
        // The list is copied while the lock is still held, since another thread may clear the map.
        if (found != known.end()) return found->second;
    }
    std::vector<std::string> names;
    Scanner scanner(sql);
    Token t;
    try {
        while (scanner.Next(t)) {
            if (t.kind != TokenKind::Bind) continue;
            bool seen = false;
            // Compares without regard to case and keeps the first spelling, so :Id and :ID give
            // the one name Id.
            for (const std::string& n : names) seen = seen || rtl::SameText(n, t.text);
            if (!seen) names.push_back(t.text);
        }
    } catch (const rtl::Exception&) {
        // The statement's own run reports the fault.
    }
    std::lock_guard lock(mutex);
    // Emptying the whole map keeps it at 2000 texts or fewer. Scanning ran without the lock, so
    // another thread may have stored this text meanwhile; emplace then leaves that entry as it is.
    if (known.size() >= 2000) known.clear();
    known.emplace(std::string(sql), names);
    return names;
}

} // namespace db::sql
