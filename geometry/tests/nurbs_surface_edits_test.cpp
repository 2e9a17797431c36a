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

class SurfaceEdits : public NurbsCommands {
 protected:
  // A 3 x 2 surface of order 2 over new points, every weight w.
  int surface(double w = 1.0) {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 2; ++j) points_.push_back(point(i, j, 0));
    Journal_Step(0);
    EXPECT_EQ(Nurbs_Surface_From_Points(3, 2, 2, 2, points_.data()), 1);
    const int plane = planes();
    if (w != 1.0) {
      Nurbs_Surface* s = readSurface(plane);
      for (int i = 0; i < 6; ++i) s->controls[i].weight = w;
      Write_Nurbs_Surface(*s, plane + kPlaneChainBase);
      Free_Nurbs_Surface(s);
    }
    return plane;
  }
  std::vector<double> weights(int plane) {
    Nurbs_Surface* s = readSurface(plane);
    std::vector<double> w;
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

TEST_F(SurfaceEdits, ResetWeightsSetsEveryWeightToOneInOneUndoStep) {
  const int plane = surface(2.5);
  yv::queuePlanePick(plane);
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
  Nurbs_Reset_Weights_Command();  // no pick queued: the pick ends
  Undo_Steps(1);
  EXPECT_EQ(planes(), 0) << "no step was made: undo takes the surface itself away";
}

TEST_F(SurfaceEdits, VertexWeightEditsPickedControlsInOneUndoStep) {
  const int plane = surface();
  yv::queuePlanePick(plane);
  at(9, 9, 9);  // no point: ignored
  const int other = point(7, 7, 7);
  atPoint(other);  // a point of no control: ignored
  atPoint(points_[1]);
  yv::test::clickInDialog(kWeightDouble);
  yv::test::clickInDialog(kWeightOk);
  atPoint(points_[4]);
  yv::test::typeInDialog(kWeightField, "0.25");
  yv::test::clickInDialog(kWeightOk);
  Nurbs_Vertex_Weight_Command();
  EXPECT_EQ(weights(plane), (W{1, 2, 1, 1, 0.25, 1}));
  EXPECT_EQ(Pen_State.highlightMode, 0);
  Undo_Steps(1);
  EXPECT_EQ(weights(plane), W(6, 1.0));
  EXPECT_EQ(planes(), 1);
  Redo_Steps(1);
  EXPECT_EQ(weights(plane), (W{1, 2, 1, 1, 0.25, 1}));
}

TEST_F(SurfaceEdits, VertexWeightCancelledKeepsTheWeightAndMakesNoStep) {
  const int plane = surface(3.0);
  yv::queuePlanePick(plane);
  atPoint(points_[2]);
  yv::test::clickInDialog(kWeightPlus);
  yv::test::clickInDialog(kWeightCancel);
  Nurbs_Vertex_Weight_Command();
  EXPECT_EQ(weights(plane), W(6, 3.0));
  Undo_Steps(1);
  EXPECT_EQ(planes(), 0) << "no step was made: undo takes the surface itself away";
}

TEST_F(SurfaceEdits, TheRedrawAlternatesBetweenRemovingAndDrawingTheNewWeights) {
  const int plane = surface();
  Nurbs_Surface* s = readSurface(plane);
  ASSERT_NE(s, nullptr);
  int u = 0, w = 0;
  Wire_Density(*s, u, w);
  Allocate_Nurbs_Grid(*s, u, w);
  Evaluate_Nurbs_Grid(*s, u, w);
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
