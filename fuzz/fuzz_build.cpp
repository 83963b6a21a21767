// A whole build from arbitrary field texts, grid cells, diagram types and
// circle positions. It either completes with a well-formed document or stops
// with one of the reading, arithmetic or category-count messages, and never
// with anything else. Texts are those a legend can hold (the command line
// refuses the others).
#include <libxml/parser.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "legend/form_engine.h"

namespace {

using legend::Field;

bool IsExpectedFailure(const legend::Message& message, const legend::LegendForm& form)
{
    using legend::MessageId;
    switch (message.Id()) {
    // The arithmetic, the category count, the settings of the size legends,
    // the font and its sizes, the widths of lines and outlines, the opacity,
    // the style and the pie's turn.
    case MessageId::kFloatingPointOverflow:
    case MessageId::kDivisionByZero:
    case MessageId::kInvalidOperation:
    case MessageId::kTooManyCategories:
    case MessageId::kTooManyValues:
    case MessageId::kNoValues:
    case MessageId::kNotANumberOrSeries:
    case MessageId::kListedValueNotPositive:
    case MessageId::kBarValueOutOfScale:
    case MessageId::kMaxNotPositive:
    case MessageId::kBadScaling:
    case MessageId::kBadDecimals:
    case MessageId::kMinValueNotBelowMax:
    case MessageId::kNegativeMinSize:
    case MessageId::kBadFont:
    case MessageId::kBadTitleSize:
    case MessageId::kBadDescriptionSize:
    case MessageId::kBadLabelSize:
    case MessageId::kBadLeaderWidth:
    case MessageId::kBadOutlineWidth:
    case MessageId::kBadFillOpacity:
    case MessageId::kBadStyle:
    case MessageId::kBadStartAngle:
    case MessageId::kBadDirection:
        return true;
    // A field that does not read, or a listed value.
    case MessageId::kNotAValidFloat: {
        const std::string& text = message.Values().at(0).Text();
        for (const Field field : {Field::EditStraal, Field::EditMaxWaarde, Field::EditStaafBreedte, Field::MinValue,
                                  Field::MinSize})
            if (text == form.Text(field))
                return true;
        return form.Text(Field::Values).find(text) != std::string::npos;
    }
    case MessageId::kNotAValidInteger:
        return message.Values().at(0).Text() == form.Text(Field::EditParten);
    // A setting's failure with the setting's name before it.
    case MessageId::kSettingSays:
        return IsExpectedFailure(message.Values().at(1), form);
    default:
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // Two bytes choose the type and the circle positions (and whether the
    // value and label settings are given); the rest is a list of texts
    // separated by newlines: the nine fields of the window's definition,
    // perhaps the settings of the size legends and the text, then grid cells.
    legend::LegendForm form = legend::StartForm();
    form.diagramType = static_cast<int>(data[0] % 6) - 1;
    const bool withSettings = data[0] / 6 % 2 == 1;
    form.circlePositions = static_cast<int>(data[1] % 3) - 1;
    std::vector<std::string> texts(1);
    for (size_t i = 2; i < size; ++i) {
        if (data[i] == '\n')
            texts.emplace_back();
        else
            texts.back() += static_cast<char>(data[i]);
    }
    for (const std::string& text : texts)
        if (!legend::IsLegendText(text))
            return 0;
    constexpr size_t kWindowFields = static_cast<size_t>(Field::EditStaafBreedte) + 1;
    const size_t fields = withSettings ? legend::kFieldCount : kWindowFields;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i < fields)
            form.fields[i] = texts[i];
        else
            form.grid.SetCell(1 + static_cast<int>(i % 2), static_cast<int>((i - fields) / 2 + 1), texts[i]);
    }
    // Large counts are correct but slow; the benchmarks cover them. (A long
    // count in decimal or hexadecimal digits is skipped; other long texts
    // are refused quickly.)
    const std::string& parts = form.Text(Field::EditParten);
    if (parts.size() > 3 && parts.find_first_not_of("0123456789abcdefABCDEFxX$+- ") == std::string::npos)
        return 0;

    legend::EstimatedMeasure measure;
    const legend::BuildReport report = legend::BuildLegend(form, measure);
    if (report.error) {
        if (!IsExpectedFailure(*report.error, form)) {
            std::fprintf(stderr, "unexpected message: %s\n", report.error->English().c_str());
            FUZZ_CHECK(false);
        }
        FUZZ_CHECK(!report.results.CodeGemaakt);
        return 0;
    }
    FUZZ_CHECK(report.results.CodeGemaakt);
    const std::string& svg = *report.svg;
    FUZZ_CHECK(svg.ends_with("</svg>"));
    xmlDocPtr document = xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "legend.svg",
                                       nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    FUZZ_CHECK(document != nullptr);
    xmlFreeDoc(document);
    return 0;
}
