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

// Unpacking is not part of the engine: src/zip does it with libzip, which
// programs link, or the command line loads as a module.

// The project (.qgs) inside a .qgz archive. A zip without one, a broken
// zip, or a project that unpacks to more than maxBytes (whatever the
// archive claims) is a LegendError naming fileName.
std::string UnpackQgisProject(std::string_view zipBytes, const std::string& fileName, std::size_t maxBytes);

}  // namespace legend
