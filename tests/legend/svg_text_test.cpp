/*
 * Pins four small text rules: how SvgText places its line ends, which characters are escaped for
 * XML, when a message gains a full stop and which bytes pass as XML text. The tests call these
 * functions directly on short strings, without building a legend. They share no state and can run
 * in any order.
 */
#include "legend/drawing/svg_text.h"

#include <gtest/gtest.h>

#include "legend/drawing/xml_escape.h"
#include "legend/messages.h"

namespace legend {
namespace {

TEST(SvgText, AppendingEndsOrStartsLinesByTheTextBeforeIt)
{
    SvgText text("old\r\ncontent");
    text.Replace("PURPOSE");
    EXPECT_EQ(text.Text(), "PURPOSE");
    text.AppendLine("");  // only ends the non-empty last line
    EXPECT_EQ(text.Text(), "PURPOSE\r\n");
    text.AppendLine("Create");
    EXPECT_EQ(text.Text(), "PURPOSE\r\nCreate\r\n");
    text.AppendLine("");  // after a line break: a blank line
    EXPECT_EQ(text.Text(), "PURPOSE\r\nCreate\r\n\r\n");

    SvgText empty;
    empty.AppendLine("a");
    EXPECT_EQ(empty.Text(), "a\r\n");

    // Text that does not end in a line break gets the break first and none after the new line.
    // Text that is empty or ends in a break gets the new line and then a break.
    SvgText built;
    built.Replace("<svg>");
    built.AppendLine("</svg>");
    EXPECT_EQ(built.Text(), "<svg>\r\n</svg>");
}

TEST(XmlEscaped, ReplacesExactlyTheFourMarkupCharacters)
{
    EXPECT_EQ(XmlEscaped(R"(A & B <x> "q" 'a' Légende m²)"),
              "A &amp; B &lt;x&gt; &quot;q&quot; 'a' Légende m²");
    // The input counts as plain text, so an entity in it is escaped again; escaping twice would
    // show in the legend.
    EXPECT_EQ(XmlEscaped("&amp;"), "&amp;amp;");
    EXPECT_EQ(XmlEscaped(""), "");
}

TEST(WithFullStop, AddsAFullStopUnlessTheLastCharacterSortsAtOrBelowIt)
{
    // "!", "'", ")" and the blank sort below the full stop. The last byte of "²" is above 127 and
    // must compare as unsigned, or it would seem to sort below too.
    const std::pair<const char*, const char*> cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"Done.", "Done."},
        {"Generate SVG code first!", "Generate SVG code first!"},
        {"it is 'x'", "it is 'x'"},
        {"(x)", "(x)"},
        {"ends in a blank ", "ends in a blank "},
        {"m²", "m²."},
        {"", ""},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(WithFullStop(message), shown) << message;
}

}  // namespace
}  // namespace legend

namespace legend {
namespace {

TEST(IsXmlText, AcceptsOnlyUtf8OfXmlCharacters)
{
    for (const char* text : {"", "Legend", "Légende m²", "地图", "tab\there", "\xF0\x9F\x97\xBA", "\xEF\xBF\xBD", "\x7F"})
        EXPECT_TRUE(IsXmlText(text)) << text;
    for (const char* text : {"\x01", "a\x1F", "L\xE9gende", "\xC0\xAF", "\xED\xA0\x80", "\xF5\x80\x80\x80",
                             "\xEF\xBF\xBE", "\xEF\xBF\xBF", "\xE2\x82", "\x80"})
        EXPECT_FALSE(IsXmlText(text)) << text;
}

}  // namespace
}  // namespace legend
