// The drag echo of a point being moved: each line of the point drawn from
// its other end to the cursor, in exclusive-or so that the next echo at
// the same place takes it away again.
#include "commands/drag_echoes.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/nearest_point.h"
#include "database/point_store.h"
#include "graphics/model_drawing.h"
#include "graphics/pen_moves.h"

void Echo_Point_Construction(double x, double y, double z) {
  const int p = Point_Drag.point;
  if (p <= 0) return;
  const int saved = Get_Drawing_Mode();
  Set_Drawing_Mode(yv::draw_mode::kXor);
  for (const int word : yv::chainWords(p)) {
    if (word <= 0 || word >= yv::kCurveWordBase) continue;
    int a = 0, b = 0;
    Get_Line_Points(word, a, b);
    a = a < 0 ? -a : a;
    if (a == 0 || b == 0) continue;
    const int other = a == p ? b : a;
    double ox = 0, oy = 0, oz = 0;
    Get_Point_Xyz(other, ox, oy, oz);
    Move_To_XYZ(ox, oy, oz);
    Draw_To(x, y, z);
  }
  Set_Drawing_Mode(saved);
}
