#include "legend/drawing/measures.h"

#include "legend/numbers/checked_real.h"
#include "legend/numbers/number_text.h"

namespace legend {
namespace {

constexpr int kReportPrecision = 4;
constexpr int kReportExponentDigits = 2;

std::string Millimetres(Real points)
{
    return GeneralNumberFormat(PuntNaarMm(StoreDouble(points)), kReportPrecision, kReportExponentDigits);
}

}  // namespace

double PuntNaarMm(double points)
{
    // 2.54 rounded once to 64 bits, as a quotient of exact numbers.
    static const Real kCentimetresPerInch = Real(254) / 100;
    return StoreDouble(((Real(points) / 72) * 10) * kCentimetresPerInch);
}

std::vector<Message> MeasuresLines(const MeasuredForm& form, const BuildResults& p)
{
    const std::string width = Millimetres(p.FittedWidth.empty() ? form.width.Get() : Real(p.FittedPoints));
    const std::string height = Millimetres(p.LegendaHoogte);
    const LegendKind* kind = KindOf(form.kind);
    const bool bars = kind && kind->Reads(Field::EditStaafBreedte);
    const std::string a = Millimetres(p.Straal);
    const std::string b = bars ? Millimetres(form.barWidth.Get()) : Millimetres(2 * Real(p.Straal));

    std::vector<Message> lines = {
        MessageId::kMeasuresInMillimeters,
        std::string("--------------------------"),
        std::string(),
        {MessageId::kLegendWidth, {width}},
        {MessageId::kLegendHeight, {height}},
        std::string(),
        {bars ? MessageId::kBarHeight : MessageId::kCircleRadius, {a}},
        {bars ? MessageId::kBarWidth : MessageId::kCircleDiameter, {b}},
    };
    // A legend of classes draws no symbol whose size the map shares.
    if (kind && !kind->Reads(Field::EditStraal))
        lines.erase(lines.begin() + 5, lines.end());
    // Round and listed values: the circles drawn, which a map's symbols are matched against.
    if (!bars)
        for (const DrawnCircle& circle : p.DrawnCircles)
            lines.push_back({MessageId::kDrawnCircle, {circle.label, Millimetres(2 * Real(circle.radius))}});
    return lines;
}

std::string MeasuresReport(const MeasuredForm& form, const BuildResults& p)
{
    std::string report;
    for (const Message& line : MeasuresLines(form, p))
        report += (report.empty() ? "" : "\r") + line.English();
    return report;
}

}  // namespace legend
