#pragma once

// Fallback fonts from a list of files, tried in its order, each opened the
// first time a character is looked for in it. A file that cannot be opened
// (not there yet) is tried again the next time.

#include <vector>

#include "fonts/font_files.h"

namespace legend {

class ListedFallbacks : public FallbackFonts {
public:
    explicit ListedFallbacks(std::vector<FontFile> files);
    ~ListedFallbacks() override;
    ListedFallbacks(const ListedFallbacks&) = delete;
    ListedFallbacks& operator=(const ListedFallbacks&) = delete;

    std::optional<size_t> FontWith(char32_t character) override;
    const FontFile& File(size_t font) const override { return files_[font]; }

private:
    std::vector<FontFile> files_;
    FT_Library library_ = nullptr;
    std::vector<FT_Face> faces_;
};

}  // namespace legend
