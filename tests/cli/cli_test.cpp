#include "cli/cli_run.h"

#include <gtest/gtest.h>

#include <chrono>

#include "legend/drawing/xml_escape.h"
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../legend/legend_test_support.h"
#include "cli/cli_options.h"
#include "modules/module_sources.h"

namespace cli {
namespace {

using legend::testing::Golden;
using legend::testing::ReadFile;

// The command that runs a program of this build: through the emulator of a
// cross build (qemu-user), or itself.
std::string Program(const std::string& path)
{
    // CLI_RUNNER must be a string literal, because it is tested by its first character: an empty
    // one means that the program runs directly. The result is pasted into a shell command without
    // quotes, so the path must hold no blanks.
    return *CLI_RUNNER ? std::string(CLI_RUNNER) + " " + path : path;
}

// Each row is a complete run compared byte for byte with its golden file. The row without
// arguments fixes the defaults, which are those of a pie.
TEST(CommandLine, BuildsTheLegendsOfTheWindow)
{
    // A repeated option keeps its last value: separate followed by overlapping gives the
    // overlapping file. The row with two labels needs the same rule, Label 1 replacing x, and it
    // needs '--label=1=Label 1' to be split at its first equals sign, so that '1=Label 1' is the
    // value. The outcome is then the plain pie.
    const struct {
        std::vector<std::string_view> arguments;
        const char* golden;
    } cases[] = {
        {{}, "pie.svg"},
        {{"--categories", "3"}, "pie_3_categories.svg"},
        {{"--categories=1"}, "pie_1_category.svg"},
        {{"--type", "pie-circles"}, "pie_with_circles.svg"},
        {{"--type", "circles"}, "circles_overlapping.svg"},
        {{"--type=circles", "--circles=separate"}, "circles_separate.svg"},
        {{"--type", "circles", "--circles", "separate", "--circles", "overlapping"}, "circles_overlapping.svg"},
        {{"--type", "bar"}, "bar.svg"},
        {{"--title", "A & B <x>", "--description1", "Légende m²", "--label", "1=Tom & \"Jerry\""}, "escaped_texts.svg"},
        {{"--label", "1=x", "--label=1=Label 1"}, "pie.svg"},
    };
    for (const auto& c : cases) {
        const RunResult result = cli::Run(c.arguments);
        EXPECT_EQ(result.exitCode, kSuccess) << c.golden;
        EXPECT_EQ(result.out, Golden(c.golden)) << c.golden;
        // Ordinary settings must stay silent, so a new warning that fires on one of these rows
        // fails here.
        EXPECT_EQ(result.err, "");
    }
}

// Golden runs for the kinds that draw values: a nice series and a list, with separators, prefix,
// suffix, decimals and a floor under the small values.
TEST(CommandLine, WritesTheValuesAndLabelsOfTheSizeLegends)
{
    const struct {
        std::vector<std::string_view> arguments;
        const char* golden;
    } cases[] = {
        {{"--type", "pie-circles", "--max", "12138.6", "--values", "nice", "--thousands", ",", "--suffix", " ha"},
         "pie_with_nice_circles.svg"},
        {{"--type=circles", "--size=14.173", "--max=2500", "--values=2000;1000;500;100", "--scaling=flannery",
          "--decimals=0", "--prefix=<"},
         "circles_overlapping_list.svg"},
        {{"--type", "circles", "--circles", "separate", "--max", "80", "--values", "nice", "--min-value", "5",
          "--min-size", "4", "--decimals", "1", "--decimal-mark", ",", "--suffix", " %"},
         "circles_separate_floor.svg"},
        {{"--type", "bar", "--max", "12138.6", "--values", "nice", "--thousands", " "}, "bar_nice.svg"},
    };
    // Standard error is only printed beside a wrong exit code here. A warning on one of these rows
    // does not fail the test, unlike in the tests that compare it with an empty text.
    for (const auto& c : cases) {
        const RunResult result = cli::Run(c.arguments);
        EXPECT_EQ(result.exitCode, kSuccess) << c.golden << result.err;
        EXPECT_EQ(result.out, Golden(c.golden)) << c.golden;
    }
    // 16 is one past the top of the range 0 to 15. The argument list itself parses, so the run
    // ends with kBuildFailed and not with kUsageError, and no partial SVG reaches standard output.
    const RunResult bad = cli::Run({"--type", "circles", "--decimals", "16"});
    EXPECT_EQ(bad.exitCode, kBuildFailed);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "tobrimeer-cli: --decimals: a whole number from 0 to 15, or empty.\n");
}

// One golden document per behaviour of readable legends: the fixed series
// at a map symbol's size (15 mm), texts wrapped to the width, texts of
// typed lines wrapped and fitted (each line on its own, no orphan), an
// empty description left out, rows beyond six filled as the window
// fills them, families of their own fitted to their widths (Calibri as
// its metric twin Carlito), Devanagari and Thai, Korean and
// Japanese fitted with the font that has their characters, and lines broken where Unicode's
// rules let them (between ideographs, after a hyphen).
TEST(CommandLine, WritesReadableLegendsAtMapSizes)
{
    const struct {
        std::vector<std::string_view> arguments;
        const char* golden;
    } cases[] = {
        {{"--type", "pie-circles", "--size", "21.2598", "--max", "12000"}, "pie_with_circles_15mm.svg"},
        {{"--wrap", "--width", "160", "--title",
          "Population density of the municipalities of the province of Gelderland, 2023, per km2", "--label",
          "3=Arable land and permanent crops of the river clay"},
         "wrapped_texts.svg"},
        {{"--type", "classes", "--categories", "3", "--fit", "--wrap", "--title",
          "Land use, 2023\nArea of the municipalities of Gelderland by use of land", "--description1",
          "In hectares\r\nSource: CBS", "--description2", "", "--omit-empty-descriptions", "--label",
          "1=Arable land\n(crops)", "--label", "2=Grassland", "--label",
          "3=Forest, nature and water of the Veluwe and the river area"},
         "texts_in_lines.svg"},
        {{"--type", "circles", "--omit-empty-descriptions", "--description1", "", "--description2",
          "Circle: total area"},
         "omitted_description.svg"},
        {{"--categories", "8"}, "pie_8_categories.svg"},
        {{"--type", "classes", "--categories", "3", "--font", "Liberation Serif", "--fit", "--title", "Serif, fitted"},
         "serif_fitted.svg"},
        {{"--type", "classes", "--categories", "3", "--font", "DejaVu Serif", "--fit", "--title", "DejaVu Serif, fitted"},
         "dejavu_serif_fitted.svg"},
        {{"--type", "classes", "--categories", "3", "--font", "Calibri", "--fit", "--title", "Calibri, fitted"},
         "calibri_fitted.svg"},
        {{"--type", "classes", "--categories", "3", "--fit", "--title",
          "\u091c\u0928\u0938\u0902\u0916\u094d\u092f\u093e \u0918\u0928\u0924\u094d\u0935, 2023", "--label",
          "2=\u0e04\u0e27\u0e32\u0e21\u0e2b\u0e19\u0e32\u0e41\u0e19\u0e48\u0e19\u0e02\u0e2d\u0e07"
          "\u0e1b\u0e23\u0e30\u0e0a\u0e32\u0e01\u0e23"},
         "devanagari_thai_fitted.svg"},
        {{"--type", "classes", "--categories", "3", "--fit", "--title",
          "\uc2dc\uad70\uad6c\ubcc4 \uc778\uad6c \ubc00\ub3c4 (2020\ub144 \uc778\uad6c\uc8fc\ud0dd\ucd1d\uc870\uc0ac)",
          "--label",
          "2=\u5e02\u533a\u753a\u6751\u5225\u306e\u9762\u7a4d\uff08\u5e73\u65b9\u30ad\u30ed\u30e1\u30fc"
          "\u30c8\u30eb\uff09"},
         "cjk_fitted.svg"},
        {{"--type", "classes", "--categories", "3", "--wrap", "--width", "120", "--title",
          "\u5404\u7701\u4eba\u53e3\u5bc6\u5ea6\uff082020\u5e74\uff09\u5404\u7701\u4eba\u53e3\u5bc6\u5ea6"
          "\u6bd4\u8f83",
          "--label", "2=Schwarzwald-Baar-Kreis und Ortenaukreis"},
         "wrapped_by_unicode.svg"},
    };
    for (const auto& c : cases) {
        const RunResult result = cli::Run(c.arguments);
        EXPECT_EQ(result.exitCode, kSuccess) << c.golden << result.err;
        EXPECT_EQ(result.err, "") << c.golden;
        EXPECT_EQ(result.out, Golden(c.golden)) << c.golden;
    }
}

// One golden document per layout of the key, in both styles: break values
// at the boundaries with a no-data box, in a column and in a row; a key of
// many rows in columns; a row of circles; outline-only boxes and lines;
// separate circles and squares side by side, labelled under them.
TEST(CommandLine, WritesKeysAsAtlasesDrawThem)
{
    const std::vector<std::string_view> choropleth = {
        "--type", "classes", "--title", "Population density", "--description1", "inhabitants per km\u00b2",
        "--description2", "", "--omit-empty-descriptions", "--categories", "5", "--color", "1=#fef0d9", "--color",
        "2=#fdcc8a", "--color", "3=#fc8d59", "--color", "4=#e34a33", "--color", "5=#b30000", "--class-labels",
        "breaks", "--breaks", "0; 50; 100; 250; 1,000; 5,000", "--thousands", ",", "--no-data", "No data", "--fit"};
    const auto with = [&](std::vector<std::string_view> more) {
        std::vector<std::string_view> arguments = choropleth;
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    };
    // The start colours of rows 10 to 12 stand less than 10 apart (CIEDE2000)
    // to a green-blind reader, who loses most of their difference; the
    // oranges of the breaks (ColorBrewer's OrRd, safe) stay apart by lightness.
    const std::string startColoursAlike =
        "tobrimeer-cli: warning: categories 10 and 11 (#b2df8a, #fb9a99) look alike to a deutan (green-blind) "
        "reader: their colour difference is 8.4, below 10.\n"
        "tobrimeer-cli: warning: categories 11 and 12 (#fb9a99, #e5c494) look alike to a deutan (green-blind) "
        "reader: their colour difference is 6, below 10.\n";
    const struct {
        std::vector<std::string_view> arguments;
        const char* golden;
        std::string said = {};  // the warning lines, if any
    } cases[] = {
        {with({}), "key_breaks.svg"},
        {with({"--style", "atlas"}), "atlas_key_breaks.svg"},
        {with({"--orientation", "horizontal"}), "key_breaks_row.svg"},
        {with({"--orientation", "horizontal", "--style", "atlas"}), "atlas_key_breaks_row.svg"},
        {{"--type", "classes", "--categories", "12", "--columns", "3", "--fit", "--label", "12=Last of twelve"},
         "key_columns.svg", startColoursAlike},
        {{"--type", "pie", "--categories", "4", "--orientation", "horizontal", "--key-shape", "circle", "--style",
          "atlas", "--no-data", "Unknown", "--fit"},
         "atlas_key_row.svg"},
        {{"--type", "classes", "--categories", "3", "--key-shape", "outline", "--outline-width", "0.5"},
         "key_outlines.svg"},
        {{"--type", "bar", "--categories", "3", "--key-shape", "line"}, "key_lines.svg"},
        {{"--type", "circles", "--circles", "separate", "--orientation", "horizontal", "--max", "5000", "--values",
          "nice", "--style", "atlas", "--fit", "--thousands", ","},
         "atlas_circles_row.svg"},
        {{"--type", "squares", "--circles", "separate", "--orientation", "horizontal", "--max", "10", "--scaling",
          "linear", "--values", "10; 8; 6; 4; 2", "--value-labels", "500 - 1,000; 100 - 500; 50 - 100; 10 - 50; 0 - 10",
          "--fit"},
         "squares_row.svg"},
    };
    for (const auto& c : cases) {
        const RunResult result = cli::Run(c.arguments);
        EXPECT_EQ(result.exitCode, kSuccess) << c.golden << result.err;
        EXPECT_EQ(result.err, c.said) << c.golden;
        EXPECT_EQ(result.out, Golden(c.golden)) << c.golden;
    }
}

// A key's settings that do not read end the run and name the setting; those
// that read but change nothing, or less than asked, warn.
TEST(CommandLine, SaysWhatIsWrongWithTheKey)
{
    const struct {
        std::vector<std::string_view> arguments;
        const char* said;
        int exitCode;
    } cases[] = {
        {{"--class-labels", "breaks", "--categories", "3", "--breaks", "0; 10; 5; 20"},
         "tobrimeer-cli: --breaks: each value must be above the one before it, and 5 is not above 10.\n",
         kBuildFailed},
        // Grouped by a mark that is not the thousands separator: what that separator would read.
        {{"--class-labels", "breaks", "--categories", "3", "--breaks", "0; 250; 1,000; 5,000"},
         "tobrimeer-cli: --breaks: each value must be above the one before it, and 1 is not above 250; \"1,000\" is "
         "read as 1: with \",\" as the thousands separator it is 1000.\n",
         kBuildFailed},
        {{"--class-labels", "breaks", "--categories", "3", "--breaks", "0; 250; 1,000; 5,000", "--thousands", "."},
         "tobrimeer-cli: --breaks: each value must be above the one before it, and 1 is not above 250; \"1,000\" is "
         "read as 1: with \",\" as the thousands separator it is 1000.\n",
         kBuildFailed},
        {{"--class-labels", "breaks", "--categories", "3", "--breaks", "0; 10; 20"},
         "tobrimeer-cli: --breaks: 3 classes need 4 break values, not 3.\n", kBuildFailed},
        {{"--class-labels", "breaks", "--categories", "2", "--breaks", "0; 10; 20; 30"},
         "tobrimeer-cli: --breaks: 2 classes need 3 break values, not 4.\n", kBuildFailed},
        {{"--class-labels", "breaks", "--categories", "3"},
         "tobrimeer-cli: --breaks: 3 classes need 4 break values, not 0.\n", kBuildFailed},
        {{"--class-labels", "breaks", "--categories", "0", "--breaks", "0"},
         "tobrimeer-cli: --breaks: a key of break values needs at least one class.\n", kBuildFailed},
        {{"--class-labels", "breaks", "--categories", "2", "--breaks", "0; 10; 10"},
         "tobrimeer-cli: --breaks: each value must be above the one before it, and 10 is not above 10.\n",
         kBuildFailed},
        {{"--breaks", "0; ten; 20"}, "tobrimeer-cli: --breaks: 'ten' is not a number.\n", kBuildFailed},
        {{"--columns", "0"}, "tobrimeer-cli: --columns: a whole number from 1 to 100.\n", kBuildFailed},
        {{"--columns", "101"}, "tobrimeer-cli: --columns: a whole number from 1 to 100.\n", kBuildFailed},
        {{"--orientation", "diagonal"}, "tobrimeer-cli: --orientation: vertical or horizontal.\n",
         kBuildFailed},
        {{"--class-labels", "ranges"}, "tobrimeer-cli: --class-labels: rows or breaks.\n", kBuildFailed},
        {{"--key-shape", "star"}, "tobrimeer-cli: --key-shape: box, outline, line or circle.\n",
         kBuildFailed},
        {{"--columns", "8", "--fit"}, "tobrimeer-cli: warning: 8 columns for 6 rows of the key: drawn in 6.\n", kSuccess},
        {{"--columns", "2", "--orientation", "horizontal", "--fit"},
         "tobrimeer-cli: warning: columns are used only by a vertical key of row labels.\n", kSuccess},
        {{"--breaks", "0; 1; 2; 3; 4; 5; 6"},
         "tobrimeer-cli: warning: the break values are drawn only with class labels at the breaks.\n", kSuccess},
        {{"--class-labels", "breaks", "--categories", "2", "--breaks", "0 1 2", "--key-shape", "circle"},
         "tobrimeer-cli: warning: boxes that touch at the break values are drawn as boxes whatever the key shape.\n",
         kSuccess},
        {{"--no-data-color", "white"},
         "tobrimeer-cli: warning: the no-data colour is not drawn without a no-data text.\n", kSuccess},
        {{"--no-data", "   ", "--no-data-color", "white"},
         "tobrimeer-cli: warning: the no-data colour is not drawn without a no-data text.\n", kSuccess},
        {{"--type", "circles", "--columns", "2"}, "tobrimeer-cli: warning: --columns has no effect on a circle chart.\n",
         kSuccess},
    };
    for (const auto& c : cases) {
        const RunResult result = cli::Run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.said;
        EXPECT_EQ(result.err, c.said);
        if (c.exitCode != kSuccess) {
            EXPECT_EQ(result.out, "");
        }
    }
}

// Outlines, fill opacity and the frame, as a layout item with its own frame
// or a QGIS diagram's pen and opacity want them: each shape takes them.
// Listed values with labels of their own, in the list's order whatever the
// circles' order; an empty label keeps the number.
TEST(CommandLine, WritesTheListedValuesOwnLabels)
{
    // Labels pair with values in the order typed: 500 gets small, 5000 gets large, and 2000 gets
    // the empty third label and so keeps its number with the suffix. The list mixes a semicolon
    // and a blank as separators, and the blank after small is trimmed away.
    const RunResult result = cli::Run({"--type", "circles", "--max", "5000", "--values", "500; 5000 2000",
                                       "--value-labels", "small ;large;", "--suffix", " MW"});
    ASSERT_EQ(result.exitCode, kSuccess) << result.err;
    EXPECT_EQ(result.err, "");
    const size_t large = result.out.find(">large<"), middle = result.out.find(">2000 MW<"),
                 small = result.out.find(">small<");
    // The three must be asserted before their order is compared. A text that was not found has the
    // position npos, the largest size_t, so a missing small label would otherwise pass the last
    // comparison.
    ASSERT_NE(large, std::string::npos);
    ASSERT_NE(middle, std::string::npos);
    ASSERT_NE(small, std::string::npos);
    EXPECT_LT(large, middle);  // largest circle first
    EXPECT_LT(middle, small);
    // "\\;" is a semicolon of a label's own.
    const RunResult semicolon =
        cli::Run({"--type", "circles", "--max", "5000", "--values", "5000; 500", "--value-labels", "wind\\; sun ; \\;"});
    // The program receives one backslash before the semicolon, since the C++ literal doubles it.
    // The list 'wind\; sun ; \;' therefore splits only at its bare semicolon and gives two labels,
    // 'wind; sun' and ';'.
    EXPECT_NE(semicolon.out.find(">wind; sun<"), std::string::npos);
    EXPECT_NE(semicolon.out.find(">;<"), std::string::npos);
    // A nice series has no list for the labels to pair with, so they are reported by a message on
    // standard error.
    const RunResult unlisted = cli::Run({"--type", "circles", "--values", "nice", "--value-labels", "a;b"});
    EXPECT_NE(unlisted.err.find("the value labels name listed values"), std::string::npos) << unlisted.err;
}

// Checks fragments of the SVG instead of golden files: each row lists texts that must occur and
// texts that must not. The second half tries values outside the allowed ranges and one doubtful
// colour.
TEST(CommandLine, DrawsOutlinesOpacityAndFrameAsSet)
{
    // The absent texts catch a shape that kept the default outline while the others took the new
    // one. The frame is apart from this: in the first row it stays #000000 although the outline is
    // #333333. A width of 0 must give stroke none. Without a frame, 'fill:white' has to vanish,
    // and the bars do not trip that check because their white is written #FFFFFF.
    const struct {
        std::vector<std::string_view> arguments;
        std::vector<const char*> present, absent;
    } cases[] = {
        {{"--type", "pie-circles", "--outline-width", "0.5", "--outline-color", "#333333", "--fill-opacity", "0.7"},
         {"fill:Red; fill-opacity: 0.7; stroke:#333333; stroke-width: 0.5\"/>",
          "stroke=\"#333333\" stroke-width=\"0.5\" fill=\"none\"/>",
          "style=\"stroke:#333333; stroke-width:0.5; fill: Red; fill-opacity: 0.7\"/>",
          "<rect x=\"0\" y=\"0\" height=\"229\" width=\"160\" style=\"stroke:#000000; fill:white\" />"},
         {"stroke:black"}},
        {{"--type", "circles", "--fill-opacity", "0,5", "--outline-width", "0"},  // a comma as in Dutch
         {"stroke=\"none\" stroke-width=\"0\" fill=\"Red\" fill-opacity=\"0.5\"/>"},
         {"stroke=\"black\""}},
        {{"--type", "bar", "--outline-color", "gray", "--no-frame"},
         {"style=\"stroke:gray; fill:#FFFFFF\"/>", "style=\"stroke:gray; fill: Red\"/>"},
         {"Legend frame", "fill:white"}},
    };
    for (const auto& c : cases) {
        const RunResult result = cli::Run(c.arguments);
        // An assertion, because after a failed run the fragment checks below would only add noise
        // about an empty output.
        ASSERT_EQ(result.exitCode, kSuccess) << result.err;
        EXPECT_EQ(result.err, "");
        for (const char* text : c.present)
            EXPECT_NE(result.out.find(text), std::string::npos) << text;
        for (const char* text : c.absent)
            EXPECT_EQ(result.out.find(text), std::string::npos) << text;
    }
    // The widths 11 and -1 lie just outside 0 to 10, and the opacity 1.5 lies above 1. Text that
    // is no number gets the same message as a number out of range.
    const std::pair<std::vector<std::string_view>, const char*> refused[] = {
        {{"--outline-width", "11"}, "--outline-width: a number of points from 0 to 10."},
        {{"--outline-width", "-1"}, "--outline-width: a number of points from 0 to 10."},
        {{"--fill-opacity", "1.5"}, "--fill-opacity: a number from 0 to 1."},
        {{"--fill-opacity", "half"}, "--fill-opacity: a number from 0 to 1."},
    };
    for (const auto& [arguments, message] : refused) {
        const RunResult result = cli::Run(arguments);
        EXPECT_EQ(result.exitCode, kBuildFailed);
        EXPECT_EQ(result.err, "tobrimeer-cli: " + std::string(message) + "\n");
    }
    // A colour name with a blank is matched as a fragment of the message only; neither the exit
    // code nor the drawing is checked here.
    const RunResult odd = cli::Run({"--outline-color", "dark grey"});
    EXPECT_NE(odd.err.find("the outline colour: colour names have no blanks"), std::string::npos) << odd.err;
}

// The window starts with six grid rows, so rows 7 and 8 exist only because --categories asks for
// them. Row 8 is given a label and a colour, while row 7 is left to the defaults.
TEST(CommandLine, FillsGridRowsBeyondTheWindowsSix)
{
    // The rows lie 13 points apart: the box of row 7 is at y 78 and that of row 8 at 91. Each
    // label's baseline is 10 points lower, at 88 and 101, and its x of 17.173 is the bar width of
    // 14.173 plus 3.
    const RunResult result = cli::Run({"--type", "bar", "--categories", "8", "--label", "8=Rice", "--color", "8=rgb(0,128,0)"});
    ASSERT_EQ(result.exitCode, kSuccess);
    EXPECT_NE(result.out.find("y=\"91\" height=\"10\" width=\"14.173\" style=\"stroke:#000000; fill: rgb(0,128,0)\"/>"),
              std::string::npos);
    EXPECT_NE(result.out.find("<text x=\"17.173\" y=\"101\" style=\"font-family:Arial;font-size:10;\">Rice</text>"),
              std::string::npos);
    // Row 7, given nothing, starts as the window's new rows do.
    EXPECT_NE(result.out.find("y=\"78\" height=\"10\" width=\"14.173\" style=\"stroke:#000000; fill: #377eb8\"/>"),
              std::string::npos);
    EXPECT_NE(result.out.find("y=\"88\" style=\"font-family:Arial;font-size:10;\">Label 7</text>"), std::string::npos);
    // Wrapped, a row the grid does not have keeps its label too.
    const RunResult wrapped = cli::Run({"--wrap", "--categories", "8"});
    EXPECT_NE(wrapped.out.find(">Label 8</text>"), std::string::npos);
}

// Settings that give a misleading legend: still built (exit 0), one warning each.
TEST(CommandLine, WarnsOfSettingsThatMislead)
{
    // Several rows lean on defaults: an object size of 42, a maximal value of 100 and six
    // categories. So a minimal size of 42 already misleads, being equal and not below, the listed
    // value 200 lies above the maximum, and a label for row 13 has no row to go to. Changing a
    // default changes these texts.
    const struct {
        std::vector<std::string_view> arguments;
        const char* warning;
    } cases[] = {
        {{"--type", "circles", "--max", "1000", "--min-value", "50", "--min-size", "42"},
         "the minimal size of 42 pt is not below the object size of 42 pt: small values get circles as large as the "
         "largest"},
        {{"--type", "pie-circles", "--values", "200 50"},
         "the listed value 200 lies above the maximal value 100: its circle is larger than the maximal value's"},
        {{"--type", "circles", "--circle-color", ""},
         "the circle colour is empty: the circles are drawn black and hide one another"},
        {{"--type", "circles", "--circle-color", "'#3366cc'"},
         "the circle colour: \"'#3366cc'\" is in quotes, which become part of the colour: SVG readers draw it black"},
        {{"--color", "1=light blue"},
         "the colour of category 1: colour names have no blanks: \"light blue\" is lightblue in QGIS but black "
         "elsewhere"},
        {{"--type", "bar", "--color", "2=red;stroke:blue"},
         "the colour of category 2: \"red;stroke:blue\" holds ; or :, which changes the style beyond the colour"},
        {{"--color", "3=#ff000080"},
         "the colour of category 3: \"#ff000080\" has an opacity digit pair: QGIS draws it black, other readers see "
         "through it"},
        {{"--color", "4=bogus"}, "the colour of category 4: \"bogus\" is not a colour: SVG readers draw it black or not at all"},
        {{"--label", "13=Rice"}, "--label 13 lies beyond the 6 categories and is not drawn"},
        {{"--categories", "2", "--color", "3=Red"}, "--color 3 lies beyond the 2 categories and is not drawn"},
        {{"--type", "circles", "--values", "nice", "--thousands", ",", "--decimal-mark", ","},
         "the thousands separator and the decimal mark are both \",\": the numbers cannot be read"},
        {{"--type", "circles", "--values", "100 95 20"},
         "the circles of 100 and 95 cannot be told apart: their radii differ by less than their outline and a point"},
        // Single quotes that cmd.exe and PowerShell leave on a value.
        {{"--suffix", "' ha'"},
         "--suffix ' ha' keeps its single quotes as part of the value; cmd.exe and PowerShell quote with double quotes"},
        {{"--label", "1='Wheat'"},
         "--label 1='Wheat' keeps its single quotes as part of the value; cmd.exe and PowerShell quote with double "
         "quotes"},
    };
    for (const auto& c : cases) {
        const RunResult result = cli::Run(c.arguments);
        EXPECT_EQ(result.exitCode, kSuccess) << c.warning;
        // The legend must still be written: a warning informs and does not stop the build.
        EXPECT_NE(result.out, "") << c.warning;
        // The comparison covers all of standard error, so each row must give its one warning and
        // no second one. Row texts leave out the closing full stop, which is added here.
        EXPECT_EQ(result.err, std::string("tobrimeer-cli: warning: ") + c.warning + ".\n");
    }
    // Colours every reader shares, rows within the categories, a circle
    // chart's grid (which it does not draw), and listed circles that differ
    // well though their labels had to move apart give none.
    for (const std::vector<std::string_view>& arguments :
         {std::vector<std::string_view>{"--color", "1=LightBlue", "--color", "2=#3366CC", "--color", "3=rgb(0, 128, 0)",
                                        "--color", "4=rgb(10%,20%,30%)", "--color", "5= red "},
          {"--type", "circles", "--label", "9=x", "--circle-color", "#36c"},
          {"--title", "Farmers' land", "--suffix", "'"},
          {"--type", "circles", "--size", "20", "--max", "23417", "--values", "20000; 10000; 5000; 1000"}})
        EXPECT_EQ(cli::Run(arguments).err, "");
    // Many colours: three named, the rest counted.
    const RunResult many = cli::Run({"--color", "1=a", "--color", "2=b", "--color", "3=c", "--color", "4=d", "--color", "5=e"});
    // Five bad colours give three lines and a count of two. Four are still named one by one, as a
    // later test checks, so the limit lies between those numbers.
    EXPECT_NE(many.err.find("warning: 2 more colours are not drawn alike by every SVG reader.\n"), std::string::npos);
}

TEST(CommandLine, PrintsTheMeasuresReportLineByLine)
{
    // A point is 25.4/72 mm. The default width of 160 pt gives 56.44 mm, and the default size of
    // 42 pt gives a radius of 14.82 mm and a diameter of 29.63 mm. The report takes the place of
    // the SVG on standard output.
    const RunResult pie = cli::Run({"--measures"});
    EXPECT_EQ(pie.out, "Measures in millimeters\n--------------------------\n\nLegend width: 56.44mm\n"
                       "Legend height: 80.79mm\n\nCircle radius: 14.82mm\nCircle diameter: 29.63mm\n");
    // Numbers keep four significant digits and drop trailing zeros. A width of 30000 pt is 10583.3
    // mm, which is written 1.058E04; the bar width of 14.173 pt comes out as 5 mm.
    const RunResult bar = cli::Run({"--type", "bar", "--measures", "--width", "30000"});
    EXPECT_EQ(bar.out, "Measures in millimeters\n--------------------------\n\nLegend width: 1.058E04mm\n"
                       "Legend height: 69.5mm\n\nBar height: 14.82mm\nBar width: 5mm\n");
}

TEST(CommandLine, ReportsAFailedBuildWithTheWindowsMessage)
{
    const struct {
        std::vector<std::string_view> arguments;
        const char* message;
    } cases[] = {
        // The window's field check, in the order --size, --width, --max, --bar-width,
        // naming the option that failed.
        {{"--width", "abc", "--size", "10e"},
         "tobrimeer-cli: --size: Real number expected, with point as decimal sign!\n"},
        {{"--type", "circles", "--bar-width", "-42"}, "tobrimeer-cli: --bar-width: Positive number expected!\n"},
        {{"--max", "1e400", "--bar-width", "x"}, "tobrimeer-cli: --max: Floating point overflow.\n"},
        {{"--measures", "--width", "x"}, "tobrimeer-cli: --width: Real number expected, with point as decimal sign!\n"},
        // The build's own messages, for texts the check passes or skips,
        // naming the option whose text does not read.
        {{"--no-field-check", "--size", "4,2"}, "tobrimeer-cli: --size: '4,2' is not a valid floating point value.\n"},
        {{"--no-field-check", "--bar-width", "abc", "--type", "bar"},
         "tobrimeer-cli: --bar-width: 'abc' is not a valid floating point value.\n"},
        {{"--categories", "abc"}, "tobrimeer-cli: --categories: 'abc' is not a valid integer value.\n"},
        {{"--categories", "600000000"}, "tobrimeer-cli: --categories: At most 100000 categories can be drawn.\n"},
        {{"--size", "1e308"}, "tobrimeer-cli: Floating point overflow.\n"},
        // A thousands separator is never a decimal mark.
        {{"--type", "circles", "--thousands", ".", "--max", "1.000.5"},
         "tobrimeer-cli: --max: Real number expected, with point as decimal sign!\n"},
    };
    for (const auto& c : cases) {
        const RunResult result = cli::Run(c.arguments);
        EXPECT_EQ(result.exitCode, kBuildFailed) << c.message;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.message);
    }
}

// Shows what the field check adds to the build's own reading: it turns a comma into a point, and
// it refuses surrounding blanks that the build accepts.
TEST(CommandLine, ReadsCommasOfTheRealFieldsAsPoints)
{
    const RunResult comma = cli::Run({"--size", "4,2"});
    EXPECT_EQ(comma.exitCode, 0);
    // Comparing two runs, instead of looking for a number, shows that 4,2 and 4.2 lead to the same
    // bytes throughout the legend.
    EXPECT_EQ(comma.out, cli::Run({"--size", "4.2"}).out);
    // Without the check the build gets the text as given, as before.
    EXPECT_NE(cli::Run({"--no-field-check", "--size", " 42 "}).out.find("<path d=\"M 42 , 42  L84,42"),
              std::string::npos);
    // The same text with its blanks was drawn a moment ago with --no-field-check: the path runs
    // from the centre at 42 to the edge at 84, which is a radius of 42. With the check on, it is
    // an error.
    EXPECT_EQ(cli::Run({"--size", " 42 "}).err,
              "tobrimeer-cli: --size: Real number expected, with point as decimal sign!\n");
}

TEST(CommandLine, RefusesAWrongCommandLine)
{
    const struct {
        std::vector<std::string_view> arguments;
        const char* message;
    } cases[] = {
        {{"--colour", "1=Red"}, "unknown option '--colour'"},
        {{"-x"}, "unknown option '-x'"},
        {{"pie"}, "unknown option 'pie'"},
        {{"--title"}, "option '--title' needs a value"},
        {{"--measures=1"}, "option '--measures' takes no value but =yes or =no"},
        {{"--help=no"}, "option '--help' takes no value"},
        {{"--type", "donut"}, "option '--type': unknown diagram type 'donut' (pie, pie-circles, circles, bar, classes, squares, lines, ramp or bivariate)"},
        {{"--circles", "stacked"}, "option '--circles': unknown circle position 'stacked' (overlapping or separate)"},
        {{"--label", "0=x"}, "option '--label': row '0' is not a whole number of at least 1"},
        {{"--label", "-1=x"}, "option '--label': row '-1' is not a whole number of at least 1"},
        {{"--color", "1.5=Red"}, "option '--color': row '1.5' is not a whole number of at least 1"},
        {{"--color", "=Red"}, "option '--color': row '' is not a whole number of at least 1"},
        {{"--label", "Red"}, "option '--label': 'Red' is not of the form K=TEXT"},
        // Titles, descriptions and labels hold lines; the other texts do not.
        {{"--suffix", "two\nlines"}, "option '--suffix': a TEXT cannot hold a line break"},
        {{"--color", "1=a\rb"}, "option '--color': a TEXT cannot hold a line break"},
        {{"--font", "Arial\r\n"}, "option '--font': a TEXT cannot hold a line break"},
        {{"--title", "two\nli\x07nes"}, "option '--title': a TEXT must be UTF-8 text without control characters"},
        {{"-o", ""}, "option '-o': the output file name is empty"},
        {{"--title", "L\xE9gende"}, "option '--title': a TEXT must be UTF-8 text without control characters"},
        {{"--color", "2=\x1B[31m"}, "option '--color': a TEXT must be UTF-8 text without control characters"},
    };
    for (const auto& c : cases) {
        const RunResult result = cli::Run(c.arguments);
        EXPECT_EQ(result.exitCode, kUsageError) << c.message;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "tobrimeer-cli: " + std::string(c.message) + " (see 'tobrimeer-cli --help')\n");
    }
}

TEST(CommandLine, AnswersHelpAndVersion)
{
    // The unknown option stands after -h and must not turn the answer into an error: once help is
    // asked for, the usage is printed and the run succeeds.
    const RunResult help = cli::Run({"--title", "x", "-h", "--no-such-option"});
    EXPECT_EQ(help.exitCode, kSuccess);
    EXPECT_TRUE(help.out.starts_with("Usage: tobrimeer-cli [OPTION]...\n"));
    const RunResult version = cli::Run({"--version"});
    EXPECT_EQ(version.exitCode, kSuccess);
    EXPECT_TRUE(version.out.starts_with("tobrimeer-cli "));
}

TEST(CommandLine, ReadsALegendFileFirstAndSavesTheSettingsItBuilt)
{
    const auto folder = std::filesystem::temp_directory_path() / ("tobrimeer-cli-legend-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string saved = (folder / "saved.tobrimeer").string();
    const std::string again = (folder / "again.tobrimeer").string();

    const RunResult first = cli::Run({"--type", "pie-circles", "--values", "nice", "--suffix", " ha",
                                      "--title", "Land use", "--save-legend", saved});
    ASSERT_EQ(first.exitCode, kSuccess) << first.err;
    EXPECT_EQ(ReadFile(saved), Golden("land_use.tobrimeer"));

    // The file is read first wherever it stands; options apply on top.
    const RunResult opened = cli::Run({"--legend", saved});
    EXPECT_EQ(opened.out, first.out);
    const RunResult onTop = cli::Run({"--title", "Land cover", "--legend", saved, "--save-legend", again});
    EXPECT_NE(onTop.out.find(">Land cover</text>"), std::string::npos);
    EXPECT_NE(onTop.out.find(" ha</text>"), std::string::npos);
    EXPECT_EQ(cli::Run({"--legend", again}).out, onTop.out);

    const RunResult broken = cli::Run({"--legend", (folder / "missing.tobrimeer").string(), "-o", again});
    EXPECT_EQ(broken.exitCode, kBuildFailed);
    EXPECT_EQ(broken.err, "tobrimeer-cli: Cannot read file \"" + (folder / "missing.tobrimeer").string() +
                              "\". No such file or directory.\n");
    EXPECT_EQ(cli::Run({"--legend", again}).out, onTop.out);  // untouched
    EXPECT_EQ(cli::Run({"--legend", saved, "--help"}).exitCode, kSuccess);

    // A setting of the file that does not read is named in the file; given
    // as an option too, by its option.
    const std::string bad = (folder / "bad.tobrimeer").string();
    std::ofstream(bad, std::ios::binary) << R"({"tobrimeer-legend": 1, "size": "abc", "title-size": "99x"})";
    EXPECT_EQ(cli::Run({"--legend", bad, "--title-size", "12"}).err,
              "tobrimeer-cli: Legend file \"" + bad + "\": \"size\": Real number expected, with point as decimal sign!\n");
    EXPECT_EQ(cli::Run({"--legend", bad, "--size", "4"}).err,
              "tobrimeer-cli: Legend file \"" + bad + "\": \"title-size\": Title size: a number of points from 4 "
              "to 144, with one decimal at most.\n");
    EXPECT_EQ(cli::Run({"--legend", bad, "--size", "x", "--title-size", "12"}).err,
              "tobrimeer-cli: --size: Real number expected, with point as decimal sign!\n");
    std::filesystem::remove_all(folder);
}

TEST(CommandLine, FitsTheWidthOrWarnsWhatSticksOut)
{
    const RunResult unfitted = cli::Run({"--title", "Population by municipality, 2023"});
    EXPECT_EQ(unfitted.exitCode, kSuccess);
    EXPECT_TRUE(unfitted.err.starts_with("tobrimeer-cli: warning: the text \"Population by municipality, 20\u2026\" "
                                         "reaches "))
        << unfitted.err;
    EXPECT_NE(unfitted.out.find("width=\"160pt\""), std::string::npos);
    // A text is cut between whole characters, an accent with its letter
    // (here a combining one): the message stays valid UTF-8.
    const RunResult greek = cli::Run({"--title", "\u03A0\u03C5\u03BA\u03BD\u03CC\u03C4\u03B7\u03C4\u03B1 "
                                      "\u03C0\u03BB\u03B7\u03B8\u03C5\u03C3\u03BC\u03BF\u03CD \u03C4\u03C9"
                                      "\u03BD \u03B4\u03B7\u0301\u03BC\u03C9\u03BD, 2021"});
    EXPECT_TRUE(greek.err.starts_with("tobrimeer-cli: warning: the text \"\u03A0\u03C5\u03BA\u03BD\u03CC\u03C4"
                                      "\u03B7\u03C4\u03B1 \u03C0\u03BB\u03B7\u03B8\u03C5\u03C3\u03BC\u03BF"
                                      "\u03CD \u03C4\u03C9\u03BD \u03B4\u03B7\u0301\u03BC\u03C9\u03BD,\u2026\" "))
        << greek.err;
    EXPECT_TRUE(legend::IsXmlText(greek.err));

    const RunResult fitted = cli::Run({"--fit", "--title", "Population by municipality, 2023", "--width", "abc"});
    EXPECT_EQ(fitted.exitCode, kSuccess) << fitted.err;
    EXPECT_EQ(fitted.err, "");
    EXPECT_EQ(fitted.out.find("width=\"160pt\""), std::string::npos);

    // The font and sizes reach every label, and a legend file keeps them.
    const std::string file = (std::filesystem::temp_directory_path() / "tobrimeer-fonts.tobrimeer").string();
    const RunResult serif = cli::Run({"--font", "DejaVu Serif", "--label-size", "8", "--fit", "--save-legend", file});
    ASSERT_EQ(serif.exitCode, kSuccess) << serif.err;
    EXPECT_EQ(serif.out.find("font-size:10;"), std::string::npos);
    EXPECT_NE(serif.out.find("font-family:DejaVu Serif;font-size:8;\">Label 1<"), std::string::npos);
    EXPECT_EQ(cli::Run({"--legend", file}).out, serif.out);
    std::filesystem::remove(file);
    EXPECT_EQ(cli::Run({"--label-size", "3"}).err,
              "tobrimeer-cli: --label-size: a number of points from 4 to 144, with one decimal at most.\n");
    // The option names the setting once; a pie refuses what it never reads.
    EXPECT_EQ(cli::Run({"--title-size", "0x10"}).err,
              "tobrimeer-cli: --title-size: a number of points from 4 to 144, with one decimal at most.\n");
    EXPECT_EQ(cli::Run({"--values", "bogus"}).err,
              "tobrimeer-cli: --values: 'bogus' is not a number or nice or fixed.\n");
}

TEST(CommandLine, TakesTheLegendFromAQgisStyle)
{
    const std::string project = QGIS_FIXTURE_DIR "/landuse.qgz";
    // The project's yellow and green are alike to a red-blind reader.
    const std::string arableAndGrassAlike =
        "tobrimeer-cli: warning: categories 1 and 2 (#e6c86e, #7fc97f) look alike to a protan (red-blind) reader: "
        "their colour difference is 5.4, below 10.\n";
    // The style comes after the legend file and before the other options.
    const RunResult pie = cli::Run({"--values", "nice", "--qgis-layer", "municipalities", "--qgis-style", project,
                                    "--title", "Land use", "--verbose"});
    ASSERT_EQ(pie.exitCode, kSuccess) << pie.err;
    for (const char* drawn : {">Arable land</text>", ">grass</text>", ">Forest</text>", "fill:#1b7837",
                              ">Land use</text>", "r= \"28.3465\"", ">5000</text>", ">2500</text>"})
        EXPECT_NE(pie.out.find(drawn), std::string::npos) << drawn;
    EXPECT_EQ(pie.err,
              "tobrimeer-cli: Layer \"municipalities\" of the project.\n"
              "tobrimeer-cli: Pie diagram with 3 attributes, sizes in millimeters, scaled by area.\n" +
                  arableAndGrassAlike);
    // Without options: the layer's name as title, the atlas style's round
    // values, no placeholder descriptions.
    const RunResult plain = cli::Run({"--qgis-style", project, "--qgis-layer", "municipalities"});
    EXPECT_EQ(plain.err, arableAndGrassAlike);  // nothing else
    for (const char* drawn : {">municipalities</text>", ">5000</text>", ">2500</text>", ">1000</text>", ">250</text>"})
        EXPECT_NE(plain.out.find(drawn), std::string::npos) << drawn;
    // 500's circle would stand too close below 1000's to read apart.
    EXPECT_EQ(plain.out.find(">500</text>"), std::string::npos);
    EXPECT_EQ(plain.out.find("Description"), std::string::npos);

    const RunResult several = cli::Run({"--qgis-style", project});
    EXPECT_EQ(several.exitCode, kBuildFailed);
    EXPECT_EQ(several.out, "");
    EXPECT_EQ(several.err, "tobrimeer-cli: \"" + project +
                               "\" has several layers with a legend to take: \"density\", \"land use\", "
                               "\"municipalities\"; choose one.\n");
    // Diagram sizes in map units: classes alone, or sizes at the map's scale.
    const RunResult unscaled = cli::Run({"--qgis-style", QGIS_FIXTURE_DIR "/pie_map_units.qml", "--verbose"});
    EXPECT_EQ(unscaled.exitCode, kSuccess);
    EXPECT_NE(unscaled.err.find("give the map's scale (--map-scale)"), std::string::npos) << unscaled.err;
    // 20 m across at 1:10,000 is 2 mm: a radius of 2.83465 points.
    EXPECT_NE(cli::Run({"--qgis-style", QGIS_FIXTURE_DIR "/pie_map_units.qml", "--map-scale", "1:10000"})
                  .out.find(" A2.8346456692913384,2.8346456692913384 "),
              std::string::npos);
    EXPECT_EQ(cli::Run({"--qgis-style", QGIS_FIXTURE_DIR "/pie_map_units.qml", "--map-scale", "0"}).exitCode,
              kUsageError);
    EXPECT_EQ(cli::Run({"--qgis-style", ""}).exitCode, kUsageError);
}

// The manual page describes every option that --help lists.
TEST(CommandLine, ManualPageNamesEveryOptionOfTheHelp)
{
    const std::string manual = ReadFile(MANUAL_PAGE);
    // An assertion, because an unreadable or empty manual would make each option below fail for
    // the same reason.
    ASSERT_FALSE(manual.empty());
    const std::string help = UsageText();
    size_t options = 0;
    // Walks over each double dash in the help text. The search resumes two characters further on,
    // past the dashes just found. An option that the help mentions twice is looked up and counted
    // twice.
    for (size_t at = help.find("--"); at != std::string::npos; at = help.find("--", at + 2)) {
        // An option name ends at a blank, a comma, an equals sign or a line end, so '--type=KIND'
        // would be cut to '--type'.
        const size_t end = help.find_first_of(" ,=\n", at);
        std::string option = help.substr(at, end - at);
        std::string escaped;  // roff writes a minus as \-
        // Each dash is escaped, also those inside the name: --map-scale is looked up as
        // \-\-map\-scale.
        for (const char c : option)
            escaped += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(manual.find(escaped), std::string::npos) << option;
        ++options;
    }
    // Guards the loop itself: a help text without options would otherwise pass without a single
    // check.
    EXPECT_GE(options, 17u);
}

// Gives each test a fresh folder for its files. The name holds the process id, so processes
// running at once do not collide, and TearDown removes the folder with its contents even after a
// failed assertion.
class OutputFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() / ("tobrimeer-cli-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

// A legend file first, as a file dropped on the program gives it: its SVG
// beside it, said; an SVG newer than the legend file is kept without --force.
TEST_F(OutputFile, ALegendFileFirstGivesItsSvgBesideIt)
{
    // The expected name is the legend file's own with .svg in place of its extension. The program
    // is given only the legend file, with no option before it.
    const std::string legendFile = (folder_ / "kaart.tobrimeer").string(), svg = (folder_ / "kaart.svg").string();
    ASSERT_EQ(cli::Run({"--title", "Kaart", "--save-legend", legendFile}).exitCode, kSuccess);
    const RunResult dropped = cli::Run({legendFile});
    EXPECT_EQ(dropped.exitCode, kSuccess);
    EXPECT_EQ(dropped.out, "");
    EXPECT_EQ(dropped.err, "tobrimeer-cli: wrote \"" + svg + "\"\n");
    EXPECT_NE(ReadFile(svg).find(">Kaart</text>"), std::string::npos);

    std::ofstream(svg, std::ios::binary) << "edited by hand";
    // Both files were written moments apart, so their times could be too close to compare
    // reliably. Setting the legend file back by an hour makes the SVG clearly the newer one.
    std::filesystem::last_write_time(legendFile, std::filesystem::last_write_time(svg) - std::chrono::hours(1));
    EXPECT_EQ(cli::Run({legendFile}).err,
              "tobrimeer-cli: \"" + svg + "\" is newer than its legend file and is kept; give --force to replace it.\n");
    EXPECT_EQ(ReadFile(svg), "edited by hand");
    // With --force the edited file is replaced, and options after the file name still apply on top
    // of it: the title is Map and no longer Kaart.
    EXPECT_EQ(cli::Run({legendFile, "--force", "--title", "Map"}).exitCode, kSuccess);
    EXPECT_NE(ReadFile(svg).find(">Map</text>"), std::string::npos);
    // An output named by the user is written as any other.
    const std::string named = (folder_ / "named.svg").string();
    // This file is also newer than the legend file but is replaced without --force, and without a
    // word, because the user named it with -o. Keeping newer files concerns only the name that the
    // program derives.
    std::ofstream(named, std::ios::binary) << "newer";
    const RunResult toNamed = cli::Run({legendFile, "-o", named});
    EXPECT_EQ(toNamed.exitCode, kSuccess);
    EXPECT_EQ(toNamed.err, "");
    EXPECT_NE(ReadFile(named).find("<svg"), std::string::npos);
    // Capitals, as Windows shows a name: the legend file still builds alone.
    const std::string capitals = (folder_ / "LAND.TOBRIMEER").string();
    // The extension has to be recognised whatever its case, while the stem is kept as it is:
    // LAND.TOBRIMEER gives LAND.svg.
    std::filesystem::copy_file(legendFile, capitals);
    EXPECT_EQ(cli::Run({capitals}).exitCode, kSuccess);
    EXPECT_NE(ReadFile((folder_ / "LAND.svg").string()).find(">Kaart</text>"), std::string::npos);
    // What Windows users type for help.
    for (const std::string_view help : {"/?", "-?"})
        EXPECT_TRUE(cli::Run({help}).out.starts_with("Usage: tobrimeer-cli"));
}

TEST_F(OutputFile, ReplacesTheFileOnlyWhenTheBuildCompletes)
{
    const std::string path = (folder_ / "legend.svg").string();
    std::ofstream(path, std::ios::binary) << "old legend";

    const RunResult failed = cli::Run({"--size", "x", "-o", path});
    EXPECT_EQ(failed.exitCode, kBuildFailed);
    EXPECT_EQ(ReadFile(path), "old legend");

    const RunResult done = cli::Run({"--type", "bar", "--output", path});
    EXPECT_EQ(done.exitCode, kSuccess);
    EXPECT_EQ(done.out, "");
    EXPECT_EQ(ReadFile(path), Golden("bar.svg"));

    const std::string unwritable = (folder_ / "missing" / "legend.svg").string();
    const RunResult refused = cli::Run({"-o", unwritable});
    EXPECT_EQ(refused.exitCode, kBuildFailed);
    EXPECT_EQ(refused.err,
              "tobrimeer-cli: --output: Cannot create file \"" + unwritable + "\". No such file or directory.\n");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));
}

// The real binary: its standard output bytes and exit codes.
TEST_F(OutputFile, TheProgramWritesTheSameBytesToStandardOutput)
{
    const std::string out = (folder_ / "stdout").string();
    const std::string err = (folder_ / "stderr").string();
    // Runs the binary through the shell, with both streams sent to files that each run overwrites,
    // so they have to be read before the next one. std::system returns a wait status, from which
    // WEXITSTATUS takes the exit code.
    const auto run = [&](const std::string& arguments, const std::string& to = "") {
        const std::string command = Program(CLI_BINARY) + " " + arguments + " >" + (to.empty() ? out : to) + " 2>" + err;
        const int status = std::system(command.c_str());
        return WEXITSTATUS(status);
    };
    EXPECT_EQ(run(""), 0);
    EXPECT_EQ(ReadFile(out), Golden("pie.svg"));
    EXPECT_EQ(run("--type circles --circles separate"), 0);
    EXPECT_EQ(ReadFile(out), Golden("circles_separate.svg"));
    // The comma would be read as a point, so it is the x that makes this fail. The code 1 stands
    // for a failed build; the unknown option below gives 2, for a wrong command line.
    EXPECT_EQ(run("--size 4,2x"), 1);
    EXPECT_EQ(ReadFile(out), "");
    EXPECT_EQ(ReadFile(err), "tobrimeer-cli: --size: Real number expected, with point as decimal sign!\n");
    EXPECT_EQ(run("--bogus"), 2);
    EXPECT_EQ(ReadFile(err), "tobrimeer-cli: unknown option '--bogus' (see 'tobrimeer-cli --help')\n");
    // On Linux, writing to /dev/full fails for want of space. It proves that the program notices
    // output it could not deliver and does not end with 0.
    EXPECT_EQ(run("", "/dev/full"), 1);
    EXPECT_EQ(ReadFile(err), "tobrimeer-cli: Cannot write standard output. No space left on device.\n");
}

// The command line needs no display: it links no GUI library at all; and
// the fonts and libzip are modules it loads when a legend needs them.
TEST_F(OutputFile, TheProgramLinksNoGuiFontOrZipLibrary)
{
    // ldd works through the host's loader, so under an emulator there would be no useful listing
    // to search.
    if (*CLI_RUNNER)
        GTEST_SKIP() << "the host's loader cannot list another processor's libraries";
    const std::string listing = (folder_ / "ldd").string();
    ASSERT_EQ(std::system(("ldd " + std::string(CLI_BINARY) + " >" + listing).c_str()), 0);
    const std::string libraries = ReadFile(listing);
    // The C library must be in the listing. Without this check an empty listing would pass each
    // search below, since those only ask that a name is absent.
    EXPECT_NE(libraries.find("libc.so"), std::string::npos);
    for (const char* library : {"libQt", "libX11", "libxcb", "libGL", "libgtk", "libwayland", "libfontconfig",
                                "libfreetype", "libharfbuzz", "libzip", "libcrypto", "libpugixml"})
        EXPECT_EQ(libraries.find(library), std::string::npos) << library;
}

// A failure inside a module (the zip module's, here) comes back through the
// program as its message, never as an abort.
TEST_F(OutputFile, AFailureInsideAModuleIsSaidAsAnyOther)
{
    const std::string project = (folder_ / "broken.qgz").string(), err = (folder_ / "stderr").string();
    std::ofstream(project, std::ios::binary) << "PK\x03\x04 no archive follows";
    const std::string command = Program(CLI_BINARY) + " --qgis-style " + project + " >/dev/null 2>" + err;
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(ReadFile(err), "tobrimeer-cli: \"" + project + "\" is not a zip archive that can be read.\n");
}

// Without its modules the program still builds every legend: widths are
// estimated, with a note, and a .qgz is an error that says why.
TEST_F(OutputFile, TheProgramWithoutItsModulesSaysWhatIsMissing)
{
    const auto alone = folder_ / "tobrimeer-cli";
    std::filesystem::copy_file(CLI_BINARY, alone);
    const std::string err = (folder_ / "stderr").string();
    const auto run = [&](const std::string& arguments) {
        return WEXITSTATUS(std::system((Program(alone.string()) + " " + arguments + " >/dev/null 2>" + err).c_str()));
    };
    EXPECT_EQ(run(""), 0);
    EXPECT_EQ(ReadFile(err), "");  // a default legend needs no font
    EXPECT_EQ(run("--fit"), 0);
    EXPECT_EQ(ReadFile(err), "tobrimeer-cli: warning: the font measurement could not be loaded (tobrimeer-fonts.so "
                             "is not installed beside " + alone.string() + "); widths are estimated.\n");
    EXPECT_EQ(run("--qgis-style " QGIS_FIXTURE_DIR "/landuse.qgz"), 1);
    EXPECT_EQ(ReadFile(err), "tobrimeer-cli: \"" QGIS_FIXTURE_DIR "/landuse.qgz\" is a .qgz project, but "
                             "tobrimeer-zip.so is not installed beside " + alone.string() + ".\n");
#ifdef TOBRIMEER_HAS_RENDERER
    EXPECT_EQ(run("--format png -o " + (folder_ / "alone.png").string()), 1);
    EXPECT_EQ(ReadFile(err), "tobrimeer-cli: --format: PNG files are drawn by a module that could not be loaded: "
                             "tobrimeer-render.so is not installed beside " + alone.string() + ".\n");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "alone.png"));
#endif
    // The estimate is never narrower than the default family draws the text.
    const std::string svg = (folder_ / "estimated.svg").string();
    EXPECT_EQ(run("--fit --title 'WWW MMM WWW MMM WWW' -o " + svg), 0);
    EXPECT_NE(ReadFile(svg).find("width=\"215pt\""), std::string::npos);
}

// A machine without any font: the estimate holds the text, and the note
// says what to install.
TEST_F(OutputFile, WithoutAnyFontTheEstimateHoldsTheText)
{
    // This configuration names a cache folder but no font folder, so fontconfig finds no fonts
    // whatever the machine has installed. The cache goes into the test's folder and disappears
    // with it.
    const auto config = folder_ / "fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" << (folder_ / "cache").string()
                          << "</cachedir></fontconfig>\n";
    const std::string svg = (folder_ / "legend.svg").string(), err = (folder_ / "stderr").string();
    // FONTCONFIG_FILE is set for this one command only, not for the test process. The title stands
    // in single quotes for the shell, so it must not hold a single quote itself.
    const auto run = [&](const std::string& title) {
        return WEXITSTATUS(std::system(("FONTCONFIG_FILE='" + config.string() + "' " + Program(CLI_BINARY) +
                                        " --fit --title '" + title + "' -o " + svg + " 2>" + err).c_str()));
    };
    EXPECT_EQ(run("WWW MMM WWW MMM WWW"), 0);
    EXPECT_NE(ReadFile(svg).find("width=\"215pt\""), std::string::npos);  // as Liberation Sans draws it
    EXPECT_EQ(ReadFile(err), "tobrimeer-cli: warning: no font file to measure \"Arial\" with (install "
                             "fonts-liberation2 fonts-noto-cjk); widths are estimated on the wide side.\n");
    // Sixteen characters, each as wide as the title size of 14 points, make 224 points; with 10
    // points of margin the width is 234.
    EXPECT_EQ(run("\u4EBA\u53E3\u5BC6\u5EA6\u4EBA\u53E3\u5BC6\u5EA6\u4EBA\u53E3\u5BC6\u5EA6\u4EBA\u53E3\u5BC6\u5EA6"), 0);
    EXPECT_NE(ReadFile(svg).find("width=\"234pt\""), std::string::npos);  // an em a character
}

// A setting the legend's kind does not read changes nothing, and is said
// once; one it reads is taken without a word.
TEST(CommandLine, SaysWhichGivenSettingsTheKindDoesNotRead)
{
    const struct {
        std::vector<std::string_view> arguments;
        const char* said;  // empty: no warning
    } cases[] = {
        {{"--type", "bar", "--scaling", "2"}, "--scaling has no effect on a bar chart."},
        {{"--type", "bar", "--min-size", "3", "--min-size", "4"}, "--min-size has no effect on a bar chart."},
        {{"--type", "circles", "--direction", "clockwise"}, "--direction has no effect on a circle chart."},
        {{"--type", "pie", "--values", "nice"}, "--values has no effect on a pie chart."},
        {{"--type", "squares", "--palette", "Blues"}, "--palette has no effect on a chart of squares."},
        {{"--type", "classes", "--size", "30"}, "--size has no effect on a legend of classes."},
        {{"--type", "squares", "--categories", "3"}, "--categories has no effect on a chart of squares."},
        {{"--type", "circles", "--scaling", "flannery", "--values", "nice"}, ""},
        {{"--type", "pie", "--start-angle", "0", "--direction", "clockwise"}, ""},
        {{"--type", "pie-circles", "--min-value", "10", "--min-size", "2", "--values", "nice", "--max", "500"}, ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string_view> arguments = c.arguments;
        arguments.insert(arguments.end(), {"-o", "/dev/null"});
        const RunResult result = cli::Run(arguments);
        ASSERT_EQ(result.exitCode, kSuccess) << result.err;
        const std::string expected = *c.said ? "tobrimeer-cli: warning: " + std::string(c.said) + "\n" : "";
        EXPECT_EQ(result.err, expected) << c.arguments[1] << " " << c.arguments[2];
    }
}

// A key that shows nothing, a box without a name, or two boxes alike is
// said once; a key without such rows says nothing.
TEST(CommandLine, SaysWhatTheKeyCannotShow)
{
    const std::string blurb = ", so the key cannot tell them apart.";
    // The start colours of rows 10 to 12 stand less than 10 apart (CIEDE2000) to a green-blind reader.
    const std::string startColoursAlike =
        "categories 10 and 11 (#b2df8a, #fb9a99) look alike to a deutan (green-blind) reader: their colour "
        "difference is 8.4, below 10.\n"
        "categories 11 and 12 (#fb9a99, #e5c494) look alike to a deutan (green-blind) reader: their colour "
        "difference is 6, below 10.";
    const struct {
        std::vector<std::string_view> arguments;
        std::string said;  // empty: no warning
    } cases[] = {
        {{"--categories", "0"}, "no category is drawn: the category count is 0."},
        {{"--type", "bar", "--categories", "-3"}, "no category is drawn: the category count is -3."},
        {{"--categories", "3", "--label", "2="}, "category 2 has no label."},
        {{"--categories", "3", "--color", "3=red"}, "category 3 has the colour of an earlier category" + blurb},
        {{"--type", "classes", "--categories", "15"},
         "categories 14 and 15 have the colours of earlier categories" + blurb + "\n" + startColoursAlike},
        {{"--categories", "13"}, startColoursAlike},
        {{"--label", "6=Water"}, ""},
        {{"--type", "circles", "--categories", "0"}, "--categories has no effect on a circle chart."},
    };
    for (const auto& c : cases) {
        std::vector<std::string_view> arguments = c.arguments;
        arguments.insert(arguments.end(), {"-o", "/dev/null"});
        const RunResult result = cli::Run(arguments);
        ASSERT_EQ(result.exitCode, kSuccess) << result.err;
        std::string expected;  // each line of what is said, as a warning
        for (size_t at = 0; at < c.said.size();) {
            const size_t end = std::min(c.said.find('\n', at), c.said.size());
            expected += "tobrimeer-cli: warning: " + c.said.substr(at, end - at) + "\n";
            at = end + 1;
        }
        EXPECT_EQ(result.err, expected) << c.arguments[1];
    }
}

// Behaviour that is right, each a slip away from a wrong legend or a lost
// warning: bars stay white under an opacity, boxes without an outline are said where they fade into the frame, a
// colour with style syntax is told, four bad colours are all named, a floor
// at the object size is said for a pie with circles too, a large bar chart
// label overlaps nothing.
TEST(CommandLine, KeepsWhatIsRightWhereNoTestHeldIt)
{
    const RunResult bars = cli::Run({"--type", "bar", "--fill-opacity", "0.5"});
    EXPECT_NE(bars.out.find("style=\"stroke:#000000; fill:#FFFFFF\"/>"), std::string::npos);
    EXPECT_EQ(bars.out.find("fill:#FFFFFF; fill-opacity"), std::string::npos);

    const struct {
        std::vector<std::string_view> arguments;
        std::vector<std::string> said;  // each a whole warning line, in order
    } cases[] = {
        // Without outlines, the yellow and cyan boxes fade into the white frame.
        {{"--outline-color", "none"},
         {"the key box of Label 2 (Yellow) stands 1.07:1 against the frame's fill, below 3:1, and has no outline "
          "that shows it: give it an outline or a stronger colour.",
          "the key box of Label 6 (Cyan) stands 1.25:1 against the frame's fill, below 3:1, and has no outline "
          "that shows it: give it an outline or a stronger colour."}},
        {{"--color", "1=fill:red"},
         {"the colour of category 1: \"fill:red\" holds ; or :, which changes the style beyond the colour."}},
        {{"--color", "1=a", "--color", "2=b", "--color", "3=c", "--color", "4=d"},
         {"the colour of category 1: \"a\" is not a colour: SVG readers draw it black or not at all.",
          "the colour of category 2: \"b\" is not a colour: SVG readers draw it black or not at all.",
          "the colour of category 3: \"c\" is not a colour: SVG readers draw it black or not at all.",
          "the colour of category 4: \"d\" is not a colour: SVG readers draw it black or not at all."}},
        {{"--type", "pie-circles", "--values", "nice", "--min-value", "10", "--min-size", "42"},
         {"the minimal size of 42 pt is not below the object size of 42 pt: small values get circles as large as "
          "the largest."}},
        {{"--type", "bar", "--label-size", "51", "--fit"}, {}},
        {{"--type", "bar", "--label-size", "52", "--fit"}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string_view> arguments = c.arguments;
        arguments.insert(arguments.end(), {"-o", "/dev/null"});
        const RunResult result = cli::Run(arguments);
        ASSERT_EQ(result.exitCode, kSuccess) << result.err;
        std::string expected;
        for (const std::string& line : c.said)
            expected += "tobrimeer-cli: warning: " + line + "\n";
        EXPECT_EQ(result.err, expected) << c.arguments[0] << " " << c.arguments[1];
    }
}

// The texts of an SVG's title lines: bold, at the title size.
std::vector<std::string> TitleLines(const std::string& svg)
{
    std::vector<std::string> lines;
    const std::string bold = "font-weight:bold\">";
    // Each match moves the position past the marker to the start of the text, which runs up to the
    // next tag. The text is returned as it stands in the SVG, so an ampersand would still be an
    // entity.
    for (size_t at = svg.find(bold); at != std::string::npos; at = svg.find(bold, at)) {
        at += bold.size();
        lines.push_back(svg.substr(at, svg.find('<', at) - at));
    }
    return lines;
}

// A wrapped title keeps a margin on both sides at every width, fitted or
// not; a crowded nice series keeps its second-largest value; a legend file
// of capitals builds alone; a label of the last category does not warn.
TEST(CommandLine, KeepsWhatIsRightInWrappingSeriesAndFiles)
{
    // A variable and not a literal in the call, because the arguments hold views: the title has to
    // outlive the runs in the loop, and the width text below has to outlive its own.
    const std::string title = "Population density of the municipalities of the province of Gelderland, 2023";
    const auto measure = modules::MakeTextMeasure();
    // Measures with the font, size and weight in which the title is drawn by default: Arial, 14
    // points, bold. Another weight or size here would make the limits below meaningless.
    const auto width14 = [&](std::string_view text) { return measure->Width(text, "Arial", 14, true); };
    const double widestWord = width14("municipalities");  // a fitted legend breaks no word
    // Steps of 9 from 100 give 18 widths, the last being 253, each tried with and without --fit.
    // The odd step makes the line breaks fall at different words.
    for (int width = 100; width <= 260; width += 9) {
        for (const bool fit : {false, true}) {
            std::vector<std::string_view> arguments = {"--type", "classes", "--wrap", "--title", title};
            const std::string widthText = std::to_string(width);
            arguments.insert(arguments.end(), {"--width", widthText});
            if (fit)
                arguments.push_back("--fit");
            const RunResult result = cli::Run(arguments);
            ASSERT_EQ(result.exitCode, kSuccess) << result.err;
            const std::vector<std::string> lines = TitleLines(result.out);
            // The title is wider than each of these widths, so it must break. This also keeps the
            // loop over the lines from passing because no line was found.
            EXPECT_GE(lines.size(), 2u) << width;
            // The text may use the width less 10 points: 90 at a width of 100. A fitted legend may
            // grow instead of breaking a word, so its limit is never below the widest word.
            const double room = fit ? std::max(width - 10.0, widestWord) : width - 10.0;
            for (const std::string& line : lines)
                EXPECT_LE(width14(line), room) << width << (fit ? " fitted: " : ": ") << line;
        }
    }

    // At a size of 4 points the circles of a nice series nearly coincide. The two largest values
    // must stay, since a single circle gives a reader no scale, and 2000 is the one left out.
    const RunResult crowded = cli::Run({"--type", "circles", "--size", "4", "--values", "nice", "--max", "12138.6"});
    EXPECT_NE(crowded.out.find(">10000</text>"), std::string::npos);
    EXPECT_NE(crowded.out.find(">5000</text>"), std::string::npos);
    EXPECT_EQ(crowded.out.find(">2000</text>"), std::string::npos);

    // Row 6 is the last of the default six, so this is the highest row that must not be reported
    // as lying beyond the categories.
    const RunResult lastLabel = cli::Run({"--label", "6=Water"});
    EXPECT_EQ(lastLabel.exitCode, kSuccess);
    EXPECT_EQ(lastLabel.err, "");
    EXPECT_NE(lastLabel.out.find(">Water</text>"), std::string::npos);
}

// Fitted and wrapped: texts wider than the width wrap at the width, then
// the legend is as wide as what it holds; labels that fit keep their words
// together.
TEST(CommandLine, WrapsAtTheWidthThenFits)
{
    // The width is the default 160. The labels hold blanks at which they could break, and signs
    // that are escaped in the SVG, so '< 50' is searched for with its entity.
    const RunResult result = cli::Run({"--type", "classes", "--categories", "3", "--label", "1=< 50", "--label",
                                       "2=50 – 150", "--label", "3=> 1000 inh./km²", "--title",
                                       "Population density of the municipalities of Gelderland, 1 January 2023",
                                       "--fit", "--wrap"});
    ASSERT_EQ(result.exitCode, kSuccess) << result.err;
    for (const char* whole : {">&lt; 50</text>", ">50 – 150</text>", ">&gt; 1000 inh./km²</text>"})
        EXPECT_NE(result.out.find(whole), std::string::npos) << whole;
    EXPECT_NE(result.out.find(">Population density of</text>"), std::string::npos);
    // Reads the first width in the SVG as a number; 7 is the length of the text searched for, up
    // to and including its quote. Fitting may make the legend narrower than 160, but not wider.
    const size_t at = result.out.find("width=\"") + 7;
    EXPECT_LE(std::stod(result.out.substr(at, result.out.find('"', at) - at)), 160);
}

// Numbers read as meant: grouped by the legend's own separator they are
// read without it; a lone mark before three digits is read as the rules say,
// and said.
TEST(CommandLine, ReadsGroupedNumbersAsMeant)
{
    const struct {
        const char* max;
        const char* thousands;
        const char* firstLabel;  // the largest round value drawn
        const char* said;        // empty: no warning
    } cases[] = {
        {"23,417", ",", ">20,000<", ""},
        {"1,234,567.5", ",", ">1,000,000<", ""},
        {"23 417", " ", ">20 000<", ""},
        {"23.417", "", ">20<", "Maximal value \"23.417\" was read as 23.417; for 23417 leave the point out."},
        {"23,417", "", ">20<", "Maximal value \"23,417\" was read as 23.417; for 23417 leave the comma out."},
        {"23.417", ",", ">20<", "Maximal value \"23.417\" was read as 23.417; for 23417 leave the point out."},
        {"23.41", "", ">20<", ""},
        {",500", ",", ">0.5<", ""},  // no digits before the mark: no group
        {"1,0000", ",", ">1<", ""},        // a group has three digits, no more
        {"1234,567", ",", ">1,000<", ""},  // and the first at most three
        {"12138.6", ",", ">10,000<", ""},
    };
    for (const auto& c : cases) {
        const RunResult result =
            cli::Run({"--type", "circles", "--values", "nice", "--max", c.max, "--thousands", c.thousands});
        ASSERT_EQ(result.exitCode, kSuccess) << c.max << ": " << result.err;
        EXPECT_NE(result.out.find(c.firstLabel), std::string::npos) << c.max << " with '" << c.thousands << "'";
        EXPECT_EQ(result.err, *c.said ? "tobrimeer-cli: warning: " + std::string(c.said) + "\n" : "") << c.max;
    }

    // Listed values: a grouped number is one value, whether the list is
    // separated by ';' or blanks (by ';' alone when blanks group).
    const struct {
        const char* values;
        const char* thousands;
        std::vector<const char*> labels;  // largest first
        const char* said;
    } lists[] = {
        {"20,000; 10,000; 5,000", ",", {">20,000<", ">10,000<", ">5,000<"}, ""},
        {"20,000 10,000", ",", {">20,000<", ">10,000<"}, ""},
        {"20 000; 10 000", " ", {">20 000<", ">10 000<"}, ""},
        {"20000; 1,5", ",", {">20,000<", ">1.5<"}, ""},
        {"20000 2.500", ",", {">20,000<", ">2.5<"}, "Listed value \"2.500\" was read as 2.500; for 2500 leave the point out."},
    };
    for (const auto& c : lists) {
        const RunResult result =
            cli::Run({"--type", "circles", "--max", "25000", "--values", c.values, "--thousands", c.thousands});
        ASSERT_EQ(result.exitCode, kSuccess) << c.values << ": " << result.err;
        size_t at = 0;
        for (const char* label : c.labels) {
            at = result.out.find(label, at);
            EXPECT_NE(at, std::string::npos) << c.values << ": " << label;
        }
        if (*c.said)
            EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
        else
            EXPECT_EQ(result.err.find("was read as"), std::string::npos) << result.err;
    }
}

}  // namespace
}  // namespace cli
