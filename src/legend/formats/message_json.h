#pragma once

// A message as data for a program that translates it: {"text": "..."} for
// a text shown as it stands, else {"id": the English text with %1, %2 ...,
// "values": [...]} (the window's translation files are keyed by that text).

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "legend/messages.h"

namespace legend {

nlohmann::json MessageJson(const Message& message);
nlohmann::json MessagesJson(const std::vector<Message>& messages);

}  // namespace legend
