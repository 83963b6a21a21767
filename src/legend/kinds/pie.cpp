// A pie chart: the pie's slices and the key below it.
#include <string>

#include "legend/drawing/build.h"
#include "legend/drawing/shared_elements.h"

namespace legend {
namespace {

// The ten-digit value of pi that places the rim points: the last rim point
// misses the full turn by about 1.2e-9 radians. A quotient of two exact
// numbers, rounded once to 64 bits on every processor (a literal would be
// rounded to the machine's own long double first).
const Real kPi = Real(3141592653.0) / Real(1e9);

// Point j of N on the rim, counter-clockwise from the rightmost point, as
// stored doubles; nothing is snapped to whole values.
PlanPoint ClassicRimPointAt(int j, int n, Real radius)
{
    const Real angle = Real(j) / n * 2 * kPi;
    const SineCosine at = SinCos(angle);
    return {StoreDouble(at.cosine * radius + radius), StoreDouble(radius - at.sine * radius)};
}

// Point j of N on the rim for another turn: its compass angle (degrees
// clockwise from 12 o'clock) is reduced in degrees, so that the points at
// 12, 3, 6 and 9 o'clock are exact.
PlanPoint RimPointAt(int j, int n, Real radius, const PieTurn& turn)
{
    if (turn.IsClassic())
        return ClassicRimPointAt(j, n, radius);
    const Real step = Real(j) / n * 360;
    Real compass = turn.clockwise ? Real(turn.startAngle) + step : Real(turn.startAngle) - step;
    while (compass.value() >= 360)
        compass = compass - 360;
    while (compass.value() < 0)
        compass = compass + 360;
    Real sine, cosine;
    if (compass.value() == 0 || compass.value() == 90 || compass.value() == 180 || compass.value() == 270) {
        const int quarter = static_cast<int>(compass.value()) / 90;
        constexpr int kSines[] = {0, 1, 0, -1}, kCosines[] = {1, 0, -1, 0};
        sine = kSines[quarter];
        cosine = kCosines[quarter];
    } else {
        const SineCosine at = SinCos(compass / 180 * kPi);
        sine = at.sine;
        cosine = at.cosine;
    }
    return {StoreDouble(sine * radius + radius), StoreDouble(radius - cosine * radius)};
}

void AppendSlices(Build& b)
{
    const int n = b.p.AantalParten;
    const Real radius = b.p.Straal;
    const auto colour = [&](int i) -> const std::string& { return b.CategoryAt(i + 1).colour; };
    b.out.Add(PlanPie{b.legend.sizeText, radius});

    // A single slice would be an arc from a point to itself, which SVG leaves
    // out: draw the full disc instead.
    if (n == 1) {
        b.out.Add(PlanSlice{{}, {}, colour(0), true});
        return;
    }
    const PieTurn& turn = b.legend.pie;
    PlanPoint start = n > 0 ? RimPointAt(0, n, radius, turn) : PlanPoint{};
    for (int i = 0; i < n; ++i) {
        const PlanPoint end = RimPointAt(i + 1, n, radius, turn);
        b.out.Add(PlanSlice{start, end, colour(i), false, turn.clockwise});
        start = end;
    }
}

// The key stands two margins below the title block and the pie's group:
// the pie, or the size circles where they are larger, with room for their
// top label.
KeyUnderBody KeyUnderThePie(const Build& b)
{
    return {2, b.sizes ? b.sizes->bodyHeight : 2 * Real(b.p.Straal)};
}

}  // namespace

void MaakTaartDiagram(Build& b)
{
    const LegendParameters& p = b.p;
    b.Comment("Colored pies");
    b.OpenGroup(p.Marge, BodyTop(b));
    AppendSlices(b);
    if (b.sizes)
        CirkelsVoorTaartdiagram(b);
    b.CloseGroup();
    KeyBlock(b).Append(b, KeyUnderThePie(b).GroupY(p), p.VakGrootte);
}

Real PieHeight(const Build& b)
{
    return KeyUnderThePie(b).LegendHeight(KeyBlock(b), b);
}

}  // namespace legend
