#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "legend/messages.h"
#include "legend/settings.h"

namespace legend {

// A failure that ends the current command where it arises. what() is the
// English text; the message is shown followed by a full stop (see
// WithFullStop). A failure of one setting's text names that setting.
class LegendError : public std::runtime_error {
public:
    explicit LegendError(Message message, std::optional<Field> setting = std::nullopt)
        : std::runtime_error(message.English()), message_(std::move(message)), setting_(setting)
    {
    }

    const Message& message() const { return message_; }
    const std::optional<Field>& setting() const { return setting_; }

private:
    Message message_;
    std::optional<Field> setting_;
};

// Ends the current command with the message.
[[noreturn]] inline void Fail(Message message)
{
    throw LegendError(std::move(message));
}

}  // namespace legend
