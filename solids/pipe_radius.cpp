// Surface > Adjust > Change Pipe Radius: a pipe's radius is the distance
// from its axis point to its surface point (the second and third words of
// its chain); the surface point is moved along that direction.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/chains.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "display/entity_drawing.h"
#include "display/view_transforms.h"
#include "geometry/space_vectors.h"
#include "graphics/redraw_timing.h"
#include "solids/plane_order.h"

namespace {

constexpr int kNotPipeMessage = 130, kRadiusPrompt = 903;
constexpr int kAnyPlanePrompt = 0, kCancelled = 3, kPipeKind = 81;
constexpr double kMoveTolerance = 0.01;

struct Pipe_Points {
  int surface = 0, axis = 0;
};

// The surface and axis points of pipe n; false when its chain is too short.
bool pipePoints(int n, Pipe_Points& pipe) {
  const std::vector<int> words = yv::chainWords(n + Chains.planeOffset);
  if (words.size() < 3) return false;
  pipe.surface = std::abs(words[1]);
  pipe.axis = std::abs(words[2]);
  return pipe.surface > 0 && pipe.axis > 0 && pipe.surface != pipe.axis;
}

void changeRadius(int n) {
  Pipe_Points pipe;
  if (!pipePoints(n, pipe)) return;
  double ax = 0, ay = 0, az = 0, sx = 0, sy = 0, sz = 0;
  Get_Point_Xyz(pipe.axis, ax, ay, az);
  Get_Point_Xyz(pipe.surface, sx, sy, sz);
  double dx = 0, dy = 0, dz = 0, radius = 0;
  Direction_And_Length_3D(ax, ay, az, sx, sy, sz, dx, dy, dz, radius);
  double answer = radius;
  int status = 0;
  Ask_Real(kRadiusPrompt, radius, answer, 0.0, 0.0, status);
  // The same radius leaves the point (and the journal) alone: moving it to
  // axis + direction x radius would only add rounding.
  if (status != 0 || !std::isfinite(answer) || answer == radius) return;
  Journal_Step(0);
  double x = ax + dx * answer, y = ay + dy * answer, z = az + dz * answer;
  int number = pipe.surface;
  Set_Point_Position(x, y, z, number, kMoveTolerance);
  if (redraw_is_fast() != 0) Redraw_Picture();
}

}  // namespace

void Change_Pipe_Radius() {
  for (;;) {
    int plane = 0, status = kAnyPlanePrompt;
    double x = 0, y = 0, z = 0;
    Pick_Plane(plane, x, y, z, status);
    if (status >= kCancelled) return;
    if (plane <= 0) continue;
    if (Plane_Kind(plane) != kPipeKind) {
      Show_Message(kNotPipeMessage);
      continue;
    }
    changeRadius(plane);
  }
}
