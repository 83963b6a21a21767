// Saving on POSIX systems: a fresh file beside the old one, written, synced
// and renamed over it.
#include "files/saved_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "files/file_messages.h"

namespace legend {
namespace {

namespace fs = std::filesystem;

// errno after a failed call, or the fallback where the call set none.
int LastError(int fallback)
{
    return errno != 0 ? errno : fallback;
}

// The file must be one we could write in place: replacing a read-only file
// by renaming over it would bypass that protection.
std::optional<Message> CheckWritable(const std::string& path)
{
    errno = 0;
    std::FILE* existing = std::fopen(path.c_str(), "ab");  // opens without changing it
    if (!existing)
        return CannotCreate(path, LastError(EACCES));
    std::fclose(existing);
    return std::nullopt;
}

struct TemporaryFile {
    std::string path;
    std::FILE* file = nullptr;
};

// The fresh file has the old file's permissions from the start (or the
// usual ones for a new file), so no other user can read it meanwhile.
std::optional<TemporaryFile> CreateNextTo(const std::string& target, std::optional<fs::perms> permissions,
                                          int& error)
{
    const auto mode = static_cast<mode_t>(permissions ? *permissions & fs::perms::mask : fs::perms(0666));
    std::random_device entropy;
    std::mt19937_64 random(entropy());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%012llx.tmp",
                      static_cast<unsigned long long>(random() & 0xffffffffffffULL));
        TemporaryFile temporary{target + suffix};
        errno = 0;
        // Exclusive: never an existing file.
        const int descriptor = ::open(temporary.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor >= 0) {
            // The creation mask may have taken bits the old file had.
            if ((permissions && ::fchmod(descriptor, mode) != 0) || !(temporary.file = ::fdopen(descriptor, "wb"))) {
                error = LastError(EIO);
                ::close(descriptor);
                std::remove(temporary.path.c_str());
                return std::nullopt;
            }
            return temporary;
        }
        error = LastError(EIO);
        if (error != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

// Writes and closes, first onto the disk when `durable`; returns the error
// number or 0.
int WriteAndClose(std::FILE* file, std::string_view bytes, bool durable)
{
    errno = 0;
    int error = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        error = LastError(EIO);
    if (std::fflush(file) != 0 && error == 0)
        error = LastError(EIO);
    if (durable && ::fsync(::fileno(file)) != 0 && error == 0)
        error = LastError(EIO);
    if (std::fclose(file) != 0 && error == 0)
        error = LastError(EIO);
    return error;
}

// A device or a pipe ("-o /dev/stdout") cannot be replaced, only written.
std::optional<Message> WriteInPlace(const std::string& path, std::string_view bytes)
{
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return CannotCreate(path, LastError(EIO));
    if (const int error = WriteAndClose(file, bytes, false))
        return CannotWrite(path, error);
    return std::nullopt;
}

std::optional<Message> ReplaceRegularFile(const std::string& path, const fs::path& target, std::string_view bytes)
{
    std::error_code ec;
    std::optional<fs::perms> oldPermissions;
    if (const auto status = fs::status(target, ec); !ec && fs::exists(status))
        oldPermissions = status.permissions();
    int error = 0;
    auto temporary = CreateNextTo(target.string(), oldPermissions, error);
    if (!temporary)
        return CannotCreate(path, error);

    // The new content is on the disk before it takes the old one's place.
    if (const int writeError = WriteAndClose(temporary->file, bytes, true)) {
        std::remove(temporary->path.c_str());
        return CannotWrite(path, writeError);
    }
    fs::rename(temporary->path, target, ec);
    if (ec) {
        std::remove(temporary->path.c_str());
        return CannotCreate(path, ec.value());
    }
    return std::nullopt;
}

}  // namespace

std::optional<Message> SaveFileAtomically(const std::string& path, std::string_view bytes)
{
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);  // follows links
    if (!fs::exists(status))
        return ReplaceRegularFile(path, path, bytes);
    if (fs::is_directory(status))
        return CannotCreate(path, EISDIR);
    if (!fs::is_regular_file(status))
        return WriteInPlace(path, bytes);  // opened once: a pipe must see one writer only
    if (auto refused = CheckWritable(path))
        return refused;
    // A link stays a link: the file it points to is the one replaced.
    const fs::path target = fs::is_symlink(fs::symlink_status(path, ec)) ? fs::canonical(path, ec) : fs::path(path);
    return ReplaceRegularFile(path, ec ? fs::path(path) : target, bytes);
}

}  // namespace legend
