// A drawing brought in placed on its sheet: the stored frame applied to the
// view (or declined), the drawing moved to the frame's lower-left corner,
// the frame outline, and the loaded settings made the drawing's own.
#include <gtest/gtest.h>

#include <cmath>

#include "console/defined_area.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/extents.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/fresh_drawing.h"
#include "files/loaded_settings.h"
#include "files/whole_drawing.h"
#include "geometry/drawing_scale.h"
#include "graphics/tests/kernel_fixture.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"
#include "output/print_view.h"

namespace {

using namespace yv;
using namespace yv::test;
namespace st = yv::settings;
namespace rp = yv::reposition;
using yv::test::Device_Call;
using yv::test::deviceCalls;

// The graphics kernel's plain view and device recorder.
struct Kernel : KernelTest {
  void TestBody() override {}
  void up() { SetUp(); }
  void down() { TearDown(); }
};

constexpr double kBoxFrame[4] = {100, 20, 80, 10};
constexpr double kStoredExtents[6] = {90, 5, 60, 2, 0, 0};

class SheetPlacement : public FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    // The question whether the frame is used comes in its dialog window.
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
    kernel_.up();
    Defined_Area = Defined_Area_Record{};
    Drawing_Settings = Drawing_Settings_Common{};
    Frame_Outline_Offset = Frame_Outline_Offset_Record{};
    yv::test::clearDialogScript();
    tolerance_ = Drawing_Scale_Common.coincidenceTolerance;
    // A tolerance of whole pixels, so that the outline shows it.
    Drawing_Scale_Common.coincidenceTolerance = 1.0;
    point_ = makePoint(30, 15, 0);
    for (int i = 0; i < 6; ++i)
      Drawing_Settings.r[counts::kRealModelExtents + i] = kStoredExtents[i];
    deviceCalls().clear();
  }
  void TearDown() override {
    Drawing_Scale_Common.coincidenceTolerance = tolerance_;
    Defined_Area = Defined_Area_Record{};
    Drawing_Settings = Drawing_Settings_Common{};
    Print_View_Common = Print_View_Common_Record{};
    yv::test::clearDialogScript();
    kernel_.down();
    yv::test::stopDialogToolkit();
    FreshDrawing::TearDown();
  }
  static void loadedFrame(int kind, const double (&v)[4]) {
    Drawing_Settings.w[st::kFrameKindWord] = kind;
    for (int i = 0; i < 4; ++i) Drawing_Settings.r[st::kRealFrame + i] = v[i];
  }
  void expectPoint(double x, double y) const {
    double px = 0, py = 0, pz = 0;
    Get_Point_Xyz(point_, px, py, pz);
    EXPECT_DOUBLE_EQ(px, x);
    EXPECT_DOUBLE_EQ(py, y);
  }
  static void expectFrameWindow(const double (&v)[4]) {
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(View_Window_State.areaRect[i], v[i]) << i;
  }
  // The segments that reached the device, as world points from and to.
  struct Segment {
    double x1, y1, x2, y2;
  };
  static std::vector<Segment> drawn() {
    std::vector<Segment> out;
    double px = 0, py = 0;
    for (const Device_Call& c : deviceCalls()) {
      double x = 0, y = 0, x2 = 0, y2 = 0;
      Device_To_World_Real(c.a, c.b, x, y);
      if (c.kind == 'm') {
        px = x;
        py = y;
      } else if (c.kind == 'd') {
        out.push_back({px, py, x, y});
        px = x;
        py = y;
      } else if (c.kind == 'l') {
        Device_To_World_Real(c.c, c.d, x2, y2);
        out.push_back({x, y, x2, y2});
      }
    }
    return out;
  }
  Kernel kernel_;
  double tolerance_ = 0;
  int point_ = 0;
};

TEST_F(SheetPlacement, AnAppliedBoxFrameMovesTheDrawingToItsCornerAndIsOutlined) {
  loadedFrame(1, kBoxFrame);
  int answer = rp::kApply, state = -5;
  Reposition_Drawing(rp::kSubDrawing, answer, state);
  EXPECT_EQ(std::abs(state), 1);
  expectPoint(10, 5);  // moved by (-20, -10, 0)
  expectFrameWindow({80, 0, 70, 0});
  // The rectangle from (tol, tol), 80 - 2 tol wide and 70 - 2 tol high.
  const auto lines = drawn();
  ASSERT_EQ(lines.size(), 4u);
  const double corners[5][2] = {{1, 1}, {79, 1}, {79, 69}, {1, 69}, {1, 1}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(lines[i].x1, corners[i][0], 1.0) << i;
    EXPECT_NEAR(lines[i].y1, corners[i][1], 1.0) << i;
    EXPECT_NEAR(lines[i].x2, corners[i + 1][0], 1.0) << i;
    EXPECT_NEAR(lines[i].y2, corners[i + 1][1], 1.0) << i;
  }
  // The sheet box keeps where the frame was; the published frame and
  // extents are where the drawing now lies.
  for (int i = 0; i < 4; ++i)
    EXPECT_DOUBLE_EQ(Drawing_Settings.r[st::kRealSheetBox + i], kBoxFrame[i]);
  EXPECT_EQ(Defined_Area.kind, 1);
  EXPECT_DOUBLE_EQ(Defined_Area.xMax, 80);
  EXPECT_DOUBLE_EQ(Defined_Area.xMin, 0);
  EXPECT_DOUBLE_EQ(Defined_Area.yMax, 70);
  EXPECT_DOUBLE_EQ(Defined_Area.yMin, 0);
  EXPECT_EQ(Drawing_Counts.w[st::kAppliedFrameWord], 1);
  double live[6];
  getModelExtents(live);
  EXPECT_DOUBLE_EQ(live[0], 80);
  EXPECT_DOUBLE_EQ(live[1], 0);
}

TEST_F(SheetPlacement, TheAnswerDecidesWhetherTheFrameIsUsedKeptOrDropped) {
  struct Case {
    int mode;
    int queued;     // a control for question 749, 0 none
    int answer;     // the caller's answer
    int state;      // frame state after the call
    int kindAfter;  // the loaded frame kind after the call
    double x, y;    // where point (30, 15) lies after the call
    bool asked;     // the question took the queued answer
  } cases[] = {
      {rp::kSubDrawing, 0, rp::kDrop, 0, 0, 25, 13, false},  // dropped: moved by the stored extents
      {rp::kSubDrawing, 0, 5, 0, 1, 25, 13, false},          // kept but not applied
      {rp::kMerge, yv::prompt_form::kOk, 0, 1, 1, 30, 15, true},          // applied, nothing moved
      {rp::kMerge, yv::prompt_form::kNo, 0, 0, 0, 30, 15, true},          // declined
      {rp::kDatabaseLoader, yv::prompt_form::kOk, 0, 1, 1, 10, 5, true},  // asked, applied, moved
      {rp::kAfterStoredView, yv::prompt_form::kNo, 0, 1, 1, 10, 5, false},  // never asked
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "mode " << c.mode << " answer " << c.answer << " queued " << c.queued);
    Put_Point_Xyz(point_, 30, 15, 0);
    Defined_Area = Defined_Area_Record{};
    Drawing_Settings = Drawing_Settings_Common{};
    for (int i = 0; i < 6; ++i)
      Drawing_Settings.r[counts::kRealModelExtents + i] = kStoredExtents[i];
    loadedFrame(1, kBoxFrame);
    yv::test::clearDialogScript();
    if (c.queued != 0) yv::test::clickInDialog(c.queued);
    int answer = c.answer, state = -5;
    Reposition_Drawing(c.mode, answer, state);
    EXPECT_EQ(std::abs(state), c.state);
    EXPECT_EQ(Drawing_Settings.w[st::kFrameKindWord], c.kindAfter);
    expectPoint(c.x, c.y);
    if (c.queued != 0) { EXPECT_EQ(yv::test::dialogStepsLeft(), c.asked ? 0 : 1); }
  }
}

TEST_F(SheetPlacement, TheMergeAppliesTheFrameToTheViewWithoutMovingOrDrawing) {
  loadedFrame(1, kBoxFrame);
  yv::test::clickInDialog(yv::prompt_form::kOk);
  int answer = 0, state = 0;
  Reposition_Drawing(rp::kMerge, answer, state);
  EXPECT_EQ(answer, rp::kApply);
  EXPECT_EQ(std::abs(state), 1);
  expectFrameWindow(kBoxFrame);
  expectPoint(30, 15);
  EXPECT_TRUE(drawn().empty());
}

TEST_F(SheetPlacement, ASubDrawingPlacedByItsViewMovesTheViewInstead) {
  loadedFrame(1, kBoxFrame);
  const double ox = View_Transform.xOrigin, oy = View_Transform.yOrigin;
  int answer = rp::kApply, state = 0;
  Reposition_Drawing(rp::kSubDrawingByView, answer, state);
  expectPoint(30, 15);
  EXPECT_DOUBLE_EQ(View_Transform.xOrigin, ox + 20);
  EXPECT_DOUBLE_EQ(View_Transform.yOrigin, oy + 10);
  expectFrameWindow(kBoxFrame);
  EXPECT_FALSE(drawn().empty());
  // While printing the outline waits for mode 99.
  deviceCalls().clear();
  Print_View_Common.printerOutput = 1;
  loadedFrame(1, kBoxFrame);
  Reposition_Drawing(rp::kSubDrawingByView, answer, state);
  EXPECT_TRUE(drawn().empty());
  Reposition_Drawing(rp::kOutlineOnly, answer, state);
  EXPECT_EQ(drawn().size(), 4u);
  EXPECT_EQ(std::abs(state), 1);
}

TEST_F(SheetPlacement, ASubDrawingWithoutFrameIsPlacedByItsViewAtItsExtentsCorner) {
  // Whatever view was shown before, the view moves by the lower-left corner
  // of the stored extents, the corner mode 1 moves the drawing to.
  for (const double shownX : {0.0, -300.0}) {
    View_Window_State.worldXMin = shownX;
    View_Window_State.worldYMin = shownX / 2;
    const double ox = View_Transform.xOrigin, oy = View_Transform.yOrigin;
    int answer = rp::kApply, state = 0;
    Reposition_Drawing(rp::kSubDrawingByView, answer, state);
    EXPECT_EQ(state, 0);
    expectPoint(30, 15);  // the drawing stays where it is
    EXPECT_DOUBLE_EQ(View_Transform.xOrigin, ox + kStoredExtents[1]) << shownX;
    EXPECT_DOUBLE_EQ(View_Transform.yOrigin, oy + kStoredExtents[3]) << shownX;
  }
}

TEST_F(SheetPlacement, ACircleFrameIsPlacedByItsBox) {
  const double circle[4] = {50, 40, 10, 100};
  loadedFrame(2, circle);
  int answer = rp::kApply, state = 0;
  Reposition_Drawing(rp::kSubDrawing, answer, state);
  EXPECT_EQ(state, 2);
  expectPoint(-10, -15);  // moved by (-40, -30)
  expectFrameWindow({20, 0, 20, 0});
  EXPECT_DOUBLE_EQ(View_Window_State.circleCentre[0], 10);
  EXPECT_DOUBLE_EQ(View_Window_State.circleCentre[1], 10);
  EXPECT_EQ(Defined_Area.kind, 2);
  EXPECT_DOUBLE_EQ(Defined_Area.centreX, 10);
  EXPECT_DOUBLE_EQ(Defined_Area.centreY, 10);
  EXPECT_DOUBLE_EQ(Defined_Area.radius, 10);
  EXPECT_FALSE(drawn().empty());
}

TEST_F(SheetPlacement, WithoutAFrameOrExtentsNothingMovesAndTheDrawingKeepsItsOwnFrame) {
  Defined_Area.kind = 1;
  Defined_Area.xMax = 7;
  Defined_Area.changed = 1;
  double empty[6];
  Reset_Extents_3D(empty);
  for (int i = 0; i < 6; ++i) Drawing_Settings.r[counts::kRealModelExtents + i] = empty[i];
  int answer = 0, state = 0;
  Reposition_Drawing(rp::kDatabaseLoader, answer, state);
  expectPoint(30, 15);
  EXPECT_EQ(Defined_Area.kind, 1);
  EXPECT_DOUBLE_EQ(Defined_Area.xMax, 7);
  EXPECT_EQ(std::abs(state), 1) << "the drawing's own frame stays applied";
}

TEST_F(SheetPlacement, TheLoadedSettingsArePublishedButNotTheLayerOrPens) {
  Drawing_Settings.w[st::kSettingsWordBase + 25] = 12345;
  Drawing_Settings.w[78] = 9;
  Drawing_Settings.w[80] = 64;
  Drawing_Settings.r[20] = 2.5;
  Drawing_Settings.r[st::kRealReferencePoints] = 77;
  Drawing_Counts.w[78] = 3;
  Drawing_Counts.w[80] = 0;
  int answer = 0, state = 0;
  Reposition_Drawing(rp::kMerge, answer, state);
  EXPECT_EQ(Drawing_Counts.w[st::kSettingsWordBase + 25], 12345);
  EXPECT_DOUBLE_EQ(Drawing_Counts.real(20), 2.5);
  EXPECT_EQ(Drawing_Counts.w[78], 3);
  EXPECT_EQ(Drawing_Counts.w[80], 0);
  EXPECT_NE(Drawing_Counts.real(st::kRealReferencePoints), 77);
}

}  // namespace
