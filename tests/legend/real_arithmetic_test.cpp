// The legend's real arithmetic gives x86-64's bits on every build: the
// x87's, the software real's on x86-64, arm64's and WebAssembly's. The
// expected bits are x86-64's own; a build that computed anything with its
// own long double or libm would differ here even where six printed digits
// agree.

#include <gtest/gtest.h>

#include <functional>

#include "legend/numbers/checked_real.h"
#include "legend/numbers/number_reading.h"

namespace legend {
namespace {

Real Read(const char* text) { return Real(*ParseReal(text)); }

TEST(RealArithmetic, GivesTheBitsOfX86EveryWhere)
{
    const struct {
        const char* what;
        std::function<Real()> compute;
        ExtendedBits bits;
    } cases[] = {
        {"pow 0.37 0.5716", [] { return Pow(Read("0.37"), Read("0.5716")); }, {0x3ffe, 0x9104cae7bb77808cULL}},
        {"pow 1e-300 0.5716", [] { return Pow(Read("1e-300"), Read("0.5716")); }, {0x3dc5, 0xa3cc2e9fddb6c8c3ULL}},
        {"pow 0.123456789 1.7", [] { return Pow(Read("0.123456789"), Read("1.7")); }, {0x3ff9, 0xe9dd76c9d4ada4a0ULL}},
        {"pow 0.999999 20", [] { return Pow(Read("0.999999"), Read("20")); }, {0x3ffe, 0xfffeb0757859b621ULL}},
        {"cos 2.617993877991494", [] { return Cos(Read("2.617993877991494")); }, {0xbffe, 0xddb3d742c2654674ULL}},
        {"sin 2.617993877991494", [] { return Sin(Read("2.617993877991494")); }, {0x3ffe, 0x80000000000016cdULL}},
        {"cos 5.235987755982988", [] { return Cos(Read("5.235987755982988")); }, {0x3ffd, 0xffffffffffffa4ccULL}},
        {"sin 3.141592653", [] { return Sin(Read("3.141592653")); }, {0x3fe0, 0xa21f026fc4c6628bULL}},
        {"sincos 2.617993877991494, cos", [] { return SinCos(Read("2.617993877991494")).cosine; },
         {0xbffe, 0xddb3d742c2654674ULL}},
        {"sincos 2.617993877991494, sin", [] { return SinCos(Read("2.617993877991494")).sine; },
         {0x3ffe, 0x80000000000016cdULL}},
        {"sincos 5.235987755982988, cos", [] { return SinCos(Read("5.235987755982988")).cosine; },
         {0x3ffd, 0xffffffffffffa4ccULL}},
        {"sincos 3.141592653, sin", [] { return SinCos(Read("3.141592653")).sine; }, {0x3fe0, 0xa21f026fc4c6628bULL}},
        {"sqrt 2", [] { return Sqrt(Read("2")); }, {0x3fff, 0xb504f333f9de6484ULL}},
        {"1 / 3", [] { return Read("1") / Read("3"); }, {0x3ffd, 0xaaaaaaaaaaaaaaabULL}},
        {"read 1234567890123456789012345e-20", [] { return Read("1234567890123456789012345e-20"); },
         {0x400c, 0xc0e6b731e29ebb81ULL}},
        {"read 4.9e-4950", [] { return Read("4.9e-4950"); }, {0x0000, 0x000000000000000dULL}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.compute().Bits(), c.bits) << c.what;
}

}  // namespace
}  // namespace legend
