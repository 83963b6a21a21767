#include "legend/numbers/checked_real.h"

#include <cfloat>
#include <cmath>
#include <string>

#include "legend/legend_error.h"
#include "legend/messages.h"
#include "legend/numbers/extended_pow.h"

namespace legend {
namespace {

// Operands are always finite: every value enters through a reader or a
// stored double, so an infinite result is an overflow and a NaN is invalid.
Real Checked(long double result)
{
    if (std::isnan(result))
        Fail(MessageId::kInvalidOperation);
    if (std::isinf(result))
        Fail(MessageId::kFloatingPointOverflow);
    return result;
}

}  // namespace

Real operator+(Real a, Real b) { return Checked(a.value_ + b.value_); }
Real operator-(Real a, Real b) { return Checked(a.value_ - b.value_); }
Real operator*(Real a, Real b) { return Checked(a.value_ * b.value_); }

Real operator/(Real a, Real b)
{
    if (b.value_ == 0.0L)
        Fail(a.value_ == 0.0L ? MessageId::kInvalidOperation : MessageId::kDivisionByZero);
    return Checked(a.value_ / b.value_);
}

Real Sqrt(Real x)
{
    if (x.value() < 0.0L)
        Fail(MessageId::kInvalidOperation);
    return Checked(std::sqrt(x.value()));
}

Real Cos(Real x) { return Checked(std::cos(x.value())); }
Real Sin(Real x) { return Checked(std::sin(x.value())); }
SineCosine SinCos(Real x) { return {Sin(x), Cos(x)}; }

Real Pow(Real base, Real exponent)
{
    if (base.value() < 0.0L)
        Fail(MessageId::kInvalidOperation);
    return Checked(extended_pow::Pow(base.value(), exponent.value()));
}

double StoreDouble(Real x)
{
    // The smallest magnitude that rounds to infinity: the largest double
    // plus half its last unit. Converting it or anything above would be
    // undefined, so it is an overflow before the conversion.
    constexpr long double kRoundsToInfinity = static_cast<long double>(DBL_MAX) + 0x1p970L;
    if (std::fabs(x.value()) >= kRoundsToInfinity)
        Fail(MessageId::kFloatingPointOverflow);
    return static_cast<double>(x.value());
}

}  // namespace legend
