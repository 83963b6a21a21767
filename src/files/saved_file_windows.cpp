// Saving on Windows: a fresh file beside the old one, written, flushed to
// the disk and moved over it; the old file stays whole on any failure.
#include "files/saved_file.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cwchar>
#include <optional>
#include <random>
#include <string>

#include "files/file_messages.h"
#include "files/windows_text.h"

namespace legend {
namespace {

// The error numbers whose texts the messages share with other systems.
int ErrorNumber(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_DRIVE: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT: return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    default: return EIO;
    }
}

struct Handle {
    HANDLE handle = INVALID_HANDLE_VALUE;
    ~Handle()
    {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
};

// Why Windows refused, in its users' terms where the shared texts would
// mislead ("Permission denied" for a file another program holds open).
std::string ReasonOf(DWORD error)
{
    switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return "The file is in use by another program";
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME: return "Not a valid file name (it may not hold < > : \" | ? * or end in a dot or blank)";
    default: return Reason(ErrorNumber(error));
    }
}

// Windows' reserved names, whatever their case, extension or folder: NUL and
// CON are the devices /dev/null and the terminal are elsewhere; the others
// cannot be files.
enum class Device { None, Null, Console, Reserved };

Device DeviceOf(const std::wstring& path)
{
    const size_t start = path.find_last_of(L"\\/:");
    std::wstring name = path.substr(start == std::wstring::npos ? 0 : start + 1);
    name = name.substr(0, name.find(L'.'));
    while (!name.empty() && (name.back() == L' ' || name.back() == L'.'))
        name.pop_back();
    for (wchar_t& c : name)
        c = static_cast<wchar_t>(c >= L'a' && c <= L'z' ? c - L'a' + L'A' : c);
    if (name == L"NUL")
        return Device::Null;
    if (name == L"CON")
        return Device::Console;
    const bool numbered = name.size() == 4 && (name.starts_with(L"COM") || name.starts_with(L"LPT")) &&
                          name[3] >= L'1' && name[3] <= L'9';
    return numbered || name == L"PRN" || name == L"AUX" ? Device::Reserved : Device::None;
}

// Whether Windows keeps the file's name as given: it may not hold
// < > : " | ? * or a control character, and Windows would drop a trailing
// dot or blank (writing another file than the one asked for); a colon
// would name a hidden stream of another file.
bool IsValidFileName(std::wstring_view path)
{
    if (path.starts_with(L"\\\\?\\"))
        path.remove_prefix(4);
    if (path.size() >= 2 && path[1] == L':')
        path.remove_prefix(2);  // the drive
    const size_t start = path.find_last_of(L"\\/");
    const std::wstring_view name = path.substr(start == std::wstring_view::npos ? 0 : start + 1);
    if (name.empty() || name.back() == L'.' || name.back() == L' ')
        return name == L"." || name == L"..";  // a folder, refused as one later
    return std::none_of(name.begin(), name.end(), [](wchar_t c) { return c < 32 || std::wcschr(L"<>:\"|?*", c); });
}

// Whether another program holds the file open so that it cannot be
// replaced: Windows may refuse the replacement as "access denied" alone.
bool HeldOpenElsewhere(const std::wstring& path)
{
    const DWORD error = GetLastError();
    Handle probe{CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, 0, nullptr)};
    const bool held = probe.handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_SHARING_VIOLATION;
    SetLastError(error);
    return held;
}

// Writes every byte; the error number or 0.
int WriteEvery(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1 << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0)
            return ErrorNumber(GetLastError());
        bytes.remove_prefix(written);
    }
    return 0;
}

// Writes the bytes and flushes them to the disk; the error number or 0.
int WriteAll(HANDLE file, std::string_view bytes)
{
    if (const int error = WriteEvery(file, bytes))
        return error;
    return FlushFileBuffers(file) ? 0 : ErrorNumber(GetLastError());
}

// What the console shows of the bytes: their characters; without a console
// (a program run from another), the bytes go to standard output.
std::optional<Message> WriteToConsole(const std::string& path, std::string_view bytes)
{
    Handle console{CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr)};
    if (console.handle == INVALID_HANDLE_VALUE) {
        if (const int error = WriteEvery(GetStdHandle(STD_OUTPUT_HANDLE), bytes))
            return CannotWrite(path, error);
        return std::nullopt;
    }
    const std::wstring text = Wide(std::string(bytes));
    DWORD written = 0;
    if (!text.empty() &&
        !WriteConsoleW(console.handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr))
        return CannotWrite(path, ErrorNumber(GetLastError()));
    return std::nullopt;
}

}  // namespace

std::optional<Message> SaveFileAtomically(const std::string& path, std::string_view bytes)
{
    const std::wstring target = Wide(path);
    switch (DeviceOf(target)) {
    case Device::Null: return std::nullopt;  // written, as to /dev/null
    case Device::Console: return WriteToConsole(path, bytes);
    case Device::Reserved: return CannotCreate(path, "Not a valid file name: Windows keeps it for a device");
    case Device::None: break;
    }
    if (!IsValidFileName(target))
        return CannotCreate(path, ReasonOf(ERROR_INVALID_NAME));
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            return CannotCreate(path, EISDIR);
        // Moving over a read-only file would bypass its protection.
        if (attributes & FILE_ATTRIBUTE_READONLY)
            return CannotCreate(path, "The file is read-only");
    }
    std::random_device entropy;
    std::mt19937_64 random(entropy());
    for (int attempt = 0; attempt < 100; ++attempt) {
        wchar_t suffix[32];
        swprintf(suffix, 32, L".%012llx.tmp", static_cast<unsigned long long>(random() & 0xffffffffffffULL));
        const std::wstring temporary = target + suffix;
        Handle file{CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                nullptr)};
        if (file.handle == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            if (ErrorNumber(error) == EEXIST)
                continue;
            return CannotCreate(path, ReasonOf(error));
        }
        if (const int error = WriteAll(file.handle, bytes)) {
            CloseHandle(file.handle);
            file.handle = INVALID_HANDLE_VALUE;
            DeleteFileW(temporary.c_str());
            return CannotWrite(path, error);
        }
        CloseHandle(file.handle);
        file.handle = INVALID_HANDLE_VALUE;
        if (!MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            const DWORD error = HeldOpenElsewhere(target) ? ERROR_SHARING_VIOLATION : GetLastError();
            DeleteFileW(temporary.c_str());
            return CannotCreate(path, ReasonOf(error));
        }
        return std::nullopt;
    }
    return CannotCreate(path, EEXIST);
}

}  // namespace legend
