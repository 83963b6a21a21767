// The build's integer reader against a second reading of the same rules
// written another way: std::from_chars on the digits after the prefix.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz_check.h"
#include "legend/legend_error.h"
#include "legend/messages.h"
#include "legend/numbers/number_reading.h"

namespace {

// Takes leading spaces, one sign, one hexadecimal prefix and then digits to the very end; anything
// else gives nullopt.
std::optional<std::int32_t> Reference(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    // In a text of spaces alone the search gives npos, which min turns into the full length.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    for (std::string_view prefix : {"$", "x", "X", "0x", "0X"}) {
        if (text.starts_with(prefix) && (prefix.size() == 2 || base == 10)) {
            base = 16;
            text.remove_prefix(prefix.size());
            break;
        }
    }
    // Refuses a bare sign or prefix and a second sign, as in "$" or "+-5".
    if (text.empty() || text[0] == '+' || text[0] == '-')
        return std::nullopt;
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    // On overflow from_chars still moves end past all the digits, so this catches stray characters
    // only; the range error is checked below.
    if (end != text.data() + text.size())
        return std::nullopt;
    if (base == 16) {
        if (error != std::errc() || magnitude > 0xFFFFFFFFULL)
            return std::nullopt;
        // Hexadecimal digits give a 32-bit pattern, not a magnitude: $FFFFFFFF reads as -1 and
        // -$FFFFFFFF as 1.
        const auto pattern = static_cast<std::uint32_t>(magnitude);
        return static_cast<std::int32_t>(negative ? 0U - pattern : pattern);
    }
    if (error != std::errc() || magnitude > (negative ? 2147483648ULL : 2147483647ULL))
        return std::nullopt;
    // Negated in 64 bits, because 2147483648 itself does not fit an int32.
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto value = legend::ParseInteger(text);
    FUZZ_CHECK(value == Reference(text));
    try {
        FUZZ_CHECK(legend::LeesGeheelGetal(text) == value);
    } catch (const legend::LegendError& error) {
        // A throw is right only where ParseInteger refused too, and the message must carry the
        // whole text as given.
        FUZZ_CHECK(!value && error.message() == legend::Message(legend::MessageId::kNotAValidInteger, {text}));
    }
    return 0;
}
