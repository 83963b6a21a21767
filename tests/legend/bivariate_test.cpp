// The bivariate grid: its layouts as goldens, its geometry over a grid of
// sizes (cells equal and on the grid, turned or not; every break value at
// its boundary), its palettes and per-cell colours, and the settings it
// refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "legend/form_engine.h"
#include "legend/palettes/palettes.h"
#include "legend_test_support.h"

namespace legend {
namespace {

using Texts = std::vector<std::pair<Field, std::string>>;

LegendForm GridForm(const Texts& texts)
{
    LegendForm form = ChosenStartForm();
    form.diagramType = kBivariate;
    for (const auto& [field, text] : texts)
        form.Text(field) = text;
    return form;
}

BuildReport Built(const Texts& texts, const BuildOptions& options = {})
{
    FixedTextMeasure measure;
    return BuildLegend(GridForm(texts), measure, options);
}

double D(Real x)
{
    return static_cast<double>(x.value());
}

// Break values whose texts tell the axes apart: x 1000, 1001 ...; y 1, 2 ...
std::string Breaks(int count, int first)
{
    std::string list;
    for (int i = 0; i < count; ++i)
        list += (i ? " " : "") + std::to_string(first + i);
    return list;
}

// Each layout once, in both styles. TOBRIMEER_UPDATE_GOLDENS=1 writes
// them anew after an intended change.
TEST(BivariateGrid, DrawsEachLayoutAsItsGolden)
{
    const Texts incomeAndDensity = {{Field::XTitle, "Income"}, {Field::YTitle, "Density"},
                                    {Field::XBreaks, "0 20 40 60"}, {Field::YBreaks, "0; 2.5; 5; 7.5"}};
    const struct {
        Texts texts;
        const char* golden;
    } cases[] = {
        {incomeAndDensity, "bivariate_3x3.svg"},
        {{{Field::Grid, "2"}, {Field::Palette, "StevensGreenBlue"}, {Field::XBreaks, "0 50 100"},
          {Field::YBreaks, "0 1 2"}, {Field::XTitle, "Forest"}, {Field::YTitle, "Slope"}},
         "bivariate_2x2.svg"},
        {{{Field::Grid, "5"}, {Field::Palette, "StevensPurpleGold"}, {Field::EditStraal, "55"},
          {Field::XBreaks, "0 1000 2000 3000 4000 5000"}, {Field::YBreaks, "0 0.25 0.5 0.75 1 1.25"},
          {Field::Thousands, ","}, {Field::Prefix, "+"}, {Field::Suffix, "%"},
          {Field::EditPaginaBreedte, "200"},
          {Field::XTitle, "Jobs"}, {Field::YTitle, "Growth"}},
         "bivariate_5x5.svg"},
        {{{Field::Diamond, "yes"}, {Field::Palette, "StevensBlueRed"}, {Field::XTitle, "Income"},
          {Field::YTitle, "Density"}, {Field::XBreaks, "0 20 40 60"}, {Field::YBreaks, "0 2.5 5 7.5"}},
         "bivariate_diamond.svg"},
        {{{Field::Style, "atlas"}, {Field::EditStraal, "30"}, {Field::LabelSize, "8"}, {Field::XTitle, "Income"},
          {Field::YTitle, "Density"}, {Field::XBreaks, "0 20 40 60"}, {Field::YBreaks, "0 2.5 5 7.5"}},
         "atlas_bivariate_3x3.svg"},
        {{{Field::Style, "atlas"}, {Field::Diamond, "yes"}, {Field::EditStraal, "30"}, {Field::LabelSize, "8"},
          {Field::Grid, "4"}, {Field::XTitle, "Income"}, {Field::YTitle, "Density"},
          {Field::XBreaks, "0 20 40 60 80"}, {Field::YBreaks, "0 2.5 5 7.5 10"}},
         "atlas_bivariate_diamond.svg"},
    };
    for (const auto& c : cases) {
        const BuildReport report = Built(c.texts);
        ASSERT_TRUE(report.Built()) << c.golden << ": " << report.error->English();
        ASSERT_TRUE(report.svg) << c.golden;
        if (std::getenv("TOBRIMEER_UPDATE_GOLDENS")) {
            std::ofstream(std::string(GOLDEN_DIR) + "/" + c.golden, std::ios::binary) << *report.svg;
            continue;
        }
        EXPECT_EQ(*report.svg, testing::Golden(c.golden)) << c.golden;
    }
}

struct GridParts {
    std::vector<std::vector<PlanPoint>> cells;  // corners, cell 1 first
    std::vector<std::string> colours;
    std::vector<PlanText> texts;
};

GridParts PartsOf(const LegendPlan& plan)
{
    GridParts parts;
    for (const PlanElement& element : plan.elements) {
        if (const auto* rect = std::get_if<PlanRect>(&element)) {
            const Real x0 = rect->at.x, y0 = rect->at.y, x1 = x0 + rect->width, y1 = y0 + rect->height;
            parts.cells.push_back({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
            parts.colours.push_back(rect->fill);
        } else if (const auto* polygon = std::get_if<PlanPolygon>(&element)) {
            parts.cells.push_back(polygon->corners);
            parts.colours.push_back(polygon->fill);
        } else if (const auto* text = std::get_if<PlanText>(&element)) {
            if (text->kind == TextKind::KeyLabel)
                parts.texts.push_back(*text);
        }
    }
    return parts;
}

const PlanText* TextOf(const GridParts& parts, const std::string& text)
{
    for (const PlanText& candidate : parts.texts)
        if (candidate.text == text)
            return &candidate;
    return nullptr;
}

// A point in the grid's own axes: x along the bottom edge, y up the left
// edge, from the lowest cell's outer corner; a diamond is turned back first.
struct GridPoint {
    double u, v;
};

GridPoint InGrid(const PlanPoint& p, const PlanPoint& origin, bool diamond)
{
    const double dx = D(p.x) - D(origin.x), dy = D(origin.y) - D(p.y);
    if (!diamond)
        return {dx, dy};
    const double r = 1 / std::sqrt(2.0);
    return {(dx + dy) * r, (dy - dx) * r};
}

// Over grid sizes, object sizes, both layouts and both styles: N x N
// equal cells, cell k at column (k - 1) mod N and row (k - 1) div N from
// the bottom left, each the palette's colour k; every x break value at its
// vertical boundary, every y break value at its horizontal one.
TEST(BivariateGrid, CellsAreEqualAndOnTheGridAndBreaksAtTheirBoundaries)
{
    constexpr double kTolerance = 1e-9;
    for (const char* style : {"classic", "atlas"})
        for (const bool diamond : {false, true})
            for (int side = 2; side <= 5; ++side)
                for (const char* size : {"12", "42", "75.5"}) {
                    SCOPED_TRACE(std::string(style) + (diamond ? " diamond " : " square ") + std::to_string(side) +
                                 " size " + size);
                    const BuildReport report = Built({{Field::Style, style},
                                                      {Field::Diamond, diamond ? "yes" : "no"},
                                                      {Field::Grid, std::to_string(side)},
                                                      {Field::EditStraal, size},
                                                      {Field::XBreaks, Breaks(side + 1, 1000)},
                                                      {Field::YBreaks, Breaks(side + 1, 1)}});
                    ASSERT_TRUE(report.Built()) << report.error->English();
                    const GridParts parts = PartsOf(report.plan);
                    ASSERT_EQ(parts.cells.size(), static_cast<size_t>(side * side));
                    EXPECT_EQ(parts.colours, PaletteColours(*FindPalette("StevensPinkBlue"), side, false));
                    // The diamond's diagonals, the square's sides, are twice the size.
                    const double cell = 2 * std::stod(size) / side / (diamond ? std::sqrt(2.0) : 1);
                    // The lowest cell's outer corner: the bottom left one, or the bottom one turned.
                    const PlanPoint origin = parts.cells.front()[diamond ? 0 : 3];
                    for (size_t k = 0; k < parts.cells.size(); ++k) {
                        const double column = static_cast<double>(k % side), row = static_cast<double>(k / side);
                        ASSERT_EQ(parts.cells[k].size(), 4u);
                        std::vector<GridPoint> corners;
                        for (const PlanPoint& corner : parts.cells[k])
                            corners.push_back(InGrid(corner, origin, diamond));
                        double least_u = corners[0].u, least_v = corners[0].v, most_u = least_u, most_v = least_v;
                        for (const GridPoint& corner : corners) {
                            least_u = std::min(least_u, corner.u), most_u = std::max(most_u, corner.u);
                            least_v = std::min(least_v, corner.v), most_v = std::max(most_v, corner.v);
                            // Every corner on the grid's lines.
                            const double onU = corner.u / cell - std::round(corner.u / cell);
                            const double onV = corner.v / cell - std::round(corner.v / cell);
                            EXPECT_NEAR(onU, 0, kTolerance) << "cell " << k + 1;
                            EXPECT_NEAR(onV, 0, kTolerance) << "cell " << k + 1;
                        }
                        EXPECT_NEAR(least_u, column * cell, kTolerance) << "cell " << k + 1;
                        EXPECT_NEAR(least_v, row * cell, kTolerance) << "cell " << k + 1;
                        EXPECT_NEAR(most_u - least_u, cell, kTolerance) << "cell " << k + 1;
                        EXPECT_NEAR(most_v - least_v, cell, kTolerance) << "cell " << k + 1;
                    }
                    // The breaks: each the same way from its boundary's point on the edge.
                    const double label = 10;  // the start label size
                    std::optional<GridPoint> xOffset, yOffset;
                    for (int i = 0; i <= side; ++i) {
                        const PlanText* x = TextOf(parts, std::to_string(1000 + i));
                        const PlanText* y = TextOf(parts, std::to_string(1 + i));
                        ASSERT_TRUE(x && y) << "break " << i;
                        // The x label centred (square) or starting (diamond), the y label ending at its point.
                        EXPECT_EQ(x->anchor, diamond ? TextAnchor::Start : TextAnchor::Middle) << "x break " << i;
                        EXPECT_EQ(y->anchor, TextAnchor::End) << "y break " << i;
                        const double xAnchor = D(x->at.x);
                        const double yEnd = D(y->at.x);
                        const double r = 1 / std::sqrt(2.0);
                        const double b = i * cell;
                        // The boundary's point on its edge, in the plan's axes.
                        const double bxX = D(origin.x) + (diamond ? b * r : b), bxY = D(origin.y) - (diamond ? b * r : 0);
                        const double byX = D(origin.x) - (diamond ? b * r : 0), byY = D(origin.y) - (diamond ? b * r : b);
                        const GridPoint xFrom{xAnchor - bxX, D(x->at.y) - bxY};
                        const GridPoint yFrom{yEnd - byX, D(y->at.y) - byY};
                        if (!diamond) {
                            EXPECT_NEAR(xFrom.u, 0, kTolerance) << "x break " << i << " centred on its boundary";
                            EXPECT_NEAR(yFrom.v, 0.35 * label, kTolerance) << "y break " << i << " centred on its line";
                        }
                        if (!xOffset)
                            xOffset = xFrom, yOffset = yFrom;
                        // Crowded x labels of the square stand on two lines, every second one lower.
                        const double lower = xFrom.v - xOffset->v;
                        EXPECT_NEAR(xFrom.u, xOffset->u, kTolerance) << "x break " << i;
                        if (diamond || i % 2 == 0 || std::fabs(lower) < kTolerance)
                            EXPECT_NEAR(lower, 0, kTolerance) << "x break " << i;
                        else
                            EXPECT_NEAR(lower, 1.4 * label, kTolerance) << "x break " << i << " on the lower line";
                        EXPECT_NEAR(yFrom.u, yOffset->u, kTolerance) << "y break " << i;
                        EXPECT_NEAR(yFrom.v, yOffset->v, kTolerance) << "y break " << i;
                        // Outside the grid: below it or right of the x edge, left of the y edge.
                        EXPECT_GT(xFrom.v, 0) << "x break " << i;
                        EXPECT_LT(yFrom.u, 0) << "y break " << i;
                    }
                }
}

// A cell's own colour wins over the palette's, counted from the bottom left.
TEST(BivariateGrid, ACellsOwnColourWinsCountedFromTheBottomLeft)
{
    LegendForm form = GridForm({{Field::Grid, "2"}, {Field::Palette, "StevensBlueRed"}});
    form.grid.SetCell(CategoryGrid::kColour, 2, "#123456");
    FixedTextMeasure measure;
    const BuildReport report = BuildLegend(form, measure);
    ASSERT_TRUE(report.Built()) << report.error->English();
    const GridParts parts = PartsOf(report.plan);
    std::vector<std::string> expected = PaletteColours(*FindPalette("StevensBlueRed"), 2, false);
    expected[1] = "#123456";
    EXPECT_EQ(parts.colours, expected);
    // The bottom right cell: right of the first, level with it.
    EXPECT_EQ(D(parts.cells[1][0].x), D(parts.cells[0][1].x));
    EXPECT_EQ(D(parts.cells[1][0].y), D(parts.cells[0][0].y));
}

// A colour given for a cell the grid does not have is said, as a row
// beyond the categories is.
TEST(BivariateGrid, SaysACellBeyondTheGrid)
{
    BuildOptions options;
    options.givenRows = {{"--color", 9, "9"}, {"--color", 10, "10"}};
    const BuildReport report = Built({{Field::Grid, "3"}}, options);
    ASSERT_TRUE(report.Built());
    std::vector<std::string> said;
    for (const Message& warning : report.warnings)
        if (warning.Id() == MessageId::kRowBeyondCategories)
            said.push_back(warning.English());
    EXPECT_EQ(said, std::vector<std::string>{"--color 10 lies beyond the 9 categories and is not drawn"});
}

// Each bad setting refused by a message that names it; nothing drawn.
TEST(BivariateGrid, RefusesBadSettingsNamingThem)
{
    const struct {
        Texts texts;
        int type;
        Field setting;
        const char* message;
    } cases[] = {
        {{{Field::Grid, "1"}}, kBivariate, Field::Grid, "Grid: a whole number of cells a side from 2 to 5"},
        {{{Field::Grid, "6"}}, kBivariate, Field::Grid, "Grid: a whole number of cells a side from 2 to 5"},
        {{{Field::Grid, "3.5"}}, kBivariate, Field::Grid, "Grid: a whole number of cells a side from 2 to 5"},
        {{{Field::XBreaks, "0 1 2"}}, kBivariate, Field::XBreaks,
         "X breaks: a grid of 3 cells a side needs 4 break values, not 3"},
        {{{Field::Grid, "2"}, {Field::YBreaks, "0 1 2 3"}}, kBivariate, Field::YBreaks,
         "Y breaks: a grid of 2 cells a side needs 3 break values, not 4"},
        {{{Field::YBreaks, "0 2 1 3"}}, kBivariate, Field::YBreaks,
         "Y breaks: each value must be above the one before it, and 1 is not above 2"},
        {{{Field::XBreaks, "0 1 1 3"}}, kBivariate, Field::XBreaks,
         "X breaks: each value must be above the one before it, and 1 is not above 1"},
        {{{Field::XBreaks, "0 a 2 3"}}, kBivariate, Field::XBreaks, "'a' is not a number"},
        {{{Field::Palette, "StevensPinkBlu"}}, kBivariate, Field::Palette,
         "Palette: there is no palette \"StevensPinkBlu\"; perhaps StevensPinkBlue"},
        {{{Field::Palette, "rainbow"}}, kBivariate, Field::Palette,
         "Palette: there is no palette \"rainbow\"; the palettes are StevensPinkBlue, StevensBlueRed, "
         "StevensGreenBlue or StevensPurpleGold"},
        {{{Field::Palette, "Blues"}}, kBivariate, Field::Palette,
         "Palette: Blues is no bivariate scheme; a bivariate grid takes StevensPinkBlue, StevensBlueRed, "
         "StevensGreenBlue or StevensPurpleGold"},
        {{{Field::Palette, "stevenspinkblue"}, {Field::EditParten, "9"}}, kClasses, Field::Palette,
         "Palette: StevensPinkBlue is a bivariate scheme, for a bivariate grid; the categories take the other "
         "palettes"},
    };
    for (const auto& c : cases) {
        LegendForm form = GridForm(c.texts);
        form.diagramType = c.type;
        FixedTextMeasure measure;
        const BuildReport report = BuildLegend(form, measure);
        ASSERT_FALSE(report.Built()) << c.message;
        EXPECT_EQ(report.error->English(), c.message);
        EXPECT_EQ(report.errorSetting, c.setting) << c.message;
        EXPECT_FALSE(report.svg) << c.message;
    }
}

// The atlas style's reader texts and layers: what the grid shows is said,
// and its cells and axes are layers of their own.
TEST(BivariateGrid, SaysWhatItShowsAndKeepsItsPartsInLayers)
{
    BuildOptions layers;
    layers.layers = true;
    const BuildReport report = Built({{Field::Style, "atlas"}, {Field::XTitle, "Income"}, {Field::YTitle, "Density"},
                                      {Field::XBreaks, "0 20 40 60"}, {Field::YBreaks, "0 1 2 3"}},
                                     layers);
    ASSERT_TRUE(report.svg);
    const std::string& svg = *report.svg;
    EXPECT_NE(svg.find("role=\"img\""), std::string::npos);
    EXPECT_NE(svg.find("<desc>Description 1. Description 2. A bivariate grid: 3 by 3 classes, x Income from 0 to "
                       "60, y Density from 0 to 3</desc>"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("font-size:10px"), std::string::npos);
    EXPECT_NE(svg.find("<g id=\"key\" inkscape:groupmode=\"layer\" inkscape:label=\"Key\">"), std::string::npos);
    EXPECT_NE(svg.find("<g id=\"labels\" inkscape:groupmode=\"layer\" inkscape:label=\"Labels\">"),
              std::string::npos);
}

}  // namespace
}  // namespace legend
