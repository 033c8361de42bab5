// String lists: lines, NAME=VALUE, comma text, sorting and finding.
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_list.h"
#include "tests/error_of.h"

#include <gtest/gtest.h>

namespace {

using namespace rtl;

// Checks a string list as text lines, as NAME=VALUE pairs, as comma text and as a sorted list, and
// counts its change events. Indexes start at 0, and reading past the end raises an error. The
// forms share one set of items, so a list filled by Add can be read as pairs, and comma text
// written from one list can be read into another.
TEST(StringList, TextJoinsWithCrLfAndSplitsAnyLineEnd) {
    TStringList list;
    list.SetText("a\r\nb\nc\rd\r\n\r\ne");
    ASSERT_EQ(list.Count(), 6);
    EXPECT_EQ(list[3], "d");
    EXPECT_EQ(list[4], "");
    EXPECT_EQ(list.Text(), "a\r\nb\r\nc\r\nd\r\n\r\ne\r\n");
    EXPECT_EQ(testsupport::ErrorOf<Exception>([&] { list[6]; }), "List index out of bounds (6)");
}

TEST(StringList, NameValueLines) {
    TStringList list;
    list.Add("USER NAME=valmo");
    list.Add("LANGUAGE=2");
    list.Add("EMPTY=");
    EXPECT_EQ(list.Values("language"), "2");
    EXPECT_EQ(list.Values("missing"), "");
    EXPECT_EQ(list.Names(0), "USER NAME");
    EXPECT_EQ(list.ValueFromIndex(0), "valmo");
    list.SetValue("LANGUAGE", "3");
    EXPECT_EQ(list[1], "LANGUAGE=3");
    list.SetValue("NEW", "x=y");
    EXPECT_EQ(list.Values("NEW"), "x=y");
    // Setting an empty value removes the whole line, unlike the EMPTY= line added above, which
    // stays.
    list.SetValue("LANGUAGE", "");
    EXPECT_EQ(list.IndexOfName("LANGUAGE"), -1);
}

TEST(StringList, CommaTextQuotes) {
    // Outside quotes a blank separates items just as a comma does, a doubled quote stands for one
    // quote, and a trailing comma yields a last empty item.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"\"a b\",c", {"a b", "c"}},
        {"a b", {"a", "b"}},
        {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
    };
    for (const auto& [text, items] : cases) {
        TStringList list;
        list.SetCommaText(text);
        ASSERT_EQ(list.Count(), static_cast<int>(items.size())) << text;
        for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(list[static_cast<int>(i)], items[i]) << text;
    }
    TStringList list;
    for (const char* s : {"plain", "with blank", "quo\"te", "", "c,d"}) list.Add(s);
    EXPECT_EQ(list.CommaText(), "plain,\"with blank\",\"quo\"\"te\",\"\",\"c,d\"");
    TStringList back;
    back.SetCommaText(list.CommaText());
    EXPECT_EQ(back.Text(), list.Text());
}

TEST(StringList, SortedListsFindAndRefuseDuplicates) {
    TStringList list;
    for (const char* s : {"pera", "Abacate", "banana", "uva"}) list.Add(s);
    list.SetSorted(true);
    EXPECT_EQ(list.CommaText(), "Abacate,banana,pera,uva");
    int index;
    EXPECT_TRUE(list.Find("BANANA", index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(list.Find("caju", index));
    // On a miss, index is the place where the item belongs: caju falls between banana at 1 and
    // pera at 2, so it gets 2.
    EXPECT_EQ(index, 2);
    EXPECT_EQ(list.Add("caju"), 2);
    // By default a duplicate is dropped and the index of the existing item returned, so the count
    // is the first four plus caju.
    EXPECT_EQ(list.Add("banana"), 1);
    EXPECT_EQ(list.Count(), 5);
    list.Duplicates = TDuplicates::dupError;
    EXPECT_EQ(testsupport::ErrorOf<Exception>([&] { list.Add("uva"); }), "String list does not allow duplicates");
    EXPECT_EQ(testsupport::ErrorOf<Exception>([&] { list.Insert(0, "x"); }), "Operation not allowed on sorted list");
}

TEST(StringList, ChangeEventOncePerUpdate) {
    TStringList list;
    int changes = 0;
    list.OnChange = [&] { ++changes; };
    list.Add("x");
    list.BeginUpdate();
    list.Add("y");
    list.Add("z");
    list.EndUpdate();
    list.SetText("a\nb");
    // One event for the first Add, one for the bracketed pair and one for SetText, although that
    // sets two lines.
    EXPECT_EQ(changes, 3);
}

} // namespace
