/*
 * Finds the first entry of a zip held in memory whose name ends in .qgs, in either case, and
 * returns its unpacked bytes. The archive and the entry sit in unique_ptrs, so leaving the
 * function closes them, the entry first. An archive without such an entry ends in Fail.
 */
#include "zip/zipped_project.h"

#include <zip.h>

#include <memory>

#include "legend/legend_error.h"
#include "legend/messages.h"

namespace legend {
namespace {

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

bool EndsWithQgs(std::string_view name)
{
    // A shorter name would make the substr position wrap around.
    if (name.size() < 4)
        return false;
    std::string tail(name.substr(name.size() - 4));
    for (char& c : tail)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return tail == ".qgs";
}

}  // namespace

std::string UnpackZippedProject(std::string_view zipBytes, const std::string& fileName, std::size_t maxBytes)
{
    const std::string file = Quoted(fileName);
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the bytes with the caller, so zipBytes must outlive the archive.
    zip_source_t* source = zip_source_buffer_create(zipBytes.data(), zipBytes.size(), 0, &error);
    if (!source)
        Fail({MessageId::kNotAZip, {file}});
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!archive) {
        // After a failed open the source still belongs to the caller; a successful open hands it
        // to the archive.
        zip_source_free(source);
        zip_error_fini(&error);
        Fail({MessageId::kNotAZip, {file}});
    }
    const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < entries; ++i) {
        const char* name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0);
        if (!name || !EndsWithQgs(name))
            continue;
        std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0));
        if (!entry)
            Fail({MessageId::kCannotUnpack, {file, Quoted(name)}});
        // The archive's stated size may lie: read until the end or the limit.
        std::string project;
        char buffer[64 * 1024];
        zip_int64_t got = 0;
        while ((got = zip_fread(entry.get(), buffer, sizeof buffer)) > 0) {
            project.append(buffer, static_cast<std::size_t>(got));
            // Checked per chunk, so the text passes maxBytes by at most one buffer; exactly
            // maxBytes is accepted.
            if (project.size() > maxBytes)
                Fail({MessageId::kUnpacksTooLarge, {file, std::to_string(maxBytes / (1024 * 1024))}});
        }
        if (got < 0)
            Fail({MessageId::kCannotUnpack, {file, Quoted(name)}});
        return project;
    }
    Fail({MessageId::kNoProjectInZip, {file}});
}

}  // namespace legend
