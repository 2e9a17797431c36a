#pragma once
// Pen maps of the 30 sub-drawing slots: entry p is the pen that pen p is
// drawn with in that sub-drawing (0..63; the byte 255 stands for -1, not
// drawn).
#include <cstdint>

namespace yv::pen_maps {
inline constexpr int kSlots = 30, kPens = 64;
inline constexpr std::uint8_t kNotDrawnByte = 255;
}  // namespace yv::pen_maps

struct Sub_Drawing_Pen_Maps_Record {
  std::uint8_t rows[yv::pen_maps::kSlots + 1][yv::pen_maps::kPens];  // row k for slot k
};
extern Sub_Drawing_Pen_Maps_Record Sub_Drawing_Pen_Maps;

void Get_Sub_Drawing_Pen_Map(int k, int* map);
void Put_Sub_Drawing_Pen_Map(int k, const int* map);
