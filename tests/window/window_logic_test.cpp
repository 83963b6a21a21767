/*
 * Checks the text and colour helpers of the window with fixed inputs and exact expected results.
 * Line breaks are tested in both directions, and the help text by its start, end and number of
 * breaks. Colour reading and the explanation for a refused colour are driven by tables of cases,
 * while engine messages are compared with their finished wording. The tests share no state, so
 * they can run in any order.
 */
#include <gtest/gtest.h>

#include "door/door_form.h"
#include "window/colour_text.h"
#include "window/engine_text.h"
#include "window/help_text.h"
#include "window/memo_text.h"

namespace {

TEST(MemoText, ConvertsLineBreaksBothWays)
{
    EXPECT_EQ(ToCrLf("a\nb\n"), "a\r\nb\r\n");
    EXPECT_EQ(ToLineFeeds("a\r\nb\r\n"), "a\nb\n");
    EXPECT_EQ(ToCrLf(""), "");
    // Two breaks in a row must survive the round trip, so the blank line between x and y is
    // neither merged nor dropped.
    EXPECT_EQ(ToLineFeeds(ToCrLf("x\n\ny")), "x\n\ny");
}

TEST(HelpText, FollowsPurposeDirectlyAndEndsWithALineBreak)
{
    const std::string help = HelpText();
    EXPECT_TRUE(help.starts_with("PURPOSE\r\nCreate legends for maps with pie charts, circles or bar charts, to be "
                                 "used in Quantum GIS (QGIS).\r\n\r\nPROCEDURE\r\n1) Select a diagram type.\r\n"));
    EXPECT_TRUE(help.ends_with("- RGB-numbers: rgb(0,128,0)\r\n\r\n(28 April 2012)\r\n"));
    size_t lines = 0;
    // Stepping by 2 moves past the pair just found; without it, find would return the same
    // position forever.
    for (size_t pos = 0; (pos = help.find("\r\n", pos)) != std::string::npos; pos += 2)
        ++lines;
    EXPECT_EQ(lines, 32u);  // 32 lines of text and blanks, each ended
}

TEST(NamedColour, ReadsTheColourFormsOfSvg)
{
    const std::pair<const char*, QColor> named[] = {
        {"Red", QColor(255, 0, 0)},          {"red", QColor(255, 0, 0)},       {"DarkOliveGreen", QColor(85, 107, 47)},
        {"#F80", QColor(0xFF, 0x88, 0x00)},  {"#3366cc", QColor(0x33, 0x66, 0xCC)}, {" #3366CC ", QColor(0x33, 0x66, 0xCC)},
        {"rgb(0,128,0)", QColor(0, 128, 0)}, {"RGB( 10 , 20 , 30 )", QColor(10, 20, 30)},
        {"rgb(100%,0%,50%)", QColor(255, 0, 128)}, {"rgb(300,0,0)", QColor(255, 0, 0)},
    };
    // The table pins the arithmetic too: #F80 doubles each digit to FF, 88, 00; 50% of 255 is
    // 127.5 and becomes 128; 300 is held at 255.
    for (const auto& [text, colour] : named) {
        const auto read = NamedColour(QString::fromUtf8(text));
        // An empty optional must not be dereferenced below, so a failure here ends the whole test
        // and leaves later rows unchecked.
        ASSERT_TRUE(read.has_value()) << text;
        // Comparing rgb() looks at the 8-bit channels, not at how QColor stores the colour
        // internally.
        EXPECT_EQ(read->rgb(), colour.rgb()) << text;
    }
    for (const char* text : {"", "nonsense", "#12", "#12345", "#GGGGGG", "rgb(1,2)", "rgb(a,b,c)", "transparent",
                             "#FF0000FF", "red;", "Label 1"})
        EXPECT_FALSE(NamedColour(QString::fromUtf8(text)).has_value()) << text;
    EXPECT_EQ(HexColourText(QColor(0x33, 0x66, 0xcc)).toStdString(), "#3366CC");
}

TEST(EngineMessage, FillsTheValuesInWithoutReadingThem)
{
    using legend::Message;
    using legend::MessageId;
    // The quoted title holds a placeholder of the translation's own form.
    const Message warning(MessageId::kBeyondTheWidth, {Message(MessageId::kTheText, {std::string("50%2 up")}),
                                                       std::string("229"), std::string("160"), std::string("234")});
    // The %2 inside the title must come out untouched. Chained QString::arg calls could take it
    // for a place to put a later value.
    EXPECT_EQ(EngineMessage(door::DoorMessage(warning)).toStdString(), "the text \"50%2 up\" reaches 229 pt, beyond the legend's width "
                                                    "of 160 pt; widen it to 234 or fit the width.");
    EXPECT_EQ(EngineMessage(door::DoorMessage({MessageId::kNotAValidFloat, {std::string("4,2")}})).toStdString(),
              "'4,2' is not a valid floating point value.");
    // A line of a report gets no full stop; a plain text is shown as it stands.
    EXPECT_EQ(EngineText(door::DoorMessage({MessageId::kLegendWidth, {std::string("56.44")}})).toStdString(),
              "Legend width: 56.44mm");
    // The break stands between messages: "--" and an empty text give one "\n", where ending each
    // message would give two.
    EXPECT_EQ(EngineReport(door::DoorMessages({std::string("--"), std::string()})).toStdString(), "--\n");
}

TEST(ColourProblem, SaysWhyAColourIsNotOneEveryReaderShares)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "No colour"},
        {"light blue", "Colour names have no blanks: \"light blue\" is lightblue"},
        {"#ff000080", "has an opacity digit pair"},
        {"red;stroke:blue", "changes the style"},
        {"nonsense", "\"nonsense\" is not a colour"},
        {"transparent", "is not a colour"},
    };
    for (const auto& [text, why] : cases) {
        const auto problem = ColourProblem(QString::fromUtf8(text));
        ASSERT_TRUE(problem.has_value()) << text;
        // Only a fragment is matched, so the wording around it may change, but the closing list of
        // accepted forms is fixed for every case.
        EXPECT_TRUE(problem->contains(QString::fromUtf8(why))) << problem->toStdString();
        EXPECT_TRUE(problem->endsWith("rgb(n,n,n) or rgb(p%,p%,p%).")) << text;
    }
    for (const char* fine : {"LightBlue", "lightblue", "#abc", "#A1B2C3", "rgb(0,128,0)", "rgb(10%,20%,30%)"})
        EXPECT_FALSE(ColourProblem(QString::fromUtf8(fine)).has_value()) << fine;
}

}  // namespace
