// The palettes: ColorBrewer's schemes and the continuous maps, checked
// against their published colours, and the rules a cartographer relies on
// checked over every scheme at every class count it offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "legend/palettes/near_names.h"
#include "legend/palettes/palettes.h"

namespace legend {
namespace {

// CIE L* of an sRGB "#rrggbb" (D65): the lightness a reader sees.
double Lightness(const std::string& colour)
{
    // Undoes the sRGB transfer curve for one channel. The argument is the position of the
    // channel's first hex digit, so 1, 3 and 5 pick red, green and blue after the "#" at 0.
    const auto linear = [&](size_t at) {
        // Two hex digits become a fraction of full intensity: "f7" is 247, and 247 / 255 is about
        // 0.969. std::stoi throws when there is no digit to read, so a malformed colour stops the
        // test rather than counting as black.
        const double c = std::stoi(colour.substr(at, 2), nullptr, 16) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1 but for rounding, so "#ffffff" gives a y of about 1 and a lightness
    // of about 100, and "#000000" gives 0.
    const double y = 0.2126729 * linear(1) + 0.7151522 * linear(3) + 0.0721750 * linear(5);
    // The two branches meet at y = 216/24389, where both give 8. Below it the straight line takes
    // over, since the cube root formula would end at -16 for black instead of 0.
    return y > 216.0 / 24389 ? 116 * std::cbrt(y) - 16 : 24389.0 / 27 * y;
}

const PaletteRow& Palette(std::string_view name)
{
    // A fatal ASSERT cannot be used in a function that returns a value, so an unknown name is
    // recorded as a failure here and the first row stands in. The caller then runs on without
    // dereferencing null.
    const PaletteRow* palette = FindPalette(name);
    EXPECT_NE(palette, nullptr) << name;
    return palette != nullptr ? *palette : AllPalettes().front();
}

// Every class count a palette offers.
std::vector<int> CountsToCheck(const PaletteRow& palette)
{
    // Both ends are included: Blues, with 3 to 9 classes, gives seven counts, and viridis, with 2
    // to 256, gives 255. For a bivariate palette the number is the side of the grid, not its
    // number of cells.
    const ClassCounts counts = OfferedClassCounts(palette);
    std::vector<int> checked;
    for (int n = counts.fewest; n <= counts.most; ++n)
        checked.push_back(n);
    return checked;
}

// ColorBrewer's three classes (colorbrewer_schemes.js, axismaps/colorbrewer)
// and the ends of its largest count (matplotlib's _cm.py, a source of its own).
struct BrewerKnown {
    const char* name;
    // The largest class count on offer. The fewest is 3 for each row here, so it has no field of
    // its own.
    int most;
    const char* three[3];
    // The two ends are in unreversed order. For the sequential and diverging rows they differ from
    // the ends of the three classes, because a scheme has its own colours at each count; the
    // qualitative rows start with the same colour at both counts.
    const char* largestFirst;
    const char* largestLast;
};
// The rows run sequential, diverging, qualitative: 18, 9 and 8 of them, the same numbers the test
// of the whole table expects for each kind.
constexpr BrewerKnown kBrewerKnown[] = {
    {"BuGn", 9, {"#e5f5f9", "#99d8c9", "#2ca25f"}, "#f7fcfd", "#00441b"},
    {"BuPu", 9, {"#e0ecf4", "#9ebcda", "#8856a7"}, "#f7fcfd", "#4d004b"},
    {"GnBu", 9, {"#e0f3db", "#a8ddb5", "#43a2ca"}, "#f7fcf0", "#084081"},
    {"OrRd", 9, {"#fee8c8", "#fdbb84", "#e34a33"}, "#fff7ec", "#7f0000"},
    {"PuBu", 9, {"#ece7f2", "#a6bddb", "#2b8cbe"}, "#fff7fb", "#023858"},
    {"PuBuGn", 9, {"#ece2f0", "#a6bddb", "#1c9099"}, "#fff7fb", "#014636"},
    {"PuRd", 9, {"#e7e1ef", "#c994c7", "#dd1c77"}, "#f7f4f9", "#67001f"},
    {"RdPu", 9, {"#fde0dd", "#fa9fb5", "#c51b8a"}, "#fff7f3", "#49006a"},
    {"YlGn", 9, {"#f7fcb9", "#addd8e", "#31a354"}, "#ffffe5", "#004529"},
    {"YlGnBu", 9, {"#edf8b1", "#7fcdbb", "#2c7fb8"}, "#ffffd9", "#081d58"},
    {"YlOrBr", 9, {"#fff7bc", "#fec44f", "#d95f0e"}, "#ffffe5", "#662506"},
    {"YlOrRd", 9, {"#ffeda0", "#feb24c", "#f03b20"}, "#ffffcc", "#800026"},
    {"Blues", 9, {"#deebf7", "#9ecae1", "#3182bd"}, "#f7fbff", "#08306b"},
    {"Greens", 9, {"#e5f5e0", "#a1d99b", "#31a354"}, "#f7fcf5", "#00441b"},
    {"Greys", 9, {"#f0f0f0", "#bdbdbd", "#636363"}, "#ffffff", "#000000"},
    {"Oranges", 9, {"#fee6ce", "#fdae6b", "#e6550d"}, "#fff5eb", "#7f2704"},
    {"Purples", 9, {"#efedf5", "#bcbddc", "#756bb1"}, "#fcfbfd", "#3f007d"},
    {"Reds", 9, {"#fee0d2", "#fc9272", "#de2d26"}, "#fff5f0", "#67000d"},
    {"BrBG", 11, {"#d8b365", "#f5f5f5", "#5ab4ac"}, "#543005", "#003c30"},
    {"PiYG", 11, {"#e9a3c9", "#f7f7f7", "#a1d76a"}, "#8e0152", "#276419"},
    {"PRGn", 11, {"#af8dc3", "#f7f7f7", "#7fbf7b"}, "#40004b", "#00441b"},
    {"PuOr", 11, {"#f1a340", "#f7f7f7", "#998ec3"}, "#7f3b08", "#2d004b"},
    {"RdBu", 11, {"#ef8a62", "#f7f7f7", "#67a9cf"}, "#67001f", "#053061"},
    {"RdGy", 11, {"#ef8a62", "#ffffff", "#999999"}, "#67001f", "#1a1a1a"},
    {"RdYlBu", 11, {"#fc8d59", "#ffffbf", "#91bfdb"}, "#a50026", "#313695"},
    {"RdYlGn", 11, {"#fc8d59", "#ffffbf", "#91cf60"}, "#a50026", "#006837"},
    {"Spectral", 11, {"#fc8d59", "#ffffbf", "#99d594"}, "#9e0142", "#5e4fa2"},
    {"Accent", 8, {"#7fc97f", "#beaed4", "#fdc086"}, "#7fc97f", "#666666"},
    {"Dark2", 8, {"#1b9e77", "#d95f02", "#7570b3"}, "#1b9e77", "#666666"},
    {"Paired", 12, {"#a6cee3", "#1f78b4", "#b2df8a"}, "#a6cee3", "#b15928"},
    {"Pastel1", 9, {"#fbb4ae", "#b3cde3", "#ccebc5"}, "#fbb4ae", "#f2f2f2"},
    {"Pastel2", 8, {"#b3e2cd", "#fdcdac", "#cbd5e8"}, "#b3e2cd", "#cccccc"},
    {"Set1", 9, {"#e41a1c", "#377eb8", "#4daf4a"}, "#e41a1c", "#999999"},
    {"Set2", 8, {"#66c2a5", "#fc8d62", "#8da0cb"}, "#66c2a5", "#b3b3b3"},
    {"Set3", 12, {"#8dd3c7", "#ffffb3", "#bebada"}, "#8dd3c7", "#ffed6f"},
};

TEST(PaletteSchemes, ColorBrewerSchemesGiveTheirPublishedColours)
{
    for (const BrewerKnown& known : kBrewerKnown) {
        // Adds the scheme's name to each failure in this pass, as the checks below don't print it
        // themselves.
        SCOPED_TRACE(known.name);
        const PaletteRow& palette = Palette(known.name);
        EXPECT_EQ(OfferedClassCounts(palette).fewest, 3);
        EXPECT_EQ(OfferedClassCounts(palette).most, known.most);
        // Comparing whole vectors checks the number and the order of the colours together with
        // their values.
        EXPECT_EQ(PaletteColours(palette, 3, false),
                  (std::vector<std::string>{known.three[0], known.three[1], known.three[2]}));
        const std::vector<std::string> largest = PaletteColours(palette, known.most, false);
        // Has to come before front() and back(), which are undefined on an empty vector, and an
        // empty vector is what a refused count returns.
        ASSERT_EQ(largest.size(), static_cast<size_t>(known.most));
        EXPECT_EQ(largest.front(), known.largestFirst);
        EXPECT_EQ(largest.back(), known.largestLast);
    }
}

// Five classes of each map: entries 0, 64, 128, 191 and 255 of matplotlib's
// _cm_listed.py, each fraction times 255, rounded.
struct ContinuousKnown {
    const char* name;
    // The samples are evenly spaced: 255 / 4 is 63.75, so the steps fall at 0, 63.75, 127.5,
    // 191.25 and 255, which round to the entries 0, 64, 128, 191 and 255. The middle one depends
    // on the half being rounded up.
    const char* five[5];
};
constexpr ContinuousKnown kContinuousKnown[] = {
    {"viridis", {"#440154", "#3b528b", "#21918c", "#5cc863", "#fde725"}},
    {"magma", {"#000004", "#51127c", "#b73779", "#fb8761", "#fcfdbf"}},
    {"inferno", {"#000004", "#57106e", "#bc3754", "#f98c0a", "#fcffa4"}},
    {"plasma", {"#0d0887", "#7e03a8", "#cc4778", "#f89441", "#f0f921"}},
    {"cividis", {"#00224e", "#434e6c", "#7d7c78", "#bbad6d", "#fee838"}},
};

TEST(PaletteSchemes, ContinuousMapsSampleTheirPublishedTablesEvenly)
{
    for (const ContinuousKnown& known : kContinuousKnown) {
        SCOPED_TRACE(known.name);
        const PaletteRow& palette = Palette(known.name);
        EXPECT_EQ(palette.kind, PaletteKind::kContinuous);
        EXPECT_EQ(PaletteColours(palette, 5, false), std::vector<std::string>(std::begin(known.five), std::end(known.five)));
        // Two classes are the table's ends; 256 are the whole table.
        EXPECT_EQ(PaletteColours(palette, 2, false), (std::vector<std::string>{known.five[0], known.five[4]}));
        // With 256 classes the step is exactly one entry, so an index into the result is an index
        // into the map's table. That lets the quarter points of the five classes be looked up
        // directly at 64 and 191.
        const std::vector<std::string> whole = PaletteColours(palette, 256, false);
        EXPECT_EQ(whole[64], known.five[1]);
        EXPECT_EQ(whole[191], known.five[3]);
    }
}

TEST(PaletteSchemes, TheTableHoldsEveryColorBrewerSchemeOnceAndTheFiveMaps)
{
    // Indexed by the value of the PaletteKind, so the five kinds must have the values 0 to 4. A
    // further kind needs a larger array here and an expected count below.
    int kinds[5] = {};
    for (const PaletteRow& palette : AllPalettes()) {
        ++kinds[static_cast<int>(palette.kind)];
        // Each row is compared with each other row, and its address tells it from itself.
        // EditDistance ignores case, so two names that differ in case alone fail as well: a lookup
        // in any case could not tell them apart.
        for (const PaletteRow& other : AllPalettes())
            EXPECT_TRUE(&other == &palette || EditDistance(other.name, palette.name) > 0) << palette.name;
    }
    EXPECT_EQ(kinds[static_cast<int>(PaletteKind::kSequential)], 18);
    EXPECT_EQ(kinds[static_cast<int>(PaletteKind::kDiverging)], 9);
    EXPECT_EQ(kinds[static_cast<int>(PaletteKind::kQualitative)], 8);
    EXPECT_EQ(kinds[static_cast<int>(PaletteKind::kContinuous)], 5);
    EXPECT_EQ(kinds[static_cast<int>(PaletteKind::kBivariate)], 4);
    EXPECT_EQ(Palette("YlOrRd").kind, PaletteKind::kSequential);
    EXPECT_EQ(Palette("Greys").kind, PaletteKind::kSequential);
    EXPECT_EQ(Palette("Spectral").kind, PaletteKind::kDiverging);
    EXPECT_EQ(Palette("Paired").kind, PaletteKind::kQualitative);
    EXPECT_EQ(OfferedClassCounts(Palette("RdBu")).most, 11);
    EXPECT_EQ(OfferedClassCounts(Palette("Set3")).most, 12);
    EXPECT_EQ(OfferedClassCounts(Palette("Dark2")).most, 8);
    EXPECT_EQ(OfferedClassCounts(Palette("viridis")).fewest, 2);
    EXPECT_EQ(OfferedClassCounts(Palette("viridis")).most, 256);
}

// The largest count at which a continuous map's classes still differ in
// lightness: beyond it neighbouring entries of the 256 can round to one
// 8-bit colour (viridis from 140 classes), which a key could not tell apart.
constexpr int kDistinctContinuousClasses = 128;
// The most the 8-bit rounding of the published fractions moves L*.
constexpr double kRoundingLightness = 0.1;

TEST(PaletteSchemes, SequentialSchemesAndMapsChangeLightnessOneWayAtEveryCount)
{
    // Light to dark for ColorBrewer, dark to light for the maps: the order a
    // reader reads as "more" must hold between every pair of neighbours.
    for (const PaletteRow& palette : AllPalettes()) {
        // The other kinds have no single direction to check: diverging schemes rise and fall
        // again, qualitative ones have no order, and a bivariate list is a grid laid out row by
        // row.
        if (palette.kind != PaletteKind::kSequential && palette.kind != PaletteKind::kContinuous)
            continue;
        // Multiplying by the direction makes a correct step positive for both kinds. A fall in
        // lightness from 90 to 80 in a sequential scheme becomes -1 * -10 = 10.
        const double direction = palette.kind == PaletteKind::kSequential ? -1 : 1;
        for (const int n : CountsToCheck(palette)) {
            const std::vector<std::string> colours = PaletteColours(palette, n, false);
            ASSERT_EQ(colours.size(), static_cast<size_t>(n)) << palette.name;
            // Up to 128 classes a step must be strictly greater than 0, so two equal neighbours
            // fail. Above that the bound is -0.1, which lets through equal neighbours and a slight
            // step back from rounding. The ColorBrewer schemes stop at 9 classes and so meet the
            // strict bound throughout.
            const double least = n <= kDistinctContinuousClasses ? 0 : -kRoundingLightness;
            for (size_t i = 1; i < colours.size(); ++i)
                ASSERT_GT(direction * (Lightness(colours[i]) - Lightness(colours[i - 1])), least)
                    << palette.name << " " << n << " classes: " << colours[i - 1] << " then " << colours[i];
        }
    }
}

TEST(PaletteSchemes, DivergingSchemesAreLightestInTheMiddle)
{
    for (const PaletteRow& palette : AllPalettes()) {
        if (palette.kind != PaletteKind::kDiverging)
            continue;
        for (const int n : CountsToCheck(palette)) {
            const std::vector<std::string> colours = PaletteColours(palette, n, false);
            // For an odd count this is the centre, index 5 of 11. For an even count it is the
            // second of the two middle colours, index 2 of 4.
            const double middle = Lightness(colours[colours.size() / 2]);
            // Just the two ends are compared with the middle, so this does not show that the steps
            // between them are in order.
            EXPECT_LT(Lightness(colours.front()), middle) << palette.name << " " << n;
            EXPECT_LT(Lightness(colours.back()), middle) << palette.name << " " << n;
        }
    }
}

TEST(PaletteSchemes, ReverseGivesTheSameColoursTheOtherWayRound)
{
    for (const PaletteRow& palette : AllPalettes())
        for (const int n : CountsToCheck(palette)) {
            // This covers the bivariate grids too. Reversing their whole list turns the grid by
            // half a turn: the top right cell comes first and both variables run the other way.
            std::vector<std::string> reversed = PaletteColours(palette, n, true);
            std::reverse(reversed.begin(), reversed.end());
            EXPECT_EQ(reversed, PaletteColours(palette, n, false)) << palette.name << " " << n;
        }
    // The same rule through ChoosePalette, which has to pass the reverse flag on: the first colour
    // must be the last of the three that Blues gives in the table above.
    const auto chosen = ChoosePalette("Blues", 3, true);
    ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(chosen));
    EXPECT_EQ(std::get<std::vector<std::string>>(chosen).front(), "#3182bd");
}

TEST(PaletteSchemes, CountsBeyondThoseOfferedAreRefusedNamingTheSetting)
{
    for (const PaletteRow& palette : AllPalettes()) {
        const ClassCounts counts = OfferedClassCounts(palette);
        // For Blues these are 2, 10, 0, -1 and the two extremes of int. The extremes require the
        // range check to come before any arithmetic on the count: the square of INT_MAX, as a
        // number of grid cells, would overflow.
        for (const int n : {counts.fewest - 1, counts.most + 1, 0, -1, INT_MIN, INT_MAX}) {
            // PaletteColours reports a bad count by an empty vector, while ChoosePalette turns it
            // into a message for the user. Both answers are checked for the same count.
            EXPECT_TRUE(PaletteColours(palette, n, false).empty()) << palette.name << " " << n;
            const bool grid = palette.kind == PaletteKind::kBivariate;
            // The use is matched to the palette's kind, so that the refusal that comes back is the
            // one about the number: the grid size for a bivariate palette, the class count for the
            // others.
            const auto chosen =
                ChoosePalette(palette.name, n, false, grid ? PaletteUse::kGridCells : PaletteUse::kCategories);
            // Must hold before the std::get below, which throws when the variant holds colours
            // instead of a message.
            ASSERT_TRUE(std::holds_alternative<Message>(chosen)) << palette.name << " " << n;
            EXPECT_EQ(std::get<Message>(chosen).Id(),
                      grid ? MessageId::kPaletteGridSize : MessageId::kPaletteClassCount);
        }
    }
    // The name is typed as "set1", but the message gives the table's own spelling, "Set1".
    EXPECT_EQ(std::get<Message>(ChoosePalette("set1", 12, false)).English(), "Palette: Set1 has 3 to 9 classes, not 12");
    EXPECT_EQ(std::get<Message>(ChoosePalette("Blues", 2, false)).English(), "Palette: Blues has 3 to 9 classes, not 2");
}

TEST(PaletteSchemes, NamesAreFoundInAnyCaseAndTyposGetTheNearNames)
{
    // The addresses are compared: both spellings must lead to the same row of the table, not to
    // rows that look alike.
    EXPECT_EQ(&Palette("blues"), &Palette("Blues"));
    EXPECT_EQ(&Palette("RDBU"), &Palette("RdBu"));
    EXPECT_EQ(Palette("ylorrd").name, "YlOrRd");
    EXPECT_EQ(Palette("VIRIDIS").name, "viridis");
    // The whole name has to match. The start of a name is not enough, and blanks count as
    // characters here, so a caller that accepts them must trim before the lookup.
    EXPECT_EQ(FindPalette("Blue"), nullptr);
    EXPECT_EQ(FindPalette(" Blues"), nullptr);
    EXPECT_EQ(FindPalette(""), nullptr);

    // The expected names are in order, nearest first and ties in table order. "YlOrDr" is one
    // substitution from YlOrBr but two from YlOrRd, as swapped letters count as two changes; "Set"
    // is one insertion from each of its three.
    const struct {
        const char* typed;
        std::vector<std::string_view> near;
    } kTypos[] = {
        {"Blus", {"Blues"}},
        {"viridus", {"viridis"}},
        {"Set", {"Set1", "Set2", "Set3"}},
        {"YlOrDr", {"YlOrBr", "YlOrRd"}},
        {"Pastel", {"Pastel1", "Pastel2"}},
        {"rainbow", {}},
    };
    for (const auto& typo : kTypos)
        EXPECT_EQ(NearPaletteNames(typo.typed), typo.near) << typo.typed;

    EXPECT_EQ(std::get<Message>(ChoosePalette("Blus", 5, false)).English(),
              "Palette: there is no palette \"Blus\"; perhaps Blues");
    EXPECT_EQ(std::get<Message>(ChoosePalette("Set", 5, false)).English(),
              "Palette: there is no palette \"Set\"; perhaps Set1, Set2 or Set3");
    // With no near name to suggest, the message lists the palettes instead, beginning in table
    // order and ending with cividis.
    const std::string unknown = std::get<Message>(ChoosePalette("rainbow", 5, false)).English();
    // A position of 0 means the message starts with this text, which is stricter than merely
    // containing it.
    EXPECT_EQ(unknown.find("Palette: there is no palette \"rainbow\"; the palettes are BuGn, BuPu, "), 0u) << unknown;
    EXPECT_NE(unknown.find("plasma or cividis"), std::string::npos) << unknown;
}

TEST(PaletteSchemes, EditDistanceCountsInsertionsDeletionsAndSubstitutionsInAnyCase)
{
    const struct {
        const char* a;
        const char* b;
        // An empty string is as far away as the other is long. RdBu to BuRd costs 4, since moving
        // a pair of letters has no cheaper step of its own, and kitten to sitting takes two
        // substitutions and one insertion.
        int distance;
    } kPairs[] = {
        {"kitten", "sitting", 3}, {"", "abc", 3}, {"abc", "", 3}, {"BLUES", "blues", 0},
        {"Blus", "Blues", 1},     {"RdBu", "BuRd", 4},  {"Set1", "Set2", 1},
    };
    for (const auto& pair : kPairs)
        EXPECT_EQ(EditDistance(pair.a, pair.b), pair.distance) << pair.a << " " << pair.b;
    // Nearest first, then in the order given; at most the count asked for.
    const std::string_view names[] = {"abcd", "abc", "abx", "zzz"};
    // The 1 is the greatest distance allowed and the 5 the most names returned. "abc" is at 0;
    // "abcd" and "abx" are both at 1 and keep their given order; "zzz" is at 3 and drops out.
    EXPECT_EQ(NearNames("abc", names, 1, 5), (std::vector<std::string_view>{"abc", "abcd", "abx"}));
    EXPECT_EQ(NearNames("abc", names, 1, 2), (std::vector<std::string_view>{"abc", "abcd"}));
}

}  // namespace
}  // namespace legend

namespace legend {
namespace {

// Joshua Stevens's 3 x 3 schemes as his guide gives them, from the bottom
// left row by row; every other grid keeps their corners, and the 5 x 5
// grid holds the nine at its odd rows and columns.
TEST(BivariateSchemes, KeepThePublishedCellsAtEveryGridSize)
{
    const struct {
        const char* name;
        // Cell k is in row k / 3, counted from the bottom, and column k % 3. The corners are
        // therefore 0 bottom left, 2 bottom right, 6 top left and 8 top right.
        std::vector<std::string> published;
    } kPublished[] = {
        {"StevensPinkBlue",
         {"#e8e8e8", "#ace4e4", "#5ac8c8", "#dfb0d6", "#a5add3", "#5698b9", "#be64ac", "#8c62aa", "#3b4994"}},
        {"StevensBlueRed",
         {"#e8e8e8", "#e4acac", "#c85a5a", "#b0d5df", "#ad9ea5", "#985356", "#64acbe", "#627f8c", "#574249"}},
        {"StevensGreenBlue",
         {"#e8e8e8", "#b5c0da", "#6c83b5", "#b8d6be", "#90b2b3", "#567994", "#73ae80", "#5a9178", "#2a5a5b"}},
        {"StevensPurpleGold",
         {"#e8e8e8", "#e4d9ac", "#c8b35a", "#cbb8d7", "#c8ada0", "#af8e53", "#9972af", "#976b82", "#804d36"}},
    };
    for (const auto& scheme : kPublished) {
        const PaletteRow& palette = Palette(scheme.name);
        EXPECT_EQ(palette.kind, PaletteKind::kBivariate);
        EXPECT_EQ(PaletteColours(palette, 3, false), scheme.published) << scheme.name;
        for (const int side : CountsToCheck(palette)) {
            const std::vector<std::string> cells = PaletteColours(palette, side, false);
            // Here the count passed in is the side, so 5 must give 25 cells. The size is settled
            // first because the lines below index up to the last cell.
            ASSERT_EQ(cells.size(), static_cast<size_t>(side * side)) << scheme.name;
            // The index of the last column and also of the top row. For a side of 5 it is 4, which
            // puts the corners at 0, 4, 4 * 5 = 20 and 24.
            const size_t last = static_cast<size_t>(side - 1);
            EXPECT_EQ(cells.front(), scheme.published[0]) << scheme.name << " " << side;
            EXPECT_EQ(cells[last], scheme.published[2]) << scheme.name << " " << side;
            EXPECT_EQ(cells[last * static_cast<size_t>(side)], scheme.published[6]) << scheme.name << " " << side;
            EXPECT_EQ(cells.back(), scheme.published[8]) << scheme.name << " " << side;
            // Each class higher on either variable is darker: along the rows and up the columns.
            for (int row = 0; row < side; ++row)
                for (int column = 0; column < side; ++column) {
                    const auto at = [&](int r, int c) { return cells[static_cast<size_t>(r * side + c)]; };
                    // The last column has no neighbour to its right: the index there would run on
                    // into the first cell of the row above, or past the end of the vector in the
                    // top row.
                    if (column + 1 < side) {
                        EXPECT_GT(Lightness(at(row, column)), Lightness(at(row, column + 1)))
                            << scheme.name << " " << side << " row " << row << " column " << column;
                    }
                    // The top row has nothing above it, and the index of a row further up would be
                    // past the end.
                    if (row + 1 < side) {
                        EXPECT_GT(Lightness(at(row, column)), Lightness(at(row + 1, column)))
                            << scheme.name << " " << side << " row " << row << " column " << column;
                    }
                }
        }
        const std::vector<std::string> five = PaletteColours(palette, 5, false);
        // The nine cells sit at every second row and column of the 5 x 5 grid. Two rows are 10
        // cells, hence the factor 10, and two columns are 2. Cell k = 5 is row 1, column 2, so it
        // is looked up at 10 + 4 = 14; k = 8 gives 24, the last cell.
        for (size_t k = 0; k < 9; ++k)
            EXPECT_EQ(five[(k / 3) * 10 + (k % 3) * 2], scheme.published[k]) << scheme.name << " cell " << k + 1;
    }
}

}  // namespace
}  // namespace legend
