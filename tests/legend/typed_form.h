#pragma once

#include <stdexcept>
#include <utility>

#include "legend/legend_form.h"
#include "legend/reading/legend_reader.h"

namespace legend::testing {

// The legend the reader makes of a form, for the units that take a legend
// read; a form that does not read fails the test.
inline TypedLegend Typed(const LegendForm& form)
{
    LegendReading reading = ReadLegend(form);
    if (!reading.legend)
        throw std::runtime_error("the form does not read: " + reading.error->message.English());
    return *std::move(reading.legend);
}

}  // namespace legend::testing
