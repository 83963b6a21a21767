#pragma once

// Every message the engine gives (errors, warnings, notes of an import, the
// measures report) is an id with the values it names. Its English text comes
// from one table (messages.cpp); the command line prints that, the window
// shows the same id in the user's language.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace legend {

enum class MessageId : std::uint16_t {
    kText,  // a value shown as it stands: a name, a number, a system's reason
    kShortened,  // the first characters of a long text, then the whole text (not shown)

    // Arithmetic, and the build's own limits.
    kFloatingPointOverflow,
    kDivisionByZero,
    kInvalidOperation,
    kOutOfMemory,
    kTooManyCategories,
    kGenerateFirst,
    kRealExpected,
    kPositiveExpected,
    kNotAValidFloat,
    kNotAValidInteger,

    // The settings a build reads.
    kTooManyValues,
    kNoValues,
    kNotANumberOrSeries,
    kListedValueNotPositive,
    kBarValueOutOfScale,
    kMaxNotPositive,
    kBadScaling,
    kBadDecimals,
    kMinValueNotBelowMax,
    kNegativeMinSize,
    kBadFont,
    kBadTitleSize,
    kBadDescriptionSize,
    kBadLabelSize,
    kBadLeaderWidth,
    kBadOutlineWidth,
    kBadFillOpacity,
    kBadStyle,
    kBadStartAngle,
    kBadDirection,
    kNoEffectOnKind,
    kBadClassLabels,
    kBadBreak,
    kBreaksNotRising,
    kBreaksNotRisingGrouped,
    kBreaksCount,
    kBreaksNeedAClass,
    kBadOrientation,
    kBadColumns,
    kBadKeyShape,
    kColumnsBeyondRows,
    kColumnsNotUsed,
    kBreaksNotDrawn,
    kKeyShapeNotUsed,
    kNoDataColourUnused,
    kNoDataColour,
    kNoDataColourEmpty,

    // The measures report.
    kMeasuresInMillimeters,
    kLegendWidth,
    kLegendHeight,
    kBarHeight,
    kBarWidth,
    kCircleRadius,
    kCircleDiameter,
    kDrawnCircle,

    // Warnings after a build.
    kBeyondTheWidth,
    kTheText,
    kACircle,
    kABoxOrBar,
    kALine,
    kThePie,
    kTextsOverlap,
    kMoreOverlaps,
    kCategoryWithoutColour,
    kCategoriesWithoutColour,
    kCategoryWithoutLabel,
    kCategoriesWithoutLabel,
    kCategoryRepeatsColour,
    kCategoriesRepeatColours,
    kNoCategoryDrawn,
    kReadAsDecimal,
    kMaximalValueName,
    kMinimalValueName,
    kListedValueName,
    kBreakValueName,
    kCategoriesName,
    kSettingSays,
    kThePoint,
    kTheComma,
    kAndList,
    kAndMore,
    kFontNotHere,
    kNoFontFile,
    kFontsNotLoaded,
    kFontNotCarried,
    kMinSizeNotBelowSize,
    kListedAboveMax,
    kCircleColourEmpty,
    kColourOfCategory,
    kCircleColour,
    kOutlineColour,
    kValueLabelsNeedList,
    kColourHoldsStyle,
    kColourWithOpacity,
    kColourWithBlanks,
    kColourInQuotes,
    kNotAColour,
    kMoreColourProblems,
    kQuotedValue,
    kRowBeyondCategories,
    kSameMarks,
    kCirclesTooClose,
    // The drawing's own notes and warnings.
    kWidenedToHold,
    kListedTickUnlabelled,
    kBreakRounded,

    // Files.
    kCannotReadFile,
    kLargerThan,
    kCannotCreateFile,
    kNewerSvgKept,
    kWroteBeside,
    kCannotWriteFile,

    // Legend files.
    kLegendFileIs,
    kLegendFileKey,
    kNotJson,
    kNotUtf8,
    kNumberTooLarge,
    kNotAJsonObject,
    kNoVersion,
    kBadVersion,
    kNewerVersion,
    kMustBeText,
    kMustBeOneLine,
    kMustBeWithoutControls,
    kMustBeOneOf,
    kOrList,
    kBadRows,
    kUnknownKey,
    kUnknownKeyInRow,

    // QGIS styles and projects: errors.
    kInFile,
    kNotQgisButQtQuick,
    kNotQgisNotXml,
    kNotQgisNoElement,
    kRasterStyle,
    kOldQgisStyle,
    kNothingWithoutRenderer,
    kNothingWithRenderer,
    kNoSizeAssistant,
    kSizeCurve,
    kAssistantValueMissing,
    kAssistantNotGrowing,
    kMarkerUnit,
    kDiagramUnit,
    kDiagramValueMissing,
    kDiagramNotGrowing,
    kLayerWithoutLegend,
    kNoLayerWithLegend,
    kNoSuchLayer,
    kSeveralLayers,
    kNotAZip,
    kCannotUnpack,
    kUnpacksTooLarge,
    kNoProjectInZip,
    kQgzWithoutZip,

    // QGIS styles and projects: what an import took and left.
    kClusterRenderer,
    kDisplacementRenderer,
    kMergedRenderer,
    kTranslucentClass,
    kClassesOfOneColour,
    kSizeClasses,
    kRuleSwitchedOff,
    kRuleWithoutColour,
    kRulesTaken,
    kClassNotDrawn,
    kClassWithoutColour,
    kCategorizedClasses,
    kGraduatedClasses,
    kSizeDataDefined,
    kSizeExpression,
    kMarkerByAreaFromMinimum,
    kMarkerSize,
    kSizeLegendValues,
    kSizeLegendLabels,
    kMapUnitsAtScale,
    kDiagramInMapUnits,
    kSizeLegendSeparated,
    kSizeLegendFont,
    kDiagramNotTaken,
    kDiagramSwitchedOff,
    kDiagramReplacesClasses,
    kAttributeWithoutColour,
    kPieDiagram,
    kHistogramDiagram,
    kScaledByArea,
    kScaledByDiameter,
    kOneSize,
    kDiagramMinimum,
    kDiagramByAreaFromLower,
    kLayerOfProject,
    kNoDataTaken,
    kBreaksTaken,
    kRangesNotJoined,

    // QGIS's own names of its renderers and units, as its dialogs show them.
    kRendererSingleSymbol,
    kRendererCategorized,
    kRendererGraduated,
    kRendererRuleBased,
    kRendererPointDisplacement,
    kRendererPointCluster,
    kRendererInvertedPolygons,
    kRendererMergedFeatures,
    kRendererHeatmap,
    kRendererTwoAndAHalfD,
    kRendererNoSymbols,
    kRendererEmbeddedSymbols,
    kUnitMapUnits,
    kUnitPixels,
    kUnitPercent,
    kUnitMetersAtScale,
    kUnitMillimeters,
    kUnitPoints,
    kUnitInches,

    // Palettes.
    kPaletteUnknown,
    kPaletteUnknownNear,
    kPaletteClassCount,
    // A single-symbol renderer's key.
    kSingleSymbolTaken,
    kSizeCurveLeftOut,
    kPatternAsColour,
    // A real-number field that does not read, named, with an example in the
    // decimal mark in use.
    kLegendWidthName,
    kObjectSizeName,
    kBarWidthName,
    kNamedRealExpected,
    kNamedPositiveExpected,
    // What a print or a reader would show, and the files drawn from the SVG.
    kTextBelowPrint,
    kLineBelowPrint,
    kTheOutlines,
    kTheFrame,
    kKeyBoxLowContrast,
    kClassesLookAlike,
    kProtanReader,
    kDeutanReader,
    kTritanReader,
    kMoreClassesLookAlike,
    kPictureTooLarge,
    kPictureNotDrawn,
    kNoPictureRenderer,
    kPicturesNotInThisBuild,
    kMeasuresAreText,
    // A palette of lightness steps used for more classes than print tells apart.
    kSequentialPaletteClasses,
    // Proportional lines: their settings, their strokes, their measures and
    // their import from a graduated renderer of line widths.
    kLinesListNotFalling,
    kLinesMaxNotPositive,
    kLinesSizeNotPositive,
    kLinesThinnerThanPrint,
    kWidestLine,
    kDrawnLine,
    kLineWidthClasses,
    // A key of classes beside the size symbols.
    kBadKey,
    kSizeWithClasses,
    kSizeFromExpression,
    // A colour ramp's settings.
    kBadRampLength,
    kRampColourUnread,
    kRampValueUnread,
    kRampValuesMixed,
    kRampTooFewColours,
    kRampValuesNotRising,
    kRampValueOutsideRange,
    kRampMinNotBelowMax,
    kRampListedOutsideRange,
    kGraduatedRampTaken,
    kRasterRampTaken,
    kRampLowEndFaint,
    kRampHighEndFaint,
    // A row's own symbol (its outline, line width or pattern) that does not read.
    kRowSymbolNumber,
    kRowPattern,
    // A bivariate grid and its palettes.
    kBadGrid,
    kGridBreakNotANumber,
    kGridBreaksNotRising,
    kGridBreaksCount,
    kXBreaksName,
    kYBreaksName,
    kPaletteNotBivariate,
    kPaletteOnlyForGrids,
    kPaletteGridSize,

    kCount
};

// A message: an id, and the values its text names as %1, %2, ...; a value
// is itself a message (a plain text, or a part with words of its own).
class Message {
public:
    Message(MessageId id, std::vector<Message> values = {}) : id_(id), values_(std::move(values)) {}
    // A value shown as it stands.
    Message(std::string text) : text_(std::move(text)) {}
    // Words are never a plain text: they need an id to be translated.
    Message(const char*) = delete;

    MessageId Id() const { return id_; }
    const std::string& Text() const { return text_; }
    const std::vector<Message>& Values() const { return values_; }

    // The English text, without a full stop added.
    std::string English() const;
    // The message with every shortened text whole.
    Message Whole() const;

    friend bool operator==(const Message&, const Message&) = default;
    // A text compares with English(), never with a message made of it.
    friend bool operator==(const Message&, const std::string&) = delete;

private:
    MessageId id_ = MessageId::kText;
    std::string text_;
    std::vector<Message> values_;
};

std::vector<std::string> English(const std::vector<Message>& messages);

// The English text of an id, with %1, %2, ... where its values go; the
// window's translation files are made from these.
std::string_view EnglishText(MessageId id);

// A text with %1 to %9 replaced by the values, in one pass: a value that
// holds "%2" itself stays as it is.
std::string Filled(std::string_view text, const std::vector<std::string>& values);

// The text in double quotes, as messages name files, keys and layers.
inline std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// Values joined by ", ": "1, 2, 3".
std::string CommaList(const std::vector<std::string>& values);
// Values joined by ", " and a last "and" or "or": "1, 2 and 3".
Message AndList(const std::vector<std::string>& values);
Message OrList(const std::vector<std::string>& values);

// The error display's rule: a full stop is added unless the message is empty
// or its last character is a full stop or sorts below one (blank, "!", a
// quote, a closing parenthesis). Bytes of a multi-byte UTF-8 character sort
// above the full stop, as their characters do.
std::string WithFullStop(std::string message);

}  // namespace legend
