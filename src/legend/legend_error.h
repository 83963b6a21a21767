#pragma once

#include <stdexcept>
#include <string>

#include "legend/messages.h"

namespace legend {

// A failure that ends the current command where it arises. what() is the
// English text; the message is shown followed by a full stop (see
// WithFullStop).
class LegendError : public std::runtime_error {
public:
    explicit LegendError(Message message) : std::runtime_error(message.English()), message_(std::move(message)) {}

    const Message& message() const { return message_; }

private:
    Message message_;
};

// Ends the current command with the message.
[[noreturn]] inline void Fail(Message message)
{
    throw LegendError(std::move(message));
}

}  // namespace legend
