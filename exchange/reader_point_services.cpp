// Small services of the readers: the attribute point hand-over, a distance
// between stored points, an angle brought into half a turn and the
// insertion base of another drawing.
#include <cmath>
#include <string>

#include "database/point_store.h"
#include "exchange/attribute_tags.h"
#include "exchange/import_accessors.h"
#include "exchange/import_open.h"
#include "exchange/import_text_state.h"

namespace {
constexpr double kHalfTurn = 180.0;
constexpr double kUpper = 179.9999999999, kLower = -1e-10;
// Beyond this many degrees the turns are taken off at once, not one by one.
constexpr double kFarTurns = 1e6;
}  // namespace

void rdwg_attr_point_out(double (&point)[3], int& layer, int& pen, int& width, int& flags,
                         int& spare) {
  for (int i = 0; i < 3; ++i) point[i] = Rdwg_Text_State.insertion[i];
  int style = 0;
  rdwg_get_attrs(layer, pen, style, width);
  flags = Rdwg_Text_State.attrFlags;
  spare = 0;
}

double rdwg_point_distance(int a, int b) {
  double xa = 0, ya = 0, za = 0, xb = 0, yb = 0, zb = 0;
  Get_Point_Xyz(a, xa, ya, za);
  Get_Point_Xyz(b, xb, yb, zb);
  return std::hypot(xb - xa, yb - ya);
}

double rdwg_angle_mod180(double degrees) {
  // A value that is no number would never leave the loops.
  if (!std::isfinite(degrees)) return 0;
  if (std::fabs(degrees) > kFarTurns) degrees = std::fmod(degrees, kHalfTurn);
  while (degrees > kUpper) degrees -= kHalfTurn;
  while (degrees < kLower) degrees += kHalfTurn;
  return degrees;
}

bool rdwg_header_point(const std::string& path, double (&point)[3]) {
  for (double& v : point) v = 0;
  int status = 0;
  rdwg_open2(path, status);
  adDrawing* dwg = status == 0 ? rdwg_second_drawing() : nullptr;
  adHeader header;
  const bool read = dwg != nullptr && adHeaderCopyOut(dwg, &header);
  if (read) {
    point[0] = header.insbase.x;
    point[1] = header.insbase.y;
    point[2] = header.insbase.z;
  }
  rdwg_close2();
  return read;
}
