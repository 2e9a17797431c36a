#include "graphics/rotated_box.h"

#include "console/pen_settings.h"
#include "graphics/model_drawing.h"
#include "graphics/styled_drawing.h"

void Draw_Rotated_Box(double x0, double y0, double width, double height, double sine, double cosine,
                      double slant) {
  const double d = slant * height;
  Move_To_3D(x0, y0, 0.0);
  // The plotter starts the outline as a new pen-down stroke.
  Reset_Plot_Pen_Position();
  const double p1x = x0 + width * cosine, p1y = y0 + width * sine;
  const double p2x = p1x - height * sine + d * cosine, p2y = p1y + height * cosine + d * sine;
  const double p3x = p2x - p1x + x0, p3y = p2y - p1y + y0;
  Draw_To(p1x, p1y, 0.0);
  Draw_To(p2x, p2y, 0.0);
  Draw_To(p3x, p3y, 0.0);
  Draw_To(x0, y0, 0.0);
}
