// Moves of B-spline surfaces and curves, curve attributes and control
// weights, each an undo step, run end to end on typed points and clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/memory.h"
#include "geometry/nurbs_commands.h"
#include "geometry/nurbs_construction.h"
#include "geometry/tests/nurbs_command_fixture.h"
#include "graphics/pen_state.h"
#include "gui/output_hooks.h"

namespace {

using namespace yv::nurbs;
using nurbstest::NurbsCommands;
using nurbstest::strokes;

using Xyz = std::vector<double>;

using NurbsEdits = NurbsCommands;

TEST_F(NurbsEdits, MovingACurveMovesEachOfItsPointsOnceInOneUndoStep) {
  const int a = point(0, 0, 0), b = point(2, 0, 0), c = point(4, 1, 0);
  const int plane = curveOver({a, b, c, a}, 2);  // a closed polygon uses a twice
  pickPlane(plane);
  at(1, 1, 0);
  pointerAt(2, 2);
  at(3, 2, 1);
  const int before = strokes;
  Move_Nurbs_Curve_Command();
  EXPECT_STREQ(yv::statusLineText(), "Move: from <1, 1, 0> to <3, 2, 1>");
  EXPECT_GT(strokes, before);
  EXPECT_EQ(xyzOf(a), (Xyz{2, 1, 1})) << "a shared point moves once";
  EXPECT_EQ(xyzOf(b), (Xyz{4, 1, 1}));
  EXPECT_EQ(xyzOf(c), (Xyz{6, 2, 1}));
  EXPECT_EQ(readCurve(plane).points, (std::vector<int>{a, b, c, a}));

  Undo_Steps(1);
  EXPECT_EQ(xyzOf(a), (Xyz{0, 0, 0}));
  EXPECT_EQ(xyzOf(c), (Xyz{4, 1, 0}));
  EXPECT_EQ(planes(), 1) << "only the move is undone";
  Redo_Steps(1);
  EXPECT_EQ(xyzOf(b), (Xyz{4, 1, 1}));
}

TEST_F(NurbsEdits, AMoveCancelledAtTheSecondPointChangesNothing) {
  const int a = point(0, 0, 0), b = point(2, 0, 0);
  const int plane = curveOver({a, b}, 2);
  pickPlane(plane);
  at(1, 1, 0);
  pointerAt(5, 5);
  endPoints();
  Move_Nurbs_Curve_Command();
  EXPECT_EQ(xyzOf(b), (Xyz{2, 0, 0}));
  EXPECT_EQ(Pen_State.highlightMode, 0);
  EXPECT_EQ(yv::outputHookCount(), 0);
  Undo_Steps(1);
  EXPECT_EQ(planes(), 0) << "no step was made: undo takes the curve itself away";
}

TEST_F(NurbsEdits, MovingASurfaceMovesItsNetAndTheMoveIsUndone) {
  const int p[4] = {point(0, 0, 0), point(0, 1, 0), point(1, 0, 0), point(1, 1, 0)};
  Journal_Step(0);
  ASSERT_EQ(Nurbs_Surface_From_Points(2, 2, 2, 2, p), 1);
  const int plane = planes();
  pickPlane(plane);
  at(0, 0, 0);
  pointerAt(0, 0);
  at(0, 0, 3);
  Move_Nurbs_Surface_Command();
  Nurbs_Surface* s = readSurface(plane);
  ASSERT_NE(s, nullptr);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s->controls[i].z, 3.0) << i;
  Free_Nurbs_Surface(s);
  Undo_Steps(1);
  for (int n : p) EXPECT_EQ(xyzOf(n)[2], 0.0) << n;
  Redo_Steps(1);
  EXPECT_EQ(xyzOf(p[3]), (Xyz{1, 1, 3}));
}

TEST_F(NurbsEdits, VertexWeightEditsPickedControlsInOneUndoStep) {
  const int plane = curve({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, 2);
  const std::vector<int> points = readCurve(plane).points;
  pickPlane(plane);
  at(9, 9, 9);  // no point: ignored
  atPoint(points[1]);
  yv::test::clickInDialog(kWeightDouble);
  yv::test::clickInDialog(kWeightOk);
  atPoint(points[2]);
  yv::test::typeInDialog(kWeightField, "0.25");
  yv::test::clickInDialog(kWeightOk);
  endPoints();
  Curve_Vertex_Weight_Command();
  EXPECT_EQ(readCurve(plane).weights, (std::vector<double>{1.0, 2.0, 0.25}));
  Undo_Steps(1);
  EXPECT_EQ(readCurve(plane).weights, (std::vector<double>{1.0, 1.0, 1.0}));
  EXPECT_EQ(planes(), 1);
  Redo_Steps(1);
  EXPECT_EQ(readCurve(plane).weights, (std::vector<double>{1.0, 2.0, 0.25}));
}

TEST_F(NurbsEdits, ResetWeightsIsUndone) {
  const int plane = curve({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, 2, 3.5);
  pickPlane(plane);
  Curve_Reset_Weights_Command();
  EXPECT_EQ(readCurve(plane).weights, (std::vector<double>{1.0, 1.0, 1.0}));
  Undo_Steps(1);
  EXPECT_EQ(readCurve(plane).weights, (std::vector<double>{3.5, 3.5, 3.5}));
}

TEST_F(NurbsEdits, InsertIsOneUndoStepWithItsNewPoint) {
  const int plane = curve({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, 2);
  const std::vector<int> before = readCurve(plane).points;
  const int pointsBefore = pointsInUse();
  pickPlane(plane);
  atPoint(before[1]);
  atPoint(before[2]);
  at(3, 1, 0);
  endPoints();
  Insert_Curve_Point_Command();
  const std::vector<int> after = readCurve(plane).points;
  ASSERT_EQ(after.size(), 4u);
  const int added = after[2];
  Undo_Steps(1);
  EXPECT_EQ(readCurve(plane).points, before);
  EXPECT_EQ(pointsInUse(), pointsBefore) << "the new point goes with the step";
  EXPECT_EQ(planes(), 1);
  Redo_Steps(1);
  EXPECT_EQ(readCurve(plane).points, after);
  EXPECT_TRUE(yv::test::chainHas(added, yv::kPlaneWordBase + plane))
      << "the point is the curve's again";
}

TEST_F(NurbsEdits, DeleteIsUndoneWithThePointsReference) {
  const int plane = curve({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, 2);
  const std::vector<int> before = readCurve(plane).points;
  pickPlane(plane);
  atPoint(before[1]);
  endPoints();
  Delete_Curve_Point_Command();
  ASSERT_EQ(readCurve(plane).n, 2);
  Undo_Steps(1);
  EXPECT_EQ(readCurve(plane).points, before);
  EXPECT_TRUE(yv::test::chainHas(before[1], yv::kPlaneWordBase + plane));
  Redo_Steps(1);
  EXPECT_EQ(readCurve(plane).points, (std::vector<int>{before[0], before[2]}));
  EXPECT_FALSE(yv::test::chainHas(before[1], yv::kPlaneWordBase + plane));
}

// The weight dialog's buttons and field.
struct Weight_Case {
  const char* name;
  double start;
  std::vector<std::pair<bool, std::string>> steps;  // (typed, text) or (click, id)
  double expected;
  int result;
  int redraws;
};

int redraws = 0;
void countRedraw(void*) { ++redraws; }

class WeightDialog : public NurbsCommands, public ::testing::WithParamInterface<Weight_Case> {};

TEST_P(WeightDialog, Rules) {
  redraws = 0;
  for (const auto& [typed, text] : GetParam().steps) {
    if (typed)
      yv::test::typeInDialog(kWeightField, text);
    else
      yv::test::clickInDialog(std::stoi(text));
  }
  double w = GetParam().start;
  EXPECT_EQ(yv::curveWeightDialog(w, countRedraw, nullptr), GetParam().result);
  EXPECT_DOUBLE_EQ(w, GetParam().expected);
  EXPECT_EQ(redraws, GetParam().redraws) << "two redraws around each change";
}

const std::string kOk = std::to_string(kWeightOk), kCancel = std::to_string(kWeightCancel);
INSTANTIATE_TEST_SUITE_P(
    Table, WeightDialog,
    ::testing::Values(Weight_Case{"DoubleStopsAt100000",
                                  60000,
                                  {{false, std::to_string(kWeightDouble)}, {false, kOk}},
                                  100000,
                                  1,
                                  2},
                      Weight_Case{"PlusAtTheTopDoesNothing",
                                  100000,
                                  {{false, std::to_string(kWeightPlus)}, {false, kOk}},
                                  100000,
                                  1,
                                  0},
                      Weight_Case{"MinusBelowZeroDoesNothing",
                                  0.5,
                                  {{false, std::to_string(kWeightMinus)}, {false, kOk}},
                                  0.5,
                                  1,
                                  0},
                      Weight_Case{"HalveAtZeroGivesZero",
                                  0,
                                  {{false, std::to_string(kWeightHalve)}, {false, kOk}},
                                  0,
                                  1,
                                  0},
                      Weight_Case{"CancelRestoresTheStart",
                                  3,
                                  {{false, std::to_string(kWeightPlus)}, {false, kCancel}},
                                  3,
                                  0,
                                  4},
                      Weight_Case{
                          "ATypedValueIsTaken", 3, {{true, "7.5"}, {false, kOk}}, 7.5, 1, 2},
                      Weight_Case{"TooLargeKeepsTheDialogOpen",
                                  3,
                                  {{true, "200000"}, {false, kOk}, {false, kCancel}},
                                  3,
                                  0,
                                  0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NurbsEdits, AttributesChangeOrderAndKnotsInOneUndoStep) {
  const int plane = curve({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}}, 4);
  pickPlane(plane);
  yv::test::clickInDialog(kCurveNonuniform);
  yv::test::typeInDialog(kCurveOrder, "3");
  yv::test::typeInDialog(kCurveKnots, "0 0 0 1 1 2 2 2 9");  // one more than 5 + 3: ignored
  yv::test::clickInDialog(kCurveOk);
  Curve_Attributes_Command();
  int head = plane + kPlaneChainBase;
  Nurbs_Curve* c = Read_Nurbs_Curve(head);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->order, 3);
  EXPECT_EQ(c->flags, kNonuniformU);
  ASSERT_NE(c->knots, nullptr);
  EXPECT_EQ(std::vector<double>(c->knots, c->knots + 8),
            (std::vector<double>{0, 0, 0, 1, 1, 2, 2, 2}));
  Free_Nurbs_Curve(c);
  Undo_Steps(1);
  const auto r = readCurve(plane);
  EXPECT_EQ(r.order, 4);
  EXPECT_EQ(r.flags, kOpenU);
  Redo_Steps(1);
  EXPECT_EQ(readCurve(plane).order, 3);
}

TEST_F(NurbsEdits, BadKnotTextsKeepTheDialogOpenAndCancelChangesNothing) {
  const int plane = curve({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 2);
  pickPlane(plane);
  yv::test::clickInDialog(kCurveNonuniform);
  yv::test::typeInDialog(kCurveKnots, "0 0 1 1");
  yv::test::clickInDialog(kCurveOk);
  yv::test::typeInDialog(kCurveKnots, "0 0 2 1 3");
  yv::test::clickInDialog(kCurveOk);
  yv::test::clickInDialog(kCurveCancel);
  Curve_Attributes_Command();
  ASSERT_EQ(yv::noticesShown().size(), 2u);
  EXPECT_EQ(yv::noticesShown()[0].lines,
            (std::vector<std::string>{"Illegal knot vector.", "Must have 5 knots."}));
  EXPECT_EQ(yv::noticesShown()[1].lines,
            (std::vector<std::string>{"Illegal knot vector.",
                                      "Each value must be >= the previous value."}));
  EXPECT_EQ(readCurve(plane).flags, kOpenU);
  Undo_Steps(1);
  EXPECT_EQ(planes(), 0) << "a cancelled dialog makes no step";
}

TEST_F(NurbsEdits, StoredKnotsLeftAsShownKeepTheirFractions) {
  const int plane = curve({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 2);
  {
    int head = plane + kPlaneChainBase;
    Nurbs_Curve* c = Read_Nurbs_Curve(head);
    ASSERT_NE(c, nullptr);
    c->flags = kNonuniformU;
    c->knots = static_cast<double*>(scMalloc(5 * static_cast<long>(sizeof(double))));
    const double knots[5] = {0, 0, 0.5, 2.25, 2.25};
    std::copy(knots, knots + 5, c->knots);
    Write_Nurbs_Curve(*c, plane + kPlaneChainBase);
    Free_Nurbs_Curve(c);
  }
  pickPlane(plane);
  yv::test::clickInDialog(kCurveOk);  // the text "0 0 0 2 2" as shown
  Curve_Attributes_Command();
  int head = plane + kPlaneChainBase;
  Nurbs_Curve* c = Read_Nurbs_Curve(head);
  ASSERT_NE(c, nullptr);
  ASSERT_NE(c->knots, nullptr);
  EXPECT_EQ(std::vector<double>(c->knots, c->knots + 5),
            (std::vector<double>{0, 0, 0.5, 2.25, 2.25}));
  Free_Nurbs_Curve(c);
}

struct Knot_Text_Case {
  const char* name;
  int flags, n, k;
  std::vector<double> stored;
  int size;
  const char* text;
};

class KnotText : public ::testing::TestWithParam<Knot_Text_Case> {};

TEST_P(KnotText, WholePartsWithBlanks) {
  const auto& c = GetParam();
  std::string text = "old";
  Format_Knot_Text(c.flags, c.n, c.k, c.stored.empty() ? nullptr : c.stored.data(), text, c.size);
  EXPECT_EQ(text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KnotText,
    ::testing::Values(
        Knot_Text_Case{"Open", kOpenU, 5, 3, {}, 100, "0 0 0 1 2 3 3 3"},
        Knot_Text_Case{"Periodic", kPeriodicU, 3, 2, {}, 100, "0 1 2 3 4"},
        Knot_Text_Case{"StoredTruncated", kNonuniformU, 2, 2, {0, 0.5, 1.9, 2.7}, 100, "0 0 1 2"},
        Knot_Text_Case{"NonuniformWithoutVector", kNonuniformU, 3, 3, {}, 100, "0 0 0 1 1 1"},
        Knot_Text_Case{"StopsBeforeAKnotThatDoesNotFit", kOpenU, 5, 3, {}, 5, "0 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NurbsEdits, ParsedKnotsAreANewBlockOfNPlusK) {
  double* k = Parse_Knot_Text("0 0 1.5 2 2 x 7", 2, 3);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(std::vector<double>(k, k + 5), (std::vector<double>{0, 0, 1.5, 2, 2}));
  scFree(k, 5 * static_cast<long>(sizeof(double)));
  EXPECT_EQ(Parse_Knot_Text("0 0 x 1 2", 2, 3), nullptr)
      << "a token that is no number ends the list";
  EXPECT_EQ(lastNotice(), (std::vector<std::string>{"Illegal knot vector.", "Must have 5 knots."}));
}

TEST_F(NurbsEdits, OptionsGiveANewCurveItsOwnDensity) {
  yv::test::clickInDialog(kCurveOptions);
  yv::test::clickInDialog(kDisplayGlobal);  // untick: the curve's own density
  yv::test::typeInDialog(kDisplayDensity, "12");
  yv::test::clickInDialog(kDisplayOk);
  yv::test::clickInDialog(kCurveOk);
  for (int i = 0; i < 4; ++i) at(i, 0, 0);
  endPoints();
  ASSERT_EQ(Add_Nurbs_Curve(), 1);
  int head = 1 + kPlaneChainBase;
  Nurbs_Curve* c = Read_Nurbs_Curve(head);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->flags, kOpenU | kCurveOwnDensity);
  EXPECT_EQ(c->density, 12);
  Free_Nurbs_Curve(c);
}

TEST_F(NurbsEdits, TheDisplayDialogResetsItsFieldAndCancelKeepsTheSetting) {
  yv::test::clickInDialog(kDisplayGlobal);
  yv::test::typeInDialog(kDisplayDensity, "101");
  yv::test::clickInDialog(kDisplayOk);  // refused with the range
  yv::test::clickInDialog(kDisplayReset);
  yv::test::clickInDialog(kDisplayOk);
  int flags = kOpenU, density = 7;
  yv::applyCurveDisplay(flags, density);
  EXPECT_EQ(lastNotice(), (std::vector<std::string>{"Value out of range [2, 100]:", "101"}));
  EXPECT_EQ(flags, kOpenU | kCurveOwnDensity);
  EXPECT_EQ(density, 7) << "reset put the starting value back";

  yv::test::clickInDialog(kDisplayGlobal);  // would go back to the global density
  yv::test::clickInDialog(kDisplayCancel);
  yv::applyCurveDisplay(flags, density);
  EXPECT_EQ(flags, kOpenU | kCurveOwnDensity) << "cancel changes nothing";
}

TEST_F(NurbsEdits, SurfaceDefaultsAreReadInOrderAndDefaultRefillsThem) {
  yv::test::typeInDialog(kSurfaceWireU, "55");
  yv::test::typeInDialog(kSurfaceShadeW, "1");
  yv::test::clickInDialog(kDefaultsOk);  // shading w refused: nothing stored
  yv::test::clickInDialog(kSurfaceDefault);
  yv::test::typeInDialog(kSurfaceShadeU, "40");
  yv::test::clickInDialog(kDefaultsOk);
  ASSERT_EQ(Nurbs_Surface_Defaults_Dialog(), 1);
  EXPECT_EQ(lastNotice(), (std::vector<std::string>{"Value out of range [2, 100]:", "1"}));
  EXPECT_EQ(Nurbs_Display.wire_u, 10) << "Default filled 10 back in";
  EXPECT_EQ(Nurbs_Display.wire_w, 10);
  EXPECT_EQ(Nurbs_Display.shade_u, 40);
  EXPECT_EQ(Nurbs_Display.shade_w, 20);
}

TEST_F(NurbsEdits, CurveDefaultsResetAndCancel) {
  Nurbs_Display.curve_density = 9;
  yv::test::typeInDialog(kCurveDefaultDensity, "50");
  yv::test::clickInDialog(kCurveDefaultReset);
  yv::test::clickInDialog(kDefaultsOk);
  ASSERT_EQ(Nurbs_Curve_Defaults_Dialog(), 1);
  EXPECT_EQ(Nurbs_Display.curve_density, 9) << "reset showed the current density again";
  yv::test::typeInDialog(kCurveDefaultDensity, "50");
  yv::test::clickInDialog(kDefaultsCancel);
  EXPECT_EQ(Nurbs_Curve_Defaults_Dialog(), 0);
  EXPECT_EQ(Nurbs_Display.curve_density, 9);
}

// Strokes drawn while the rubber band of Add runs.
int bandStrokes = 0;
void bandStroke(double, double, double) {
  if (Pen_State.highlightMode == yv::kHookHighlightCode) ++bandStrokes;
}

TEST_F(NurbsEdits, AddingACurveShowsItsLastSpansAtThePointer) {
  yv::Scoped_Surface_Pen pen{bandStroke, bandStroke};
  bandStrokes = 0;
  yv::test::typeInDialog(kCurveOrder, "2");
  yv::test::clickInDialog(kCurveOk);
  pointerAt(5, 5);  // one control so far would be no curve: nothing shown
  at(0, 0, 0);
  pointerAt(1, 2);
  at(1, 1, 0);
  pointerAt(2, 3);
  pointerAt(2, 4);
  endPoints();
  ASSERT_EQ(Add_Nurbs_Curve(), 1);
  EXPECT_GT(bandStrokes, 0);
  EXPECT_EQ(bandStrokes % 2, 0) << "every band shown is taken away again";
  EXPECT_EQ(Pen_State.highlightMode, 0);
  EXPECT_EQ(yv::outputHookCount(), 0);
  EXPECT_EQ(readCurve(1).n, 2) << "pointer positions are not controls";
}

}  // namespace
