// Collecting the roof's borders from picked curves or from lists.
#include "solids/roof_borders.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/engine_reset.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entity_picking.h"
#include "database/point_store.h"
#include "database/program_tables.h"
#include "display/curve_points.h"

YV_ENGINE_RECORD(Roof_Border_Record, Roof_Border);
YV_ENGINE_RECORD(Roof_Defaults_Record, Roof_Defaults);

namespace {

using namespace yv::roof;

constexpr int kBorderMessage = 3109, kTooFewPoints = 3110, kLevelPrompt = 3111;
constexpr int kWrongKind = 1260, kTooManyBorders = 4094, kTooManyPoints = 4095;
constexpr int kPolyline = 6, kPolylineClosed = 7;
constexpr int kCancelledAbove = 2, kLowestListLevel = 100;
constexpr double kSamePlace = 1e-6;

bool samePlace(int p, int q) {
  double a[3], b[3];
  Get_Point_Xyz(p, a[0], a[1], a[2]);
  Get_Point_Xyz(q, b[0], b[1], b[2]);
  // Only x and y are compared, so two points one above the other count as the same place.
  return std::hypot(a[0] - b[0], a[1] - b[1]) < kSamePlace;
}

// A point repeating the one before it, and a closing point repeating the
// first (by number, or a second point clicked on the first), give no edge.
void dropRepeatedPoints(std::vector<int>& numbers) {
  // Numbers of zero or below are dropped too. For example 5, 5, 7, 9, 5 becomes 5, 7, 9: the
  // second 5 repeats its neighbour, and the last is popped because it closes on the first.
  std::vector<int> kept;
  for (int n : numbers)
    if (n > 0 && (kept.empty() || !samePlace(kept.back(), n))) kept.push_back(n);
  while (kept.size() > 1 && samePlace(kept.back(), kept.front())) kept.pop_back();
  numbers = kept;
}

// Both collectors go on to the next curve after Skipped and stop after Refused; the borders stored
// before stay counted in either case.
enum class Border_Take { Taken, Skipped, Refused };

// The curve's points into border slot b; Skipped with its message for a
// curve of another kind or too few points, Refused for one too long.
Border_Take takeCurve(int curve, int b, int* pointCounts, int (*pointNumbers)[100]) {
  if (Curve_Kind(curve) != kPolyline && Curve_Kind(curve) != kPolylineClosed) {
    Show_Message(kWrongKind);
    return Border_Take::Skipped;
  }
  int count = 0, kind = 0;
  Get_Curve_Points(curve, count, kind);
  std::vector<int> numbers(static_cast<std::size_t>(count > 0 ? count : 1), 0);
  if (count > 0) Copy_Curve_Point_Numbers(count, numbers.data());
  numbers.resize(static_cast<std::size_t>(std::max(count, 0)));
  dropRepeatedPoints(numbers);
  count = static_cast<int>(numbers.size());
  // Tested after the repeats are gone, so a triangle listed with its closing point, four numbers,
  // passes with three.
  if (count <= 2) {
    Show_Message(kTooFewPoints);
    return Border_Take::Skipped;
  }
  // Must come before the copy below, since a row of pointNumbers has 100 places.
  if (count > kMaxBorderPoints) {
    Show_Message_Int(kTooManyPoints, kMaxBorderPoints);
    return Border_Take::Refused;
  }
  pointCounts[b] = count;
  for (int k = 0; k < count; ++k) pointNumbers[b][k] = numbers[static_cast<std::size_t>(k)];
  return Border_Take::Taken;
}

// The next curve: from the list, or picked (0 when the user ends).
int nextCurve(int given, const int* curves, int& taken) {
  // taken moves on for a curve that is later skipped as well, which keeps it in step with the
  // levels list. A 0 within the list ends the collection early.
  if (given > 0) return taken < given ? curves[taken++] : 0;
  int found = 0, mode = 0;
  double x = 0, y = 0, z = 0;
  Pick_Curve(found, x, y, z, mode);
  return mode > kCancelledAbove || found <= 0 ? 0 : found;
}

}  // namespace

void Collect_Roof_Borders(int& borderCount, int* pointCounts, int (*pointNumbers)[100],
                          int (*angles)[100], int* levels, double defaultAngle, int given,
                          const int* curves, const int* levelsGiven) {
  borderCount = 0;
  int taken = 0;
  // Degrees to hundredths, rounded: 22.5 is stored as 2250.
  const int stored = static_cast<int>(std::lround(defaultAngle * 100.0));
  for (;;) {
    Show_Message_Int(kBorderMessage, borderCount + 1);
    const int curve = nextCurve(given, curves, taken);
    if (curve == 0) return;
    // Tested only once a further curve has arrived, so exactly five borders end without the
    // message.
    if (borderCount == kMaxBorders) {
      Show_Message_Int(kTooManyBorders, kMaxBorders);
      return;
    }
    const Border_Take take = takeCurve(curve, borderCount, pointCounts, pointNumbers);
    if (take == Border_Take::Refused) return;
    if (take == Border_Take::Skipped) continue;
    const int b = borderCount;
    if (given > 0) {
      // nextCurve has already advanced taken, so this curve's own entry is one back.
      levels[b] = levelsGiven[taken - 1];
    } else {
      int answer = Roof_Defaults.level, status = 0;
      Ask_Int(kLevelPrompt, Roof_Defaults.level, answer, 0, 0, status);
      if (status != 0) {
        // takeCurve has already filled the slot; zeroing its count and leaving borderCount alone
        // discards the border.
        pointCounts[b] = 0;
        return;
      }
      Roof_Defaults.level = answer;
      levels[b] = answer;
    }
    for (int k = 0; k < pointCounts[b]; ++k) angles[b][k] = stored;
    // Raised last, so a border counts only when its points, level and angles are all set.
    borderCount = b + 1;
  }
}

void Kirn_Collect_Borders(int count, const int* curves, const int* levels, const int* angles,
                          int angleCount) {
  Roof_Border_Record& r = Roof_Border;
  r.count = 0;
  int nextAngle = 0;
  for (int i = 0; i < count; ++i) {
    // Tested before takeCurve, which would otherwise write past the last slot.
    if (r.count == kMaxBorders) {
      Show_Message_Int(kTooManyBorders, kMaxBorders);
      return;
    }
    const Border_Take take = takeCurve(curves[i], r.count, r.pointCount, r.points);
    if (take == Border_Take::Refused) return;
    if (take == Border_Take::Skipped) continue;
    const int b = r.count;
    // levels is indexed by list position i, not by slot b. With levels 2400 and 0, the second
    // border gets 2400; the border in slot 0 keeps its own value even below 100.
    r.levels[b] = b > 0 && levels[i] < kLowestListLevel ? r.levels[0] : levels[i];
    // nextAngle runs on across borders: after a border of four points the next starts at
    // angles[4]. A skipped curve uses up no angles, and points past the end of the list get 0.
    for (int k = 0; k < r.pointCount[b]; ++k)
      r.angles[b][k] = nextAngle < angleCount ? angles[nextAngle++] : 0;
    r.count = b + 1;
  }
}

void Kirn_List_To_Array(int list, int* array, int n) {
  // found starts at 1 so that the first read takes place; after a read that finds nothing, the
  // list is not read again and the remaining entries become 0.
  int node = 0, value = 0, found = 1;
  Map_Window_Number(list, node);
  for (int i = 0; i < n; ++i) {
    if (found != 0) Map_Window_Number_Range(node, value, found);
    array[i] = found != 0 ? value : 0;
  }
}
