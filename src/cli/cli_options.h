#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/picture_format.h"
#include "legend/engine.h"
#include "legend/legend_form.h"
#include "legend/messages.h"

namespace cli {

enum class Action { Build, Help, Version, ListSettings };

// What the command line asks for: the window's fields as the options left
// them, where the output goes, and whether it is the SVG text or the report.
struct Request {
    Action action = Action::Build;
    legend::LegendForm form = legend::ChosenStartForm();
    std::optional<std::string> outputPath;
    std::optional<std::string> saveLegendPath;
    bool measures = false;
    // The window's check of the real-number fields before the build.
    bool fieldCheck = true;
    // The check of the colours as a reader sees them (contrast, colour blindness).
    bool colourCheck = true;
    // The legend's parts as Inkscape's named layers.
    bool layers = false;
    // The file written: the SVG text, or a picture drawn from it.
    legend::PictureFormat format = legend::PictureFormat::Svg;
    int dpi = legend::kStartDpi;
    // The rows --label and --color were given for, with the option, so that
    // rows the legend does not draw can be said.
    // (The row is the largest there is for one too large to read.)
    std::vector<legend::GivenRow> givenRows;
    // The legend's settings given as options, which the kind may not read.
    std::vector<legend::GivenSetting> givenSettings;
    // Values given in single quotes that reached the program with them (as
    // cmd.exe and PowerShell pass them): the option and the value.
    std::vector<std::pair<std::string, std::string>> quotedValues;
    // A legend file given alone (dropped on the program): its SVG goes
    // beside it, and is said; a newer SVG there is replaced only with force.
    bool besideLegendFile = false;
    bool force = false;
    std::string legendFile;  // the one given alone
    // What the QGIS style gave, and whether to print that.
    std::vector<std::string> importReport;
    bool verbose = false;
};

struct ParseResult {
    Request request;
    std::optional<std::string> usageError;  // what is wrong with the command line
    std::optional<legend::Message> fileError;   // the file of --legend or --qgis-style does not read
};

// The arguments without the program name.
ParseResult ParseArguments(const std::vector<std::string_view>& arguments);

std::string UsageText();
std::string VersionText();

}  // namespace cli
