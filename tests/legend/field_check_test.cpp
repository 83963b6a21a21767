/*
 * Tests how typed real numbers are checked, from the syntax of one text up to the message shown
 * for it. CheckRealText sorts a text as accepted, not a number, not positive or too large.
 * CheckRealFields first turns commas into points in the form itself, then checks its fields and
 * returns the first failure with its field and message. The order matters, since CheckRealText
 * refuses a comma. RealCheckMessage words an outcome for a named field and decimal mark.
 */
#include <gtest/gtest.h>

#include "legend/numbers/field_check.h"

namespace legend {
namespace {

TEST(CheckRealText, SortsTextsByTheFieldCheckSyntax)
{
    // Blanks may lead but not follow. "." and "e5" count as zero and so are not positive, while a
    // lone sign is no number at all. 4.9e-324 is the smallest double above 0 and passes; 1e-400
    // falls below it, becomes 0 and is refused. Overflow is reported before the sign is
    // considered, as "-1e400" shows.
    const std::pair<const char*, RealCheck> cases[] = {
        {"1.5", RealCheck::Accepted},        {" 42", RealCheck::Accepted},
        {"2.5e1", RealCheck::Accepted},      {"+7", RealCheck::Accepted},
        {"5.", RealCheck::Accepted},         {".5", RealCheck::Accepted},
        {"1E-300", RealCheck::Accepted},     {"4.9e-324", RealCheck::Accepted},
        {"42 ", RealCheck::NotAReal},        {"", RealCheck::NotAReal},
        {"+", RealCheck::NotAReal},          {"-", RealCheck::NotAReal},
        {"   ", RealCheck::NotAReal},        {"abc", RealCheck::NotAReal},
        {"1e", RealCheck::NotAReal},         {"1e+", RealCheck::NotAReal},
        {"1.000.5", RealCheck::NotAReal},    {"1,5", RealCheck::NotAReal},
        {"--1", RealCheck::NotAReal},        {"\t1", RealCheck::NotAReal},
        {"- 1", RealCheck::NotAReal},        {"1 000", RealCheck::NotAReal},
        {"0", RealCheck::NotPositive},       {"-3", RealCheck::NotPositive},
        {"0.0", RealCheck::NotPositive},     {".", RealCheck::NotPositive},
        {"-.", RealCheck::NotPositive},      {"e5", RealCheck::NotPositive},
        {"-0", RealCheck::NotPositive},      {"1e-400", RealCheck::NotPositive},
        {"0.0000000001e-320", RealCheck::NotPositive},
        {"1e400", RealCheck::Overflow},      {"-1e400", RealCheck::Overflow},
        {"1e99999999999999999999", RealCheck::Overflow},
        {"100000e-5", RealCheck::Accepted},
    };
    for (const auto& [text, outcome] : cases)
        EXPECT_EQ(CheckRealText(text), outcome) << '"' << text << '"';
}

TEST(CheckRealFields, ChecksTheFourFieldsInOrderAfterCommasBecomePoints)
{
    LegendForm form = StartForm();
    form.Text(Field::EditStraal) = "4,2";
    form.Text(Field::EditMaxWaarde) = "1,5e3";
    EXPECT_EQ(CheckRealFields(form), std::nullopt);
    // Only the mark is replaced: "1,5e3" keeps its exponent and is not rewritten as 1500.
    EXPECT_EQ(form.Text(Field::EditStraal), "4.2");
    EXPECT_EQ(form.Text(Field::EditMaxWaarde), "1.5e3");

    // The first field that fails gives the message, whatever the type.
    const std::tuple<Field, const char*, const char*> failures[] = {
        {Field::EditPaginaBreedte, "abc", "Real number expected, with point as decimal sign!"},
        {Field::EditStaafBreedte, "-42", "Positive number expected!"},
        {Field::EditMaxWaarde, "1e400", "Floating point overflow"},
        {Field::EditStraal, "10e", "Real number expected, with point as decimal sign!"},
    };
    for (const auto& [field, text, message] : failures) {
        LegendForm failing = StartForm();
        failing.Text(field) = text;
        // Spoils the bar width as a second failure, so the other three fields win only because
        // they are checked before it. When the bar width is the case itself nothing is added, as
        // "-42x" would no longer read as a negative number.
        failing.Text(Field::EditStaafBreedte) += field == Field::EditStaafBreedte ? "" : "x";  // fails later
        const auto failure = CheckRealFields(failing);
        ASSERT_TRUE(failure) << text;
        EXPECT_EQ(failure->field, field) << text;
        EXPECT_EQ(failure->message.English(), message) << text;
    }
}

// Named, the message says which field and shows a number in the decimal
// mark the user reads; an overflow stays the arithmetic's own.
TEST(CheckRealFields, NamesTheFieldWithAnExampleInTheMarkInUse)
{
    // Blanks around the mark are ignored and an empty mark gives a point. The outcome picks the
    // wording: "abc" is no number, while "-3" is one but has to be above 0.
    const struct {
        Field field;
        const char *text, *mark, *message;
    } cases[] = {
        {Field::EditStraal, "abc", ",", "Object size: a number expected, such as 12,5"},
        {Field::EditPaginaBreedte, "1.000.5", ".", "Legend width: a number expected, such as 12.5"},
        {Field::EditMaxWaarde, "-3", " , ", "Maximal value: a number above 0 expected, such as 12,5"},
        {Field::EditStaafBreedte, "0", "", "Bar width: a number above 0 expected, such as 12.5"},
        {Field::EditMaxWaarde, "1e400", ",", "Floating point overflow"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RealCheckMessage(CheckRealText(c.text), c.field, c.mark).English(), c.message) << c.text;
}

}  // namespace
}  // namespace legend
