// Dimensions a KIRN program makes from two positions and a list of points
// (or, for a dimension along a line, the line first in the list).
#include <algorithm>
#include <vector>

#include "database/entities.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "geometry/local_axes.h"
#include "kirn/kirn_entity_builtins.h"
#include "kirn/kirn_entity_ref.h"
#include "kirn/kirn_list_values.h"
#include "symbols/dimension_commands.h"
#include "symbols/dimension_defaults.h"
#include "symbols/dimension_settings.h"

namespace {

namespace dk = yv::dimension_kind;
namespace dc = yv::dimension_code;

constexpr double kPointTolerance = -0.01;
constexpr int kMissing = -1;
constexpr int kAngularPoints = 3;

// Point_Exists gives 0 for a point in use.
bool isPoint(int p) { return p > 0 && Point_Exists(p) == 0; }

// The further distinct points of the list from entry first on, at most
// limit of them.
std::vector<int> distinctPoints(const std::vector<int>& list, std::size_t first,
                                std::size_t limit) {
  std::vector<int> points;
  for (std::size_t i = first; i < list.size() && points.size() < limit; ++i)
    if (isPoint(list[i]) && std::find(points.begin(), points.end(), list[i]) == points.end())
      points.push_back(list[i]);
  return points;
}

int storedPoint(double x, double y) {
  int number = 0;
  Store_Point(x, y, 0.0, number, kPointTolerance);
  return number;
}

}  // namespace

void Kirn_Add_Dimension(int& kind, double& x1, double& y1, double& x2, double& y2,
                        int& directionMode, int& list, int& dimension) {
  ++kind;
  if (kind <= 0) return;
  const std::vector<int> entries = yv::kirn::listValues(list);
  dimension = kMissing;
  if (entries.empty()) return;
  Journal_Step(0);
  Dimension_Settings_Record& s = Dimension_Settings;
  std::size_t first = 0;  // the first list entry that is a point
  int direction = dc::kNoDirection;
  switch (directionMode) {
    case 1: direction = dc::kVertical; break;
    case 3: direction = dc::kAligned; break;
    case 2: {
      const yv::kirn::Entity_Ref line = yv::kirn::decodeEntityRef(entries[0]);
      if (line.kind != yv::kirn::kLineBit) return;
      direction = line.number;
      first = 1;
      break;
    }
    default: break;
  }
  std::vector<int> points;
  s.secondPoint = 0;
  if (kind == dk::kSingle || kind == dk::kValueOnly || kind == dk::kExternal) {
    if (entries.size() < first + 2 || !isPoint(entries[first]) || !isPoint(entries[first + 1]))
      return;
    points = {entries[first], entries[first + 1]};
  } else if (kind == dk::kAngular) {
    points = distinctPoints(entries, first, kAngularPoints);
    if (points.size() < kAngularPoints) return;
  } else if (kind >= dk::kMultiple && kind <= dk::kRunning) {
    if (kind == dk::kMultiple) s.secondPoint = storedPoint(x2, y2);
    points = distinctPoints(entries, first, entries.size());
    if (points.size() < 2) return;
  } else {
    return;
  }
  s.kind = s.kindCopy = kind;
  s.startTerminator = s.endTerminator = s.terminatorKind;
  s.startSize = s.endSize = s.terminatorSize;
  // The extension code in record form, as the dimension command takes it:
  // the default's own value does not pack, and a dimension without its
  // format word would show no value.
  s.extensionCode = Extension_Code_Of(Dimension_Defaults.extensionValue);
  s.pointCount = static_cast<int>(points.size());
  s.direction = s.word13 = kind == dk::kAngular ? dc::kNoDirection : direction;
  s.circlePlane = 0;
  s.positionPoint = storedPoint(x1, y1);
  double angles[3] = {0.0, 0.0, 0.0};
  Local_Axes_Angles(0, angles[0], angles[1], angles[2]);
  const int n = Store_New_Dimension(points, angles);
  dimension = n > 0 ? n : kMissing;
}
