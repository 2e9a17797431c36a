// The entities a compound entity is built on: plain planes (a profile, a
// base, a shape), path curves and the angles of the plane made now.
#include "commands/circle_construction.h"
#include "console/prompt_line.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "display/curve_points.h"
#include "display/plane_words.h"
#include "display/view_transforms.h"
#include "database/new_curve_words.h"
#include "solids/compound_entity_input.h"

namespace yv::compound_input {

namespace {
constexpr int kEnded = 2;  // pick statuses above this: the user ended the pick
constexpr int kPolylineKind = 6, kPathCurveKind = 7;

// Both sources of angles end here in one shared record, so a later call replaces the angles of an
// earlier one.
void recordAngles(const double* a) {
  Circle_Construction_Record& c = Circle_Construction_Common;
  for (int k = 0; k < 3; ++k) c.overrideNormal[k] = a[k];
  c.overrideNormalSet = 1;
}
}  // namespace

bool pickPlainPlane(int& plane) {
  for (;;) {
    int found = 0, mode = kPlanePrompt;
    double x = Last_Point_Common.x, y = Last_Point_Common.y, z = Last_Point_Common.z;
    Pick_Plane(found, x, y, z, mode);
    if (mode > kEnded) return false;
    // The ended status is tested first. A pick that merely found nothing asks again, without a
    // message.
    if (found <= 0) continue;
    if (Plane_Kind(found) == kPlain) {
      // Written only on success, so a cancelled pick leaves the caller's plane number as it was.
      plane = found;
      return true;
    }
    Show_Message(kWrongPlaneMessage);
  }
}

bool pickAnyCurve(int& curve) {
  for (;;) {
    int found = 0, mode = 0;
    double x = Last_Point_Common.x, y = Last_Point_Common.y, z = Last_Point_Common.z;
    Pick_Curve(found, x, y, z, mode);
    if (mode > kEnded) return false;
    if (found > 0) {
      curve = found;
      return true;
    }
  }
}

bool pickPathCurve(int& curve, int& firstPoint, int& secondPoint) {
  for (;;) {
    // curve is overwritten before its kind is checked, so after a false return it may hold a
    // rejected curve.
    if (!pickAnyCurve(curve)) return false;
    const int kind = Curve_Kind(curve);
    if (kind != kPolylineKind && kind != kPathCurveKind) {
      Show_Message(kWrongCurveMessage);
      continue;
    }
    Curve_First_Point_Numbers(curve, firstPoint, secondPoint);
    // A curve without a first point number is refused too, because callers store that number as a
    // point word.
    if (firstPoint > 0) return true;
  }
}

std::vector<int> planeWords(int plane) {
  int wordCount = 0, pointCount = 0;
  Get_Plane_Points(plane, wordCount, pointCount, 0);
  const std::vector<int>& w = Plane_Word_Lists.words;
  // The list's words start at index 1: a wordCount of 4 copies indices 1 to 4. The result is a
  // copy, so later use of the shared list does not alter it.
  return std::vector<int>(w.begin() + 1, w.begin() + 1 + wordCount);
}

void recordLocalAxesAngles() {
  // The angles a curve made now takes are the local axes' angles.
  Curve_Record axes{};
  yv::curve::setLocalAxesAngles(axes);
  double a[3];
  // Each angle is a double filling two words, hence offsets 0, 2 and 4 from kAngles.
  for (int k = 0; k < 3; ++k) a[k] = axes.dbl(yv::curve::kAngles + 2 * k);
  recordAngles(a);
}

void recordCircleAngles(int circle) {
  Load_Circle(circle);
  double a[3];
  for (int k = 0; k < 3; ++k) a[k] = Current.circle.rec.dbl(yv::circle::kAngles + 2 * k);
  recordAngles(a);
}

// Lowers the flag only; the three angle values stay in the record.
void clearRecordedAngles() { Circle_Construction_Common.overrideNormalSet = 0; }

}  // namespace yv::compound_input
