#include "graphics/cursor_cross.h"

#include "console/output_areas.h"
#include "database/pens.h"
#include "graphics/device_primitives.h"
#include "graphics/model_drawing.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_moves.h"
#include "graphics/world_coordinates.h"

using yv::cross::kArm;

void Draw_Cursor_Cross_Dev(int px, int py) {
  Set_Colour_Number(0);
  Set_Area_Pen_Mode(0);
  Set_Area_Line_Width(1);
  Set_Drawing_Mode(yv::draw_mode::kXor);
  Reset_Pen_Cache();
  // A line leaves out its last pixel, hence the one further; the upright
  // stroke skips the centre, which an exclusive-or drawn twice would clear.
  draw_line_dev(px - kArm, py, px + kArm + 1, py);
  draw_line_dev(px, py - kArm, px, py);
  draw_line_dev(px, py + 1, px, py + kArm + 1);
  Set_Drawing_Mode(yv::draw_mode::kNormal);
  Apply_Current_Pen();
  Set_Colour_Number(-1);
}

void Draw_Cursor_Cross(double x, double y, double z) {
  double dx = 0.0, dy = 0.0;
  Model_To_Device(x, y, z, dx, dy);
  Draw_Cursor_Cross_Dev(Nearest_Int(dx), Nearest_Int(dy));
}
