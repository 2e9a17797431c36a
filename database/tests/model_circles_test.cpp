// Circles and arcs the model readers make from three points: the centre in
// the points' own plane, the current layer, a journal record so that undo
// takes them away, the end point the reader names, the short or the long arc,
// and no circle (with its message) for points in a line or a layer the user
// may not draw on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/drawing_counts.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/model_entities.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/journal_fixture.h"
#include "database/tests/dialog_windows.h"
#include "graphics/attribute_words.h"
#include "graphics/pen_state.h"

using namespace yv;
using namespace yv::test;

namespace {

constexpr double kPi = 3.141592653589793;

class ModelCircles : public FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    resetLayerTable();
    ASSERT_TRUE(yv::test::startDialogWindows());  // its questions are dialog windows
    Prompt_Line_State.lineMode = 1;               // messages to the text window, no wait
  }
  void TearDown() override {
    yv::test::stopDialogToolkit();
    FreshJournal::TearDown();
  }
  static void xyz(int point, double* p) { Get_Point_Xyz(point, p[0], p[1], p[2]); }
  static bool shown(int message) {
    const std::string text = messageUsed(message);
    for (const auto& line : textWindowLines())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  // The circle's radius and its sweep (anticlockwise about +z from start to
  // end; a full turn for a circle).
  static void measure(int n, double* centre, double& radius, double& sweep) {
    Load_Circle(n);
    const Circle_Record& r = Current.circle.rec;
    double s[3], e[3];
    xyz(r.w[circle::kCentre], centre);
    xyz(r.w[circle::kStart], s);
    xyz(r.w[circle::kEnd], e);
    radius = std::hypot(s[0] - centre[0], s[1] - centre[1], s[2] - centre[2]);
    double a = std::atan2(e[1] - centre[1], e[0] - centre[0]) -
               std::atan2(s[1] - centre[1], s[0] - centre[0]);
    while (a <= 1e-9) a += 2 * kPi;
    sweep = a;
  }
};

TEST_F(ModelCircles, ACircleThroughThreePointsIsStoredOnTheCurrentLayerAndUndoTakesItAway) {
  std::string name = fixedField("MODEL", 32);
  Find_Or_Add_Layer(name, 1);
  const int layer = Layer_Table.current;
  Journal_Step(0);
  const double a[3] = {15, 10, 0}, b[3] = {10, 15, 0}, c[3] = {5, 10, 0};
  int number = 0;
  Store_Circle_3_Points(a, b, c, number);
  ASSERT_GT(number, 0);
  double centre[3], radius = 0, sweep = 0;
  measure(number, centre, radius, sweep);
  EXPECT_NEAR(centre[0], 10, 1e-9);
  EXPECT_NEAR(centre[1], 10, 1e-9);
  EXPECT_NEAR(radius, 5, 1e-9);
  Load_Circle(number);
  EXPECT_EQ(Current.circle.rec.w[circle::kRatio], circle::kRatioScale);
  EXPECT_EQ(Current.circle.rec.w[circle::kEnd], Current.circle.rec.w[circle::kStart])
      << "a full circle ends where it starts";
  EXPECT_EQ(Layer_Of_Word(Current.circle.rec.w[circle::kLayer]), layer);
  double s[3];
  xyz(Current.circle.rec.w[circle::kStart], s);
  EXPECT_NEAR(s[0], 15, 1e-9) << "the circle starts at the first point";
  EXPECT_EQ(Drawing_Counts.inUse(kCircleClass), 1);
  Undo_Steps(1);
  EXPECT_EQ(Drawing_Counts.inUse(kCircleClass), 0);
}

TEST_F(ModelCircles, ACircleInATiltedPlaneHasItsCentreInThatPlane) {
  // Three points of the circle of radius 5 about (0, 0, 7) in the plane x = 0.
  const double a[3] = {0, 5, 7}, b[3] = {0, 0, 12}, c[3] = {0, -5, 7};
  int number = 0;
  Store_Circle_3_Points(a, b, c, number);
  ASSERT_GT(number, 0);
  Load_Circle(number);
  double centre[3];
  xyz(Current.circle.rec.w[circle::kCentre], centre);
  EXPECT_NEAR(centre[0], 0, 1e-9);
  EXPECT_NEAR(centre[1], 0, 1e-9);
  EXPECT_NEAR(centre[2], 7, 1e-9);
}

// The arc from (15, 10) to (10, 15) about (10, 10): a quarter turn
// anticlockwise, three quarters the other way round.
struct Arc_Case {
  int direction;
  double sweep;
};
class ModelArcs : public ModelCircles, public ::testing::WithParamInterface<Arc_Case> {};

TEST_P(ModelArcs, TheDirectionWordChoosesTheShortOrTheLongArcAndTheEndIsTheReadersPoint) {
  const double start[3] = {15, 10, 0}, end[3] = {10, 15, 0}, onCircle[3] = {5, 10, 0};
  const int endPoint = makePoint(end[0], end[1]);
  Journal_Step(0);
  int arc = 0;
  Store_Arc_3_Points(onCircle, start, end, 0, endPoint, GetParam().direction, arc);
  ASSERT_GT(arc, 0);
  Load_Circle(arc);
  const int ends[2] = {Current.circle.rec.w[circle::kStart], Current.circle.rec.w[circle::kEnd]};
  EXPECT_TRUE(ends[0] == endPoint || ends[1] == endPoint) << "the arc ends at the reader's point";
  double centre[3], radius = 0, sweep = 0;
  measure(arc, centre, radius, sweep);
  EXPECT_NEAR(radius, 5, 1e-9);
  EXPECT_NEAR(sweep, GetParam().sweep, 1e-9);
  Undo_Steps(1);
  EXPECT_EQ(Drawing_Counts.inUse(kCircleClass), 0);
}

INSTANTIATE_TEST_SUITE_P(Directions, ModelArcs,
                         ::testing::Values(Arc_Case{1, kPi / 2}, Arc_Case{0, 3 * kPi / 2}));

// Points in a line and a layer the user may not draw on give no circle.
struct Refused_Case {
  const char* what;
  bool arc;
  bool inALine;
  int message;  // 0 none
};
class RefusedCircles : public ModelCircles, public ::testing::WithParamInterface<Refused_Case> {};

TEST_P(RefusedCircles, NothingIsStored) {
  const Refused_Case& c = GetParam();
  const double a[3] = {0, 0, 0}, b[3] = {5, c.inALine ? 0.0 : 5.0, 0}, e[3] = {10, 0, 0};
  if (!c.inALine) {
    Layer_Table.state[Layer_Table.current] = 0;
    yv::test::clickInDialog(yv::prompt_form::kNo);  // do not draw on the layer that is off
  }
  clearTextWindowLines();
  int number = -1;
  if (c.arc)
    Store_Arc_3_Points(b, a, e, 0, 0, 1, number);
  else
    Store_Circle_3_Points(a, b, e, number);
  EXPECT_EQ(number, 0) << c.what;
  EXPECT_EQ(Drawing_Counts.inUse(kCircleClass), 0) << c.what;
  if (c.message != 0) { EXPECT_TRUE(shown(c.message)) << c.what; }
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCircles,
    ::testing::Values(Refused_Case{"a circle through points in a line", false, true, 179},
                      Refused_Case{"an arc through points in a line", true, true, 90},
                      Refused_Case{"a circle on a layer that is off", false, false, 0},
                      Refused_Case{"an arc on a layer that is off", true, false, 0}));

TEST_F(ModelCircles, APointInputIsBusyWhileItsInputWordIsSet) {
  EXPECT_EQ(Point_Input_Busy(), 0);
  Pen_State.pointInputWord = 3;
  EXPECT_EQ(Point_Input_Busy(), 1);
  Pen_State.pointInputWord = 0;
}

}  // namespace
