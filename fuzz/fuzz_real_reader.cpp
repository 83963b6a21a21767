// The build's real-number reader: no crash, a finite value or a refusal that
// names the text; agreement with a correctly rounding conversion wherever the
// reader's own rule is exact (at most 19 mantissa digits, power within 10^27).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_check.h"
#include "legend/legend_error.h"
#include "legend/messages.h"
#include "legend/numbers/number_reading.h"

namespace {

bool ReadingIsExact(const std::string& text)
{
    int digits = 0, fraction = 0;
    bool afterPoint = false;
    long exponent = 0;
    size_t i = 0;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.')
            afterPoint = true;
        else if (text[i] >= '0' && text[i] <= '9') {
            ++digits;
            fraction += afterPoint;
        }
    }
    if (i < text.size())
        exponent = std::strtol(text.c_str() + i + 1, nullptr, 10);
    const long power = exponent - fraction;
    return digits <= 19 && power >= -27 && power <= 27 && text.find('\0') == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto value = legend::ParseReal(text);
    if (value) {
        FUZZ_CHECK(std::isfinite(*value));
        if (ReadingIsExact(text))
            FUZZ_CHECK(*value == std::strtold(text.c_str(), nullptr));
    }
    try {
        const legend::Real read = legend::LeesReeelGetal(text);
        FUZZ_CHECK(value && read.value() == *value);
    } catch (const legend::LegendError& error) {
        FUZZ_CHECK(!value && error.message() == legend::Message(legend::MessageId::kNotAValidFloat, {text}));
    }
    return 0;
}
