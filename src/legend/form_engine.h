#pragma once

// The engine's build over a form, or a legend already read, with a text
// measure: the SVG text, the plan, every warning, the measures report and the
// error out, in one value. Nothing throws across it. Programs use the door
// (engine.h); this is what the door and the window build with.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "legend/checks/width_bound.h"
#include "legend/drawing/legend_plan.h"
#include "legend/legend_form.h"
#include "legend/messages.h"
#include "legend/parameters.h"
#include "legend/reading/typed_legend.h"
#include "legend/text_measure.h"

namespace legend {

// A row given for the grid by its number (--label K=...), which the legend
// does not draw when K is beyond its categories.
struct GivenRow {
    std::string option;   // as given: "--label"
    unsigned long long row;
    std::string rowText;  // K as typed
};

// A setting given by name (--scaling), which the legend's kind may not read.
struct GivenSetting {
    std::string name;
    Field field;
};

struct BuildOptions {
    // The real-number fields get the window's check first, as if typed and
    // left: commas become points, and a text that is no positive number
    // stops the build with the check's message.
    bool fieldCheck = false;
    // The real-number fields read a comma as the decimal point, after
    // numbers grouped by the legend's own separator lost it: "1,500" with
    // "." between groups is 1.5, where the window's fields keep the comma.
    bool decimalCommas = false;
    // What the last build stored: a build that fails keeps what it had not
    // yet stored, as the window shows it.
    BuildResults previous;
    std::vector<GivenRow> givenRows;
    // Settings given by name: one the kind does not read is said.
    std::vector<GivenSetting> givenSettings;
    // Values given with the quotes of a shell that did not take them (option, value).
    std::vector<std::pair<std::string, std::string>> quotedValues;
    // Whether the report holds the measures report (a caller that shows no
    // measures spares their making).
    bool measures = true;
    // Whether the colours are checked as a reader sees them: key boxes that
    // fade into the frame, neighbouring categories a colour-blind reader
    // cannot tell apart.
    bool colourCheck = true;
    // The legend's parts as named layers (Inkscape's) with stable ids.
    bool layers = false;
};

struct BuildReport {
    // The SVG text; none when the build stopped before it replaced the text
    // (what was shown stays). After a failure inside the body it is the
    // part written before.
    std::optional<std::string> svg;
    LegendPlan plan;
    BuildResults results;
    std::vector<Message> warnings;
    // The measures report of a completed build, or why it cannot be given.
    std::vector<Message> measures;
    std::optional<Message> measuresError;
    std::optional<Message> error;
    // The setting the error is about, when it is one of a legend's settings.
    std::optional<Field> errorSetting;

    bool Built() const { return !error; }
};

BuildReport BuildLegend(const LegendForm& form, TextMeasure& measure, const BuildOptions& options = {});
BuildReport BuildLegend(const TypedLegend& legend, TextMeasure& measure, const BuildOptions& options = {});

// The measures report for the form as it stands now, after a build that
// left these results; the message when a width does not read.
struct MeasuresOutcome {
    std::vector<Message> lines;
    std::optional<Message> error;
};
MeasuresOutcome Measures(const LegendForm& form, const BuildResults& results);

// Whether a legend can hold the text: UTF-8 of characters an XML document
// may hold (no control characters but tab and line breaks, no U+FFFE or
// U+FFFF).
bool IsLegendText(std::string_view text);

}  // namespace legend
