#include "legend/messages.h"

namespace legend {

std::string NotAValidFloat(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid floating point value";
}

std::string NotAValidInteger(std::string_view text)
{
    return "''" + std::string(text) + "'' is not a valid integer value";
}

std::string WithFullStop(std::string message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

}  // namespace legend
