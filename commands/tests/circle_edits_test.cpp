// The Circle menu's edits and options on a fresh drawing: polygons and
// segments on circles, lines trimmed to a circle by pick and by fence with
// the undo key, circles turned into lines, arcs given new end points,
// circles broken at their points and parts of them erased.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "commands/circle_commands.h"
#include "commands/circle_construction.h"
#include "commands/circle_edits.h"
#include "commands/circle_group_state.h"
#include "database/circle_plane.h"
#include "commands/circle_storing.h"
#include "commands/tests/line_input_fixture.h"
#include "database/chains.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "display/view_transforms.h"
#include "geometry/plane_geometry.h"
#include "gui/command_path.h"
#include "gui/dlg_table.h"
#include "gui/message_boxes.h"

namespace {

using constructiontest::LineInput;
using yv::test::clickInDialog;
using yv::test::typeInDialog;

// Multiply by this to go from degrees to radians and divide to come back: the tables here are in
// degrees, while std::cos, std::atan2 and the sweep in the construction record use radians.
constexpr double kDegree = 3.141592653589793 / 180.0;

// The arc runs anticlockwise from startAngle to endAngle, so the end may be the smaller number:
// {50, 50, 20, 180, 90} goes from 180 through 0 to 90. Angles lie from 0 up to, but not including,
// 360, so an arc closing at the right-hand side ends at 0.
struct Arc {
  double cx, cy, r, startAngle, endAngle;  // degrees; a full circle has equal angles
};

// A test first queues its dialog answers, clicks and typed text, then runs the command, which uses
// them up in its own order of prompts. Input must therefore be queued before the run. The result
// is read back from the drawing through liveArcs and liveLines.
class CircleEdits : public LineInput {
 public:
  using LineInput::click;
  using LineInput::middleClick;
  using LineInput::rightClick;

 protected:
  // A circle (or, with a sweep, an arc) stored as the add commands store
  // them: centre (cx, cy), radius r, starting at angle a0 degrees.
  static int addCircle(double cx, double cy, double r, double a0 = 0, double sweep = 0) {
    // This record is shared by the construction commands, and Store_Circle gets its geometry from
    // it rather than from arguments. Every field set here has to be in place before that call.
    Circle_Construction_Record& g = Circle_Construction_Common;
    g.workingPlane = 0;
    g.centre[0] = cx, g.centre[1] = cy, g.centre[2] = 0;
    // With the default angle a circle round (50, 50) of radius 20 starts at (70, 50), which is
    // where many tests click to pick it.
    g.start[0] = cx + r * std::cos(a0 * kDegree), g.start[1] = cy + r * std::sin(a0 * kDegree);
    g.start[2] = 0;
    g.sweep = sweep * kDegree;
    // Cleared each time, because an arc added earlier leaves its end point number in the shared
    // record and a full circle must have none.
    g.endPoint = 0;
    if (sweep != 0) {
      // The end point is a stored point of its own, reached from the start by the sweep: a0 = 0
      // and sweep = 180 put it at (30, 50) on the circle above.
      g.endPoint = yv::test::makePoint(cx + r * std::cos((a0 + sweep) * kDegree),
                                       cy + r * std::sin((a0 + sweep) * kDegree));
    }
    int circle = 0, reversed = 0;
    Store_Circle(yv::circle_store::kCircleRatio, circle, reversed, 0);
    return circle;
  }
  static void run(int item, int mode = 1) { Circle_Command_Group(item, mode); }
  static void runOption(int option, int variant = 1) {
    // The preset goes first, since the Options item learns from it which option to carry out.
    yvSetMenuOption(option, variant);
    run(yv::circle_group::kOptions);
  }
  // Arcs come out in ascending circle number, so the expected lists in the tables must be in that
  // order too.
  static std::vector<Arc> liveArcs() {
    std::vector<Arc> out;
    for (int n = 1; n <= Drawing_Counts.highest(yv::kCircleClass); ++n) {
      Load_Circle(n);
      // A copy, because Current is shared and the calls below may load something else into it.
      const Circle_Record r = Current.circle.rec;
      // Numbers up to the highest can belong to erased circles; those no longer have a positive
      // centre point.
      if (r.w[yv::circle::kCentre] <= 0) continue;
      double ratio, cx, cy, cz, sx, sy, sz, radius, ex, ey, ez;
      Get_Circle_Ends_Xyz(n, ratio, cx, cy, cz, sx, sy, sz, radius);
      Get_Point_Xyz(r.w[yv::circle::kEnd], ex, ey, ez);
      auto angle = [&](double x, double y) {
        // std::atan2 gives -180 to 180, so (50, 30) seen from (50, 50) comes as -90 and becomes
        // 270. The small margin keeps rounding noise just under zero from turning into nearly 360.
        const double a = std::atan2(y - cy, x - cx) / kDegree;
        return std::round((a < -1e-9 ? a + 360 : a) * 1e6) / 1e6;
      };
      out.push_back({cx, cy, radius, angle(sx, sy), angle(ex, ey)});
    }
    return out;
  }
  // The ends of the lines in use.
  static std::vector<constructiontest::Line_Ends> liveLines() {
    std::vector<constructiontest::Line_Ends> out;
    for (int n = 1; n <= Drawing_Counts.highest(yv::kLineClass); ++n) {
      int p1 = 0, p2 = 0;
      Get_Line_Points(n, p1, p2);
      // A line no longer in use has 0 as its first point, so p1 alone decides.
      if (p1 != 0) out.push_back(ends(n));
    }
    return out;
  }
  // Queues the answers for the dialog that asks for the number of parts. OK goes last, because it
  // ends the dialog.
  static void partsDialog(const char* count, bool toggleFirst = false) {
    if (toggleFirst) clickInDialog(1);
    typeInDialog(2, count);
    clickInDialog(kDlgOkId);
  }
};

void expectArcs(const std::vector<Arc>& got, const std::vector<Arc>& want, const char* name) {
  // Stops this helper when the sizes differ, so that want[i] is not read past its end. The calling
  // test still goes on.
  ASSERT_EQ(got.size(), want.size()) << name;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].cx, want[i].cx, 1e-6) << name << " arc " << i;
    EXPECT_NEAR(got[i].cy, want[i].cy, 1e-6) << name << " arc " << i;
    EXPECT_NEAR(got[i].r, want[i].r, 1e-6) << name << " arc " << i;
    EXPECT_NEAR(got[i].startAngle, want[i].startAngle, 1e-6) << name << " arc " << i;
    EXPECT_NEAR(got[i].endAngle, want[i].endAngle, 1e-6) << name << " arc " << i;
  }
}

TEST_F(CircleEdits, PolygonVerticesLieOnTheCircleOrItsSidesTouchIt) {
  struct Case {
    const char* name;
    bool sidesTouching;
    // A square whose sides touch a circle of radius 20 has its vertices at 20 / cos 45 = 28.28
    // from the centre. The clicked direction, 90, then meets the middle of a side, so the first
    // vertex lies 45 further on, at 135.
    double vertexRadius, firstAngle;
  } cases[] = {{"vertices on the circle", false, 20, 90},
               {"sides touching", true, 20 * std::sqrt(2.0), 135}};
  for (const Case& c : cases) {
    // Without a clean drawing the lines of the case before would be counted again by liveLines.
    yv::test::clearDrawingState();
    addCircle(50, 50, 20);
    partsDialog("4", c.sidesTouching);
    click(70, 50);  // the circle
    // The point is 30 from the centre, not 20: its distance does not matter, just its direction of
    // 90 degrees.
    click(50, 80);  // the first vertex's direction
    rightClick();
    runOption(yv::circle_edit::kPolygonOption);
    const auto lines = liveLines();
    ASSERT_EQ(lines.size(), 4u) << c.name;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_NEAR(std::hypot(lines[i].x1 - 50, lines[i].y1 - 50), c.vertexRadius, 1e-6) << c.name;
      // Closed: each side starts where the one before ended.
      const auto& next = lines[(i + 1) % lines.size()];
      EXPECT_NEAR(std::hypot(lines[i].x2 - next.x1, lines[i].y2 - next.y1), 0, 1e-6) << c.name;
    }
    EXPECT_NEAR(std::atan2(lines[0].y1 - 50, lines[0].x1 - 50) / kDegree, c.firstAngle, 1e-6)
        << c.name;
    EXPECT_EQ(liveArcs().size(), 1u) << c.name << ": the circle stays";
  }
}

TEST_F(CircleEdits, SegmentsOfAHalfCircleEndOnItsEndPoint) {
  // The arc runs from (70, 50) over the top to (30, 50), so three equal parts take 60 degrees
  // each.
  const int arc = addCircle(50, 50, 20, 0, 180);
  ASSERT_GT(arc, 0);
  partsDialog("3");
  click(50, 70);
  rightClick();
  runOption(yv::circle_edit::kSegmentOption);
  const auto lines = liveLines();
  ASSERT_EQ(lines.size(), 3u);
  const double angles[4] = {0, 60, 120, 180};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(lines[i].x1, 50 + 20 * std::cos(angles[i] * kDegree), 1e-6) << i;
    EXPECT_NEAR(lines[i].y1, 50 + 20 * std::sin(angles[i] * kDegree), 1e-6) << i;
  }
  int centre, start, end, axis, spare;
  double ratio;
  Get_Circle_Points(arc, centre, start, end, axis, spare, ratio);
  // Point numbers are compared, not coordinates: a second point stored at the same place would
  // fail here.
  EXPECT_EQ(pointsOf(3, 2), end) << "the last part ends on the arc's own end point";
}

TEST_F(CircleEdits, TrimByPickKeepsThePickedSideAndTheUndoKeyTakesItBack) {
  addCircle(50, 50, 20);
  const int l = line(10, 50, 0, 60, 50, 0);
  // Trim, take it back, and once more: nothing left to take back.
  click(70, 50);  // the circle
  // The line meets the circle at x = 30 and x = 70. Picked at x = 15, it keeps the piece from 10
  // to 30.
  click(15, 50);  // the line, on the side to keep
  // The first middle click takes the trim back; the second finds nothing left and brings the
  // message. The click after them trims the line again.
  middleClick(15, 50);
  middleClick(15, 50);
  click(15, 50);
  rightClick();  // no more lines
  rightClick();  // no more circles
  yvSetMenuOption(3, 1);
  run(yv::circle_group::kOptions);
  EXPECT_GE(timesShown(yv::circle_edit::kNothingToUndoMessage), 1);
  const auto e = ends(l);
  EXPECT_NEAR(e.x1, 10, 1e-9);
  EXPECT_NEAR(e.x2, 30, 1e-6) << "trimmed again after the undo";
  EXPECT_NEAR(e.y2, 50, 1e-9);
}

TEST_F(CircleEdits, TrimByFenceOrMovingTheEndPoint) {
  struct Case {
    const char* name;
    bool fence, move;
  } cases[] = {{"fence", true, false}, {"moving the end point", false, true}};
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    addCircle(50, 50, 20);
    const int a = line(10, 45, 0, 60, 45, 0), b = line(10, 55, 0, 60, 55, 0);
    // A line hanging on the first line's second end follows a moved end.
    const int attached = yv::test::makeLine(pointsOf(a, 2), yv::test::makePoint(60, 10));
    // Button 1 turns on moving the end point and button 2 changes from the fence to picking lines
    // one by one, so each case presses just what differs from the dialog's opening state.
    if (c.move) clickInDialog(1);
    if (!c.fence) clickInDialog(2);
    clickInDialog(kDlgOkId);
    click(70, 50);
    if (c.fence) {
      // The fence runs down x = 15 from y = 60 to y = 40 and so crosses both lines, at y = 55 and
      // y = 45, on the side to keep.
      click(15, 60), click(15, 40);
      rightClick();
    } else {
      click(15, 45), click(15, 55);
      rightClick();
    }
    // The right click before this ended the lines for this circle; this one ends the choice of
    // circles.
    rightClick();
    runOption(yv::circle_edit::kTrimAlternateOption, 2);
    // Both lines pass 5 from the centre, one below and one above, so they meet the circle at the
    // same x: 50 - 19.365 = 30.635.
    const double x = 50 - std::sqrt(400.0 - 25.0);
    for (int n : {a, b}) {
      EXPECT_NEAR(ends(n).x2, x, 1e-6) << c.name << " line " << n;
      EXPECT_NEAR(ends(n).x1, 10, 1e-9) << c.name << " line " << n;
    }
    // When the end point moves, both lines go on sharing it and the attached line is dragged to
    // 30.635. Otherwise the trimmed line gets a different point and the attached line stays at 60.
    EXPECT_EQ(pointsOf(a, 2) == pointsOf(attached, 1), c.move) << c.name;
    EXPECT_NEAR(ends(attached).x1, c.move ? x : 60, 1e-6) << c.name << ": the attached line";
  }
}

TEST_F(CircleEdits, TransformIntoLinesByPickOrByAreaIsOneUndoStep) {
  struct Case {
    const char* name;
    bool byArea;
  } cases[] = {{"by pick", false}, {"by area", true}};
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    Circle_Group_State.segments = 12;  // the sides the circles are drawn with
    addCircle(30, 50, 15);
    addCircle(80, 50, 15);
    if (c.byArea) {
      yes();
      yv::test::answerDialogBox(2);  // the selection method: a window
      // The first two clicks are corners of a window that holds both circles, which together reach
      // from x = 15 to 95 and from y = 35 to 65.
      click(5, 20), click(110, 80), click(50, 50);
      yv::test::answerDialogBox(kDlgOkId);
    } else {
      no();
      click(45, 50), click(95, 50);
      rightClick();
    }
    yvSetMenuOption(yv::circle_edit::kLinesPreset, 0);
    run(yv::circle_group::kTransform);
    EXPECT_TRUE(liveArcs().empty()) << c.name;
    const auto lines = liveLines();
    ASSERT_EQ(lines.size(), 24u) << c.name << ": 12 sides each";
    for (const auto& l : lines) {
      // The circles cover x = 15 to 45 and 65 to 95, so 55 tells which one a side belongs to.
      const double cx = l.x1 < 55 ? 30 : 80;
      EXPECT_NEAR(std::hypot(l.x1 - cx, l.y1 - 50), 15, 1e-6) << c.name;
    }
    Undo_Steps(1);
    // An area selection is undone as a whole and gives both circles back. Picked circles are a
    // step each, so one undo returns one of them.
    EXPECT_EQ(liveArcs().size(), c.byArea ? 2u : 1u) << c.name;
  }
}

TEST_F(CircleEdits, TransformIntoLinesAndPlanesMakesAPlaneOfTheOutline) {
  Circle_Group_State.segments = 8;
  addCircle(50, 50, 20);
  no();
  click(70, 50);
  rightClick();
  yvSetMenuOption(yv::circle_edit::kLinesAndPlanesPreset, 0);
  run(yv::circle_group::kTransform);
  EXPECT_TRUE(liveArcs().empty());
  ASSERT_EQ(Drawing_Counts.highest(yv::kPlaneClass), 1);
  EXPECT_EQ(liveLines().size(), 8u);
  // The outline of plane 1 is a chain whose first word lies one past the plane offset.
  const std::vector<int> outline = yv::chainWords(Chains.planeOffset + 1);
  EXPECT_GE(outline.size(), 8u) << "the outline holds the circle's points";
}

TEST_F(CircleEdits, RedefineEndPointsOnTheCircleOrSayWhichIsOff) {
  struct Case {
    const char* name;
    double end[2];
    std::vector<Arc> expected;
    // Says which clicked point is off the circle: 2 is the second, the end. 0 means no message is
    // expected.
    int digit;
  } cases[] = {{"on the circle", {30, 50}, {{50, 50, 20, 90, 180}}, 0},
               {"end off the circle", {25, 50}, {{50, 50, 20, 0, 0}}, 2}};
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    yv::clearTextWindowLines();
    addCircle(50, 50, 20);
    // Both points are stored before the command runs, so the clicks meet existing points. (25, 50)
    // is 25 from the centre, not 20, and the circle must then stay full.
    yv::test::makePoint(50, 70);
    yv::test::makePoint(c.end[0], c.end[1]);
    click(70, 50);
    click(50, 70), click(c.end[0], c.end[1]);
    rightClick();
    yvSetMenuOption(yv::circle_edit::kRedefinePreset, 0);
    run(yv::circle_group::kTransform);
    expectArcs(liveArcs(), c.expected, c.name);
    if (c.digit != 0) {
      const std::string text = yv::messageUsed(165);
      bool shown = false;
      for (const std::string& l : yv::textWindowLines())
        shown = shown || (l.find(text) != std::string::npos && l.find('2') != std::string::npos);
      EXPECT_TRUE(shown) << c.name << ": message 165 with the digit";
    }
  }
}

TEST_F(CircleEdits, BreakIntoSegmentsAtThePointsOnTheCircle) {
  struct Case {
    const char* name;
    // The circle's own start point at (70, 50) counts as a break point: with (30, 50) it gives two
    // halves, and alone it gives no break. (50, 75) is 25 from the centre and is passed over.
    std::vector<std::pair<double, double>> points;  // besides the circle's own
    std::vector<Arc> expected;
    int message;
  } cases[] = {
      {"only its start point: 143", {}, {{50, 50, 20, 0, 0}}, 143},
      {"one point more: two arcs", {{30, 50}}, {{50, 50, 20, 0, 180}, {50, 50, 20, 180, 0}}, 609},
      {"a point off the circle stays out",
       {{30, 50}, {50, 75}},
       {{50, 50, 20, 0, 180}, {50, 50, 20, 180, 0}},
       609},
  };
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    // Messages of the case before would otherwise satisfy the count at the end.
    yv::clearTextWindowLines();
    addCircle(50, 50, 20);
    for (const auto& [x, y] : c.points) yv::test::makePoint(x, y);
    click(70, 50);
    rightClick();
    run(yv::circle_group::kBreak, yv::circle_edit::kBreakMode);
    expectArcs(liveArcs(), c.expected, c.name);
    EXPECT_GE(timesShown(c.message), 1) << c.name;
  }
}

TEST_F(CircleEdits, EraseAPartOfACircleOrOfAnArc) {
  // (62, 66) lies on the circle round (50, 50) with radius 20, at this angle.
  const double kOn = std::atan2(16.0, 12.0) / kDegree;
  struct Case {
    const char* name;
    Arc given;
    std::vector<std::pair<double, double>> clicks;
    // From (62, 66) to (38, 66) the half circle loses 53.13 to 126.87 degrees and leaves two arcs.
    // A full circle has no ends to keep, so one arc is left.
    std::vector<Arc> expected;
    int message;
  } cases[] = {
      {"full circle: the arc from the second point round to the first",
       {50, 50, 20, 0, 0},
       {{50, 70}, {30, 50}},
       {{50, 50, 20, 180, 90}},
       0},
      {"arc: both ends kept",
       {50, 50, 20, 0, 180},
       {{62, 66}, {38, 66}},
       {{50, 50, 20, 0, kOn}, {50, 50, 20, 180 - kOn, 180}},
       0},
      {"a point outside the arc: 176, asked again",
       {50, 50, 20, 0, 180},
       {{50, 30}, {62, 66}, {38, 66}},
       {{50, 50, 20, 0, kOn}, {50, 50, 20, 180 - kOn, 180}},
       176},
      {"the centre: 74, nothing erased", {50, 50, 20, 0, 0}, {{50, 50}}, {{50, 50, 20, 0, 0}}, 74},
  };
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    yv::clearTextWindowLines();
    // Equal angles give a sweep of 0, which addCircle takes as a full circle; 0 and 180 give the
    // half circle.
    const double sweep = c.given.endAngle - c.given.startAngle;
    addCircle(c.given.cx, c.given.cy, c.given.r, c.given.startAngle, sweep);
    // The top, at 90 degrees, is on the full circle and on the half circle alike, so one pick
    // serves every case.
    click(50, 70);  // the circle or arc, at its top
    // In the 176 case (50, 30) lies at 270 degrees, off the arc. It is refused, and the next two
    // clicks supply the points.
    for (const auto& [x, y] : c.clicks) click(x, y);
    rightClick();
    run(yv::circle_group::kBreak, yv::circle_edit::kErasePartMode);
    expectArcs(liveArcs(), c.expected, c.name);
    if (c.message != 0) { EXPECT_GE(timesShown(c.message), 1) << c.name; }
  }
}

}  // namespace
