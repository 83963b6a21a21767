// Any bytes as a QGIS style or project (zipped or not): the reader takes a
// legend or says why, and what it takes builds a legend or fails with the
// build's message; nothing crashes or hangs.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "legend/form_engine.h"
#include "legend/legend_error.h"
#include "legend/formats/qgis_style.h"
#include "zip/zipped_project.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const legend::QgisLegend style =
            legend::ReadQgisStyleBytes(bytes, "fuzz.qgs", std::nullopt, legend::UnpackZippedProject);
        legend::LegendForm form = legend::StartForm();
        legend::ApplyQgisLegend(style, form);
        legend::EstimatedMeasure measure;
        (void)legend::BuildLegend(form, measure);
    } catch (const legend::LegendError&) {
    }
    return 0;
}
