#pragma once
// Decoded pictures kept by handle: a bitmap symbol keeps the handle of its
// picture as decoded at its reduction and draws from it until the picture
// or the reduction changes, instead of decoding the file at every redraw.
#include <string>

#include "graphics/raster_bitmaps.h"

namespace yv {

// Decodes the picture file at 1/reduction, turned counterclockwise by
// quarterTurns quarter turns, and keeps it: its handle (1 or more), 0 when
// the file cannot be read.
int cachePicture(const std::string& name, int reduction, int quarterTurns = 0);
// Stretches the part of the kept picture whose top-left pixel is (sourceX,
// sourceY), counted from its top, onto the rectangle whose lower-left corner
// is the device point (x, y) of the current viewport, with halftone
// stretching; false for an unknown handle, an empty part or output that
// goes nowhere.
bool drawCachedPicturePart(int handle, int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                           int x, int y, int width, int height);
// The kept picture as a 24-bit bitmap (for the printer); false for an
// unknown handle.
bool cachedPictureBitmap(int handle, Raster_Bitmap& bitmap);
// The kept picture's size in pixels; false for an unknown handle.
bool cachedPictureSize(int handle, int& width, int& height);
// Lets the picture go; nothing for 0 or an unknown handle.
void releaseCachedPicture(int handle);
// Lets the picture of the handle slot go and clears the slot.
void deletePictureHandle(int& slot);
// How many pictures are kept.
int cachedPictureCount();

}  // namespace yv
