// Surface > Options, roofs from borders: the borders collected, single
// edges given their own slope, the borders written to ROOFC.OUT and the
// roof generated; then the hip tools. Also the KIRN built-ins.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/units.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/nearest_entities.h"
#include "database/point_store.h"
#include "geometry/view_projection.h"
#include "graphics/point_wrappers.h"
#include "solids/plane_tools.h"
#include "solids/roof_borders.h"
#include "solids/roof_file.h"
#include "solids/roof_tools.h"

namespace {

using namespace yv::roof;

constexpr int kTitle = 3100, kFullFirst = 3101, kShortFirst = 3103, kEditFirst = 3105;
constexpr int kAnglePrompt = 3108, kNoBorders = 3107, kEdgePrompt = 3112, kNoEdge = 3113;
constexpr int kCancelled = 3;
constexpr double kMaxDefaultAngle = 80.0, kMaxEdgeAngle = 90.560048828125;
enum Option { kDefaultAngle = 1, kBorders, kEdgeAngle, kGenerate, kMovePoint, kMirrorPoint };

void clearBorders() {
  Roof_Border.count = 0;
  for (int& n : Roof_Border.pointCount) n = 0;
}

void collectInteractively() {
  Roof_Border_Record& r = Roof_Border;
  Collect_Roof_Borders(r.count, r.pointCount, r.points, r.angles, r.levels, Roof_Defaults.angle, 0,
                       nullptr, nullptr);
}

void askDefaultAngle() {
  double answer = Roof_Defaults.angle;
  int status = 0;
  Ask_Real(kAnglePrompt, Roof_Defaults.angle, answer, 0.0, kMaxDefaultAngle, status);
  if (status == 0) Roof_Defaults.angle = answer;
}

void viewPoint(int point, double& u, double& v) {
  double z = 0;
  Get_Point_Xyz(point, u, v, z);
  View_Transform_Point(u, v, z);
}

// The edge under a position in the view: border b, the index of the point
// it starts at; false when no edge lies there.
bool edgeAt(double u, double v, int& border, int& start) {
  const Roof_Border_Record& r = Roof_Border;
  for (int b = 0; b < r.count; ++b) {
    const int n = r.pointCount[b];
    for (int k = 0; k < n; ++k) {
      const int previous = k == 0 ? n - 1 : k - 1;
      double x1, y1, x2, y2;
      viewPoint(r.points[b][previous], x1, y1);
      viewPoint(r.points[b][k], x2, y2);
      int hit = 0;
      Near_Segment_Test(u, v, x1, y1, x2, y2, hit);
      if (hit == 1) {
        border = b;
        start = previous;
        return true;
      }
    }
  }
  return false;
}

// Edge after edge until the user cancels.
void changeEdgeAngles() {
  for (;;) {
    Show_Message(kEdgePrompt);
    double x = 0, y = 0, z = 0;
    int key = 0;
    Get_Point_And_Key(x, y, z, key);
    if (key >= kCancelled) return;
    View_Transform_Point(x, y, z);
    int b = 0, k = 0;
    if (!edgeAt(x, y, b, k)) {
      Show_Message(kNoEdge);
      continue;
    }
    const double current = Roof_Border.angles[b][k] / 100.0;
    double answer = current;
    int status = 0;
    Ask_Real(kAnglePrompt, current, answer, 0.0, kMaxEdgeAngle, status);
    if (status == 0) Roof_Border.angles[b][k] = static_cast<int>(answer * 100.0);
  }
}

// Writes the borders and generates; false without borders.
bool generate() {
  if (Roof_Border.count == 0) {
    Show_Message(kNoBorders);
    return false;
  }
  if (!openRoofFile()) return false;
  writeBorderRecords();
  Generate_Roof();
  return true;
}

void editingList() {
  for (;;) {
    int choice = 0, kind = 0;
    Choose_Option(choice, kEditFirst, 2, kind, kTitle);
    if (kind >= kCancelled) return;
    if (choice == 1) Roof_Move_Point_Command();
    if (choice == 2) Roof_Mirror_Point_Command();
  }
}

// Runs one option; true when the command ends after it.
bool runOption(int option, bool shortList) {
  switch (option) {
    case kDefaultAngle: askDefaultAngle(); break;
    case kBorders: collectInteractively(); break;
    case kEdgeAngle: changeEdgeAngles(); break;
    case kGenerate:
      if (!generate() || !shortList) return false;
      editingList();
      return true;
    case kMovePoint: Roof_Move_Point_Command(); break;
    case kMirrorPoint: Roof_Mirror_Point_Command(); break;
    default: break;
  }
  return false;
}

}  // namespace

void Roof_Command(int& count, const int* curves, const int* levels, double& angle, int& mode) {
  clearBorders();
  if (count > 0) {
    Roof_Defaults.angle = angle;
    Roof_Border_Record& r = Roof_Border;
    Collect_Roof_Borders(r.count, r.pointCount, r.points, r.angles, r.levels, angle, count, curves,
                         levels);
  }
  if (mode == 1) {
    if (count > 0) generate();
    return;
  }
  const bool fullList = mode < 0;
  // From the creation list the borders come first: the short list only
  // changes edges and generates.
  if (count <= 0 && !fullList) collectInteractively();
  for (;;) {
    int choice = 0, kind = 0;
    Choose_Option(choice, fullList ? kFullFirst : kShortFirst, fullList ? 6 : 2, kind, kTitle);
    if (kind >= kCancelled) return;
    const int option = fullList ? choice : choice + 2;
    if (runOption(option, !fullList)) return;
  }
}

void Kirn_Roof_From_Borders(int count, int curve1, int curve2, int levelsList, int anglesList,
                            int angleCount) {
  if (count <= 0) return;
  const int curves[2] = {curve1, curve2};
  int levels[2] = {0, 0};
  Kirn_List_To_Array(levelsList, levels, std::min(count, 2));
  levels[1] = 0;  // the second border takes the first one's level
  std::vector<int> angles(static_cast<std::size_t>(std::max(angleCount, 1)), 0);
  if (angleCount > 0) Kirn_List_To_Array(anglesList, angles.data(), angleCount);
  clearBorders();
  Kirn_Collect_Borders(std::min(count, 2), curves, levels, angles.data(), angleCount);
  generate();
}

void Make_Roof(int count, int curve, int level, double angle, int mode) {
  Roof_Command(count, &curve, &level, angle, mode);
}

void Make_Roof_From_Lists(int count, int curve1, int curve2, int levelsList, int anglesList,
                          int angleCount) {
  Kirn_Roof_From_Borders(count, curve1, curve2, levelsList, anglesList, angleCount);
}

void Roof_Edit_Command(double width) {
  int ignored = 0;
  double kept = width < 1.0 ? 0.0 : width;  // below 1 keeps the current width
  Lay_Sheets_Command(ignored, kept);
}
