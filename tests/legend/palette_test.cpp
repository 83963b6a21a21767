// The colours of rows beyond the six standard ones stand apart, as a reader
// sees colours: at least 20 (CIEDE2000) from the six and from one another.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "legend/legend_form.h"

namespace legend {
namespace {

// Converts colour strings to L*a*b* and measures how far apart two of them look, then checks the
// colours StartColour gives to legend rows. LabOf feeds DeltaE2000, whose result is the distance
// the palette test holds to its minimum. The first test checks the formula against published
// figures, so that a failure in the second points to the palette and not to the arithmetic.
struct Lab {
    double L, a, b;
};

// sRGB "#rrggbb" (or an SVG name of the six) in CIE L*a*b* under D65.
Lab LabOf(const std::string& colour)
{
    static const std::array<std::pair<const char*, const char*>, 6> kNamed = {
        {{"Red", "#ff0000"}, {"Yellow", "#ffff00"}, {"Blue", "#0000ff"}, {"Green", "#008000"},
         {"Magenta", "#ff00ff"}, {"Cyan", "#00ffff"}}};
    std::string hex = colour;
    // Names match exactly, case included; any other string must already be "#rrggbb", since the
    // digits are read at fixed positions.
    for (const auto& [name, value] : kNamed)
        if (colour == name)
            hex = value;
    // Undoes the sRGB gamma for the two hex digits at this index: "80" is 128/255 = 0.502, which
    // becomes about 0.216.
    const auto linear = [&](int at) {
        const double c = std::stoi(hex.substr(static_cast<size_t>(at), 2), nullptr, 16) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double r = linear(1), g = linear(3), b = linear(5);
    // The cube root gives way to a straight line near black; both meet at t = 216/24389, so there
    // is no jump.
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    const double fx = f((0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047);
    const double fy = f(0.2126729 * r + 0.7151522 * g + 0.0721750 * b);
    const double fz = f((0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

// CIEDE2000 (Sharma, Wu and Dalal 2005).
double DeltaE2000(Lab x, Lab y)
{
    const auto pow7 = [](double v) { return std::pow(v, 7); };
    const double cBar = (std::hypot(x.a, x.b) + std::hypot(y.a, y.b)) / 2;
    // Stretches a* by up to half for near-greys and hardly at all for vivid colours. Two pure
    // greys give 0 / 25^7, not a division by zero.
    const double g = 0.5 * (1 - std::sqrt(pow7(cBar) / (pow7(cBar) + pow7(25))));
    const double a1 = (1 + g) * x.a, a2 = (1 + g) * y.a;
    const double c1 = std::hypot(a1, x.b), c2 = std::hypot(a2, y.b);
    const auto hue = [](double b, double a) {
        const double h = std::atan2(b, a) * 180 / std::numbers::pi;
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(x.b, a1), h2 = hue(y.b, a2);
    // A grey has no hue, so it adds no hue difference. Otherwise the shorter way round the circle
    // counts: 350 to 10 gives -340, then +20.
    double dh = c1 * c2 == 0 ? 0 : h2 - h1;
    dh += dh > 180 ? -360 : dh < -180 ? 360 : 0;
    const double dL = y.L - x.L, dC = c2 - c1;
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(Radians(dh) / 2);
    const double lBar = (x.L + y.L) / 2, cBarP = (c1 + c2) / 2;
    // The mean must also lie on the shorter arc: 350 and 10 average to 0, not 180. With a grey,
    // the sum stays unhalved.
    double hBar = h1 + h2;
    if (c1 * c2 != 0)
        hBar = std::abs(h1 - h2) <= 180 ? hBar / 2 : (hBar < 360 ? (hBar + 360) / 2 : (hBar - 360) / 2);
    const double t = 1 - 0.17 * std::cos(Radians(hBar - 30)) + 0.24 * std::cos(Radians(2 * hBar)) +
                     0.32 * std::cos(Radians(3 * hBar + 6)) - 0.20 * std::cos(Radians(4 * hBar - 63));
    const double theta = 30 * std::exp(-std::pow((hBar - 275) / 25, 2));
    const double rc = 2 * std::sqrt(pow7(cBarP) / (pow7(cBarP) + pow7(25)));
    const double sl = 1 + 0.015 * std::pow(lBar - 50, 2) / std::sqrt(20 + std::pow(lBar - 50, 2));
    const double sc = 1 + 0.045 * cBarP, sh = 1 + 0.015 * cBarP * t;
    // Couples the chroma and hue differences, chiefly for blues: theta peaks at a mean hue of 275
    // degrees.
    const double rt = -std::sin(Radians(2 * theta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                     rt * (dC / sc) * (dH / sh));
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
