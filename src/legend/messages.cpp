/*
 * Holds the English wording of the messages and turns a message with its values into text. A
 * constant table, indexed by message id, gives a pattern whose places %1, %2, ... are filled from
 * the message's values. Those values are messages themselves, so a text is built from the inside
 * out: the inner messages become strings first, then the outer pattern takes them in. Small
 * helpers join lists, undo a shortening and close a message with a full stop. Nothing here changes
 * at run time; what must be kept in step by hand is the table's order with the order of the ids.
 */
#include "legend/messages.h"

#include <array>


// Marks a text for the window's translation files: lupdate reads it as
// QT_TRANSLATE_NOOP (scripts/update-translations.sh).
#ifndef ENGINE_TEXT
#define ENGINE_TEXT(context, text) text
#endif

namespace legend {
namespace {

// One row of the table. Both members can be built at compile time, so the whole table is a
// constant: it needs no set-up at run time and the static_assert below the table can read it. A
// new message needs its id in the enumeration and a row at the same position here; the one without
// the other does not compile.
struct MessageText {
    // Repeats what the row's position already says. The lookup goes by position and does not read
    // it; it is there so that the check below the table can compare the two and catch a row in the
    // wrong place.
    MessageId id;
    // A pattern rather than a finished text. The number of a place names a position in the
    // message's value list, so a new wording may move or repeat places freely, as
    // kBreaksNotRisingGrouped does with %1, but giving a place another number puts another value
    // there. The view points at a string literal, which lives as long as the program does.
    std::string_view english;
};

// In the order of the ids; a value's place is %1, %2, ...
constexpr std::array<MessageText, static_cast<size_t>(MessageId::kCount)> kMessageTexts = {{
    {MessageId::kText, "%1"},
    {MessageId::kShortened, "%1\u2026"},

    {MessageId::kFloatingPointOverflow, ENGINE_TEXT("legend", "Floating point overflow")},
    {MessageId::kDivisionByZero, ENGINE_TEXT("legend", "Floating point division by zero")},
    {MessageId::kInvalidOperation, ENGINE_TEXT("legend", "Invalid floating point operation")},
    {MessageId::kOutOfMemory, ENGINE_TEXT("legend", "Out of memory")},
    {MessageId::kTooManyCategories, ENGINE_TEXT("legend", "At most %1 categories can be drawn")},
    {MessageId::kGenerateFirst, ENGINE_TEXT("legend", "Generate SVG code first!")},
    {MessageId::kRealExpected, ENGINE_TEXT("legend", "Real number expected, with point as decimal sign!")},
    {MessageId::kPositiveExpected, ENGINE_TEXT("legend", "Positive number expected!")},
    {MessageId::kNotAValidFloat, ENGINE_TEXT("legend", "'%1' is not a valid floating point value")},
    {MessageId::kNotAValidInteger, ENGINE_TEXT("legend", "'%1' is not a valid integer value")},

    {MessageId::kTooManyValues, ENGINE_TEXT("legend", "At most %1 values can be shown")},
    {MessageId::kNoValues, ENGINE_TEXT("legend", "Values: fixed, nice, or 1 to %1 numbers separated by ; or blanks")},
    {MessageId::kNotANumberOrSeries, ENGINE_TEXT("legend", "'%1' is not a number or nice or fixed")},
    {MessageId::kListedValueNotPositive, ENGINE_TEXT("legend", "Listed values must be above 0")},
    {MessageId::kBarValueOutOfScale,
     ENGINE_TEXT("legend", "Listed values of the bar chart must lie between 0 and the maximal value")},
    {MessageId::kMaxNotPositive, ENGINE_TEXT("legend", "The maximal value must be above 0 for nice or listed values")},
    {MessageId::kBadScaling,
     ENGINE_TEXT("legend", "Scaling: area, flannery, linear, or an exponent above 0 and at most %1")},
    {MessageId::kBadDecimals, ENGINE_TEXT("legend", "Decimals: a whole number from 0 to %1, or empty")},
    {MessageId::kMinValueNotBelowMax, ENGINE_TEXT("legend", "The minimal value must be below the maximal value")},
    {MessageId::kNegativeMinSize, ENGINE_TEXT("legend", "The minimal size must not be negative")},
    {MessageId::kBadFont, ENGINE_TEXT("legend", "Font: a family name, without ; : { } < > & \\ or quotes")},
    {MessageId::kBadTitleSize, ENGINE_TEXT("legend", "Title size: a number of points from %1 to %2, with one decimal at most")},
    {MessageId::kBadDescriptionSize,
     ENGINE_TEXT("legend", "Description size: a number of points from %1 to %2, with one decimal at most")},
    {MessageId::kBadLabelSize, ENGINE_TEXT("legend", "Label size: a number of points from %1 to %2, with one decimal at most")},
    {MessageId::kBadLeaderWidth, ENGINE_TEXT("legend", "Leader width: a number of points above 0 and at most %1")},
    {MessageId::kBadOutlineWidth, ENGINE_TEXT("legend", "Outline width: a number of points from 0 to %1")},
    {MessageId::kBadFillOpacity, ENGINE_TEXT("legend", "Fill opacity: a number from 0 to 1")},
    {MessageId::kBadStyle, ENGINE_TEXT("legend", "Style: classic or atlas")},
    {MessageId::kBadStartAngle, ENGINE_TEXT("legend", "Start angle: a number of degrees from %1 to %2, or empty")},
    {MessageId::kBadDirection, ENGINE_TEXT("legend", "Direction: clockwise or counterclockwise, or empty")},
    {MessageId::kNoEffectOnKind, ENGINE_TEXT("legend", "%1 has no effect on %2")},
    {MessageId::kBadClassLabels, ENGINE_TEXT("legend", "Class labels: rows or breaks")},
    {MessageId::kBadBreak, ENGINE_TEXT("legend", "Breaks: '%1' is not a number")},
    {MessageId::kBreaksNotRising, ENGINE_TEXT("legend", "Breaks: each value must be above the one before it, and %1 is not above %2")},
    {MessageId::kBreaksNotRisingGrouped,
     ENGINE_TEXT("legend", "Breaks: each value must be above the one before it, and %1 is not above %2; \"%3\" is read "
                           "as %1: with \"%4\" as the thousands separator it is %5")},
    {MessageId::kBreaksCount, ENGINE_TEXT("legend", "Breaks: %1 classes need %2 break values, not %3")},
    {MessageId::kBreaksNeedAClass, ENGINE_TEXT("legend", "Breaks: a key of break values needs at least one class")},
    {MessageId::kBadOrientation, ENGINE_TEXT("legend", "Orientation: vertical or horizontal")},
    {MessageId::kBadColumns, ENGINE_TEXT("legend", "Columns: a whole number from %1 to %2")},
    {MessageId::kBadKeyShape, ENGINE_TEXT("legend", "Key shape: box, outline, line or circle")},
    {MessageId::kColumnsBeyondRows, ENGINE_TEXT("legend", "%1 columns for %2 rows of the key: drawn in %3")},
    {MessageId::kColumnsNotUsed, ENGINE_TEXT("legend", "columns are used only by a vertical key of row labels")},
    {MessageId::kBreaksNotDrawn, ENGINE_TEXT("legend", "the break values are drawn only with class labels at the breaks")},
    {MessageId::kKeyShapeNotUsed, ENGINE_TEXT("legend", "boxes that touch at the break values are drawn as boxes whatever the key shape")},
    {MessageId::kNoDataColourUnused, ENGINE_TEXT("legend", "the no-data colour is not drawn without a no-data text")},
    {MessageId::kNoDataColour, ENGINE_TEXT("legend", "the no-data colour: %1")},
    {MessageId::kNoDataColourEmpty, ENGINE_TEXT("legend", "the no-data colour is empty")},

    {MessageId::kMeasuresInMillimeters, ENGINE_TEXT("legend", "Measures in millimeters")},
    {MessageId::kLegendWidth, ENGINE_TEXT("legend", "Legend width: %1mm")},
    {MessageId::kLegendHeight, ENGINE_TEXT("legend", "Legend height: %1mm")},
    {MessageId::kBarHeight, ENGINE_TEXT("legend", "Bar height: %1mm")},
    {MessageId::kBarWidth, ENGINE_TEXT("legend", "Bar width: %1mm")},
    {MessageId::kCircleRadius, ENGINE_TEXT("legend", "Circle radius: %1mm")},
    {MessageId::kCircleDiameter, ENGINE_TEXT("legend", "Circle diameter: %1mm")},
    {MessageId::kDrawnCircle, ENGINE_TEXT("legend", "Circle of %1: diameter %2mm")},

    {MessageId::kBeyondTheWidth,
     ENGINE_TEXT("legend", "%1 reaches %2 pt, beyond the legend's width of %3 pt; widen it to %4 or fit the width")},
    {MessageId::kTheText, ENGINE_TEXT("legend", "the text \"%1\"")},
    {MessageId::kACircle, ENGINE_TEXT("legend", "a circle")},
    {MessageId::kABoxOrBar, ENGINE_TEXT("legend", "a box or bar")},
    {MessageId::kALine, ENGINE_TEXT("legend", "a line")},
    {MessageId::kThePie, ENGINE_TEXT("legend", "the pie")},
    {MessageId::kTextsOverlap, ENGINE_TEXT("legend", "the texts \"%1\" and \"%2\" overlap")},
    {MessageId::kMoreOverlaps, ENGINE_TEXT("legend", "%1 more pairs of texts overlap")},
    {MessageId::kCategoryWithoutColour, ENGINE_TEXT("legend", "category %1 has no colour")},
    {MessageId::kCategoriesWithoutColour, ENGINE_TEXT("legend", "categories %1 have no colour")},
    {MessageId::kCategoryWithoutLabel, ENGINE_TEXT("legend", "category %1 has no label")},
    {MessageId::kCategoriesWithoutLabel, ENGINE_TEXT("legend", "categories %1 have no label")},
    {MessageId::kCategoryRepeatsColour,
     ENGINE_TEXT("legend", "category %1 has the colour of an earlier category, so the key cannot tell them apart")},
    {MessageId::kCategoriesRepeatColours,
     ENGINE_TEXT("legend", "categories %1 have the colours of earlier categories, so the key cannot tell them apart")},
    {MessageId::kNoCategoryDrawn, ENGINE_TEXT("legend", "no category is drawn: the category count is %1")},
    {MessageId::kReadAsDecimal, ENGINE_TEXT("legend", "%1 \"%2\" was read as %3; for %4 leave %5 out")},
    {MessageId::kMaximalValueName, ENGINE_TEXT("legend", "Maximal value")},
    {MessageId::kMinimalValueName, ENGINE_TEXT("legend", "Minimal value")},
    {MessageId::kListedValueName, ENGINE_TEXT("legend", "Listed value")},
    {MessageId::kBreakValueName, ENGINE_TEXT("legend", "Break value")},
    {MessageId::kCategoriesName, ENGINE_TEXT("legend", "Categories")},
    {MessageId::kSettingSays, ENGINE_TEXT("legend", "%1: %2")},
    {MessageId::kThePoint, ENGINE_TEXT("legend", "the point")},
    {MessageId::kTheComma, ENGINE_TEXT("legend", "the comma")},
    {MessageId::kAndList, ENGINE_TEXT("legend", "%1 and %2")},
    {MessageId::kAndMore, ENGINE_TEXT("legend", "%1 and %2 more")},
    {MessageId::kFontNotHere,
     ENGINE_TEXT("legend", "font family \"%1\" is not on this machine; text is measured with %2")},
    {MessageId::kNoFontFile,
     ENGINE_TEXT("legend", "no font file to measure \"%1\" with (install %2); widths are estimated on the wide side")},
    {MessageId::kFontsNotLoaded,
     ENGINE_TEXT("legend", "the font measurement could not be loaded (%1); widths are estimated")},
    {MessageId::kFontNotCarried,
     ENGINE_TEXT("legend", "the page cannot measure %1; it measures with %2: fit and wrap may differ (it measures "
                           "exactly %3)")},
    {MessageId::kMinSizeNotBelowSize,
     ENGINE_TEXT("legend", "the minimal size of %1 pt is not below the object size of %2 pt: small values get "
                           "circles as large as the largest")},
    {MessageId::kListedAboveMax,
     ENGINE_TEXT("legend", "the listed value %1 lies above the maximal value %2: its circle is larger than the "
                           "maximal value's")},
    {MessageId::kCircleColourEmpty,
     ENGINE_TEXT("legend", "the circle colour is empty: the circles are drawn black and hide one another")},
    {MessageId::kColourOfCategory, ENGINE_TEXT("legend", "the colour of category %1: %2")},
    {MessageId::kCircleColour, ENGINE_TEXT("legend", "the circle colour: %1")},
    {MessageId::kOutlineColour, ENGINE_TEXT("legend", "the outline colour: %1")},
    {MessageId::kValueLabelsNeedList,
     ENGINE_TEXT("legend", "the value labels name listed values: with fixed or nice values they are not shown")},
    {MessageId::kColourHoldsStyle,
     ENGINE_TEXT("legend", "\"%1\" holds ; or :, which changes the style beyond the colour")},
    {MessageId::kColourWithOpacity,
     ENGINE_TEXT("legend", "\"%1\" has an opacity digit pair: QGIS draws it black, other readers see through it")},
    {MessageId::kColourWithBlanks,
     ENGINE_TEXT("legend", "colour names have no blanks: \"%1\" is %2 in QGIS but black elsewhere")},
    {MessageId::kColourInQuotes,
     ENGINE_TEXT("legend", "\"%1\" is in quotes, which become part of the colour: SVG readers draw it black")},
    {MessageId::kNotAColour, ENGINE_TEXT("legend", "\"%1\" is not a colour: SVG readers draw it black or not at all")},
    {MessageId::kMoreColourProblems,
     ENGINE_TEXT("legend", "%1 more colours are not drawn alike by every SVG reader")},
    {MessageId::kQuotedValue,
     ENGINE_TEXT("legend", "%1 %2 keeps its single quotes as part of the value; cmd.exe and PowerShell quote with double "
                           "quotes")},
    {MessageId::kRowBeyondCategories, ENGINE_TEXT("legend", "%1 %2 lies beyond the %3 categories and is not drawn")},
    {MessageId::kSameMarks,
     ENGINE_TEXT("legend", "the thousands separator and the decimal mark are both \"%1\": the numbers cannot be "
                           "read")},
    {MessageId::kCirclesTooClose,
     ENGINE_TEXT("legend", "the circles of %1 cannot be told apart: their radii differ by less than their outline "
                           "and a point")},
    {MessageId::kWidenedToHold,
     ENGINE_TEXT("legend", "%1 reaches %2 pt: the legend is widened from the typed %3 pt to %4 pt to hold it with its margin")},
    {MessageId::kListedTickUnlabelled,
     ENGINE_TEXT("legend", "the bar scale leaves %1 without a label: too close to a labelled tick; a larger size or "
                           "fewer values label it")},
    {MessageId::kBreakRounded,
     ENGINE_TEXT("legend", "the break %1 is drawn as %2, rounded to the decimals set (%3); more decimals show it as typed")},

    {MessageId::kCannotReadFile, ENGINE_TEXT("legend", "Cannot read file %1. %2")},
    {MessageId::kLargerThan, ENGINE_TEXT("legend", "It is larger than %1 MB")},
    {MessageId::kCannotCreateFile, ENGINE_TEXT("legend", "Cannot create file %1. %2")},
    {MessageId::kNewerSvgKept,
     ENGINE_TEXT("legend", "%1 is newer than its legend file and is kept; give --force to replace it")},
    {MessageId::kWroteBeside, ENGINE_TEXT("legend", "wrote %1")},
    {MessageId::kCannotWriteFile, ENGINE_TEXT("legend", "Cannot write file %1. %2")},

    {MessageId::kLegendFileIs, ENGINE_TEXT("legend", "Legend file %1 %2")},
    {MessageId::kLegendFileKey, ENGINE_TEXT("legend", "Legend file %1: %2")},
    {MessageId::kNotJson, ENGINE_TEXT("legend", "is not valid JSON: line %1, column %2")},
    {MessageId::kNotUtf8, ENGINE_TEXT("legend", "is not UTF-8 text (line %1): save it as UTF-8")},
    {MessageId::kNumberTooLarge, ENGINE_TEXT("legend", "holds a number too large to read")},
    {MessageId::kNotAJsonObject, ENGINE_TEXT("legend", "is not a legend file (not a JSON object)")},
    {MessageId::kNoVersion, ENGINE_TEXT("legend", "is not a legend file (no %1 version)")},
    {MessageId::kBadVersion, ENGINE_TEXT("legend", "%1 must be a whole number of at least 1")},
    {MessageId::kNewerVersion, ENGINE_TEXT("legend", "has version %1; this program reads version %2 and earlier")},
    {MessageId::kMustBeText, ENGINE_TEXT("legend", "%1 must be a text")},
    {MessageId::kMustBeOneLine, ENGINE_TEXT("legend", "%1 must be one line without control characters")},
    {MessageId::kMustBeWithoutControls, ENGINE_TEXT("legend", "%1 must be text without control characters")},
    {MessageId::kMustBeOneOf, ENGINE_TEXT("legend", "%1 must be %2")},
    {MessageId::kOrList, ENGINE_TEXT("legend", "%1 or %2")},
    {MessageId::kBadRows, ENGINE_TEXT("legend", "\"rows\" must be a list of objects with \"label\" and \"color\"")},
    {MessageId::kUnknownKey, ENGINE_TEXT("legend", "unknown key %1")},
    {MessageId::kUnknownKeyInRow, ENGINE_TEXT("legend", "unknown key %1 in row %2")},

    {MessageId::kInFile, ENGINE_TEXT("legend", "%1: %2")},
    {MessageId::kNotQgisButQtQuick,
     ENGINE_TEXT("legend",
                 "%1 is not a QGIS style or project: it is a Qt Quick (QML) file, which shares the .qml extension")},
    {MessageId::kNotQgisNotXml, ENGINE_TEXT("legend", "%1 is not a QGIS style or project: it is not XML (%2 at byte %3)")},
    {MessageId::kNotQgisNoElement,
     ENGINE_TEXT("legend", "%1 is not a QGIS style or project: it is XML without a <qgis> element")},
    {MessageId::kRasterStyle,
     ENGINE_TEXT("legend", "is a raster style: a raster layer has no classes, diagrams or sizes for this legend")},
    {MessageId::kOldQgisStyle,
     ENGINE_TEXT("legend", "is a style of an older QGIS (0.9-1.x) that this program does not read; open it in a "
                           "current QGIS and save the style again")},
    {MessageId::kNothingWithoutRenderer,
     ENGINE_TEXT("legend", "nothing to take: the layer is drawn with no renderer and has no pie or histogram diagram "
                           "and no data-defined marker size switched on")},
    {MessageId::kNothingWithRenderer,
     ENGINE_TEXT("legend", "nothing to take: the layer's symbology is \"%1\", without a pie or histogram diagram "
                           "or a data-defined marker size switched on")},
    {MessageId::kNoSizeAssistant,
     ENGINE_TEXT("legend",
                 "the marker size is data-defined without QGIS's size assistant (a size-scale transformer)")},
    {MessageId::kSizeCurve, ENGINE_TEXT("legend", "the marker size uses a curve, which the legend cannot follow")},
    {MessageId::kAssistantValueMissing, ENGINE_TEXT("legend", "the size assistant's %1 is missing or not a number")},
    {MessageId::kAssistantNotGrowing, ENGINE_TEXT("legend", "the size assistant's values do not describe a growing size")},
    {MessageId::kMarkerUnit,
     ENGINE_TEXT("legend",
                 "the marker sizes are in %1, which cannot be put on paper; set them in mm, points or inches")},
    {MessageId::kDiagramUnit,
     ENGINE_TEXT("legend",
                 "the diagram sizes are in %1, which cannot be put on paper; set them in mm, points or inches")},
    {MessageId::kDiagramValueMissing, ENGINE_TEXT("legend", "the diagram's %1 is missing or not a number")},
    {MessageId::kDiagramNotGrowing, ENGINE_TEXT("legend", "the diagram's sizes do not grow with its values")},
    {MessageId::kLayerWithoutLegend, ENGINE_TEXT("legend", "layer %1 has no legend to take: %2")},
    {MessageId::kNoLayerWithLegend,
     ENGINE_TEXT("legend", "no layer of the project has a legend to take (classes, a pie or histogram diagram, or a "
                           "data-defined marker size)")},
    {MessageId::kNoSuchLayer, ENGINE_TEXT("legend", "%1 has no layer %2 with a legend to take; it has %3")},
    {MessageId::kSeveralLayers, ENGINE_TEXT("legend", "%1 has several layers with a legend to take: %2; choose one")},
    {MessageId::kNotAZip, ENGINE_TEXT("legend", "%1 is not a zip archive that can be read")},
    {MessageId::kCannotUnpack, ENGINE_TEXT("legend", "%1: the project %2 in it cannot be unpacked")},
    {MessageId::kUnpacksTooLarge, ENGINE_TEXT("legend", "%1: the project in it unpacks to more than %2 MB")},
    {MessageId::kNoProjectInZip, ENGINE_TEXT("legend", "%1 holds no QGIS project (.qgs)")},
    {MessageId::kQgzWithoutZip, ENGINE_TEXT("legend", "%1 is a .qgz project, but %2")},

    {MessageId::kClusterRenderer,
     ENGINE_TEXT("legend", "The point cluster's own renderer (\"%1\") gives the classes.")},
    {MessageId::kDisplacementRenderer,
     ENGINE_TEXT("legend", "The point displacement's own renderer (\"%1\") gives the classes.")},
    {MessageId::kMergedRenderer,
     ENGINE_TEXT("legend", "The merged features' own renderer (\"%1\") gives the classes.")},
    {MessageId::kTranslucentClass,
     ENGINE_TEXT("legend", "Class %1: its colour is %2 % opaque in QGIS; the legend fills it opaque.")},
    {MessageId::kClassesOfOneColour,
     ENGINE_TEXT("legend", "The %1 classes have one colour: QGIS tells them apart by size or line width, which the "
                           "key's boxes do not show.")},
    {MessageId::kSizeClasses,
     ENGINE_TEXT("legend", "%1 classes of a graduated renderer of sizes on %2, drawn at their sizes.")},
    {MessageId::kRuleSwitchedOff, ENGINE_TEXT("legend", "Rule %1 skipped: it is switched off in QGIS.")},
    {MessageId::kRuleWithoutColour, ENGINE_TEXT("legend", "Rule %1 skipped: its symbol has no colour to take.")},
    {MessageId::kRulesTaken, ENGINE_TEXT("legend", "%1 rules of a rule-based renderer.")},
    {MessageId::kClassNotDrawn, ENGINE_TEXT("legend", "Class %1 skipped: it is not drawn in QGIS.")},
    {MessageId::kClassWithoutColour, ENGINE_TEXT("legend", "Class %1 skipped: its symbol has no colour to take.")},
    {MessageId::kCategorizedClasses, ENGINE_TEXT("legend", "%1 classes of a categorized renderer on %2.")},
    {MessageId::kGraduatedClasses, ENGINE_TEXT("legend", "%1 classes of a graduated renderer on %2.")},
    {MessageId::kSizeDataDefined,
     ENGINE_TEXT("legend", "The marker size is data-defined, not QGIS's size assistant: the classes are taken, the "
                           "size is not.")},
    {MessageId::kSizeExpression,
     ENGINE_TEXT("legend", "The marker size is the expression %1, not QGIS's size assistant: the classes are taken, "
                           "the size is not.")},
    {MessageId::kMarkerByAreaFromMinimum,
     ENGINE_TEXT("legend", "The marker scales by area from a minimal size: the legend's circles follow QGIS's only "
                           "approximately.")},
    {MessageId::kMarkerSize,
     ENGINE_TEXT("legend", "Marker size from the size assistant: diameter %1 %2 for %3, exponent %4.")},
    {MessageId::kSizeLegendValues, ENGINE_TEXT("legend", "Values from QGIS's size legend: %1.")},
    {MessageId::kSizeLegendLabels, ENGINE_TEXT("legend", "Labels from QGIS's size legend: %1.")},
    {MessageId::kMapUnitsAtScale, ENGINE_TEXT("legend", "Sizes in map units, taken as metres at the map's scale 1:%1.")},
    {MessageId::kDiagramInMapUnits,
     ENGINE_TEXT("legend", "The diagram sizes are in map units: its classes and colours are taken, its sizes are "
                           "not; give the map's scale (--map-scale) to take them.")},
    {MessageId::kSizeLegendSeparated,
     ENGINE_TEXT("legend", "QGIS's size legend is separated; here the circles stand in the pie.")},
    {MessageId::kSizeLegendFont,
     ENGINE_TEXT("legend",
                 "The size legend's font (%1 %2) is not taken; --font and --label-size set the legend's.")},
    {MessageId::kDiagramNotTaken,
     ENGINE_TEXT("legend", "The %1 diagram is not taken: only pie and histogram diagrams have a legend here.")},
    {MessageId::kDiagramSwitchedOff, ENGINE_TEXT("legend", "The diagram is switched off in QGIS: not taken.")},
    {MessageId::kDiagramReplacesClasses,
     ENGINE_TEXT("legend", "The diagram's attributes take the place of the renderer's classes.")},
    {MessageId::kAttributeWithoutColour, ENGINE_TEXT("legend", "Attribute %1 skipped: its colour is not #rrggbb.")},
    {MessageId::kPieDiagram, ENGINE_TEXT("legend", "Pie diagram with %1 attributes, sizes in %2, %3.")},
    {MessageId::kHistogramDiagram, ENGINE_TEXT("legend", "Histogram diagram with %1 attributes, sizes in %2, %3.")},
    {MessageId::kScaledByArea, ENGINE_TEXT("legend", "scaled by area")},
    {MessageId::kScaledByDiameter, ENGINE_TEXT("legend", "scaled by diameter")},
    {MessageId::kOneSize, ENGINE_TEXT("legend", "one size")},
    {MessageId::kDiagramMinimum,
     ENGINE_TEXT("legend",
                 "QGIS draws diagrams no smaller than %1 %2 across; the legend's smallest circle (%3) is smaller.")},
    {MessageId::kDiagramByAreaFromLower,
     ENGINE_TEXT("legend", "The diagram scales by area from a lower value above 0: the legend's circles follow "
                           "QGIS's only approximately.")},
    {MessageId::kLayerOfProject, ENGINE_TEXT("legend", "Layer %1 of the project.")},
    {MessageId::kNoDataTaken, ENGINE_TEXT("legend", "The class for features without a value is the key's no-data box, %1.")},
    {MessageId::kBreaksTaken, ENGINE_TEXT("legend", "The ranges' bounds are the key's %1 break values.")},
    {MessageId::kRangesNotJoined, ENGINE_TEXT("legend", "The ranges leave gaps or overlap: each class keeps its label beside its box.")},

    {MessageId::kRendererSingleSymbol, ENGINE_TEXT("legend", "Single symbol")},
    {MessageId::kRendererCategorized, ENGINE_TEXT("legend", "Categorized")},
    {MessageId::kRendererGraduated, ENGINE_TEXT("legend", "Graduated")},
    {MessageId::kRendererRuleBased, ENGINE_TEXT("legend", "Rule-based")},
    {MessageId::kRendererPointDisplacement, ENGINE_TEXT("legend", "Point displacement")},
    {MessageId::kRendererPointCluster, ENGINE_TEXT("legend", "Point cluster")},
    {MessageId::kRendererInvertedPolygons, ENGINE_TEXT("legend", "Inverted polygons")},
    {MessageId::kRendererMergedFeatures, ENGINE_TEXT("legend", "Merged features")},
    {MessageId::kRendererHeatmap, ENGINE_TEXT("legend", "Heatmap")},
    {MessageId::kRendererTwoAndAHalfD, ENGINE_TEXT("legend", "2.5 D")},
    {MessageId::kRendererNoSymbols, ENGINE_TEXT("legend", "No symbols")},
    {MessageId::kRendererEmbeddedSymbols, ENGINE_TEXT("legend", "Embedded symbols")},
    {MessageId::kUnitMapUnits, ENGINE_TEXT("legend", "map units")},
    {MessageId::kUnitPixels, ENGINE_TEXT("legend", "pixels")},
    {MessageId::kUnitPercent, ENGINE_TEXT("legend", "percent")},
    {MessageId::kUnitMetersAtScale, ENGINE_TEXT("legend", "meters at scale")},
    {MessageId::kUnitMillimeters, ENGINE_TEXT("legend", "millimeters")},
    {MessageId::kUnitPoints, ENGINE_TEXT("legend", "points")},
    {MessageId::kUnitInches, ENGINE_TEXT("legend", "inches")},

    {MessageId::kPaletteUnknown, ENGINE_TEXT("legend", "Palette: there is no palette \"%1\"; the palettes are %2")},
    {MessageId::kPaletteUnknownNear, ENGINE_TEXT("legend", "Palette: there is no palette \"%1\"; perhaps %2")},
    {MessageId::kPaletteClassCount, ENGINE_TEXT("legend", "Palette: %1 has %2 to %3 classes, not %4")},
    {MessageId::kSingleSymbolTaken, ENGINE_TEXT("legend", "The single symbol, as a key of one entry: %1.")},
    {MessageId::kSizeCurveLeftOut,
     ENGINE_TEXT("legend", "The marker size follows a curve, which the legend cannot follow: the classes are taken "
                           "without the sizes.")},
    {MessageId::kPatternAsColour,
     ENGINE_TEXT("legend", "The box %1 is filled with the colour of its pattern (%2) in QGIS: here it is solid.")},
    {MessageId::kLegendWidthName, ENGINE_TEXT("legend", "Legend width")},
    {MessageId::kObjectSizeName, ENGINE_TEXT("legend", "Object size")},
    {MessageId::kBarWidthName, ENGINE_TEXT("legend", "Bar width")},
    {MessageId::kNamedRealExpected, ENGINE_TEXT("legend", "%1: a number expected, such as %2")},
    {MessageId::kNamedPositiveExpected, ENGINE_TEXT("legend", "%1: a number above 0 expected, such as %2")},
    {MessageId::kTextBelowPrint,
     ENGINE_TEXT("legend", "%1 is %2 pt high, below the 6 pt that stays readable in print")},
    {MessageId::kLineBelowPrint,
     ENGINE_TEXT("legend", "%1 is %2 pt wide, below the 0.25 pt that a print still shows")},
    {MessageId::kTheOutlines, ENGINE_TEXT("legend", "the outline")},
    {MessageId::kTheFrame, ENGINE_TEXT("legend", "the frame")},
    {MessageId::kKeyBoxLowContrast,
     ENGINE_TEXT("legend", "the key box of %1 (%2) stands %3:1 against the frame's fill, below 3:1, and has no "
                           "outline that shows it: give it an outline or a stronger colour")},
    {MessageId::kClassesLookAlike,
     ENGINE_TEXT("legend", "categories %1 and %2 (%3, %4) look alike to %5: their colour difference is %6, below 10")},
    {MessageId::kProtanReader, ENGINE_TEXT("legend", "a protan (red-blind) reader")},
    {MessageId::kDeutanReader, ENGINE_TEXT("legend", "a deutan (green-blind) reader")},
    {MessageId::kTritanReader, ENGINE_TEXT("legend", "a tritan (blue-blind) reader")},
    {MessageId::kMoreClassesLookAlike,
     ENGINE_TEXT("legend", "%1 more pairs of neighbouring categories look alike to a colour-blind reader")},
    {MessageId::kPictureTooLarge,
     ENGINE_TEXT("legend", "at %1 dpi the picture would be %2 by %3 pixels, more than %4 a side; choose a "
                           "lower resolution")},
    {MessageId::kPictureNotDrawn, ENGINE_TEXT("legend", "the legend could not be drawn as %1: %2")},
    {MessageId::kNoPictureRenderer,
     ENGINE_TEXT("legend", "%1 files are drawn by a module that could not be loaded: %2")},
    {MessageId::kPicturesNotInThisBuild,
     ENGINE_TEXT("legend", "this program writes SVG only; PNG and PDF files need the Linux program, or "
                           "convert the SVG (Inkscape, rsvg-convert)")},
    {MessageId::kMeasuresAreText, ENGINE_TEXT("legend", "the measures report is text; leave out --format %1")},
    {MessageId::kSequentialPaletteClasses,
     ENGINE_TEXT("legend", "Palette: %1 classes of the sequential palette %2, more than the seven whose steps a "
                           "print still tells apart: fewer classes, or a diverging or qualitative palette")},
    {MessageId::kLinesListNotFalling,
     ENGINE_TEXT("legend", "Listed values of proportional lines must fall, the widest line's first: %1 is not below %2")},
    {MessageId::kLinesMaxNotPositive,
     ENGINE_TEXT("legend", "The maximal value of proportional lines must be above 0")},
    {MessageId::kLinesSizeNotPositive,
     ENGINE_TEXT("legend", "The width of the maximal value's line (size) must be above 0 points")},
    {MessageId::kLinesThinnerThanPrint,
     ENGINE_TEXT("legend", "the lines of %1 would be thinner than %2 pt, which print loses: drawn %2 pt wide")},
    {MessageId::kWidestLine, ENGINE_TEXT("legend", "Width of the maximal value's line: %1mm")},
    {MessageId::kDrawnLine, ENGINE_TEXT("legend", "Line of %1: width %2mm")},
    {MessageId::kLineWidthClasses,
     ENGINE_TEXT("legend", "%1 classes of a graduated renderer of line widths on %2, drawn as proportional lines "
                           "at their widths.")},
    // A key of classes beside the size symbols.
    {MessageId::kBadKey, ENGINE_TEXT("legend", "Key: none or classes")},
    {MessageId::kSizeWithClasses,
     ENGINE_TEXT("legend", "The %1 classes stand beside the size symbols as their key, in one legend.")},
    {MessageId::kSizeFromExpression,
     ENGINE_TEXT("legend", "Marker size from the expression %1: diameter %2 %3 for %4, exponent %5.")},
    // A colour ramp's settings.
    {MessageId::kBadRampLength, ENGINE_TEXT("legend", "Ramp length: a number of points above 0 and at most %1")},
    {MessageId::kRampColourUnread,
     ENGINE_TEXT("legend", "Ramp colours: '%1' is not a colour every reader draws alike (a name, #rgb, #rrggbb or "
                           "rgb(r, g, b))")},
    {MessageId::kRampValueUnread, ENGINE_TEXT("legend", "Ramp colours: '%1' before = is not a number")},
    {MessageId::kRampValuesMixed,
     ENGINE_TEXT("legend", "Ramp colours: either every colour has its value (V=C) or none has one")},
    {MessageId::kRampTooFewColours,
     ENGINE_TEXT("legend", "Ramp colours: at least 2 colours separated by ; are needed, %1 given")},
    {MessageId::kRampValuesNotRising,
     ENGINE_TEXT("legend", "Ramp colours: the value %1 is not above the value %2 before it")},
    {MessageId::kRampValueOutsideRange,
     ENGINE_TEXT("legend", "Ramp colours: the value %1 lies outside the ramp, from %2 to %3")},
    {MessageId::kRampMinNotBelowMax,
     ENGINE_TEXT("legend", "The ramp's minimal value %1 must be below its maximal value %2")},
    {MessageId::kRampListedOutsideRange,
     ENGINE_TEXT("legend", "Listed values of the colour ramp must lie from its minimal value %1 to its maximal "
                           "value %2")},
    {MessageId::kGraduatedRampTaken,
     ENGINE_TEXT("legend", "Their colours make a colour ramp from %1 to %2, for a legend of the type ramp.")},
    {MessageId::kRasterRampTaken,
     ENGINE_TEXT("legend", "The raster's singleband pseudocolour, as a colour ramp from %1 to %2.")},
    {MessageId::kRampLowEndFaint,
     ENGINE_TEXT("legend", "the colour ramp's low end (%1) stands %2:1 against the frame's fill, below 3:1, and has no "
                           "outline that shows it: give it an outline or a stronger colour")},
    {MessageId::kRampHighEndFaint,
     ENGINE_TEXT("legend", "the colour ramp's high end (%1) stands %2:1 against the frame's fill, below 3:1, and has "
                           "no outline that shows it: give it an outline or a stronger colour")},
    {MessageId::kRowSymbolNumber, ENGINE_TEXT("legend", "row %1: %2 %3 is not a number from %4 to %5")},
    {MessageId::kRowPattern,
     ENGINE_TEXT("legend", "row %1: pattern %2 is none of %3, nor \"lines ANGLE SPACING WIDTH\"")},
    {MessageId::kBadGrid, ENGINE_TEXT("legend", "Grid: a whole number of cells a side from %1 to %2")},
    {MessageId::kGridBreakNotANumber, ENGINE_TEXT("legend", "'%1' is not a number")},
    {MessageId::kGridBreaksNotRising,
     ENGINE_TEXT("legend", "%1: each value must be above the one before it, and %2 is not above %3")},
    {MessageId::kGridBreaksCount,
     ENGINE_TEXT("legend", "%1: a grid of %2 cells a side needs %3 break values, not %4")},
    {MessageId::kXBreaksName, ENGINE_TEXT("legend", "X breaks")},
    {MessageId::kYBreaksName, ENGINE_TEXT("legend", "Y breaks")},
    {MessageId::kPaletteNotBivariate,
     ENGINE_TEXT("legend", "Palette: %1 is no bivariate scheme; a bivariate grid takes %2")},
    {MessageId::kPaletteOnlyForGrids,
     ENGINE_TEXT("legend", "Palette: %1 is a bivariate scheme, for a bivariate grid; the categories take the other "
                           "palettes")},
    {MessageId::kPaletteGridSize,
     ENGINE_TEXT("legend", "Palette: %1 has grids of %2 to %3 cells a side, not %4")},
}};

// Checks the table while compiling, since the lookup trusts a row's position without looking at
// its id. The array's size comes from kCount, so a row too many is an error by itself. A row too
// few would compile quietly without this check: the array's last element would be filled with
// zeros, giving an id that does not match its index and an empty text.
static_assert([] {
    // A row left out in the middle moves all later rows up by one, so the first mismatch shows at
    // the gap itself: with row 5 missing, index 5 holds the row of id 6 and the check fails there.
    // Two rows swapped fail in the same way, at the first of the two. An empty text fails even
    // where the id is right, because the message would show as nothing.
    for (size_t i = 0; i < kMessageTexts.size(); ++i)
        if (static_cast<size_t>(kMessageTexts[i].id) != i || kMessageTexts[i].english.empty())
            return false;
    return true;
}(), "one text per id, in the order of the ids");

}  // namespace

// Gives the pattern with its places still in it, not a text ready to show; Filled puts the values
// in. The view refers to a literal in the constant table, so a caller may keep it without copying.
// For kText the pattern is a bare %1, which Message::English does not use, since it returns the
// message's own text directly.
std::string_view EnglishText(MessageId id)
{
    // The id is the index, with no search and no bounds check. That holds for the ids below
    // kCount, for which the static_assert has proved that the row at this index carries this id.
    // kCount itself is a count and not a message: as an index it would lie one past the last row.
    return kMessageTexts[static_cast<size_t>(id)].english;
}

// Replaces the places %1 to %9 of a text by the values, %1 by the first. It goes over the text
// once, from left to right, so places may come in any order and more than once, and a value
// without a place is simply not shown. "Breaks: %1 classes need %2 break values, not %3" with 5, 6
// and 4 becomes "Breaks: 5 classes need 6 break values, not 4".
std::string Filled(std::string_view text, const std::vector<std::string>& values)
{
    // The result grows apart from the text being read, so a value already put in is not read
    // again. A file name or label that happens to contain %2 therefore appears as typed. Replacing
    // in place, one number after the other, would fill such a value's own characters with the next
    // value.
    std::string filled;
    // Goes byte by byte, which also suits UTF-8 text: the bytes of a character beyond ASCII all
    // have their top bit set, so none of them can be taken for a percent sign or a digit, and they
    // are copied through one at a time in their order.
    for (size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // Turns the digit into an index from 0: '1' gives 0 and '3' gives 2. Anything else, '0'
        // included, gives values.size(), an index that is out of range by definition, so the one
        // comparison in the next line rejects both what is no place and a place that has no value.
        // Only one digit is read: %10 is place 1 followed by a 0.
        const size_t index = next >= '1' && next <= '9' ? static_cast<size_t>(next - '1') : values.size();
        // A place beyond the values given is left standing in the result. With two values, a %3 in
        // the pattern shows as "%3" instead of reading outside the vector, and with an empty list
        // the text comes back unchanged.
        if (text[i] == '%' && index < values.size()) {
            // The value goes in exactly as it is, without quotes or escaping; where a message
            // quotes a value, the quotation marks belong to the pattern.
            filled += values[index];
            // Steps over the digit; the loop's own step then moves past it. In "Legend width:
            // %1mm" the percent sign is at index 14 and the digit at 15, so the loop goes on at
            // 16, the first m. Without this step the digit would be copied after the value, and a
            // width of 50 would read "501mm".
            ++i;
        } else {
            // Takes the ordinary characters and also a percent sign that begins no place. This
            // lets a pattern hold a literal one without an escape: in "%2 % opaque" the second
            // sign is followed by a blank, so a value of 40 gives "40 % opaque".
            filled += text[i];
        }
    }
    return filled;
}

// Builds the text anew at each call from the id and the values, and leaves the message as it was.
// It works together with the list version of English below: this one asks for the texts of its
// values, and that one calls this for each of them, down to messages that have no values of their
// own.
std::string Message::English() const
{
    // A plain text ends the recursion. It is returned without passing through Filled, so a percent
    // sign and digit typed by a user stay as typed.
    if (id_ == MessageId::kText)
        return text_;
    // The values become strings before the pattern takes them. A kSettingSays message holding
    // kMaximalValueName and kPositiveExpected first gives "Maximal value" and "Positive number
    // expected!", then "Maximal value: Positive number expected!". The legend:: in front is
    // needed: inside the class the plain name finds this member, which takes no argument, and
    // hides the function for lists.
    return Filled(EnglishText(id_), legend::English(values_));
}

// Gives the same message with its shortened parts replaced by their full texts, at whatever depth
// they stand. If a kTheText message holds a shortened title, English() shows the title cut and
// ending in an ellipsis, while Whole().English() shows it in full. A message without shortened
// parts comes back as an equal copy.
Message Message::Whole() const
{
    // A shortened text carries two values: the cut text, which its pattern shows as %1 before the
    // ellipsis, and the full one, which the pattern has no place for and so keeps out of sight.
    // The full one is returned as it stands, without looking for shortened parts inside it. The
    // count is tested because the second value is read without a bounds check; a message with
    // another count is treated like any other kind.
    if (id_ == MessageId::kShortened && values_.size() == 2)
        return values_[1];
    // Works on a copy, since the method is const and the caller may still want the short form. The
    // copy also carries the id and a plain text's own words over, so only the values are left to
    // deal with.
    Message whole = *this;
    // The reference matters: each expanded value is written back into the copy, and a loop over
    // values by copy would throw the results away. The number and order of the values stay the
    // same, so each still fits the place that the pattern gives it.
    for (Message& value : whole.values_)
        value = value.Whole();
    return whole;
}

// The texts of a list of messages, one for each and in the same order. Filled depends on this,
// because it matches values to places by position: leaving out a message whose text is empty would
// shift all the later values by one place. An empty list gives an empty list.
std::vector<std::string> English(const std::vector<Message>& messages)
{
    std::vector<std::string> texts;
    // The count is known beforehand, so the vector allocates once and does not move the strings
    // while it grows.
    texts.reserve(messages.size());
    // Taken by reference, because a message may hold a whole tree of further messages, and a copy
    // of each would copy that tree just to read it.
    for (const Message& message : messages)
        texts.push_back(message.English());
    return texts;
}

// Joins the values with a comma and a blank: "2", "4" and "7" give "2, 4, 7". One value comes back
// alone, without a separator, and an empty list gives an empty text. There is no closing "and" or
// "or" here; AndList and OrList add it by passing all but the last value through this function.
std::string CommaList(const std::vector<std::string>& values)
{
    std::string list;
    // The separator goes in front of a value, and only once the list holds some text, so that none
    // is left hanging at the end. The parentheses are needed: they choose between the two
    // separators first, and the value is added to the chosen one.
    for (const std::string& value : values)
        list += (list.empty() ? "" : ", ") + value;
    return list;
}

namespace {

// The common part of AndList and OrList, which differ only in the pattern that joins the last
// value. The result is a message and not a finished text, so the joining word stays an id with two
// values until English() is called. The list is taken by value because the function takes it
// apart.
Message WithLastJoinedBy(MessageId last, std::vector<std::string> values)
{
    // With fewer than two values there is nothing to join, and the pattern would leave a stray
    // "and" or "or". A single value is returned as its own text and an empty list as an empty
    // text, both turned into a Message by the return. This also guards the calls of back() and
    // pop_back() below, which need a vector that is not empty.
    if (values.size() < 2)
        return values.empty() ? std::string() : values.front();
    // The last value must be moved out before pop_back() destroys it.
    std::string final = std::move(values.back());
    // Shortens the list first, so that CommaList in the next line does not name the last value a
    // second time.
    values.pop_back();
    // The values "a", "b" and "c" become the pair "a, b" and "c", which kAndList's pattern "%1 and
    // %2" turns into "a, b and c", with no comma before the "and". With two values the first part
    // is just "a", giving "a and b".
    return Message(last, {CommaList(values), std::move(final)});
}

}  // namespace

// Names all the values as one phrase that can itself be a value of another message. With "3" and
// "5" as the %1 of kCategoriesWithoutColour, the text reads "categories 3 and 5 have no colour".
Message AndList(const std::vector<std::string>& values)
{
    // The list is copied into the helper's parameter here, so the caller's list keeps its last
    // value although the helper removes it from its own.
    return WithLastJoinedBy(MessageId::kAndList, values);
}

// The counterpart of AndList for choices, and like it a message that fits into another: "none" and
// "classes" as the %2 of kMustBeOneOf end the sentence with "must be none or classes". Three names
// read "a, b or c".
Message OrList(const std::vector<std::string>& values)
{
    return WithLastJoinedBy(MessageId::kOrList, values);
}

// Closes a message that is shown as a sentence. The patterns in the table mostly carry no full
// stop of their own, because many of them also serve as parts of a longer message, where a stop in
// the middle would be wrong. The text comes in by value, is extended where needed and handed back,
// so the caller's string is not touched.
std::string WithFullStop(std::string message)
{
    // Decides by the last byte's place in ASCII. Letters and digits come after '.', so "Out of
    // memory" and "5mm" get a full stop. The stop itself, '!', a closing bracket and a straight
    // quotation mark do not come after it, so "Generate SVG code first!" stays as it is. The cast
    // is needed where char is signed: the last byte of a letter such as é would count as negative
    // there and the stop would be left out. An empty message stays empty, and testing that first
    // keeps back() off an empty string.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

}  // namespace legend
