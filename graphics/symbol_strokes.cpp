// Segments written as the strokes of the symbol definition being captured:
// a pen-up record where a segment does not start at the last stroke end,
// then a pen-down record, relative to the stroke origin.
#include "graphics/symbol_strokes.h"

#include <cstring>

#include "base/engine_reset.h"
#include "symbols/stroke_records.h"

namespace {

constexpr double kNoPoint = -1e19;
constexpr double kSetOrigin = -1e18;
constexpr int kPenUp = 5, kPenDown = 4, kWords = 6;

struct Stroke_State {
  double origin[2] = {0.0, 0.0};
  double last[2] = {kNoPoint, kNoPoint};
};
Stroke_State g_strokes;
YV_ENGINE_RESET_HOOK([] { g_strokes = Stroke_State{}; });

void writeStroke(int code, double x, double y) {
  int data[kWords] = {code, 0, 0, 0, 0, 0};
  const double dx = x - g_strokes.origin[0], dy = y - g_strokes.origin[1];
  std::memcpy(&data[2], &dx, sizeof dx);
  std::memcpy(&data[4], &dy, sizeof dy);
  Write_Stroke_Record(kWords, data);
}

}  // namespace

void Stroke_Out_Segment(double x1, double y1, double x2, double y2) {
  if (x2 > kSetOrigin) {
    if (x1 != g_strokes.last[0] || y1 != g_strokes.last[1]) writeStroke(kPenUp, x1, y1);
    writeStroke(kPenDown, x2, y2);
  } else {
    g_strokes.origin[0] = x1;
    g_strokes.origin[1] = y1;
  }
  g_strokes.last[0] = x2;
  g_strokes.last[1] = y2;
}
