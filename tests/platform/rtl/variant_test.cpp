// Variant kinds and conversions.
#include "platform/rtl/variant.h"
#include "tests/error_of.h"

#include <gtest/gtest.h>

namespace {

using namespace rtl;

// Checks which kind a variant reports, how it converts to numbers, text and dates, and when two
// variants are equal. Plain constructors choose the kind from the C++ type, and named makers such
// as Smallint or Currency set the others. Conversions between text and numbers follow the
// Brazilian form, with a decimal comma and the day first.
TEST(Variant, KindsCodeInspects) {
    const std::pair<Variant, VarType> cases[] = {
        {Variant(), VarType::Empty},
        {Variant::Null(), VarType::Null},
        {Variant::Smallint(3), VarType::Smallint},
        {Variant(3), VarType::Integer},
        {Variant(int64_t(1) << 40), VarType::Int64},
        {Variant::Word(65535), VarType::Word},
        {Variant::Byte(255), VarType::Byte},
        {Variant::Single(1.5f), VarType::Single},
        {Variant(1.5), VarType::Double},
        {Variant::Currency(1.23456), VarType::Currency},
        {Variant::Date(46371), VarType::Date},
        {Variant::OleStr("x"), VarType::OleStr},
        {Variant("x"), VarType::String},
        {Variant(true), VarType::Boolean},
    };
    for (const auto& [value, type] : cases) EXPECT_EQ(value.Type(), type) << VarTypeName(type);
    // Currency keeps four decimals, so 1.23456 is held as 1.2346.
    EXPECT_DOUBLE_EQ(Variant::Currency(1.23456).AsDouble(), 1.2346);
}

TEST(Variant, Conversions) {
    EXPECT_EQ(Variant("12").AsInteger(), 12);
    // A half goes to the even neighbour, so 2.5 gives 2.
    EXPECT_EQ(Variant(2.5).AsInteger(), 2);
    EXPECT_DOUBLE_EQ(Variant("1,5").AsDouble(), 1.5);
    EXPECT_EQ(Variant(1.5).AsString(), "1,5");
    EXPECT_EQ(Variant::Date(46371).AsString(), "15/12/2026");
    EXPECT_EQ(Variant(true).AsString(), "True");
    // An empty variant reads as empty text, whereas Null refuses the same conversion.
    EXPECT_EQ(Variant().AsString(), "");
    EXPECT_DOUBLE_EQ(Variant("15/12/2026").AsDateTime(), 46371);
}

TEST(Variant, NullAndBadTextRefuseConversion) {
    try {
        (void)Variant::Null().AsInteger();
        FAIL();
    } catch (const EVariantTypeCastError& e) {
        // The message names Int64 although AsInteger was called, so code matching on the text must
        // expect that.
        EXPECT_EQ(e.Message(), "Could not convert variant of type (Null) into type (Int64)");
    }
    EXPECT_EQ(testsupport::ErrorOf<EVariantTypeCastError>([&] { (void)Variant::Null().AsString(); }),
              "Could not convert variant of type (Null) into type (String)");
    EXPECT_EQ(testsupport::ErrorOf<EVariantTypeCastError>([&] { (void)Variant("abc").AsDouble(); }),
              "Could not convert variant of type (String) into type (Double)");
    EXPECT_EQ(testsupport::ErrorOf<EVariantTypeCastError>([&] { (void)Variant("1.5").AsDouble(); }),
              "Could not convert variant of type (String) into type (Double)");
}

TEST(Variant, Equality) {
    EXPECT_EQ(Variant::Null(), Variant::Null());
    // Null equals another Null but not zero. Numbers of different kinds compare by value and text
    // of either string kind by content, with case counting.
    EXPECT_FALSE(Variant::Null() == Variant(0));
    EXPECT_EQ(Variant(2), Variant(2.0));
    EXPECT_EQ(Variant("a"), Variant::OleStr("a"));
    EXPECT_FALSE(Variant("a") == Variant("A"));
}

} // namespace
