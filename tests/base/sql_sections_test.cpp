// Replacing text in SQL lines and switching optional SQL sections off and on.
#include "base/sql_sections.h"

#include <gtest/gtest.h>

namespace {

// Runs the SQL editing routines on queries that are never opened: the SQL text is set, a routine
// rewrites it in place, and the text and the parameter list are compared. Switching a section off
// turns its two markers into one long SQL comment and doubles the colons inside, which takes its
// parameters off the list; switching it on reverses both steps.
std::unique_ptr<db::TQuery> QueryWith(const std::string& sql) {
    auto query = std::make_unique<db::TQuery>(nullptr);
    query->SQL().SetText(sql);
    return query;
}

TEST(SubstituiTexto, ReplacesLeftToRightWithoutRescanning) {
    // "aaa" shows the direction: the match at the first two letters is used up and one a is left,
    // giving "ba". Replacing X by XX ends because inserted text is not searched again, and an
    // empty search text changes nothing.
    const struct {
        const char *text, *from, *to, *expected;
    } cases[] = {
        {"a X b X", "X", "XX", "a XX b XX"},
        {"aaa", "aa", "b", "ba"},
        {"sem nada", "X", "Y", "sem nada"},
        {"texto", "", "Y", "texto"},
        {"ação = :AÇÃO", "AÇÃO", "ITEM", "ação = :ITEM"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(base::SubstituiTexto(c.text, c.from, c.to), c.expected) << c.text;
}

TEST(TrocaTextoSQL, ReplacesInEveryLine) {
    auto query = QueryWith("SELECT * FROM VALMO.T_X\r\nWHERE A = :A\r\nAND B IN (SELECT B FROM VALMO.T_X)");
    base::TrocaTextoSQL(*query, "VALMO.T_X", "VALMO.T_Y");
    // The line list ends its last line with a line break too, though the text given had none
    // there.
    EXPECT_EQ(query->SQL().Text(), "SELECT * FROM VALMO.T_Y\r\nWHERE A = :A\r\nAND B IN (SELECT B FROM VALMO.T_Y)\r\n");
}

// Here each marker is a complete comment by itself, so the SQL between the markers is live.
const std::string kOn = "SELECT * FROM T WHERE 1 = 1\r\n"
                        "/*CHAVE(I)*/ AND CHAVE = :CHAVE AND NOME <> 'a:b' /*CHAVE(F)*/\r\n"
                        "AND D = :D\r\n"
                        "/*CHAVE(I)*/ OR CHAVE = :OUTRA /*CHAVE(F)*/\r\n";
// The opening marker no longer closes its comment, so the comment runs on to the closing one. The
// colon inside the quoted 'a:b' is doubled as well, and must come back single.
const std::string kOff = "SELECT * FROM T WHERE 1 = 1\r\n"
                         "/*CHAVE(R) AND CHAVE = ::CHAVE AND NOME <> 'a::b' CHAVE(R)*/\r\n"
                         "AND D = :D\r\n"
                         "/*CHAVE(R) OR CHAVE = ::OUTRA CHAVE(R)*/\r\n";

TEST(AlternaTrechoSQL, OffAndOnAgainGivesBackTheText) {
    auto query = QueryWith(kOn);
    // CHAVE, D and OUTRA; the colon in the quoted text does not count.
    EXPECT_EQ(query->ParamCount(), 3);
    base::AlternaTrechoSQL(*query, {"CHAVE"}, false);
    EXPECT_EQ(query->SQL().Text(), kOff);
    EXPECT_EQ(query->ParamCount(), 1);
    EXPECT_NE(query->Params().FindParam("D"), nullptr);
    base::AlternaTrechoSQL(*query, {"CHAVE"}, true);
    EXPECT_EQ(query->SQL().Text(), kOn);
    EXPECT_EQ(query->ParamCount(), 3);
}

TEST(AlternaTrechoSQL, LeavesTextsWithoutTheWantedMarkers) {
    // Repeating a switch must change nothing: a second pass over a section already off would
    // otherwise double its colons again. A section without a proper pair of markers keeps its text
    // and its parameter.
    const struct {
        const char* name;
        std::string sql;
        std::vector<std::string> names;
        bool on;
        std::string expected;
    } cases[] = {
        {"already on", kOn, {"CHAVE"}, true, kOn},
        {"already off", kOff, {"CHAVE"}, false, kOff},
        {"other section", kOn, {"DATA"}, false, kOn},
        {"no closing marker",
         "SELECT 1 FROM DUAL /*CHAVE(I)*/ WHERE :A = 1\r\n",
         {"CHAVE"},
         false,
         "SELECT 1 FROM DUAL /*CHAVE(I)*/ WHERE :A = 1\r\n"},
        // A closing marker before the opening one closes nothing.
        {"closing before opening",
         "/*CHAVE(F)*/ :A /*CHAVE(I)*/\r\n",
         {"CHAVE"},
         false,
         "/*CHAVE(F)*/ :A /*CHAVE(I)*/\r\n"},
    };
    for (const auto& c : cases) {
        auto query = QueryWith(c.sql);
        base::AlternaTrechoSQL(*query, c.names, c.on);
        EXPECT_EQ(query->SQL().Text(), c.expected) << c.name;
    }
}

TEST(AlternaTrechoSQL, SwitchesEachNamedSection) {
    auto query = QueryWith("SELECT * FROM T WHERE 1 = 1 /*A(I)*/ AND A = :A /*A(F)*/ /*B(I)*/ AND B = :B /*B(F)*/\r\n");
    base::AlternaTrechoSQL(*query, {"A", "B"}, false);
    EXPECT_EQ(query->SQL().Text(),
              "SELECT * FROM T WHERE 1 = 1 /*A(R) AND A = ::A A(R)*/ /*B(R) AND B = ::B B(R)*/\r\n");
    // Naming B alone must leave A off, so B is the single parameter counted below.
    base::AlternaTrechoSQL(*query, {"B"}, true);
    EXPECT_EQ(query->SQL().Text(),
              "SELECT * FROM T WHERE 1 = 1 /*A(R) AND A = ::A A(R)*/ /*B(I)*/ AND B = :B /*B(F)*/\r\n");
    EXPECT_EQ(query->ParamCount(), 1);
    EXPECT_NE(query->Params().FindParam("B"), nullptr);
}

} // namespace
