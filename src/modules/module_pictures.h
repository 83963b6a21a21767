#pragma once

#include <string>

#include "files/picture_format.h"

namespace modules {

// What draws PNG and PDF files: the render module, loaded the first time a
// picture is written (or linked in). Nothing when this build has none: then
// `missing` says why the module did not load, or stays empty where the
// build was made without it (the Windows program).
legend::RenderFunction PictureRenderer(std::string& missing);

}  // namespace modules
