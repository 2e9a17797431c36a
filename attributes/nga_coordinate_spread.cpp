// Coordinate attributes of points: the names that make one, and a value
// given to one point spread to the points on the same coordinate.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "attributes/attach_steps.h"
#include "attributes/nga.h"
#include "console/drawing_counts.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "geometry/drawing_scale.h"

namespace {
constexpr int kFirstAxis = 2, kLastAxis = 4;  // attributes of x, y and z
constexpr std::size_t kMarkAt = 2, kMarkChars = 4;

double axisOf(int point, int attr) {
  double xyz[3] = {0, 0, 0};
  Get_Point_Xyz(point, xyz[0], xyz[1], xyz[2]);
  return xyz[attr - kFirstAxis];
}
}  // namespace

namespace yv::attach {

bool coordinateAttribute(int attr, const std::string& name) {
  if (attr < kFirstAxis || attr > kLastAxis || name.size() < kMarkAt + kMarkChars) return false;
  std::string mark = name.substr(kMarkAt, kMarkChars);
  std::transform(mark.begin(), mark.end(), mark.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return mark == "CORD" || mark == "COOR";
}

void spreadCoordinateValue(int attr, int point, const std::string& value) {
  if (attr < kFirstAxis || attr > kLastAxis) return;
  const double at = axisOf(point, attr);
  const double tolerance = Drawing_Scale_Common.coincidenceTolerance;
  int first = 0, last = 0;
  Kind_Number_Range(kPointClass, first, last);
  for (int p = first; p <= last; ++p) {
    if (p == point || Point_Exists(p) != 0) continue;
    if (std::fabs(axisOf(p, attr) - at) < tolerance)
      Put_NGA(kPointClass, p, attr, value, static_cast<int>(value.size()));
  }
}

}  // namespace yv::attach
