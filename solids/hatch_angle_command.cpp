// Hatch angles of existing planes: Surface > Options > Hatch Angle on picked
// planes, and the setting of one plane's angle that KIRN programs call.
#include <cmath>

#include "console/typed_input.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "display/entity_drawing.h"
#include "solids/surface_attributes.h"

namespace {

constexpr int kAnglePrompt = 3041;
constexpr int kPlanePrompt = 9;
constexpr double kFirstDefault = 45.0, kSmallest = -360.0, kLargest = 360.0;
constexpr int kCancelled = 3;

// A plane record in use: a number beyond the drawing's planes or a free
// record would have its words written over nothing.
bool planeInUse(int n) {
  if (n < 1 || n > Drawing_Counts.highest(yv::kPlaneClass)) return false;
  Load_Plane(n);
  return Current.plane.rec.w[yv::plane::kStyle] != yv::plane::kFree;
}

}  // namespace

void Set_Plane_Hatch_Angle(int& plane, double& angle) {
  if (!planeInUse(plane) || !std::isfinite(angle)) return;
  Journal_Step(0);
  Load_Plane(plane);
  Put_Plane_J(plane, 2);
  Current.plane.rec.w[yv::plane::kSurfaceWord] = static_cast<int>(std::lround(angle * 10.0));
  Put_Plane_J(plane, 3);
}

void Hatch_Angle_Command() {
  double lastAnswer = kFirstDefault;
  for (;;) {
    int plane = 0, status = kPlanePrompt;
    double x = 0, y = 0, z = 0;
    Pick_Plane(plane, x, y, z, status);
    if (status >= kCancelled) return;
    if (plane <= 0) continue;
    double answer = lastAnswer;
    int asked = 0;
    Ask_Real(kAnglePrompt, lastAnswer, answer, kSmallest, kLargest, asked);
    if (asked != 0) return;
    lastAnswer = answer;
    Set_Plane_Hatch_Angle(plane, answer);
    Redraw_Picture();
  }
}
