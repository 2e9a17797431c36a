#pragma once
// Viewport symbols: reference symbols clipped to a curve or to their own
// rectangle, with layers of the referenced drawing switched for the
// viewport alone.
#include <vector>

#include "base/fixed_text.h"

namespace yv::viewport {
inline constexpr int kCurveBase = 40000000;  // 40000000 + k: curve k clips
inline constexpr int kRectangle = 50000000;  // the symbol's clip rectangle
inline constexpr int kLayerLimit = 250;
}  // namespace yv::viewport

struct Viewport_Clip_State_Record {
  int clippingSymbol = 0;    // 0: no clip active
  int clipDepth = 0;         // begins minus ends, not below 0
  int clipSymbolNumber = 0;  // appended to held-drawing keys
  int rectangleWindow = 0;
  int deviceBox[4] = {0, 0, 0, 0};  // x0, y0, x1, y1 in pixels
  double savedExtents[8] = {};      // symbol words 48-55
  int layersApplied = 0;
  double preparedWindow[6] = {};  // Extents-block order
  int preparedPending = 0;
  // Set by Apply_Viewport_View: the loaded drawing is viewed by the model
  // extents it was given.
  int viewFromExtents = 0;
  // What the clip put aside until its end: the layer states of the drawing
  // (empty when none were kept) and the world window of the view.
  std::vector<int> savedLayerStates;
  double savedViewWindow[4] = {};  // x min, x max, y min, y max
};
extern Viewport_Clip_State_Record Viewport_Clip_State;

struct Viewport_Layer_Entry {
  int state = 0;
  yv::FixedChars<32> name;
};
struct Viewport_Layer_Table_Record {
  int count = 0;
  Viewport_Layer_Entry entries[yv::viewport::kLayerLimit];
};
extern Viewport_Layer_Table_Record Viewport_Layer_Table;

void Begin_Viewport_Clip(int n, int& nothing_visible);
void Viewport_Content_Window();
void End_Viewport_Clip(int n, int force);
void Prepare_Viewport_View(int n);
void Apply_Viewport_View();
// mode 1 applies each layer setting at once; other modes collect them.
void Read_Viewport_Layers(int n, int mode);
void Read_Curve_Viewport_Layers(int k);
