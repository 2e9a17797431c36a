// The pen widths of a printed page in printer pixels, and the progress the
// page reports while it is drawn.
#include <cmath>

#include "graphics/print_view_sources.h"
#include "output/output_pass.h"
#include "output/print_output.h"
#include "output/print_device.h"
#include "output/print_page_view.h"
#include "output/print_view.h"

namespace yv::print_view {

// Rounds to whole pixels first, then scales and truncates: 0.25 mm at 300 dpi is 2.95 pixels,
// rounded to 3, and a scale of 1.5 gives 4.5, cut to 4. mmPerPixel must not be 0; Print_Pen_Widths
// checks that.
int printerPenWidth(double millimetres, double mmPerPixel, double widthScale) {
  return static_cast<int>(std::trunc(std::nearbyint(millimetres / mmPerPixel) * widthScale));
}

int progressShown(int percent, int printArea, int subDrawing, int subDrawings) {
  // In a composed drawing, 50 percent in sub-drawing 2 of 4 shows as 50 * 2 / 4 = 25. A count of 0
  // passes the percentage through and avoids the division.
  if (printArea != kAreaComposed || subDrawings <= 0) return percent;
  return percent * subDrawing / subDrawings;
}

}  // namespace yv::print_view

void Print_Pen_Widths() {
  constexpr double kSmallestPixel = 0.0001, kSmallestScale = 0.01;
  Print_Page_View_Record& v = Print_Page_View;
  if (Print_View_Common.printerOutput == 0 || v.penWidthsDone != 0) return;
  // Leaving here or below keeps penWidthsDone at 0, so a later call can still convert.
  if (v.page.dpiX <= 0) return;
  v.mmPerPixel = yv::print_view::kMmPerInch / v.page.dpiX;
  if (v.mmPerPixel <= kSmallestPixel) return;
  if (Output_Width_Scale < kSmallestScale) Output_Width_Scale = 1.0;
  for (int code = 0; code < 32; ++code)
    v.penWidths[code] = yv::print_view::printerPenWidth(Line_Style_Dashes.width[code], v.mmPerPixel,
                                                        Output_Width_Scale);
  v.penWidthsDone = 1;
}

void Print_Line_Width(int percent) {
  Print_Page_View_Record& v = Print_Page_View;
  Print_View_Sources src;
  if (v.printArea == yv::print_view::kAreaComposed) Gather_Print_View_Sources(0, src);
  v.progress =
      yv::print_view::progressShown(percent, v.printArea, v.currentSubDrawing, src.subDrawings);
  show_print_progress(v.progress);
}
