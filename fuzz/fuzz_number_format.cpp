// The general number format against the exact decimal expansion of the same
// value: a wrong digit is a finding, not only a crash.
#include <cstdint>
#include <cstring>

#include "exact_decimal.h"
#include "fuzz_check.h"
#include "legend/numbers/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    if (size < 12)
        return 0;
    long double value = 0;
    if (data[0] & 1) {
        // Any valid 80-bit pattern: the explicit integer bit is set exactly
        // when the exponent field is not zero (others are not numbers the
        // processor produces).
        const bool integerBit = (data[9] & 0x80) != 0;
        const bool exponentZero = data[10] == 0 && (data[11] & 0x7F) == 0;
        if (integerBit == exponentZero)
            return 0;
        std::memcpy(&value, data + 2, 10);
    } else {
        double asDouble = 0;
        std::memcpy(&asDouble, data + 2, 8);  // a stored double
        value = asDouble;
    }
    const int precision = 1 + data[1] % 17;
    const int exponentDigits = 1 + (data[1] >> 5);
    const std::string text = legend::GeneralNumberFormat(value, precision, exponentDigits);
    FUZZ_CHECK(text == oracle::GeneralNumberFormat(value, precision, exponentDigits));
    return 0;
}
