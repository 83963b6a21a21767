#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace legend {

// A failure that ends the current command where it arises. The message is
// shown as it stands, followed by a full stop (see WithFullStop).
class LegendError : public std::runtime_error {
public:
    explicit LegendError(const std::string& message) : std::runtime_error(message) {}
};

// Ends the current command with the message.
[[noreturn]] inline void Fail(std::string_view message)
{
    throw LegendError(std::string(message));
}

}  // namespace legend
