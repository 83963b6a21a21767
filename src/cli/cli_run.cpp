#include "cli/cli_run.h"

#include <algorithm>
#include <cctype>

#include "cli/cli_options.h"
#include "legend/engine.h"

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

// A failure: standard error's line names the setting by its option. Asked
// for JSON, the answer on standard output names it by its key, and is
// standard error's last line too, for a caller that reads only that.
RunResult Failure(const Request& request, const tobrimeer::Message& message, std::string_view key = {})
{
    if (request.json) {
        const std::string answer = tobrimeer::FailureJson(message, key);
        return {kBuildFailed, answer + "\n", answer + "\n"};
    }
    const std::string named = key.empty() ? std::string() : "--" + std::string(key) + ": ";
    const std::string text = WithoutSettingName(tobrimeer::WithFullStop(message), key);
    return {kBuildFailed, "", std::string(kProgram) + named + text + "\n"};
}

// The report's lines in English, each ended by a line feed.
std::string ReportLines(const std::vector<tobrimeer::Message>& lines)
{
    std::string report;
    for (const tobrimeer::Message& line : lines)
        report += line.english + "\n";
    return report;
}

// Whether the SVG beside a legend file given alone was written after it (by
// hand, or by a program that should not lose it).
bool IsNewerThanItsLegend(const std::string& svg, const Request& request)
{
    return tobrimeer::WrittenAfter(svg, request.legendFile);
}

// The failure of a build: a setting is named by its option (the window's
// field check names its field the same way), or, when the legend file
// gave it, by its key in that file.
RunResult BuildFailure(const Request& request, const tobrimeer::Answer& answer)
{
    if (answer.errorInLegendFile && !request.json)
        return Failure(request, *answer.errorInLegendFile);
    return Failure(request, *answer.error, answer.refusedSetting);
}

// The build and its output, for a request that asks for one.
RunResult Build(const Request& request)
{
    tobrimeer::Answer answer = tobrimeer::Build(request.build);
    if (answer.error)
        return BuildFailure(request, answer);
    std::string warnings;
    for (const tobrimeer::Message& finding : answer.warnings)
        warnings += std::string(kProgram) + "warning: " + tobrimeer::WithFullStop(finding) + "\n";

    std::string report;
    if (request.measures) {
        if (answer.measuresError)
            return Failure(request, *answer.measuresError);
        report = ReportLines(answer.measures);
    }
    std::string& output = request.measures ? report : *answer.svg;
    // The picture is drawn before any file is written: a failure leaves none.
    if (request.format != "svg") {
        if (request.measures)
            return Failure(request, tobrimeer::MeasuresAreText(request.format), "format");
        tobrimeer::Picture picture = tobrimeer::DrawPicture(std::move(output), request.format, request.dpi);
        if (picture.error)
            return Failure(request, *picture.error, picture.refusedSetting);
        output = std::move(picture.bytes);
    }

    if (request.saveLegendPath) {
        if (auto error = tobrimeer::SaveLegendFile(*request.saveLegendPath, request.build))
            return Failure(request, *error);
    }
    if (request.outputPath) {
        if (request.besideLegendFile && !request.force && IsNewerThanItsLegend(*request.outputPath, request))
            return Failure(request, tobrimeer::NewerSvgKept(*request.outputPath));
        // A file named by --output is that option's failure.
        if (auto error = tobrimeer::SaveFile(*request.outputPath, output))
            return Failure(request, *error, request.besideLegendFile ? "" : "output");
        // Given a legend file alone, the program says where its SVG went.
        if (request.besideLegendFile)
            warnings += std::string(kProgram) + tobrimeer::WroteBeside(*request.outputPath).english + "\n";
        return {kSuccess, request.json ? tobrimeer::AnswerJson(answer, false) + "\n" : "", warnings};
    }
    if (request.json)
        return {kSuccess, tobrimeer::AnswerJson(answer, !request.measures) + "\n", warnings};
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
        return Failure(parsed.request, *parsed.fileError);
    const Request& request = parsed.request;
    if (request.action == Action::Help)
        return {kSuccess, UsageText(), ""};
    if (request.action == Action::Version)
        return {kSuccess, VersionText(), ""};
    if (request.action == Action::ListSettings)
        return {kSuccess, tobrimeer::SettingsListJson(), ""};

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
