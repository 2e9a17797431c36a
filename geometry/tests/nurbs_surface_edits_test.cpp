// Weights of B-spline surfaces: single controls through the weight dialog
// and all of them reset, each an undo step, run end to end on queued answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "geometry/nurbs_commands.h"
#include "geometry/nurbs_construction.h"
#include "geometry/tests/nurbs_command_fixture.h"
#include "graphics/pen_state.h"

namespace {

using namespace yv::nurbs;
using nurbstest::NurbsCommands;
using nurbstest::strokes;

// Fixture whose points_ runs parallel to the surface's controls, so points_[k] is the point of
// controls[k]. It is filled by surface() and compared with all six points in weights(), so a test
// may call surface() only once: a second call would leave twelve numbers and that comparison would
// fail.
class SurfaceEdits : public NurbsCommands {
 protected:
  // A 3 x 2 surface of order 2 over new points, every weight w.
  int surface(double w = 1.0) {
    // The second index runs fastest: the point at (i, j) gets index 2 * i + j, so points_[4] lies
    // at (2, 0).
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 2; ++j) points_.push_back(point(i, j, 0));
    // Comes after the points and before the surface, so one undo with no later step removes the
    // surface, which the tests without a step rely on.
    Journal_Step(0);
    EXPECT_EQ(Nurbs_Surface_From_Points(3, 2, 2, 2, points_.data()), 1);
    const int plane = planes();
    // Other weights are written straight to the stored surface with no step of their own, so they
    // belong to the step that made it.
    if (w != 1.0) {
      Nurbs_Surface* s = readSurface(plane);
      for (int i = 0; i < 6; ++i) s->controls[i].weight = w;
      Write_Nurbs_Surface(*s, plane + kPlaneChainBase);
      Free_Nurbs_Surface(s);
    }
    return plane;
  }
  // Reads the surface back from the drawing each time, so undo and redo are judged by what is
  // stored and not by a copy in memory.
  std::vector<double> weights(int plane) {
    Nurbs_Surface* s = readSurface(plane);
    std::vector<double> w;
    // A surface that can't be read gives an empty list, which fails the caller's comparison with
    // six weights.
    if (!s) return w;
    for (int i = 0; i < s->n_u * s->n_w; ++i) w.push_back(s->controls[i].weight);
    EXPECT_EQ(std::vector<int>(Nurbs_Point_List.numbers, Nurbs_Point_List.numbers + 6), points_)
        << "the surface keeps its points";
    Free_Nurbs_Surface(s);
    return w;
  }
  std::vector<int> points_;
};

using W = std::vector<double>;

// Starts from 2.5 because a surface already at 1.0 would pass even if the command did nothing.
TEST_F(SurfaceEdits, ResetWeightsSetsEveryWeightToOneInOneUndoStep) {
  const int plane = surface(2.5);
  pickPlane(plane);
  const int before = strokes;
  Nurbs_Reset_Weights_Command();
  EXPECT_GT(strokes, before) << "erased and drawn again";
  EXPECT_EQ(weights(plane), W(6, 1.0));
  Undo_Steps(1);
  EXPECT_EQ(weights(plane), W(6, 2.5));
  EXPECT_EQ(planes(), 1) << "only the reset is undone";
  Redo_Steps(1);
  EXPECT_EQ(weights(plane), W(6, 1.0));
}

TEST_F(SurfaceEdits, ResetWeightsWithNothingPickedChangesNothing) {
  surface();
  endPicks();
  Nurbs_Reset_Weights_Command();  // the right button ends the pick
  Undo_Steps(1);
  EXPECT_EQ(planes(), 0) << "no step was made: undo takes the surface itself away";
}

// Everything up to the command only queues answers, and they are used in this order while it runs.
// The two ignored picks open no dialog, so no dialog answer may be queued for them or the later
// ones would go to the wrong control.
TEST_F(SurfaceEdits, VertexWeightEditsPickedControlsInOneUndoStep) {
  const int plane = surface();
  pickPlane(plane);
  at(9, 9, 9);  // no point: ignored
  const int other = point(7, 7, 7);
  atPoint(other);  // a point of no control: ignored
  atPoint(points_[1]);
  // Doubles the weight 1 of control 1 to 2; control 4 gets its 0.25 typed, hence 1, 2, 1, 1, 0.25,
  // 1.
  yv::test::clickInDialog(kWeightDouble);
  yv::test::clickInDialog(kWeightOk);
  atPoint(points_[4]);
  yv::test::typeInDialog(kWeightField, "0.25");
  yv::test::clickInDialog(kWeightOk);
  endPoints();
  Nurbs_Vertex_Weight_Command();
  EXPECT_EQ(weights(plane), (W{1, 2, 1, 1, 0.25, 1}));
  EXPECT_EQ(Pen_State.highlightMode, 0);
  Undo_Steps(1);
  EXPECT_EQ(weights(plane), W(6, 1.0));
  EXPECT_EQ(planes(), 1);
  Redo_Steps(1);
  EXPECT_EQ(weights(plane), (W{1, 2, 1, 1, 0.25, 1}));
}

// The plus button changes the weight in the dialog before the cancel, so the test shows that a
// changed but cancelled value is dropped.
TEST_F(SurfaceEdits, VertexWeightCancelledKeepsTheWeightAndMakesNoStep) {
  const int plane = surface(3.0);
  pickPlane(plane);
  atPoint(points_[2]);
  yv::test::clickInDialog(kWeightPlus);
  yv::test::clickInDialog(kWeightCancel);
  endPoints();
  Nurbs_Vertex_Weight_Command();
  EXPECT_EQ(weights(plane), W(6, 3.0));
  Undo_Steps(1);
  EXPECT_EQ(planes(), 0) << "no step was made: undo takes the surface itself away";
}

// The callback keeps its turn between calls: the first removes the drawing and leaves the grid
// alone, the second evaluates it again. Swapping the weight change and the first call would not
// test that.
TEST_F(SurfaceEdits, TheRedrawAlternatesBetweenRemovingAndDrawingTheNewWeights) {
  const int plane = surface();
  Nurbs_Surface* s = readSurface(plane);
  ASSERT_NE(s, nullptr);
  int u = 0, w = 0;
  Wire_Density(*s, u, w);
  Allocate_Nurbs_Grid(*s, u, w);
  Evaluate_Nurbs_Grid(*s, u, w);
  // Three coordinates for each of the u * w grid points.
  const int count = 3 * u * w;
  const std::vector<double> before(s->grid, s->grid + count);
  Weight_Redraw_Callback(s);  // takes the drawn grid away: the grid stays
  EXPECT_EQ(std::vector<double>(s->grid, s->grid + count), before);
  s->controls[2].weight = 50.0;  // the middle row pulls the grid
  Weight_Redraw_Callback(s);     // evaluates the new weights
  EXPECT_NE(std::vector<double>(s->grid, s->grid + count), before);
  Free_Nurbs_Surface(s);
}

}  // namespace

namespace {

using namespace yv::nurbs;

// Takes over the surface and point helpers for the attribute dialog, whose answers are queued
// before the command in the same way.
class SurfaceAttributes : public SurfaceEdits {};

TEST_F(SurfaceAttributes, OkStoresKnotTypeOrderAndKnotsInOneUndoStep) {
  const int plane = surface();
  pickPlane(plane);
  yv::test::clickInDialog(kSurfaceNonuniformU);
  yv::test::typeInDialog(kSurfaceKnotsU, "0 0 1 3 3 7");  // one more than 3 + 2: ignored
  yv::test::clickInDialog(kSurfaceClosedW);               // closed w selects periodic w
  yv::test::clickInDialog(kSurfaceAttrOk);
  Nurbs_Attributes_Command();
  Nurbs_Surface* s = readSurface(plane);
  ASSERT_NE(s, nullptr);
  // The low byte holds the knot type and closing flags of both directions; the mask leaves out
  // higher flags.
  EXPECT_EQ(s->flags & 0xFF, kNonuniformU | kPeriodicW | kClosedW);
  ASSERT_NE(s->knots_u, nullptr);
  EXPECT_EQ(std::vector<double>(s->knots_u, s->knots_u + 5), (std::vector<double>{0, 0, 1, 3, 3}));
  // Only a nonuniform direction stores knots, so periodic w has a null pointer here.
  EXPECT_EQ(s->knots_w, nullptr);
  Free_Nurbs_Surface(s);
  Undo_Steps(1);
  s = readSurface(plane);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->flags & 0xFF, kOpenU | kOpenW);
  EXPECT_EQ(s->knots_u, nullptr);
  Free_Nurbs_Surface(s);
  Redo_Steps(1);
  s = readSurface(plane);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->flags & 0xFF, kNonuniformU | kPeriodicW | kClosedW);
  Free_Nurbs_Surface(s);
}

// The dialog is refused twice and stays open, so one run of the command uses up all three closing
// answers: two failed OKs and the cancel.
TEST_F(SurfaceAttributes, BadFieldsKeepTheDialogOpenAndCancelChangesNothing) {
  const int plane = surface();
  pickPlane(plane);
  yv::test::typeInDialog(kSurfaceOrderU, "4");  // above n_u = 3
  yv::test::clickInDialog(kSurfaceAttrOk);
  // The order must be made valid again first, or the second OK would stop at the order and never
  // reach the knots.
  yv::test::typeInDialog(kSurfaceOrderU, "2");
  yv::test::clickInDialog(kSurfaceNonuniformW);
  yv::test::typeInDialog(kSurfaceKnotsW, "0 0 1");  // 2 + 2 wanted
  yv::test::clickInDialog(kSurfaceAttrOk);
  const std::vector<std::string> afterKnots{"Illegal knot vector.", "Must have 4 knots."};
  yv::test::clickInDialog(kSurfaceAttrCancel);
  Nurbs_Attributes_Command();
  // The notices are indexed next, so the test has to stop here if fewer than two were shown.
  ASSERT_GE(yv::noticesShown().size(), 2u);
  EXPECT_EQ(yv::noticesShown()[0].lines.at(0), "Value out of range [2, 3]:");
  EXPECT_EQ(lastNotice(), afterKnots);
  Nurbs_Surface* s = readSurface(plane);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->flags & 0xFF, kOpenU | kOpenW);
  EXPECT_EQ(s->order_u, 2);
  Free_Nurbs_Surface(s);
  Undo_Steps(1);
  EXPECT_EQ(planes(), 0) << "no step was made";
}

// The options are a dialog inside the attribute dialog, so each needs its own OK, the inner one
// first. The w wire density is not typed and is expected to stay at 10.
TEST_F(SurfaceAttributes, OptionsGiveTheSurfaceItsOwnDensities) {
  const int plane = surface();
  pickPlane(plane);
  yv::test::clickInDialog(kSurfaceAttrOptions);
  yv::test::clickInDialog(kSurfaceDisplayGlobal);  // untick: own densities
  yv::test::typeInDialog(kSurfaceWireU, "5");
  yv::test::typeInDialog(kSurfaceShadeW, "30");
  yv::test::clickInDialog(kDefaultsOk);
  yv::test::clickInDialog(kSurfaceAttrOk);
  Nurbs_Attributes_Command();
  Nurbs_Surface* s = readSurface(plane);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->flags & kOwnDensities);
  EXPECT_EQ(s->wire_u, 5);
  EXPECT_EQ(s->wire_w, 10);
  EXPECT_EQ(s->shade_w, 30);
  Free_Nurbs_Surface(s);
}

}  // namespace
