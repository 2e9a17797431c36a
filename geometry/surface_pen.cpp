/*
 * Hands out one shared, replaceable pen, built on first use.
 */
#include "geometry/surface_pen.h"

#include "graphics/model_drawing.h"
#include "graphics/styled_drawing.h"

yv::Surface_Pen& yv::surfacePen() {
  static Surface_Pen pen{Move_To_3D, Draw_To};
  return pen;
}
