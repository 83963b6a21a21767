#pragma once

#include <QString>
#include <string_view>

#include "legend/engine.h"

// A new legend's sample texts in the user's language: the title, the
// descriptions and the rows' labels a legend starts with, as the window's
// translation gives them (context "NewLegend"). The command line and legend
// files keep the engine's own; a start text without a translation, a
// number or a word of a choice, stays as it is.
QString NewLegendText(std::string_view start);
// Category k's row as a new legend starts it (from 1).
tobrimeer::Row NewRow(int category);
