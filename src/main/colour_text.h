#pragma once

#include <QColor>
#include <QString>
#include <optional>

// The colour that a colour text names as an SVG reader takes it: a CSS
// colour name ("red", "DarkOliveGreen"), #RGB, #RRGGBB or rgb(r,g,b) with
// whole numbers or percentages. Nothing for any other text.
std::optional<QColor> NamedColour(const QString& text);

// "#RRGGBB", the form "Choose color..." writes.
QString HexColourText(const QColor& colour);
