#pragma once

#include <QString>
#include <vector>

#include "legend/engine.h"

// The engine's messages in the user's language: each id's English text is
// translated (context "legend"), then its values are put in, themselves
// translated where they are messages.
QString EngineMessage(const tobrimeer::Message& message);

// The same without the full stop that a message shown on its own gets: for
// the lines of a report.
QString EngineText(const tobrimeer::Message& message);

// The measures report or an import's notes, one line of text each.
QString EngineReport(const std::vector<tobrimeer::Message>& lines);
