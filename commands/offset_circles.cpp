// Edit > Offset > Circle: concentric circles, arcs and ellipses beside a
// picked one, at a distance on the side shown, on both sides, or at the
// offsets of the multi-line definition with their own attributes. The new
// points lie in the picked circle's own plane.
#include <cmath>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "database/circle_plane.h"
#include "commands/construction_tools.h"
#include "database/multi_line_definition.h"
#include "commands/offset_circle_put.h"
#include "commands/multi_line_file.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/circle_record.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/layers.h"
#include "database/multi_line_segments.h"
#include "database/numbering.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/entity_drawing.h"
#include "display/view_transforms.h"
#include "geometry/plane_geometry.h"
#include "graphics/attribute_words.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_state.h"
#include "graphics/point_wrappers.h"
#include "graphics/text_bridges.h"

// One record serves the circle, curve and plane offsets, so the both-sides choice made in one
// becomes the default in the next, while each keeps its own distance and side.
YV_ENGINE_RECORD(Offset_Options_Record, Offset_Options);

using namespace yv::offset;

namespace {

constexpr int kCheckItem = 1, kRealItem = 3;
constexpr double kLeast = -1e20, kMost = 1e20;
constexpr double kPointTolerance = -0.01;
constexpr int kEnded = 3, kMultiSub = 2;
constexpr int kRatioScale = yv::circle::kRatioScale;

struct Point2 {
  double x = 0, y = 0, z = 0;
};

// Gives the point in the frame set by Set_Circle_Plane, so that call has to come first.
Point2 inCirclePlane(int n) {
  Point2 p;
  Get_Point_Xyz(n, p.x, p.y, p.z);
  Apply_Transform_1(p.x, p.y, p.z);
  return p;
}

// p moved by a along the line from it towards c, stored at c's level.
int movedTowards(const Point2& p, const Point2& c, double a) {
  const double d = Distance_2D(p.x, p.y, c.x, c.y);
  double x = p.x, y = p.y, z = c.z;
  // A positive a goes towards c and a negative one away: from (10, 0) with c at the origin, 3
  // gives (7, 0) and -3 gives (13, 0). A point lying on c has no direction and keeps its x and y.
  if (d > 0.0) x += a * (c.x - p.x) / d, y += a * (c.y - p.y) / d;
  Apply_Transform_2(x, y, z);
  int n = 0;
  Store_Point(x, y, z, n, kPointTolerance);
  return n;
}

struct Offset_Entry {
  double a;
  int line;  // the multi-line definition's line, 0 for a single offset
};

}  // namespace

void Ask_Offset_Options(int sub, int& sideAnswer, int sideDefault, double& distance, int& both,
                        int& multi, int sideMessage, int distanceLabel, int& cancel) {
  cancel = 0;
  if (sub == kMultiSub) {
    const int answer = Ask_Yes_No(sideMessage, sideDefault);
    if (answer < 0) {
      cancel = 1;
      return;
    }
    sideAnswer = answer == 1 ? 1 : 0;
    int status = 0;
    Read_Multi_Line_File(status);
    if (status != 0) {
      cancel = 1;
      return;
    }
    multi = 1;
    return;
  }
  multi = 0;
  double values[2] = {Offset_Options.bothSides, distance};
  const int kinds[2] = {kCheckItem, kRealItem}, labels[2] = {kBothLabel, distanceLabel};
  std::string signs[2] = {"+-", "+-"};
  const double ranges[4] = {0.0, 0.0, kLeast, kMost};
  int result = 0;
  Option_Dialog(kOffsetTitle, 2, kinds, labels, values, signs, 1, ranges, result);
  yvDlgCloseOptions();
  if (result < 0) {
    cancel = 1;
    return;
  }
  // The both-sides choice and the distance change only here, after the dialog was accepted, so a
  // cancel keeps the earlier ones.
  Offset_Options.bothSides = values[0];
  both = static_cast<int>(std::lround(values[0]));
  distance = values[1];
}

void Offset_Circle(int multi, int circle, int both, double d, int askSide, int sideAnswer) {
  Journal_Step(0);
  Restore_Attributes();
  int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
  double k = 1.0;
  Get_Circle_Points(circle, centre, start, end, axis, spare, k);
  // The circle's own plane, so that a circle off z = 0 keeps its level.
  int status = 0;
  Set_Circle_Plane(circle, status);
  Load_Circle(circle);
  const int axisWord = Current.circle.rec.w[yv::circle::kAxisPoint];
  const Point2 c = inCirclePlane(centre), s = inCirclePlane(start);
  const double R = Distance_2D(c.x, c.y, s.x, s.y);
  const bool ellipse = k != 1.0 && axisWord > 0;
  const Point2 ax = ellipse ? inCirclePlane(axisWord) : s;
  const double R2 = Distance_2D(c.x, c.y, ax.x, ax.y);

  // Offsets are signed: positive moves towards the centre, negative away from it. The gaps of a
  // multi-line add up, so gaps 2 and 3 inwards give 2 and 5; with R = 4 the 5 is skipped, yet it
  // stays in the sum for the lines after it.
  std::vector<Offset_Entry> list;
  if (multi != 0) {
    double a = 0.0;
    for (int line = 1; line <= Multi_Line_Definition.lineCount; ++line) {
      if (sideAnswer == 1) {
        a += Multi_Line_Definition.gaps[line];
        if (a >= R) continue;  // it would pass the centre
      } else {
        a -= Multi_Line_Definition.gaps[line];
      }
      list.push_back({a, line});
    }
  } else if (both != 0) {
    list = {{-d, 0}, {d, 0}};
  } else if (askSide == 0) {
    list = {{-d, 0}};
  } else {
    Window_Message(kSidePrompt);
    double px = 0, py = 0, pz = 0;
    int key = 0;
    Get_Point_And_Key(px, py, pz, key);
    if (key >= kEnded) return;
    Apply_Transform_1(px, py, pz);
    // A pick within or on the radius R offsets inwards, one beyond it outwards.
    list = {{Distance_2D(px, py, c.x, c.y) <= R ? d : -d, 0}};
  }

  for (const Offset_Entry& e : list) {
    const int newStart = movedTowards(s, c, e.a);
    // An end of 0 stays 0, and an end that is the start point shares the new start, so a closed
    // circle stays closed on one point.
    const int newEnd =
        end > 0 ? (end == start ? newStart : movedTowards(inCirclePlane(end), c, e.a)) : 0;
    double ratio = k;
    // Both half axes, R2 and R2 * k, shrink by the same amount: R2 = 10, k = 0.5 and an offset of
    // 2 give (5 - 2) / (10 - 2) = 0.375. When R2 equals the offset the old ratio stays, which
    // avoids a division by zero.
    if (ellipse && R2 - e.a != 0.0) ratio = (R2 * k - e.a) / (R2 - e.a);
    const int ratioWord = static_cast<int>(ratio * kRatioScale);
    // The comparison is on the stored integer, so a ratio that truncates to exactly kRatioScale
    // needs no axis point of its own and uses the new start.
    const int newAxis = ratioWord == kRatioScale || !ellipse ? newStart : movedTowards(ax, c, e.a);
    int failed = 0, n = 0;
    New_Circle_Numbers(1, failed, n);
    if (failed != 0) return;
    // The circle's own references, as every stored circle has them.
    Add_Arc_Ref_To_Points(centre, newStart, newEnd > 0 ? newEnd : newStart, n);
    if (newAxis != newStart) Add_Circle_Ref_To_Point(newAxis, n);
    loadCircleOnNewPoints(circle, centre, newStart, newEnd, ratioWord,
                          ratioWord == kRatioScale ? newStart : newAxis);
    // Each copy starts from the restored attributes, so that those of one multi-line line do not
    // carry over to the next. This comes before the put, which reads the current attributes.
    Restore_Attributes();
    if (e.line > 0) yv::multi_line::applyLineAttributes(e.line);
    putCircleWithCurrentAttributes(n);
  }
  Reset_Transforms();
}

void Offset_Circle_Command(int sub) {
  Offset_Options_Record& o = Offset_Options;
  int both = 0, multi = 0, cancel = 0;
  // The options are asked once and then hold for each circle picked, until the pick is ended or
  // finds none.
  Ask_Offset_Options(sub, o.circleSide, o.circleSide, o.circleDistance, both, multi, kCircleSide,
                     kCircleLabel, cancel);
  if (cancel != 0) return;
  for (;;) {
    int circle = 0, key = 0;
    double x = 0, y = 0, z = 0;
    Pick_Circle_Option(circle, key, x, y, z);
    if (key >= kEnded || circle <= 0) return;
    Offset_Circle(multi, circle, both, o.circleDistance, 1, o.circleSide);
  }
}
