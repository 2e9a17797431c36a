// Pens of a plot: the drawing's pen and line code become a physical pen, a
// stroke count for thick lines (or an HP-GL/2 pen width) and the select
// commands of the plotter's language.
#include <algorithm>
#include <cmath>
#include <string>

#include "output/plot_language.h"
#include "output/plot_pen_colours.h"
#include "output/plot_primitive_words.h"
#include "output/plotter.h"
#include "output/plotter_state.h"

namespace {
constexpr int kUnchangedCode = 99;
constexpr int kHpgl2 = 7;
constexpr int kLetterCode = 2;
constexpr double kNoWidth = 1e-20;
constexpr double kDefaultPenWidth = 0.25;

Plotter_State_Record& ps() { return Plotter_State; }

bool compactDialect() { return ps().dialect == 5 || ps().dialect == 6; }

// The pen of the line-width class of `code` in automatic mode.
int penForCode(int pen, int code) {
  if (ps().auto_pens == 0 || code < 0 || code >= yv::plot::kWidthClasses) return pen;
  return ps().class_pen[static_cast<std::size_t>(code + 1)];
}

// HP-GL/2 plotters draw the code's width themselves.
void sendPenWidth(double w) {
  if (w == ps().sent_width) return;
  Plot_Send_Text(";PW");
  Plot_Send_Real(w * ps().width_factor);
  ps().sent_width = w;
  Plot_Pen_Up_Down(-98);
}

// The current pen (entry 0) takes the width of physical pen k.
void takePenWidth(int k) {
  const auto i = static_cast<std::size_t>(k);
  if (ps().auto_pens == 0) ps().pen_width_set[0] = ps().pen_width_set[i];
  ps().pen_width[0] = ps().pen_width[i] < kNoWidth ? kDefaultPenWidth : ps().pen_width[i];
}

// Physical pen of a pending pen number.
int physicalPen(int pen) {
  if (ps().palette_mode != 0) return pen;
  const int k = pen % 10;
  if (pen != 0 && (k == 0 || k > ps().pen_count)) return 1;
  return k;
}

void sendSelect(int k) {
  if (compactDialect()) {
    Plot_Send_Text(std::string{'$', static_cast<char>(32 + k)});
  } else if (ps().syntax == kLetterCode) {
    Plot_Send_Text(std::string{" P"} + static_cast<char>('0' + k % 10) + "  ");
  } else {
    Plot_Send_Text("%");
    if (ps().dialect == kHpgl2 && ps().monochrome == 0) {
      const auto rgb = yv::plot::paletteColour(k);
      yv::plot::sendCommandInts(";PC", {k, rgb[0], rgb[1], rgb[2]});
    }
    yv::plot::sendCommandInts(";SP", {k});
    Plot_Send_Text(";");
  }
}
}  // namespace

void Plot_Select_Pen(int& pen, int code) {
  if (code == kUnchangedCode) return;
  ps().line_code = code;
  const int p = penForCode(pen, code);
  const double w = yv::plot::lineCodeWidth(code);
  if (ps().dialect == kHpgl2) sendPenWidth(w);
  if (p >= 0 && p != ps().last_logical_pen) {
    ps().pen_width_set[0] = 1;
    int k = p;
    if (ps().dialect != kHpgl2) {
      ps().last_logical_pen = p % 10;
      k = p % 10 == 0 ? 1 : p % 10;
      takePenWidth(k);
    }
    Plot_Set_Pen_Number(k);
  }
  yv::plot::chooseStrokes(w, code > 0 && ps().pen_width_set[0] != 0 && ps().dialect != kHpgl2);
}

void Plot_Set_Pen_Number(int pen) {
  ps().pending_pen = pen;
  yv::plot::requestAbsolute();
  if (pen == 0) Plot_Send_Pen();
}

void Plot_Send_Pen() {
  if (ps().pending_pen == yv::plot::kNoPen) return;
  const int pen = ps().pending_pen;
  ps().pending_pen = yv::plot::kNoPen;
  const int k = physicalPen(pen);
  if (k == ps().sent_pen) return;
  ps().sent_pen = k;
  Plot_Pen_Up_Down(yv::plot::kPenUp);
  if (k != 0 || (ps().dialect == kHpgl2 && ps().monochrome == 0)) sendSelect(k);
  ps().last_kind = 0;
  yv::plot::requestAbsolute();
}

void Plot_Assign_Auto_Pens() {
  for (int s = 1; s <= yv::plot::kWidthClasses; ++s) {
    const float classWidth = static_cast<float>(yv::plot::lineCodeWidthMm(s - 1));
    int p = std::min(ps().pen_count, yv::plot::kPens);
    while (p >= 2 &&
           !(static_cast<float>(ps().pen_width[static_cast<std::size_t>(p)]) * 0.9f < classWidth))
      --p;
    ps().class_pen[static_cast<std::size_t>(s)] = p;
  }
}
