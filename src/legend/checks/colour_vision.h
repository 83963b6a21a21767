#pragma once

// How far apart two colours look, to every reader and to a colour-blind
// one: CIE L*a*b* under D65, CIEDE2000 (Sharma, Wu and Dalal 2005), the
// dichromat simulations of Machado, Oliveira and Fernandes (2009) at full
// severity, and the contrast ratio of WCAG 2.1.

#include <array>
#include <string_view>

#include "legend/checks/colour_values.h"

namespace legend {

struct Lab {
    double L, a, b;
};

enum class ColourVision { Protan, Deutan, Tritan };
inline constexpr std::array<ColourVision, 3> kColourBlindVisions = {ColourVision::Protan, ColourVision::Deutan,
                                                                     ColourVision::Tritan};

Lab LabOf(const Rgb& colour);
double DeltaE2000(const Lab& x, const Lab& y);
// The colour as a reader with that vision sees it.
Rgb SeenBy(const Rgb& colour, ColourVision vision);
// WCAG 2.1's contrast ratio, from 1 (alike) to 21 (black on white).
double ContrastRatio(const Rgb& x, const Rgb& y);

}  // namespace legend
