// The sample of a hatch pattern in a cell of the pattern panel: the
// pattern's lines drawn over the cell's rectangle at the panel's scale,
// which sets the table spacings in a few pixels each whatever the
// drawing's scale.
#include <algorithm>
#include <array>
#include <cmath>

#include "display/hatch_state.h"
#include "display/plane_points.h"
#include "display/transform_stack.h"
#include "geometry/drawing_scale.h"
#include "graphics/attribute_samples.h"
#include "graphics/drawing_mode.h"
#include "graphics/pen_state.h"
#include "graphics/world_coordinates.h"

namespace {

// Pixels of one unit of the spacing table in a sample.
constexpr double kPixelsPerSpacingUnit = 2.0;
constexpr int kCorners = 5;
// The rows of the shared point list the sample borrows: the last ones,
// which no outline reaches, kept and put back.
constexpr int kFirstRow = yv::plane_points::kRows - kCorners + 1;

// World length of the panel scale: kPixelsPerSpacingUnit pixels.
double panelScale() {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Device_To_World(0, 0, x0, y0);
  Device_To_World(1, 0, x1, y1);
  return kPixelsPerSpacingUnit * std::hypot(x1 - x0, y1 - y0);
}

// The state the sample changes, put back when it goes.
class Kept_State {
 public:
  Kept_State()
      : hatch_(Hatch_State_Common),
        baseScale_(Drawing_Scale_Common.baseScale),
        lineType_(Pen_State.colourCode),
        lineStyle_(Pen_State.lineStyleCode),
        planePair_(yv::transformPairOn(yv::transform::kPlanePair)) {
    const double* rows = &Plane_Points_Common.xyz[3 * static_cast<std::size_t>(kFirstRow)];
    std::copy(rows, rows + rows_.size(), rows_.begin());
  }
  ~Kept_State() {
    Hatch_State_Common = hatch_;
    Drawing_Scale_Common.baseScale = baseScale_;
    Pen_State.colourCode = lineType_;
    Pen_State.lineStyleCode = lineStyle_;
    yv::transformPairOn(yv::transform::kPlanePair) = planePair_;
    std::copy(rows_.begin(), rows_.end(),
              &Plane_Points_Common.xyz[3 * static_cast<std::size_t>(kFirstRow)]);
  }
  Kept_State(const Kept_State&) = delete;
  Kept_State& operator=(const Kept_State&) = delete;

 private:
  Hatch_State_Common_Record hatch_;
  double baseScale_;
  int lineType_, lineStyle_, planePair_;
  std::array<double, 3 * kCorners> rows_{};
};

void setRow(int r, double x, double y) {
  double* v = &Plane_Points_Common.xyz[3 * static_cast<std::size_t>(r)];
  v[0] = x, v[1] = y, v[2] = 0.0;
}

}  // namespace

void Draw_Hatch_Sample(int pattern, int x, int y, int width, int height) {
  if (pattern < 1 || pattern > yv::hatch::kPatterns || width < 1 || height < 1) return;
  const Kept_State kept;
  Pen_State.colourCode = 0;
  Pen_State.lineStyleCode = 0;
  Set_Drawing_Mode(0);
  // The cell's lines lie in the view plane, not in a plane's own frame.
  yv::transformPairOn(yv::transform::kPlanePair) = 0;
  Drawing_Scale_Common.baseScale = panelScale();
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Device_To_World(x - 1, y - 1, x0, y0);
  Device_To_World(x + width - 1, y + height - 1, x1, y1);
  const double corners[kCorners][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
  for (int k = 0; k < kCorners; ++k) setRow(kFirstRow + k, corners[k][0], corners[k][1]);
  // The pattern's own angle and spacings, no through point, no fill.
  Decode_Hatch_Code(pattern, 0, 0, 0);
  if (Hatch_State_Common.lineCount == 0) return;
  Draw_Hatch_Fill(kFirstRow - 1, kCorners, 0, 0.0);
}
