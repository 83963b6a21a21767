// Programs that link everything in: the renderer where the build has
// librsvg, none otherwise (the Windows .exe writes SVG only).
#include "modules/module_pictures.h"

#ifdef TOBRIMEER_LINKED_RENDERER
#include "render/rsvg_picture.h"
#endif

namespace modules {

legend::RenderFunction PictureRenderer(std::string& missing)
{
    missing.clear();
#ifdef TOBRIMEER_LINKED_RENDERER
    return &render::RenderWithRsvg;
#else
    return nullptr;
#endif
}

}  // namespace modules
