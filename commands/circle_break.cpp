// Circle > Break into Segments (at the points lying on a circle, arc or
// ellipse) and Circle > Erase Part (between two points given on it): the
// entity is replaced by the arcs between its break points.
#include <algorithm>
#include <cmath>
#include <vector>

#include "commands/circle_edits.h"
#include "database/circle_plane.h"
#include "commands/point_display.h"
#include "console/point_input.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "database/circle_record.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/layers.h"
#include "database/numbering.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/entity_drawing.h"
#include "display/view_transforms.h"
#include "geometry/plane_geometry.h"
#include "graphics/redraw_timing.h"

using namespace yv::circle_edit;

namespace {

constexpr double kPi = 3.141592653589793, kFullTurn = 2.0 * kPi;
constexpr double kTolerance = 0.001, kAngleSlack = 0.01;
constexpr int kBreakPrompt = 302, kErasePrompt = 366, kTwoPointsPrompt = 438;
constexpr int kFewPointsMessage = 132, kCentreGivenMessage = 74, kOutsideArcMessage = 176;
constexpr int kAcceptedMessage = 664, kFoundMessage = 647, kTooFewMessage = 143,
              kPiecesMessage = 609;
constexpr int kLastGoodStatus = 2;

// The circle being broken, in its own plane.
struct Broken_Circle {
  int n = 0, centre = 0, start = 0, end = 0, axis = 0;
  double ratio = 1.0;
  double c[3] = {}, s[3] = {}, e[3] = {}, ref[3] = {};
  double R = 0, R2 = 0, b = 0;       // reference radius, end radius, minor semi-axis
  double A = kFullTurn;              // the arc's angle from its start (with slack)
  double low = 0, high = kFullTurn;  // an elliptic arc's range of parametric angles
  bool arc = false, ellipse = false;
  Circle_Record record;

  void read(int number) {
    n = number;
    int spare = 0;
    double radius = 0;
    Get_Circle_Geometry(n, centre, start, end, axis, spare, ratio, c[0], c[1], c[2], s[0], s[1],
                        s[2], radius);
    Load_Circle(n);
    record = Current.circle.rec;
    arc = end != 0 && end != start;
    ellipse = ratio != 1.0;
    Get_Point_Xyz(arc ? end : start, e[0], e[1], e[2]);
    Get_Point_Xyz(axis > 0 ? axis : start, ref[0], ref[1], ref[2]);
    int status = 0;
    Set_Circle_Plane(n, status);
    for (double* p : {c, s, e, ref}) Apply_Transform_1(p[0], p[1], p[2]);
    R = std::hypot(ref[0] - c[0], ref[1] - c[1]);
    R2 = std::hypot(e[0] - c[0], e[1] - c[1]);
    b = R * ratio;
    if (arc) {
      Arc_Angle_Of_Points(n, start, centre, end, A);
      A += kAngleSlack;
    }
    if (ellipse && arc) {
      double t1 = 0, t2 = 0;
      Ellipse_Parameter_Angle(ref[0], ref[1], s[0], s[1], c[0], c[1], ratio, t1);
      Ellipse_Parameter_Angle(ref[0], ref[1], e[0], e[1], c[0], c[1], ratio, t2);
      if (t2 == 0.0) t2 = kFullTurn;
      low = std::min(t1, t2) - kAngleSlack;
      high = std::max(t1, t2) + kAngleSlack;
    }
  }
  // The anticlockwise angle of (x, y) about the centre from the start (a
  // circle) or from the major axis (an ellipse).
  double angleOf(double x, double y) const {
    double t = 0;
    const double* from = ellipse ? ref : s;
    Sweep_Angle(from[0], from[1], x, y, c[0], c[1], t);
    return t;
  }
  // The radius a point at angle t should lie at.
  double expected(double t) const {
    if (ellipse) {
      const double cosT = std::cos(t);
      return b / std::sqrt(1.0 - (1.0 - ratio * ratio) * cosT * cosT);
    }
    return arc ? R + (R2 - R) * t / A : R;
  }
  // Whether (x, y) lies within the arc's extent.
  bool withinArc(double x, double y) const {
    if (!arc) return true;
    if (!ellipse) return angleOf(x, y) <= A;
    double t = 0;
    Ellipse_Parameter_Angle(ref[0], ref[1], x, y, c[0], c[1], ratio, t);
    if (t == 0.0 && high >= kFullTurn) t = kFullTurn;
    return t >= low && t <= high;
  }
};

struct Row {
  double angle = 0;
  int point = 0;
  double x = 0, y = 0;
};

// The points on the circle, ordered anticlockwise; false (message 143)
// with fewer than three.
bool breakRows(const Broken_Circle& k, std::vector<Row>& rows) {
  const int highest = Drawing_Counts.highest(yv::kPointClass);
  for (int p = 1; p <= highest; ++p) {
    if (Point_Exists(p) != 0) continue;
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(p, x, y, z);
    Apply_Transform_1(x, y, z);
    // A point off the circle's plane is not on it, whatever it looks like
    // from above.
    if (std::abs(z - k.c[2]) > kTolerance) continue;
    const double d = std::hypot(x - k.c[0], y - k.c[1]);
    if (k.ellipse && (d > k.R + kTolerance || d < k.b - kTolerance)) continue;
    if (!k.withinArc(x, y)) continue;
    double t = k.angleOf(x, y);
    if (k.ellipse && t == 0.0 && k.high >= kFullTurn && k.arc) t = kFullTurn;
    if (std::abs(d - k.expected(t)) > kTolerance) continue;
    rows.push_back({t, p, x, y});
  }
  Show_Message_Int(kFoundMessage, static_cast<int>(rows.size()));
  if (!k.arc) {
    const int closing = k.ellipse && k.axis > 0 ? k.axis : k.start;
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(closing, x, y, z);
    Apply_Transform_1(x, y, z);
    rows.push_back({kFullTurn, closing, x, y});
  }
  if (rows.size() < 3) {
    Prompt_Message(kTooFewMessage);
    return false;
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const Row& a, const Row& b) { return a.angle < b.angle; });
  std::vector<Row> kept;
  for (const Row& r : rows)
    if (kept.empty() || r.x != kept.back().x || r.y != kept.back().y) kept.push_back(r);
  rows = kept;
  return true;
}

// The two points of the part to erase, ordered anticlockwise, between the
// ends (an arc) or closing the circle; false when the user stopped.
bool eraseRows(const Broken_Circle& k, std::vector<Row>& rows) {
  Window_Message(kTwoPointsPrompt);
  Row given[2];
  for (int count = 0; count < 2;) {
    double x = 0, y = 0, z = 0;
    int number = 0, status = 0;
    Get_Point(number, x, y, z, status);
    if (status > kLastGoodStatus) {
      Prompt_Message(kFewPointsMessage);
      return false;
    }
    Transform_Onto_Level(x, y, z, k.c[2]);
    if (std::hypot(x - k.c[0], y - k.c[1]) < kTolerance) {
      Prompt_Message(kCentreGivenMessage);
      return false;
    }
    if (!k.withinArc(x, y)) {
      Prompt_Message(kOutsideArcMessage);
      continue;
    }
    given[count] = {k.angleOf(x, y), 0, x, y};
    ++count;
    Show_Message_Int(kAcceptedMessage, count);
  }
  if (given[1].angle < given[0].angle) std::swap(given[0], given[1]);
  if (!k.arc) {
    // The circle keeps the arc from the later point round to the earlier.
    rows = {given[1], given[0]};
    return true;
  }
  rows = {{0, k.start, k.s[0], k.s[1]}, given[0], given[1], {k.A, k.end, k.e[0], k.e[1]}};
  return true;
}

// The rows become points at the radius the circle has there, and the arcs
// between consecutive ones replace the circle. False when no circle
// number was left.
bool replaceByPieces(const Broken_Circle& k, const std::vector<Row>& rows, int mode) {
  std::vector<int> points;
  for (const Row& r : rows) {
    const double d = std::hypot(r.x - k.c[0], r.y - k.c[1]);
    const double radius = k.ellipse ? k.expected(k.angleOf(r.x, r.y)) : k.R;
    double x = r.x, y = r.y, z = k.c[2];
    if (d > 0.0) x = k.c[0] + radius * (r.x - k.c[0]) / d, y = k.c[1] + radius * (r.y - k.c[1]) / d;
    points.push_back(storedPlanePoint(x, y, z));
  }
  std::vector<int> pieces;
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (points[i - 1] == points[i] || (mode == kErasePartMode && i == 2 && k.arc)) continue;
    int failed = 0, piece = 0;
    New_Circle_Numbers(1, failed, piece);
    if (failed != 0 || piece <= 0) return false;
    Load_Circle(piece);
    Circle_Record& r = Current.circle.rec;
    r = k.record;
    r.w[yv::circle::kCentre] = k.centre;
    r.w[yv::circle::kStart] = points[i - 1];
    r.w[yv::circle::kEnd] = points[i];
    r.w[yv::circle::kAxisPoint] = k.ellipse ? k.axis : points[i];
    r.resetExtents(yv::circle::kExtents);
    Put_Circle(piece);
    Add_Arc_Ref_To_Points(k.centre, points[i - 1], points[i], piece);
    if (k.ellipse && k.axis > 0) Add_Circle_Ref_To_Point(k.axis, piece);
    Put_Circle_J(piece, 0);
    pieces.push_back(piece);
  }
  Circle_Operation(k.n, yv::entity_mode::kMark);
  Circle_Operation(k.n, yv::entity_mode::kDeleteJournalled);
  for (int piece : pieces) Redraw_Circle(piece, 0);
  if (redraw_is_fast() != 0) Redraw_Picture();
  if (mode == kBreakMode) Show_Message_Int(kPiecesMessage, static_cast<int>(rows.size()) - 1);
  return true;
}

}  // namespace

void Break_Circle_Command(int mode) {
  Show_Points_Mode(1);
  const int layer = Current_Layer();
  for (;;) {
    Window_Message(mode == kBreakMode ? kBreakPrompt : kErasePrompt);
    int circle = 0, key = 0;
    Pick_Circle(circle, key, 0, 0, 0);
    if (key != yv::pick_loop::kLeftButton || circle <= 0) break;
    Journal_Step(0);
    Broken_Circle k;
    k.read(circle);
    // The pieces and their points take the circle's layer.
    Set_Current_Layer(k.record.w[yv::circle::kLayer]);
    std::vector<Row> rows;
    const bool given = mode == kErasePartMode ? eraseRows(k, rows) : breakRows(k, rows);
    if (given && !replaceByPieces(k, rows, mode)) break;
  }
  Set_Current_Layer(layer);
  Show_Points_Mode(0);
  Redraw_Picture();
}
