// The outline a viewport symbol clips to, in device pixels.
#include "symbols/viewport_polygon.h"

#include <algorithm>

#include "display/outline_pieces.h"
#include "display/plane_points.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"
#include "graphics/world_coordinates.h"

namespace {
constexpr double kCurveSizeFactor = 3.0;  // finer chords for the boundary
}  // namespace

namespace yv::viewport {

std::vector<int> curvePolygon(int k, int height) {
  const double kept = Drawing_Scale_Common.sizeFactor;
  Drawing_Scale_Common.sizeFactor = kept * kCurveSizeFactor;
  int rows = 0;
  Collect_Curve_Points(0, k, rows);
  Drawing_Scale_Common.sizeFactor = kept;
  std::vector<int> points;
  const std::vector<double>& xyz = Plane_Points_Common.xyz;
  for (int row = 1; row <= rows; ++row) {
    const double x = xyz[3 * row], y = xyz[3 * row + 1], z = xyz[3 * row + 2];
    if (x < -1e18) continue;  // a separator of outlines
    double u = 0, v = 0;
    View_Project_Point(x, y, z, u, v);
    int dx = 0, dy = 0;
    World_To_Device(u, v, dx, dy);
    dy = height - dy;
    const std::size_t n = points.size();
    if (n >= 2 && points[n - 2] == dx && points[n - 1] == dy) continue;
    points.push_back(dx);
    points.push_back(dy);
  }
  return points;
}

void closePolygon(std::vector<int>& points) {
  const std::size_t n = points.size();
  if (n >= 4 && (points[0] != points[n - 2] || points[1] != points[n - 1])) {
    points.push_back(points[0]);
    points.push_back(points[1]);
  }
}

}  // namespace yv::viewport

// The device box against the output window: false when it lies wholly
// outside, else its corners limited to the window.
bool Clip_Box_To_Window(int* box, int width, int height) {
  const int xLow = std::min(box[0], box[2]), xHigh = std::max(box[0], box[2]);
  const int yLow = std::min(box[1], box[3]), yHigh = std::max(box[1], box[3]);
  if (xLow > width || yLow > height || xHigh < 0 || yHigh < 0) return false;
  for (int i = 0; i < 4; ++i) box[i] = std::clamp(box[i], 0, i % 2 == 0 ? width : height);
  return true;
}
