// Prints the table of powers of ten for powers_of_ten.cpp: 10^n as this
// x86-64 machine computes it in extended precision, while finite.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

static_assert(LDBL_MANT_DIG == 64, "the table is made with the x87's extended type");

int main()
{
    long double exact = 1.0L;  // products of tens are exact up to 10^27
    for (int n = 0;; ++n) {
        const long double power = n < 28 ? exact : std::pow(10.0L, static_cast<long double>(n));
        exact *= 10.0L;
        if (std::isinf(power))
            return 0;
        unsigned char bytes[sizeof(long double)];
        std::memcpy(bytes, &power, sizeof power);
        std::uint64_t significand;
        std::uint16_t signExponent;
        std::memcpy(&significand, bytes, 8);
        std::memcpy(&signExponent, bytes + 8, 2);
        std::printf("{0x%04x, 0x%016llxULL},%s", signExponent, static_cast<unsigned long long>(significand),
                    n % 3 == 2 ? "\n" : " ");
    }
}
