#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "legend/engine.h"

namespace cli {

enum class Action { Build, Help, Version, ListSettings };

// The command line's start: a new legend's settings, the window's field
// check on, the measures report only when asked for.
tobrimeer::Request StartBuild();

// What the command line asks for: the engine's request as the options left
// it, where the output goes, and whether it is the SVG text, the report or
// a JSON answer.
struct Request {
    Action action = Action::Build;
    // The legend's settings and rows; the window's check of the real-number
    // fields before the build. Also the rows --label and --color were given
    // for (the row is the largest there is for one too large to read), the
    // settings given as options, which the kind may not read, and the values
    // given in single quotes that reached the program with them (as cmd.exe
    // and PowerShell pass them).
    tobrimeer::Request build = StartBuild();
    std::optional<std::string> outputPath;
    std::optional<std::string> saveLegendPath;
    bool measures = false;
    // One JSON object answers, for programs (--json).
    bool json = false;
    // The file written: the SVG text, or a picture drawn from it (by the
    // format's name), at dpi for a PNG.
    std::string format = "svg";
    int dpi = tobrimeer::PictureDpi().start;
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
    std::optional<tobrimeer::Message> fileError;   // the file of --legend or --qgis-style does not read
};

// The arguments without the program name.
ParseResult ParseArguments(const std::vector<std::string_view>& arguments);

std::string UsageText();
std::string VersionText();

}  // namespace cli
