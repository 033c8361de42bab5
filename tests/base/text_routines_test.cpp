// Text routines of the bank files and printouts, with accented input counted in characters.
#include "base/text_routines.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Checks string routines against tables of inputs and expected results; this pair serves the
// tables of routines that take one text. The routines return new text and share no state, so cases
// can be added or reordered freely. Widths and lengths are counted in characters, while the
// strings hold UTF-8, where an accented letter takes two bytes. Failures print the input, which
// identifies the case.
struct TextCase {
    std::string input;
    std::string expected;
};

TEST(TextRoutines, SomenteNumerosKeepsAsciiDigitsOnly) {
    // In "1234567:12345678;<=>?/9" the colon is the last of the first eight bytes, the next eight
    // are all digits, and seven bytes remain as a shorter tail. The slash and the colon are the
    // characters just below 0 and just above 9.
    const TextCase cases[] = {
        {"", ""},
        {"sem dígitos", ""},
        {"12.345.678/0001-95", "12345678000195"},
        {"CEP 01310-100", "01310100"},
        {"Nº 1ª, 2º e ³", "12"}, // superscripts are not digits
        // Eight bytes at a time: runs of digits, and the ASCII neighbours of the digits in any of them.
        {"00000000000000012345", "00000000000000012345"},
        {"1234567:12345678;<=>?/9", "1234567123456789"},
        {"09/:0909 0909 09", "090909090909"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(base::SomenteNumeros(c.input), c.expected) << c.input;
}

TEST(TextRoutines, TrimmingRemovesTheBlankOnly) {
    struct Case {
        // A pointer to the routine lets one table cover trimming on both sides, on the left and on
        // the right.
        std::string (*routine)(std::string_view);
        std::string input;
        std::string expected;
    };
    const Case cases[] = {
        {base::TiraEspacos, "   a b  ", "a b"},
        {base::TiraEspacos, "   ", ""},
        {base::TiraEspacos, "", ""},
        {base::TiraEspacos, "  ação  ", "ação"},
        {base::TiraEspacos, " \tmemo\u00A0 ", "\tmemo\u00A0"}, // tab and no-break space stay
        {base::TiraEspacosEsquerda, "   a b", "a b"},
        {base::TiraEspacosEsquerda, "  a b  ", "a b  "},
        {base::TiraEspacosDireita, "  a b  ", "  a b"},
        {base::TiraEspacosDireita, "é ", "é"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.routine(c.input), c.expected) << '[' << c.input << ']';
}

TEST(TextRoutines, AlinhaDireitaCountsTheUntrimmedCharacters) {
    struct Case {
        std::string input;
        int width;
        std::string expected;
    };
    // The padding is the width less the length of the input as given, and the trimmed text follows
    // it. For " ab " and width 6 that is 6 - 4 = 2 blanks and then "ab", so the result is four
    // characters long, not six. When the input is as long as the width or longer, no blank is
    // added.
    const Case cases[] = {
        {" ab ", 6, "  ab"}, // four characters: the blanks counted, then trimmed away
        {"ab", 6, "    ab"},
        {"ação", 6, "  ação"}, // six bytes but four characters
        {"12,50", 10, "     12,50"},
        {"abcdefg", 3, "abcdefg"}, // never cut
        {" ab", 3, "ab"},
        {"", 3, "   "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(base::AlinhaDireita(c.input, c.width), c.expected) << c.input << ' ' << c.width;
}

TEST(TextRoutines, ReplicaAndEspacos) {
    EXPECT_EQ(base::Replica('*', 3), "***");
    // The fill is a whole character, so two bytes are repeated together here. A count of zero or
    // less gives an empty text.
    EXPECT_EQ(base::Replica(U'é', 2), "éé");
    EXPECT_EQ(base::Replica('*', 0), "");
    EXPECT_EQ(base::Replica('*', -1), "");
    EXPECT_EQ(base::Espacos(4), "    ");
    EXPECT_EQ(base::Espacos(0), "");
    EXPECT_EQ(base::Espacos(-2), "");
}

TEST(TextRoutines, NomeMes) {
    EXPECT_EQ(base::NomeMes(1), "Janeiro");
    EXPECT_EQ(base::NomeMes(3), "Março");
    EXPECT_EQ(base::NomeMes(12), "Dezembro");
    // The nearest values on either side of the valid range 1 to 12.
    for (const int month : {0, 13}) {
        try {
            base::NomeMes(month);
            // Reached when no exception came; it ends the test at once, so a failure at 0 leaves
            // 13 untried.
            FAIL() << month;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message(), "Mês inválido: " + std::to_string(month));
        }
    }
}

TEST(TextRoutines, DecompoeDataHoraSplitsDateAndTime) {
    struct Case {
        rtl::TDateTime value;
        base::DateTimeParts expected;
    };
    // A date-time counts days from 30 December 1899, with the time of day as the fraction, so 0.0
    // is midnight of that day. The milliseconds have to survive that binary fraction, as 999 and
    // 250 do here.
    const Case cases[] = {
        {rtl::EncodeDate(2024, 2, 29) + rtl::EncodeTime(23, 59, 58, 999), {2024, 2, 29, 23, 59, 58, 999}},
        {rtl::EncodeDate(1997, 10, 7) + rtl::EncodeTime(8, 5, 0, 250), {1997, 10, 7, 8, 5, 0, 250}},
        {0.0, {1899, 12, 30, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const base::DateTimeParts p = base::DecompoeDataHora(c.value);
        const auto& e = c.expected;
        // Arrays compare the seven parts in one expectation.
        EXPECT_EQ((std::array{p.year, p.month, p.day, p.hour, p.minute, p.second, p.millisecond}),
                  (std::array{e.year, e.month, e.day, e.hour, e.minute, e.second, e.millisecond}))
            << c.value;
    }
}

TEST(TextRoutines, TiraAcentosKeepsCaseAndLength) {
    // One character replaces one character, so the length in characters stays while the bytes may
    // shrink: "Ação" goes from six bytes to four. Quotation marks and apostrophes become blanks
    // rather than vanishing, and Ü is left as it is.
    const TextCase cases[] = {
        {"Ação", "Acao"},       {"Çé", "Ce"}, {"Über", "Über"},
        {"a\"b", "a b"},        {"", ""},     {"São Paulo - Fábrica nº 5, 2ª via", "Sao Paulo - Fabrica no 5, 2a via"},
        {"D'Ávila", "D Avila"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(base::TiraAcentos(c.input), c.expected) << c.input;
}

TEST(TextRoutines, TiraAcentosWholeTable) {
    // Each replacement with the code points it stands for.
    const TextCase table[] = {
        {" ", "\u0022\u0027\u00A3\u00A4\u00A9\u00AC\u00B1\u00B6\u00BC\u00BD\u00BE\u00BF\u00DE\u00F7\u00FE\u201D"
              "\u2020\u2021"},
        {"A", "\u00C0\u00C1\u00C2\u00C3\u00C4\u00C5\u00C6"},
        {"C", "\u00C7"},
        {"D", "\u00D0"},
        {"E", "\u00C8\u00C9\u00CA\u00CB"},
        {"I", "\u00A1\u00CC\u00CD\u00CE\u00CF"},
        {"N", "\u00D1"},
        {"O", "\u00D2\u00D3\u00D4\u00D5\u00D6\u00D8"},
        {"R", "\u0152"},
        {"S", "\u0153\u0160"},
        {"U", "\u00D9\u00DA\u00DB"},
        {"Y", "\u00DD\u0178"},
        {"Z", "\u017D"},
        {"a", "\u00A6\u00AA\u00E0\u00E1\u00E2\u00E3\u00E4\u00E5\u00E6"},
        {"b", "\u00DF"},
        {"c", "\u00A2\u00E7"},
        {"e", "\u00E8\u00E9\u00EA\u00EB"},
        {"f", "\u0192"},
        {"i", "\u00EC\u00ED\u00EE\u00EF"},
        {"n", "\u00F1"},
        {"o", "\u00A7\u00B0\u00BA\u00F2\u00F3\u00F4\u00F5\u00F6\u00F8"},
        {"u", "\u00B5\u00F9\u00FA\u00FB"},
        {"y", "\u00A5\u00FD\u00FF"},
        {"z", "\u017E"},
        {"2", "\u00B2"},
        {"3", "\u00B3"},
    };
    std::string all;
    std::string expected;
    for (const auto& [replacement, characters] : table) {
        all += characters;
        // Length counts characters, not bytes, so the replacement is added once for each listed
        // character.
        for (int i = 0; i < rtl::Length(characters); ++i)
            expected += replacement;
    }
    // Both strings are built from the same table, so a character dropped from it would go
    // unnoticed in the comparison below; the fixed count catches that.
    ASSERT_EQ(rtl::Length(all), 93);
    EXPECT_EQ(base::TiraAcentos(all), expected);
}

TEST(TextRoutines, TiraAcentosKeepsUnlistedCharacters) {
    // Several of these sit right beside replaced characters: U+201C stays while U+201D becomes a
    // blank, and the superscript one stays while two and three become digits.
    const std::string kept =
        "\u00DC\u00FC\u00F0\u00D7"                    // Ü ü ð ×
        "\u201C\u2018\u2019\u201A\u201E\u00AB\u00BB`" // the other quotation marks
        "\u00A0\u00A8\u00AD\u00AE\u00AF\u00B4\u00B7\u00B8\u00B9\u0161\u20AC\u2122\u2026\u2013\u2014"
        "AZaz09 !#$%&()*+,-./:;<=>?@[\\]^_{|}~\t"
        "\u65E5\u672C\U0001F600"; // characters outside the code pages, one of four UTF-8 bytes
    EXPECT_EQ(base::TiraAcentos(kept), kept);
}

TEST(TextRoutines, NumeroZerosFillsWithoutCutting) {
    struct Case {
        std::string (*routine)(std::string_view);
        std::string input;
        std::string expected;
    };
    // The digits are picked out, their leading zeros dropped, and zeros put in front up to the
    // width. "12.345.678/0001-95" has 14 digits and gains one zero; "CEP 4" gains seven. Text
    // without digits counts as zero. The 18-digit case is beyond what a double holds exactly, so
    // the value must not pass through one.
    const Case cases[] = {
        {base::NumeroZeros15, "12.345.678/0001-95", "012345678000195"},
        {base::NumeroZeros15, "", "000000000000000"},
        {base::NumeroZeros15, "não informado", "000000000000000"},
        {base::NumeroZeros15, "000", "000000000000000"},
        {base::NumeroZeros15, "123456789012345678", "123456789012345678"}, // 18 digits exactly
        {base::NumeroZeros15, "0001234567890123456", "1234567890123456"},  // the number, not its zeros
        {base::NumeroZeros8, "01310-100", "01310100"},
        {base::NumeroZeros8, "CEP 4", "00000004"},
        {base::NumeroZeros8, "", "00000000"},
        {base::NumeroZeros8, "12345-67890", "1234567890"}, // ten digits, not cut
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.routine(c.input), c.expected) << c.input;
}

TEST(TextRoutines, TrocaCaracter) {
    struct Case {
        std::string input;
        char32_t from, to;
        std::string expected;
    };
    // Replacement goes by character, so a two-byte ç can give way to a one-byte c and a can grow
    // into á. The ã in "ação" shows that an accented letter is not taken for its base letter.
    const Case cases[] = {
        {"1.234,50", U'.', U' ', "1 234,50"},
        {"ação ç", U'ç', U'c', "acão c"},
        {"abc", U'a', U'á', "ábc"},
        {"abc", U'x', U'y', "abc"},
        {"", U'a', U'b', ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(base::TrocaCaracter(c.input, c.from, c.to), c.expected) << c.input;
}

} // namespace
