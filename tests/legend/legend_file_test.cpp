/*
 * Writes legend forms as JSON text, reads them back, and compares the forms as well as the legends
 * built from them. Reading gives either a form or an error, and two small helpers unpack the one
 * or the other. Other tests hold the written text against a golden file, open files typed by hand
 * or saved in other encodings, and pin the exact message for each refused input. Where drawings
 * are compared, each form gets a Session of its own, which must be built before its SVG is read.
 */
#include "legend/formats/legend_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "legend_test_support.h"
#include "files/legend_files.h"

namespace legend {
namespace {

using testing::Golden;
using testing::Session;

// For files that must open. On an error it first records the message, then std::get throws and
// ends the test, so no caller goes on with a form that was not read.
LegendForm FormOf(const LegendFileResult& result)
{
    if (const auto* error = std::get_if<LegendFileError>(&result))
        ADD_FAILURE() << error->message.English();
    return std::get<LegendForm>(result);
}

// For files that must not open. One that does open gives "no error", which then shows up in the
// comparison as the actual text.
std::string ErrorOf(const LegendFileResult& result)
{
    const auto* error = std::get_if<LegendFileError>(&result);
    return error ? error->message.English() : "no error";
}

// Equality as far as a file can keep it: the fields, the two kinds of choice, and the label and
// colour of each row. Rows are counted up to the longer grid, so a row that only one form has is
// compared too.
bool SameForm(const LegendForm& a, const LegendForm& b)
{
    if (a.fields != b.fields || a.diagramType != b.diagramType || a.circlePositions != b.circlePositions)
        return false;
    // The number column only counts the rows.
    for (int r = 1; r < std::max(a.grid.RowCount(), b.grid.RowCount()); ++r)
        for (const int c : {CategoryGrid::kLabel, CategoryGrid::kColour})
            if (a.grid.Cell(c, r) != b.grid.Cell(c, r))
                return false;
    return true;
}

TEST(LegendFile, GivesBackEveryStateAndItsLegend)
{
    std::vector<LegendForm> forms;
    // Steps through the diagram types by number, each with both circle positions.
    for (int type = kPieChart; type <= kBarChart; ++type) {
        for (const int circles : {kOverlapping, kSeparate}) {
            LegendForm form = StartForm();
            form.diagramType = type;
            form.circlePositions = circles;
            forms.push_back(form);
        }
    }
    // Gathers what is easily lost on the way: markup, quotes and letters beyond ASCII, a radius
    // that is no number, a filled row 9 while the count is 3, and an emptied colour.
    LegendForm odd = StartForm();
    odd.circlePositions = kOverlapping;
    odd.Text(Field::EditLegendaTitel) = "Légende m² <b>&amp; \"quoted\" 地图";
    odd.Text(Field::EditStraal) = "4,2x";  // a text that does not read survives
    odd.Text(Field::EditParten) = "3";
    odd.grid.SetCell(CategoryGrid::kNumber, 9, "9");
    odd.grid.SetCell(CategoryGrid::kLabel, 9, "row beyond the count");
    odd.grid.SetCell(CategoryGrid::kColour, 2, "");
    // Texts of lines keep their breaks, as typed.
    odd.Text(Field::EditOmschrijving1) = "two\r\nlines";
    odd.grid.SetCell(CategoryGrid::kLabel, 1, "< 50\n(rural)");
    forms.push_back(odd);
    LegendForm settings = StartForm();
    settings.diagramType = kCircleChart;
    settings.circlePositions = kSeparate;
    // Texts must come back as typed and not tidied: the list mixes a semicolon and a space, and
    // the thousands mark is a narrow no-break space, three bytes in UTF-8.
    const std::pair<Field, const char*> texts[] = {
        {Field::Values, "10; 20 30"}, {Field::Scaling, "0.57"}, {Field::MinValue, "1"}, {Field::MinSize, "2"},
        {Field::Decimals, "2"},       {Field::Thousands, "\u202F"}, {Field::DecimalMark, ","},
        {Field::Prefix, "$"},         {Field::Suffix, " ha"}};
    for (const auto& [field, text] : texts)
        settings.Text(field) = text;
    forms.push_back(settings);

    // The two comparisons find different losses: SameForm sees a field the drawing does not use,
    // and the SVG shows a difference that SameForm leaves out.
    for (const LegendForm& form : forms) {
        const LegendForm back = FormOf(ReadLegendFileText(LegendFileText(form), "x.tobrimeer"));
        EXPECT_TRUE(SameForm(back, form)) << LegendFileText(form);
        Session before, after;
        before.form = form;
        after.form = back;
        EXPECT_EQ(before.Build(), after.Build());
        EXPECT_EQ(before.svg.Text(), after.svg.Text());
    }
}

// A count above the grid's rows keeps every category: the rows the grid
// lacks are written as the build draws them, and read back alike.
TEST(LegendFile, KeepsEveryCountedCategory)
{
    // Seven and eight lie just past the six rows of the start form; 1000 lies far past them.
    for (const int count : {7, 8, 1000}) {
        LegendForm form = StartForm();  // six rows
        form.Text(Field::EditParten) = std::to_string(count);
        form.grid.SetCell(CategoryGrid::kLabel, 2, "Grass");
        const std::string text = LegendFileText(form);
        const nlohmann::ordered_json file = nlohmann::ordered_json::parse(text);
        ASSERT_EQ(file["rows"].size(), static_cast<size_t>(count));
        EXPECT_EQ(file["rows"][1]["label"], "Grass");
        // The list in the file counts from 0 and the grid from 1: the last of 1000 categories is
        // rows[999] and reads "Label 1000". For the same reason "Grass" in grid row 2 is found at
        // rows[1].
        EXPECT_EQ(file["rows"][count - 1]["label"], "Label " + std::to_string(count));
        EXPECT_EQ(file["rows"][count - 1]["color"], StartColour(count));
        const LegendForm back = FormOf(ReadLegendFileText(text, "n.tobrimeer"));
        EXPECT_EQ(back.grid.Cell(CategoryGrid::kLabel, count), "Label " + std::to_string(count));
        // Writing the form read back must give the same text, so opening and saving again changes
        // nothing in the file.
        EXPECT_EQ(LegendFileText(back), text) << count;
        Session before, after;
        before.form = form;
        after.form = back;
        EXPECT_EQ(before.Build(), after.Build());
        EXPECT_EQ(before.svg.Text(), after.svg.Text()) << count;
    }
}

// Compares the whole text with the golden file, so a key that is added, renamed or moved fails
// here until that file is renewed too.
TEST(LegendFile, WritesEveryKeyInTheOrderOfTheOptions)
{
    LegendForm form = StartForm();
    form.diagramType = kPieChartWithCircles;
    form.circlePositions = kNoPosition;  // written as the overlapping start
    form.Text(Field::EditLegendaTitel) = "Land use";
    form.Text(Field::Values) = "nice";
    form.Text(Field::Suffix) = " ha";
    EXPECT_EQ(LegendFileText(form), Golden("land_use.tobrimeer"));
}

TEST(LegendFile, OpensHandWrittenFiles)
{
    // Mixes what a person may type: numbers instead of texts, flags in both forms, and rows that
    // lack a label, a colour or both. Keys left out keep their start values.
    const LegendForm form = FormOf(ReadLegendFileText(R"({
        "tobrimeer-legend": 1, "type": "bar", "size": 30, "bar-width": 14.173, "max": 1e20,
        "fit": true, "wrap": false, "omit-empty-descriptions": "yes",
        "rows": [{"label": "Wheat"}, {"color": "#ffcc00"}, {}, {"label": "Rice", "color": "green"}]
    })", "hand.tobrimeer"));
    EXPECT_EQ(form.diagramType, kBarChart);
    EXPECT_EQ(form.circlePositions, kOverlapping);
    EXPECT_EQ(form.Text(Field::EditStraal), "30");
    EXPECT_EQ(form.Text(Field::EditStaafBreedte), "14.173");
    // The form holds texts, so a JSON number is turned into one, and not always as it was typed:
    // 1e20 becomes 1e+20.
    EXPECT_EQ(form.Text(Field::EditMaxWaarde), "1e+20");
    EXPECT_EQ(form.Text(Field::EditLegendaTitel), "Legend");  // missing: the start value
    // Flags as JSON's true and false, or the texts earlier files hold.
    EXPECT_EQ(form.Text(Field::FitWidth), "yes");
    EXPECT_EQ(form.Text(Field::Wrap), "no");
    EXPECT_EQ(form.Text(Field::OmitEmptyDescriptions), "yes");
    EXPECT_EQ(form.Text(Field::EditParten), "6");
    EXPECT_EQ(form.grid.Cell(CategoryGrid::kLabel, 1), "Wheat");
    // A row that is in the file but names no colour gets an empty one. Only rows the file lacks
    // get the start colour.
    EXPECT_EQ(form.grid.Cell(CategoryGrid::kColour, 1), "");
    EXPECT_EQ(form.grid.Cell(CategoryGrid::kColour, 2), "#ffcc00");
    EXPECT_EQ(form.grid.Cell(CategoryGrid::kLabel, 4), "Rice");
    // The file has four rows of six categories: the others are new rows, as the build draws them.
    EXPECT_EQ(form.grid.Cell(CategoryGrid::kLabel, 5), "Label 5");
    EXPECT_EQ(form.grid.Cell(CategoryGrid::kColour, 6), StartColour(6));
    // The count is six, so filling up stops there and row 7 stays empty.
    EXPECT_EQ(form.grid.Cell(CategoryGrid::kLabel, 7), "");
    EXPECT_EQ(form.grid.Cell(CategoryGrid::kNumber, 4), "4");

    // Only the version: the window's start.
    Session opened, start;
    opened.form = FormOf(ReadLegendFileText("{\"tobrimeer-legend\": 1}", "v.tobrimeer"));
    EXPECT_EQ(opened.Build(), start.Build());
    EXPECT_EQ(opened.svg.Text(), Golden("pie.svg"));
    // An empty style is the classic one.
    Session empty;
    empty.form = FormOf(ReadLegendFileText("{\"tobrimeer-legend\": 1, \"style\": \"\"}", "e.tobrimeer"));
    EXPECT_EQ(empty.Build(), start.Build());
    EXPECT_EQ(empty.svg.Text(), Golden("pie.svg"));
}

// As Notepad saves them: UTF-8 with a byte-order mark, or "Unicode" (UTF-16
// with one, little- or big-endian).
TEST(LegendFile, OpensUtf8AndUtf16WithAByteOrderMark)
{
    const std::string json = "{\"tobrimeer-legend\": 1, \"title\": \"M\u00FCnchen \U0001F600\"}";
    // Builds the UTF-16 bytes by hand, mark first, so the test does not depend on the byte order
    // of the machine.
    const auto utf16 = [&](bool bigEndian) {
        std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        const std::u16string units = u"{\"tobrimeer-legend\": 1, \"title\": \"M\u00FCnchen \U0001F600\"}";
        // Goes by code unit, not by character: the emoji is the pair D83D DE00, written as 3D D8
        // 00 DE in little-endian order. The ü is 00FC, whose zero byte is kept because the pieces
        // are built from lists of characters, not from C strings.
        for (const char16_t unit : units) {
            const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
            bytes += bigEndian ? std::string{high, low} : std::string{low, high};
        }
        return bytes;
    };
    for (const std::string& bytes : {"\xEF\xBB\xBF" + json, utf16(false), utf16(true)})
        EXPECT_EQ(FormOf(ReadLegendFileText(bytes, "n.tobrimeer")).Text(Field::EditLegendaTitel),
                  "M\u00FCnchen \U0001F600");
}

TEST(LegendFile, SaysWhyAFileDoesNotOpen)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"{\"tobrimeer-legend\": 1,\n  \"size\": }", "Legend file \"f\" is not valid JSON: line 2, column 11"},
        {"", "Legend file \"f\" is not valid JSON: line 1, column 1"},
        {"[1]", "Legend file \"f\" is not a legend file (not a JSON object)"},
        {"{\"tobrimeer-legend\": 1, \"max\": 1e400}", "Legend file \"f\" holds a number too large to read"},
        {"{\"size\": \"4\"}", "Legend file \"f\" is not a legend file (no \"tobrimeer-legend\" version)"},
        {"{\"tobrimeer-legend\": 2}", "Legend file \"f\" has version 2; this program reads version 1 and earlier"},
        {"{\"tobrimeer-legend\": \"1\"}", "Legend file \"f\": \"tobrimeer-legend\" must be a whole number of at least 1"},
        {"{\"tobrimeer-legend\": 0}", "Legend file \"f\": \"tobrimeer-legend\" must be a whole number of at least 1"},
        {"{\"tobrimeer-legend\": 1, \"colour\": \"red\"}", "Legend file \"f\": unknown key \"colour\""},
        {"{\"tobrimeer-legend\": 1, \"output\": \"x.svg\"}", "Legend file \"f\": unknown key \"output\""},
        {"{\"tobrimeer-legend\": 1, \"title\": true}", "Legend file \"f\": \"title\" must be a text"},
        {"{\"tobrimeer-legend\": 1, \"suffix\": \"a\\nb\"}",
         "Legend file \"f\": \"suffix\" must be one line without control characters"},
        {"{\"tobrimeer-legend\": 1, \"rows\": [{\"color\": \"red\\r\"}]}",
         "Legend file \"f\": \"color\" must be one line without control characters"},
        {"{\"tobrimeer-legend\": 1, \"title\": \"a\\nb\\u0007\"}",
         "Legend file \"f\": \"title\" must be text without control characters"},
        {"{\"tobrimeer-legend\": 1, \"type\": \"donut\"}",
         "Legend file \"f\": \"type\" must be pie, pie-circles, circles, bar, classes, squares, lines, ramp or bivariate"},
        {"{\"tobrimeer-legend\": 1, \"circles\": 1}", "Legend file \"f\": \"circles\" must be overlapping or separate"},
        {"{\"tobrimeer-legend\": 1, \"rows\": {}}",
         "Legend file \"f\": \"rows\" must be a list of objects with \"label\" and \"color\""},
        {"{\"tobrimeer-legend\": 1, \"rows\": [{\"label\": \"a\", \"size\": 3}]}",
         "Legend file \"f\": unknown key \"size\" in row 1"},
        // Saved as "ANSI" (Windows-1252): an ü is one byte that UTF-8 does not have.
        {"{\"tobrimeer-legend\": 1,\n \"title\": \"M\xFCnchen\"}",
         "Legend file \"f\" is not UTF-8 text (line 2): save it as UTF-8"},
    };
    // The name "f" is passed only for the messages; the text itself comes from the table, so no
    // file is opened here.
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(ReadLegendFileText(c.text, "f")), c.message) << c.text;

    // From here on real paths are read. The message then carries the reason the system gives,
    // which differs between a missing file and a folder.
    const auto missing = std::filesystem::temp_directory_path() / "no such legend.tobrimeer";
    EXPECT_EQ(ErrorOf(ReadLegendFile(missing.string())),
              "Cannot read file \"" + missing.string() + "\". No such file or directory");
    const auto folder = std::filesystem::temp_directory_path().string();
    EXPECT_EQ(ErrorOf(ReadLegendFile(folder)), "Cannot read file \"" + folder + "\". Is a directory");
}

}  // namespace
}  // namespace legend
