/*
 * Turns line codes into widths, thick lines into a count of parallel strokes, and recurring
 * channel requests into calls of the plot language, with the stroke choice kept in the shared
 * Plotter_State.
 */
#include "output/plot_primitive_words.h"

#include <algorithm>
#include <cmath>

#include "console/pen_settings.h"
#include "output/output_pass.h"
#include "output/plot_language.h"
#include "output/plotter_state.h"
#include "output/print_view.h"

namespace yv::plot {
namespace {
constexpr int kCodes = 32;
constexpr int kBackgroundCode = 8;
constexpr int kSuppressSeparator = -99999;
constexpr int kForgetPen = -99;
}  // namespace

double lineCodeWidthMm(int code) {
  return code < 0 || code >= kCodes ? 0.0 : Line_Style_Dashes.width[code];
}

double lineCodeWidth(int code) { return lineCodeWidthMm(code) * Output_Width_Scale; }

bool codeIsPlotted(int code) { return code != kBackgroundCode && code < kCodes; }

void chooseStrokes(double width, bool parallel) {
  Plotter_State_Record& s = Plotter_State;
  const double pen = s.pen_width[0];
  int n = 1;
  if (parallel && pen > 0.0) n = std::max(1, static_cast<int>(std::lround(width / pen + 0.3)));
  s.strokes = n;
  // The outer strokes' edges fall on the line's edges: width 0.7 with a 0.25 pen gives 2.8 + 0.3,
  // so 3 strokes spaced 0.225. A second stroke needs a width of about 1.2 pens, so the spacing
  // stays positive.
  s.stroke_spacing = n > 1 ? (width - pen) / (n - 1) : 0.0;
}

void requestAbsolute() { Set_Plot_Sheet_Mode(1); }

void forgetPenState() { Plot_Pen_Up_Down(kForgetPen); }

void sendCommandInts(std::string_view command, std::initializer_list<int> numbers) {
  Plot_Send_Text(command);
  Plot_Send_Int(kSuppressSeparator);
  for (const int n : numbers) Plot_Send_Int(n);
}

double unitsPerPaperMm() { return Plotter_State.mm_per_unit; }
}  // namespace yv::plot
