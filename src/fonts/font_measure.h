#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "legend/text_measure.h"

namespace legend {

// Measures text as SVG readers lay it out: the font files fontconfig finds
// for the family (for Arial, without Arial installed, the metric-compatible
// Liberation Sans), shaped by HarfBuzz with kerning. Faces and fonts are
// kept per family, weight and size.
class FontMeasure : public TextMeasure {
public:
    FontMeasure();
    ~FontMeasure() override;
    FontMeasure(const FontMeasure&) = delete;
    FontMeasure& operator=(const FontMeasure&) = delete;

    double Width(std::string_view utf8, const std::string& family, double size, bool bold) override;
    std::optional<legend::Message> FallbackNote(const std::string& family) override;

private:
    struct Face;
    Face& FaceFor(const std::string& family, bool bold);

    struct Library;
    std::unique_ptr<Library> library_;
    std::map<std::pair<std::string, bool>, std::unique_ptr<Face>> faces_;
};

}  // namespace legend
