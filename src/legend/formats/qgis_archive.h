#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace legend {

// Whether bytes start like a zip archive.
inline bool IsZip(std::string_view bytes)
{
    return bytes.starts_with(std::string_view("PK\x03\x04", 4)) || bytes.starts_with(std::string_view("PK\x05\x06", 4));
}

// Unpacking is not part of the engine: the reader of QGIS files is handed a
// function that does it (src/zip, with libzip, linked or loaded as a module).
// It returns the project (.qgs) inside a .qgz archive; a zip without one, a
// broken zip, or a project that unpacks to more than maxBytes (whatever the
// archive claims) is a LegendError naming fileName.
using UnpackFunction = std::string (*)(std::string_view zipBytes, const std::string& fileName, std::size_t maxBytes);

}  // namespace legend
