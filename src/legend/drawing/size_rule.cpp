#include "legend/drawing/size_rule.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "legend/blanks.h"
#include "legend/legend_error.h"
#include "legend/messages.h"
#include "legend/numbers/field_check.h"
#include "legend/numbers/float_chars.h"
#include "legend/numbers/number_reading.h"

namespace legend {
namespace {

// The nearest double of mantissa x 10^exponent10; infinity above the range.
double DecimalValue(long long mantissa, int exponent10)
{
    char text[48];
    const int length = std::snprintf(text, sizeof text, "%llde%d", mantissa, exponent10);
    const DecimalReading reading = ReadDecimal(std::string_view(text, static_cast<size_t>(length)));
    if (reading.outcome == DecimalReading::Outcome::OutOfRange)
        return exponent10 > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return reading.value;
}

// Member i of the series ..., 0.5, 1, 2, 5, 10, 20, ...: 1, 2 or 5 x 10^(i/3).
double NiceMember(int i)
{
    static constexpr std::array<long long, 3> kMantissas = {1, 2, 5};
    const int exponent = i >= 0 ? i / 3 : -((-i + 2) / 3);
    return DecimalValue(kMantissas[static_cast<size_t>(i - 3 * exponent)], exponent);
}

// floor(log10(value)), decided against the decimal powers themselves: the
// machines' log10 differ in the last bit, which near a power of ten is the
// decade.
int DecadeOf(double value)
{
    int decade = static_cast<int>(std::floor(std::log10(value)));
    while (DecimalValue(1, decade) > value)
        --decade;
    while (DecimalValue(1, decade + 1) <= value)
        ++decade;
    return decade;
}

}  // namespace

Real SizeRule::Radius(Real value) const
{
    // The square root is exact where a power of 0.5 need not be.
    const auto scaled = [this](Real fraction) {
        return exponent == kAreaExponent ? Sqrt(fraction) : Pow(fraction, exponent);
    };
    if (!HasFloor())
        return scaled(value / maxValue) * objectSize;
    const Real clamped = std::clamp(value.value(), static_cast<long double>(minValue),
                                    static_cast<long double>(maxValue));
    return Real(minSize) + (Real(objectSize) - minSize) * scaled((clamped - minValue) / (Real(maxValue) - minValue));
}

bool SizeLegendSettings::IsDefault() const
{
    return series.kind == SeriesKind::Fixed && exponent == kAreaExponent && minValue == 0 && minSize == 0 &&
           format == LabelFormat{};
}

std::vector<double> NiceSeries(double max, int count)
{
    int i = 3 * (DecadeOf(max) + 1) + 2;
    while (NiceMember(i) > max)
        --i;
    std::vector<double> series;
    for (int k = 0; k < count; ++k)
        series.push_back(NiceMember(i - k));
    return series;
}

double RoundMember(int i)
{
    static constexpr std::array<long long, 3> kTenths = {10, 25, 50};
    const int decade = i >= 0 ? i / 3 : -((-i + 2) / 3);
    const long long tenths = kTenths[static_cast<size_t>(i - 3 * decade)];
    // tenths x 10^(decade - 1): whole members below 2^53 are exact as
    // doubles, and a quotient of two exact doubles is rounded once, as the
    // decimal reading rounds it; members beyond both are read as decimals.
    const int exponent = decade - 1;
    static constexpr std::array<double, 23> kPowers = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (exponent >= 0 && exponent <= 14)
        return static_cast<double>(tenths) * kPowers[static_cast<size_t>(exponent)];
    if (exponent < 0 && exponent >= -22)
        return static_cast<double>(tenths) / kPowers[static_cast<size_t>(-exponent)];
    return DecimalValue(tenths, exponent);
}

int RoundIndexBelow(double max)
{
    int i = 3 * (DecadeOf(max) + 1);
    while (i > -3 * 330 && RoundMember(i) >= max)
        --i;
    return i;
}

std::vector<double> NiceTicks(double max)
{
    // Steps 1, 2, 2.5, 5 x 10^k as tenths: 10, 20, 25, 50 x 10^(k-1).
    static constexpr std::array<long long, 4> kStepTenths = {10, 20, 25, 50};
    constexpr long long kMaxIntervals = 5;
    int decade = DecadeOf(max) - 1;  // a step of 10^decade has ten intervals or more
    size_t s = 0;
    const auto multiple = [&](long long i) { return DecimalValue(i * kStepTenths[s], decade - 1); };
    // How many whole steps fit below max, decided on the decimal multiples
    // themselves (0.3 holds six steps of 0.05, whatever 0.3 / 0.05 gives).
    const auto intervals = [&] {
        if (multiple(1) == 0)  // a step below the smallest double
            return kMaxIntervals + 1;
        auto n = static_cast<long long>(std::min(std::floor(max / multiple(1)), 1e6));
        while (n > 0 && multiple(n) > max)
            --n;
        while (multiple(n + 1) <= max)
            ++n;
        return n;
    };
    long long n = intervals();
    while (n > kMaxIntervals) {
        if (++s == kStepTenths.size()) {
            s = 0;
            ++decade;
        }
        n = intervals();
    }
    std::vector<double> ticks;
    for (long long i = n; i >= 0; --i)
        ticks.push_back(multiple(i));
    return ticks;
}

}  // namespace legend
