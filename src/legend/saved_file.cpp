/*
 * Writes bytes to a temporary file beside the target and renames it over the target, so the old
 * contents stay in place until the new ones are completely written and closed. Before that, the
 * target is checked for being replaceable. Each step reports failure as an error number, which
 * becomes the returned message; an empty optional means the file was saved.
 */
#include "legend/saved_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace legend {
namespace {

namespace fs = std::filesystem;

// The system's text for an error, without trailing blanks and full stops.
std::string Reason(int error)
{
    std::string text = std::generic_category().message(error);
    while (!text.empty() && (text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    return text;
}

std::string CannotCreate(const std::string& path, int error)
{
    return "Cannot create file \"" + path + "\". " + Reason(error);
}

std::string CannotWrite(const std::string& path, int error)
{
    return "Cannot write file \"" + path + "\". " + Reason(error);
}

// The file must be one we could write in place: replacing a read-only file
// or a folder by renaming over it would bypass that protection.
std::optional<std::string> CheckReplaceable(const std::string& path)
{
    std::error_code ec;
    if (!fs::exists(path, ec))
        return std::nullopt;
    if (fs::is_directory(path, ec))
        return CannotCreate(path, EISDIR);
    // Cleared first, so that a leftover errno is not reported if fopen fails without setting one;
    // EACCES then stands in.
    errno = 0;
    std::FILE* existing = std::fopen(path.c_str(), "ab");  // opens without changing it
    if (!existing)
        return CannotCreate(path, errno ? errno : EACCES);
    std::fclose(existing);
    return std::nullopt;
}

struct TemporaryFile {
    std::string path;
    std::FILE* file = nullptr;
};

// The temporary shares the target's folder, which keeps the final rename within one directory. On
// success the caller owns the open file and must close it, then rename or remove it; `error` is
// set only on failure.
std::optional<TemporaryFile> CreateNextTo(const std::string& target, int& error)
{
    std::random_device entropy;
    std::mt19937_64 random(entropy());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[32];
        // 48 random bits give 12 hex digits, 17 characters with the point and ".tmp".
        std::snprintf(suffix, sizeof suffix, ".%012llx.tmp",
                      static_cast<unsigned long long>(random() & 0xffffffffffffULL));
        TemporaryFile temporary{target + suffix};
        errno = 0;
        temporary.file = std::fopen(temporary.path.c_str(), "wbx");  // exclusive: never an existing file
        if (temporary.file)
            return temporary;
        error = errno ? errno : EIO;
        // Only a name already taken is worth another draw; other errors would recur.
        if (error != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

// Writes and closes; returns the error number or 0.
int WriteAndClose(std::FILE* file, std::string_view bytes)
{
    errno = 0;
    int error = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        error = errno ? errno : EIO;
    // Buffered bytes may fail only here or in fclose, so both are checked. The file is closed even
    // after an error, and the first error is the one kept.
    if (std::fflush(file) != 0 && error == 0)
        error = errno ? errno : EIO;
    if (std::fclose(file) != 0 && error == 0)
        error = errno ? errno : EIO;
    return error;
}

}  // namespace

std::optional<std::string> SaveFileAtomically(const std::string& path, std::string_view bytes)
{
    if (auto refused = CheckReplaceable(path))
        return refused;

    int error = 0;
    auto temporary = CreateNextTo(path, error);
    if (!temporary)
        return CannotCreate(path, error);

    if (const int writeError = WriteAndClose(temporary->file, bytes)) {
        std::remove(temporary->path.c_str());
        return CannotWrite(path, writeError);
    }

    std::error_code ec;
    const auto oldPermissions = fs::status(path, ec).permissions();
    // Failing to carry the permissions over does not stop the save: rename sets ec anew.
    if (!ec)
        fs::permissions(temporary->path, oldPermissions, ec);
    fs::rename(temporary->path, path, ec);
    if (ec) {
        std::remove(temporary->path.c_str());
        return CannotCreate(path, ec.value());
    }
    return std::nullopt;
}

}  // namespace legend
