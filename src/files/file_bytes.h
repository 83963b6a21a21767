#pragma once

#include <cstddef>
#include <string>
#include <variant>

#include "legend/messages.h"

namespace legend {

// A file's bytes, or why they cannot be read: "Cannot read file "<path>".
// <the system's reason>". A file larger than maxBytes is refused before it
// is read.
struct FileBytesError {
    Message message;
};
std::variant<std::string, FileBytesError> ReadFileBytes(const std::string& path, std::size_t maxBytes);

}  // namespace legend
