#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "legend/text_measure.h"

namespace legend {

// Measures text as SVG readers lay it out: the font files fontconfig finds
// for the family (for Arial, without Arial installed, the metric-compatible
// Liberation Sans), shaped by HarfBuzz with kerning; each character the
// family lacks in the font the readers' fallback takes it from, widened as
// emboldened where that font has no bold. Lines break by Unicode's rules
// (libunibreak); characters are HarfBuzz's graphemes. Faces and fonts are
// kept per family and weight.
class FontMeasure : public TextMeasure {
public:
    FontMeasure();
    ~FontMeasure() override;
    FontMeasure(const FontMeasure&) = delete;
    FontMeasure& operator=(const FontMeasure&) = delete;

    double Width(std::string_view utf8, const std::string& family, double size, bool bold) override;
    std::optional<legend::Message> FallbackNote(const std::string& family) override;
    std::vector<size_t> LineBreaks(std::string_view utf8) override;
    std::vector<size_t> CharacterEnds(std::string_view utf8) override;

private:
    struct Font;
    struct Face;
    Face& FaceFor(const std::string& family, bool bold);
    std::unique_ptr<Font> Open(const struct FontFile& file);
    long long Shaped(const Font& font, std::string_view text, size_t start, size_t length, bool* missing);
    long long WithFallbacks(Face& face, std::string_view text);

    struct Library;
    std::unique_ptr<Library> library_;
    std::map<std::pair<std::string, bool>, std::unique_ptr<Face>> faces_;
};

}  // namespace legend
