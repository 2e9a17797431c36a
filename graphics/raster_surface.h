#pragma once
// A picture of the image readers as a surface of the platform, top row
// first, for the layers that draw surfaces.
#include "graphics/raster_bitmaps.h"
#include "platform/gdi/surface.h"

namespace yv {
pl::SurfacePtr rasterSurface(const Raster_Bitmap& bitmap);
}  // namespace yv
