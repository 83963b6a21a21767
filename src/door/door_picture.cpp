// The legend's pictures, drawn by the render module behind the door.
#include <variant>

#include "door/door_form.h"
#include "files/picture_format.h"
#include "legend/engine.h"
#include "modules/picture_output.h"

namespace tobrimeer {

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
    picture.bytes = std::get<std::string>(std::move(drawn));
    return picture;
}

Message MeasuresAreText(std::string_view format)
{
    return door::DoorMessage({legend::MessageId::kMeasuresAreText, {std::string(format)}});
}

}  // namespace tobrimeer
