#pragma once

// Legend files and QGIS styles on disk: the engine reads and writes their
// bytes; these read and write the files.

#include <optional>
#include <string>

#include "legend/formats/legend_file.h"
#include "legend/formats/qgis_style.h"

namespace legend {

// The form of the legend file at path; a file that cannot be read is an
// error with the system's reason.
LegendFileResult ReadLegendFile(const std::string& path);

// Writes the form's file atomically.
std::optional<Message> SaveLegendFile(const std::string& path, const LegendForm& form);

// The legend of the QGIS style or project at path (ReadQgisStyleBytes);
// throws LegendError with the system's reason for a file that cannot be read.
QgisLegend ReadQgisStyle(const std::string& path, const std::optional<std::string>& layer, UnpackFunction unpack,
                         double mapScale = 0);

}  // namespace legend
