// Surface > Options, lifts from an attribute: the settings dialog, the
// attribute chosen by the user, then one lift per plane holding a number.
#include "solids/attribute_lifts.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "console/option_lists.h"
#include "database/attribute_numbers.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/visibility.h"
#include "display/entity_drawing.h"
#include "display/plane_measurement.h"
#include "display/plane_words.h"
#include "display/view_transforms.h"
#include "graphics/text_bridges.h"
#include "solids/plane_tools.h"

YV_ENGINE_RECORD(Lift_Settings_Record, Lift_Settings);

using namespace yv::attribute_lifts;

namespace {

constexpr int kPlainKind = 1, kDrawAsStored = -999;
constexpr int kCheckBox = 1, kWholeField = 2, kRealField = 3;

// Edits a local copy of the settings, so a cancelled dialog leaves Lift_Settings as it was. The
// arrays here share one field order; a new field needs its place in each of them and in the lines
// that copy the values back.
bool askSettings() {
  Lift_Settings_Record& s = Lift_Settings;
  const int kinds[kFields] = {kCheckBox,  kWholeField, kRealField,
                              kRealField, kRealField,  kRealField};
  const int labels[kFields] = {3092, 3093, 3094, 3095, 1566, 1567};
  double values[kFields] = {static_cast<double>(s.ownOutline),
                            static_cast<double>(s.sides),
                            s.diameter,
                            s.heightFactor,
                            s.offsetX,
                            s.offsetY};
  std::string texts[kFields];
  // A lowest and a highest value per field, in field order: sides run from 3 to 72, the diameter
  // from 0.001 to 10000.
  const double ranges[2 * kFields] = {0,     0,     3,    72,  0.001, 10000,
                                      0.001, 10000, -1e9, 1e9, -1e9,  1e9};
  int result = 0;
  Option_Dialog(kTitle, kFields, kinds, labels, values, texts, 1, ranges, result);
  yvDlgCloseOptions();
  if (result < 0) return false;
  s.ownOutline = values[0] != 0 ? 1 : 0;
  // The dialog works in doubles; rounding keeps a whole number from being cut to the one below.
  s.sides = static_cast<int>(std::lround(values[1]));
  s.diameter = values[2];
  s.heightFactor = values[3];
  s.offsetX = values[4];
  s.offsetY = values[5];
  return true;
}

int storePoint(double x, double y, double z) {
  int number = 0;
  Store_Point(x, y, z, number, kPointTolerance);
  return number;
}

// The regular polygon about plane n's centroid, clockwise from the
// positive x direction; empty when the plane is not flat at height 0.
std::vector<int> polygonOf(int n) {
  double area, perimeter, sx, sy, ixx, iyy, cx, cy, cz, volume;
  int points = 0, status = 0;
  Plane_Section_Properties(n, 1.0, area, points, perimeter, sx, sy, ixx, iyy, cx, cy, cz, volume,
                           status);
  if (status != 0 || std::fabs(cz) > kFlatTolerance) return {};
  const Lift_Settings_Record& s = Lift_Settings;
  const double x0 = cx + s.offsetX, y0 = cy + s.offsetY, r = s.diameter / 2;
  // Needs sides above 0; the default is 6 and the dialog's range starts at 3.
  const double step = 2 * std::numbers::pi / s.sides;
  std::vector<int> outline;
  for (int k = 1; k <= s.sides; ++k) {
    // The negative angle makes the outline clockwise. With 6 sides and diameter 10, k = 2 gives
    // -60 degrees, a corner at (2.5, -4.33) from the shifted centroid.
    const double a = -(k - 1) * step;
    outline.push_back(storePoint(x0 + r * std::cos(a), y0 + r * std::sin(a), 0.0));
  }
  return outline;
}

// Plane n's own points without the closing one.
std::vector<int> ownOutline(int n) {
  int words = 0, points = 0;
  Get_Plane_Points(n, words, points, 0);
  std::vector<int> outline;
  // The shared point list is read from index 1, and must be copied out before another plane's
  // points are fetched.
  for (int i = 1; i <= points; ++i)
    outline.push_back(Plane_Word_Lists.points[static_cast<std::size_t>(i)]);
  return outline;
}

// The outline must not be empty, as its first point is read at once; the caller skips empty ones.
void storeLift(const std::vector<int>& outline, double height, int code) {
  double x, y, z;
  Get_Point_Xyz(outline.front(), x, y, z);
  // The record opens with the first outline point and the point height above it in z, then the
  // outline, closed by repeating its first point: a hexagon gives 2 + 6 + 1 = 9 words.
  std::vector<int> words = {outline.front(), storePoint(x, y, z + height)};
  words.insert(words.end(), outline.begin(), outline.end());
  words.push_back(outline.front());
  int plane = 0, status = 0;
  Store_Plane_Record(words.data(), static_cast<int>(words.size()), 0, 0, plane, code);
  if (plane != 0) Draw_Plane_Entity(plane, kDrawAsStored, status);
}

}  // namespace

int Lift_Planes_From_Attribute(int attr) {
  // The highest number is taken once, before any lift is stored as a further plane, so the loop
  // does not run on into planes numbered above it.
  const int last = Drawing_Counts.highest(yv::kPlaneClass);
  int made = 0;
  for (int n = 1; n <= last; ++n) {
    if (Is_Entity_Hidden(yv::kPlaneClass, n) != 0 || Plane_Kind(n) != kPlainKind) continue;
    double value = 0;
    if (!Attribute_Number(yv::kPlaneClass, n, attr, value)) continue;
    // A value of 3 with factor 2.5 gives a height of 7.5.
    const double height = value * Lift_Settings.heightFactor;
    const bool own = Lift_Settings.ownOutline != 0;
    const std::vector<int> outline = own ? ownOutline(n) : polygonOf(n);
    if (outline.empty()) continue;
    if (own) Load_Plane(n);  // the lift takes the plane's attributes
    // The sign of the kind tells the two cases apart: -41 for a lift on the plane's own outline,
    // 41 for one on a polygon.
    storeLift(outline, height, own ? -kLiftKind : kLiftKind);
    ++made;
  }
  return made;
}

// The journal step is opened only after both questions are answered, so cancelling either one
// leaves no step. Settings accepted in the dialog stay even when no attribute is then chosen.
void Lift_From_Attribute_Command() {
  if (!askSettings()) return;
  const int attr = Choose_Attribute();
  if (attr <= 0) return;
  Journal_Step(0);
  Lift_Planes_From_Attribute(attr);
}
