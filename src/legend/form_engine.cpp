/*
 * Turns a legend, given as a form or already read, into one report. Both builds run inside
 * Guarded, which makes a failed report of a standard exception or a LegendError; a form is first
 * read into a typed legend. Run then draws, and only after a drawing without error adds the
 * warnings and the measures. The stored results travel from the options through the drawing's
 * parameters into the report, so a failure still hands results back.
 */
#include "legend/form_engine.h"

#include <algorithm>
#include <exception>

#include "legend/checks/print_checks.h"
#include "legend/drawing/legend_build.h"
#include "legend/drawing/svg_writer.h"
#include "legend/drawing/xml_escape.h"
#include "legend/drawing/measures.h"
#include "legend/kinds/legend_kinds.h"
#include "legend/legend_error.h"
#include "legend/reading/legend_reader.h"

namespace legend {
namespace {

// Rows given beyond the categories are not drawn: said, as the window's
// grid shows them no more.
void WarnOfRowsNotDrawn(const TypedLegend& legend, int categories, const BuildOptions& options,
                        std::vector<Message>& warnings)
{
    const auto kind = KindOf(legend);
    // A legend without a known kind goes on to the check; only a known kind with neither key nor
    // grid cells is passed over.
    if (kind && !kind->HasKey() && !kind->gridCells)
        return;
    // The count is raised to 0 before it meets the unsigned row number: -1 would convert to a huge
    // value and hide every warning. With 3 categories, row 3 passes and row 4 is warned of.
    for (const GivenRow& given : options.givenRows)
        if (given.row > static_cast<unsigned long long>(std::max(categories, 0)))
            warnings.push_back(
                {MessageId::kRowBeyondCategories, {given.option, given.rowText, std::to_string(categories)}});
}

// A setting given for a kind that does not read it changes nothing: said,
// once each.
void WarnOfSettingsNotRead(const TypedLegend& legend, const BuildOptions& options, std::vector<Message>& warnings)
{
    const auto kind = KindOf(legend);
    if (!kind)
        return;
    std::vector<Field> said;
    for (const GivenSetting& given : options.givenSettings) {
        // A field given twice is warned of under the name it was first given by.
        if (kind->Reads(given.field) || std::find(said.begin(), said.end(), given.field) != said.end())
            continue;
        said.push_back(given.field);
        warnings.push_back({MessageId::kNoEffectOnKind, {given.name, std::string(kind->noun)}});
    }
}

MeasuresOutcome MeasuresOf(const MeasuredForm& measured, const BuildResults& results)
{
    try {
        return {MeasuresLines(measured, results), std::nullopt};
    } catch (const LegendError& error) {
        // Kept apart from the build's own error: Run stores it as measuresError, so a drawn legend
        // whose measures fail still counts as built.
        return {{}, error.message()};
    }
}

BuildReport Run(const TypedLegend& legend, TextMeasure& measure, const BuildOptions& options)
{
    BuildReport report;
    LegendParameters p;
    // Only the results part of the parameters is overwritten; the drawing then stores its new
    // results over the previous ones.
    static_cast<BuildResults&>(p) = options.previous;
    SvgText svg;
    BuildOutcome outcome = BuildLegend(legend, p, svg, measure);
    // Results, plan and text are taken before the error is looked at, so a failed drawing still
    // reports how far it came.
    report.results = p;
    report.plan = std::move(outcome.plan);
    if (!svg.Text().empty())
        report.svg = svg.Take();
    if (outcome.error) {
        report.error = std::move(outcome.error);
        report.errorSetting = outcome.errorSetting;
        return report;
    }
    report.warnings = std::move(outcome.warnings);
    // In layers: the finished plan written again, its parts in groups.
    if (options.layers) {
        // The flag is set on the report's own plan, so the caller's plan has it too; the layered
        // text replaces the first one.
        report.plan.layers = true;
        SvgText layered;
        WriteSvg(report.plan, layered);
        report.svg = layered.Take();
    }
    // The category count is the one the drawing left in the parameters, so this check must follow
    // it.
    WarnOfRowsNotDrawn(legend, p.AantalParten, options, report.warnings);
    WarnOfSettingsNotRead(legend, options, report.warnings);
    for (const auto& [option, value] : options.quotedValues)
        report.warnings.push_back({MessageId::kQuotedValue, {option, value}});
    for (Message& warning : PrintWarnings(report.plan, legend, options.colourCheck))
        report.warnings.push_back(std::move(warning));
    if (options.measures) {
        MeasuresOutcome measures = MeasuresOf(MeasuredOf(legend), report.results);
        report.measures = std::move(measures.lines);
        report.measuresError = std::move(measures.error);
    }
    return report;
}

BuildReport Refused(Message message, std::optional<Field> setting, const BuildOptions& options)
{
    BuildReport report;
    // An exception loses the report Run was filling, so the previous results stand in.
    report.results = options.previous;
    report.error = std::move(message);
    report.errorSetting = setting;
    return report;
}

// Whatever goes wrong inside is a failed build, never an exception.
template <typename Build>
BuildReport Guarded(const BuildOptions& options, Build build)
{
    try {
        return build();
    } catch (const LegendError& error) {
        return Refused(error.message(), error.setting(), options);
    } catch (const std::bad_alloc&) {
        // This handler must precede the general one, since std::bad_alloc is itself a
        // std::exception.
        return Refused(MessageId::kOutOfMemory, std::nullopt, options);
    } catch (const std::exception& error) {
        return Refused(std::string(error.what()), std::nullopt, options);
    }
}

}  // namespace

BuildReport BuildLegend(const LegendForm& given, TextMeasure& measure, const BuildOptions& options)
{
    return Guarded(options, [&] {
        const LegendReading reading = ReadLegend(given, {options.fieldCheck, options.decimalCommas});
        if (reading.error)
            return Refused(reading.error->message, reading.error->field, options);
        BuildReport report = Run(*reading.legend, measure, options);
        // Notes from reading come before the drawing's warnings; a failed build leaves them out.
        if (report.Built())
            report.warnings.insert(report.warnings.begin(), reading.notes.begin(), reading.notes.end());
        return report;
    });
}

BuildReport BuildLegend(const TypedLegend& legend, TextMeasure& measure, const BuildOptions& options)
{
    return Guarded(options, [&] { return Run(legend, measure, options); });
}

MeasuresOutcome Measures(const LegendForm& form, const BuildResults& results)
{
    const LegendReading reading = ReadLegend(form);
    if (reading.error)
        return {{}, reading.error->message};
    return MeasuresOf(MeasuredOf(*reading.legend), results);
}

bool IsLegendText(std::string_view text)
{
    return IsXmlText(text);
}

}  // namespace legend
