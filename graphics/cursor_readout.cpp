/*
 * Turns a pointer position into the coordinate texts and draws them. Show_Cursor_Coordinates takes
 * the point to local axes, snaps it to the grid, formats it and hands the snapped point back in
 * world coordinates. The texts and their value counts stay in Cursor_Readout_State between calls,
 * so a clearing call still knows which lines were drawn. Placement comes last and depends on the
 * font height and on whether the output area is a viewport window.
 */
#include "graphics/cursor_readout.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/engine_reset.h"
#include "console/locator_point.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "display/view_tables.h"
#include "geometry/local_axes.h"
#include "geometry/plane_geometry.h"
#include "geometry/view_projection.h"
#include "graphics/device_primitives.h"
#include "graphics/device_services.h"
#include "graphics/grid_state.h"
#include "graphics/point_wrappers.h"
#include "graphics/text_bridges.h"
#include "graphics/viewports.h"
#include "graphics/world_coordinates.h"
#include "shell/workstation.h"

YV_ENGINE_RECORD(Cursor_Readout_State_Record, Cursor_Readout_State);

namespace yv::readout {

namespace {

struct Descriptor {
  int repeat = 1;
  char kind = 'F';
  int width = 12, digits = 2;
};

// The first edit descriptor of a format such as "(3F12.2)" or "(2I12)".
Descriptor parse(const std::string& format) {
  Descriptor d;
  std::size_t i = format.find('(');
  i = i == std::string::npos ? 0 : i + 1;
  // Reads digits at i and moves past them; without a digit the fallback holds. "(3F12.2)" gives
  // repeat 3, kind F, width 12 and digits 2, while "(2I12)" has no point and gets digits 0.
  auto number = [&](int fallback) {
    int v = 0;
    bool any = false;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
      v = v * 10 + (format[i++] - '0');
      any = true;
      if (v > 99) v = 99;  // no field is wider than the readout
    }
    return any ? v : fallback;
  };
  d.repeat = number(1);
  if (i < format.size()) d.kind = static_cast<char>(std::toupper(format[i++]));
  d.width = number(12);
  if (i < format.size() && format[i] == '.') {
    ++i;
    d.digits = number(0);
  } else {
    d.digits = 0;
  }
  if (d.width < 1) d.width = 1;
  if (d.digits >= d.width) d.digits = d.width - 1;
  return d;
}

}  // namespace

std::string formatValues(const std::string& format, const double* values, int count) {
  const Descriptor d = parse(format);
  std::string out;
  for (int k = 0; k < count; ++k) {
    char field[128];
    if (d.kind == 'I')
      std::snprintf(field, sizeof field, "%*d", d.width, Nearest_Int(values[k]));
    else
      std::snprintf(field, sizeof field, "%*.*f", d.width, d.digits, values[k]);
    std::string text(field);
    // With width 12 and 2 digits, 1234567890.12 needs 13 characters and becomes 12 asterisks. Text
    // cut off by the buffer is still longer than the widest field of 99, so it ends up here too.
    if (static_cast<int>(text.size()) > d.width) text.assign(d.width, '*');
    out += text;
  }
  return out;
}

}  // namespace yv::readout

namespace {

using namespace yv::readout;

constexpr const char* kThreeWhole = "(3I12)";
constexpr const char* kTwoWhole = "(2I12)";

std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

bool isBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// The text of the values in the whole-number format or the workstation's
// real format.
std::string valuesText(const double* v, int count, const char* wholeFormat) {
  const int word = Workstation.displayWord;
  return formatValues(word == 0 ? wholeFormat : Workstation.coordinateFormat, v, count);
}

void relativeLines(const double* p) {
  Cursor_Readout_State_Record& s = Cursor_Readout_State;
  const int pick = std::abs(Get_Pick_Mode());
  s.line1 = padded("", kLineChars);
  s.line2 = padded("", kLineChars);
  s.count1 = s.count2 = 0;
  if (pick != 1 && pick != 2) return;
  double last[3];
  yv::lastPoint(last[0], last[1], last[2]);
  World_To_Local(last[0], last[1], last[2]);
  const double offset[2] = {p[0] - last[0], p[1] - last[1]};
  s.line2 = padded(valuesText(offset, 2, kTwoWhole), kLineChars);
  double polar[2] = {0.0, 0.0};
  Length_And_Angle_2D(last[0], last[1], p[0], p[1], polar[0], polar[1]);
  polar[1] = Radians_To_Degrees(polar[1]);
  s.line1 = padded(valuesText(polar, 2, kThreeWhole), kLineChars);
  s.count1 = s.count2 = 2;
}

int charactersOf(const std::string& line, int count) {
  return kFieldChars * count + (isBlank(line) ? 2 : 8 * count);
}

}  // namespace

void Show_Cursor_Coordinates(double& x, double& y, double& z) {
  Cursor_Readout_State_Record& s = Cursor_Readout_State;
  const int area = Get_Output_Area();
  // Leaves before the snap, so with the readout off the caller's point comes back unchanged.
  if (s.off != 0) return;
  // The counts are left as they were, so lines shown earlier are drawn again as blanks.
  if (x <= kClear) {
    s.absolute = padded("", kAbsoluteChars);
    s.line1 = padded("", kLineChars);
    s.line2 = padded("", kLineChars);
    s.blank = 1;
  } else {
    s.blank = 0;
    double p[3] = {x, y, z};
    World_To_Local(p[0], p[1], p[2]);
    // Must run between the two conversions, because the snap works on the local coordinates.
    Snap_To_Grid(p[0], p[1], p[2], yv::grid::kOnlyWhileOn);
    s.absolute = padded(valuesText(p, 3, kThreeWhole), kAbsoluteChars);
    x = p[0];
    y = p[1];
    z = p[2];
    Local_To_World(x, y, z);
    if (s.relativeBlocked == 0) {
      relativeLines(p);
    } else {
      s.count1 = s.count2 = 0;
      if (Workstation.displayWord < 0) {
        double view[2] = {0.0, 0.0};
        View_Project_Point(x, y, z, view[0], view[1]);
        s.line1 = padded(formatValues(Workstation.coordinateFormat, view, 2), kLineChars);
        s.count1 = 2;
      }
    }
  }
  int w = 0, h = 0;
  get_font_extents(w, h);
  const int g = h < 9 ? 3 : 0;
  const int secondGap = h > 21 ? 0 : 3;
  int tx = 3, ty = 0;
  std::string line1 = s.line1, line2 = s.line2;
  int count1 = s.count1, count2 = s.count2;
  if (area > yv::kViewportWindowBase) {
    ty = g + 3;
    int vx = 0, vy = 0, vw = 0, vh = 0;
    get_viewport_rect(area, vx, vy, vw, vh);
    // With cells 8 pixels wide, a viewport under 192 pixels stops here, before the tool bar fields
    // and the last-shown texts are updated.
    if (vw < kNarrowestCells * w) return;
    // Swaps only the local copies: in a viewport the offset stands above the distance and angle,
    // while the stored lines keep their order.
    if (s.blank == 0) {
      std::swap(line1, line2);
      std::swap(count1, count2);
    }
  } else {
    // Counted up from the bottom edge. With height 600 and h 16, g is 0 and secondGap 3: the
    // baseline is 564, ty 548, and the second text lies at 548 + 24 = 572.
    Prompt_Line_State.secondBaseline = Drawing_Area_Geometry.height - h - secondGap - h - 1;
    ty = Prompt_Line_State.secondBaseline - h - g;
  }
  toolbar_three_texts(s.absolute.substr(0, kFieldChars),
                      s.absolute.substr(kFieldChars, kFieldChars),
                      s.absolute.substr(2 * kFieldChars, kFieldChars));
  if (count1 != 0) draw_text_at(tx, ty - g, line1, charactersOf(line1, count1));
  if (count2 != 0)
    draw_text_at(tx, ty + static_cast<int>((h + g) * 1.5) - g, line2, charactersOf(line2, count2));
  s.lastAbsolute = s.absolute;
  // Keeps the last real coordinates through a clearing call, which blanks lastAbsolute.
  if (!isBlank(s.absolute)) s.lastNonBlank = s.absolute;
}
