/*
 * Runs the B-spline commands the way a user would: dialog steps, clicks and typed points are
 * queued first, then the command is called, and the stored curve or surface is read back. The
 * queue must match what the command asks for, since the fixture's teardown fails a test that
 * leaves input unread. In a cleared drawing planes are numbered as they are made, so a command run
 * on curve 1 stores its surface as plane 2. Curves made by the fixture get an undo step of their
 * own and therefore survive undoing the command.
 */
#include "geometry/nurbs_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/tests/nurbs_command_fixture.h"

namespace {

using namespace yv::nurbs;
using nurbstest::NurbsCommands;
using nurbstest::strokes;

TEST_F(NurbsCommands, AddCurveStoresEveryPickedPointAndUndoTakesItAway) {
  yv::test::typeInDialog(kCurveOrder, "3");
  yv::test::clickInDialog(kCurveOk);
  // Points on y = x * x, so each has its own coordinates: the third is (2, 4, 0), which makes the
  // 2 * 10 + 4 = 24 checked below.
  for (int i = 0; i < 4; ++i) at(i, i * i, 0);
  endPoints();
  ASSERT_EQ(Add_Nurbs_Curve(), 1);
  ASSERT_EQ(planes(), 1);
  EXPECT_EQ(Plane_Kind(1), kCurveKind);
  const Read_Curve c = readCurve(1);
  EXPECT_EQ(c.n, 4);
  EXPECT_EQ(c.order, 3);
  EXPECT_EQ(c.flags, kOpenU);
  EXPECT_EQ(c.points, (std::vector<int>{1, 2, 3, 4}));
  // The curve lists its points and each point's chain names the plane in return; both directions
  // have to be stored.
  for (int p : c.points) EXPECT_TRUE(yv::test::chainHas(p, yv::kPlaneWordBase + 1)) << p;
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(3, x, y, z);
  EXPECT_EQ(x * 10 + y, 24);
  EXPECT_GT(strokes, 0) << "the new curve is drawn";

  // The curve and its four typed points belong to one step, so a single undo removes them all and
  // a single redo restores the curve.
  Undo_Steps(1);
  EXPECT_EQ(planes(), 0);
  EXPECT_EQ(pointsInUse(), 0);
  Redo_Steps(1);
  EXPECT_EQ(planes(), 1);
  EXPECT_EQ(readCurve(1).n, 4);
}

// A curve of order 4 needs at least four points. With three the command returns 0, but the points
// already typed stay in the drawing.
TEST_F(NurbsCommands, AddCurveWithFewerPointsThanTheOrderKeepsOnlyThePoints) {
  yv::test::clickInDialog(kCurveOk);  // order 4
  for (int i = 0; i < 3; ++i) at(i, 0, 0);
  endPoints();
  EXPECT_EQ(Add_Nurbs_Curve(), 0);
  EXPECT_EQ(planes(), 0);
  EXPECT_EQ(pointsInUse(), 3);
}

TEST_F(NurbsCommands, CurveParametersDialogRules) {
  // Closed while open selects periodic; open afterwards unticks closed; an
  // order above the count is refused with the range and the field's text.
  yv::test::clickInDialog(kCurveClosed);
  // The refusal leaves the dialog open, so the 2 typed next goes into the same dialog. The upper
  // limit in the notice comes from the capacity passed in.
  yv::test::typeInDialog(kCurveOrder, "101");
  yv::test::clickInDialog(kCurveOk);
  yv::test::typeInDialog(kCurveOrder, "2");
  yv::test::clickInDialog(kCurveOk);
  int order = 4, flags = kOpenU;
  ASSERT_EQ(yv::curveParametersDialog(order, flags, kNewCurveCapacity), 1);
  EXPECT_EQ(order, 2);
  EXPECT_EQ(flags, kPeriodicU | kClosedU);
  EXPECT_EQ(lastNotice(), (std::vector<std::string>{"Value out of range [2, 100]:", "101"}));

  // Order and flags are passed in and out, so this dialog starts from the periodic, closed curve
  // accepted above.
  yv::test::clickInDialog(kCurveOpen);
  yv::test::clickInDialog(kCurveOk);
  ASSERT_EQ(yv::curveParametersDialog(order, flags, kNewCurveCapacity), 1);
  EXPECT_EQ(flags, kOpenU);

  yv::test::clickInDialog(kCurvePeriodic);
  yv::test::clickInDialog(kCurveCancel);
  EXPECT_EQ(yv::curveParametersDialog(order, flags, kNewCurveCapacity), 0);
  EXPECT_EQ(flags, kOpenU) << "cancel keeps the flags";
}

TEST_F(NurbsCommands, CancelledParametersAskForNoPoint) {
  yv::test::clickInDialog(kCurveCancel);
  startClicking();
  // Bait for a command that would go on to ask for a point: the click must still be waiting when
  // the command returns.
  clicks_.clickAt(1, 1);
  EXPECT_EQ(Add_Nurbs_Curve(), 0);
  EXPECT_EQ(yv::test::Plane_Clicks::stepsLeft(), 1) << "the command waited for a point";
  // Teardown insists that every click was read, so the one left on purpose is removed here.
  yv::test::Plane_Clicks::dropSteps();
  EXPECT_EQ(planes(), 0);
}

TEST_F(NurbsCommands, RevolveMakesARingOfNineControlsPerCurveControl) {
  const int c = curve({{2, 0, 0}, {2, 0, 5}}, 2);
  const int before = pointsInUse();
  pickPlane(c);
  // The two typed points give the line of rotation, here the z axis.
  at(0, 0, 0);
  at(0, 0, 1);
  ASSERT_EQ(Revolve_Nurbs_Curve(), 1);
  EXPECT_STREQ(yv::statusLineText(), "Line of rotation: <0, 0, 0> - <0, 0, 1>");
  ASSERT_EQ(planes(), 2);
  EXPECT_EQ(Plane_Kind(2), kSurfaceKind);
  Nurbs_Surface* s = readSurface(2);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->n_u, 2);
  // Nine controls of order 3 make a full circle as a rational quadratic curve. Each of the curve's
  // two controls gets its own ring, so 2 * 9 = 18 points are new and none is shared with the
  // curve.
  EXPECT_EQ(s->n_w, 9);
  EXPECT_EQ(s->order_w, 3);
  // Comparing with the whole constant, not with zero, holds even if it has more than one bit.
  EXPECT_EQ(s->flags & kRevolvedLine, kRevolvedLine);
  Free_Nurbs_Surface(s);
  EXPECT_EQ(pointsInUse(), before + 18);

  Undo_Steps(1);
  EXPECT_EQ(planes(), 1) << "the curve stays";
  EXPECT_EQ(pointsInUse(), before);
  EXPECT_EQ(readCurve(c).n, 2);
}

// A command that asks for a line, and the first line of its notice when both ends of that line
// coincide.
struct Line_Case {
  const char* name;
  int (*command)();
  const char* refusal;
};

class ZeroLines : public NurbsCommands, public ::testing::WithParamInterface<Line_Case> {};

TEST_P(ZeroLines, ALineOfNoLengthIsRefused) {
  const int c = curve({{2, 0, 0}, {2, 0, 5}}, 2);
  // Lift shows its dialog before the picking and Revolve has none. Steps queued for Revolve would
  // stay unread and fail the teardown.
  if (GetParam().command == Lift_Nurbs_Curve) {
    yv::test::typeInDialog(kLiftOrder, "2");
    yv::test::clickInDialog(kLiftOk);
  }
  pickPlane(c);
  at(1, 1, 1);
  at(1, 1, 1);
  EXPECT_EQ(GetParam().command(), 0);
  // The second line of the notice repeats both points and ends in a line break, which is part of
  // the text compared.
  EXPECT_EQ(lastNotice(),
            (std::vector<std::string>{GetParam().refusal, "<1, 1, 1> - <1, 1, 1>\n"}));
  EXPECT_EQ(planes(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ZeroLines,
    ::testing::Values(Line_Case{"Revolve", Revolve_Nurbs_Curve, "Line of rotation undefined:"},
                      Line_Case{"Lift", Lift_Nurbs_Curve, "Line of lift undefined:"}),
    [](const auto& info) { return std::string(info.param.name); });

// The copies become the rows (u) and the curve's controls the columns (w), so three copies of a
// two-point curve give 3 by 2 controls.
TEST_F(NurbsCommands, LiftCopiesTheCurveAlongTheLine) {
  const int c = curve({{0, 0, 0}, {4, 0, 0}}, 2);
  yv::test::typeInDialog(kLiftCopies, "3");
  yv::test::typeInDialog(kLiftOrder, "2");
  yv::test::clickInDialog(kLiftPeriodic);
  yv::test::clickInDialog(kLiftOk);
  pickPlane(c);
  at(0, 0, 0);
  at(0, 6, 0);
  ASSERT_EQ(Lift_Nurbs_Curve(), 1);
  Nurbs_Surface* s = readSurface(2);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->n_u, 3);
  EXPECT_EQ(s->n_w, 2);
  EXPECT_EQ(s->order_u, 2);
  EXPECT_EQ(s->flags & (kPeriodicU | kLiftLine), kPeriodicU | kLiftLine);
  // Controls are stored row after row with n_w = 2 to a row, so 1 * 2 + 1 is row 1, column 1. The
  // three copies divide the lift of 6 into two equal parts, which puts this one at y = 3.
  EXPECT_DOUBLE_EQ(s->controls[1 * 2 + 1].y, 3.0) << "the middle copy is half way";
  Free_Nurbs_Surface(s);
  Undo_Steps(1);
  EXPECT_EQ(planes(), 1);
}

TEST_F(NurbsCommands, LiftDialogRefusesMoreOrderThanCopies) {
  yv::test::typeInDialog(kLiftCopies, "2");
  yv::test::typeInDialog(kLiftOrder, "3");
  yv::test::clickInDialog(kLiftOk);
  yv::test::typeInDialog(kLiftCopies, "1001");
  yv::test::clickInDialog(kLiftOk);
  // Both notices come from one dialog that stays open after each refusal. Cancelling it ends the
  // command with 0 before a curve is picked.
  yv::test::clickInDialog(kLiftCancel);
  EXPECT_EQ(Lift_Nurbs_Curve(), 0);
  ASSERT_EQ(yv::noticesShown().size(), 2u);
  EXPECT_EQ(yv::noticesShown()[0].lines,
            (std::vector<std::string>{"Copies: 2, Order: 3",
                                      "The order must be >= the number of copies:"}));
  EXPECT_EQ(yv::noticesShown()[1].lines,
            (std::vector<std::string>{"Value out of range [2, 1000]:", "1001"}));
}

TEST_F(NurbsCommands, LoftJoinsThePickedCurvesInOrder) {
  const int a = curve({{0, 0, 0}, {4, 0, 0}}, 2);
  const int b = curve({{0, 2, 1}, {4, 2, 1}}, 2);
  const int c = curve({{0, 4, 0}, {4, 4, 0}}, 2);
  // The order of picking decides the order of the rows. The right button then ends the list, whose
  // length is not fixed beforehand.
  for (int p : {a, b, c}) pickPlane(p);
  endPicks();
  ASSERT_EQ(Loft_Nurbs_Curves(), 1);
  Nurbs_Surface* s = readSurface(4);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->n_u, 3);
  EXPECT_EQ(s->n_w, 2);
  EXPECT_EQ(s->order_u, 3);
  // Index 2 is the start of row 1, as each row has two controls. The second curve alone lies at z
  // = 1, so a wrong order would show here.
  EXPECT_DOUBLE_EQ(s->controls[2].z, 1.0) << "row 1 is the second curve";
  Free_Nurbs_Surface(s);
  Undo_Steps(1);
  EXPECT_EQ(planes(), 3);
}

TEST_F(NurbsCommands, LoftOfOneCurveIsAborted) {
  pickPlane(curve({{0, 0, 0}, {4, 0, 0}}, 2));
  endPicks();
  EXPECT_EQ(Loft_Nurbs_Curves(), 0);
  // at(0) throws when no notice was shown, which fails the test instead of reading past the end.
  EXPECT_EQ(lastNotice().at(0), "Lofting of rational B-spline curves aborted");
  EXPECT_EQ(planes(), 1);
}

TEST_F(NurbsCommands, InsertPutsANewPointBetweenTwoNeighbours) {
  const int c = curve({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, 2);
  const std::vector<int> before = readCurve(c).points;
  pickPlane(c);
  // The first two points taken must be neighbours on the curve. After before[0] the far end
  // before[2] is turned down, and before[1] completes the pair.
  atPoint(before[0]);
  atPoint(before[2]);  // not a neighbour: asked again
  atPoint(before[1]);
  at(1, 1, 0);
  endPoints();
  ASSERT_NO_FATAL_FAILURE(Insert_Curve_Point_Command());
  const Read_Curve r = readCurve(c);
  ASSERT_EQ(r.n, 4);
  const int added = r.points[1];
  // The new point goes between the chosen pair, so later controls move up by one place.
  EXPECT_EQ(r.points, (std::vector<int>{before[0], added, before[1], before[2]}));
  EXPECT_TRUE(yv::test::chainHas(added, yv::kPlaneWordBase + c));
  EXPECT_EQ(r.weights[1], 1.0);
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(added, x, y, z);
  EXPECT_EQ(x + y, 2.0);
}

// Three controls at order 2 allow one deletion. The second attempt would leave one control, fewer
// than the order, so it is refused; no right button is queued, because the refusal itself ends the
// command.
TEST_F(NurbsCommands, DeleteRemovesAControlUntilTheOrderIsReached) {
  const int c = curve({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, 2);
  const std::vector<int> before = readCurve(c).points;
  pickPlane(c);
  atPoint(before[1]);
  atPoint(before[0]);  // two left, the order: refused and the command ends
  Delete_Curve_Point_Command();
  const Read_Curve r = readCurve(c);
  EXPECT_EQ(r.points, (std::vector<int>{before[0], before[2]}));
  // The deleted control no longer names the plane in its chain, while the refused one still does.
  EXPECT_FALSE(yv::test::chainHas(before[1], yv::kPlaneWordBase + c));
  EXPECT_TRUE(yv::test::chainHas(before[0], yv::kPlaneWordBase + c));
  EXPECT_STREQ(yv::statusLineText(),
               "Minimum number of points, 2, for this curve reached; cannot delete any more");
}

TEST_F(NurbsCommands, ResetWeightsSetsEveryWeightToOne) {
  const int c = curve({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, 2, 3.5);
  // Confirms that 3.5 was really stored, since a curve already at weight 1 would pass the last
  // check without any reset.
  ASSERT_EQ(readCurve(c).weights, (std::vector<double>{3.5, 3.5, 3.5}));
  pickPlane(c);
  Curve_Reset_Weights_Command();
  EXPECT_EQ(readCurve(c).weights, (std::vector<double>{1.0, 1.0, 1.0}));
}

// 63 is the last number with a text. One past it and a negative number both give the stars.
TEST_F(NurbsCommands, TextsOutsideTheTableAreStars) {
  EXPECT_STREQ(Nurbs_Text(0), "Yorvane");
  EXPECT_STREQ(Nurbs_Text(63), "Lofting of rational B-spline curves aborted");
  EXPECT_STREQ(Nurbs_Text(64), "******");
  EXPECT_STREQ(Nurbs_Text(-1), "******");
}

}  // namespace
