// The legend's pictures, drawn by the render module behind the door.
#include <variant>

#include "door/door_form.h"
#include "files/picture_format.h"
#include "legend/engine.h"
#include "modules/picture_output.h"

namespace tobrimeer {
namespace {

// The enum value itself is the index: Pdf is 2 and picks the third entry. A format added to the
// enum needs its row at the same place in kPictureFormats, or this reads the wrong entry or past
// the end.
const PictureFormatEntry& EntryOf(legend::PictureFormat format)
{
    return PictureFormats()[static_cast<size_t>(format)];
}

}  // namespace

// The list is built at the first call and not changed afterwards, so references and pointers into
// it stay valid for later callers.
const std::vector<PictureFormatEntry>& PictureFormats()
{
    // In the order of the engine's table, so that a format indexes it.
    static const std::vector<PictureFormatEntry> entries = [] {
        std::vector<PictureFormatEntry> made;
        for (const legend::PictureFormatName& format : legend::kPictureFormats)
            made.push_back({format.name, format.extension});
        return made;
    }();
    return entries;
}

// The match is exact: "png" gives an entry, "PNG" gives null.
const PictureFormatEntry* PictureFormatNamed(std::string_view name)
{
    const std::optional<legend::PictureFormat> format = legend::PictureFormatNamed(name);
    return format ? &EntryOf(*format) : nullptr;
}

const PictureFormatEntry& PictureFormatOfPath(std::string_view path)
{
    return EntryOf(legend::PictureFormatOfPath(path));
}

DpiRange PictureDpi()
{
    return {legend::kMinDpi, legend::kMaxDpi, legend::kStartDpi};
}

std::optional<int> ReadDpi(std::string_view text)
{
    return legend::DpiOf(text);
}

// An unknown name returns before anything is drawn. Either failure fills error and refusedSetting
// and leaves bytes as constructed; success fills bytes alone.
Picture DrawPicture(std::string svg, std::string_view formatName, int dpi)
{
    Picture picture;
    const std::optional<legend::PictureFormat> format = legend::PictureFormatNamed(formatName);
    if (!format) {
        picture.error = Message{"unknown format '" + std::string(formatName) + "'", {}, {}};
        picture.refusedSetting = "format";
        return picture;
    }
    auto drawn = modules::PictureOf(std::move(svg), *format, dpi);
    if (auto* failure = std::get_if<modules::PictureFailure>(&drawn)) {
        picture.error = door::DoorMessage(failure->message);
        picture.refusedSetting = std::string(failure->option);
        return picture;
    }
    // Moving out of the variant spares a copy of the whole file.
    picture.bytes = std::get<std::string>(std::move(drawn));
    return picture;
}

Message MeasuresAreText(std::string_view format)
{
    return door::DoorMessage({legend::MessageId::kMeasuresAreText, {std::string(format)}});
}

}  // namespace tobrimeer
