/*
 * Both conversions call the system twice, first to learn the length, then to fill a string of that
 * size.
 */
#pragma once

// Windows only: the program's UTF-8 text as the system's UTF-16, and back.

#include <windows.h>

#include <string>

namespace legend {

inline std::wstring Wide(const std::string& utf8)
{
    // The explicit size keeps a terminator out of the count; empty input gives length 0 and an
    // empty string.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    return wide;
}

inline std::string Utf8(const std::wstring& wide)
{
    // One UTF-16 unit can need three bytes: 20AC, the euro sign, becomes E2 82 AC.
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), length, nullptr,
                        nullptr);
    return utf8;
}

}  // namespace legend
