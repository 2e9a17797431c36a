// The drawing's extents shown: the box that holds every entity drawn as a
// device rectangle round its projected corners, and its two corners written
// on the message line.
#include <algorithm>
#include <cmath>
#include <string>

#include "console/conversions.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "database/extents.h"
#include "graphics/device_output.h"
#include "graphics/device_primitives.h"
#include "graphics/kernel_aliases.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"
#include "symbols/symbol_drawing.h"

namespace {

constexpr int kExtentsMessage = 1243;
constexpr int kBoxPenMode = 2;
constexpr int kLineLength = 64;
constexpr int kValueWidth = 16, kSignificant = 4;

// " MIN " or " MAX " and three values in the general real form.
std::string cornerLine(const char* word, double x, double y, double z) {
  std::string line = std::string(" ") + word;
  for (double v : {x, y, z}) line += yv::formatG(v, kValueWidth, kSignificant);
  line.resize(kLineLength, ' ');
  return line;
}

// The device rectangle round the eight projected corners of the box.
void drawBox(const double* e) {
  double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
  for (int c = 0; c < 8; ++c) {
    double dx = 0.0, dy = 0.0;
    Model_To_Device(e[(c & 1) ? 0 : 1], e[(c & 2) ? 2 : 3], e[(c & 4) ? 4 : 5], dx, dy);
    lo[0] = std::min(lo[0], dx), hi[0] = std::max(hi[0], dx);
    lo[1] = std::min(lo[1], dy), hi[1] = std::max(hi[1], dy);
  }
  draw_rect_dev(Nearest_Int(lo[0]), Nearest_Int(lo[1]), Nearest_Int(hi[0]), Nearest_Int(hi[1]));
}

}  // namespace

void Show_Drawing_Extents() {
  double e[6];
  yv::getModelExtents(e);
  if (e[0] < yv::extents::kSetAbove) return;
  // Extents read from a damaged file may hold values that are no numbers.
  if (!std::all_of(e, e + 6, [](double v) { return std::isfinite(v); })) return;
  int onScreen = 0;
  Point_On_Screen(e, onScreen);
  if (onScreen == 0) return;
  Set_Area_Pen_Mode(kBoxPenMode);
  Set_Area_Line_Width(1);
  drawBox(e);
  flushg();
  const std::string lines[] = {cornerLine("MIN ", e[1], e[3], e[5]),
                               cornerLine("MAX ", e[0], e[2], e[4])};
  for (const std::string& line : lines)
    Show_Message_Text(kExtentsMessage, line, static_cast<int>(line.size()));
  Set_Area_Pen_Mode(0);
}
