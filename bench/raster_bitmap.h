// A memory bitmap of the platform raster selected into a context with a
// one-pixel white pen, for the plain line loops the benchmarks compare with.
#pragma once

#include "platform/gdi/gdi.h"

namespace benchraster {

struct Raster_Bitmap {
  pl::Hdc dc;
  pl::Hbitmap bitmap;
  pl::Hpen pen;
  Raster_Bitmap(int width, int height)
      : dc(pl::createCompatibleDc(0)),
        bitmap(pl::createBitmap(width, height, 32)),
        pen(pl::createPen(pl::PenStyle::Solid, 1, pl::rgb(255, 255, 255))) {
    pl::selectObject(dc, bitmap);
    pl::selectObject(dc, pen);
  }
  ~Raster_Bitmap() {
    pl::deleteDc(dc);
    pl::deleteObject(bitmap);
    pl::deleteObject(pen);
  }
  Raster_Bitmap(const Raster_Bitmap&) = delete;
  Raster_Bitmap& operator=(const Raster_Bitmap&) = delete;
};

}  // namespace benchraster
