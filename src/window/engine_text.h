#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

// The engine writes its messages and the measures report in English; the
// window shows them in the user's language. Fixed texts are translated
// whole, texts with a value in them by their pattern; anything else (a file
// name with the system's reason) is shown as written.
QString EngineMessage(std::string_view message);

// The measures report, translated line by line, one line of text each.
QString EngineReport(const std::vector<std::string>& lines);
