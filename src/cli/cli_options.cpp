#include "cli/cli_options.h"

#include <array>
#include <algorithm>
#include <charconv>

#include "legend/engine.h"

namespace cli {
namespace {

// When an option takes effect: the files first, whatever their place (the
// legend file, then the QGIS style), then the others in their order. An
// answer ends the command line and reads no file.
enum class Stage { LegendFile, QgisStyle, Options, Answer };

struct Option;
using Apply = std::optional<std::string> (*)(Request&, const Option&, std::string_view value);

// One option: its names, the name of its value (empty for a flag), its
// help, its stage and what it does to the request. The options of the
// legend's settings come from the settings' table.
struct Option {
    std::string name;
    std::string_view shortName;
    std::string valueName;
    std::string help;
    Stage stage;
    Apply apply;
    const tobrimeer::SettingEntry* setting = nullptr;  // a setting's option; a choice when it has names

    bool TakesValue() const { return !valueName.empty(); }
    // A setting's help is made from its table when the help is shown, not
    // at every start.
    std::string Help() const
    {
        return setting ? tobrimeer::SettingHelp(setting->key) : help;
    }
};

// Only a text of lines (a title, a description, a label) may hold line breaks.
std::optional<std::string> CheckText(std::string_view value, bool lines)
{
    if (!lines && value.find_first_of("\r\n") != std::string_view::npos)
        return std::string("a TEXT cannot hold a line break");
    if (!tobrimeer::IsLegendText(value))
        return std::string("a TEXT must be UTF-8 text without control characters");
    return std::nullopt;
}

// A flag given alone, or as --flag=yes or --flag=no (checked before).
bool FlagOn(std::string_view value)
{
    return value.empty() || value == "true" || value == tobrimeer::FlagText(true);
}

// A value in single quotes that the shell left on it: 'x', as bash would
// have taken them away. (A colour's own check says it for colours.)
void NoteStrayQuotes(Request& request, const Option& option, std::string_view text, std::string_view given)
{
    if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'')
        request.build.quotedValues.emplace_back(option.name, std::string(given));
}

std::optional<std::string> SetSetting(Request& request, const Option& option, std::string_view value)
{
    if (!option.setting->quotesChecked)
        NoteStrayQuotes(request, option, value, value);
    request.build.givenSettings.emplace_back(option.setting->key);
    if (option.setting->flag) {
        request.build.Set(option.setting->key, std::string(tobrimeer::FlagText(FlagOn(value))));
        return std::nullopt;
    }
    if (auto error = CheckText(value, option.setting->lines))
        return error;
    request.build.Set(option.setting->key, std::string(value));
    return std::nullopt;
}

// The item of a choice setting, found by the option's name.
std::optional<std::string> SetChoice(Request& request, const Option& option, std::string_view value)
{
    const tobrimeer::SettingEntry& choice = *option.setting;
    if (std::find(choice.names.begin(), choice.names.end(), value) != choice.names.end()) {
        request.build.Set(choice.key, std::string(value));
        return std::nullopt;
    }
    return "unknown " + std::string(choice.itemNoun) + " '" + std::string(value) + "' (" +
           tobrimeer::EnglishOrList(choice.names) + ")";
}

// A scale denominator above 0, written alone or after "1:".
std::optional<double> MapScaleOf(std::string_view text)
{
    if (text.starts_with("1:"))
        text.remove_prefix(2);
    const auto scale = tobrimeer::ReadReal(text);
    return scale && *scale > 0 && *scale < 1e12 ? scale : std::nullopt;
}

std::optional<std::string> CheckMapScale(Request&, const Option&, std::string_view value)
{
    if (MapScaleOf(value))
        return std::nullopt;
    return "'" + std::string(value) + "' is not a map scale (a number above 0, as 25000 or 1:25000)";
}

// "K=TEXT" into grid column `column`, row K. Rows beyond the largest
// category count a build accepts can never be drawn, so they are not kept.
// Rows the grid did not have yet start as every new row does, so that a
// cell given for row 8 leaves row 7 and the other cell of row 8 as they
// would be without it.
enum class Cell { kLabel, kColour };

template <Cell column>
std::optional<std::string> SetCell(Request& request, const Option& option, std::string_view value)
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
    if (auto textError = CheckText(value.substr(equals + 1), column == Cell::kLabel))
        return textError;
    if (column != Cell::kColour)
        NoteStrayQuotes(request, option, value.substr(equals + 1), value);
    request.build.givenRows.push_back({option.name, error == std::errc() ? row : ~0ULL, std::string(k)});
    if (error == std::errc() && row <= static_cast<unsigned long long>(tobrimeer::MaxCategories())) {
        std::vector<tobrimeer::Row>& rows = request.build.rows;
        while (rows.size() < row)
            rows.push_back(tobrimeer::StartRow(static_cast<int>(rows.size() + 1)));
        tobrimeer::Row& cells = rows[row - 1];
        (column == Cell::kLabel ? cells.label : cells.colour) = std::string(value.substr(equals + 1));
    }
    return std::nullopt;
}

std::optional<std::string> SetOutput(Request& request, const Option&, std::string_view value)
{
    if (value.empty())
        return std::string("the output file name is empty");
    request.outputPath = std::string(value);
    request.besideLegendFile = false;  // an output of the user's own: written as any other
    return std::nullopt;
}

std::optional<std::string> SetForce(Request& request, const Option&, std::string_view value)
{
    request.force = FlagOn(value);
    return std::nullopt;
}

std::optional<std::string> SetSaveLegend(Request& request, const Option&, std::string_view value)
{
    if (value.empty())
        return std::string("the legend file name is empty");
    request.saveLegendPath = std::string(value);
    return std::nullopt;
}

// --legend and --qgis-style are read before the other options (see
// ParseArguments); in their place only their names are checked.
std::optional<std::string> CheckLegendName(Request&, const Option&, std::string_view value)
{
    if (value.empty())
        return std::string("the legend file name is empty");
    return std::nullopt;
}

std::optional<std::string> CheckStyleName(Request&, const Option&, std::string_view value)
{
    if (value.empty())
        return std::string("the style file name is empty");
    return std::nullopt;
}

std::optional<std::string> Nothing(Request&, const Option&, std::string_view)
{
    return std::nullopt;
}

std::optional<std::string> SetVerbose(Request& request, const Option&, std::string_view value)
{
    request.verbose = FlagOn(value);
    return std::nullopt;
}

std::optional<std::string> SetMeasures(Request& request, const Option&, std::string_view value)
{
    request.measures = FlagOn(value);
    return std::nullopt;
}

std::optional<std::string> SetJson(Request& request, const Option&, std::string_view value)
{
    request.json = FlagOn(value);
    return std::nullopt;
}

std::optional<std::string> SetFormat(Request& request, const Option&, std::string_view value)
{
    if (const tobrimeer::PictureFormatEntry* format = tobrimeer::PictureFormatNamed(value)) {
        request.format = std::string(format->name);
        return std::nullopt;
    }
    std::vector<std::string_view> names;
    for (const tobrimeer::PictureFormatEntry& entry : tobrimeer::PictureFormats())
        names.push_back(entry.name);
    return "unknown format '" + std::string(value) + "' (" + tobrimeer::EnglishOrList(names) + ")";
}

std::optional<std::string> SetDpi(Request& request, const Option&, std::string_view value)
{
    if (const auto dpi = tobrimeer::ReadDpi(value)) {
        request.dpi = *dpi;
        return std::nullopt;
    }
    const tobrimeer::DpiRange range = tobrimeer::PictureDpi();
    return "'" + std::string(value) + "' is not a whole number of dots per inch from " + std::to_string(range.least) +
           " to " + std::to_string(range.most);
}

std::optional<std::string> SetLayers(Request& request, const Option&, std::string_view value)
{
    request.build.layers = FlagOn(value);
    return std::nullopt;
}

std::optional<std::string> SkipColourCheck(Request& request, const Option&, std::string_view value)
{
    request.build.colourCheck = !FlagOn(value);
    return std::nullopt;
}

std::optional<std::string> SkipFieldCheck(Request& request, const Option&, std::string_view value)
{
    request.build.fieldCheck = !FlagOn(value);
    return std::nullopt;
}

template <Action action>
std::optional<std::string> SetAction(Request& request, const Option&, std::string_view)
{
    request.action = action;
    return std::nullopt;
}

Option Plain(std::string_view name, std::string_view shortName, std::string_view valueName, std::string_view help,
             Stage stage, Apply apply)
{
    return {std::string(name), shortName, std::string(valueName), std::string(help), stage, apply};
}

// Every option in the order of the help: the diagram, the legend's
// settings, the grid's cells, then files, output and answers.
std::vector<Option> MakeOptions()
{
    std::vector<Option> options;
    for (const tobrimeer::SettingEntry& setting : tobrimeer::Settings()) {
        const bool choice = !setting.names.empty();
        options.push_back({"--" + std::string(setting.key), "",
                           choice ? tobrimeer::ChoiceValueName(setting) : std::string(setting.valueName), {},
                           Stage::Options, choice ? SetChoice : SetSetting, &setting});
    }
    const std::array rest = {
        Plain("--label", "", "K=TEXT", "label of category K (default \"Label K\")", Stage::Options,
              SetCell<Cell::kLabel>),
        Plain("--color", "", "K=TEXT", "colour of category K (default the six standard colours, then a palette)",
              Stage::Options, SetCell<Cell::kColour>),
        Plain("--legend", "", "FILE", "read the legend file FILE first; the other options apply on top of it",
              Stage::LegendFile, CheckLegendName),
        Plain("--save-legend", "", "FILE", "also write the legend's settings, after all options, to FILE",
              Stage::Options, SetSaveLegend),
        Plain("--qgis-style", "", "FILE",
              "take categories, labels, colours and the size rule from a QGIS layer style (.qml) or project (.qgs, "
              ".qgz); applied after --legend, before the other options",
              Stage::QgisStyle, CheckStyleName),
        Plain("--qgis-layer", "", "NAME|ID",
              "the layer of a project to read, when it has several with a legend: its name, or its id where "
              "names repeat; for a style file, the name of its layer, the title when the style gives none",
              Stage::QgisStyle, Nothing),
        Plain("--map-scale", "", "N",
              "the scale denominator of the map the legend goes with (25000 or 1:25000): QGIS sizes in map units "
              "(metres) become points at that scale",
              Stage::QgisStyle, CheckMapScale),
        Plain("--verbose", "", "", "print what was taken from the QGIS style, and what not, on standard error",
              Stage::Options, SetVerbose),
        Plain("--output", "-o", "FILE", "write FILE instead of standard output (replaced atomically)",
              Stage::Options, SetOutput),
        Plain("--format", "", "svg|png|pdf",
              "the file written: the SVG code, a PNG picture at --dpi, or a PDF page of the legend's size with its "
              "texts as text (default svg)",
              Stage::Options, SetFormat),
        Plain("--dpi", "", "N", "dots per inch of a PNG, 36 to 2400 (default 300)", Stage::Options, SetDpi),
        Plain("--layers", "", "",
              "the legend's parts (frame, title, symbols, key) as groups that Inkscape shows as named layers, each "
              "with a stable id",
              Stage::Options, SetLayers),
        Plain("--force", "", "",
              "given a legend file first (FILE.tobrimeer, as a file dropped on the program), replace FILE.svg "
              "even when it is newer than the legend file",
              Stage::Options, SetForce),
        Plain("--measures", "", "", "print the measures report instead of the SVG text", Stage::Options,
              SetMeasures),
        Plain("--json", "", "",
              "answer with one JSON object on standard output, for programs: the SVG text (unless --output "
              "writes it), the warnings and the measures report, or the error and the key of the setting it is "
              "about, the error also as standard error's last line; each message also as its id and values",
              Stage::Options, SetJson),
        Plain("--no-field-check", "", "",
              "pass --size, --width, --max and --bar-width to the build as given, without the window's check of a "
              "positive real number (commas become points there)",
              Stage::Options, SkipFieldCheck),
        Plain("--no-colour-check", "", "",
              "say nothing of key boxes that fade into the frame or of neighbouring categories a colour-blind "
              "reader cannot tell apart",
              Stage::Options, SkipColourCheck),
        Plain("--list-settings", "", "", "print every setting with its default, choices and help as JSON, and exit",
              Stage::Answer, SetAction<Action::ListSettings>),
        Plain("--help", "-h", "", "show this help and exit", Stage::Answer, SetAction<Action::Help>),
        Plain("--version", "", "", "show the version and exit", Stage::Answer, SetAction<Action::Version>),
    };
    options.insert(options.end(), rest.begin(), rest.end());
    return options;
}

const std::vector<Option>& Options()
{
    static const std::vector<Option> options = MakeOptions();
    return options;
}

const Option* FindOption(std::string_view name)
{
    for (const Option& option : Options()) {
        if (name == option.name || (!option.shortName.empty() && name == option.shortName))
            return &option;
    }
    return nullptr;
}

// Runs `visit` on each option and its value, in order, up to the first
// answer; stops at the first error it or the command line gives.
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
            // A flag may say yes or no, so that a script can switch off what a file switched on.
            const bool yesOrNo = *inlineValue == "yes" || *inlineValue == "no" || *inlineValue == "true" ||
                                 *inlineValue == "false";
            if (option->stage == Stage::Answer || !yesOrNo)
                return "option '" + std::string(name) + "' takes no value" +
                       (option->stage == Stage::Answer ? "" : " but =yes or =no");
            value = *inlineValue;
        }
        if (auto error = visit(*option, value))
            return "option '" + std::string(name) + "': " + *error;
        if (option->stage == Stage::Answer)
            break;
    }
    return std::nullopt;
}

}  // namespace

namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

bool IsLegendFileName(std::string_view argument)
{
    return !argument.starts_with('-') && argument.size() > tobrimeer::LegendFileExtension().size() &&
           EqualIgnoringCase(argument.substr(argument.size() - tobrimeer::LegendFileExtension().size()),
                             tobrimeer::LegendFileExtension());
}

// What Windows users type for help; and a legend file first, as a file
// dropped on the program gives it: its legend, into the SVG beside it (the
// options after it apply as usual).
std::vector<std::string_view> AsOptions(const std::vector<std::string_view>& arguments, Request& request)
{
    std::vector<std::string_view> options;
    if (!arguments.empty() && IsLegendFileName(arguments.front())) {
        const std::string_view file = arguments.front();
        request.besideLegendFile = true;
        request.legendFile = std::string(file);
        request.outputPath = std::string(file.substr(0, file.size() - tobrimeer::LegendFileExtension().size())) + ".svg";
        options = {"--legend", file};
    }
    for (size_t i = request.besideLegendFile ? 1 : 0; i < arguments.size(); ++i)
        options.push_back(arguments[i] == "/?" || arguments[i] == "-?" ? std::string_view("--help") : arguments[i]);
    return options;
}

}  // namespace

tobrimeer::Request StartBuild()
{
    tobrimeer::Request build = tobrimeer::StartRequest();
    build.fieldCheck = true;
    build.measures = false;
    return build;
}

ParseResult ParseArguments(const std::vector<std::string_view>& given)
{
    ParseResult result;
    Request& request = result.request;
    const std::vector<std::string_view> arguments = AsOptions(given, request);

    // The legend file comes first, then the QGIS style, wherever they stand;
    // the last one given counts. Their names are checked now.
    std::optional<std::string_view> legendFile, qgisStyle, qgisLayer;
    double mapScale = 0;
    bool answersOnly = false;
    result.usageError = ForEachOption(arguments, [&](const Option& option, std::string_view value) {
        switch (option.stage) {
        case Stage::LegendFile: legendFile = value; break;
        case Stage::QgisStyle:
            if (option.name == "--map-scale")
                mapScale = MapScaleOf(value).value_or(0);
            else
                (option.name == "--qgis-layer" ? qgisLayer : qgisStyle) = value;
            break;
        case Stage::Answer: answersOnly = true; break;
        case Stage::Options:
            // A file that does not read answers in JSON too, when asked.
            return option.apply == SetJson ? option.apply(request, option, value) : std::optional<std::string>();
        }
        return option.apply(request, option, value);
    });
    // An answer reads no file: it is given whatever the other options say.
    if (result.usageError || answersOnly)
        return result;
    if (legendFile) {
        if ((result.fileError = tobrimeer::ReadLegendFile(std::string(*legendFile), request.build)))
            return result;
    }
    if (qgisStyle) {
        const auto layer = qgisLayer ? std::optional<std::string>(*qgisLayer) : std::nullopt;
        tobrimeer::Import import = tobrimeer::ImportQgisStyle(std::string(*qgisStyle), layer, mapScale, request.build);
        if ((result.fileError = std::move(import.error)))
            return result;
        for (const tobrimeer::Message& note : import.report)
            request.importReport.push_back(note.english);
    }
    result.usageError = ForEachOption(arguments, [&](const Option& option, std::string_view value) {
        return option.stage == Stage::Options ? option.apply(request, option, value) : std::optional<std::string>();
    });
    // The report is made only when it is printed (a JSON answer holds it too).
    request.build.measures = request.measures || request.json;
    // A legend file given alone: its picture goes beside it under the format's extension.
    if (request.besideLegendFile && request.outputPath && request.format != "svg") {
        const tobrimeer::PictureFormatEntry* format = tobrimeer::PictureFormatNamed(request.format);
        std::string& path = *request.outputPath;
        path.replace(path.size() - tobrimeer::PictureFormatNamed("svg")->extension.size(), std::string::npos,
                     format->extension);
    }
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

// Examples quoted as the system's shell wants them: cmd.exe and PowerShell
// take double quotes, POSIX shells single ones.
std::string ExamplesText()
{
#ifdef _WIN32
    constexpr char q = '"';
    const std::string program = "tobrimeer-cli.exe";
#else
    constexpr char q = '\'';
    const std::string program = "tobrimeer-cli";
#endif
    const auto quoted = [&](std::string_view text) { return q + std::string(text) + q; };
    return "\nExamples:\n  " + program + " --type circles --values nice --max 12000 --suffix " + quoted(" ha") +
           " -o circles.svg\n  " + program + " --title " + quoted("Land use 2024") + " --label 1=" +
           quoted("Arable land") + " --color 1=" + quoted("#e6c86e") + " -o land.svg\n  " + program +
           " land.tobrimeer\n";
}

std::string UsageText()
{
    // Names and values in a column wide enough for most; a longer one gets
    // its help on the next line.
    constexpr size_t kHelpColumn = 26;
    std::string text =
        "Usage: tobrimeer-cli [OPTION]...\n"
        "       tobrimeer-cli FILE.tobrimeer [OPTION]...   (the legend file's SVG into FILE.svg)\n"
        "Write the SVG code of a map legend, exactly as the Tobrimeer window builds it.\n"
        "Options start from the window's start values; a later repeat of an option wins.\n\n";
    for (const Option& option : Options()) {
        std::string names = option.shortName.empty() ? "      " : "  " + std::string(option.shortName) + ", ";
        names += option.name;
        if (option.TakesValue())
            names += " " + std::string(option.valueName);
        text += names;
        text += names.size() + 2 <= kHelpColumn ? std::string(kHelpColumn - names.size(), ' ')
                                                : "\n" + std::string(kHelpColumn, ' ');
        text += Wrapped(option.Help(), kHelpColumn) + "\n";
    }
    text += ExamplesText();
    text += "\nExit status: 0 done, 1 the build or the output failed, 2 the command line is wrong.\n";
    return text;
}

std::string VersionText()
{
    return std::string("tobrimeer-cli ") + TOBRIMEER_VERSION + "\n";
}

}  // namespace cli
