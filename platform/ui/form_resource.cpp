// The parser of form resources.
#include "platform/ui/form_resource.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/text.h"

#include <cctype>
#include <charconv>

namespace ui {

namespace {

// Turns the text of a form into a tree of objects, properties and values by recursive descent.
// Lexer holds one token of lookahead: the parse functions look at it to choose a branch and take
// it to move on, so each leaves the first token it did not use as the current one. ParseObject
// reads the properties and then the nested objects, while ParseValue and ParseProperties call each
// other for collections. Syntax errors leave as an exception carrying the resource name and a
// line.
struct Token {
    enum class Kind { End, Name, Integer, Float, String, Symbol } kind = Kind::End;
    std::string text;
    int line = 1;
};

class Lexer {
public:
    // Reads the first token at once, so Peek is valid from the start. Both views are kept, not
    // copied, and must outlive the lexer.
    Lexer(std::string_view text, std::string_view resource) : text_(text), resource_(resource) { Next(); }
    const Token& Peek() const { return token_; }
    Token Take() {
        Token t = token_;
        Next();
        return t;
    }
    [[noreturn]] void Fail(const std::string& problem, int line) const {
        throw rtl::Exception("Form resource " + std::string(resource_) + ", line " + std::to_string(line) + ": " +
                             problem);
    }
    // Reports the line of the current token, the one looked at but not yet taken.
    [[noreturn]] void Fail(const std::string& problem) const { Fail(problem, token_.line); }
    bool IsSymbol(char c) const { return token_.kind == Token::Kind::Symbol && token_.text[0] == c; }
    // A quoted 'end' is a String token and so never matches a word.
    bool IsWord(std::string_view w) const { return token_.kind == Token::Kind::Name && rtl::SameText(token_.text, w); }
    void Expect(char c) {
        if (!IsSymbol(c)) Fail(std::string("expected '") + c + "'" + Found());
        Next();
    }
    std::string ExpectName() {
        if (token_.kind != Token::Kind::Name) Fail("expected a name" + Found());
        return Take().text;
    }
    std::string Found() const {
        return token_.kind == Token::Kind::End ? " at the end" : " before '" + token_.text + "'";
    }

private:
    void SkipBlanks() {
        for (;;) {
            while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) {
                if (text_[pos_] == '\n') ++line_;
                ++pos_;
            }
            // At the end of the text substr gives an empty view, so this also ends the loop there.
            // A comment's newline is left for the loop above, which counts it.
            if (text_.substr(pos_, 2) != "//") return;
            while (pos_ < text_.size() && text_[pos_] != '\n')
                ++pos_;
        }
    }
    void Next() {
        SkipBlanks();
        // Stays as it is when nothing is left, so further calls keep giving End.
        token_ = Token{Token::Kind::End, "", line_};
        if (pos_ >= text_.size()) return;
        const char c = text_[pos_];
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            const size_t start = pos_;
            // Dots belong to the name, so Font.Style is one token.
            while (pos_ < text_.size() &&
                   (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_' || text_[pos_] == '.'))
                ++pos_;
            token_ = {Token::Kind::Name, std::string(text_.substr(start, pos_ - start)), line_};
        } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                   (c == '-' && pos_ + 1 < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_ + 1])))) {
            const size_t start = pos_++;
            bool real = false;
            while (pos_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[pos_])) ||
                                           text_[pos_] == '.' || text_[pos_] == 'e' || text_[pos_] == 'E')) {
                // A dot or an exponent letter makes the number a Float: 12 is an Integer, 1.5 a
                // Float.
                real |= !std::isdigit(static_cast<unsigned char>(text_[pos_]));
                ++pos_;
            }
            token_ = {real ? Token::Kind::Float : Token::Kind::Integer, std::string(text_.substr(start, pos_ - start)),
                      line_};
        } else if (c == '\'' || c == '#') {
            // The initializers run in order, so a text continued over several lines gets the line
            // where it ends.
            token_ = {Token::Kind::String, ReadString(), line_};
        } else {
            token_ = {Token::Kind::Symbol, std::string(1, c), line_};
            ++pos_;
        }
    }
    // Quoted parts and #N characters, joined; '+' between parts continues the text.
    std::string ReadString() {
        std::string out;
        // Each round reads one part: 'Exemplo'#13'segunda linha' takes three rounds and comes out
        // as one text with character 13 in the middle. Errors pass line_ themselves, since token_
        // still holds the line where the text began.
        for (;;) {
            if (pos_ < text_.size() && text_[pos_] == '\'') {
                ++pos_;
                for (;;) {
                    if (pos_ >= text_.size() || text_[pos_] == '\n') Fail("unterminated text", line_);
                    if (text_[pos_] == '\'') {
                        // A doubled quote stands for one: 'it''s' gives it's.
                        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
                            out += '\'';
                            pos_ += 2;
                            continue;
                        }
                        ++pos_;
                        break;
                    }
                    out += text_[pos_++];
                }
            } else if (pos_ < text_.size() && text_[pos_] == '#') {
                const size_t start = ++pos_;
                while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])))
                    ++pos_;
                unsigned code = 0;
                std::from_chars(text_.data() + start, text_.data() + pos_, code);
                if (pos_ == start) Fail("expected a character number after '#'", line_);
                out += rtl::CharToUtf8(static_cast<char32_t>(code));
            } else {
                // Without a '+' the text ends here, and position and line go back to before the
                // blanks, so the next SkipBlanks counts their newlines just once. In ('select *'
                // 'from dual') the blank therefore separates two list items.
                const size_t keep = pos_;
                const int keepLine = line_;
                SkipBlanks();
                if (pos_ < text_.size() && text_[pos_] == '+') {
                    ++pos_;
                    SkipBlanks();
                    if (pos_ < text_.size() && (text_[pos_] == '\'' || text_[pos_] == '#')) continue;
                    Fail("expected a text after '+'", line_);
                }
                pos_ = keep;
                line_ = keepLine;
                return out;
            }
        }
    }

    std::string_view text_;
    std::string_view resource_;
    size_t pos_ = 0;
    int line_ = 1;
    Token token_;
};

std::vector<ResourceProperty> ParseProperties(Lexer& in, bool inItem);

ResourceValue ParseValue(Lexer& in) {
    ResourceValue v;
    // A reference to the lexer's current token: after a Take it shows the following one, so the
    // branches use what Take returns.
    const Token& t = in.Peek();
    switch (t.kind) {
    case Token::Kind::Integer:
        v.kind = ResourceValue::Kind::Integer;
        v.integer = std::stoll(in.Take().text);
        return v;
    case Token::Kind::Float:
        v.kind = ResourceValue::Kind::Float;
        v.number = std::stod(in.Take().text);
        return v;
    case Token::Kind::String:
        v.kind = ResourceValue::Kind::String;
        v.text = in.Take().text;
        return v;
    case Token::Kind::Name:
        // Words such as True and the names of event handlers all become identifiers; nothing here
        // tells them apart.
        v.kind = ResourceValue::Kind::Identifier;
        v.text = in.Take().text;
        return v;
    case Token::Kind::Symbol:
        break;
    case Token::Kind::End:
        in.Fail("expected a value at the end");
    }
    if (in.IsSymbol('[')) {
        in.Take();
        v.kind = ResourceValue::Kind::Set;
        v.text = "[";
        while (!in.IsSymbol(']')) {
            // A length over 1 means a member was already added, so a comma is due. [fsBold,
            // fsItalic] grows from "[" through "[fsBold" to "[fsBold,fsItalic]", losing the blank.
            if (v.text.size() > 1) in.Expect(',');
            v.text += (v.text.size() > 1 ? "," : "") + in.ExpectName();
        }
        in.Take();
        v.text += "]";
    } else if (in.IsSymbol('(')) {
        in.Take();
        v.kind = ResourceValue::Kind::List;
        while (!in.IsSymbol(')')) {
            // ParseValue would fail here too, but its message would speak of a missing value
            // instead of the parenthesis.
            if (in.Peek().kind == Token::Kind::End) in.Fail("expected ')' at the end");
            v.items.push_back(ParseValue(in));
        }
        in.Take();
    } else if (in.IsSymbol('<')) {
        in.Take();
        v.kind = ResourceValue::Kind::Collection;
        while (!in.IsSymbol('>')) {
            if (!in.IsWord("item")) in.Fail("expected 'item'" + in.Found());
            in.Take();
            v.collection.push_back(ParseProperties(in, true));
            // ParseProperties returns from an item only at "end", so the word needs no check.
            in.Take(); // end
        }
        in.Take();
    } else if (in.IsSymbol('{')) {
        in.Fail("binary data is not supported");
    } else {
        in.Fail("expected a value" + in.Found());
    }
    return v;
}

// Properties up to the next "object", "inherited" or "end" (only "end" inside a collection item).
std::vector<ResourceProperty> ParseProperties(Lexer& in, bool inItem) {
    std::vector<ResourceProperty> out;
    for (;;) {
        // The closing word stays current for the caller to take. At the end of the text ExpectName
        // fails, so the loop cannot run on.
        if (in.IsWord("end")) return out;
        if (!inItem && (in.IsWord("object") || in.IsWord("inherited"))) return out;
        ResourceProperty p;
        p.line = in.Peek().line;
        p.name = in.ExpectName();
        in.Expect('=');
        p.value = ParseValue(in);
        out.push_back(std::move(p));
    }
}

ResourceObject ParseObject(Lexer& in) {
    ResourceObject o;
    o.line = in.Peek().line;
    if (in.IsWord("inherited"))
        o.inherited = true;
    else if (!in.IsWord("object"))
        in.Fail("expected 'object' or 'inherited'" + in.Found());
    in.Take();
    o.name = in.ExpectName();
    in.Expect(':');
    o.className = in.ExpectName();
    o.properties = ParseProperties(in, false);
    // Once a nested object has been read, only another one or "end" may follow, so a property
    // after a child is an error.
    while (!in.IsWord("end"))
        o.children.push_back(ParseObject(in));
    in.Take();
    return o;
}

} // namespace

ResourceObject ParseFormResource(std::string_view text, std::string_view resourceName) {
    Lexer in(text, resourceName);
    ResourceObject root = ParseObject(in);
    if (in.Peek().kind != Token::Kind::End) in.Fail("text after the root object's end");
    return root;
}

// Reads only the head, "object NAME: CLASS", and the one token the lexer looks ahead, so the rest
// of the text is not checked. A syntax error in that part gives an empty result instead of an
// exception, which lets a search over many resources go on past it.
std::string ResourceRootClass(std::string_view text) {
    try {
        Lexer in(text, "");
        if (!in.IsWord("object") && !in.IsWord("inherited")) return {};
        in.Take();
        in.ExpectName();
        in.Expect(':');
        return in.ExpectName();
    } catch (const rtl::Exception&) {
        return {};
    }
}

} // namespace ui
