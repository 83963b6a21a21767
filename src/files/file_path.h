#pragma once

#include <filesystem>
#include <string>

namespace legend {

// A file name the program holds as UTF-8, as the system's path: on Windows
// the wide name (a narrow one would go through the ANSI code page and lose
// what it cannot hold), elsewhere the same bytes.
inline std::filesystem::path FilePath(const std::string& utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace legend
