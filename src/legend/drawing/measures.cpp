#include "legend/drawing/measures.h"

#include "legend/kinds/legend_kinds.h"
#include "legend/numbers/checked_real.h"
#include "legend/numbers/number_text.h"

namespace legend {
namespace {

constexpr int kReportPrecision = 4;
constexpr int kReportExponentDigits = 2;

}  // namespace

double PuntNaarMm(double points)
{
    // 2.54 rounded once to 64 bits, as a quotient of exact numbers.
    static const Real kCentimetresPerInch = Real(254) / 100;
    // 72 points give 1, then 10, then 25.4 mm; regrouping the steps could round differently.
    return StoreDouble(((Real(points) / 72) * 10) * kCentimetresPerInch);
}

std::string MeasuredMillimetres(Real points)
{
    return GeneralNumberFormat(PuntNaarMm(StoreDouble(points)), kReportPrecision, kReportExponentDigits);
}

void CircleMeasures(const MeasuredForm&, const BuildResults& p, std::vector<Message>& lines)
{
    lines.push_back({MessageId::kCircleRadius, {MeasuredMillimetres(p.Straal)}});
    lines.push_back({MessageId::kCircleDiameter, {MeasuredMillimetres(2 * Real(p.Straal))}});
    // Round and listed values: the circles drawn, which a map's symbols are matched against.
    for (const DrawnCircle& circle : p.DrawnCircles)
        lines.push_back({MessageId::kDrawnCircle, {circle.label, MeasuredMillimetres(2 * Real(circle.radius))}});
}

std::vector<Message> MeasuresLines(const MeasuredForm& form, const BuildResults& p)
{
    const std::string width = MeasuredMillimetres(p.FittedWidth.empty() ? form.width.Get() : Real(p.FittedPoints));
    const std::string height = MeasuredMillimetres(p.LegendaHoogte);
    std::vector<Message> lines = {
        MessageId::kMeasuresInMillimeters,
        std::string("--------------------------"),
        std::string(),
        {MessageId::kLegendWidth, {width}},
        {MessageId::kLegendHeight, {height}},
    };
    // The kind's symbol, whose size the map shares; a kind beyond the table as circles.
    const LegendKind* kind = KindOf(form.kind);
    if (const auto symbol = kind ? kind->measures : CircleMeasures) {
        lines.push_back(std::string());
        symbol(form, p, lines);
    }
    return lines;
}

std::string MeasuresReport(const MeasuredForm& form, const BuildResults& p)
{
    // The separator precedes every line but the first, so none trails.
    std::string report;
    for (const Message& line : MeasuresLines(form, p))
        report += (report.empty() ? "" : "\r") + line.English();
    return report;
}

}  // namespace legend
