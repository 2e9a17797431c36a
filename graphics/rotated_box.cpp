/*
 * Builds the four corners of a turned, slanted box and draws its outline or stores the corners for
 * picking. Both functions step along the direction, then along its perpendicular plus the slant
 * shift, and close the parallelogram for the fourth corner. The sine and cosine are used as given,
 * so they must belong to one angle for the sides to keep their lengths.
 */
#include "graphics/rotated_box.h"

#include "base/engine_reset.h"
#include "console/pen_settings.h"
#include "display/view_transforms.h"
#include "geometry/view_projection.h"
#include "graphics/model_drawing.h"
#include "graphics/styled_drawing.h"
#include "symbols/text_pen_output.h"

YV_ENGINE_RECORD(Text_Frame_Corners_Record, Text_Frame_Corners);

void Draw_Rotated_Box(double x0, double y0, double width, double height, double sine, double cosine,
                      double slant) {
  const double d = slant * height;
  Move_To_3D(x0, y0, 0.0);
  // The plotter starts the outline as a new pen-down stroke.
  Reset_Plot_Pen_Position();
  // From (0, 0) with width 10, height 4, sine 0, cosine 1 and slant 0.5, the corners are (10, 0),
  // (12, 4) and (2, 4).
  const double p1x = x0 + width * cosine, p1y = y0 + width * sine;
  const double p2x = p1x - height * sine + d * cosine, p2y = p1y + height * cosine + d * sine;
  const double p3x = p2x - p1x + x0, p3y = p2y - p1y + y0;
  Draw_To(p1x, p1y, 0.0);
  Draw_To(p2x, p2y, 0.0);
  Draw_To(p3x, p3y, 0.0);
  Draw_To(x0, y0, 0.0);
}

void Text_Box_Corners(double x0, double y0, double z, double w, double h, double sine,
                      double cosine, double slant, int justification) {
  const int j = justification % 3;
  if (j == 1 || j == 2) w = -w;
  const double b = slant * h;
  const double p1x = x0 + w * cosine, p1y = y0 + w * sine;
  const double p2x = p1x - h * sine + b * cosine, p2y = p1y + h * cosine + b * sine;
  const double p3x = x0 + p2x - p1x, p3y = y0 + p2y - p1y;
  const double xs[4] = {x0, p1x, p2x, p3x}, ys[4] = {y0, p1y, p2y, p3y};
  Text_Frame_Corners_Record& f = Text_Frame_Corners;
  // Picking returns before any drawing; otherwise the record keeps the corners untransformed.
  if (f.pickFlag != 0) {
    for (int i = 0; i < 4; ++i) {
      double x = xs[i], y = ys[i], zz = z;
      Apply_Transform_8(x, y, zz);
      View_Transform_Point(x, y, zz);
      f.x[i] = x;
      f.y[i] = y;
    }
    return;
  }
  for (int i = 0; i < 4; ++i) {
    f.x[i] = xs[i];
    f.y[i] = ys[i];
  }
  Text_Move_To(x0, y0, z);
  Reset_Plot_Pen_Position();
  for (int i = 1; i < 4; ++i) Text_Draw_To(xs[i], ys[i], z);
  Text_Draw_To(x0, y0, z);
}
