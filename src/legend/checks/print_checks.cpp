#include "legend/checks/print_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "legend/checks/colour_values.h"
#include "legend/checks/colour_vision.h"
#include "legend/kinds/legend_kinds.h"
#include "legend/numbers/float_chars.h"
#include "legend/numbers/number_reading.h"

namespace legend {
namespace {

// What print and a reader's eye need.
constexpr double kSmallestPrintedText = 6;     // pt
constexpr double kThinnestPrintedLine = 0.25;  // pt
constexpr double kLeastGraphicContrast = 3;    // WCAG 2.1, 1.4.11
constexpr double kLeastColourDifference = 10;  // CIEDE2000
// Neighbouring classes said to look alike to a colour-blind reader are the
// ones that reader cannot tell apart (below kNoVisibleDifference, about the
// least difference an eye sees between two patches) or whose difference the
// reader's vision takes away: close to them (below the least difference) and
// at least kLeastLostDifference closer than to every other reader. A pair
// that is close to every eye but still apart (a sequential palette's light
// steps) is not a colour-blind reader's problem but the class count's, said
// apart. This keeps every scheme ColorBrewer publishes as colour-blind safe,
// at each of its class counts (the light steps of YlOrRd and OrRd, BrBG's
// pale middle), free of the warning, and keeps it on red beside green, on
// the pastel pairs that meet and on RdYlGn's yellow greens.
constexpr double kLeastLostDifference = 15;  // CIEDE2000
constexpr double kNoVisibleDifference = 2;   // CIEDE2000
// Pairs of categories said one by one; the rest are counted.
constexpr size_t kPairsSaid = 10;

constexpr Rgb kWhite = {1, 1, 1};

// A figure for a message: as short as it is exact to `decimals` places.
std::string Figure(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return ShortestText(std::round(value * scale) / scale);
}

std::optional<double> PointsOf(const std::string& text)
{
    const auto value = ParseReal(text);
    return value ? std::optional<double>(static_cast<double>(*value)) : std::nullopt;
}

void WarnOfSmallTexts(const LegendPlan& plan, std::vector<Message>& warnings)
{
    std::vector<double> said;  // each size once
    for (const PlanElement& element : plan.elements) {
        const PlanText* text = std::get_if<PlanText>(&element);
        if (!text || text->size >= kSmallestPrintedText || std::count(said.begin(), said.end(), text->size))
            continue;
        said.push_back(text->size);
        warnings.push_back({MessageId::kTextBelowPrint,
                            {Message(MessageId::kTheText, {text->text}), Figure(text->size, 1)}});
    }
}

bool HasOutlinedShapes(const LegendPlan& plan)
{
    return std::any_of(plan.elements.begin(), plan.elements.end(), [](const PlanElement& element) {
        const PlanRect* rect = std::get_if<PlanRect>(&element);
        return std::holds_alternative<PlanSlice>(element) || std::holds_alternative<PlanCircle>(element) ||
               std::holds_alternative<PlanPolygon>(element) || (rect && rect->kind != RectKind::KeyOutline);
    });
}

void WarnOfThinLines(const LegendPlan& plan, std::vector<Message>& warnings)
{
    const auto thin = [](double width) { return width > 0 && width < kThinnestPrintedLine; };
    std::vector<double> said;
    for (const PlanElement& element : plan.elements) {
        const PlanLine* line = std::get_if<PlanLine>(&element);
        if (!line || !thin(line->width) || std::count(said.begin(), said.end(), line->width))
            continue;
        said.push_back(line->width);
        warnings.push_back({MessageId::kLineBelowPrint, {Message(MessageId::kALine), Figure(line->width, 3)}});
    }
    const ShapeStyle& shapes = plan.shapes;
    if (thin(shapes.outlinePoints) && HasOutlinedShapes(plan))
        warnings.push_back(
            {MessageId::kLineBelowPrint, {Message(MessageId::kTheOutlines), Figure(shapes.outlinePoints, 3)}});
    if (shapes.frame && !shapes.frameWidth.empty())
        if (const auto width = PointsOf(shapes.frameWidth); width && thin(*width))
            warnings.push_back({MessageId::kLineBelowPrint, {Message(MessageId::kTheFrame), Figure(*width, 3)}});
}

// Whether the shapes' outline is drawn and itself stands out from the frame's fill.
bool OutlineShows(const LegendPlan& plan, const Rgb& frameFill)
{
    const ShapeStyle& shapes = plan.shapes;
    if (shapes.outlinePoints <= 0)
        return false;
    const auto outline = RgbOf(shapes.outlineColour.empty() ? std::string("black") : shapes.outlineColour);
    return outline && ContrastRatio(*outline, frameFill) >= kLeastGraphicContrast;
}

// The label of the key box of that colour: its category's, or the no-data box's.
std::string KeyBoxLabel(const TypedLegend& legend, const std::string& fill)
{
    for (const Category& category : legend.categories)
        if (category.colour == fill)
            return category.label;
    return legend.key.noData;
}

void WarnOfFaintKeyBoxes(const LegendPlan& plan, const TypedLegend& legend, std::vector<Message>& warnings)
{
    // Without a frame the legend stands on whatever the layout puts behind it.
    if (!plan.shapes.frame || OutlineShows(plan, kWhite))
        return;
    std::vector<std::string> said;
    for (const PlanElement& element : plan.elements) {
        const PlanRect* rect = std::get_if<PlanRect>(&element);
        if (!rect || rect->kind != RectKind::KeyBox || std::count(said.begin(), said.end(), rect->fill))
            continue;
        const auto fill = RgbOf(rect->fill);
        const double contrast = fill ? ContrastRatio(*fill, kWhite) : kLeastGraphicContrast;
        if (contrast >= kLeastGraphicContrast)
            continue;
        said.push_back(rect->fill);
        warnings.push_back(
            {MessageId::kKeyBoxLowContrast, {KeyBoxLabel(legend, rect->fill), rect->fill, Figure(contrast, 2)}});
    }
}

constexpr MessageId ReaderOf(ColourVision vision)
{
    switch (vision) {
    case ColourVision::Protan: return MessageId::kProtanReader;
    case ColourVision::Deutan: return MessageId::kDeutanReader;
    case ColourVision::Tritan: break;
    }
    return MessageId::kTritanReader;
}

struct LookAlike {
    ColourVision vision;
    double difference;
};

// A category's colour as every reader and each colour-blind reader sees it,
// worked out once however many neighbours it is compared with.
struct SeenColours {
    Lab byEveryReader;
    std::array<Lab, kColourBlindVisions.size()> byColourBlind;
};

std::optional<SeenColours> SeenColoursOf(const std::optional<Rgb>& colour)
{
    if (!colour)
        return std::nullopt;
    SeenColours seen{LabOf(*colour), {}};
    for (size_t i = 0; i < kColourBlindVisions.size(); ++i)
        seen.byColourBlind[i] = LabOf(SeenBy(*colour, kColourBlindVisions[i]));
    return seen;
}

// The vision to which the two colours look most alike, when below the least
// difference and that vision takes the difference away.
std::optional<LookAlike> ClosestToColourBlind(const SeenColours& a, const SeenColours& b)
{
    const double toEveryReader = DeltaE2000(a.byEveryReader, b.byEveryReader);
    std::optional<LookAlike> closest;
    for (size_t i = 0; i < kColourBlindVisions.size(); ++i) {
        const double difference = DeltaE2000(a.byColourBlind[i], b.byColourBlind[i]);
        const bool lost = toEveryReader - difference >= kLeastLostDifference || difference < kNoVisibleDifference;
        if (difference < kLeastColourDifference && lost && (!closest || difference < closest->difference))
            closest = LookAlike{kColourBlindVisions[i], difference};
    }
    return closest;
}

void WarnOfLookAlikeNeighbours(const TypedLegend& legend, std::vector<Message>& warnings)
{
    const auto kind = KindOf(legend);
    const int* count = legend.categoryCount.If();
    if (!kind || !kind->HasKey() || !count)
        return;
    const int drawn = std::min(*count, static_cast<int>(legend.categories.size()));
    size_t found = 0;
    std::optional<Rgb> previous = drawn > 0 ? RgbOf(legend.CategoryAt(1).colour) : std::nullopt;
    std::optional<SeenColours> previousSeen = SeenColoursOf(previous);
    for (int k = 1; k < drawn; ++k) {
        const std::optional<Rgb> next = RgbOf(legend.CategoryAt(k + 1).colour);
        // The same colour twice is said as a repeat.
        std::optional<SeenColours> nextSeen = next == previous ? previousSeen : SeenColoursOf(next);
        const bool compared = previous && next && *previous != *next;
        const auto alike = compared ? ClosestToColourBlind(*previousSeen, *nextSeen) : std::nullopt;
        if (alike && ++found <= kPairsSaid)
            warnings.push_back({MessageId::kClassesLookAlike,
                                {std::to_string(k), std::to_string(k + 1), legend.CategoryAt(k).colour,
                                 legend.CategoryAt(k + 1).colour, Message(ReaderOf(alike->vision)),
                                 Figure(alike->difference, 1)}});
        previous = next;
        previousSeen = std::move(nextSeen);
    }
    if (found > kPairsSaid)
        warnings.push_back({MessageId::kMoreClassesLookAlike, {std::to_string(found - kPairsSaid)}});
}

// A sequential palette steps in lightness alone: beyond seven classes
// neighbouring steps no longer read apart in print (ColorBrewer's own
// advice). The continuous maps step the same way when taken as classes.
constexpr int kMostSequentialClasses = 7;

bool StepsInLightness(PaletteKind kind)
{
    return kind == PaletteKind::kSequential || kind == PaletteKind::kContinuous;
}

void WarnOfManySequentialClasses(const TypedLegend& legend, std::vector<Message>& warnings)
{
    const int* count = legend.categoryCount.If();
    if (!legend.palette || !count || !StepsInLightness(legend.palette->kind) || *count <= kMostSequentialClasses)
        return;
    warnings.push_back(
        {MessageId::kSequentialPaletteClasses, {std::to_string(*count), std::string(legend.palette->name)}});
}

}  // namespace

std::vector<Message> PrintWarnings(const LegendPlan& plan, const TypedLegend& legend, bool colourCheck)
{
    std::vector<Message> warnings;
    WarnOfSmallTexts(plan, warnings);
    WarnOfThinLines(plan, warnings);
    WarnOfManySequentialClasses(legend, warnings);
    if (colourCheck) {
        WarnOfFaintKeyBoxes(plan, legend, warnings);
        WarnOfLookAlikeNeighbours(legend, warnings);
    }
    return warnings;
}

}  // namespace legend
