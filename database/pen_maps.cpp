/*
 * Converts pen maps between int arrays of 64 entries and stored bytes; a slot outside 1 to 30
 * leaves both sides untouched.
 */
#include "database/pen_maps.h"

#include "base/engine_reset.h"

using namespace yv;

YV_ENGINE_RECORD(Sub_Drawing_Pen_Maps_Record, Sub_Drawing_Pen_Maps);

void Get_Sub_Drawing_Pen_Map(int k, int* map) {
  if (k < 1 || k > pen_maps::kSlots) return;
  for (int p = 0; p < pen_maps::kPens; ++p) {
    const std::uint8_t b = Sub_Drawing_Pen_Maps.rows[k][p];
    map[p] = b == pen_maps::kNotDrawnByte ? -1 : b;
  }
}

void Put_Sub_Drawing_Pen_Map(int k, const int* map) {
  if (k < 1 || k > pen_maps::kSlots) return;
  for (int p = 0; p < pen_maps::kPens; ++p) {
    // Every negative pen shares one byte: -5 is stored as 255 and read back as -1.
    Sub_Drawing_Pen_Maps.rows[k][p] =
        map[p] < 0 ? pen_maps::kNotDrawnByte : static_cast<std::uint8_t>(map[p] & 0xFF);
  }
}
