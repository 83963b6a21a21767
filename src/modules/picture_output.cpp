/*
 * Turns the legend's SVG text into the bytes of the chosen format, or into a failure that names
 * the option it concerns, and looks for a renderer only when the format is not SVG.
 */
#include "modules/picture_output.h"

#include <algorithm>
#include <cctype>

#include "modules/module_pictures.h"

namespace modules {
namespace {

std::string UpperName(legend::PictureFormat format)
{
    std::string name(legend::NameOf(format).name);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

}  // namespace

std::variant<std::string, PictureFailure> PictureOf(std::string svg, legend::PictureFormat format, int dpi)
{
    if (format == legend::PictureFormat::Svg)
        return svg;
    std::string missing;
    const legend::RenderFunction render = modules::PictureRenderer(missing);
    // This test comes before the general one because an empty reason has no text to put into the
    // other message.
    if (!render && missing.empty())
        return PictureFailure{legend::MessageId::kPicturesNotInThisBuild, "format"};
    if (!render)
        return PictureFailure{{legend::MessageId::kNoPictureRenderer, {UpperName(format), missing}}, "format"};
    legend::RenderedPicture picture = render(svg, format, dpi);
    if (picture.error) {
        // A picture too large depends on the resolution; other drawing failures name no option.
        const bool tooLarge = picture.error->Id() == legend::MessageId::kPictureTooLarge;
        return PictureFailure{std::move(*picture.error), tooLarge ? "dpi" : ""};
    }
    return std::move(picture.bytes);
}

}  // namespace modules
