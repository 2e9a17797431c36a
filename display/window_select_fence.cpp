// The fences of a selection: rings of points given with the cursor, or the
// outline of a stored polyline used as the fence.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "console/output_areas.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/chains.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/selection_state.h"
#include "database/utilities.h"
#include "display/window_select.h"
#include "display/window_select_steps.h"
#include "geometry/view_projection.h"
#include "graphics/device_output.h"
#include "graphics/pen_moves.h"
#include "graphics/point_wrappers.h"

namespace {

using namespace yv::window_select;

constexpr int kPolyline = 6, kClosedPolyline = 7;
constexpr int kCancelFrom = 3;

std::size_t points(const std::vector<double>& f) { return f.size() / 3; }

// Draws the fence's edges from point `from` in exclusive-or, a ring break
// starting a new piece: drawing the same points again removes them.
void drawEdges(const std::vector<double>& f, std::size_t from = 0) {
  if (from >= points(f)) return;
  yv::drawFenceOutline(f.data() + 3 * from, static_cast<int>(points(f) - from));
  flushg();
}

// One ring: points until a cancel or the fence is full. Each point is
// drawn as an edge from the one before.
void readRing(std::vector<double>& f) {
  const std::size_t first = points(f);
  for (;;) {
    // Room for this point and the ring's closing one.
    if (points(f) + 2 > static_cast<std::size_t>(kFencePointsMax)) {
      Prompt_Message(kFenceFull);
      break;
    }
    Set_Pick_Mode(points(f) == first ? 0 : 1);
    int number = 0, status = 0;
    double x = 0, y = 0, z = 0;
    Get_Point(number, x, y, z, status);
    if (status >= kCancelFrom) break;
    if (points(f) > first) Rubber_Band_Off();
    Rubber_Band_From(x, y, z);
    View_Transform_Point(x, y, z);
    f.insert(f.end(), {x, y, z});
    if (points(f) > first + 1) drawEdges(f, points(f) - 2);
  }
  Rubber_Band_Off();
  Set_Pick_Mode(0);
}

}  // namespace

int yv::fenceFromCurve(int n, std::vector<double>& fence) {
  Load_Curve(n);
  int kind = 0, high = 0;
  Split_Halves(Current.curve.rec.w[curve::kKind], kind, high);
  if (kind != kPolyline && kind != kClosedPolyline) return kCurveKindRefused;
  const std::vector<int> words = chainWords(n + Chains.curveOffset);
  if (words.size() > static_cast<std::size_t>(kFencePointsMax)) return kCurveTooLong;
  fence.clear();
  for (int w : words) {
    const int p = std::abs(w);
    if (p == 0 || Point_Exists(p) != 0) return kCurveMissingPoint;
    double xyz[3] = {};
    Get_Point_Xyz3(p, xyz);
    View_Transform_Point(xyz[0], xyz[1], xyz[2]);
    fence.insert(fence.end(), {xyz[0], xyz[1], xyz[2]});
  }
  if (fence.empty()) return kCurveMissingPoint;
  fence.insert(fence.end(), {fence[0], fence[1], fence[2]});
  return 0;
}

bool yv::readFenceRings(std::vector<double>& fence) {
  fence.clear();
  for (;;) {
    const std::size_t ringFrom = points(fence);
    readRing(fence);
    const std::size_t inRing = points(fence) - ringFrom;
    if (inRing < 3) {
      // Too short: its edges are taken off again and it is dropped, with
      // the break before it.
      std::vector<double> ring(fence.begin() + static_cast<long>(3 * ringFrom), fence.end());
      drawEdges(ring);
      fence.resize(3 * ringFrom);
      if (!fence.empty()) fence.resize(fence.size() - 3);
    } else {
      fence.insert(fence.end(),
                   {fence[3 * ringFrom], fence[3 * ringFrom + 1], fence[3 * ringFrom + 2]});
      drawEdges(fence, points(fence) - 2);
    }
    if (points(fence) < 3) {
      drawEdges(fence);
      fence.clear();
      return false;
    }
    // Another ring needs a break, three points and its closing point.
    if (points(fence) + 5 > static_cast<std::size_t>(kFencePointsMax)) break;
    if (Ask_Yes_No(kAnotherRing, 0) != 1) break;
    fence.insert(fence.end(), {kRingBreak, kRingBreak, 0.0});
  }
  return true;
}

void yv::eraseFence(const std::vector<double>& fence) { drawEdges(fence); }
