// Line > Modify > Project, the four-point grid and the four-point
// rectangle: perpendiculars from points onto a base line and beyond it, a
// net of lines over a quadrilateral, and four points moved onto a rectangle
// about their centroid.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/engine_reset.h"
#include "commands/construction_tools.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/edit_permission.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "display/entity_drawing.h"
#include "geometry/plane_geometry.h"
#include "geometry/spacing_pattern.h"
#include "graphics/redraw_timing.h"

YV_ENGINE_RECORD(Small_Tools_Options_Record, Small_Tools_Options);

using namespace yv::small_tools;

namespace {

constexpr double kPointTolerance = -0.01;
constexpr double kAnyValue = 1e20;
constexpr int kPicked = 1, kEnded = 3;
constexpr int kExistingDistinct = 2, kPositionsDistinct = -2;
constexpr int kTwoChoiceForm = 2;
constexpr double kMoveTolerance = 0.01;
constexpr int kFewestDivisions = 1, kMostDivisions = 51, kDefaultDivisions = 2;

// The number handed in is 0 and the one the store gives back is returned, so callers link lines by
// that number and not by coordinates.
int storeAt(double x, double y, double z) {
  int n = 0;
  Store_Point(x, y, z, n, kPointTolerance);
  return n;
}

void addLine(int from, int to) {
  const int pair[2] = {from, to};
  int line = 0, status = 0;
  Add_Line(pair, line, status);
}

void redrawWhenFast() {
  if (redraw_is_fast() != 0) Redraw_Picture();
}

// The base line's equation; false when the user ended the picks.
bool pickBaseLine(double& a, double& b, double& c) {
  for (;;) {
    Window_Message(kBaseLinePrompt);
    int line = 0, status = 0;
    Pick_Line(line, status);
    // Any status but a plain pick ends the command's base line step, whereas a line without an
    // equation is asked for again.
    if (status != kPicked) return false;
    int error = 0;
    Direction_From_Code(line, a, b, c, error);
    if (error == 0) return true;
  }
}

}  // namespace

// The far point continues the path from the point through the foot. With base line y = 0, point
// (3, 4) and v = 2, the foot is (3, 0), the direction (0, -4) has length 4, and the far point
// lands on (3, -2); v = -2 gives (3, 2). The foot is stored at height 0, the far point at the
// height of the given point.
void yv::small_tools::projectPoint(double a, double b, double c, double x, double y, double z,
                                   double v, int& foot, int& far) {
  double fx = 0, fy = 0;
  Foot_Of_Perpendicular_2D(a, b, c, x, y, fx, fy);
  foot = storeAt(fx, fy, 0.0);
  far = 0;
  // A zero distance leaves just the foot; far stays 0 and no line is added.
  if (v == 0.0) return;
  // Away from the point, or to the right of the base line for a point on it.
  double ux = fx - x, uy = fy - y;
  double d = std::hypot(ux, uy);
  // A point exactly on the base line is its own foot, so there is no direction to follow and the
  // division below would be by zero.
  if (d == 0.0) {
    // The base line runs along (-b, a); its right is (a, b), and the far
    // point lies at -v from the foot.
    const double l = std::hypot(a, b);
    ux = -a / l, uy = -b / l;
    // The replacement direction already has length 1, so the shared division must leave it alone.
    d = 1.0;
  }
  far = storeAt(fx + v * ux / d, fy + v * uy / d, z);
  addLine(foot, far);
}

void Project_Points_Command() {
  Window_Message(kProjectWindow);
  for (;;) {
    double a = 0, b = 0, c = 0;
    if (!pickBaseLine(a, b, c)) return;
    for (;;) {
      Window_Message(kPointPrompt);
      int point = 0, status = 0;
      double x = 0, y = 0, z = 0;
      Pick_Point(point, x, y, z, status);
      // Ending the point pick goes back to the choice of a base line; ending that one leaves the
      // command.
      if (status >= kEnded) break;
      // Each point gets its own undo step, opened before anything is stored for it.
      Journal_Step(0);
      double fx = 0, fy = 0;
      // The foot is worked out before the distance is asked because the refusal branch needs it.
      Foot_Of_Perpendicular_2D(a, b, c, x, y, fx, fy);
      double v = Small_Tools_Options.projectDistance;
      Ask_Real(kDistancePrompt, Small_Tools_Options.projectDistance, v, -kAnyValue, kAnyValue,
               status);
      // A refused distance still stores the foot alone, then ends the whole command and keeps the
      // remembered distance as it was.
      if (status != 0) {
        storeAt(fx, fy, 0.0);
        return;
      }
      Small_Tools_Options.projectDistance = v;
      int foot = 0, far = 0;
      projectPoint(a, b, c, x, y, z, v, foot, far);
      redrawWhenFast();
    }
  }
}

// Use spacings and sum only when cancel comes back 0: sum is not set if either question is
// refused, and n may already have changed.
void Ask_Side_Divisions(int side, std::vector<double>& spacings, int& n, double& sum, int& cancel) {
  cancel = 0;
  int status = 0;
  Ask_Int(side == 1 ? kSide1Prompt : kSide2Prompt, kDefaultDivisions, n, kFewestDivisions,
          kMostDivisions, status);
  if (status != 0) {
    cancel = 1;
    return;
  }
  // The vector must have n slots before its data pointer is handed over. Equal weights of 1.0 are
  // the starting pattern.
  spacings.assign(static_cast<std::size_t>(n), 1.0);
  int given = 0;
  Ask_Spacing_Pattern(spacings.data(), n, kTwoChoiceForm, given, status);
  if (status != 0) {
    cancel = 1;
    return;
  }
  sum = 0.0;
  for (double w : spacings) sum += w;
  // The weights are later divided by their total, so a sum of zero or less counts as a cancel.
  if (sum <= 0.0) cancel = 1;
}

// Corners run round the quadrilateral, so edges 0-1 and 3-2 point the same way and their divisions
// pair up by index. w divides these two edges and v the rows between them. Two spacings each way
// give three rows of three points: 6 lines along the rows, 6 across and, if wanted, 4 diagonals.
void yv::small_tools::gridLines(const double (&x)[4], const double (&y)[4],
                                const std::vector<double>& w, const std::vector<double>& v,
                                bool diagonals) {
  // The points of a divided edge from (x1, y1) to (x2, y2).
  const auto divide = [](double x1, double y1, double x2, double y2,
                         const std::vector<double>& pattern) {
    double total = 0.0;
    for (double s : pattern) total += s;
    std::vector<int> points{storeAt(x1, y1, 0.0)};
    double run = 0.0;
    // The loop leaves out the last spacing because the end corner is stored from its own
    // coordinates, free of rounding. Weights 1 and 3 on an edge from (0, 0) to (8, 0) give points
    // at x = 0, 2 and 8.
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
      run += pattern[i];
      points.push_back(storeAt(x1 + (x2 - x1) * run / total, y1 + (y2 - y1) * run / total, 0.0));
    }
    points.push_back(storeAt(x2, y2, 0.0));
    return points;
  };
  const std::vector<int> A = divide(x[0], y[0], x[1], y[1], w);
  const std::vector<int> B = divide(x[3], y[3], x[2], y[2], w);
  std::vector<int> previous;
  for (std::size_t k = 0; k < A.size(); ++k) {
    double ax = 0, ay = 0, az = 0, bx = 0, by = 0, bz = 0;
    // The row starts from the coordinates held in the store, so it follows the edge points as they
    // were really stored.
    Get_Point_Xyz(A[k], ax, ay, az);
    Get_Point_Xyz(B[k], bx, by, bz);
    std::vector<int> row = divide(ax, ay, bx, by, v);
    // The row ends take the numbers of the edge points, so that the lines join these very points
    // whatever numbers the second storing gave.
    row.front() = A[k];
    row.back() = B[k];
    for (std::size_t i = 0; i + 1 < row.size(); ++i) addLine(row[i], row[i + 1]);
    if (!previous.empty()) {
      for (std::size_t i = 0; i < row.size(); ++i) addLine(row[i], previous[i]);
      if (diagonals)
        for (std::size_t i = 0; i + 1 < row.size(); ++i) addLine(previous[i], row[i + 1]);
    }
    // This must come last, since the cross lines and diagonals above need the row before.
    previous = row;
  }
}

void Grid_Four_Points_Command() {
  Window_Message(kGridWindow);
  if (Ask_Yes_No(kGridQuestion, 1) != 1) return;
  int numbers[4] = {};
  double x[4], y[4], z[4];
  // The same variable carries the request in and the outcome out, so it has to be set before each
  // call.
  int mode = kPositionsDistinct;
  Get_N_Points(4, numbers, x, y, z, mode);
  if (mode >= kEnded) return;
  const int diagonals = Ask_Yes_No(kDiagonalsQuestion, 0);
  // A negative answer cancels; 0 means no diagonals and 1 means diagonals.
  if (diagonals < 0) return;
  std::vector<double> w, v;
  int n = 0, m = 0, cancel = 0;
  double sumW = 0, sumV = 0;
  Ask_Side_Divisions(1, w, n, sumW, cancel);
  if (cancel != 0) return;
  Ask_Side_Divisions(2, v, m, sumV, cancel);
  if (cancel != 0) return;
  yv::small_tools::gridLines(x, y, w, v, diagonals == 1);
  redrawWhenFast();
}

// Diagonals that share a centre and a length make a rectangle, so corners 0-2 and 1-3 are set at
// the same distance r either side of the centroid. Corners (-3, 0), (0, -1), (3, 0), (0, 1) have
// mean distance 2 and become (-2, 0), (0, -2), (2, 0), (0, 2). The arrays change only when the
// result is true.
bool yv::small_tools::rectangleCorners(double (&x)[4], double (&y)[4]) {
  double gx = 0, gy = 0;
  for (int i = 0; i < 4; ++i) gx += x[i] / 4.0, gy += y[i] / 4.0;
  const auto [loX, hiX] = std::minmax({x[0], x[1], x[2], x[3]});
  const auto [loY, hiY] = std::minmax({y[0], y[1], y[2], y[3]});
  double a1 = 0, b1 = 0, c1 = 0, a2 = 0, b2 = 0, c2 = 0, ix = 0, iy = 0;
  Line_Equation_2D(x[0], y[0], x[2], y[2], a1, b1, c1);
  Line_Equation_2D(x[1], y[1], x[3], y[3], a2, b2, c2);
  int failure = 0;
  Intersect_Lines_2D(a1, b1, c1, a2, b2, c2, ix, iy, failure, 1);
  if (failure != 0) return false;
  // The diagonals are treated as endless lines, so their crossing may fall outside the box round
  // the corners; such a shape is refused.
  if (ix < loX || ix > hiX || iy < loY || iy > hiY) {
    Prompt_Message(kNotConvexMessage);
    return false;
  }
  double r = 0;
  for (int i = 0; i < 4; ++i) r += Distance_2D(x[i], y[i], gx, gy) / 4.0;
  // Each diagonal keeps its direction: its first point at -r, its second at +r.
  for (int first : {0, 1}) {
    const int second = first + 2;
    // This length is a divisor, so opposite corners must not coincide.
    const double l = Distance_2D(x[first], y[first], x[second], y[second]);
    const double ux = (x[second] - x[first]) / l, uy = (y[second] - y[first]) / l;
    x[first] = gx - r * ux, y[first] = gy - r * uy;
    x[second] = gx + r * ux, y[second] = gy + r * uy;
  }
  return true;
}

void Rectangle_Four_Points_Command() {
  for (;;) {
    Window_Message(kRectangleWindow);
    Journal_Step(0);
    int numbers[4] = {};
    double x[4], y[4], z[4];
    int mode = kExistingDistinct;
    Get_N_Points(4, numbers, x, y, z, mode);
    if (mode >= kEnded) return;
    // A refused shape moves nothing and the four points are asked for again.
    if (!yv::small_tools::rectangleCorners(x, y)) continue;
    // All corners are final before the first point moves. Each keeps its number and is placed at
    // height 0.
    for (int i = 0; i < 4; ++i) {
      double px = x[i], py = y[i], pz = 0.0;
      int number = numbers[i];
      Set_Point_Position(px, py, pz, number, kMoveTolerance);
    }
    redrawWhenFast();
  }
}
