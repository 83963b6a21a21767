// Saving on Windows: a fresh file beside the old one, written, flushed to
// the disk and moved over it; the old file stays whole on any failure.
#include "legend/io/saved_file.h"

#include <windows.h>

#include <cerrno>
#include <random>

#include "legend/io/file_messages.h"
#include "legend/io/windows_text.h"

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

// Writes the bytes and flushes them to the disk; the error number or 0.
int WriteAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1 << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0)
            return ErrorNumber(GetLastError());
        bytes.remove_prefix(written);
    }
    return FlushFileBuffers(file) ? 0 : ErrorNumber(GetLastError());
}

}  // namespace

std::optional<Message> SaveFileAtomically(const std::string& path, std::string_view bytes)
{
    const std::wstring target = Wide(path);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            return CannotCreate(path, EISDIR);
        // Moving over a read-only file would bypass its protection.
        if (attributes & FILE_ATTRIBUTE_READONLY)
            return CannotCreate(path, EACCES);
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
            const int error = ErrorNumber(GetLastError());
            if (error == EEXIST)
                continue;
            return CannotCreate(path, error);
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
            const int error = ErrorNumber(GetLastError());
            DeleteFileW(temporary.c_str());
            return CannotCreate(path, error);
        }
        return std::nullopt;
    }
    return CannotCreate(path, EEXIST);
}

}  // namespace legend
