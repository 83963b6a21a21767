#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace legend {

// The project inside a .qgz archive, unpacked with libzip: the engine's
// UnpackFunction (legend/formats/qgis_archive.h).
std::string UnpackZippedProject(std::string_view zipBytes, const std::string& fileName, std::size_t maxBytes);

}  // namespace legend
