#pragma once

// The door's request as the engine's form, and back; its messages as the
// engine's.

#include <optional>

#include "legend/engine.h"
#include "legend/legend_form.h"
#include "legend/messages.h"
#include "legend/parameters.h"

namespace tobrimeer {

struct StoredBuild {
    legend::BuildResults results;
};

}  // namespace tobrimeer

namespace door {

// The form of a request: a new legend's (every choice made) with the
// request's settings and rows over it; or the message naming the key that
// is no setting, or the choice name that is none of its items.
struct FormOfRequest {
    legend::LegendForm form;
    std::optional<legend::Message> error;
    std::string refusedSetting;
};
FormOfRequest FormOf(const tobrimeer::Request& request);

// A form's settings and rows as a request's (the other fields as they were).
void PutForm(const legend::LegendForm& form, tobrimeer::Request& request);

tobrimeer::Message DoorMessage(const legend::Message& message);
std::vector<tobrimeer::Message> DoorMessages(const std::vector<legend::Message>& messages);

}  // namespace door
