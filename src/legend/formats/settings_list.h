#pragma once

#include <string>

namespace legend {

// Every setting of a legend as a JSON array, for programs that offer them
// (the QGIS plugin's dialog): the diagram type and circle positions, then
// the settings' table. Each element holds "key", "default", "choices" (the
// accepted names for "type" and "circles", the offered ones otherwise),
// "help", "flag", "type" (how the build reads it: real, whole, choice,
// list, colour, text or flag) and, for a number with a range, "least" and
// "most".
std::string SettingsListJson();

}  // namespace legend
