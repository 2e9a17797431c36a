// The composition's sheet fitted into the current viewport, with a margin
// of a few pixels, and its frame drawn as a device rectangle.
#include <algorithm>

#include "console/output_areas.h"
#include "database/sub_drawing_table.h"
#include "geometry/drawing_scale.h"
#include "graphics/device_primitives.h"
#include "graphics/kernel_aliases.h"
#include "graphics/world_coordinates.h"
#include "output/print_view.h"
#include "symbols/symbol_drawing.h"

namespace {

// Pixels kept free round the sheet on the screen; the status line is a bar
// of its own here, not a row of the drawing area.
constexpr int kScreenMargin = 2, kStatusLineRows = 0;
constexpr int kFitMargin = 5;
constexpr int kFramePenMode = 1, kSolid = 0, kCurrentStyle = -1;

bool printing() { return Print_View_Common.printerOutput != 0; }

}  // namespace

void Fit_View_To_Window(Fitted_View_Record& fit) {
  fit = Fitted_View_Record{};
  const double sheetW = Sub_Drawing_Table.sheetWidth, sheetH = Sub_Drawing_Table.sheetHeight;
  const bool plain = printing() || Drawing_Scale_Common.fastDraw != 0;
  fit.x0 = plain ? 0 : kScreenMargin;
  fit.y0 = plain ? 0 : kStatusLineRows + kScreenMargin;
  int w = 0, h = 0;
  Get_View_Rect(w, h);
  h -= fit.y0;
  const double aspect = View_Transform.aspect > 0 ? View_Transform.aspect : 1.0;
  if (!(sheetW > 0) || !(sheetH > 0) || w <= kFitMargin || h <= kFitMargin) return;
  const double sx = sheetW / (w - kFitMargin);
  const double sy = aspect * sheetH / (h - kFitMargin);
  fit.ux = std::max(sx, sy);
  fit.uy = fit.ux / aspect;
  fit.width = static_cast<int>(sheetW / fit.ux) + 1;
  fit.height = static_cast<int>(sheetH / fit.uy) + 1;
  fit.valid = 1;
  if (printing()) return;
  Set_Area_Pen_Mode(kFramePenMode);
  Set_Line_Style(kSolid);
  draw_rect_dev(fit.x0, fit.y0, fit.x0 + fit.width - 1, fit.y0 + fit.height - 1);
  Set_Line_Style(kCurrentStyle);
  Set_Area_Pen_Mode(0);
}

void Fit_View_To_Window(int& x0, int& y0, double& ux, double& uy, int& w, int& h) {
  Fitted_View_Record fit;
  Fit_View_To_Window(fit);
  x0 = fit.x0, y0 = fit.y0, ux = fit.ux, uy = fit.uy, w = fit.width, h = fit.height;
}
