#include "symbols/panel_symbol_cells.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "display/stroke_definition.h"
#include "display/stroke_words.h"
#include "symbols/symbol_file_format.h"
#include "symbols/symbol_files.h"

namespace {

using yv::stroke_words::kCircle;

constexpr double kTwoPi = 6.283185307179586;
constexpr int kArcChords = 24;

struct Grid_Point {
  double x, y;
};

// One pen path of a symbol in its grid units: a stroke, or the outline of
// an area filled solid.
struct Stroke_Path {
  std::vector<Grid_Point> points;
  bool filled = false;
};

// The arc about the centre from the start point counter-clockwise to the
// end point (a full turn when the two are one point); a ratio other than
// 10000 makes it an ellipse whose major axis runs to the axis point.
void addArc(std::vector<Grid_Point>& path, Grid_Point centre, Grid_Point from, Grid_Point to,
            int ratio, Grid_Point axis, bool axisGiven) {
  const bool ellipse = axisGiven && ratio != 0 && ratio != kCircle;
  const double tilt = ellipse ? std::atan2(axis.y - centre.y, axis.x - centre.x) : 0.0;
  const double major = ellipse ? std::hypot(axis.x - centre.x, axis.y - centre.y) : 0.0;
  const double minor = major * ratio / static_cast<double>(kCircle);
  auto local = [&](Grid_Point p, double& a, double& b) {
    const double dx = p.x - centre.x, dy = p.y - centre.y;
    a = dx * std::cos(tilt) + dy * std::sin(tilt);
    b = -dx * std::sin(tilt) + dy * std::cos(tilt);
  };
  auto angleOf = [&](double a, double b) {
    if (!ellipse) return std::atan2(b, a);
    return std::atan2(minor > 0 ? b / minor : 0.0, major > 0 ? a / major : 0.0);
  };
  double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
  local(from, a1, b1);
  local(to, a2, b2);
  const double start = angleOf(a1, b1);
  double sweep = angleOf(a2, b2) - start;
  while (sweep <= 0.0) sweep += kTwoPi;
  if (from.x == to.x && from.y == to.y) sweep = kTwoPi;
  const double r1 = std::hypot(a1, b1), r2 = std::hypot(a2, b2);
  path.push_back(from);
  for (int i = 1; i <= kArcChords; ++i) {
    const double t = start + sweep * i / kArcChords;
    double a = 0, b = 0;
    if (ellipse) {
      a = major * std::cos(t);
      b = minor * std::sin(t);
    } else {
      const double r = r1 + (r2 - r1) * i / kArcChords;
      a = r * std::cos(t);
      b = r * std::sin(t);
    }
    path.push_back({centre.x + a * std::cos(tilt) - b * std::sin(tilt),
                    centre.y + a * std::sin(tilt) + b * std::cos(tilt)});
  }
}

// The pen paths of a symbol built from its strokes as the stroke reader
// walks them, for the box that measures the symbol and fits it into its
// cell: a stroke runs on while each piece starts where the last ended.
class Path_Builder final : public yv::stroke_words::Stroke_Visitor {
 public:
  std::vector<Stroke_Path> paths;

  void line(int a, int b) override {
    if (current_.points.empty()) current_.points.push_back(pen_);
    pen_ = {static_cast<double>(a), static_cast<double>(b)};
    current_.points.push_back(pen_);
  }
  void move(int x, int y) override {
    finish();
    pen_ = {static_cast<double>(x), static_cast<double>(y)};
    current_.points.push_back(pen_);
  }
  void groupStart(int style) override {
    finish();
    // Patterns show their outline; a solid area is filled.
    current_.filled = style < 1;
  }
  void groupPoint(int a, int b) override {
    pen_ = {static_cast<double>(a), static_cast<double>(b)};
    current_.points.push_back(pen_);
  }
  void groupEnd() override { finish(); }
  void arc(const yv::stroke_words::Stroke_Arc& arc) override {
    const Grid_Point centre{static_cast<double>(arc.x[0]), static_cast<double>(arc.y[0])};
    const Grid_Point from{static_cast<double>(arc.x[1]), static_cast<double>(arc.y[1])};
    const Grid_Point to{static_cast<double>(arc.x[2]), static_cast<double>(arc.y[2])};
    const Grid_Point axis{static_cast<double>(arc.x[3]), static_cast<double>(arc.y[3])};
    if (current_.points.empty() || current_.points.back().x != from.x ||
        current_.points.back().y != from.y)
      finish();
    addArc(current_.points, centre, from, to, arc.ratio, axis, arc.ratio != 0);
    pen_ = to;
  }
  void finish() {
    if (current_.points.size() >= 2 || (current_.filled && current_.points.size() >= 3))
      paths.push_back(current_);
    current_ = Stroke_Path{};
  }

 private:
  Stroke_Path current_;
  Grid_Point pen_{0, 0};
};

std::vector<Stroke_Path> symbolPaths(int index) {
  const Symbol_File_Image_Record& image = Symbol_File_Image;
  const int held = std::min(image.count, yv::symfile::kDefinitionWords);
  Path_Builder builder;
  yv::stroke_words::walkStrokes(image.definitions, held, index, builder);
  builder.finish();
  return builder.paths;
}

struct Grid_Box {
  double left = 0, bottom = 0, right = 0, top = 0;
  bool empty = true;
};

Grid_Box boxOf(const std::vector<Stroke_Path>& paths) {
  Grid_Box b;
  for (const Stroke_Path& p : paths)
    for (const Grid_Point& q : p.points) {
      if (b.empty) {
        b = {q.x, q.y, q.x, q.y, false};
        continue;
      }
      b.left = std::min(b.left, q.x);
      b.right = std::max(b.right, q.x);
      b.bottom = std::min(b.bottom, q.y);
      b.top = std::max(b.top, q.y);
    }
  return b;
}

}  // namespace

void Panel_Symbol_Extent(int item, double& width, double& height) {
  const Grid_Box b = boxOf(symbolPaths(item));
  width = b.empty ? 0.0 : b.right - b.left;
  height = b.empty ? 0.0 : b.top - b.bottom;
}

void Draw_Panel_Symbol(int item, double scale, int x, int y, int w, int h) {
  const std::vector<Stroke_Path> paths = symbolPaths(item);
  const Grid_Box b = boxOf(paths);
  if (b.empty || w < 1 || h < 1 || !(scale > 0.0)) return;
  // A hundred grid units are one pixel at scale 1; the symbol's box is
  // centred in the cell and the definition drawer draws it there. A symbol too tall or too wide for its cell at that
  // scale (a thin one keeps the palette's own scale) is shrunk to fit inside
  // the cell's border, never drawn over its neighbours.
  constexpr int kBorder = 4;
  double pixels = scale / 100.0;
  const double boxWidth = b.right - b.left, boxHeight = b.top - b.bottom;
  if (boxWidth > 0.0) pixels = std::min(pixels, std::max(w - kBorder, 1) / boxWidth);
  if (boxHeight > 0.0) pixels = std::min(pixels, std::max(h - kBorder, 1) / boxHeight);
  const double cx = x + w / 2.0, cy = y + h / 2.0;
  const double mx = (b.left + b.right) / 2.0, my = (b.bottom + b.top) / 2.0;
  const Symbol_File_Image_Record& image = Symbol_File_Image;
  const int held = std::min(image.count, yv::symfile::kDefinitionWords);
  Draw_Stroke_Definition(image.definitions, held, item,
                         static_cast<int>(std::lround(cx - mx * pixels)),
                         static_cast<int>(std::lround(cy - my * pixels)), 100.0 * pixels, 0);
}
