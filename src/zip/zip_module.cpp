// The module the command line loads to read a .qgz: one entry point that
// hands out the unpacking function.
#include "legend/modules.h"
#include "zip/zipped_project.h"

extern "C" legend::UnpackFunction tobrimeer_zip_unpacker()
{
    return &legend::UnpackZippedProject;
}
