/*
 * Reads a whole file into a string, refusing directories and oversized files first, with one
 * message form for every failure.
 */
#include "files/file_bytes.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/file_path.h"
#include "legend/messages.h"

namespace legend {

std::variant<std::string, FileBytesError> ReadFileBytes(const std::string& path, std::size_t maxBytes)
{
    const auto failure = [&](Message reason) {
        return FileBytesError{{MessageId::kCannotReadFile, {Quoted(path), std::move(reason)}}};
    };
    std::error_code error;
    const std::filesystem::path file = FilePath(path);
    if (std::filesystem::is_directory(file, error))
        return failure(std::string(std::strerror(EISDIR)));
    const auto size = std::filesystem::file_size(file, error);
    // Exactly maxBytes passes; a limit of 67108864 is shown as 64.
    if (!error && size > maxBytes)
        return failure({MessageId::kLargerThan, {std::to_string(maxBytes / (1024 * 1024))}});
    // Cleared so that an older error is not reported as this file's.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    if (in)
        bytes << in.rdbuf();
    // An empty file sets failbit on bytes, not on in, and so yields an empty string.
    if (!in || in.bad()) {
        const int reason = errno != 0 ? errno : EIO;
        return failure(std::string(std::strerror(reason)));
    }
    return bytes.str();
}

}  // namespace legend
