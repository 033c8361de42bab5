// Field filling of bank records by kind, cut and treatment, and the faults a record table shows of itself.
#include "payment_files/fill_routines.h"
#include "payment_files/record_layout.h"
#include "platform/rtl/datetime.h"

#include <gtest/gtest.h>

namespace {

using namespace payment_files;

// The source the test fields read from, with one member for each type of value. A case fills them
// in order, so an amount is given as {"", 0, Amount("2.5")}.
struct State {
    std::string text;
    double number = 0;
    db::Decimal amount{};
};

// Parsing from text keeps digits that a double literal would already have lost. The result is
// dereferenced unchecked, so the text must be a valid number.
db::Decimal Amount(const char* text) { return *db::Decimal::Parse(text); }

// The line starts with a marker so that the field is appended to existing content, as in a real
// record; the marker is then dropped. A field that overwrote the line instead of extending it
// would give a wrong result.
std::string Written(const Field<State>& field, const State& state) {
    std::string line = "|";
    AppendField(line, field, state);
    return line.substr(1);
}

// A field lists its name, first and last position, kind, cut, treatment and source; its width is
// last minus first plus one. The cut comes before the fill: First(4) turns "1234567" into "1234",
// which is then zero-filled to nine characters, "000001234".
TEST(RecordLayout, FieldsFillByKindCutAndTreatment) {
    const auto text = RunValue(&State::text);
    const auto number = RunValue(&State::number);
    const auto amount = RunValue(&State::amount);
    // The first amount has 16 significant digits, one more than a double is sure to keep. The
    // second rounds up at its third decimal to 10 to the power of 17, so its cents take 20 digits
    // and outgrow the 18 positions of the field.
    const db::Decimal wide = Amount("10000000000500.39"), widest = Amount("99999999999999999.995");
    // Rounding depends on the kind: Cents takes 1234.567 to 123457 and 0.005 to 1, while HalfEven
    // takes a tie to the even number, 12.5 to 12 and 13.5 to 14. Text is cut by characters and not
    // bytes, so "Ação" in upper case gives "AÇÃ" for three positions. Cleaned also removes the
    // accents, which UpperCase keeps.
    const struct {
        Field<State> field;
        State state;
        const char* expected;
    } cases[] = {
        {{"num", 1, 5, Num, ToWidth, AsStored, text}, {"42"}, "00042"},
        {{"num", 1, 3, Num, ToWidth, AsStored, text}, {"12345"}, "123"},
        {{"num", 1, 3, Num, Uncut, AsStored, text}, {"12345"}, "12345"},
        {{"num", 1, 9, Num, First(4), AsStored, text}, {"1234567"}, "000001234"},
        {{"run", 1, 5, Num, ToWidth, AsStored, number}, {"", 7}, "00007"},
        {{"alpha", 1, 20, Alpha, ToWidth, Cleaned, text}, {"Conceição Ltda"}, "CONCEICAO LTDA      "},
        {{"alpha", 1, 6, Alpha, ToWidth, AsStored, text}, {"Ação"}, "Ação  "},
        {{"alpha", 1, 3, Alpha, ToWidth, UpperCase, text}, {"Ação"}, "AÇÃ"},
        {{"alpha", 1, 4, Alpha, ToWidth, Cleaned, text}, {"São Paulo"}, "SAO "},
        {{"alpha", 1, 2, Alpha, Uncut, AsStored, text}, {"PIX-QR"}, "PIX-QR"},
        {{"alpha", 1, 25, Alpha, First(3), AsStored, text}, {"abcdef"}, "abc                      "},
        {{"digit_2", 1, 1, Alpha, Chars(2, 2), UpperCase, text}, {"7x"}, "X"},
        {{"digit_2", 1, 1, Alpha, Chars(2, 2), UpperCase, text}, {"7"}, " "},
        {{"cep", 1, 3, Alpha, Chars(6, 8), AsStored, text}, {"12345678"}, "678"},
        // Written as it stands: no fill, and an empty value leaves the field out.
        {{"bare", 1, 3, Bare, Uncut, AsStored, text}, {"04"}, "04"},
        {{"bare", 1, 1, Bare, Uncut, AsStored, text}, {""}, ""},
        {{"cents", 1, 15, Cents, ToWidth, AsStored, amount}, {"", 0, Amount("1234.567")}, "000000000123457"},
        {{"cents", 1, 10, Cents, ToWidth, AsStored, amount}, {"", 0, Amount("0.005")}, "0000000001"},
        {{"comma", 1, 15, CommaCents, ToWidth, AsStored, amount}, {"", 0, Amount("1234.5")}, "000000000123450"},
        {{"percent", 1, 7, HalfEven, ToWidth, AsStored, number}, {"", 12.5}, "0000012"},
        {{"percent", 1, 7, HalfEven, ToWidth, AsStored, number}, {"", 13.5}, "0000014"},
        {{"percent", 1, 4, HalfEven, Uncut, AsStored, number}, {"", 123456}, "123456"},
        // An amount that does not fit is written whole, whatever the cut, so that its record grows: a negative
        // one as "-" and its digits zero-filled to the width, one too wide with all its digits.
        {{"cents", 1, 15, Cents, ToWidth, AsStored, amount}, {"", 0, Amount("-2.5")}, "-000000000000250"},
        {{"cents", 1, 13, Cents, First(13), AsStored, amount}, {"", 0, Amount("-2.5")}, "-0000000000250"},
        {{"cents", 1, 5, Cents, ToWidth, AsStored, amount}, {"", 0, Amount("1234.56")}, "123456"},
        {{"cents", 1, 5, Cents, ToWidth, AsStored, amount}, {"", 0, Amount("-1234.56")}, "-123456"},
        {{"cents", 1, 15, Cents, Uncut, AsStored, amount}, {"", 0, Amount("-2.5")}, "-000000000000250"},
        {{"comma", 1, 13, CommaCents, Uncut, AsStored, amount}, {"", 0, Amount("-2.5")}, "-0000000000250"},
        {{"comma", 1, 15, CommaCents, ToWidth, AsStored, amount}, {"", 0, Amount("-2.5")}, "-000000000000250"},
        {{"comma", 1, 5, CommaCents, ToWidth, AsStored, amount}, {"", 0, Amount("1234.5")}, "123450"},
        {{"cents", 1, 13, Cents, First(13), AsStored, amount}, {"", 0, Amount("123456789012.34")}, "12345678901234"},
        // Exact to the cent past the 15 digits a double holds, halves away from zero.
        {{"cents", 1, 18, Cents, ToWidth, AsStored, amount}, {"", 0, wide}, "001000000000050039"},
        {{"cents", 1, 18, Cents, ToWidth, AsStored, amount}, {"", 0, widest}, "10000000000000000000"},
        {{"comma", 1, 17, CommaCents, ToWidth, AsStored, amount}, {"", 0, wide}, "01000000000050039"},
        {{"cents", 1, 4, Cents, ToWidth, AsStored, amount}, {"", 0, Amount("-0.004")}, "0000"},
        {{"comma", 1, 3, CommaCents, ToWidth, AsStored, amount}, {"", 0, Amount("0.05")}, "005"},
        {{"percent", 1, 4, HalfEven, ToWidth, AsStored, number}, {"", 12345}, "12345"},
        {{"percent", 1, 4, HalfEven, ToWidth, AsStored, number}, {"", -12}, "-0012"},
        {{"date", 1, 8, Date("ddmmyyyy"), ToWidth, AsStored, number}, {"", rtl::EncodeDate(2026, 12, 16)}, "16122026"},
        {{"literal", 1, 4, Lit("0000")}, {}, "0000"},
        {{"filler", 1, 3, Blank}, {}, "   "},
        {{"zeros", 1, 3, Zeros}, {}, "000"},
    };
    // Several cases share a field name, so on a failure the two printed values tell which one it
    // was.
    for (const auto& c : cases)
        EXPECT_EQ(Written(c.field, c.state), c.expected) << c.field.name;
}

// A Record enters the list of registered layouts when it is built and leaves it when destroyed.
// Building one with a fault does not fail; the fault appears when LayoutProblem examines its
// table. A literal must have exactly the width of its field, so "0" in positions 1 to 2 is
// reported.
TEST(RecordLayout, ARecordShowsItsOwnFaultsAndIsCheckedOnlyWhileItLives) {
    // Other records in the test program may be registered already, so the test compares with this
    // count instead of with fixed numbers.
    const size_t before = base::RegisteredLayouts().size();
    {
        // clang-format off
        const Record<State> shortLiteral{"test, literal", 6, {{
            {"tipo",    1, 2, Lit("0")},
            {"filler",  3, 6, Blank},
        }}};
        // A date is formatted from a number, as the date case of the test above shows, so a text
        // source cannot feed it.
        const Record<State> dateOfText{"test, date", 8, {{
            {"data",    1, 8, DDMMYYYY, ToWidth, AsStored, RunValue(&State::text)},
        }}};
        // An amount from a double would lose its cents past 15 digits.
        const Record<State> centsOfDouble{"test, cents", 5, {{
            {"valor",   1, 5, Cents,    ToWidth, AsStored, RunValue(&State::number)},
        }}};
        // clang-format on
        EXPECT_EQ(base::LayoutProblem(shortLiteral.Table()),
                  "field \"tipo\" (1-2): the literal \"0\" has 1 characters");
        // The coverage of this table is right, one field over all 8 columns; the fault lies in the
        // pairing of kind and source.
        EXPECT_EQ(base::LayoutProblem(dateOfText.Table()),
                  "field \"data\" (1-8): its source gives no value of its kind");
        EXPECT_EQ(base::LayoutProblem(centsOfDouble.Table()),
                  "field \"valor\" (1-5): its source gives no value of its kind");
        // Counted inside the block, while the three records are alive: faulty tables are
        // registered like others, so a check over the whole list can find them.
        EXPECT_EQ(base::RegisteredLayouts().size(), before + 3);
    }
    // The block has ended and destroyed the three records; an entry left behind would describe a
    // record that no longer exists.
    EXPECT_EQ(base::RegisteredLayouts().size(), before);
}

TEST(RecordLayout, CoverageFindsGapsOverlapsAndWrongEnds) {
    // Builds the table straight from spans for a line of 10 columns, with no Record, so nothing
    // here touches the registered layouts.
    const auto table = [](base::Coverage coverage, std::vector<base::FieldSpan> spans) {
        return base::LayoutTable{"test", 10, coverage, std::move(spans), ""};
    };
    using base::Coverage;
    // Under WholeLine each field must start right after the one before it and the last must end at
    // column 10. After a field at 1-3, a start at 5 leaves the gap 4-4 and a start at 3 overlaps.
    // WithinLine accepts gaps, overlaps and any order, as with 5-6 followed by 1-8, but still
    // refuses a field that ends past the line.
    const struct {
        base::LayoutTable table;
        const char* problem;
    } cases[] = {
        {table(Coverage::WholeLine, {{"a", 1, 3}, {"b", 4, 10}}), ""},
        {table(Coverage::WholeLine, {{"a", 1, 3}, {"b", 5, 10}}), "gap at 4-4, before \"b\" (5-10)"},
        {table(Coverage::WholeLine, {{"a", 1, 3}, {"b", 3, 10}}), "field \"b\" (3-10) overlaps the field before it"},
        {table(Coverage::WholeLine, {{"a", 1, 3}, {"b", 4, 9}}), "the fields end at 9, not at 10"},
        {table(Coverage::WholeLine, {{"a", 1, 3}, {"b", 4, 11}}), "the fields end at 11, not at 10"},
        {table(Coverage::WholeLine, {{"a", 3, 1}}), "field \"a\" (3-1) has no positions"},
        {table(Coverage::WithinLine, {{"a", 5, 6}, {"b", 1, 8}}), ""},
        {table(Coverage::WithinLine, {{"a", 9, 11}}), "field \"a\" (9-11) ends past column 10"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(base::LayoutProblem(c.table), c.problem);
}

// These routines only lengthen a value. A caller that needs a fixed width has to cut first, since
// a longer value comes back whole.
TEST(FillRoutines, NeverCutAndCountCharacters) {
    EXPECT_EQ(ZerosEsquerda("5", 2), "05");
    EXPECT_EQ(ZerosEsquerda("123", 2), "123");
    // The letter takes two bytes in UTF-8 but counts as one character, so two blanks are added;
    // counting bytes would add only one and shift the fields after it.
    EXPECT_EQ(EspacosDireita("ç", 3), "ç  ");
    EXPECT_EQ(EspacosDireita("abcd", 3), "abcd");
    // Accented letters are dropped along with punctuation and blanks, not replaced by their plain
    // form: only the "o" of "ção" remains.
    EXPECT_EQ(SomenteAlfanumericos("Ag-12/ção X"), "Ag12oX");
    EXPECT_EQ(Centavos(db::Decimal::OfDouble(1234.567), 15), "000000000123457");
    EXPECT_EQ(Centavos(db::Decimal::OfDouble(0.005), 10), "0000000001");
    // A Decimal built from an integer holds whole units and not cents, so 103 is written as 10300.
    EXPECT_EQ(Centavos(db::Decimal(103), 15), "000000000010300");
}

} // namespace
