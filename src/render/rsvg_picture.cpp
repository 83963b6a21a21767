/*
 * Draws SVG text with librsvg on a cairo surface and returns the bytes of a PNG or PDF, or a
 * message saying why there are none. RenderWithRsvg parses the text, sets the resolution and then
 * reads the size, in that order because the size in pixels depends on the resolution. Png and Pdf
 * each make their own surface, share Drawn for the drawing, and collect cairo's output in a string
 * through Append.
 */
#include "render/rsvg_picture.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace render {
namespace {

// A PNG side beyond this would take more than a gigabyte to draw.
constexpr double kMaxPixelsASide = 16384;
// PDF and SVG both count 72 points to the inch.
constexpr double kPointsPerInch = 72;
constexpr double kMetresPerInch = 0.0254;

struct HandleRelease {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleRelease>;
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using Context = std::unique_ptr<cairo_t, ContextRelease>;

// cairo may hand over a file in several pieces, so each is appended; the string behind the pointer
// must live until cairo has written its last piece.
cairo_status_t Append(void* bytes, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

legend::RenderedPicture NotDrawn(legend::PictureFormat format, std::string reason)
{
    return {{}, legend::Message(legend::MessageId::kPictureNotDrawn,
                                {std::string(legend::NameOf(format).name), std::move(reason)})};
}

// Takes ownership of the error. The message belongs to it, so the text is copied before the error
// is freed.
std::string Taken(GError* error)
{
    std::string reason = error ? error->message : "librsvg gave no reason";
    if (error)
        g_error_free(error);
    return reason;
}

// The checksum that ends a PNG chunk. The table holds one entry per byte value and is built on the
// first call; the register starts as all ones and is inverted at the end, as PNG requires.
std::uint32_t Crc32(std::string_view bytes)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t crc = 0xffffffffu;
    for (const unsigned char byte : bytes)
        crc = table[(crc ^ byte) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

// PNG stores its integers with the highest byte first: 9 becomes the bytes 0, 0, 0, 9.
void AppendBigEndian(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xff);
}

// cairo writes no resolution: a pHYs chunk after the header says it, so
// that a picture of 300 dpi is placed at the legend's size and not at 72 dpi.
std::string WithResolution(std::string png, int dpi)
{
    // The sum is 33. IHDR is always the first chunk and of fixed length, and pHYs must stand
    // before the image data, so this place fits without parsing the file.
    constexpr size_t kAfterHeader = 8 + 4 + 4 + 13 + 4;  // signature, then IHDR's length, type, data and CRC
    // 300 dpi gives 300 / 0.0254 = 11811.02, stored as 11811.
    const auto perMetre = static_cast<std::uint32_t>(std::lround(dpi / kMetresPerInch));
    std::string chunk = "pHYs";
    AppendBigEndian(chunk, perMetre);
    AppendBigEndian(chunk, perMetre);
    chunk += '\1';  // the unit is the metre
    std::string whole;
    // The length counts the data alone, 4 + 4 + 1 bytes, while the checksum covers the type as
    // well; that is why the chunk's text begins with its type.
    AppendBigEndian(whole, 9);
    whole += chunk;
    AppendBigEndian(whole, Crc32(chunk));
    png.insert(kAfterHeader, whole);
    return png;
}

// On success the picture comes back with neither error nor bytes; the caller adds the bytes once
// cairo has written them.
legend::RenderedPicture Drawn(RsvgHandle* handle, cairo_surface_t* surface, double width, double height,
                              legend::PictureFormat format)
{
    const Context context(cairo_create(surface));
    const RsvgRectangle viewport = {0, 0, width, height};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle, context.get(), &viewport, &error))
        return NotDrawn(format, Taken(error));
    // cairo keeps its first error in the context instead of returning it from each call, so it is
    // asked for separately.
    if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS)
        return NotDrawn(format, cairo_status_to_string(cairo_status(context.get())));
    return {};
}

legend::RenderedPicture Png(RsvgHandle* handle, double width, double height, int dpi)
{
    // Rounded up so that a part of a pixel at the edge is not cut off: a width of 300.2 gets 301
    // columns, while the drawing keeps 300.2.
    const double columns = std::ceil(width), rows = std::ceil(height);
    // Compared as doubles, before the casts to int below, which a huge size would overflow. A side
    // of exactly 16384 is still accepted.
    if (columns > kMaxPixelsASide || rows > kMaxPixelsASide)
        return {{}, legend::Message(legend::MessageId::kPictureTooLarge,
                                    {std::to_string(dpi), std::to_string(static_cast<long long>(columns)),
                                     std::to_string(static_cast<long long>(rows)),
                                     std::to_string(static_cast<int>(kMaxPixelsASide))})};
    // When cairo cannot make the surface it returns one in an error state, not null; drawing on it
    // then fails in Drawn.
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(columns),
                                                     static_cast<int>(rows)));
    legend::RenderedPicture picture = Drawn(handle, surface.get(), width, height, legend::PictureFormat::Png);
    if (picture.error)
        return picture;
    std::string png;
    if (const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), Append, &png);
        status != CAIRO_STATUS_SUCCESS)
        return NotDrawn(legend::PictureFormat::Png, cairo_status_to_string(status));
    picture.bytes = WithResolution(std::move(png), dpi);
    return picture;
}

legend::RenderedPicture Pdf(RsvgHandle* handle, double width, double height)
{
    // Declared outside the block because the surface writes into it until it is finished.
    std::string pdf;
    legend::RenderedPicture picture;
    {
        const Surface surface(cairo_pdf_surface_create_for_stream(Append, &pdf, width, height));
        // Without a creation date (an empty one is none) the same legend
        // gives the same bytes whenever it is drawn.
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, "");
        picture = Drawn(handle, surface.get(), width, height, legend::PictureFormat::Pdf);
        // Finishing writes the rest of the file, so the status is read and the bytes are taken
        // only afterwards. An error from the drawing itself takes precedence.
        cairo_surface_finish(surface.get());
        if (!picture.error && cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
            return NotDrawn(legend::PictureFormat::Pdf, cairo_status_to_string(cairo_surface_status(surface.get())));
    }
    if (!picture.error)
        picture.bytes = std::move(pdf);
    return picture;
}

}  // namespace

legend::RenderedPicture RenderWithRsvg(std::string_view svg, legend::PictureFormat format, int dpi)
{
    if (format == legend::PictureFormat::Svg)
        return {std::string(svg), std::nullopt};
    GError* error = nullptr;
    const Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle)
        return NotDrawn(format, Taken(error));
    // A PDF counts in points: at 72 dpi a pixel of librsvg's is one.
    rsvg_handle_set_dpi(handle.get(), format == legend::PictureFormat::Pdf ? kPointsPerInch : dpi);
    double width = 0, height = 0;
    // A size given in percentages, for example, cannot be turned into pixels, and an empty one
    // would leave nothing to draw.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || width <= 0 || height <= 0)
        return NotDrawn(format, "the SVG has no size of its own");
    return format == legend::PictureFormat::Png ? Png(handle.get(), width, height, dpi)
                                                 : Pdf(handle.get(), width, height);
}

}  // namespace render
