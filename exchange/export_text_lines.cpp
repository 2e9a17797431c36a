/*
 * Turns a text into TEXT entities line by line: the caller splits it, writes each piece at the
 * current start and then moves that start one line down, with the style record unchanged
 * throughout.
 */
#include "exchange/export_text_lines.h"

#include <algorithm>
#include <cmath>

#include "exchange/dxf_export.h"
#include "shell/text_slots.h"
#include "symbols/text_extents.h"

namespace yv::export_texts {

double textAngle(double cosine, double sine) {
  // The arcsine covers only -90 to 90 degrees, so a negative cosine goes through the arccosine and
  // takes its sign from the sine.
  if (cosine >= 0) return std::asin(std::clamp(sine, -1.0, 1.0));
  const double a = std::acos(std::max(cosine, -1.0));
  return sine < 0 ? -a : a;
}

std::vector<std::string> textLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (const char c : text) {
    if (static_cast<unsigned char>(c) == kLineBreak)
      lines.emplace_back();
    else
      lines.back() += c;
  }
  return lines;
}

void nextLineStart(double& x, double& y, double height, double angle, double slant) {
  // A line one feed down the text's frame, x sheared by slant x y there.
  const double c = std::cos(angle), s = std::sin(angle), d = kLineFeed * height;
  // Height 2, angle 0 and slant 0.5 give d = 3 and move the start by (-1.5, -3).
  x += d * (s - slant * c);
  y += d * (-c - slant * s);
}

void writeTextLine(const std::string& line, const Export_Point& at, const Text_Line_Entity& e) {
  double W = 0, H = 0;
  const int measuring = Dxf_Output_State.textMeasure;
  Dxf_Output_State.textMeasure = 1;
  Text_Extent(line, static_cast<int>(line.size()), W, H);
  Dxf_Output_State.textMeasure = measuring;
  // wdwg_text has no text parameter; the line waits in slot 1.
  Set_Text_Slot(1, line, static_cast<int>(line.size()));
  wdwg_text(at, e.angles, e.height, e.widthRatio, std::atan(e.slant), e.justification, W,
            e.underline, e.angle, e.font, e.colour, e.lineType, e.layer, e.slot, e.paper);
}

}  // namespace yv::export_texts
