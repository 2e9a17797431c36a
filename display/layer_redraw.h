#pragma once
// The layer redraw table: how the next redraw treats the layers, and a mark
// for each of the 64 layers.

namespace yv::layer_redraw {
inline constexpr int kEveryLayer = -99;  // the redraw regenerates every layer
inline constexpr int kLayers = 64;
}  // namespace yv::layer_redraw

struct Layer_Redraw_Table_Record {
  int mode = 0;
  int marks[yv::layer_redraw::kLayers] = {};  // layers 1 to 64
};
extern Layer_Redraw_Table_Record Layer_Redraw_Table;
