// Any bytes as a legend file: the reader answers with a form or a message,
// and a form it accepts writes a file that reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "legend/formats/legend_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = legend::ReadLegendFileText(text, "fuzz.tobrimeer");
    const auto* form = std::get_if<legend::LegendForm>(&result);
    if (!form)
        return 0;
    const std::string written = legend::LegendFileText(*form);
    const auto again = legend::ReadLegendFileText(written, "again.tobrimeer");
    const auto* back = std::get_if<legend::LegendForm>(&again);
    if (!back || legend::LegendFileText(*back) != written)
        std::abort();
    return 0;
}
