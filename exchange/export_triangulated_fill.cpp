// Filled planes as SOLID or 3DFACE pieces: each straight loop, its
// collinear points dropped and its holes joined to it, cut by ear removal
// into pieces of at most four corners (four only for a convex
// quadrilateral, which a SOLID or 3DFACE fills as it stands).
#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "database/point_store.h"
#include "display/plane_points.h"
#include "exchange/dxf_export.h"
#include "exchange/dxf_messages.h"
#include "exchange/export_planes.h"
#include "exchange/export_walk.h"
#include "exchange/fill_loop_holes.h"
#include "geometry/plane_space.h"
#include "geometry/triangulation.h"

namespace {

constexpr int kTriangulationFailed = 2382;
constexpr int kSolidFill = 1;
constexpr int kAllEdgesInvisible = 15;

// Row r begins at element 3r. The rows used for fills start at 1, since a loop's first row is the
// running total plus one.
double* row(int r) { return &Plane_Points_Common.xyz[3 * static_cast<std::size_t>(r)]; }

bool collinear(int a, int b, int c) {
  const double *p = row(a), *q = row(b), *s = row(c);
  return Points_Collinear_3D(p[0], p[1], p[2], q[0], q[1], q[2], s[0], s[1], s[2]) != 0;
}

// Takes row r out of rows first .. first + count - 1.
void dropRow(int first, int& count, int r) {
  // Only this loop's rows move up. The rows of the loops behind it stay in place, so their first
  // rows remain valid and the freed row is a gap.
  for (int k = r; k < first + count - 1; ++k)
    for (int i = 0; i < 3; ++i) row(k)[i] = row(k + 1)[i];
  --count;
}

// Whether the four rows from first make a convex quadrilateral: every
// corner turns the same way about the polygon's normal.
bool convexQuad(int first) {
  // The sum over the edges gives a normal of twice the polygon's area: the unit square (0,0),
  // (1,0), (1,1), (0,1) gives (0, 0, 2). It uses all four corners, so no single corner decides the
  // direction.
  double normal[3] = {0, 0, 0};
  for (int k = 0; k < 4; ++k) {
    const double *p = row(first + k), *q = row(first + (k + 1) % 4);
    normal[0] += (p[1] - q[1]) * (p[2] + q[2]);
    normal[1] += (p[2] - q[2]) * (p[0] + q[0]);
    normal[2] += (p[0] - q[0]) * (p[1] + q[1]);
  }
  int sign = 0;
  for (int k = 0; k < 4; ++k) {
    const double *a = row(first + k), *b = row(first + (k + 1) % 4), *c = row(first + (k + 2) % 4);
    const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double v[3] = {c[0] - b[0], c[1] - b[1], c[2] - b[2]};
    const double turn = normal[0] * (u[1] * v[2] - u[2] * v[1]) +
                        normal[1] * (u[2] * v[0] - u[0] * v[2]) +
                        normal[2] * (u[0] * v[1] - u[1] * v[0]);
    // A corner that runs straight on has turn 0 and fails the test too, so such a quadrilateral is
    // cut into triangles. The first corner sets the sign that the other three must match.
    const int s = turn > 0 ? 1 : (turn < 0 ? -1 : 0);
    if (s == 0 || (sign != 0 && s != sign)) return false;
    sign = s;
  }
  return true;
}

using Piece = std::vector<int>;  // rows of its corners

// The loop's pieces; false when the triangulation failed.
bool cutLoop(int first, int count, std::vector<Piece>& pieces) {
  const double* points = Plane_Points_Common.xyz.data();
  // Four corners are allowed only when the loop itself is a convex quadrilateral; a longer or a
  // concave loop gets triangles throughout.
  const int whole = count == 4 && convexQuad(first) ? 4 : 3;
  int status = 0;
  Begin_Triangulation(points, first, count, 0, whole, 0, status);
  if (status != 0) return false;
  std::array<int, 4> corners{};
  for (;;) {
    // Each call delivers one piece, and more is 0 with the last one. A piece without corners means
    // failure; the pieces gathered so far stay in the list, and the caller must not write them.
    int n = 0, sides = 0, more = 0;
    Next_Triangle(points, first, std::span<int>(corners), n, sides, more);
    if (n < 1) return false;
    Piece piece;
    // The triangulation numbers corners from the start of the loop, so first is added to get rows
    // of the point store.
    for (int k = 0; k < n; ++k) piece.push_back(first + corners[static_cast<std::size_t>(k)]);
    pieces.push_back(piece);
    if (more == 0) return true;
  }
}

void writePiece(const Piece& piece, int fillCode) {
  Export_Point corners[4] = {};
  const int n = static_cast<int>(piece.size());
  for (int k = 0; k < n && k < 4; ++k)
    for (int i = 0; i < 3; ++i) corners[k][i] = row(piece[static_cast<std::size_t>(k)])[i];
  int lineType = 0;
  double width = 0.0;
  // The line type comes from the current drawing attributes; the width is needed for the call only
  // and is not passed to either writer.
  Export_Line_Type(lineType, width);
  const Dxf_Output_State_Record& o = Dxf_Output_State;
  const Export_Attributes_Record& a = Export_Attributes_State;
  if (fillCode == kSolidFill)
    wdwg_solid(corners, n, a.pen, lineType, a.layer, o.targetSlot, o.targetPaper);
  else
    wdwg_3dface(corners, n, kAllEdgesInvisible, a.pen, lineType, a.layer, o.targetSlot,
                o.targetPaper);
}

}  // namespace

// Works in place on the rows from first and lowers count, but never below 3, so a loop whose
// points all lie on one line still keeps three of them.
void Drop_Collinear_Points(int first, int& count) {
  int i = first;
  while (count > 3 && i + 2 < first + count) {
    // After a drop i stays, because the new neighbour may be collinear as well: with A, B, C, D on
    // one line, B goes first, then A, C, D is tested and C goes.
    if (collinear(i, i + 1, i + 2))
      dropRow(first, count, i + 1);
    else
      ++i;
  }
  // The loop above does not test across the closing edge. These two steps check the last and the
  // first point as middle points, and the second works out the last row again because the first
  // may have removed it.
  const int last = first + count - 1;
  if (count > 3 && collinear(last - 1, last, first)) dropRow(first, count, last);
  if (count > 3 && collinear(first + count - 1, first, first + 1)) dropRow(first, count, first);
}

// Uses the shared point store twice: first for all loops of the plane, to clean them, then from
// row 1 again for each ring that comes out of joining the holes.
void Export_Triangulated_Fill(int plane, int fillCode) {
  int loopCount = 0;
  Count_Boundary_Loops(plane, loopCount);
  std::vector<std::vector<int>> vertices;
  if (loopCount == 0 || !Boundary_Straight_Loops(vertices)) return;
  struct Loop_Rows {
    int first, count;
  };
  std::vector<Loop_Rows> rows;
  int total = 0;
  for (const std::vector<int>& loop : vertices) {
    if (loop.size() < 3) continue;
    const int first = total + 1;
    for (int p : loop) {
      double x = 0, y = 0, z = 0;
      Get_Point_Xyz(p, x, y, z);
      int status = 0;
      Append_Work_Point(total, x, y, z, status);
      // A point that cannot be stored abandons the whole plane before anything is written, as a
      // loop with a missing corner would fill the wrong area.
      if (status != 0) return;
    }
    rows.push_back({first, total - first + 1});
  }
  if (total <= 2) return;
  // The coordinates are copied out of the store here, since the rings below overwrite the same
  // rows.
  std::vector<yv::fill::Loop> loops;
  for (Loop_Rows& loop : rows) {
    Drop_Collinear_Points(loop.first, loop.count);
    if (loop.count < 3) continue;
    yv::fill::Loop points;
    for (int r = loop.first; r < loop.first + loop.count; ++r)
      points.push_back({row(r)[0], row(r)[1], row(r)[2]});
    loops.push_back(std::move(points));
  }
  // Holes are cut out of the loops around them, not filled over.
  for (const yv::fill::Loop& ring : yv::fill::joinHoles(loops)) {
    // Counting from 0 again puts each ring at row 1, which is the first row handed to cutLoop.
    int count = 0, status = 0;
    for (const yv::fill::Point& p : ring) Append_Work_Point(count, p[0], p[1], p[2], status);
    if (status != 0) return;
    std::vector<Piece> pieces;
    if (!cutLoop(1, count, pieces)) {
      Dxf_Show_Message(kTriangulationFailed);
      continue;
    }
    // Pieces are written only once the whole ring has been cut, so a failed ring leaves no partial
    // fill; the rings after it are still tried.
    for (const Piece& piece : pieces) writePiece(piece, fillCode);
  }
}
