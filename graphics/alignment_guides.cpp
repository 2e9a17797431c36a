/*
 * Computes up to three line segments through a point that follow the X, Y and Z reference
 * directions as the current transform shows them on the screen. The setters store the transform
 * and flags in the shared Alignment_Guides record, and compute_alignment_guides reads them. It
 * turns each asked direction into a flat unit vector and lays a segment along it both ways. When X
 * and Y cannot be told apart on the screen, a plain horizontal and vertical cross takes their
 * place.
 */
#include "graphics/alignment_guides.h"

#include "base/engine_reset.h"

#include <cmath>

namespace {

constexpr double kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
// Compared with the squared screen length of a unit vector, which is the squared sine of its angle
// to the line of sight: 0.0001 means a sine of 0.01, about 0.6 degrees.
constexpr double kMinSquaredLength = 0.0001;  // an axis pointing at the viewer
constexpr double kMinAngle = 0.087265;        // 5 degrees
constexpr double kReference[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

struct Direction {
  double x = 0, y = 0, z = 0;
  double squared() const { return x * x + y * y + z * z; }
  // A zero vector stays zero, so no division by zero happens and callers can still recognise it by
  // its length.
  void normalise() {
    const double l = std::sqrt(squared());
    if (l > 0) {
      x /= l;
      y /= l;
      z /= l;
    }
  }
};

// The unit screen direction of reference direction d, and its squared length
// on the screen before the last normalisation.
Direction screenDirection(const double* d, double& screenSquared) {
  const double* t = Alignment_Guides.transform;
  Direction u{t[0] * d[0] + t[1] * d[1] + t[2] * d[2], t[4] * d[0] + t[5] * d[1] + t[6] * d[2],
              t[8] * d[0] + t[9] * d[1] + t[10] * d[2]};
  // The first normalisation takes any scale out of the matrix, so that screenSquared depends on
  // the tilt alone; the second makes the flattened vector a unit again.
  u.normalise();
  u.z = 0;
  screenSquared = u.squared();
  u.normalise();
  return u;
}

void putGuide(int* out, int slot, int x1, int y1, int x2, int y2) {
  int* g = out + slot * yv::guides::kWordsPerGuide;
  g[0] = x1;
  g[1] = y1;
  g[2] = x2;
  g[3] = y2;
}

// The ends are cut towards zero to whole units. With length 50 and u (0.6, 0.8), the point (100,
// 100) gives (130, 140) to (70, 60).
void guideAlong(int* out, int slot, int x, int y, double length, const Direction& u) {
  putGuide(out, slot, static_cast<int>(x + length * u.x), static_cast<int>(y + length * u.y),
           static_cast<int>(x - length * u.x), static_cast<int>(y - length * u.y));
}

// Writes slots 0 and 1 afresh and sets count to 2, so guides already put there by the caller are
// replaced.
int defaultCross(int* out, int& count, int x, int y, int hx, int hy) {
  putGuide(out, 0, x - hx, y, x + hx, y);
  putGuide(out, 1, x, y - hy, x, y + hy);
  count = 2;
  return 1;
}

}  // namespace

YV_ENGINE_RECORD(Alignment_Guides_Record, Alignment_Guides,
                 {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, 3, 1, 0);

// A null matrix counts as the identity even with the flag set. Each call marks the record changed,
// also when the values are the same.
void set_guide_transform(const double* matrix, int flag3D) {
  const double* source = flag3D != 0 && matrix != nullptr ? matrix : kIdentity;
  for (int i = 0; i < 16; ++i) Alignment_Guides.transform[i] = source[i];
  Alignment_Guides.changed = 1;
}

void set_guide_flags(int flags) { Alignment_Guides.flags = flags; }

int compute_alignment_guides(int x, int y, int hx, int hy, int* output, int& count, int viewport) {
  Alignment_Guides_Record& g = Alignment_Guides;
  // The first call after a change claims its viewport; a call for another one then gets 0, with
  // output and count untouched, until the next change.
  if (viewport != g.lastViewport && g.changed == 0) return 0;
  g.changed = 0;
  g.lastViewport = viewport;
  // Half the diagonal of the cross, so hx 30 and hy 40 give guides reaching 50 to each side.
  const double length = std::sqrt(static_cast<double>(hx) * hx + static_cast<double>(hy) * hy);
  if (g.flags == 0) return defaultCross(output, count, x, y, hx, hy);
  count = 0;
  Direction axis[2];
  double squared[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    if ((g.flags & (1 << i)) == 0) continue;
    axis[i] = screenDirection(kReference[i], squared[i]);
    guideAlong(output, count++, x, y, length, axis[i]);
  }
  // With only one of the X and Y guides asked, the missing one counts as an
  // axis pointing at the viewer: the default cross.
  const double dot = std::fabs(axis[0].x * axis[1].x + axis[0].y * axis[1].y);
  if (squared[0] < kMinSquaredLength || squared[1] < kMinSquaredLength ||
      std::acos(std::fmin(dot, 1.0)) < kMinAngle)
    return defaultCross(output, count, x, y, hx, hy);
  if ((g.flags & yv::guides::kZ) != 0) {
    double unused = 0;
    guideAlong(output, count++, x, y, length, screenDirection(kReference[2], unused));
  }
  return 1;
}

void yv::resetAlignmentGuides() {
  for (int i = 0; i < 16; ++i) Alignment_Guides.transform[i] = kIdentity[i];
  Alignment_Guides.flags = yv::guides::kX | yv::guides::kY;
  Alignment_Guides.changed = 1;
  Alignment_Guides.lastViewport = 0;
}
