#pragma once

#include <QString>
#include <vector>

#include "legend/messages.h"

// The engine's messages in the user's language: each id's English text is
// translated (context "legend"), then its values are put in, themselves
// translated where they are messages.
QString EngineMessage(const legend::Message& message);

// The same without the full stop that a message shown on its own gets: for
// the lines of a report.
QString EngineText(const legend::Message& message);

// The measures report or an import's notes, one line of text each.
QString EngineReport(const std::vector<legend::Message>& lines);
