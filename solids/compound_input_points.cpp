// The points of a compound entity: each stored (merged with a point at the
// same place), counted, and the radius point of a pipe or sphere taken from
// a typed radius when the user asks for one.
#include <cmath>

#include "console/option_lists.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "geometry/space_vectors.h"
#include "database/edit_permission.h"
#include "database/extents.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "solids/compound_entity_input.h"
#include "solids/compound_input.h"
#include "solids/compound_input_defaults.h"

namespace yv::compound_input {

// A segment this near the z direction is vertical.
constexpr double kVerticalSlack = 0.001;

namespace {

constexpr double kPointTolerance = -0.01;
constexpr int kCancelledStatus = 3;
constexpr int kRadiusPrompt = 903, kRadiusTitle = 2188, kRadiusOptions = 2;
constexpr int kByRadius = 1;
constexpr double kSmallestRadius = 1e-12, kLargestRadius = 1e12;

// The user's point, stored; false when cancelled.
bool askPoint(int& number) {
  int status = 0;
  double x = 0, y = 0, z = 0;
  number = 0;
  do {
    Get_Point(number, x, y, z, status);
    if (status >= kCancelledStatus) return false;
    if (number <= 0) Store_Point(x, y, z, number, kPointTolerance);
  } while (number <= 0);
  return true;
}

void accept(Entity_Input& e, int number) {
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(number, x, y, z);
  e.points.push_back(number);
  Extend_Extents_3D(e.box, x, y, z);
  Show_Message_Int(kCountMessage, static_cast<int>(e.points.size()));
}

// The message before point i (from 1) of the kinds that number them.
void noteBefore(const Entity_Input& e, int i) {
  if (i == 4 && e.noteBeforeFourth != 0) Show_Message(e.noteBeforeFourth);
  if (e.numberedPoints) Show_Message_Int(kNumberedPointMessage, i);
}

}  // namespace

bool samePosition(int p, int q) {
  double a[3], b[3];
  Get_Point_Xyz(p, a[0], a[1], a[2]);
  Get_Point_Xyz(q, b[0], b[1], b[2]);
  return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

Outcome radiusOption(const Entity_Input& e, int& number) {
  number = 0;
  int choice = 0, kind = 0;
  Choose_Option(choice, kRadiusPrompt, kRadiusOptions, kind, kRadiusTitle);
  if (kind > 2) return Outcome::kCancelled;
  if (choice != kByRadius) return Outcome::kDone;
  Compound_Input_Defaults_Record& d = Compound_Input_Defaults;
  double r = d.pipeRadius;
  int status = 0;
  Ask_Real(kRadiusPrompt, d.pipeRadius, r, kSmallestRadius, kLargestRadius, status);
  if (status != 0) return Outcome::kCancelled;
  d.pipeRadius = r;
  double x = 0, y = 0, z = 0;
  if (e.sphereRadius) {
    // The pole of a sphere straight above its centre: its polar axis stands
    // upright, as the sphere is drawn in plan.
    Get_Point_Xyz(e.points.front(), x, y, z);
    z += r;
  } else {
    Radius_Point_From_Segment(e.radiusFrom[0], e.radiusFrom[1], r, x, y, z);
  }
  Store_Point(x, y, z, number, kPointTolerance);
  return Outcome::kDone;
}

Outcome takeOnePoint(Entity_Input& e) {
  int number = 0;
  if (!askPoint(number)) return Outcome::kCancelled;
  accept(e, number);
  return Outcome::kDone;
}

Outcome takePoints(Entity_Input& e) {
  while (static_cast<int>(e.points.size()) < e.target) {
    const int i = static_cast<int>(e.points.size()) + 1;
    noteBefore(e, i);
    int number = 0;
    if (i == e.radiusOptionAt && radiusOption(e, number) == Outcome::kCancelled)
      return Outcome::kCancelled;
    if (number <= 0 && !askPoint(number)) return Outcome::kCancelled;
    // A plain plane's point given twice in a row counts once.
    if (e.kind == kPlain && !e.points.empty() && samePosition(e.points.back(), number)) continue;
    accept(e, number);
  }
  return Outcome::kDone;
}

}  // namespace yv::compound_input

void Radius_Point_From_Segment(int a, int b, double r, double& x, double& y, double& z) {
  double ax = 0, ay = 0, az = 0, bx = 0, by = 0, bz = 0;
  Get_Point_Xyz(a, ax, ay, az);
  Get_Point_Xyz(b, bx, by, bz);
  double ux = 0, uy = 0, uz = 0, length = 0;
  Direction_And_Length_3D(ax, ay, az, bx, by, bz, ux, uy, uz, length);
  // The reference direction is z, or x for a vertical segment.
  const bool vertical = std::fabs(1.0 - std::fabs(uz)) < yv::compound_input::kVerticalSlack;
  double nx = 0, ny = 0, nz = 0;
  Unit_Normal_3D(ux, uy, uz, vertical ? 1.0 : 0.0, 0.0, vertical ? 0.0 : 1.0, nx, ny, nz);
  Take_Vector_Error();
  x = ax + r * nx;
  y = ay + r * ny;
  z = az + r * nz;
}
