// Edit > Cut: the lines, circles and arcs the outline of a box or fence
// crosses are split there, with a gap on either side of each crossing;
// what it does not cross, and what is hidden, stays; one undo gives the
// drawing back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "database/circle_record.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/journal_fixture.h"
#include "display/entity_drawing.h"
#include "display/viewport_layout.h"
#include "geometry/plane_geometry.h"
#include "graphics/tests/headless_drawing.h"
#include "gui/dialog_script.h"
#include "shell/cut_command.h"

namespace {

using yv::test::clickStep;
using yv::test::makeLine;
using yv::test::makePoint;

constexpr int kWindowChoice = 1, kFenceChoice = 2;  // the method list without "everything"
constexpr int kHiddenLayer = 6;
constexpr double kPi = 3.14159265358979323846;

// A circle (end 0) or arc on the current layer.
int circle(int centre, int start, int end = 0) {
  const int n = yv::test::makeCircle(centre, start, end);
  Load_Circle(n);
  Current.circle.rec.w[yv::circle::kLayer] = Layer_Table.current;
  Put_Circle(n);
  return n;
}

std::string xyz(int p) {
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(p, x, y, z);
  char text[80];
  std::snprintf(text, sizeof text, "%.3f,%.3f,%.3f", x, y, z);
  return text;
}

// Every line in use as "x,y,z>x,y,z", in millimetre-like thousandths.
std::set<std::string> lines() {
  std::set<std::string> out;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kLineClass); ++n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    if (p1 != 0) out.insert(xyz(std::abs(p1)) + ">" + xyz(p2));
  }
  return out;
}

struct Arc_Seen {
  int centre, start, end;
  double startAngle, endAngle, startRadius, endRadius;
};

// Every circle in use, with the angles (radians, 0 to 2 pi) and radii of
// its ends about its centre.
std::vector<Arc_Seen> circles() {
  std::vector<Arc_Seen> out;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kCircleClass); ++n) {
    Load_Circle(n);
    const Circle_Record r = Current.circle.rec;
    if (r.w[yv::circle::kCentre] == 0) continue;
    const int c = std::abs(r.w[yv::circle::kCentre]), s = r.w[yv::circle::kStart];
    const int e = r.w[yv::circle::kEnd] != 0 ? r.w[yv::circle::kEnd] : s;
    double cx = 0, cy = 0, cz = 0, sx = 0, sy = 0, sz = 0, ex = 0, ey = 0, ez = 0;
    Get_Point_Xyz(c, cx, cy, cz);
    Get_Point_Xyz(s, sx, sy, sz);
    Get_Point_Xyz(e, ex, ey, ez);
    const auto angle = [&](double x, double y) {
      const double a = std::atan2(y - cy, x - cx);
      return a < 0 ? a + 2 * kPi : a;
    };
    out.push_back({c, s, e, angle(sx, sy), angle(ex, ey), std::hypot(sx - cx, sy - cy),
                   std::hypot(ex - cx, ey - cy)});
  }
  return out;
}

class CutCommand : public yv::test::FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::test::clearDialogScript();
    yv::clearTextWindowLines();
    Viewport_Layout.count = 1;
    Layer_Table.current = 1;
    Layer_Table.state[1] = Layer_Table.state[kHiddenLayer] = 1;
    Current.attrLayerWord = 1;
    ASSERT_TRUE(drawing_.open());
  }
  void TearDown() override {
    drawing_.close();
    yv::test::clearDialogScript();
    yv::test::stopDialogToolkit();
    yv::resetMessageCatalogue();
    FreshJournal::TearDown();
  }
  // The drawing shown (so that its circles have their extents), then the
  // user chooses the window and draws it from (10, 10) to (60, 60).
  void cutWithBox() {
    Redraw_Picture();
    yv::test::chooseInDialog(kWindowChoice);
    drawing_.windowClicks(10, 10, 60, 60);
    Cut_Command();
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    EXPECT_EQ(yv::test::Pick_Script::stepsLeft(), 0);
  }
  static int line(double x1, double y1, double z1, double x2, double y2, double z2) {
    return makeLine(makePoint(x1, y1, z1), makePoint(x2, y2, z2));
  }

  yv::test::Headless_Drawing drawing_;
};

// A line the box crosses twice becomes three lines with four new points,
// one it crosses once two; lines inside or outside it stay as they are.
TEST_F(CutCommand, LinesAreSplitAtEachCrossingWithTheGapOnEitherSide) {
  line(0, 30, 0, 80, 30, 0);   // across the box
  line(30, 40, 0, 80, 40, 0);  // out of it
  line(20, 50, 0, 40, 50, 0);  // inside
  line(100, 0, 0, 120, 0, 0);  // outside
  const int pointsBefore = Drawing_Counts.inUse(yv::kPointClass);
  cutWithBox();
  EXPECT_EQ(lines(), (std::set<std::string>{
                         "0.000,30.000,0.000>9.999,30.000,0.000",
                         "10.001,30.000,0.000>59.999,30.000,0.000",
                         "60.001,30.000,0.000>80.000,30.000,0.000",
                         "30.000,40.000,0.000>59.999,40.000,0.000",
                         "60.001,40.000,0.000>80.000,40.000,0.000",
                         "20.000,50.000,0.000>40.000,50.000,0.000",
                         "100.000,0.000,0.000>120.000,0.000,0.000",
                     }));
  EXPECT_EQ(Drawing_Counts.inUse(yv::kPointClass), pointsBefore + 6);
}

// The new points of a sloping 3D line lie on it: each takes the line's
// height where it is.
TEST_F(CutCommand, NewPointsTakeTheHeightOfTheLineWhereTheyLie) {
  line(0, 30, 0, 80, 30, 8);
  cutWithBox();
  EXPECT_EQ(lines(), (std::set<std::string>{
                         "0.000,30.000,0.000>9.999,30.000,1.000",
                         "10.001,30.000,1.000>59.999,30.000,6.000",
                         "60.001,30.000,6.000>80.000,30.000,8.000",
                     }));
  for (int p = 1; p <= Drawing_Counts.highest(yv::kPointClass); ++p) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(p, x, y, z);
    EXPECT_NEAR(z, x / 10.0, 1e-12) << "point " << p;
  }
}

// A line on a layer that is off, and a circle there, are not cut.
TEST_F(CutCommand, HiddenEntitiesAreLeftAlone) {
  Current.attrLayerWord = kHiddenLayer;
  Layer_Table.current = kHiddenLayer;
  line(0, 30, 0, 80, 30, 0);
  circle(makePoint(60, 35), makePoint(70, 35));
  Redraw_Picture();
  Layer_Table.state[kHiddenLayer] = 0;
  Layer_Table.current = 1;
  const std::set<std::string> before = lines();
  cutWithBox();
  EXPECT_EQ(lines(), before);
  EXPECT_EQ(circles().size(), 1u);
}

// A full circle the box's edge crosses twice becomes two arcs, each ending
// 0.001 radians short of both crossings, on the circle; an arc crossed once
// becomes two arcs that keep its own ends.
TEST_F(CutCommand, CirclesAndArcsBecomeArcsWithTheirGapInRadians) {
  constexpr double kGap = 0.001;
  const int centre = makePoint(60, 35);
  circle(centre, makePoint(70, 35));
  const int arcCentre = makePoint(60, 10), from = makePoint(75, 10), to = makePoint(45, 10);
  circle(arcCentre, from, to);
  cutWithBox();
  std::vector<Arc_Seen> full, arcs;
  for (const Arc_Seen& a : circles()) (a.centre == centre ? full : arcs).push_back(a);
  ASSERT_EQ(full.size(), 2u);
  // The crossings of x = 60 lie straight above and below the centre.
  std::set<std::pair<long, long>> angles;
  for (const Arc_Seen& a : full) {
    EXPECT_NEAR(a.startRadius, 10.0, 1e-9);
    EXPECT_NEAR(a.endRadius, 10.0, 1e-9);
    angles.insert({std::lround(a.startAngle * 1e6), std::lround(a.endAngle * 1e6)});
  }
  const auto micro = [](double a) { return std::lround(a * 1e6); };
  EXPECT_EQ(angles, (std::set<std::pair<long, long>>{
                        {micro(kPi / 2 + kGap), micro(3 * kPi / 2 - kGap)},
                        {micro(3 * kPi / 2 + kGap), micro(kPi / 2 - kGap)},
                    }));
  ASSERT_EQ(arcs.size(), 2u);
  std::set<std::pair<long, long>> arcAngles;
  for (const Arc_Seen& a : arcs) arcAngles.insert({micro(a.startAngle), micro(a.endAngle)});
  EXPECT_EQ(arcAngles, (std::set<std::pair<long, long>>{{micro(0), micro(kPi / 2 - kGap)},
                                                        {micro(kPi / 2 + kGap), micro(kPi)}}));
  // The arc's own end points stay its pieces' ends.
  std::set<int> ends;
  for (const Arc_Seen& a : arcs) ends.insert({a.start, a.end});
  EXPECT_TRUE(ends.count(from) && ends.count(to));
}

// A fence cuts where its edges cross, a slanted edge included.
TEST_F(CutCommand, AFenceCutsWhereItsEdgesCross) {
  line(0, 20, 0, 80, 20, 0);
  Redraw_Picture();
  yv::test::chooseInDialog(kFenceChoice);
  yv::test::clickInDialog(yv::prompt_form::kNo);  // no curve as the fence
  drawing_.clicks({clickStep(20, 10), clickStep(50, 10), clickStep(20, 50),
                   clickStep(0, 0, yv::test::Headless_Drawing::kRight)});
  yv::test::clickInDialog(yv::prompt_form::kNo);  // no other ring
  yv::test::clickInDialog(yv::prompt_form::kOk);  // the fence is used
  Cut_Command();
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(lines(), (std::set<std::string>{
                         "0.000,20.000,0.000>19.999,20.000,0.000",
                         "20.001,20.000,0.000>42.499,20.000,0.000",
                         "42.501,20.000,0.000>80.000,20.000,0.000",
                     }));
}

// One undo gives back the lines and the circle as they were, and takes the
// pieces away.
TEST_F(CutCommand, OneUndoGivesTheDrawingBack) {
  line(0, 30, 0, 80, 30, 0);
  circle(makePoint(60, 35), makePoint(70, 35));
  const std::set<std::string> before = lines();
  cutWithBox();
  ASSERT_EQ(lines().size(), 3u);
  ASSERT_EQ(circles().size(), 2u);
  Undo_Steps(1);
  EXPECT_EQ(lines(), before);
  const std::vector<Arc_Seen> back = circles();
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].start, back[0].end) << "the full circle again";
}

// A cancelled method list cuts nothing.
TEST_F(CutCommand, ACancelledOutlineCutsNothing) {
  line(0, 30, 0, 80, 30, 0);
  const std::set<std::string> before = lines();
  yv::test::chooseInDialog(0);
  Cut_Command();
  EXPECT_EQ(lines(), before);
}

}  // namespace

namespace {

// With no circle number left for every piece, a crossed circle stays whole
// (it is not taken away for pieces that cannot be stored).
TEST_F(CutCommand, ACircleStaysWholeWhenItsPiecesFindNoNumbers) {
  circle(makePoint(60, 35), makePoint(70, 35));
  const int capacity = Numbering.capacity[yv::kCircleClass];
  Numbering.capacity[yv::kCircleClass] = Drawing_Counts.inUse(yv::kCircleClass);
  cutWithBox();
  Numbering.capacity[yv::kCircleClass] = capacity;
  const std::vector<Arc_Seen> kept = circles();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].start, kept[0].end);
}

}  // namespace

namespace {

// An ellipse takes the crossings of its chords: crossed twice by the box's
// edge it becomes two elliptic arcs that keep its axis ratio, their ends
// near the edge on either side of it.
TEST_F(CutCommand, AnEllipseBecomesArcsOfTheSameEllipse) {
  const int n = circle(makePoint(55, 35), makePoint(70, 35));
  Load_Circle(n);
  Current.circle.rec.w[yv::circle::kRatio] = 5000;  // minor axis half the major
  Put_Circle(n);
  cutWithBox();
  const std::vector<Arc_Seen> pieces = circles();
  ASSERT_EQ(pieces.size(), 2u);
  int leftOfEdge = 0, rightOfEdge = 0;
  for (const Arc_Seen& a : pieces) {
    for (const int p : {a.start, a.end}) {
      double x = 0, y = 0, z = 0;
      Get_Point_Xyz(p, x, y, z);
      EXPECT_NEAR(x, 60.0, 0.1) << "point " << p;
      (x < 60.0 ? leftOfEdge : rightOfEdge)++;
      // On the ellipse: (dx / 15)^2 + (dy / 7.5)^2 = 1.
      const double dx = (x - 55) / 15, dy = (y - 35) / 7.5;
      EXPECT_NEAR(dx * dx + dy * dy, 1.0, 1e-6) << "point " << p;
    }
  }
  EXPECT_EQ(leftOfEdge, 2);
  EXPECT_EQ(rightOfEdge, 2);
  for (int k = 1; k <= Drawing_Counts.highest(yv::kCircleClass); ++k) {
    Load_Circle(k);
    if (Current.circle.rec.w[yv::circle::kCentre] == 0) continue;
    EXPECT_EQ(Current.circle.rec.w[yv::circle::kRatio], 5000);
  }
}

}  // namespace
