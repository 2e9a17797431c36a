#include "attributes/enquiry_picks.h"

#include "database/entities.h"
#include "database/pick_position.h"
#include "database/selection.h"
#include "geometry/plane_geometry.h"
#include "graphics/attribute_words.h"
#include "graphics/point_wrappers.h"

namespace yv::enquiry {

void keepLastPick() {
  double* p = Point_Wrapper_State.lastPicked;
  double x = p[0], y = p[1], z = p[2];
  Keep_Pick_Position(x, y, z);
}

bool selectForTotal(int filterCode, int prompt, int& active) {
  constexpr int kSelected = 1;
  int status = 0;
  Begin_Selection(active, status, 0, filterCode, prompt);
  if (status == kSelected) return true;
  End_Highlight(active);
  return false;
}

double linePlanLength(int n) {
  int p1 = 0, p2 = 0;
  double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
  Get_Line_Ends_Abs(n, p1, p2, x1, y1, z1, x2, y2, z2);
  return Distance_2D(x1, y1, x2, y2);
}

int lineTypeField(int n) {
  int style = 0, layer = 0;
  readLineAttrs(n, style, layer);
  return (layer >> attr::kLineTypeShift) & attr::kLineTypeMask;
}

}  // namespace yv::enquiry
