/*
 * Turns messages into JSON. The two functions call each other, since a message's values are
 * messages themselves, so nested messages become nested objects.
 */
#include "legend/formats/message_json.h"

#include <nlohmann/json.hpp>

namespace legend {

nlohmann::json MessageJson(const Message& message)
{
    if (message.Id() == MessageId::kText)
        return {{"text", message.Text()}};
    return {{"id", std::string(EnglishText(message.Id()))}, {"values", MessagesJson(message.Values())}};
}

nlohmann::json MessagesJson(const std::vector<Message>& messages)
{
    // Made an array explicitly, so that no messages give [] and not null.
    nlohmann::json list = nlohmann::json::array();
    for (const Message& message : messages)
        list.push_back(MessageJson(message));
    return list;
}

}  // namespace legend
