#include "commands/parallel_lines.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/engine_reset.h"
#include "commands/line_points.h"
#include "commands/three_item_dialog.h"
#include "console/point_prompts.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/journal.h"
#include "geometry/local_axes.h"
#include "geometry/space_vectors.h"
#include "graphics/grid_state.h"
#include "graphics/pen_state.h"
#include "graphics/point_wrappers.h"

YV_ENGINE_RECORD(Parallel_Lines_Settings, Parallel_Lines);

namespace {

using yv::line_points::Position;
using yv::line_points::unit;

constexpr int kAddParallelMessage = 269, kCountPrompt = 966, kConfirmCount = 735;
constexpr int kSidePrompt = 417, kPutOnLevel = 3239;
constexpr int kBothSidesMessage = 268, kCloseEnds = 776, kEqualDistances = 1443,
              kBothDistance = 1444, kFirstOffset = 925, kSecondOffset = 924;
constexpr int kSameForRest = 916, kDistanceField = 1476, kRelativeBox = 1017;
constexpr int kSequenceTitle = 9000;
constexpr int kRealField = 3, kCheckBox = 1;
// The both-sides dialog is titled with what it is for, not left untitled.
constexpr int kBothSidesTitle = 1604;

Parallel_Lines_Settings& settings() { return Parallel_Lines; }

bool boxOn(double value) { return std::lround(value) != 0; }

// The reference line in the local axes, its unit direction and whether it
// is level.
struct Reference {
  int line = 0;
  Position end1, end2, direction;
  bool level = false;
};

// Picks the reference line; the status of Ask_Line (1 picked).
int pickReference(Reference& r) {
  int status = 0;
  Ask_Line(r.line, r.end1.x, r.end1.y, r.end1.z, r.end2.x, r.end2.y, r.end2.z, status);
  if (status != 1) return status;
  World_To_Local(r.end1.x, r.end1.y, r.end1.z);
  World_To_Local(r.end2.x, r.end2.y, r.end2.z);
  Journal_Step(0);
  Restore_Attributes();
  r.direction = unit(r.end2 - r.end1);
  r.level = std::abs(r.end1.z - r.end2.z) < yv::parallel::kLevelTolerance;
  return status;
}

// Unit offset direction towards the side point s; false when s lies on the
// line. A level line offsets in the plane of the line and s; any other line
// horizontally at the height of its first end, so it keeps its slope.
bool offsetDirection(const Reference& r, Position s, Position& u) {
  int flag = 0;
  if (r.level) {
    Perpendicular_Direction_3D(s.x, s.y, s.z, r.end1.x, r.end1.y, r.end1.z, r.direction.x,
                               r.direction.y, r.direction.z, u.x, u.y, u.z, flag);
    return flag == 0;
  }
  const Position h = unit(Position{r.end2.x, r.end2.y, r.end1.z} - r.end1);
  Perpendicular_Direction_3D(s.x, s.y, r.end1.z, r.end1.x, r.end1.y, r.end1.z, h.x, h.y, h.z, u.x,
                             u.y, u.z, flag);
  if (flag != 0) return false;
  Position n;
  Cross_Product_3D(h.x, h.y, h.z, u.x, u.y, u.z, n.x, n.y, n.z);
  Cross_Product_3D(n.x, n.y, n.z, h.x, h.y, h.z, u.x, u.y, u.z);
  return true;
}

// The side point in the local axes; false when the point input was ended.
bool sidePoint(const Reference& r, bool gridOff, Position& s) {
  const int grid = Get_Grid_Mode();
  if (gridOff) Set_Grid_Mode(-1);
  int number = 0, status = 0;
  Get_Point(number, s.x, s.y, s.z, status);
  if (gridOff) Set_Grid_Mode(grid);
  if (status > 2) return false;
  World_To_Local(s.x, s.y, s.z);
  if (r.level && std::abs(s.z - r.end1.z) > yv::parallel::kLevelTolerance &&
      Ask_Yes_No(kPutOnLevel, 1) == 1)
    s.z = r.end1.z;
  return true;
}

// Lines at the running sums of the first n distances along u.
void parallelLines(const Reference& r, Position u, int n, const std::vector<double>& distances) {
  double sum = 0.0;
  for (int j = 1; j <= n; ++j) {
    sum += distances[static_cast<std::size_t>(j)];
    yv::line_points::addLocalLine(r.end1 + sum * u, r.end2 + sum * u);
  }
}

// The count of lines; false when cancelled.
bool askCount(int& count) {
  for (;;) {
    int status = 0;
    Ask_Int(kCountPrompt, settings().count, count, 0, yv::parallel::kMostLines, status);
    if (status != 0) return false;
    if (count > yv::parallel::kConfirmAbove && Ask_Yes_No(kConfirmCount, 0) < 1) continue;
    settings().count = count;
    return true;
  }
}

void addParallel() {
  Parallel_Lines_Settings& s = settings();
  for (;;) {
    Show_Message(kAddParallelMessage);
    int count = 0;
    if (!askCount(count)) return;
    if (count >= 1) {
      int status = 0;
      Ask_Parallel_Distances(count, s.distances, 0, status);
      if (status == 1) return;
    }
    for (;;) {
      Reference r;
      const int picked = pickReference(r);
      if (picked > 2) return;
      if (picked == 2) break;
      // Count 0 adds a line through each point given, until the point input
      // is ended; a count of lines is placed once per reference line.
      for (;;) {
        if (count >= 1) Show_Message(kSidePrompt);
        Position side, u;
        if (!sidePoint(r, count >= 1, side)) break;
        if (offsetDirection(r, side, u)) {
          if (count == 0)
            Distance_Point_Line_3D(side.x, side.y, side.z, r.end1.x, r.end1.y, r.end1.z,
                                   r.direction.x, r.direction.y, r.direction.z, s.distances[1]);
          parallelLines(r, u, std::max(count, 1), s.distances);
        }
        if (count >= 1) break;
      }
    }
  }
}

// The first and second offsets of Lines Both Sides; false when cancelled.
bool askOffsets() {
  Parallel_Lines_Settings& s = settings();
  Show_Message(kBothSidesMessage);
  double values[3] = {s.closeEnds, s.equalDistances, s.bothDistance};
  if (yv::showThreeItemDialog(kBothSidesTitle, {kCheckBox, kCheckBox, kRealField},
                              {kCloseEnds, kEqualDistances, kBothDistance}, values) < 0)
    return false;
  s.closeEnds = values[0];
  s.equalDistances = values[1];
  s.bothDistance = values[2];
  if (boxOn(s.equalDistances)) {
    s.firstOffset = s.secondOffset = s.bothDistance;
    return true;
  }
  int status = 0;
  double first = 0.0, second = 0.0;
  Ask_Real(kFirstOffset, s.secondOffset, first, 0.0, 0.0, status);
  if (status != 0) return false;
  Ask_Real(kSecondOffset, first, second, 0.0, 0.0, status);
  if (status != 0) return false;
  s.firstOffset = first;
  s.secondOffset = second;
  return true;
}

// One line on each side of the reference: a from its first end, b from its
// second, the first side towards u.
void bothSides(const Reference& r, Position u, double a, double b) {
  int first[2] = {}, second[2] = {};
  for (int side = 0; side < 2; ++side) {
    first[side] = yv::line_points::storeLocalPoint(r.end1 + a * u);
    second[side] = yv::line_points::storeLocalPoint(r.end2 + b * u);
    yv::line_points::addLineBetween(first[side], second[side]);
    a = -a;
    b = -b;
  }
  if (!boxOn(settings().closeEnds)) return;
  yv::line_points::addLineBetween(first[0], first[1]);
  yv::line_points::addLineBetween(second[1], second[0]);
}

void linesBothSides() {
  for (;;) {
    if (!askOffsets()) return;
    for (;;) {
      Reference r;
      const int picked = pickReference(r);
      if (picked > 2) return;
      if (picked == 2) break;
      Position u;
      if (r.level) {
        // Positive offsets to the left of the direction from end 1 to end 2.
        u = unit(Position{-r.direction.y, r.direction.x, 0.0});
        r.end2.z = r.end1.z;
      } else {
        Show_Message(kSidePrompt);
        Position side;
        int key = 0;
        Get_Point_And_Key(side.x, side.y, side.z, key);
        if (key > 2) continue;
        World_To_Local(side.x, side.y, side.z);
        if (!offsetDirection(r, side, u)) continue;
      }
      bothSides(r, u, settings().firstOffset, settings().secondOffset);
    }
  }
}

}  // namespace

void Parallel_Lines_Command(int mode) {
  if (mode == 2)
    linesBothSides();
  else
    addParallel();
}

void Ask_Parallel_Distances(int& count, std::vector<double>& distances, int keepZero, int& status) {
  Parallel_Lines_Settings& s = settings();
  const int n = std::clamp(count, 0, yv::parallel::kMostLines);
  if (distances.size() < static_cast<std::size_t>(n) + 1) distances.resize(n + 1, 0.0);
  if (distances.size() < 2) distances.resize(2, 0.0);
  double last = distances[1];
  double sum = 0.0;
  status = 0;
  for (int k = 1; k <= n; ++k) {
    double& entry = distances[static_cast<std::size_t>(k)];
    if (entry == 0.0) {
      entry = last;
      if (entry == 0.0 && k > keepZero) entry = 1.0;
    }
    Open_Message_Window();
    Show_Message(kSameForRest);
    double values[3] = {s.dialogDistance, s.relative, 0.0};
    if (yv::showThreeItemDialog(kSequenceTitle + k, {kRealField, kCheckBox, kCheckBox},
                                {kDistanceField, kRelativeBox, kSameForRest}, values) < 0) {
      status = 1;
      return;
    }
    s.dialogDistance = values[0];
    s.relative = values[1];
    entry = values[0];
    last = entry;
    if (boxOn(values[2])) {
      for (int j = k; j <= n; ++j) distances[static_cast<std::size_t>(j)] = last;
      return;
    }
    // Measured from the reference line: the step from the line before.
    if (!boxOn(s.relative)) entry -= sum;
    sum += entry;
  }
}
