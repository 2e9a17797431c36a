/*
 * Keeps one palette that is replaced whole; a count of zero empties it, even when the pointer is
 * null.
 */
#include "graphics/picture_palette_device.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Device_Picture_Palette_Record, Device_Picture_Palette);

bool set_picture_palette(int count, const int* colours) {
  if (count < 0 || count > yv::picture_palette::kMostColours) return false;
  if (count > 0 && colours == nullptr) return false;
  Device_Picture_Palette.colours.assign(colours, colours + count);
  return true;
}
