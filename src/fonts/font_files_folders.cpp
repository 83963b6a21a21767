// Font files on Windows: every font in the system's and the user's font
// folders (and those TOBRIMEER_FONT_DIRS names, separated by ";"), known by
// the family and weight FreeType reads from each file.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <vector>

#include "fonts/font_files.h"
#include "fonts/listed_fallbacks.h"
#include "files/windows_text.h"
#include "legend/messages.h"

namespace legend {
namespace {

namespace fs = std::filesystem;

struct KnownFace {
    FontFile file;
    bool bold = false;
    bool italic = false;
};

std::wstring Environment(const wchar_t* name)
{
    const wchar_t* value = _wgetenv(name);
    return value ? value : L"";
}

std::vector<fs::path> FontFolders()
{
    std::vector<fs::path> folders;
    std::wstring extra = Environment(L"TOBRIMEER_FONT_DIRS");
    for (size_t start = 0; start <= extra.size();) {
        const size_t end = std::min(extra.find(L';', start), extra.size());
        if (end > start)
            folders.emplace_back(extra.substr(start, end - start));
        start = end + 1;
    }
    if (const std::wstring windows = Environment(L"WINDIR"); !windows.empty())
        folders.push_back(fs::path(windows) / L"Fonts");
    if (const std::wstring local = Environment(L"LOCALAPPDATA"); !local.empty())
        folders.push_back(fs::path(local) / L"Microsoft" / L"Windows" / L"Fonts");
    return folders;
}

bool IsFontFile(const fs::path& path)
{
    const std::string extension = Lower(path.extension().string());
    return extension == ".ttf" || extension == ".otf" || extension == ".ttc";
}

// Every face of every font file, read once.
const std::vector<KnownFace>& KnownFaces()
{
    static std::vector<KnownFace> faces;
    static std::once_flag scanned;
    std::call_once(scanned, [] {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0)
            return;
        for (const fs::path& folder : FontFolders()) {
            std::error_code error;
            for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
                if (!it->is_regular_file(error) || !IsFontFile(it->path()))
                    continue;
                FontFile file{Utf8(it->path().wstring()), 0, {}};
                for (int index = 0, count = 1; index < count; ++index) {
                    file.index = index;
                    FT_Face face = nullptr;
                    if (OpenFace(library, file, &face) != 0)
                        break;
                    count = static_cast<int>(face->num_faces);
                    if (face->family_name) {
                        file.family = face->family_name;
                        faces.push_back({file, (face->style_flags & FT_STYLE_FLAG_BOLD) != 0,
                                         (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0});
                    }
                    FT_Done_Face(face);
                }
            }
        }
        FT_Done_FreeType(library);
    });
    return faces;
}

// The upright face of the family in the weight, or in another weight
// (emboldened by readers when bold is asked for).
std::optional<FontFile> FaceOf(const std::string& family, bool bold)
{
    const std::string wanted = Lower(family);
    const KnownFace* found = nullptr;
    for (const KnownFace& face : KnownFaces()) {
        if (Lower(face.file.family) != wanted)
            continue;
        const auto rank = [&](const KnownFace& f) { return (f.bold == bold ? 2 : 0) + (f.italic ? 0 : 1); };
        if (!found || rank(face) > rank(*found))
            found = &face;
    }
    if (!found)
        return std::nullopt;
    FontFile file = found->file;
    file.embolden = bold && !found->bold;
    return file;
}

// What fontconfig does elsewhere: a family's metric twin, the default
// family or Arial; without them widths are estimated (another font's could
// be narrower than what readers draw).
std::optional<FontFile> Substitute(const std::string& family, bool bold)
{
    const std::string wanted = Lower(family);
    for (const auto& [name, twin] : kMetricAliases)
        if (Lower(std::string(name)) == wanted)
            if (auto face = FaceOf(std::string(twin), bold))
                return face;
    for (const char* fallback : {"Liberation Sans", "Arial"})
        if (auto face = FaceOf(fallback, bold))
            return face;
    return std::nullopt;
}

// The fonts Windows ships for the scripts Arial lacks, in the order its own
// font linking tries them: Chinese, Japanese, Korean, Indic, Thai, symbols.
constexpr const char* kWindowsFallbacks[] = {
    "Segoe UI",        "Microsoft YaHei", "SimSun",       "Microsoft JhengHei", "Yu Gothic",     "Meiryo",
    "MS Gothic",       "Malgun Gothic",   "Nirmala UI",   "Mangal",             "Leelawadee UI", "Tahoma",
    "Segoe UI Symbol", "Segoe UI Emoji",  "Segoe UI Historic", "Ebrima",        "Gadugi",        "Javanese Text",
};

// Those of the list that are installed, then every other font found.
std::vector<FontFile> WindowsFallbackFiles(const std::string& family, bool bold)
{
    std::vector<FontFile> files;
    for (const char* name : kWindowsFallbacks)
        if (auto face = FaceOf(name, bold); face && Lower(face->family) != Lower(family))
            files.push_back(*face);
    for (const KnownFace& face : KnownFaces())
        if (!face.italic && std::none_of(files.begin(), files.end(), [&](const FontFile& file) {
                return file.path == face.file.path && file.index == face.file.index;
            }))
            files.push_back(face.file);
    return files;
}

// FreeType reads the file through a stream opened by its wide name.
unsigned long ReadStream(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count)
{
    auto* file = static_cast<std::FILE*>(stream->descriptor.pointer);
    if (_fseeki64(file, static_cast<long long>(offset), SEEK_SET) != 0)
        return count == 0 ? 1 : 0;  // a seek that fails is an error only when nothing is read
    return count == 0 ? 0 : static_cast<unsigned long>(std::fread(buffer, 1, count, file));
}

void CloseStream(FT_Stream stream)
{
    std::fclose(static_cast<std::FILE*>(stream->descriptor.pointer));
    delete stream;
}

}  // namespace

std::optional<FontFile> FindFontFile(const std::string& family, bool bold)
{
    if (auto face = FaceOf(family, bold))
        return face;
    return Substitute(family, bold);
}

std::unique_ptr<FallbackFonts> FindFallbackFonts(const std::string& family, bool bold)
{
    return std::make_unique<ListedFallbacks>(WindowsFallbackFiles(family, bold));
}

Message StandInNote(const std::string& family, const std::string& standIn)
{
    return Message(MessageId::kFontNotHere, {family, standIn});
}

std::string InstallAdvice(const std::string& family)
{
    return Quoted(family);
}

FT_Error OpenFace(FT_Library library, const FontFile& file, FT_Face* face)
{
    const fs::path path(std::u8string(file.path.begin(), file.path.end()));
    std::FILE* handle = _wfopen(path.c_str(), L"rb");
    if (!handle)
        return FT_Err_Cannot_Open_Resource;
    _fseeki64(handle, 0, SEEK_END);
    auto* stream = new FT_StreamRec{};
    stream->size = static_cast<unsigned long>(_ftelli64(handle));
    stream->descriptor.pointer = handle;
    stream->read = ReadStream;
    stream->close = CloseStream;
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = stream;
    // FreeType closes the stream with the face, or at once on failure.
    return FT_Open_Face(library, &arguments, file.index, face);
}

}  // namespace legend
