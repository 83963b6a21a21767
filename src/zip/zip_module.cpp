// The module the command line loads to read a .qgz: one entry point that
// hands out the unpacking function.
#include "legend/formats/qgis_archive.h"
#include "legend/modules.h"

extern "C" legend::UnpackFunction tobrimeer_zip_unpacker()
{
    return &legend::UnpackQgisProject;
}
