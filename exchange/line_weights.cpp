#include "exchange/line_weights.h"

#include <array>

#include "graphics/pen_state.h"

namespace {

struct Weight_Step {
  int upTo;  // the largest weight of the step
  int code;
};

// The first step whose weight is at least the value gives the code.
constexpr std::array<Weight_Step, 11> kWeightSteps = {{{13, 10},
                                                       {20, 11},
                                                       {30, 0},
                                                       {40, 1},
                                                       {60, 2},
                                                       {80, 3},
                                                       {120, 4},
                                                       {158, 5},
                                                       {211, 6},
                                                       {300, 7},
                                                       {400, 9}}};
constexpr int kByLayerWeight = 25;
// Weights and widths beyond the widest step take the widest code: a heavy
// line stays heavy rather than drop to the thin default.
constexpr int kWidestCode = 9;
constexpr int kBackgroundColour = -99;
constexpr int kBackgroundPen = 8;
constexpr double kNoWidth = 0.0001;
// Widths are tried thin codes first, then codes 0 to 9.
constexpr std::array<int, 12> kWidthOrder = {10, 11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

}  // namespace

int dwg_line_weight_code(int weight) {
  if (weight < 0) weight = kByLayerWeight;
  for (const Weight_Step& step : kWeightSteps) {
    if (weight <= step.upTo) return step.code;
  }
  return kWidestCode;
}

void Snap_Line_Weight() {
  if (Pen_State.colourCode == kBackgroundColour) {
    Pen_State.lineStyleCode = kBackgroundPen;
    Pen_State.colourCode = 0;
    return;
  }
  Pen_State.lineStyleCode = dwg_line_weight_code(Pen_State.lineStyleCode);
}

int Dxf_Width_Style(double width, int style) {
  if (width < kNoWidth) return style;
  for (int code : kWidthOrder) {
    if (code == kBackgroundPen) continue;
    if (kLineCodeWidths[code] >= width) return code;
  }
  return kWidestCode;
}
