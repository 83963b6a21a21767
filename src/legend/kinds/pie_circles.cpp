// A pie chart with circles: the pie with its size circles around its
// centre, their leaders and labels to the right, and the key below.
#include "legend/checks/colour_values.h"
#include "legend/drawing/build.h"
#include "legend/drawing/shared_elements.h"
#include "legend/settings.h"

namespace legend {
namespace {

constexpr std::string_view kNoFill = "none";

Real FromTheCentre(const SizeLegendPlan& plan, const SizeMark&)
{
    return plan.cx;
}

}  // namespace

void CirkelsVoorTaartdiagram(Build& b)
{
    b.LabelSizeMarks();
    b.Comment("Circles with lines and labels", 6);
    const SizeLegendPlan& plan = *b.sizes;
    // Unfilled, the circles are nothing but their lines: where the shapes
    // have no outline, or a white one (a common pen for slices) that would
    // vanish on the white frame, they are drawn as their leaders are.
    // A circle colour of their own (not empty, nor the start text, which
    // keeps them as they were) strokes them at the outline's width, or the
    // leaders' where the shapes have no outline.
    const bool outlineShows =
        b.legend.shapes.outlinePoints > 0 && RgbOf(b.legend.outlineColour) != std::optional(Rgb{1, 1, 1});
    const std::string& colour = b.legend.circleColour;
    const bool ownColour = colour.find_first_not_of(' ') != std::string::npos &&
                           colour != SettingOf(Field::EditCirkelKleur).start;
    const double outline = b.legend.shapes.outlinePoints > 0 ? b.legend.shapes.outlinePoints : plan.lineWidth;
    const double ownLine = ownColour ? outline : outlineShows ? 0 : plan.lineWidth;
    const std::string ownStroke = ownColour ? colour : std::string();
    for (const SizeMark& circle : plan.marks)
        b.out.Add(PlanCircle{{plan.cx, circle.cy}, circle.radius, std::string(kNoFill), ownLine, ownStroke});
    AppendLeaders(b, plan, FromTheCentre);
    AppendValueLabels(b, plan);
}

Real PieWithCirclesHeight(const Build& b)
{
    return KeyBlock(b).Below(b.sizes->legendHeight, b);
}

}  // namespace legend
