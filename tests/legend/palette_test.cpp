// The colours of rows beyond the six standard ones stand apart, as a reader
// sees colours: at least 20 (CIEDE2000) from the six and from one another.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "legend/checks/colour_values.h"
#include "legend/checks/colour_vision.h"
#include "legend/legend_form.h"

namespace legend {
namespace {

// A colour of the palette in CIE L*a*b*, as the colour check sees it.
Lab LabOf(const std::string& colour)
{
    const std::optional<Rgb> rgb = RgbOf(colour);
    EXPECT_TRUE(rgb) << colour;
    return LabOf(rgb.value_or(Rgb{0, 0, 0}));
}

TEST(Palette, TheFormulaGivesSharmasFigures)
{
    // Two saturated blue pairs near that hue exercise the rotation term; the third pair is dark
    // and almost grey.
    EXPECT_NEAR(DeltaE2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
    EXPECT_NEAR(DeltaE2000({50, -1.3802, -84.2814}, {50, 0, -82.7485}), 1.0000, 1e-4);
    EXPECT_NEAR(DeltaE2000({2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}), 0.9082, 1e-4);
}

TEST(Palette, RowsBeyondSixStandApartFromTheSixAndFromOneAnother)
{
    // Row 7 onwards, until the list repeats.
    std::vector<std::string> colours;
    for (int row = 1; row <= 6; ++row)
        colours.push_back(StartColour(row));
    // Row 7 equals itself, so without the second condition the loop would end before adding
    // anything.
    for (int row = 7; StartColour(row) != StartColour(7) || row == 7; ++row)
        colours.push_back(StartColour(row));
    ASSERT_GE(colours.size(), 6u + 7u);
    // Starting at index 6 leaves the six standard colours uncompared with one another; each later
    // colour meets every earlier one once.
    for (size_t i = 6; i < colours.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            EXPECT_GE(DeltaE2000(LabOf(colours[i]), LabOf(colours[j])), 20) << colours[i] << " " << colours[j];
    EXPECT_EQ(StartColour(1), "Red");
    // With 13 colours, rows 7 to 13 are distinct from row 7's repeat at row 14.
    EXPECT_EQ(StartColour(7 + static_cast<int>(colours.size()) - 6), StartColour(7));  // then it repeats
}

}  // namespace
}  // namespace legend
