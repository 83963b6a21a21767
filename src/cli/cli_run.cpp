#include "cli/cli_run.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "cli/cli_options.h"
#include "legend/engine.h"
#include "legend/formats/legend_file.h"
#include "legend/formats/settings_list.h"
#include "files/file_path.h"
#include "files/saved_file.h"
#include "legend/messages.h"
#include "modules/module_sources.h"
#include "modules/picture_output.h"
#include "files/legend_files.h"

namespace cli {
namespace {

constexpr std::string_view kProgram = "tobrimeer-cli: ";

// The text without the setting's own name in front ("Title size: a whole
// number ..."), which the window and the plugin show, where the option
// already names it ("--title-size: a whole number ...").
std::string WithoutSettingName(std::string text, std::string_view option)
{
    if (option.empty() || text.size() <= option.size() + 2 || text.compare(option.size(), 2, ": ") != 0)
        return text;
    for (size_t i = 0; i < option.size(); ++i) {
        const char expected = option[i] == '-' ? ' ' : option[i];
        if (std::tolower(static_cast<unsigned char>(text[i])) != expected)
            return text;
    }
    return text.substr(option.size() + 2);
}

RunResult Failure(const legend::Message& message, std::string_view option = {})
{
    const std::string named = option.empty() ? std::string() : "--" + std::string(option) + ": ";
    const std::string text = WithoutSettingName(legend::WithFullStop(message.English()), option);
    return {kBuildFailed, "", std::string(kProgram) + named + text + "\n"};
}

// The report's lines in English, each ended by a line feed.
std::string ReportLines(const std::vector<legend::Message>& lines)
{
    std::string report;
    for (const legend::Message& line : lines)
        report += line.English() + "\n";
    return report;
}

// Whether the SVG beside a legend file given alone was written after it (by
// hand, or by a program that should not lose it).
bool IsNewerThanItsLegend(const std::string& svg, const Request& request)
{
    std::error_code error;
    const auto written = std::filesystem::last_write_time(legend::FilePath(svg), error);
    if (error)
        return false;  // no such file yet
    const auto legendWritten = std::filesystem::last_write_time(legend::FilePath(request.legendFile), error);
    return !error && written > legendWritten;
}

// The failure of a build: a setting of ours is named by its option (the
// window's field check names its field the same way).
RunResult BuildFailure(const legend::BuildReport& report)
{
    return Failure(*report.error,
                   report.errorSetting ? legend::SettingOf(*report.errorSetting).key : std::string_view());
}

// The build and its output, for a request that asks for one.
RunResult Build(const Request& request)
{
    legend::BuildOptions options;
    options.fieldCheck = request.fieldCheck;
    options.colourCheck = request.colourCheck;
    options.layers = request.layers;
    options.givenRows = request.givenRows;
    options.givenSettings = request.givenSettings;
    options.quotedValues = request.quotedValues;
    options.measures = request.measures;
    const auto measure = modules::MakeTextMeasure();
    legend::BuildReport report = legend::BuildLegend(request.form, *measure, options);
    if (report.error)
        return BuildFailure(report);
    std::string warnings;
    for (const legend::Message& finding : report.warnings)
        warnings += std::string(kProgram) + "warning: " + legend::WithFullStop(finding.English()) + "\n";

    std::string output;
    if (request.measures) {
        if (report.measuresError)
            return Failure(*report.measuresError);
        output = ReportLines(report.measures);
    } else {
        output = std::move(*report.svg);
    }
    // The picture is drawn before any file is written: a failure leaves none.
    if (request.format != legend::PictureFormat::Svg) {
        if (request.measures)
            return Failure({legend::MessageId::kMeasuresAreText, {std::string(legend::NameOf(request.format).name)}},
                           "format");
        auto picture = modules::PictureOf(std::move(output), request.format, request.dpi);
        if (auto* failure = std::get_if<modules::PictureFailure>(&picture))
            return Failure(failure->message, failure->option);
        output = std::get<std::string>(std::move(picture));
    }

    if (request.saveLegendPath) {
        if (auto error = legend::SaveLegendFile(*request.saveLegendPath, request.form))
            return Failure(*error);
    }
    if (request.outputPath) {
        if (request.besideLegendFile && !request.force && IsNewerThanItsLegend(*request.outputPath, request))
            return Failure({legend::MessageId::kNewerSvgKept, {legend::Quoted(*request.outputPath)}});
        // A file named by --output is that option's failure.
        if (auto error = legend::SaveFileAtomically(*request.outputPath, output))
            return Failure(*error, request.besideLegendFile ? "" : "output");
        // Given a legend file alone, the program says where its SVG went.
        if (request.besideLegendFile) {
            const legend::Message wrote(legend::MessageId::kWroteBeside, {legend::Quoted(*request.outputPath)});
            warnings += std::string(kProgram) + wrote.English() + "\n";
        }
        return {kSuccess, "", warnings};
    }
    return {kSuccess, std::move(output), warnings};
}

}  // namespace

RunResult Run(const std::vector<std::string_view>& arguments)
{
    const ParseResult parsed = ParseArguments(arguments);
    if (parsed.usageError) {
        return {kUsageError, "",
                std::string(kProgram) + *parsed.usageError + " (see 'tobrimeer-cli --help')\n"};
    }
    if (parsed.fileError)
        return Failure(*parsed.fileError);
    const Request& request = parsed.request;
    if (request.action == Action::Help)
        return {kSuccess, UsageText(), ""};
    if (request.action == Action::Version)
        return {kSuccess, VersionText(), ""};
    if (request.action == Action::ListSettings)
        return {kSuccess, legend::SettingsListJson(), ""};

    RunResult result = Build(request);
    // --verbose: what the QGIS style gave comes before anything else.
    if (request.verbose) {
        std::string report;
        for (const std::string& line : request.importReport)
            report += std::string(kProgram) + line + "\n";
        result.err = report + result.err;
    }
    return result;
}

}  // namespace cli
