// Turning a plain plane's facing side over, journalled, and the arrows that
// show which way it faces.
#include <cmath>

#include "database/entities.h"
#include "database/journalled_puts.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "display/view_transforms.h"
#include "geometry/plane_outline.h"
#include "graphics/axes_icon.h"
#include "graphics/device_output.h"
#include "display/plane_normal.h"

namespace {
constexpr int kPlainKind = 1;
constexpr unsigned kFlagDivisor = 256u;
}  // namespace

int Reversed_Normal_Flag(int styleWord) {
  // The unsigned shift keeps a negative word from giving a negative flag. The word 0x01000000
  // gives 256 / 256 = 1, while 0x00FF0000 gives 255 / 256 = 0.
  return static_cast<int>((static_cast<unsigned>(styleWord) >> 16) / kFlagDivisor);
}

bool Flip_Plane_Normal(int n) {
  if (Plane_Kind(n) != kPlainKind) return false;
  Load_Plane(n);
  // Record and outline are journalled before the reversal, which changes the stored plane;
  // afterwards the old state could no longer be recorded.
  Put_Plane_J(n, 2);
  int count = 0;
  Put_Plane_Words_J(n, count, 2);
  Reverse_Plane_Outline(n);
  Put_Plane_Words_J(n, count, 3);
  // Loaded again so that the closing journal entry takes the record as the reversal left it.
  Load_Plane(n);
  Put_Plane_J(n, 3);
  return true;
}

bool yv::plane_normal::arrowsOf(int n, Arrows& arrows) {
  int curved = 0, status = 0;
  double a = 0, b = 0, c = 0, d = 0;
  Get_Plane_Outline(n, arrows.first[0], arrows.first[1], arrows.first[2], arrows.centre[0],
                    arrows.centre[1], arrows.centre[2], a, b, c, d, curved, status);
  // Fewer than three outline points fix no plane. The positions in arrows may already be
  // overwritten when false is returned.
  if (status != 0 || Plane_Outline.count < 3) return false;
  const double length = std::sqrt(a * a + b * b + c * c);
  if (length == 0.0) return false;
  Load_Plane(n);
  const double sign =
      Reversed_Normal_Flag(Current.plane.rec.w[yv::plane::kStyle]) != 0 ? -1.0 : 1.0;
  // Dividing by the length gives a unit normal, so the arrows' direction doesn't depend on the
  // scale of the plane's coefficients.
  arrows.normal[0] = sign * a / length;
  arrows.normal[1] = sign * b / length;
  arrows.normal[2] = sign * c / length;
  return true;
}

void yv::plane_normal::drawArrows(const Arrows& arrows) {
  Draw_Direction_Arrow(0, arrows.first, arrows.normal);
  Draw_Direction_Arrow(0, arrows.centre, arrows.normal);
  flushg();
}
