#pragma once
// The picture decoders and the stretched copy onto the output, shared by
// the picture files and the cache of decoded pictures.
#include <string>

#include "platform/gdi/surface.h"

// Pictures decoded since the start (the cache's tests and the benchmark
// count them).
struct Picture_Decodes_Record {
  long count = 0;
};
extern Picture_Decodes_Record Picture_Decodes;

namespace yv {

// The picture of a BMP, TIFF or JPEG file (by its extension) at
// 1/reduction of its size (JPEG pictures through the decoder's scaling,
// others by sampling); null when the file cannot be read.
pl::SurfacePtr decodePictureFile(const std::string& name, int reduction);
// Stretches the picture into the output rectangle at (left, top).
bool blitPicture(const pl::SurfacePtr& picture, int left, int top, int width, int height);
// Whether pictures reach the screen now (a window, not printing, drawing
// not suppressed).
bool canShowPicturesNow();

}  // namespace yv
