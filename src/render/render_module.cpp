// The module that programs load to write PNG and PDF files: one entry point
// that hands out the drawing function.
#include "render/rsvg_picture.h"

extern "C" legend::RenderFunction tobrimeer_picture_renderer()
{
    return &render::RenderWithRsvg;
}
