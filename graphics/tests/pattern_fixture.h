#pragma once
// A cleared drawing with the built-in line types, one pixel per world unit,
// and the pieces that reach the device read back as drawn segments.
#include <gtest/gtest.h>

#include <vector>

#include "database/circle_record.h"
#include "database/entities.h"
#include "database/numbering.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/drawing_state_reset.h"
#include "geometry/drawing_scale.h"
#include "graphics/line_patterns.h"
#include "graphics/line_type_table.h"
#include "graphics/pen_attributes.h"
#include "graphics/styled_drawing.h"
#include "graphics/tests/kernel_fixture.h"
#include "graphics/tests/kernel_view.h"
#include "graphics/tests/line_type_samples.h"

namespace yv::test {

// One drawn piece in device pixels.
struct Piece {
  int x1, y1, x2, y2;
  bool operator==(const Piece&) const = default;
};

// A circle (ratio 1 unless given) about (cx, cy) from the start point
// (sx, sy) to (ex, ey); a full circle without an end point.
inline int storeCircle(double cx, double cy, double sx, double sy, bool full = true,
                       double ex = 0.0, double ey = 0.0, double ratio = 1.0) {
  int c = 0, s = 0, e = 0;
  Store_Point(cx, cy, 0.0, c, 0.5);
  Store_Point(sx, sy, 0.0, s, 0.5);
  if (!full) Store_Point(ex, ey, 0.0, e, 0.5);
  int failed = 0, n = 0;
  New_Circle_Numbers(1, failed, n);
  Load_Circle(n);
  Current.circle.rec.zero(0, circle::kExtents);
  Current.circle.rec.w[circle::kCentre] = c;
  Current.circle.rec.w[circle::kStart] = s;
  Current.circle.rec.w[circle::kEnd] = e;
  Current.circle.rec.w[circle::kRatio] =
      ratio == 1.0 ? 0 : static_cast<int>(ratio * circle::kRatioScale + 0.5);
  Put_Circle(n);
  return n;
}

// The segments drawn so far, from the moves and draws of the device.
inline std::vector<Piece> drawnPieces() {
  std::vector<Piece> out;
  int px = 0, py = 0;
  for (const Device_Call& c : deviceCalls()) {
    if (c.kind == 'm') {
      px = c.a;
      py = c.b;
    } else if (c.kind == 'd') {
      out.push_back({px, py, c.a, c.b});
      px = c.a;
      py = c.b;
    } else if (c.kind == 'l') {
      out.push_back({c.a, c.b, c.c, c.d});
    }
  }
  return out;
}

class PatternTest : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    clearDrawingState();
    useBuiltInLineTypes();
    plainPenState();
    Draw_Switches.entityVisible = 1;  // wholly inside: no window clipping
    Compute_View_Window();
    deviceCalls().clear();
  }
  // The segments drawn so far, from the moves and draws of the device.
  static std::vector<Piece> pieces() { return drawnPieces(); }
  // A polyline of model points in the current line type.
  static void polyline(const std::vector<std::pair<double, double>>& points) {
    Move_To_3D(points[0].first, points[0].second, 0.0);
    for (std::size_t i = 1; i < points.size(); ++i)
      Draw_To_3D(points[i].first, points[i].second, 0.0);
  }
};

}  // namespace yv::test
