// The door's build: the request as the engine's form, built with the fonts
// it names, the report as the door's answer.
#include <algorithm>
#include <memory>
#include <mutex>

#include "door/door_form.h"
#include "legend/checks/width_bound.h"
#include "legend/form_engine.h"
#include "legend/numbers/number_reading.h"
#include "legend/settings.h"
#include "modules/module_sources.h"

namespace tobrimeer {
namespace {

// The caller owns the measure. kMachine leaves the switch instead of returning inside it, so the
// function ends in a return whatever value it is given.
std::unique_ptr<legend::TextMeasure> MeasureOf(Fonts fonts)
{
    switch (fonts) {
    case Fonts::kEstimated: return std::make_unique<legend::EstimatedMeasure>();
    case Fonts::kFixed: return std::make_unique<legend::FixedTextMeasure>();
    case Fonts::kMachine: break;
    }
    return modules::MakeTextMeasure();
}

// An empty string stands for no setting; GivenByTheLegendFile and the JSON answer both test for
// it.
std::string KeyOf(const std::optional<legend::Field>& field)
{
    return field ? std::string(legend::SettingOf(*field).key) : std::string();
}

legend::BuildOptions OptionsOf(const Request& request)
{
    legend::BuildOptions options;
    options.fieldCheck = request.fieldCheck;
    options.decimalCommas = request.decimalCommas;
    options.measures = request.measures;
    options.colourCheck = request.colourCheck;
    options.layers = request.layers;
    options.quotedValues = request.quotedValues;
    for (const GivenRow& given : request.givenRows)
        options.givenRows.push_back({given.option, given.row, given.rowText});
    // Only keys found in kSettings are passed on, written as the option that gave them: a key "x"
    // becomes "--x" with its field. A key that is not in that table, such as a choice's, adds
    // nothing here.
    for (const std::string& key : request.givenSettings)
        for (const legend::Setting& setting : legend::kSettings)
            if (setting.key == key)
                options.givenSettings.push_back({"--" + key, setting.field});
    return options;
}

// Takes the report apart: the legend's code and the stored results are moved out, not copied.
// Whatever the caller still needs from the report must be taken before the call.
Answer AnswerOf(legend::BuildReport&& report)
{
    Answer answer;
    answer.svg = std::move(report.svg);
    answer.warnings = door::DoorMessages(report.warnings);
    answer.measures = door::DoorMessages(report.measures);
    if (report.measuresError)
        answer.measuresError = door::DoorMessage(*report.measuresError);
    if (report.error)
        answer.error = door::DoorMessage(*report.error);
    answer.refusedSetting = KeyOf(report.errorSetting);
    // A build that stopped inside the body was planned whole: what it
    // stored is its legend's, as far as the text it wrote.
    if (!report.error || answer.svg)
        answer.stored = std::make_shared<const StoredBuild>(StoredBuild{std::move(report.results)});
    return answer;
}

// Whether the legend file of the request gave the setting, and no option
// given over it.
bool GivenByTheLegendFile(const Request& request, const std::string& key)
{
    // An option wins over the file, so a key among the given settings is not blamed on the file.
    // An empty key means the refusal named no setting, which leaves no line of the file to point
    // to.
    const std::vector<std::string>& options = request.givenSettings;
    return !request.legendFile.empty() && !key.empty() &&
           std::find(options.begin(), options.end(), key) == options.end();
}

// A refused setting of the legend file is named in that file.
void NameTheLegendFile(const Request& request, const legend::Message& error, Answer& answer)
{
    if (!GivenByTheLegendFile(request, answer.refusedSetting))
        return;
    // The message is nested from the inside out: the error goes into a message about the setting,
    // and that one into a message about the file. The plain error in the answer stays beside it.
    const legend::Message says(legend::MessageId::kSettingSays, {legend::Quoted(answer.refusedSetting), error});
    answer.errorInLegendFile =
        door::DoorMessage({legend::MessageId::kLegendFileKey, {legend::Quoted(request.legendFile), says}});
}

}  // namespace

const std::string* Request::Find(std::string_view key) const
{
    // The pointer goes into the request's own settings, so it holds only until they change; a Set
    // that appends may move them. Null means the key is absent, which differs from a key present
    // with an empty text.
    for (const auto& [name, text] : settings)
        if (name == key)
            return &text;
    return nullptr;
}

void Request::Set(std::string_view key, std::string text)
{
    // A known key keeps its place and only its text changes, so the table order that FormOf's
    // search profits from survives. A new key goes at the end.
    for (auto& [name, value] : settings)
        if (name == key) {
            value = std::move(text);
            return;
        }
    settings.emplace_back(std::string(key), std::move(text));
}

Request StartRequest()
{
    // Choices come first, then the settings in table order, the same order PutForm writes. The
    // starting rows follow the start text of EditParten: a text read as 3 would give rows for
    // categories 1, 2 and 3, since categories count from 1.
    Request request;
    request.settings.reserve(legend::kChoiceSettings.size() + legend::kSettings.size());
    for (const legend::ChoiceSetting& choice : legend::kChoiceSettings)
        request.settings.emplace_back(choice.key, choice.names[static_cast<size_t>(choice.start)]);
    for (const legend::Setting& setting : legend::kSettings)
        request.settings.emplace_back(setting.key, setting.start);
    const int rows = legend::LeesGeheelGetal(legend::StartText(legend::Field::EditParten));
    for (int k = 1; k <= rows; ++k)
        request.rows.push_back(StartRow(k));
    return request;
}

Row StartRow(int category)
{
    return {legend::StartCell(legend::CategoryGrid::kLabel, category),
            legend::StartCell(legend::CategoryGrid::kColour, category)};
}

Answer Build(const Request& request)
{
    // The request is read before a measure is made, so a refused key or choice name returns
    // without opening fonts.
    door::FormOfRequest read = door::FormOf(request);
    if (read.error) {
        Answer refused;
        refused.error = door::DoorMessage(*read.error);
        refused.refusedSetting = std::move(read.refusedSetting);
        NameTheLegendFile(request, *read.error, refused);
        return refused;
    }
    legend::BuildReport report;
    if (request.fonts == Fonts::kMachine) {
        // The machine's fonts are opened once for every build of the
        // program (a window builds at every pause in typing), one build at
        // a time.
        static const std::unique_ptr<legend::TextMeasure> machine = MeasureOf(Fonts::kMachine);
        // The measure is shared by all callers, so the lock is held for the whole build and let go
        // at the end of this branch. Turning the report into the answer needs no fonts and happens
        // outside it.
        static std::mutex machineInUse;
        const std::lock_guard<std::mutex> building(machineInUse);
        report = legend::BuildLegend(read.form, *machine, OptionsOf(request));
    } else {
        // The other measures are made anew for each build and shared with no other, so these
        // builds need not wait for one another.
        const std::unique_ptr<legend::TextMeasure> measure = MeasureOf(request.fonts);
        report = legend::BuildLegend(read.form, *measure, OptionsOf(request));
    }
    // Copied before AnswerOf moves the report away: NameTheLegendFile needs the engine's message,
    // while the answer holds only the door's form of it.
    const std::optional<legend::Message> error = report.error;
    Answer answer = AnswerOf(std::move(report));
    if (error)
        NameTheLegendFile(request, *error, answer);
    return answer;
}

MeasuresReport MeasuresNow(const Request& now, const StoredBuild& stored)
{
    // Measures the request as it is now against the results an earlier build stored. Nothing is
    // built and no fonts are opened here.
    door::FormOfRequest read = door::FormOf(now);
    if (read.error)
        return {{}, door::DoorMessage(*read.error)};
    const legend::MeasuresOutcome report = legend::Measures(read.form, stored.results);
    // The lines go out even when there is an error as well, so a caller should look at both.
    MeasuresReport out{door::DoorMessages(report.lines), std::nullopt};
    if (report.error)
        out.error = door::DoorMessage(*report.error);
    return out;
}

}  // namespace tobrimeer
