#include "geometry/view_extents.h"

#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"

namespace {

constexpr int kCorners = 8;
// Corner k (1-based) as indexes into the box: X+ 0, X- 1, Y+ 2, Y- 3, Z+ 4, Z- 5.
constexpr int kCornerOf[kCorners][3] = {{0, 2, 4}, {0, 2, 5}, {0, 3, 5}, {0, 3, 4},
                                        {1, 2, 4}, {1, 2, 5}, {1, 3, 5}, {1, 3, 4}};
// Faces tested for a hit, corner numbers 1-based; the face of the lowest z
// is left out.
constexpr int kFaces = 5;
constexpr int kFaceCorners[kFaces][4] = {
    {1, 4, 8, 5}, {1, 2, 3, 4}, {5, 6, 7, 8}, {1, 2, 6, 5}, {4, 3, 7, 8}};

// The corners of the last View_Box_Extents_Margin call, in the view.
double marginCorners[kCorners][3];

bool boxIsEmpty(const double* box) { return box[0] < yv::kEmptyBoxBelow; }

// Transforms the eight corners, keeps them in corners, and gives the search
// of their extents (x max, x min, y max, y min, depth max, depth min).
// skipBehindEye leaves out corners beyond the eye in a perspective view.
void cornerExtents(const double* box, double corners[kCorners][3], double* out,
                   bool skipBehindEye) {
  for (int i = 0; i < 6; i += 2) {
    out[i] = yv::kSearchMaxStart;
    out[i + 1] = yv::kSearchMinStart;
  }
  const bool perspective = yv::viewIsPerspective();
  for (int k = 0; k < kCorners; ++k) {
    double p[3] = {box[kCornerOf[k][0]], box[kCornerOf[k][1]], box[kCornerOf[k][2]]};
    View_Transform_Point(p[0], p[1], p[2]);
    for (int c = 0; c < 3; ++c) corners[k][c] = p[c];
    if (skipBehindEye && perspective && p[2] > 0.0) continue;
    for (int c = 0; c < 3; ++c) {
      if (p[c] > out[2 * c]) out[2 * c] = p[c];
      if (p[c] < out[2 * c + 1]) out[2 * c + 1] = p[c];
    }
  }
}

}  // namespace

void View_Box_Extents(const double* box, double* extents) {
  if (!yv::viewIs3D() || boxIsEmpty(box)) {
    for (int i = 0; i < 4; ++i) extents[i] = box[i];
    return;
  }
  double corners[kCorners][3];
  double out[6];
  cornerExtents(box, corners, out, true);
  for (int i = 0; i < 4; ++i) extents[i] = out[i];
}

void View_Box_Extents_3D(const double* box, double* viewBox) {
  if (!yv::viewIs3D() || boxIsEmpty(box)) {
    for (int i = 0; i < 6; ++i) viewBox[i] = box[i];
    return;
  }
  double corners[kCorners][3];
  cornerExtents(box, corners, viewBox, false);
}

void View_Box_Extents_Margin(const double* box, double* extents) {
  const double m = Drawing_Scale_Common.displaySize;
  if (!yv::viewIs3D() || boxIsEmpty(box)) {
    extents[0] = box[0] + m;
    extents[1] = box[1] - m;
    extents[2] = box[2] + m;
    extents[3] = box[3] - m;
    return;
  }
  const double grown[6] = {box[0] + m, box[1] - m, box[2] + m, box[3] - m, box[4] + m, box[5] - m};
  double out[6];
  cornerExtents(grown, marginCorners, out, false);
  for (int i = 0; i < 4; ++i) extents[i] = out[i];
}

int Point_In_View_Box(const double* box, double x, double y) {
  if (boxIsEmpty(box)) return -1;
  double e[4];
  View_Box_Extents_Margin(box, e);
  if (x > e[0] || x < e[1] || y > e[2] || y < e[3]) return 1;
  if (!yv::viewIs3D()) return 0;
  for (const auto& face : kFaceCorners) {
    double polygon[8];
    for (int i = 0; i < 4; ++i) {
      polygon[2 * i] = marginCorners[face[i] - 1][0];
      polygon[2 * i + 1] = marginCorners[face[i] - 1][1];
    }
    int crossings = 0;
    if (Point_In_Polygon_2D(polygon, 4, x, y, crossings) != 0) return 0;
  }
  return 1;
}

int Point_In_View_Extents(const double* box, double u, double v) {
  return Point_In_View_Box(box, u, v);
}

int Point_In_Polygon_2D(const double* polygon, int n, double px, double py, int& crossings) {
  crossings = 0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const double xi = polygon[2 * i], yi = polygon[2 * i + 1];
    const double xj = polygon[2 * j], yj = polygon[2 * j + 1];
    if (xi < px && xj < px) continue;
    if (yi == yj) continue;
    if (!((yi <= py && py < yj) || (yj <= py && py < yi))) continue;
    const double crossX = xi + (xj - xi) / (yj - yi) * (py - yi);
    if (crossX >= px) ++crossings;
  }
  return crossings % 2 == 1 ? 1 : 0;
}

int Point_In_Extents_Margin(double x, double y, const double* extents) {
  const double m = Drawing_Scale_Common.displaySize;
  return (extents[1] - m <= x && x <= extents[0] + m && extents[3] - m <= y && y <= extents[2] + m)
             ? 1
             : 0;
}
