#pragma once

// How the size circles and the bar scale get their values, and how a value
// becomes a radius.

#include <optional>
#include <vector>

#include "legend/legend_form.h"
#include "legend/numbers/checked_real.h"
#include "legend/numbers/label_format.h"

namespace legend {

enum class SeriesKind { Fixed, Nice, List };

// The values to show: the maximal value and its half, fifth and tenth;
// four values of the 1-2-5 series; or 1 to kMaxListedValues listed values.
struct ValueSeries {
    SeriesKind kind = SeriesKind::Fixed;
    std::vector<double> listed;  // SeriesKind::List, as typed
};

inline constexpr int kMaxListedValues = 8;
inline constexpr double kAreaExponent = 0.5;
inline constexpr double kFlanneryExponent = 0.5716;
inline constexpr double kLinearExponent = 1.0;

// r(v) = S * (v / M)^E, or with a floor (minimal value v0 and radius m):
// r(v) = m + (S - m) * ((clamp(v, v0, M) - v0) / (M - v0))^E.
struct SizeRule {
    double exponent = kAreaExponent;
    double maxValue = 0;
    double objectSize = 0;
    double minValue = 0;
    double minSize = 0;

    bool HasFloor() const { return minValue != 0 || minSize != 0; }
    Real Radius(Real value) const;
};

// The value and label settings of a legend, as read.
struct SizeLegendSettings {
    ValueSeries series;
    double exponent = kAreaExponent;
    double minValue = 0;
    double minSize = 0;
    LabelFormat format;
    std::vector<std::string> listedLabels;  // of the listed values, by their place in the list; empty: the number
    double leaderWidth = 1;  // of leaders, ticks and the scale line, in points
    // The atlas style's layout: round values of 1, 2.5 and 5 x 10^k below the
    // maximal value, labels centred on their level leaders and spaced for
    // print, the pie's circles beside it, one bar per labelled value.
    bool atlas = false;
    // The atlas style labels the maximal value with the decimals it was
    // typed with; none for a value typed in E notation.
    std::optional<int> maxDecimals;

    // Settings that draw the size legend exactly as it was always drawn.
    bool IsDefault() const;
};

// The largest number 1, 2 or 5 x 10^k not above max and the next smaller
// ones of that series, count in all (1234, 4 -> 1000, 500, 200, 100). max > 0.
std::vector<double> NiceSeries(double max, int count = 4);

// The series 1, 2.5, 5, 10, 25, 50, ... (1, 2.5 or 5 x 10^k): member i is
// 1, 2.5 or 5 x 10^(i/3), as the nearest double (0 below the range);
// RoundIndexBelow(max) is the index of the largest member below max > 0.
double RoundMember(int i);
int RoundIndexBelow(double max);

// Ticks of the bar scale with a round step: 1, 2, 2.5 or 5 x 10^k, the
// smallest with at most five intervals up to max; every multiple of it from
// 0 up to max, largest first. max > 0.
std::vector<double> NiceTicks(double max);

}  // namespace legend
