// Form resources: the text that describes a screen's components, properties, SQL texts, captions and
// event handler names, in the style of a form file:
//
//     // What the screen is for.
//     object F_Exemplo: TF_Exemplo
//       Caption = 'Exemplo'#13'segunda linha'
//       OnCreate = FormCreate
//       object B_OK: TButton
//         Caption = '&OK'
//         Font.Style = [fsBold]
//         OnClick = B_OKClick
//       end
//       object Q_Exemplo: TQuery
//         SQL.Strings = ('select *' 'from dual')
//       end
//     end
//
// "inherited" instead of "object" changes what an ancestor's resource made. Values are integers, numbers,
// quoted texts ('' is a quote, #N a character, + joins), identifiers, sets [a, b], lists (a b) and
// collections < item ... end >. This file holds the parsed tree and the parser.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct ResourceProperty;

struct ResourceValue {
    enum class Kind { Integer, Float, String, Identifier, Set, List, Collection } kind = Kind::Integer;
    int64_t integer = 0;
    double number = 0;
    std::string text;                                      // String, Identifier, Set ("[a,b]")
    std::vector<ResourceValue> items;                      // List
    std::vector<std::vector<ResourceProperty>> collection; // Collection: each item's properties
};

struct ResourceProperty {
    std::string name; // may be dotted: Font.Color, SQL.Strings
    ResourceValue value;
    int line = 0;
};

struct ResourceObject {
    bool inherited = false;
    std::string name;
    std::string className;
    std::vector<ResourceProperty> properties;
    std::vector<ResourceObject> children;
    int line = 0;
};

// Parses a whole resource; a syntax error raises Exception "Form resource NAME, line N: ...".
ResourceObject ParseFormResource(std::string_view text, std::string_view resourceName);

// The root's class name as the resource's first line names it; empty when it names none.
std::string ResourceRootClass(std::string_view text);

} // namespace ui
