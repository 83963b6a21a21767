#pragma once

// The engine's door: a request (a legend's settings by their keys, the
// category grid's rows, the fonts to measure with, options) in, one answer
// (the SVG text, the warnings, the measures report, the refused setting by
// its key) out. Messages come as their English text and as data to
// translate (an id and its values). Standard C++ only; nothing throws
// across it but std::bad_alloc. The implementation is in src/door.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tobrimeer {

// A message: its English text (no full stop added), and for a caller that
// translates it, its id (the English text with %1, %2 ... where its values
// go; empty for a text that stands as it is) and those values.
struct Message {
    std::string english;
    std::string id;
    std::vector<Message> values;
    // A measure's line: its last value is a figure written with a decimal
    // point, which a translation writes with the mark of its language.
    bool figure = false;
};

// The English text with the full stop an error display adds.
std::string WithFullStop(const Message& message);
// The message with every text it shortened whole again (a warning's
// tooltip names each whole).
Message Whole(const Message& message);

// One row of the category grid: category k is rows[k - 1].
struct Row {
    std::string label;
    std::string colour;
    // The class's own symbol by its legend file's row keys ("outline-width",
    // "outline-color", "line-width", "pattern", "background"); none: the
    // key draws it as every class.
    std::vector<std::pair<std::string, std::string>> symbol = {};
};

// What measures the legend's texts.
enum class Fonts {
    kMachine,    // the fonts installed on this machine (loaded when first needed)
    kEstimated,  // no font: widths never below what the default family draws
    kFixed,      // each character half an em: for results that must not depend on the machine
};

// A row given by its number (--label K=...), said when the legend does not
// draw row K.
struct GivenRow {
    std::string option;  // as given: "--label"
    unsigned long long row;
    std::string rowText;  // K as typed
};

struct Request {
    // Every setting by its legend-file key ("type", "title", "size" ...) and
    // its text; a key not given keeps the text a new legend starts with.
    std::vector<std::pair<std::string, std::string>> settings;
    std::vector<Row> rows;
    Fonts fonts = Fonts::kMachine;
    // The real-number settings are checked as the window checks a typed
    // field: commas become points, and a text that is no positive number
    // is refused.
    bool fieldCheck = false;
    // Whether the answer holds the measures report.
    bool measures = true;
    std::vector<GivenRow> givenRows;
    // Keys of settings given by name: one the legend's kind does not read is said.
    std::vector<std::string> givenSettings;
    // Values given with the quotes of a shell that did not take them (option, value).
    std::vector<std::pair<std::string, std::string>> quotedValues;
    // Whether the colours are checked as a reader sees them: key boxes that
    // fade into the frame, neighbouring categories a colour-blind reader
    // cannot tell apart.
    bool colourCheck = true;
    // The legend's parts as named layers (Inkscape's) with stable ids.
    bool layers = false;
    // The real-number settings read a comma as the decimal point, after
    // numbers grouped by the legend's own separator lost it ("1,500" with
    // "." between groups is 1.5), as the window's fields are typed.
    bool decimalCommas = false;
    // The legend file the settings came from (ReadLegendFile names it): a
    // setting it gave, and no option over it, is refused as the file's.
    std::string legendFile;

    // The text of a setting, and its change (a key not there is added).
    const std::string* Find(std::string_view key) const;
    void Set(std::string_view key, std::string text);
};

// What a completed build stored of its legend (its height, its object's
// size, the marks it drew), which a measures report asked for later reads.
struct StoredBuild;

struct Answer {
    // The SVG text; none when the build stopped before it wrote it, the
    // part written before when it stopped inside the body.
    std::optional<std::string> svg;
    std::vector<Message> warnings;
    std::vector<Message> measures;
    std::optional<Message> measuresError;
    std::optional<Message> error;
    // The key of the setting the error is about; empty when it is about none.
    std::string refusedSetting;
    // The error as said of the legend file that gave the refused setting
    // ("Legend file "f": "size": ..."); none when no legend file gave it.
    std::optional<Message> errorInLegendFile;
    // What the build stored; none when it stopped before it wrote anything.
    std::shared_ptr<const StoredBuild> stored;

    bool Built() const { return !error; }
};

// The measures report as a program's "Show measures" gives it: the kind,
// the legend width and the bar width as the settings stand now, the
// height and the object's size as the last build stored them. The message
// when a width does not read.
struct MeasuresReport {
    std::vector<Message> lines;
    std::optional<Message> error;
};
MeasuresReport MeasuresNow(const Request& now, const StoredBuild& stored);

// The answer as one JSON object, as programs read it:
//   {"svg": "...", "warnings": ["..."], "warningMessages": [...], "measures": ["..."]}
// ("svg" when asked for), or for a failure
//   {"error": "...", "errorMessage": {...}, "setting": "size"}   ("setting" when it names one).
// Texts are English with the full stop; each message is also given as data
// to translate: {"text": "..."} as it stands, or {"id": "English with %1", "values": [...]}.
std::string AnswerJson(const Answer& answer, bool withSvg = true);
std::string FailureJson(const Message& message, std::string_view settingKey = {});

// A new legend's request: every setting's start text, the six start rows.
Request StartRequest();
// Row k (from 1) of a new legend's grid.
Row StartRow(int category);

Answer Build(const Request& request);

// What programs offer of the settings: the diagram type and the circle
// positions (choices), then every setting of the table, in the order of the
// legend file.
struct SettingEntry {
    std::string_view key;
    std::string_view valueName;  // the help's name of the value; empty for a flag
    bool flag = false;
    bool lines = false;          // a text whose line breaks are lines of its own
    bool quotesChecked = false;  // stray quotes around its value are said by the build itself
    // For a choice: its names, in order, and what messages call one item.
    std::vector<std::string_view> names;
    std::string_view itemNoun;
    // The text a new legend starts with (a choice: its start item's name).
    std::string_view start;
    // The texts a list of it offers, in order (a count, a word, a size).
    std::vector<std::string_view> offered;
    // A number's range, when most > least.
    double least = 0, most = 0;
    // A real number a program's field checks as it is left.
    bool real = false;

    bool HasRange() const { return most > least; }
};
const std::vector<SettingEntry>& Settings();
// The setting of that key; none for a key that is none.
const SettingEntry* SettingNamed(std::string_view key);
// Whether a flag's text is on.
bool FlagIsOn(std::string_view text);
// A setting's help, with its range and default filled in.
std::string SettingHelp(std::string_view key);
// The names separated by '|', as the help names a choice's value.
std::string ChoiceValueName(const SettingEntry& choice);
// Every setting as JSON, as --list-settings gives it.
std::string SettingsListJson();

// The kinds of legend, in the order of the "type" setting's names: what a
// program shows of each. Nothing else asks which kind a legend is.
struct KindEntry {
    std::string_view name;        // the "type" setting's name of it
    std::string_view windowName;  // the window's item, in English (translated there)
    bool positions = false;       // the circle positions choose its layout
    bool key = false;             // it draws the category key: a count, and a label and colour for each
    // The keys of the settings whose use depends on the kind that this one
    // does not read.
    std::vector<std::string_view> unread;
    // Its size symbols take a key of classes beside them ("key" "classes"),
    // and the settings it then leaves unread.
    bool takesKey = false;
    std::vector<std::string_view> unreadWithKey;
    // Its categories are the cells of a grid of "grid" cells a side.
    bool gridCells = false;
    // The palette its colours come from when none is chosen; empty: none.
    std::string_view startPalette;

    bool Reads(std::string_view key) const;
    // This kind as a legend with a key of classes beside its size symbols
    // draws it (itself for a kind that takes none, or without the key).
    KindEntry WithKey(bool beside) const;
};
const std::vector<KindEntry>& Kinds();

// The palettes a legend's colours can come from, in the order a list shows them.
struct PaletteEntry {
    std::string_view name;
    bool continuous = false;  // a colour map sampled at any count
    int fewestClasses = 0, mostClasses = 0;
    bool bivariate = false;   // a grid's cells, for a kind whose categories are a grid's
};
// The palette of that name, in any case; none for a name that is none.
std::optional<PaletteEntry> PaletteNamed(std::string_view name);
// Its colours ("#rrggbb") for that many classes, first class first (last
// first with reverse); empty when it does not offer that count.
std::vector<std::string> PaletteColours(const PaletteEntry& palette, int classes, bool reverse);
// The palette setting's colours for a legend of that many classes: empty
// when the name is none or the palette does not offer the count (the build
// says why).
std::vector<std::string> ChosenPaletteColours(std::string_view name, int classes, bool reverse);
// A bivariate palette's colours for a grid of that many cells a side, cell
// by cell from the bottom left, row by row; empty where it has none.
std::vector<std::string> GridPaletteColours(std::string_view name, int side);
// The cells a side a grid's text gives; none for a text that is no side
// a grid may have.
std::optional<int> ReadGridSide(std::string_view text);
// Whether category k's colour text gives way to a palette: left as a new
// row starts it, or emptied.
bool GivesWayToPalette(std::string_view colour, int category);

// The category count as a build reads it (0 for one below 1, at most
// MaxCategories()); none for a text the build refuses.
std::optional<int> ReadCategoryCount(std::string_view text);

// A real-number field's check as the user leaves it, with the legend's
// marks (its "thousands" and "decimal-mark" settings, the only ones read
// of `legend`): the text the field then shows (commas become points, unless the
// legend's thousands separator is the point and the value is the maximal
// one), and the refusal. An overflow is the arithmetic's own error.
struct FieldCheck {
    std::string text;
    std::optional<Message> refusal;
    bool overflow = false;
};
FieldCheck CheckRealField(std::string_view key, std::string_view text, const Request& legend);
// The first real-number setting whose text stops a build, by its key, and
// the check's message; none when every one reads.
struct FieldRefusal {
    std::string key;
    Message message;
};
std::optional<FieldRefusal> UnreadableRealField(const Request& legend);

// Messages a program gives of its own: a command that needs a build first.
Message BuildFirst();

// The text of a flag that is on ("yes") or off ("no").
std::string_view FlagText(bool on);
// Whether a text can stand in a legend: UTF-8 of characters an XML
// document may hold.
bool IsLegendText(std::string_view text);
// A real number as the settings write it (a point, digits, an exponent).
std::optional<double> ReadReal(std::string_view text);
// "a, b or c".
std::string EnglishOrList(const std::vector<std::string_view>& values);
// The most categories a legend takes.
int MaxCategories();
// The legend file's extension: ".tobrimeer".
std::string_view LegendFileExtension();

// Legend files on disk: the request a file holds (in place of `request`),
// and a request written as a file (atomically). The failure otherwise.
std::optional<Message> ReadLegendFile(const std::string& path, Request& request);
std::optional<Message> SaveLegendFile(const std::string& path, const Request& request);

// A QGIS style or project (.qml, .qgs, .qgz) put into the request: its
// categories, labels, colours and size rule. The failure, or what the
// import took and left.
struct Import {
    std::optional<Message> error;
    std::vector<Message> report;
    // A project of several layers, none of them named: the error says so,
    // and these are the layers to choose among.
    std::vector<std::string> layers;
};
Import ImportQgisStyle(const std::string& path, const std::optional<std::string>& layer, double mapScale,
                       Request& request);

// Writes text to path atomically (replacing the file); the failure otherwise.
std::optional<Message> SaveFile(const std::string& path, std::string_view text);
// Whether the file at path was written after the one at other (false when
// either is not there).
bool WrittenAfter(const std::string& path, const std::string& other);

// Messages the command line gives of its files: a newer SVG beside a
// legend file kept, and where the SVG went.
Message NewerSvgKept(const std::string& path);
Message WroteBeside(const std::string& path);

// The files a legend is written as: its SVG text, or a picture drawn from
// it, each by its name (as --format takes it) and its file's extension.
struct PictureFormatEntry {
    std::string_view name;
    std::string_view extension;  // with its dot
};
const std::vector<PictureFormatEntry>& PictureFormats();
// The format of that name; none for a name that is none.
const PictureFormatEntry* PictureFormatNamed(std::string_view name);
// The format a file name's extension asks for, in any case; SVG for any other.
const PictureFormatEntry& PictureFormatOfPath(std::string_view path);
// The dots per inch a PNG takes, and a new picture's.
struct DpiRange {
    int least;
    int most;
    int start;
};
DpiRange PictureDpi();
// A dpi as typed: a whole number within the range; none otherwise.
std::optional<int> ReadDpi(std::string_view text);

// A legend's file drawn from its SVG text: the text itself for "svg", a PNG
// at dpi or a PDF at the legend's own size for "png" and "pdf", by the
// render module, which only a picture loads. A failure names the setting
// it is about ("format", "dpi").
struct Picture {
    std::string bytes;
    std::optional<Message> error;
    std::string refusedSetting;
};
Picture DrawPicture(std::string svg, std::string_view format, int dpi);
// The refusal of a measures report asked for in a picture's format.
Message MeasuresAreText(std::string_view format);

}  // namespace tobrimeer
