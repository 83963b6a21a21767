#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace legend {

// Whether bytes start like a zip archive.
bool IsZip(std::string_view bytes);

// The project (.qgs) inside a .qgz archive. A zip without one, a broken
// zip, or a project that unpacks to more than maxBytes (whatever the
// archive claims) is a LegendError naming fileName.
std::string UnpackQgisProject(std::string_view zipBytes, const std::string& fileName, std::size_t maxBytes);

}  // namespace legend
