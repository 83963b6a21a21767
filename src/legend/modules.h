#pragma once

// The entry points of the modules that a program may load at run time
// instead of linking them: the fonts (FontMeasure) and the .qgz reader.
// Both stay in the engine's types; the names are looked up with dlsym.

#include <cstddef>
#include <string>
#include <string_view>

#include "legend/formats/qgis_archive.h"
#include "legend/text_measure.h"

namespace legend {

inline constexpr const char* kFontModule = "tobrimeer-fonts.so";
inline constexpr const char* kFontEntry = "tobrimeer_new_font_measure";
inline constexpr const char* kZipModule = "tobrimeer-zip.so";
inline constexpr const char* kZipEntry = "tobrimeer_zip_unpacker";

}  // namespace legend

extern "C" legend::TextMeasure* tobrimeer_new_font_measure();
extern "C" legend::UnpackFunction tobrimeer_zip_unpacker();
