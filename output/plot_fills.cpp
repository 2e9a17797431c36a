// Filled planes and glyph outlines on HP-GL/2 plotters: the outline is sent
// in polygon mode (";PM0;" at its first absolute point, ";PM1;" between
// sub-paths) and filled by the plotter with solid or shaded fill.
#include <cmath>
#include <string>
#include <vector>

#include "display/plane_points.h"
#include "display/view_transforms.h"
#include "graphics/kernel_aliases.h"
#include "graphics/styled_drawing.h"
#include "output/plot_language.h"
#include "output/plot_primitive_words.h"
#include "output/plotter.h"
#include "output/plotter_state.h"

namespace {
constexpr double kSeparatorBelow = -1e18;
constexpr double kSameStart = 1e-5;
constexpr int kSolidPattern = 1;
// Shading percentages of patterns 2-15; others shade as the last one.
constexpr const char* kShadingLevels[] = {"10", "88", "75", "62", "50", "38", "25",
                                          "18", "12", "09", "06", "03", "01", "00"};
constexpr int kLevels = 14;

Plotter_State_Record& ps() { return Plotter_State; }

struct Point {
  double x, y, z;
};

// Row r of the shared point list, through the plane's transform.
Point row(int r) {
  const double* v = &Plane_Points_Common.xyz[3 * static_cast<std::size_t>(r)];
  Point p{v[0], v[1], v[2]};
  Apply_Transform_4(p.x, p.y, p.z);
  return p;
}

bool isSeparator(int r) {
  return Plane_Points_Common.xyz[3 * static_cast<std::size_t>(r)] < kSeparatorBelow;
}

bool validRange(int first, int last) {
  return first >= 0 && last > first && last <= yv::plane_points::kRows;
}

void moveTo(const Point& p) {
  Move_To_3D(p.x, p.y, p.z);
  ps().near_valid = 0;
}

void drawTo(const Point& p) { Draw_To_3D(p.x, p.y, p.z); }

// The next sub-path is its own polygon.
void endSubPath() {
  Plot_Send_Text(";PM1;");
  yv::plot::forgetPenState();
  yv::plot::requestAbsolute();
}

void beginFill(int first) {
  ps().polygon_wanted = 1;
  // A position equal to the last one would not be sent, and with it the
  // polygon-mode start that rides on it.
  ps().last_steps[0] = ps().last_steps[1] = yv::plot::kNoSteps;
  yv::plot::requestAbsolute();
  moveTo(row(first + 1));
}

void sendFill(const char* closing, int pattern) {
  if (ps().polygon_open != 0) {
    if (pattern == kSolidPattern) {
      Plot_Send_Text(std::string{closing} + "PM2;FT1;FP;");
    } else {
      int level = pattern - 1;
      if (level < 1 || level > kLevels) level = kLevels;
      Plot_Send_Text(std::string{closing} + "PM2;FT10," + kShadingLevels[level - 1] + ";FP;");
    }
  }
}

void endFill() {
  ps().last_steps[0] = ps().last_steps[1] = yv::plot::kNoSteps;
  ps().polygon_wanted = ps().polygon_open = 0;
  yv::plot::requestAbsolute();
  Plot_Send_Text(";PD");
  Set_Pen_Colour(0);
  ps().sent_width = 0.0;
}

bool sameStart(const Point& p, const Point& s) {
  return std::fabs(p.x - s.x) <= kSameStart && std::fabs(p.y - s.y) <= kSameStart &&
         std::fabs(p.z - s.z) <= kSameStart;
}
}  // namespace

void Plot_Fill_Polygon(int first, int last, int pattern) {
  if (!validRange(first, last)) return;
  beginFill(first);
  bool drawn = false, afterSeparator = false;
  for (int r = first + 2; r <= last; ++r) {
    if (isSeparator(r)) {
      if (drawn) endSubPath();
      drawn = false;
      afterSeparator = true;
    } else if (afterSeparator) {
      moveTo(row(r));
      afterSeparator = false;
    } else {
      drawTo(row(r));
      drawn = true;
    }
  }
  sendFill(";", pattern);
  endFill();
}

void Plot_Fill_Outline(int first, int last, int pattern) {
  if (!validRange(first, last)) return;
  beginFill(first);
  std::vector<Point> starts{row(first + 1)};
  bool drawn = false, closed = false;
  for (int r = first + 2; r <= last; ++r) {
    if (isSeparator(r)) continue;
    const Point p = row(r);
    if (sameStart(p, starts.back())) {
      drawTo(p);
      if (drawn) endSubPath();
      drawn = false;
      closed = true;
      continue;
    }
    auto found = starts.end();
    for (auto it = starts.end() - 1; it != starts.begin();) {
      --it;
      if (sameStart(p, *it)) {
        found = it;
        break;
      }
    }
    if (found != starts.end()) {
      starts.erase(found + 1, starts.end());
      closed = true;
    } else if (closed) {
      moveTo(p);
      starts.push_back(p);
      closed = false;
    } else {
      drawTo(p);
      drawn = true;
    }
  }
  sendFill(";PM1;", pattern);
  endFill();
}
