// Geometry questions of programs about planes and curves: crossings of a
// line with a plane's outline, a plane's section properties and outline
// words, a curve's length, code and chain words.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "database/curve_record.h"
#include "database/entities.h"
#include "database/journalled_puts.h"
#include "database/point_operations.h"
#include "database/program_tables.h"
#include "database/records.h"
#include "database/work_arrays.h"
#include "display/curve_drawing.h"
#include "display/plane_measurement.h"
#include "display/plane_outlines.h"
#include "display/plane_points.h"
#include "display/plane_words.h"
#include "display/view_transforms.h"
#include "graphics/space_lines.h"
#include "kirn/kirn_selection_builtins.h"

namespace {

// An edge parameter this far beyond either end still counts as a crossing.
constexpr double kEdgeMargin = 0.0001;
// Crossings this close together (in the plane's frame) are one.
constexpr double kSameCrossing = 1e-6;
// A crossing stored as a point reuses a point this close (relative to the
// drawing's size), and is drawn.
constexpr double kCrossingTolerance = -0.01;
constexpr float kOutlineChord = 2.8f;
constexpr double kSeparatorBelow = -1e18;

struct Frame_Row {
  double x, y, z;
};

// The outline of the plane in its own frame, loops apart by separator rows.
std::vector<Frame_Row> planeOutline(int plane) {
  int status = 0, rows = 0;
  Read_Plane_Points(plane, yv::plane_outline::kMeasure, rows, kOutlineChord, status);
  std::vector<Frame_Row> outline;
  for (int r = 1; r <= rows && r <= yv::plane_points::kRows; ++r) {
    const double* xyz = &Plane_Points_Common.xyz[3 * static_cast<std::size_t>(r)];
    outline.push_back({xyz[0], xyz[1], xyz[2]});
  }
  return outline;
}

bool separator(const Frame_Row& r) { return r.x < kSeparatorBelow; }

// The crossings of the unbounded line a-b with every edge of the outline
// (edges to or from a separator row are none).
std::vector<Frame_Row> crossings(const std::vector<Frame_Row>& outline, const Frame_Row& a,
                                 const Frame_Row& b) {
  constexpr double kUnbounded = std::numeric_limits<double>::max();
  std::vector<Frame_Row> found;
  for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
    const Frame_Row &p = outline[i], &q = outline[i + 1];
    if (separator(p) || separator(q)) continue;
    double t1 = 0, t2 = 0, x = 0, y = 0;
    int parallel = 0;
    Line_Pair_Intersect_2D(a.x, a.y, b.x, b.y, p.x, p.y, q.x, q.y, t1, t2, x, y, kUnbounded,
                           kUnbounded, parallel);
    if (parallel != 0 || t2 < -kEdgeMargin || t2 > 1.0 + kEdgeMargin) continue;
    bool known = false;
    for (const Frame_Row& c : found)
      known = known || (std::fabs(c.x - x) < kSameCrossing && std::fabs(c.y - y) < kSameCrossing);
    // In the frame the outline lies at z 0; a flat plane keeps its level.
    if (!known) found.push_back({x, y, p.z + (q.z - p.z) * t2});
  }
  return found;
}

int newList() {
  int handle = 0, status = 0;
  New_Value_List(handle, status);
  return handle;
}

// The curve code: the low half of the curve's kind word.
int curveCode(int n) {
  Load_Curve(n);
  return static_cast<std::int16_t>(Current.curve.rec.w[yv::curve::kKind] & 0xFFFF);
}

}  // namespace

void Kirn_Line_Plane_Cut(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2,
                         int& plane, int& count, int& list) {
  count = 0;
  list = 0;
  int status = 0;
  Set_Plane_Transform(plane, status);
  const std::vector<Frame_Row> outline = planeOutline(plane);
  if (outline.size() < 2) return;
  Frame_Row a{x1, y1, z1}, b{x2, y2, z2};
  Apply_Transform_3(a.x, a.y, a.z);
  Apply_Transform_3(b.x, b.y, b.z);
  const std::vector<Frame_Row> found = crossings(outline, a, b);
  if (found.empty()) return;
  list = newList();
  std::vector<int> stored;
  for (Frame_Row c : found) {
    Apply_Transform_4(c.x, c.y, c.z);
    int number = 0;
    Store_Point(c.x, c.y, c.z, number, kCrossingTolerance);
    bool met = false;
    for (int s : stored) met = met || s == number;
    if (met || number < 1) continue;
    stored.push_back(number);
    Append_List_Value(number, list);
  }
  count = static_cast<int>(stored.size());
}

void Kirn_Curve_Info(int& n, double& length, int& kind, int& degree, int& closed) {
  length = 0.0;
  Curve_Length(n, length);
  const int code = curveCode(n);
  degree = 0;
  closed = code == 0 || code == 3 ? 1 : 0;
  if (code >= 7) {
    kind = 4;
    degree = (code - 4) / 10;
    closed = 10 * degree + 4 != code ? 1 : 0;
    return;
  }
  switch (code) {
    case -1:
    case 0: kind = 1; break;
    case 1: kind = 2; break;
    case 2:
    case 3: kind = 3; break;
    case 6: kind = 5; break;
    default: kind = 0; break;
  }
}

void Kirn_Curve_Points(int& n, int& list, int& code) {
  int count = 0;
  Get_Curve_Words(n, count);
  list = newList();
  for (int i = 1; i <= count; ++i) {
    const int word = Get_Work_Int_1(i);
    if (i > 1 && word == Get_Work_Int_1(i - 1)) continue;
    Append_List_Value(word, list);
  }
  code = curveCode(n);
}

void Kirn_Plane_Properties(int& n, int& list, double& perimeter, double& area, double& volume,
                           double& cx, double& cy, double& cz, double& ixx, double& iyy) {
  // The section routine gives the centroid as a world point of a plane of
  // scale 1: no further scaling or shift.
  constexpr double kChord = 1.0;
  int points = 0, status = 0;
  double a = 0, sx = 0, sy = 0, ix = 0, iy = 0, v = 0;
  perimeter = 0.0;
  cx = cy = cz = 0.0;
  Plane_Section_Properties(n, kChord, a, points, perimeter, sx, sy, ix, iy, cx, cy, cz, v, status);
  if (status != 0) {
    perimeter = a = v = ix = iy = 0.0;
    cx = cy = cz = 0.0;
  }
  area = std::fabs(a);
  volume = std::fabs(v);
  ixx = std::fabs(ix);
  iyy = std::fabs(iy);
  if (list < 0) return;
  int words = 0, distinct = 0;
  Get_Plane_Points(n, words, distinct, 0);
  list = newList();
  for (int i = 1; i <= words; ++i) Append_List_Value(Plane_Word_Lists.words[i], list);
}
