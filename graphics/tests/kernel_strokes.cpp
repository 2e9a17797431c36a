// The strokes of the golden scenes (kept apart from the device fixture,
// whose records share names with the kernel's).
#include "graphics/tests/kernel_strokes.h"

#include <cmath>

#include "graphics/line_patterns.h"
#include "graphics/pen_attributes.h"
#include "graphics/styled_drawing.h"
#include "graphics/tests/pattern_fixture.h"

namespace linegolden {

namespace {
constexpr double kPi = 3.141592653589793;
}  // namespace

// Needs at least one point, as the first is read unconditionally; a single point only moves the
// pen.
void polyline(std::initializer_list<std::pair<double, double>> points) {
  const auto* p = points.begin();
  Move_To_3D(p->first, p->second, 0.0);
  for (++p; p != points.end(); ++p) Draw_To_3D(p->first, p->second, 0.0);
}

void chordArc(double cx, double cy, double r, double a0, double a1, int chords, bool fitted) {
  const bool full = a0 == a1;
  // Equal angles would give a sweep of zero, so they stand for a whole turn; a1 below a0 gives a
  // negative sweep.
  const double sweep = full ? 2 * kPi : a1 - a0;
  Arc_Pattern_State = {};
  // The arc must be stored before the move below, which prepares the line type from it.
  if (fitted)
    Arc_Pattern_State.arcNumber =
        yv::test::storeCircle(cx, cy, cx + r * std::cos(a0), cy + r * std::sin(a0), full,
                              cx + r * std::cos(a1), cy + r * std::sin(a1));
  Set_Style_Override(1);
  Move_To_3D(cx + r * std::cos(a0), cy + r * std::sin(a0), 0.0);
  for (int i = 1; i <= chords; ++i) {
    // Taken from i rather than summed, so rounding does not build up: 48 chords of a full circle
    // step 7.5 degrees, and i = 12 is at 90.
    const double a = a0 + sweep * i / chords;
    Draw_To_3D(cx + r * std::cos(a), cy + r * std::sin(a), 0.0);
  }
  Set_Style_Override(0);
  Arc_Pattern_State = {};
}

}  // namespace linegolden
