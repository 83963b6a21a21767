/*
 * Loads the font and zip modules when they are first needed and stands in for them when they
 * cannot be loaded. LoadModuleEntry looks up an entry point or gives the reason it failed. Without
 * fonts, widths are estimated and the reason goes into a note; without the zip module, reading a
 * project fails with the reason in the message. Each module is tried once per user of it, and the
 * outcome is kept.
 */
#include "modules/module_fonts.h"
#include "modules/module_sources.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <filesystem>

#include "legend/checks/width_bound.h"
#include "legend/formats/qgis_archive.h"
#include "legend/legend_error.h"
#include "legend/messages.h"
#include "legend/modules.h"

namespace modules {

#ifdef __EMSCRIPTEN__
// WebAssembly loads no native modules: the fonts are estimated and a .qgz
// is refused, each with the reason.
void* LoadModuleEntry(const char* module, const char*, std::string& error)
{
    error = std::string(module) + " is not part of the WebAssembly build";
    return nullptr;
}
#else

namespace {

std::filesystem::path ProgramPath()
{
    std::array<char, 4096> path{};
    // readlink adds no terminating zero, so the path is built from the returned length. A failure
    // gives -1 and thus an empty path.
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    return length > 0 ? std::filesystem::path(std::string(path.data(), static_cast<size_t>(length)))
                      : std::filesystem::path();
}

}  // namespace

// `error` is written on failure and left alone on success; ModuleFontMeasure reads an empty text
// as "loaded".
void* LoadModuleEntry(const char* module, const char* entry, std::string& error)
{
    const std::filesystem::path program = ProgramPath();
    const std::filesystem::path folder = program.parent_path();
    // The first candidate that exists decides: if it cannot be loaded or lacks the entry, the
    // second folder is not tried.
    for (const std::filesystem::path& candidate : {folder / module, folder / TOBRIMEER_MODULES_FROM_BIN / module}) {
        if (!std::filesystem::exists(candidate))
            continue;
        // RTLD_NOW resolves the module's functions at once, so a missing one is reported here and
        // not in a later call. The handle is never closed, which keeps the returned address valid.
        void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            error = dlerror();
            return nullptr;
        }
        if (void* symbol = dlsym(handle, entry))
            return symbol;
        error = std::string(module) + " has no " + entry;
        return nullptr;
    }
    error = std::string(module) + " is not installed beside " + program.string();
    return nullptr;
}
#endif

ModuleFontMeasure::ModuleFontMeasure() = default;
ModuleFontMeasure::~ModuleFontMeasure() = default;

legend::TextMeasure& ModuleFontMeasure::Fonts()
{
    if (!loaded_) {
        // Set before the attempt, so a failed load is not repeated for each width.
        loaded_ = true;
        using Make = legend::TextMeasure* (*)();
        if (const auto make = reinterpret_cast<Make>(LoadModuleEntry(legend::kFontModule, legend::kFontEntry, missing_)))
            fonts_.reset(make());
        else
            fonts_ = std::make_unique<legend::EstimatedMeasure>();  // as the module does without any font file
    }
    return *fonts_;
}

double ModuleFontMeasure::Width(std::string_view utf8, const std::string& family, double size, bool bold)
{
    return Fonts().Width(utf8, family, size, bold);
}

std::vector<size_t> ModuleFontMeasure::LineBreaks(std::string_view utf8)
{
    return Fonts().LineBreaks(utf8);
}

std::vector<size_t> ModuleFontMeasure::CharacterEnds(std::string_view utf8)
{
    return Fonts().CharacterEnds(utf8);
}

std::optional<legend::Message> ModuleFontMeasure::FallbackNote(const std::string& family)
{
    // Has to come before the test of missing_, which is filled in by the load.
    legend::TextMeasure& fonts = Fonts();
    if (!missing_.empty())
        return legend::Message(legend::MessageId::kFontsNotLoaded, {missing_});
    return fonts.FallbackNote(family);
}

std::unique_ptr<legend::TextMeasure> MakeTextMeasure()
{
    return std::make_unique<ModuleFontMeasure>();
}

namespace {

// Unpacks through the zip module, loaded the first time a .qgz is read.
std::string UnpackThroughModule(std::string_view zipBytes, const std::string& fileName, std::size_t maxBytes)
{
    // Declared before `unpack`, whose initialiser writes the reason into it. Both are static: the
    // load runs once, and later calls still have its reason for their message.
    static std::string missing;
    static const auto unpack = [] {
        using Entry = legend::UnpackFunction (*)();
        const auto entry = reinterpret_cast<Entry>(LoadModuleEntry(legend::kZipModule, legend::kZipEntry, missing));
        // The entry point is not the unpacker itself; calling it returns the unpacker.
        return entry ? entry() : nullptr;
    }();
    if (!unpack)
        legend::Fail({legend::MessageId::kQgzWithoutZip, {legend::Quoted(fileName), missing}});
    return unpack(zipBytes, fileName, maxBytes);
}

}  // namespace

legend::UnpackFunction QgisProjectUnpacker()
{
    return &UnpackThroughModule;
}

}  // namespace modules

