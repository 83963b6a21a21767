/*
 * Measures colours by first undoing the sRGB encoding, since the matrices, the L*a*b* conversion
 * and the luminance all need linear light. To compare two colours as a colour-blind reader sees
 * them, pass each through SeenBy, then LabOf, and give both results to DeltaE2000. The functions
 * share only constants, so they can be called in any order.
 */
#include "legend/checks/colour_vision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace legend {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado et al. 2009, table of severity 1.0, on linear RGB.
constexpr Matrix kProtan = {{{0.152286, 1.052583, -0.204868},
                             {0.114503, 0.786281, 0.099216},
                             {-0.003882, -0.048116, 1.051998}}};
// Each row sums to 1 but for rounding (0.367322 + 0.860646 - 0.227968 = 1), which keeps white and
// greys unchanged.
constexpr Matrix kDeutan = {{{0.367322, 0.860646, -0.227968},
                             {0.280085, 0.672501, 0.047413},
                             {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritan = {{{1.255528, -0.076749, -0.178779},
                             {-0.078411, 0.930809, 0.147602},
                             {0.004733, 0.691367, 0.303900}}};

double Linear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Encoded(double c)
{
    // The matrices can leave the range: pure green gives a protan red of 1.052583, cut to 1, and a
    // blue of -0.048116, raised to 0.
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

double Pow7(double v)
{
    const double squared = v * v;
    return squared * squared * squared * v;
}

// The angle in degrees from 0 up to 360; a grey, with a and b both 0, gets 0.
double Hue(double b, double a)
{
    const double h = std::atan2(b, a) * 180 / std::numbers::pi;
    return h < 0 ? h + 360 : h;
}

double Luminance(const Rgb& c)
{
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

}  // namespace

Lab LabOf(const Rgb& colour)
{
    const double r = Linear(colour.r), g = Linear(colour.g), b = Linear(colour.b);
    // The straight piece meets the cube root at 216/24389, where both give 6/29, and brings black
    // to L = 0.
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    const double fx = f((0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047);
    const double fy = f(0.2126729 * r + 0.7151522 * g + 0.0721750 * b);
    const double fz = f((0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double DeltaE2000(const Lab& x, const Lab& y)
{
    const double cBar = (std::hypot(x.a, x.b) + std::hypot(y.a, y.b)) / 2;
    // Stretches the a axis by up to half for near-greys; the stretch fades to nothing as chroma
    // grows.
    const double g = 0.5 * (1 - std::sqrt(Pow7(cBar) / (Pow7(cBar) + Pow7(25))));
    const double a1 = (1 + g) * x.a, a2 = (1 + g) * y.a;
    const double c1 = std::hypot(a1, x.b), c2 = std::hypot(a2, y.b);
    const double h1 = Hue(x.b, a1), h2 = Hue(y.b, a2);
    double dh = c1 * c2 == 0 ? 0 : h2 - h1;
    // Takes the short way round the hue circle: from 350 to 10 is -340, which becomes 20.
    dh += dh > 180 ? -360 : dh < -180 ? 360 : 0;
    const double dL = y.L - x.L, dC = c2 - c1;
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(Radians(dh) / 2);
    const double lBar = (x.L + y.L) / 2, cBarP = (c1 + c2) / 2;
    double hBar = h1 + h2;
    // The mean hue also goes the short way: 350 and 10 give 0, not 180. With a grey the sum
    // stands, as the grey adds 0.
    if (c1 * c2 != 0)
        hBar = std::abs(h1 - h2) <= 180 ? hBar / 2 : (hBar < 360 ? (hBar + 360) / 2 : (hBar - 360) / 2);
    const double t = 1 - 0.17 * std::cos(Radians(hBar - 30)) + 0.24 * std::cos(Radians(2 * hBar)) +
                     0.32 * std::cos(Radians(3 * hBar + 6)) - 0.20 * std::cos(Radians(4 * hBar - 63));
    const double theta = 30 * std::exp(-std::pow((hBar - 275) / 25, 2));
    const double rc = 2 * std::sqrt(Pow7(cBarP) / (Pow7(cBarP) + Pow7(25)));
    const double sl = 1 + 0.015 * std::pow(lBar - 50, 2) / std::sqrt(20 + std::pow(lBar - 50, 2));
    const double sc = 1 + 0.045 * cBarP, sh = 1 + 0.015 * cBarP * t;
    // Couples chroma and hue differences, strongest for saturated blues around hue 275 and close
    // to zero elsewhere.
    const double rt = -std::sin(Radians(2 * theta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                     rt * (dC / sc) * (dH / sh));
}

Rgb SeenBy(const Rgb& colour, ColourVision vision)
{
    const Matrix& m = vision == ColourVision::Protan ? kProtan : vision == ColourVision::Deutan ? kDeutan : kTritan;
    const std::array<double, 3> in = {Linear(colour.r), Linear(colour.g), Linear(colour.b)};
    std::array<double, 3> out{};
    for (size_t row = 0; row < 3; ++row)
        out[row] = m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2];
    return {Encoded(out[0]), Encoded(out[1]), Encoded(out[2])};
}

// The lighter colour is always divided by the darker, so the order of arguments does not matter;
// white and black give 1.05 / 0.05 = 21.
double ContrastRatio(const Rgb& x, const Rgb& y)
{
    const double a = Luminance(x), b = Luminance(y);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace legend
