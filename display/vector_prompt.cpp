// Asking the user for a vector: typed as a point, or as the way from a first
// to a second point.
#include "commands/point_display.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/value_entry.h"
#include "display/view_transforms.h"
#include "graphics/point_wrappers.h"

namespace {

constexpr int kEnterVector = 559;
constexpr int kBasePoint = 447;
constexpr int kSecondPoint = 409;
constexpr int kVectorTaken = 686;
// The typed prompt's "^": give the vector by two points instead.
constexpr int kByPoints = -1;
constexpr int kLastPointStatus = 2;
constexpr int kMarkersOn = 2;

// One point with the markers shown; true when a position was given.
bool pickPoint(int message, double& x, double& y, double& z, int& status) {
  Show_Message(message);
  Show_Points_Mode(kMarkersOn);
  int number = 0;
  Get_Point(number, x, y, z, status);
  Show_Points_Mode(0);
  return status <= kLastPointStatus;
}

}  // namespace

void Ask_Vector_By_Points(double& dx, double& dy, double& dz, double& x1, double& y1, double& z1,
                          int& status) {
  Open_Message_Window();
  Show_Message(kEnterVector);
  dx = dy = dz = x1 = y1 = z1 = 0.0;
  int mode = -2;
  Parse_Typed_Point(dx, dy, dz, mode, status);
  if (status != kByPoints) return;
  dx = dy = dz = 0.0;
  if (!pickPoint(kBasePoint, x1, y1, z1, status)) return;
  const int pickMode = Get_Pick_Mode();
  Set_Pick_Mode(1);
  double x2 = 0.0, y2 = 0.0, z2 = 0.0;
  const bool given = pickPoint(kSecondPoint, x2, y2, z2, status);
  Set_Pick_Mode(pickMode);
  if (!given) return;
  Show_Message(kVectorTaken);
  dx = x2 - x1;
  dy = y2 - y1;
  dz = z2 - z1;
  status = 0;
}
