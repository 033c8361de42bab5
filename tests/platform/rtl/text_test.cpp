// Text on characters and the Windows-1252 code page.
#include "platform/rtl/text.h"
#include "platform/rtl/utf8_bytes.h"

#include <gtest/gtest.h>

namespace {

using namespace rtl;

// Checks text functions that take UTF-8 and count in characters from 1, then trimming, case, digit
// parsing, the handling of bad bytes, and conversion to and from Windows-1252. Positions and
// lengths are in characters, so an accented letter of two bytes counts once. Out-of-range
// arguments are clipped and raise no error, and Pos answers 0 when nothing is found.
TEST(Text, CountsCharactersNotBytes) {
    EXPECT_EQ(Length("São Paulo"), 9);
    EXPECT_EQ(Length("€"), 1);
    EXPECT_EQ(Copy("João da Silva", 1, 4), "João");
    EXPECT_EQ(Copy("Ação", 2, 2), "çã");
    EXPECT_EQ(Copy("abc", 0, 2), "ab");
    EXPECT_EQ(Copy("abc", 4, 1), "");
    EXPECT_EQ(Copy("abc", 2, 100), "bc");
    EXPECT_EQ(Copy("abc", 1, -1), "");
    EXPECT_EQ(Pos("ção", "Operação"), 6);
    EXPECT_EQ(Pos("x", "abc"), 0);
    EXPECT_EQ(Pos("", "abc"), 0);
    EXPECT_EQ(Delete("Ação", 2, 1), "Aão");
    EXPECT_EQ(Insert("ç", "Aão", 2), "Ação");
    EXPECT_EQ(StringOfChar(U'é', 3), "ééé");
}

TEST(Text, TrimAndCase) {
    EXPECT_EQ(Trim("  a b \t\r\n"), "a b");
    EXPECT_EQ(TrimLeft("  a "), "a ");
    EXPECT_EQ(TrimRight("  a "), "  a");
    // UpperCase changes only the letters a to z and leaves accented ones alone; AnsiUpperCase
    // changes both.
    EXPECT_EQ(UpperCase("ação ok"), "AçãO OK");
    EXPECT_EQ(AnsiUpperCase("ação ñ ÿ œ"), "AÇÃO Ñ Ÿ Œ");
    EXPECT_EQ(AnsiLowerCase("AÇÃO É"), "ação é");
    EXPECT_TRUE(SameText("José", "JOSÉ"));
    EXPECT_LT(CompareText("abc", "ABD"), 0);
    EXPECT_EQ(StringReplaceAllText("Where x WHERE", "where", "and"), "and x and");
}

TEST(Text, PlainDigitsOnly) {
    int64_t value = -1;
    EXPECT_TRUE(ParseDigits("007", value));
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(ParseDigits("999999999999999999", value));
    EXPECT_EQ(value, 999999999999999999);
    // The last text has 19 digits and would fit in 64 bits, but the limit is 18. A refusal leaves
    // the output untouched, hence the reset to -1.
    for (const char* bad : {"", "-1", "+1", " 1", "1 ", "1.0", "1a", "1234567890123456789"}) {
        value = -1;
        EXPECT_FALSE(ParseDigits(bad, value)) << bad;
        EXPECT_EQ(value, -1) << bad;
    }
}

TEST(Text, InvalidUtf8ReadsAsReplacement) {
    EXPECT_EQ(ToChars("a\xC3"), U"a\uFFFD");
    EXPECT_EQ(ToChars("\xFF" "b"), U"\uFFFDb");
    // Each byte of the cut sequence counts as one replacement character: 1 + 2 = 3.
    EXPECT_EQ(Length("a\xE2\x82"), 3);
}

// What a program wrote, shown to a person: no byte of it moves the terminal or breaks its text.
TEST(Text, ReadableTextShowsBadBytesAndControlsAsHex) {
    // Some literals are split because a hex escape takes in each hex digit that follows it, so the
    // 2 of 2J would join the escape. The last case gives its length, since the text would
    // otherwise end at the zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"bad \xff\xfe bytes \x1b[2J\x1b[31mred", "bad \\xff\\xfe bytes \\x1b[2J\\x1b[31mred"},
        {"linha 1\r\nlinha 2\n", "linha 1\r\nlinha 2\n"},
        {"Impressão recusada €", "Impressão recusada €"},
        {"tab\there\x7f", "tab\\x09here\\x7f"},
        {"csi \xc2\x9b" "2J", "csi \\xc2\\x9b" "2J"},                    // a C1 control in valid UTF-8
        {"cut \xe2\x82", "cut \\xe2\\x82"},                                 // a sequence cut short
        {"long \xc0\xaf \xed\xa0\x80", "long \\xc0\\xaf \\xed\\xa0\\x80"}, // overlong, a surrogate
        {std::string("nul\0", 4), "nul\\x00"},
    };
    for (const auto& [bytes, shown] : cases)
        EXPECT_EQ(ReadableText(bytes), shown) << shown;
}

TEST(CodePage, EveryByteReadsAsOneCharacterAndBack) {
    std::string all;
    // Windows-1252 leaves five byte values unassigned; they too must become one character each and
    // come back unchanged.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_EQ(Length(utf8), 256);
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
    EXPECT_EQ(Cp1252ToUtf8("\x80\xE7\xC3"), "€çÃ");
}

TEST(CodePage, UnmappableCharactersBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToCp1252("Ação €"), "A\xE7\xE3o \x80");
    // One question mark stands for each character, not for each of its UTF-8 bytes.
    EXPECT_EQ(Utf8ToCp1252("日本 ok"), "?? ok");
    EXPECT_EQ(Utf8ToCp1252("Ł"), "?");
}

} // namespace
