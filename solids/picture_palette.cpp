#include "solids/picture_palette.h"

#include "graphics/picture_palette_device.h"

void Set_Picture_Palette(int count, const int* colours, int& result) {
  result = set_picture_palette(count, colours) ? 0 : 1;
}
