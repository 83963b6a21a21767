// The render module, loaded the first time a picture is written.
#include "modules/module_fonts.h"
#include "modules/module_pictures.h"

namespace modules {

legend::RenderFunction PictureRenderer(std::string& missing)
{
    static std::string why;
    static const auto render = [] {
        using Entry = legend::RenderFunction (*)();
        const auto entry = reinterpret_cast<Entry>(LoadModuleEntry(legend::kRenderModule, legend::kRenderEntry, why));
        return entry ? entry() : nullptr;
    }();
    missing = why;
    return render;
}

}  // namespace modules
