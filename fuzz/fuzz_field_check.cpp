// The check on leaving a real-number field: its syntax against a regular
// expression of the same syntax, and its verdict against the value.
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>

#include "fuzz_check.h"
#include "legend/numbers/field_check.h"

using legend::CheckRealText;
using legend::RealCheck;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    if (size > 64)  // the regular expression recurses per character
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    static const std::regex kSyntax(R"(^ *[+-]?(?=[\s\S])[0-9]*(\.[0-9]*)?([eE][+-]?[0-9]+)?$)");
    const RealCheck verdict = CheckRealText(text);
    const bool matches = text.find('\n') == std::string::npos && text.find('\r') == std::string::npos &&
                         std::regex_match(text, kSyntax);
    FUZZ_CHECK((verdict == RealCheck::NotAReal) == !matches);
    if (matches) {
        const long double value = std::strtold(text.c_str(), nullptr);
        if (verdict == RealCheck::Accepted)
            FUZZ_CHECK(value > 0);
        if (value > 0 && value < 1e300L && value > 1e-300L)
            FUZZ_CHECK(verdict == RealCheck::Accepted);
    }
    return 0;
}
