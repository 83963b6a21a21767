#pragma once

// The one place where a legend's texts become numbers. A setting of ours
// that does not read refuses the whole legend, whatever its kind, with the
// setting named; the object size, the category count, the maximal value,
// the bar width and the legend width are read as the build has always read
// them, and fail only where the build reaches them (Deferred).

#include <optional>

#include "legend/legend_form.h"
#include "legend/messages.h"
#include "legend/reading/typed_legend.h"

namespace legend {

// A setting that does not read, and why.
struct SettingError {
    Field field;
    Message message;
};

struct LegendReading {
    std::optional<TypedLegend> legend;
    std::optional<SettingError> error;
};

LegendReading ReadLegend(const LegendForm& form);

// What the measures report reads of the form as it stands now: the kind,
// the legend width and the bar width (stored as a double, as the build
// stores it: the report stores it before converting it anyway).
struct MeasuredForm {
    int kind = 0;
    Deferred<Real> width = Real(0);
    Deferred<double> barWidth = 0.0;
};
MeasuredForm ReadMeasuredForm(const LegendForm& form);

// The same of a legend as read.
MeasuredForm MeasuredOf(const TypedLegend& legend);

}  // namespace legend
