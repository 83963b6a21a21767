#include "cli/cli_options.h"

#include <array>
#include <algorithm>
#include <charconv>

#include "legend/legend_file.h"
#include "legend/qgis_style.h"
#include "legend/parameters.h"
#include "legend/xml_escape.h"

namespace cli {
namespace {

using legend::Field;

using Apply = std::optional<std::string> (*)(Request&, std::string_view value);

// One option: its names, the name of its value (empty for a flag), its
// line of help, and what it does to the request.
struct Option {
    std::string_view name;
    std::string_view shortName;
    std::string_view valueName;
    std::string_view help;
    Apply apply;

    bool TakesValue() const { return !valueName.empty(); }
};

std::optional<std::string> CheckText(std::string_view value)
{
    if (value.find_first_of("\r\n") != std::string_view::npos)
        return std::string("a TEXT cannot hold a line break");
    if (!legend::IsXmlText(value))
        return std::string("a TEXT must be UTF-8 text without control characters");
    return std::nullopt;
}

template <Field field>
std::optional<std::string> SetField(Request& request, std::string_view value)
{
    if (auto error = CheckText(value))
        return error;
    request.form.Text(field) = std::string(value);
    return std::nullopt;
}

std::optional<std::string> SetType(Request& request, std::string_view value)
{
    const auto& names = legend::kDiagramTypeNames;
    if (const auto found = std::find(names.begin(), names.end(), value); found != names.end()) {
        request.form.diagramType = static_cast<int>(found - names.begin());
        return std::nullopt;
    }
    return "unknown diagram type '" + std::string(value) + "' (pie, pie-circles, circles or bar)";
}

std::optional<std::string> SetCircles(Request& request, std::string_view value)
{
    const auto& names = legend::kCirclePositionNames;
    if (const auto found = std::find(names.begin(), names.end(), value); found != names.end()) {
        request.form.circlePositions = static_cast<int>(found - names.begin());
        return std::nullopt;
    }
    return "unknown circle position '" + std::string(value) + "' (overlapping or separate)";
}

// "K=TEXT" into grid column `column`, row K. Rows beyond the largest
// category count a build accepts can never be drawn, so they are not kept.
template <int column>
std::optional<std::string> SetCell(Request& request, std::string_view value)
{
    const size_t equals = value.find('=');
    if (equals == std::string_view::npos)
        return "'" + std::string(value) + "' is not of the form K=TEXT";
    const std::string_view k = value.substr(0, equals);
    unsigned long long row = 0;
    const auto [end, error] = std::from_chars(k.data(), k.data() + k.size(), row);
    const bool allDigits = !k.empty() && end == k.data() + k.size() && k.find_first_not_of("0123456789") == k.npos;
    if (!allDigits || (error == std::errc() && row == 0))
        return "row '" + std::string(k) + "' is not a whole number of at least 1";
    if (auto textError = CheckText(value.substr(equals + 1)))
        return textError;
    if (error == std::errc() && row <= static_cast<unsigned long long>(legend::kMaxCategories))
        request.form.grid.SetCell(column, static_cast<int>(row), std::string(value.substr(equals + 1)));
    return std::nullopt;
}

std::optional<std::string> SetOutput(Request& request, std::string_view value)
{
    if (value.empty())
        return std::string("the output file name is empty");
    request.outputPath = std::string(value);
    return std::nullopt;
}

std::optional<std::string> SetSaveLegend(Request& request, std::string_view value)
{
    if (value.empty())
        return std::string("the legend file name is empty");
    request.saveLegendPath = std::string(value);
    return std::nullopt;
}

// --legend is read before every other option; here it is only checked.
std::optional<std::string> SkipLegend(Request&, std::string_view value)
{
    if (value.empty())
        return std::string("the legend file name is empty");
    return std::nullopt;
}

// --qgis-style and --qgis-layer are read after the legend file, before
// the other options; here they are only checked.
std::optional<std::string> SkipQgisStyle(Request&, std::string_view value)
{
    if (value.empty())
        return std::string("the style file name is empty");
    return std::nullopt;
}

std::optional<std::string> SkipQgisLayer(Request&, std::string_view)
{
    return std::nullopt;
}

std::optional<std::string> SetVerbose(Request& request, std::string_view)
{
    request.verbose = true;
    return std::nullopt;
}

std::optional<std::string> SetFit(Request& request, std::string_view)
{
    request.form.Text(Field::FitWidth) = legend::kYes;
    return std::nullopt;
}

std::optional<std::string> SetMeasures(Request& request, std::string_view)
{
    request.measures = true;
    return std::nullopt;
}

std::optional<std::string> SkipFieldCheck(Request& request, std::string_view)
{
    request.fieldCheck = false;
    return std::nullopt;
}

std::optional<std::string> SetHelp(Request& request, std::string_view)
{
    request.action = Action::Help;
    return std::nullopt;
}

std::optional<std::string> SetVersion(Request& request, std::string_view)
{
    request.action = Action::Version;
    return std::nullopt;
}

constexpr std::array kOptions = {
    Option{"--type", "", "pie|pie-circles|circles|bar", "diagram type (default pie)", SetType},
    Option{"--circles", "", "overlapping|separate", "circle positions (default overlapping)", SetCircles},
    Option{"--title", "", "TEXT", "legend title (default \"Legend\")", SetField<Field::EditLegendaTitel>},
    Option{"--description1", "", "TEXT", "first line of description (default \"Description 1\")",
           SetField<Field::EditOmschrijving1>},
    Option{"--description2", "", "TEXT", "second line of description (default \"Description 2\")",
           SetField<Field::EditOmschrijving2>},
    Option{"--width", "", "TEXT", "legend width in points (default 160)", SetField<Field::EditPaginaBreedte>},
    Option{"--size", "", "TEXT", "radius of pie or circle, or height of bars, in points (default 42)",
           SetField<Field::EditStraal>},
    Option{"--categories", "", "TEXT", "number of categories (default 6)", SetField<Field::EditParten>},
    Option{"--max", "", "TEXT", "maximal value (default 100)", SetField<Field::EditMaxWaarde>},
    Option{"--circle-color", "", "TEXT", "fill colour of the circle chart (default Red)",
           SetField<Field::EditCirkelKleur>},
    Option{"--bar-width", "", "TEXT", "bar width in points (default 14.173)", SetField<Field::EditStaafBreedte>},
    Option{"--label", "", "K=TEXT", "label of category K (default \"Label K\" for K <= 6)",
           SetCell<legend::CategoryGrid::kLabel>},
    Option{"--color", "", "K=TEXT", "colour of category K (default the six standard colours)",
           SetCell<legend::CategoryGrid::kColour>},
    Option{"--values", "", "fixed|nice|LIST",
           "values of the size circles and the bar scale: the maximal value and its half, fifth and tenth; "
           "four round values; or 1 to 8 values separated by ; or blanks (default fixed)",
           SetField<Field::Values>},
    Option{"--scaling", "", "area|flannery|linear|E",
           "radius of value v: size x (v / max)^E, E 0.5, 0.5716, 1 or given (0 < E <= 2) (default area)",
           SetField<Field::Scaling>},
    Option{"--min-value", "", "TEXT", "minimal value of a size rule with a floor (default 0: none)",
           SetField<Field::MinValue>},
    Option{"--min-size", "", "TEXT", "radius of the minimal value in points (default 0: none)",
           SetField<Field::MinSize>},
    Option{"--decimals", "", "N", "value labels with N decimals, 0 to 15 (default 6 significant digits)",
           SetField<Field::Decimals>},
    Option{"--thousands", "", "TEXT", "text between groups of three digits (default none)",
           SetField<Field::Thousands>},
    Option{"--decimal-mark", "", "TEXT", "text in place of the decimal point (default .)",
           SetField<Field::DecimalMark>},
    Option{"--prefix", "", "TEXT", "text before every value label (default none)", SetField<Field::Prefix>},
    Option{"--suffix", "", "TEXT", "text after every value label (default none)", SetField<Field::Suffix>},
    Option{"--fit", "", "",
           "make the legend as wide as its contents plus the margin (the width is then not used); without it, "
           "contents beyond the width are a warning",
           SetFit},
    Option{"--font", "", "FAMILY", "font family of every text (default Arial)", SetField<Field::Font>},
    Option{"--title-size", "", "N", "font size of the title in points (default 14)", SetField<Field::TitleSize>},
    Option{"--description-size", "", "N", "font size of the descriptions in points (default 12)",
           SetField<Field::DescriptionSize>},
    Option{"--label-size", "", "N", "font size of the category and value labels in points (default 10)",
           SetField<Field::LabelSize>},
    Option{"--legend", "", "FILE", "read the legend file FILE first; the other options apply on top of it",
           SkipLegend},
    Option{"--save-legend", "", "FILE", "also write the legend's settings, after all options, to FILE",
           SetSaveLegend},
    Option{"--qgis-style", "", "FILE",
           "take categories, labels, colours and the size rule from a QGIS layer style (.qml) or project (.qgs, "
           ".qgz); applied after --legend, before the other options",
           SkipQgisStyle},
    Option{"--qgis-layer", "", "NAME", "the layer of a project to read, when it has several with a legend",
           SkipQgisLayer},
    Option{"--verbose", "", "", "print what was taken from the QGIS style, and what not, on standard error",
           SetVerbose},
    Option{"--output", "-o", "FILE", "write FILE instead of standard output (replaced atomically)", SetOutput},
    Option{"--measures", "", "", "print the measures report instead of the SVG text", SetMeasures},
    Option{"--no-field-check", "", "",
           "pass --size, --width, --max and --bar-width to the build as given, without the window's check of a "
           "positive real number (commas become points there)",
           SkipFieldCheck},
    Option{"--help", "-h", "", "show this help and exit", SetHelp},
    Option{"--version", "", "", "show the version and exit", SetVersion},
};

const Option* FindOption(std::string_view name)
{
    for (const Option& option : kOptions) {
        if (name == option.name || (!option.shortName.empty() && name == option.shortName))
            return &option;
    }
    return nullptr;
}

bool EndsTheCommandLine(const Option& option)
{
    return option.apply == SetHelp || option.apply == SetVersion;
}

// Runs `visit` on each option and its value, in order, up to --help or
// --version; stops at the first error it or the command line gives.
template <typename Visit>
std::optional<std::string> ForEachOption(const std::vector<std::string_view>& arguments, Visit visit)
{
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string_view name = arguments[i];
        std::optional<std::string_view> inlineValue;
        if (name.starts_with("--")) {
            if (const size_t equals = name.find('='); equals != std::string_view::npos) {
                inlineValue = name.substr(equals + 1);
                name = name.substr(0, equals);
            }
        }
        const Option* option = FindOption(name);
        if (!option)
            return "unknown option '" + std::string(arguments[i]) + "'";
        std::string_view value;
        if (option->TakesValue()) {
            if (inlineValue)
                value = *inlineValue;
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            else
                return "option '" + std::string(name) + "' needs a value";
        } else if (inlineValue) {
            return "option '" + std::string(name) + "' takes no value";
        }
        if (auto error = visit(*option, value))
            return "option '" + std::string(name) + "': " + *error;
        if (EndsTheCommandLine(*option))
            break;
    }
    return std::nullopt;
}

}  // namespace

ParseResult ParseArguments(const std::vector<std::string_view>& arguments)
{
    ParseResult result;
    Request& request = result.request;
    // The circle chart of the window always has a position selected.
    request.form.circlePositions = legend::kOverlapping;

    // The legend file comes first, then the QGIS style, wherever they stand;
    // the last one given counts.
    std::optional<std::string_view> legendFile, qgisStyle, qgisLayer;
    bool answersOnly = false;
    result.usageError = ForEachOption(arguments, [&](const Option& option, std::string_view value) {
        if (option.apply == SkipLegend)
            legendFile = value;
        if (option.apply == SkipQgisStyle)
            qgisStyle = value;
        if (option.apply == SkipQgisLayer)
            qgisLayer = value;
        answersOnly = answersOnly || EndsTheCommandLine(option);
        // The files are read before the other options: check their names now.
        const bool readFirst = option.apply == SkipLegend || option.apply == SkipQgisStyle;
        return readFirst ? option.apply(request, value) : std::optional<std::string>();
    });
    if (result.usageError)
        return result;
    if (legendFile && !answersOnly) {
        auto file = legend::ReadLegendFile(std::string(*legendFile));
        if (auto* error = std::get_if<legend::LegendFileError>(&file)) {
            result.fileError = error->message;
            return result;
        }
        request.form = std::get<legend::LegendForm>(std::move(file));
    }
    if (qgisStyle && !answersOnly) {
        try {
            const auto layer = qgisLayer ? std::optional<std::string>(*qgisLayer) : std::nullopt;
            const legend::QgisLegend style = legend::ReadQgisStyle(std::string(*qgisStyle), layer);
            legend::ApplyQgisLegend(style, request.form);
            request.importReport = style.report;
        } catch (const legend::LegendError& error) {
            result.fileError = error.what();
            return result;
        }
    }
    result.usageError = ForEachOption(
        arguments, [&](const Option& option, std::string_view value) { return option.apply(request, value); });
    return result;
}

// Help text broken at blanks so that no line runs past 79 columns; lines
// after the first start at `indent`.
std::string Wrapped(std::string_view help, size_t indent)
{
    constexpr size_t kWidth = 79;
    std::string out;
    size_t column = indent;
    while (!help.empty()) {
        const size_t end = std::min(help.find(' '), help.size());
        const std::string_view word = help.substr(0, end);
        if (column > indent && column + 1 + word.size() > kWidth) {
            out += "\n" + std::string(indent, ' ');
            column = indent;
        } else if (column > indent) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        help.remove_prefix(std::min(end + 1, help.size()));
    }
    return out;
}

std::string UsageText()
{
    // Names and values in a column wide enough for most; a longer one gets
    // its help on the next line.
    constexpr size_t kHelpColumn = 26;
    std::string text =
        "Usage: tobrimeer-cli [OPTION]...\n"
        "Write the SVG code of a map legend, exactly as the Tobrimeer window builds it.\n"
        "Options start from the window's start values; a later repeat of an option wins.\n\n";
    for (const Option& option : kOptions) {
        std::string names = option.shortName.empty() ? "      " : "  " + std::string(option.shortName) + ", ";
        names += option.name;
        if (option.TakesValue())
            names += " " + std::string(option.valueName);
        text += names;
        text += names.size() + 2 <= kHelpColumn ? std::string(kHelpColumn - names.size(), ' ')
                                                : "\n" + std::string(kHelpColumn, ' ');
        text += Wrapped(option.help, kHelpColumn) + "\n";
    }
    text += "\nExit status: 0 done, 1 the build or the output failed, 2 the command line is wrong.\n";
    return text;
}

std::string VersionText()
{
    return std::string("tobrimeer-cli ") + TOBRIMEER_VERSION + "\n";
}

}  // namespace cli
