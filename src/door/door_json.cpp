// The door's answer as JSON, for the command line's --json and the C
// interface alike.
#include <nlohmann/json.hpp>

#include "legend/engine.h"
#include "legend/formats/json_string.h"
#include "legend/messages.h"

namespace tobrimeer {
namespace {

using nlohmann::json;

json MessageJson(const Message& message)
{
    // A message without an id has only its text. One with an id gives the id and its values, each
    // in this same form, so a reader can fill the text itself.
    if (message.id.empty())
        return {{"text", message.english}};
    json values = json::array();
    for (const Message& value : message.values)
        values.push_back(MessageJson(value));
    return {{"id", message.id}, {"values", values}};
}

json MessagesJson(const std::vector<Message>& messages)
{
    // Made an array explicitly, so that no messages give [] and not null.
    json list = json::array();
    for (const Message& message : messages)
        list.push_back(MessageJson(message));
    return list;
}

json EnglishList(const std::vector<Message>& messages)
{
    json list = json::array();
    for (const Message& message : messages)
        list.push_back(WithFullStop(message));
    return list;
}

std::string Text(const json& answer)
{
    // Written on one line, with characters beyond ASCII left as UTF-8. Bytes that are not valid
    // UTF-8 become the replacement character; by default the library would throw on them.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

std::string WithFullStop(const Message& message)
{
    return legend::WithFullStop(message.english);
}

std::string FailureJson(const Message& message, std::string_view settingKey)
{
    json out = {{"error", WithFullStop(message)}, {"errorMessage", MessageJson(message)}};
    // The key is left out when the refusal names no setting, so its absence carries that meaning.
    if (!settingKey.empty())
        out["setting"] = std::string(settingKey);
    return Text(out);
}

std::string AnswerJson(const Answer& answer, bool withSvg)
{
    // An error takes the whole answer: even if some of the legend's code was made, neither it nor
    // the warnings are written.
    if (answer.error)
        return FailureJson(*answer.error, answer.refusedSetting);
    const std::string rest = Text({{"warnings", EnglishList(answer.warnings)},
                                   {"warningMessages", MessagesJson(answer.warnings)},
                                   {"measures", EnglishList(answer.measures)}});
    if (!withSvg || !answer.svg)
        return rest;
    // A legend's code, most of the answer, is written into the text directly
    // rather than copied into the JSON object first.
    std::string text = "{\"svg\":";
    legend::AppendJsonString(text, *answer.svg);
    // The rest is an object that begins with its brace, which substr(1) drops: {"measures":[] and
    // so on becomes ,"measures":[] after the code. It has members even when every list is empty,
    // so the comma is never left hanging.
    text += "," + rest.substr(1);
    return text;
}

}  // namespace tobrimeer
