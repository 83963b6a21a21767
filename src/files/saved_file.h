#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "legend/messages.h"

namespace legend {

// Writes the bytes to the file at path so that the file holds either its old
// content or all of the new one: the bytes go to a fresh file next to it,
// which replaces it only once completely written. On failure the old file is
// untouched, no temporary file remains, and the message names the path and
// the system's reason:
//   Cannot create file "/x/legend.svg". Permission denied
//   Cannot write file "/x/legend.svg". No space left on device
// A link is followed and stays a link. What is not a regular file (a device,
// a pipe such as /dev/stdout) cannot be replaced and is written in place.
std::optional<Message> SaveFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace legend
