#pragma once

#include <QColor>
#include <QIcon>
#include <QString>
#include <optional>

// The colour that a colour text names as an SVG reader takes it: a CSS
// colour name ("red", "DarkOliveGreen"), #RGB, #RRGGBB or rgb(r,g,b) with
// whole numbers or percentages. Nothing for any other text.
std::optional<QColor> NamedColour(const QString& text);

// Why a colour text is not one that every SVG reader (Qt Svg in QGIS,
// librsvg, Inkscape, browsers) draws alike, and which forms are; nothing for
// a text that NamedColour reads.
std::optional<QString> ColourProblem(const QString& text);

// A tooltip that wraps at Qt's width for tooltips instead of running on in one line.
QString WrappedToolTip(const QString& text);

// What a swatch shows instead of a colour that is not one every reader shares.
QIcon WarningIcon(const QWidget& widget);

// "#RRGGBB", the form "Choose color..." writes.
QString HexColourText(const QColor& colour);
