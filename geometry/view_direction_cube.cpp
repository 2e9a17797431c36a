/*
 * Turns the cube's 3x3 orientation and converts it to angles, viewing vectors and line strokes. A
 * trackball step changes the matrix in place, the angle extraction reads it through the images of
 * the y and z axes, and the eye and up vector are built anew from three angles. The stroke drawing
 * sends face corners and letter strokes through the matrix and hands pixel lines to the caller's
 * sink.
 */
#include "geometry/view_direction_cube.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "geometry/vector_library.h"

namespace yv::view_cube {
namespace {

constexpr double kQuarterTurn = 1.5707963267948966;
// The picture spans 1.8 cube widths across the area.
constexpr double kPictureSpan = 1.8;
// Marks are this wide and high in the face's plane, centred on it.
constexpr double kMarkWidth = 0.45, kMarkHeight = 0.67;

constexpr double kCorners[8][3] = {{0.5, 0.5, 0.5},    {-0.5, 0.5, 0.5}, {-0.5, -0.5, 0.5},
                                   {0.5, -0.5, 0.5},   {0.5, 0.5, -0.5}, {-0.5, 0.5, -0.5},
                                   {-0.5, -0.5, -0.5}, {0.5, -0.5, -0.5}};

// A face: outward normal, corners in order, its mark, and the mark's
// across and upward directions in the face's plane (across x upward =
// normal, so the mark reads from outside).
struct Face {
  double normal[3];
  int corners[4];
  std::string_view mark;
  double across[3], upward[3];
};
// Each corner list runs round its face, so that neighbours in it share an edge; another order
// would draw diagonals.
constexpr Face kFaces[6] = {
    {{0, 0, -1}, {4, 5, 6, 7}, "Bo", {1, 0, 0}, {0, -1, 0}},
    {{1, 0, 0}, {0, 3, 7, 4}, "R", {0, 1, 0}, {0, 0, 1}},
    {{-1, 0, 0}, {1, 2, 6, 5}, "L", {0, -1, 0}, {0, 0, 1}},
    {{0, 0, 1}, {0, 1, 2, 3}, "T", {1, 0, 0}, {0, 1, 0}},
    {{0, 1, 0}, {1, 5, 4, 0}, "B", {-1, 0, 0}, {0, 0, 1}},
    {{0, -1, 0}, {2, 3, 7, 6}, "F", {1, 0, 0}, {0, 0, 1}},
};

// Letter strokes in a unit cell (0..1 across, 0..1 up).
struct Stroke {
  double x1, y1, x2, y2;
};
struct Glyph {
  char letter;
  const Stroke* strokes;
  int count;
};
constexpr Stroke kB[] = {{0, 0, 0, 1},        {0, 1, 0.8, 1},      {0.8, 1, 1, 0.85},
                         {1, 0.85, 1, 0.65},  {1, 0.65, 0.8, 0.5}, {0.8, 0.5, 0, 0.5},
                         {0.8, 0.5, 1, 0.35}, {1, 0.35, 1, 0.15},  {1, 0.15, 0.8, 0},
                         {0.8, 0, 0, 0}};
constexpr Stroke kO[] = {{0, 0, 1, 0}, {1, 0, 1, 0.6}, {1, 0.6, 0, 0.6}, {0, 0.6, 0, 0}};
constexpr Stroke kR[] = {{0, 0, 0, 1},       {0, 1, 0.8, 1},     {0.8, 1, 1, 0.8}, {1, 0.8, 1, 0.7},
                         {1, 0.7, 0.8, 0.5}, {0.8, 0.5, 0, 0.5}, {0.4, 0.5, 1, 0}};
constexpr Stroke kL[] = {{0, 1, 0, 0}, {0, 0, 1, 0}};
constexpr Stroke kT[] = {{0, 1, 1, 1}, {0.5, 1, 0.5, 0}};
constexpr Stroke kF[] = {{0, 0, 0, 1}, {0, 1, 1, 1}, {0, 0.5, 0.7, 0.5}};
constexpr Glyph kGlyphs[] = {{'B', kB, std::size(kB)}, {'o', kO, std::size(kO)},
                             {'R', kR, std::size(kR)}, {'L', kL, std::size(kL)},
                             {'T', kT, std::size(kT)}, {'F', kF, std::size(kF)}};

const Glyph* glyphOf(char c) {
  for (const Glyph& g : kGlyphs)
    if (g.letter == c) return &g;
  return nullptr;
}

// Rounding can carry a sine or cosine just past 1, where asin and acos give NaN; one NaN would
// spread through the whole orientation.
double clampedUnit(double v) { return std::clamp(v, -1.0, 1.0); }

// arccos of v when |v| <= 1, else 0.
double arccosOrZero(double v) { return std::fabs(v) <= 1.0 ? std::acos(v) : 0.0; }

void turned(const Orientation& m, const double* v, double* out) {
  out[0] = v[0];
  out[1] = v[1];
  out[2] = v[2];
  Mat3_Transform_Point(out, m.data());
}

}  // namespace

bool orientationAngles(const Orientation& m, double& a1, double& a2, double& a3) {
  const double zero[3] = {0, 0, 0}, yAxis[3] = {0, 1, 0}, zAxis[3] = {0, 0, 1};
  const double x[3] = {1, 0, 0};
  double o[3], ey[3], ez[3];
  turned(m, zero, o);
  turned(m, yAxis, ey);
  turned(m, zAxis, ez);
  Vec3_Sub(ey, o, ey);
  Vec3_Sub(ez, o, ez);
  Vec3_Normalise(ey);
  Vec3_Normalise(ez);
  double n[3], mm[3], k[3];
  Vec3_Cross(ez, x, n);
  // With the z axis's image along x the cross product vanishes; the y axis's image then stands in,
  // which brings the third angle to about 0.
  if (Vec3_Normalise(n) == 0.0) std::copy(ey, ey + 3, n);
  Vec3_Cross(x, n, mm);
  if (Vec3_Normalise(mm) == 0.0) return false;
  double cz = arccosOrZero(Vec3_Dot(n, ey));
  Vec3_Cross(n, ez, k);
  if (Vec3_Normalise(k) == 0.0) return false;
  // arccos gives 0 to pi, so the sign of each angle is read from a separate component.
  if (Vec3_Dot(k, ey) < 0) cz = -cz;
  double cy = arccosOrZero(Vec3_Dot(ez, mm));
  if (ez[0] > 0) cy = -cy;
  double cx = arccosOrZero(n[1]);
  if (n[2] > 0) cx = -cx;
  a1 = -cx;
  a2 = -cy;
  a3 = -cz;
  return true;
}

void anglesToEyeAndUp(double a1, double a2, double a3, double* eye, double* up) {
  double m[9];
  Mat3_Identity(m);
  Mat3_Rotate_X(m, -a1);
  Mat3_Rotate_Y(m, -a2);
  Mat3_Rotate_Z(m, -a3);
  eye[0] = 0, eye[1] = 0, eye[2] = 1;
  up[0] = 0, up[1] = 1, up[2] = 0;
  Mat3_Transform_Point(eye, m);
  Mat3_Transform_Point(up, m);
}

bool trackballTurn(Orientation& m, const double* previous, const double* p) {
  double axis[3];
  Vec3_Cross(previous, p, axis);
  // Equal points give a zero axis, which stays zero here, so the next test also turns them away
  // before the matrix is touched.
  const double length = Vec3_Normalise(axis);
  // Exactly zero, as the turn's decomposition about z cannot place such an axis.
  if (axis[0] == 0.0 || axis[1] == 0.0) return false;
  double angle = std::asin(clampedUnit(length));
  if (Vec3_Dot(previous, p) < 0) angle += kQuarterTurn;
  const double phi = std::atan2(axis[1], axis[0]);
  const double theta = std::acos(clampedUnit(axis[2]));
  // The turns by -phi and -theta bring the axis onto z, the middle turn acts about it, and the
  // last two undo the first pair.
  Mat3_Rotate_Z(m.data(), -phi);
  Mat3_Rotate_Y(m.data(), -theta);
  Mat3_Rotate_Z(m.data(), angle);
  Mat3_Rotate_Y(m.data(), theta);
  Mat3_Rotate_Z(m.data(), phi);
  return true;
}

void cubeStrokes(const Orientation& m, int s, const Line_Sink& line) {
  // Half the cube's diagonal is 0.866, so a corner stays within 0.481 s of the middle and no
  // orientation leaves the picture. With s = 180 the scale is 100 and a corner turned to (0.5,
  // 0.5) lands at pixel (140, 40), y being flipped because pixel rows grow downward.
  const double half = s / 2.0, scale = s / kPictureSpan;
  auto draw = [&](const double* a, const double* b) {
    double p[3], q[3];
    turned(m, a, p);
    turned(m, b, q);
    line(static_cast<int>(half + p[0] * scale), static_cast<int>(half - p[1] * scale),
         static_cast<int>(half + q[0] * scale), static_cast<int>(half - q[1] * scale));
  };
  for (const Face& f : kFaces) {
    double normal[3];
    turned(m, f.normal, normal);
    // The viewer is on the positive z side. The cube is convex, so dropping the faces turned away
    // or edge-on is all the hidden-line work needed; under the identity only T is drawn.
    if (normal[2] <= 0) continue;
    for (int i = 0; i < 4; ++i) draw(kCorners[f.corners[i]], kCorners[f.corners[(i + 1) % 4]]);
    const double cell = kMarkWidth / static_cast<double>(f.mark.size());
    for (std::size_t c = 0; c < f.mark.size(); ++c) {
      const Glyph* g = glyphOf(f.mark[c]);
      if (!g) continue;
      const double left = -kMarkWidth / 2 + cell * static_cast<double>(c);
      // Letters fill the middle 0.8 of their cell. For the one-letter mark R the cell is 0.45 and
      // left is -0.225, so u = 0 and u = 1 give -0.18 and 0.18 across.
      auto place = [&](double u, double v, double* out) {
        const double across = left + (0.1 + u * 0.8) * cell;  // a gap between letters
        const double upward = -kMarkHeight / 2 + v * kMarkHeight;
        for (int k = 0; k < 3; ++k)
          out[k] = 0.5 * f.normal[k] + across * f.across[k] + upward * f.upward[k];
      };
      for (int k = 0; k < g->count; ++k) {
        double a[3], b[3];
        place(g->strokes[k].x1, g->strokes[k].y1, a);
        place(g->strokes[k].x2, g->strokes[k].y2, b);
        draw(a, b);
      }
    }
  }
}

}  // namespace yv::view_cube
