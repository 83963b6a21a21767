/*
 * Keeps one face slot beside each file, null until that file opens, and answers a lookup with the
 * index both lists share.
 */
#include "fonts/listed_fallbacks.h"

namespace legend {

ListedFallbacks::ListedFallbacks(std::vector<FontFile> files) : files_(std::move(files)), faces_(files_.size())
{
    if (FT_Init_FreeType(&library_) != 0)
        library_ = nullptr;
}

ListedFallbacks::~ListedFallbacks()
{
    // Faces are closed before the library, because FT_Done_FreeType also destroys the faces still
    // open in it.
    for (FT_Face face : faces_)
        if (face)
            FT_Done_Face(face);
    if (library_)
        FT_Done_FreeType(library_);
}

std::optional<size_t> ListedFallbacks::FontWith(char32_t character)
{
    for (size_t i = 0; i < files_.size() && library_; ++i) {
        if (!faces_[i] && OpenFace(library_, files_[i], &faces_[i]) != 0)
            faces_[i] = nullptr;
        if (faces_[i] && FT_Get_Char_Index(faces_[i], character) != 0)
            return i;
    }
    return std::nullopt;
}

}  // namespace legend
