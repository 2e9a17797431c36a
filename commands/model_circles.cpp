// The circles and arcs the model readers make from three points: the layer
// edit check, a working plane through the points, the centre in that plane,
// then the circle construction's own store step, which takes the current
// attributes, writes the journal record and draws the result.
#include "commands/model_circles.h"

#include <cstring>

#include "commands/circle_construction.h"
#include "commands/circle_storing.h"
#include "commands/working_plane.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/model_entities.h"
#include "display/transform_stack.h"
#include "geometry/plane_geometry.h"
#include "geometry/view_projection.h"

namespace {

using yv::circle_store::kCircleRatio;

// The construction area and the working-plane pair are shared with the
// circle commands: a reader's circle leaves them as it found them.
class Construction_Kept {
 public:
  Construction_Kept()
      : saved_(Circle_Construction_Common),
        pairOn_(yv::transformPairOn(yv::transform::kCirclePair)) {
    std::memcpy(matrices_[0], yv::transformMatrix(1), sizeof matrices_[0]);
    std::memcpy(matrices_[1], yv::transformMatrix(2), sizeof matrices_[1]);
  }
  ~Construction_Kept() {
    Circle_Construction_Common = saved_;
    yv::transformPairOn(yv::transform::kCirclePair) = pairOn_;
    std::memcpy(yv::transformMatrix(1), matrices_[0], sizeof matrices_[0]);
    std::memcpy(yv::transformMatrix(2), matrices_[1], sizeof matrices_[1]);
  }
  Construction_Kept(const Construction_Kept&) = delete;
  Construction_Kept& operator=(const Construction_Kept&) = delete;

 private:
  Circle_Construction_Record saved_;
  int pairOn_;
  double matrices_[2][16];
};

// The three points (in table order) into the construction's point table,
// the drawing marked 3D and a working plane laid through them; the points
// come back in plane coordinates. false when they lie in a line.
bool planeThrough(const double* a, const double* b, const double* c, double* pa, double* pb,
                  double* pc) {
  Circle_Construction_Record& g = Circle_Construction_Common;
  const double* given[3] = {a, b, c};
  for (int i = 0; i < 3; ++i) {
    g.tableX[i] = given[i][0];
    g.tableY[i] = given[i][1];
    g.tableZ[i] = given[i][2];
  }
  Mark_Drawing_3D();
  for (int i = 0; i < 3; ++i) pa[i] = a[i], pb[i] = b[i], pc[i] = c[i];
  int failed = 0;
  Set_Plane_From_Three_Points(yv::working_plane::kIntoPlane, pa[0], pa[1], pa[2], pb[0], pb[1],
                              pb[2], pc[0], pc[1], pc[2], failed);
  return failed == 0;
}

// The centre in the working plane; false (and the message) for points the
// centre construction finds collinear.
bool centreIn(const double* pa, const double* pb, const double* pc, int message, double& cx,
              double& cy) {
  Circle_Centre_3_Points(pa[0], pa[1], pb[0], pb[1], pc[0], pc[1], cx, cy);
  if (cx != kNoCircleCentre) return true;
  Prompt_Message(message);
  return false;
}

// Centre and start (plane coordinates) into the construction area, back to
// world coordinates, stored and drawn by the construction's store step.
void storeConstruction(double cx, double cy, const double* start, int endPoint, double sweep,
                       int& number) {
  Circle_Construction_Record& g = Circle_Construction_Common;
  g.centre[0] = cx, g.centre[1] = cy, g.centre[2] = 0.0;
  g.start[0] = start[0], g.start[1] = start[1], g.start[2] = 0.0;
  g.sweep = sweep;
  g.spare = 0.0;
  g.endPoint = endPoint;
  Construction_To_World();
  int reversed = 0;
  Store_Circle(kCircleRatio, number, reversed, 0);
}

bool layerRefused() {
  int declined = 0;
  Check_Layer_Edit_Allowed(1, declined);
  return declined != 0;
}

}  // namespace

void yv::model_circles::storeCircle3Points(const double* p1, const double* p2, const double* p3,
                                           int& number) {
  number = 0;
  if (layerRefused()) return;
  Construction_Kept kept;
  double a[3], b[3], c[3], cx = 0, cy = 0;
  if (!planeThrough(p1, p2, p3, a, b, c)) {
    Prompt_Message(yv::kMsgCollinearCircle);
    return;
  }
  if (!centreIn(a, b, c, yv::kMsgCollinearCircle, cx, cy)) return;
  storeConstruction(cx, cy, a, 0, 0.0, number);
}

void yv::model_circles::storeArc3Points(const double* onArc, const double* start, const double* end,
                                        int /*spare*/, int flag, int direction, int& number) {
  number = 0;
  if (layerRefused()) return;
  Construction_Kept kept;
  double s[3], m[3], e[3], cx = 0, cy = 0;
  if (!planeThrough(start, onArc, end, s, m, e)) {
    Prompt_Message(yv::kMsgCollinearArc);
    return;
  }
  if (!centreIn(s, m, e, yv::kMsgCollinearArc, cx, cy)) return;
  double sweep = 0.0;
  Sweep_Angle(s[0], s[1], e[0], e[1], cx, cy, sweep);
  Normalise_Sweep(direction, sweep);
  Select_Output_Area(1);
  storeConstruction(cx, cy, s, flag, sweep, number);
}
