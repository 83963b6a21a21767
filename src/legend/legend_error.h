#pragma once

#include <stdexcept>
#include <string>

namespace legend {

// A failure that ends the current command where it arises. The message is
// shown as it stands, followed by a full stop (see WithFullStop).
class LegendError : public std::runtime_error {
public:
    explicit LegendError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace legend
