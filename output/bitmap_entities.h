#pragma once
// Bitmap entities: a picture file shown stretched into a world rectangle,
// cut to the viewport on the screen or to the printable area on paper, and
// optionally clipped to a closed curve of the drawing. The picture is kept
// in a handle slot of the caller (0 until the first draw loads it).
#include <cstdint>
#include <vector>

#include "graphics/raster_bitmaps.h"

namespace yv::bitmap_entity {
// Drawing flags.
inline constexpr int kClipToCurve = 1;
inline constexpr int kLoaderFlag = 4;
// Both coordinates below this: an entity without a place, centred in the
// viewport at its pixel size.
inline constexpr double kUnplaced = -99999998.0;
// The largest target a printer is given, either way.
inline constexpr int kMostPrinterPixels = 32767;
}  // namespace yv::bitmap_entity

// Where a picture goes: the source rectangle (from its top-left pixel) and
// the target rectangle (lower-left corner, device pixels of the viewport).
struct Bitmap_Entity_Cut {
  int sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0; }
};

// The whole picture (pw x ph pixels) onto the target (x, y lower-left,
// width x height) cut to a viewport of viewWidth x viewHeight: each edge
// that lies outside drops the source pixels it covers, rounded to the
// nearest pixel.
Bitmap_Entity_Cut imgCutToViewport(int pw, int ph, int x, int y, int width, int height,
                                   int viewWidth, int viewHeight);
// The first picture pixel of a picture that begins `outside` world units
// before the printable area (pixelSize world units a pixel): 0 when it
// begins inside or less than 2 pixels out, else one pixel before the edge.
void imgSourceStart(double outside, double pixelSize, int& start);
// One past the last picture pixel of a picture of `size` pixels that ends
// `overhang` world units beyond the printable area: one pixel past the
// edge, the whole picture when it ends inside.
void imgSourceEnd(double overhang, double pixelSize, int size, int& end);
// The x and y pairs for the printable area.
void imgSourceStartX(double outside, double pixelSize, int& start);
void imgSourceStartY(double outside, double pixelSize, int& start);
void imgSourceEndX(double overhang, double pixelSize, int size, int& end);
void imgSourceEndY(double overhang, double pixelSize, int size, int& end);

// A picture as a packed device-independent bitmap: the header's words,
// the colour table and rows of ((bits x width + 31) / 32) x 4 bytes,
// bottom row first.
struct Packed_Dib {
  int width = 0, height = 0, planes = 1, bitCount = 0;
  std::uint32_t imageSize = 0;
  std::vector<std::uint32_t> colours;
  std::vector<std::uint8_t> bits;
  long long rowBytes() const { return (static_cast<long long>(bitCount) * width + 31) / 32 * 4; }
};
Packed_Dib imgPackedDib(const Raster_Bitmap& bitmap);

// Draws the entity: (x, y) its lower-left corner, width x height its world
// size; the frame (origin, size) maps the clip curve onto it. pw and ph
// are set to the picture's pixel size. slot keeps the loaded picture (the
// file named in text slot 1, loaded at 1/loadSize); area is the output
// area drawn into, whose viewport is the current one while it is drawn. A
// picture that does not load draws nothing.
void imgDrawBitmapEntity(double x, double y, double frameX, double frameY, double width,
                         double height, double frameWidth, double frameHeight, int& pw, int& ph,
                         int& slot, int flags, int curve, int area, int loadSize);
// With kClipToCurve: clips the output to the curve (0 or less: traced,
// drawn unclipped), its points mapped from the frame onto the entity's
// rectangle. imgRestoreClip undoes it.
void imgSetCurveClip(int flags, int curve, double x, double y, double width, double height,
                     double frameX, double frameY, double frameWidth, double frameHeight);
void imgRestoreClip();
// Frees the picture object in the slot and empties it.
void imgDeleteObject(int& object);
