// The glyphs the button pictures are made of. Coordinates are pixels of the
// 16 x 16 canvas, y down; every glyph keeps to the canvas.
#include "tools/button_glyphs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

namespace glyphs {
namespace {

// Turns a recipe, a line of words separated by blanks, into one small picture. drawRecipe clears
// the surface to the face colour, then treats each word either as a text for label or as a key
// into vocabulary, whose function it runs on a Canvas. Canvas is a thin wrapper around the
// caller's surface, and its shapes all come down to single setPixel calls. Pixels are overwritten,
// not blended, so the order of words in a recipe, and of calls inside a glyph, decides what stays
// visible. The letter and glyph tables are built on first use and only read afterwards.
constexpr pl::Pixel kInk = 0x000000u;
constexpr pl::Pixel kGrey = 0x606060u;
constexpr pl::Pixel kWhite = 0xFFFFFFu;
constexpr pl::Pixel kBlue = 0x0040C0u;
constexpr pl::Pixel kNavy = 0x000080u;
constexpr pl::Pixel kRed = 0xC00000u;
constexpr pl::Pixel kGreen = 0x008000u;
constexpr pl::Pixel kYellow = 0xF0C000u;
constexpr pl::Pixel kBrown = 0x804000u;
constexpr pl::Pixel kSky = 0x80C0F0u;
constexpr pl::Pixel kLight = 0xE0E0E0u;
// Used to turn the degrees of arc into radians, and directly by the glyphs that compute their
// points with sine and cosine.
constexpr double kPi = 3.14159265358979323846;

// Holds no pixels of its own, so it can be made on the stack for one drawing and dropped
// afterwards. Corner coordinates are inclusive: a shape from 2 to 13 covers 12 pixels.
struct Canvas {
  // A reference, so strokes land directly in the caller's surface, which must outlive the Canvas.
  pl::Surface& s;

  void px(int x, int y, pl::Pixel c) { s.setPixel(x, y, c); }
  // Bresenham's line in integers, for all slopes and directions, both ends included. With dx = 4
  // and dy = -2, the line from (0, 0) to (4, 2) sets (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2).
  void line(int x0, int y0, int x1, int y1, pl::Pixel c) {
    // dy is kept negative so that one error term serves both axes: a step in x adds dy and a step
    // in y adds dx.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
      px(x0, y0, c);
      // Tested after the pixel is set and before the step, so a line whose ends coincide still
      // draws its one pixel.
      if (x0 == x1 && y0 == y1) return;
      // Taken once per round, because both tests below must see the error as it was before the x
      // step changes it. Both may succeed, which gives a diagonal step.
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x0 += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y0 += sy;
      }
    }
  }
  // Every other pixel of the line.
  void dashed(int x0, int y0, int x1, int y1, pl::Pixel c) {
    // Counts steps along the longer axis. An odd n leaves the end pixel out: from 0 to 15 the last
    // one set is 14. An even n includes it.
    const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= n; i += 2) {
      // n is 0 when both ends coincide, and the test avoids a division by zero. Multiplying before
      // dividing keeps the integer fraction exact until the last moment; the cut-off is toward the
      // start point.
      const int x = n ? x0 + (x1 - x0) * i / n : x0, y = n ? y0 + (y1 - y0) * i / n : y0;
      px(x, y, c);
    }
  }
  // The corners may come in either order, since line runs both ways. fill, in contrast, needs x0
  // <= x1 and y0 <= y1 and draws nothing otherwise.
  void rect(int x0, int y0, int x1, int y1, pl::Pixel c) {
    line(x0, y0, x1, y0, c);
    line(x1, y0, x1, y1, c);
    line(x1, y1, x0, y1, c);
    line(x0, y1, x0, y0, c);
  }
  void fill(int x0, int y0, int x1, int y1, pl::Pixel c) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) px(x, y, c);
  }
  void box(int x0, int y0, int x1, int y1, pl::Pixel inside, pl::Pixel edge) {
    // The inside goes first and covers the whole area, border included; the edge is then drawn
    // over its outermost pixels. In the other order the edge would vanish.
    fill(x0, y0, x1, y1, inside);
    rect(x0, y0, x1, y1, edge);
  }
  // An arc from degree a0 to a1, counter-clockwise, y up as on paper.
  void arc(double cx, double cy, double rx, double ry, double a0, double a1, pl::Pixel c) {
    // 65 points are set and not joined up. A full circle of radius 7 moves about 0.69 pixels per
    // step, so the outline has no holes; a full turn with a radius above about 10 would exceed one
    // pixel per step and could show gaps.
    const int steps = 64;
    for (int i = 0; i <= steps; ++i) {
      // a0 may be negative or greater than a1, since the angle is simply interpolated. From -60 to
      // 180, step 32 lies at 60 degrees.
      const double a = (a0 + (a1 - a0) * i / steps) * kPi / 180.0;
      // Canvas rows grow downwards, so the sine is subtracted to make positive angles go up.
      // lround sends halves away from zero, so 14.5 becomes 15.
      px(static_cast<int>(std::lround(cx + rx * std::cos(a))),
         static_cast<int>(std::lround(cy - ry * std::sin(a))), c);
    }
  }
  void circle(double cx, double cy, double r, pl::Pixel c) { arc(cx, cy, r, r, 0, 360, c); }
  void disc(double cx, double cy, double r, pl::Pixel c) {
    // Tests every pixel of the canvas against the radius, so a disc reaching past the border is
    // cut off there. A radius of 2 around a whole-numbered centre gives 13 pixels.
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x)
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) px(x, y, c);
  }
  // An arrow head at (x, y) pointing right (0), down (1), left (2) or up (3).
  void head(int x, int y, int dir, pl::Pixel c) {
    // The steps that lead back from the tip, opposite to the pointing direction. dir indexes these
    // tables unchecked and must be 0 to 3.
    static constexpr int kDx[4] = {-1, 0, 1, 0}, kDy[4] = {0, -1, 0, 1};
    const int bx = kDx[dir], by = kDy[dir];
    for (int k = 0; k <= 2; ++k) {
      const int ax = x + bx * k, ay = y + by * k;
      // Draws a bar across the direction, k pixels to each side, so the widths are 1, 3 and 5. A
      // right-pointing head at (13, 8) takes row 8 in column 13, rows 7 to 9 in column 12 and rows
      // 6 to 10 in column 11.
      line(ax - by * k, ay - bx * k, ax + by * k, ay + bx * k, c);
    }
  }
  // The head's tip sits on the end of the shaft. dir is not worked out from the shaft, so a
  // slanted arrow has to name the nearest of the four directions itself.
  void arrow(int x0, int y0, int x1, int y1, int dir, pl::Pixel c) {
    line(x0, y0, x1, y1, c);
    head(x1, y1, dir, c);
  }
  void poly(std::initializer_list<std::pair<int, int>> points, pl::Pixel c, bool closed = true) {
    // Copied because an initializer_list has no index operator, which the loop and the closing
    // line use.
    const std::vector<std::pair<int, int>> p(points);
    // Written as i + 1 < size rather than i < size - 1, since the unsigned size would wrap round
    // for an empty list. A single point draws nothing.
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
      line(p[i].first, p[i].second, p[i + 1].first, p[i + 1].second, c);
    // Two points are already joined by their one line, so closing starts at three.
    if (closed && p.size() > 2) line(p.back().first, p.back().second, p[0].first, p[0].second, c);
  }
  void text(int x, int y, const std::string& t, pl::Pixel c, int scale = 1);
};

// The 3 x 5 letters: five rows, the left column is bit 4.
const std::map<char, std::array<int, 5>>& letters() {
  // Each number is a row of three bits, read from the top. A is 2, 5, 7, 5, 5, that is 010, 101,
  // 111, 101, 101. There are capitals but no small letters and no blank. The table is built on the
  // first call and shared by later ones.
  static const std::map<char, std::array<int, 5>> kLetters = {
      {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}},
      {'3', {7, 1, 3, 1, 7}}, {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}},
      {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 2, 2}}, {'8', {7, 5, 7, 5, 7}},
      {'9', {7, 5, 7, 1, 7}}, {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}},
      {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}},
      {'F', {7, 4, 6, 4, 4}}, {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}},
      {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}}, {'K', {5, 5, 6, 5, 5}},
      {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}},
      {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}}, {'Q', {2, 5, 5, 6, 3}},
      {'R', {6, 5, 6, 5, 5}}, {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}},
      {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}}, {'W', {5, 5, 7, 7, 5}},
      {'X', {5, 5, 2, 5, 5}}, {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}},
      {'+', {0, 2, 7, 2, 0}}, {'-', {0, 0, 7, 0, 0}}, {'?', {6, 1, 2, 0, 2}},
      {'.', {0, 0, 0, 0, 2}}, {'/', {1, 1, 2, 4, 4}}, {'<', {1, 2, 4, 2, 1}},
      {'>', {4, 2, 1, 2, 4}}, {'_', {0, 0, 0, 0, 7}}, {':', {0, 2, 0, 2, 0}},
  };
  return kLetters;
}

// Each set bit becomes a square of scale x scale pixels. For A at (3, 3) with scale 2, the top row
// holds only the middle bit (4 >> 1), which fills columns 5 to 6 and rows 3 to 4.
void Canvas::text(int x, int y, const std::string& t, pl::Pixel c, int scale) {
  for (char ch : t) {
    auto it = letters().find(ch);
    if (it != letters().end())
      for (int r = 0; r < 5; ++r)
        for (int b = 0; b < 3; ++b)
          if (it->second[static_cast<std::size_t>(r)] & (4 >> b))
            fill(x + b * scale, y + r * scale, x + b * scale + scale - 1, y + r * scale + scale - 1,
                 c);
    // Three columns plus one of spacing. This runs for unknown characters too, so they leave a
    // blank cell instead of closing up the text.
    x += 4 * scale;
  }
}

// Width at scale 1, without the spacing after the last letter: two letters take 2 * 4 - 1 = 7
// pixels. An empty text gives -1.
int textWidth(const std::string& t) { return static_cast<int>(t.size()) * 4 - 1; }

// A small text on a white patch in a corner.
void label(Canvas& c, const std::string& t, bool top) {
  const int w = textWidth(t);
  // Leaves one free column on the right. For two letters x is 16 - 7 - 1 = 8, so they fill columns
  // 8 to 14, in rows 10 to 14 at the bottom or 1 to 5 at the top. Three letters, with x = 4, are
  // the most whose patch still starts on the canvas.
  const int x = kSide - w - 1, y = top ? 1 : kSide - 6;
  // The patch reaches one pixel beyond the text on all sides and replaces what earlier words drew
  // there, so the letters stay readable over any glyph.
  c.fill(x - 1, y - 1, kSide - 1, y + 5, kWhite);
  c.text(x, y, t, kNavy);
}

using Glyph = std::function<void(Canvas&)>;

// Shapes used by several glyphs.
void cube(Canvas& c, pl::Pixel edge, bool hiddenDashed, pl::Pixel face) {
  // kFace as the face means that nothing is filled, which leaves earlier glyphs visible through
  // the cube. With another colour only the front square is filled, and it must come before the
  // edges because it covers their pixels.
  if (face != kFace) {
    c.fill(2, 6, 10, 14, face);
    c.poly({{2, 6}, {6, 2}, {14, 2}, {10, 6}}, edge);
  }
  c.rect(2, 6, 10, 14, edge);
  c.line(2, 6, 6, 2, edge);
  c.line(6, 2, 14, 2, edge);
  c.line(10, 6, 14, 2, edge);
  c.line(14, 2, 14, 10, edge);
  c.line(10, 14, 14, 10, edge);
  if (hiddenDashed) {
    // The three hidden edges start at different corners but share the rear corner (6, 10).
    c.dashed(6, 2, 6, 10, edge);
    c.dashed(6, 10, 14, 10, edge);
    c.dashed(6, 10, 2, 14, edge);
  }
}

// A white frame with a two-row title band just inside its upper edge.
void window(Canvas& c) {
  c.box(1, 2, 14, 13, kWhite, kInk);
  c.fill(2, 3, 13, 4, kNavy);
}

const std::map<std::string, Glyph>& vocabulary() {
  // Maps a recipe word to the function that draws it. The functions capture nothing and do not
  // clear the canvas, so they can be stacked in any order. A name must contain no blank and must
  // not start with "t:" or "u:", or drawRecipe could not reach it. Two entries with the same name
  // would leave just one in the map, without an error.
  static const std::map<std::string, Glyph> kGlyphs = {
      // Files and the program.
      {"sheet",
       [](Canvas& c) {
         c.box(3, 1, 12, 14, kWhite, kInk);
         // Paints the corner of the page back in the face colour before the fold is drawn. It is
         // paint and not a hole, so it also covers anything an earlier word put there.
         c.fill(10, 1, 12, 3, kFace);
         c.poly({{9, 1}, {12, 4}, {9, 4}}, kInk);
       }},
      {"folder",
       [](Canvas& c) {
         c.box(1, 3, 6, 5, kYellow, kBrown);
         c.box(1, 5, 14, 13, kYellow, kBrown);
       }},
      {"folderopen",
       [](Canvas& c) {
         c.box(1, 3, 6, 5, kYellow, kBrown);
         c.box(1, 5, 12, 13, kYellow, kBrown);
         c.poly({{3, 8}, {15, 8}, {12, 13}, {1, 13}}, kBrown);
       }},
      {"disk",
       [](Canvas& c) {
         c.box(2, 2, 13, 13, kBlue, kNavy);
         c.box(4, 2, 11, 6, kWhite, kNavy);
         c.fill(5, 9, 10, 13, kLight);
       }},
      {"printer",
       [](Canvas& c) {
         c.box(4, 1, 11, 6, kWhite, kInk);
         c.box(1, 6, 14, 11, kLight, kInk);
         // Last, so that the outgoing page lies over the lower edge of the body.
         c.box(4, 10, 11, 14, kWhite, kInk);
         c.px(12, 8, kGreen);
       }},
      {"plotter",
       [](Canvas& c) {
         c.box(1, 7, 14, 14, kWhite, kInk);
         c.fill(1, 4, 14, 5, kGrey);
         c.poly({{6, 3}, {9, 3}, {8, 9}, {7, 9}}, kBlue);
         c.line(9, 11, 13, 11, kBlue);
       }},
      {"door",
       [](Canvas& c) {
         c.box(2, 1, 9, 14, kBrown, kInk);
         c.px(8, 8, kYellow);
         c.arrow(6, 8, 14, 8, 0, kGreen);
       }},
      {"link",
       [](Canvas& c) {
         c.arc(5, 8, 4, 3, 0, 360, kNavy);
         c.arc(10, 8, 4, 3, 0, 360, kNavy);
       }},
      {"speaker",
       [](Canvas& c) {
         c.fill(1, 6, 3, 9, kInk);
         c.poly({{4, 6}, {8, 2}, {8, 13}, {4, 9}}, kInk);
         c.arc(8, 8, 3, 3, -50, 50, kBlue);
         c.arc(8, 8, 6, 6, -50, 50, kBlue);
       }},
      {"house",
       [](Canvas& c) {
         // Left open, so no red line runs along the bottom of the roof.
         c.poly({{1, 8}, {8, 1}, {15, 8}}, kRed, false);
         c.box(3, 8, 12, 14, kWhite, kInk);
         c.fill(7, 10, 9, 14, kBrown);
       }},
      {"flag",
       [](Canvas& c) {
         c.line(3, 1, 3, 14, kInk);
         c.fill(4, 2, 12, 7, kRed);
         c.line(1, 14, 6, 14, kInk);
       }},
      {"clock",
       [](Canvas& c) {
         c.disc(8, 8, 6, kWhite);
         c.circle(8, 8, 6, kInk);
         c.line(8, 8, 8, 4, kInk);
         c.line(8, 8, 11, 9, kInk);
       }},
      // Arrows and edits.
      {"arrowl", [](Canvas& c) { c.arrow(14, 8, 2, 8, 2, kGreen); }},
      {"arrowr", [](Canvas& c) { c.arrow(1, 8, 13, 8, 0, kGreen); }},
      {"arrowu", [](Canvas& c) { c.arrow(8, 14, 8, 2, 3, kGreen); }},
      {"arrowd", [](Canvas& c) { c.arrow(8, 1, 8, 13, 1, kGreen); }},
      {"undo",
       [](Canvas& c) {
         c.arc(8, 9, 5, 5, -60, 180, kBlue);
         // The arc ends at 180 degrees, on (3, 9). A tip at (3, 11) puts the widest bar of the
         // head on row 9, so the head grows out of the end of the arc.
         c.head(3, 11, 1, kBlue);
       }},
      {"redo",
       [](Canvas& c) {
         // The mirror image of undo about column 8: -60 to 180 becomes 0 to 240, and the head
         // moves from column 3 to column 13.
         c.arc(8, 9, 5, 5, 0, 240, kBlue);
         c.head(13, 11, 1, kBlue);
       }},
      {"cross",
       [](Canvas& c) {
         // The second pass, one column to the right, makes the strokes two pixels wide.
         for (int d = 0; d < 2; ++d) {
           c.line(3 + d, 3, 12 + d, 12, kRed);
           c.line(12 + d, 3, 3 + d, 12, kRed);
         }
       }},
      {"pencil",
       [](Canvas& c) {
         // Three yellow strokes side by side, ending at (12, 3), (13, 4) and (14, 5). The ink line
         // comes after them so that it stays visible on top.
         for (int d = 0; d < 3; ++d) c.line(5 + d, 12, 13 + d - 1, 4 - 1 + d, kYellow);
         c.line(5, 12, 13, 4, kInk);
         c.line(3, 14, 5, 12, kInk);
       }},
      {"move",
       [](Canvas& c) {
         c.rect(1, 9, 6, 14, kGrey);
         c.box(9, 1, 14, 6, kSky, kInk);
         c.arrow(5, 10, 9, 6, 0, kGreen);
       }},
      {"pan",
       [](Canvas& c) {
         c.arrow(8, 8, 8, 1, 3, kGreen);
         c.arrow(8, 8, 8, 14, 1, kGreen);
         c.arrow(8, 8, 1, 8, 2, kGreen);
         c.arrow(8, 8, 14, 8, 0, kGreen);
       }},
      {"rotate",
       [](Canvas& c) {
         c.arc(8, 8, 6, 6, 0, 270, kBlue);
         // Sits where the arc begins, at 0 degrees, and points up because the arc leaves that
         // point counter-clockwise.
         c.head(14, 8, 3, kBlue);
         c.px(8, 8, kInk);
       }},
      {"mirror",
       [](Canvas& c) {
         c.dashed(8, 0, 8, 15, kRed);
         // The two triangles are reflections about the dashed column 8, x becoming 16 - x: 6 goes
         // to 10 and 1 to 15. A change to one needs the same change in the other.
         c.poly({{6, 3}, {6, 12}, {1, 12}}, kInk);
         c.poly({{10, 3}, {10, 12}, {15, 12}}, kGrey);
       }},
      {"mirrorh",
       [](Canvas& c) {
         c.dashed(0, 8, 15, 8, kRed);
         c.poly({{3, 6}, {12, 6}, {12, 1}}, kInk);
         c.poly({{3, 10}, {12, 10}, {12, 15}}, kGrey);
       }},
      {"copy",
       [](Canvas& c) {
         c.box(1, 1, 9, 9, kWhite, kInk);
         c.box(6, 6, 14, 14, kSky, kInk);
       }},
      {"extrude",
       [](Canvas& c) {
         c.box(1, 6, 9, 14, kSky, kInk);
         c.dashed(6, 1, 14, 1, kInk);
         c.dashed(14, 1, 14, 9, kInk);
         c.arrow(9, 6, 13, 2, 3, kGreen);
       }},
      {"offset",
       [](Canvas& c) {
         // Both arcs share the centre (14, 14), so their distance is 11 - 7 = 4 pixels all along.
         c.arc(14, 14, 11, 11, 90, 180, kInk);
         c.arc(14, 14, 7, 7, 90, 180, kBlue);
       }},
      {"offsetcurve",
       [](Canvas& c) {
         c.poly({{1, 12}, {5, 5}, {10, 9}, {14, 2}}, kInk, false);
         c.poly({{1, 15}, {5, 9}, {10, 13}, {15, 6}}, kBlue, false);
       }},
      {"fillet",
       [](Canvas& c) {
         c.line(3, 14, 3, 8, kInk);
         // Centre (8, 8) and radius 5 make the arc run from (8, 3) to (3, 8), exactly the ends of
         // the two straight lines.
         c.arc(8, 8, 5, 5, 90, 180, kBlue);
         c.line(8, 3, 14, 3, kInk);
       }},
      {"chamfer",
       [](Canvas& c) {
         c.line(3, 14, 3, 8, kInk);
         c.line(3, 8, 8, 3, kBlue);
         c.line(8, 3, 14, 3, kInk);
       }},
      {"scallop",
       [](Canvas& c) {
         for (int k = 0; k < 3; ++k) c.arc(3 + 5 * k, 10, 2.5, 3, 0, 180, kBlue);
         c.line(0, 10, 15, 10, kGrey);
       }},
      {"chop",
       [](Canvas& c) {
         c.line(1, 8, 6, 8, kInk);
         c.line(10, 8, 14, 8, kInk);
         c.line(6, 3, 10, 13, kRed);
         c.line(10, 3, 6, 13, kRed);
       }},
      {"scale",
       [](Canvas& c) {
         c.rect(1, 1, 14, 14, kGrey);
         c.box(1, 9, 6, 14, kSky, kInk);
         c.arrow(6, 9, 12, 3, 0, kGreen);
       }},
      {"zzero",
       [](Canvas& c) {
         c.text(1, 3, "Z", kInk, 2);
         c.text(9, 5, "0", kRed);
         c.line(9, 12, 14, 12, kRed);
       }},
      // Points and lines.
      {"point",
       [](Canvas& c) {
         c.line(4, 4, 11, 11, kInk);
         c.line(11, 4, 4, 11, kInk);
       }},
      {"dot", [](Canvas& c) { c.fill(7, 7, 8, 8, kRed); }},
      {"line", [](Canvas& c) { c.line(2, 13, 13, 2, kInk); }},
      {"hline", [](Canvas& c) { c.line(1, 12, 14, 12, kInk); }},
      {"rectangle", [](Canvas& c) { c.rect(2, 4, 13, 11, kInk); }},
      {"parallel",
       [](Canvas& c) {
         c.line(1, 10, 10, 1, kInk);
         c.line(5, 14, 14, 5, kBlue);
       }},
      {"perpendicular",
       [](Canvas& c) {
         c.line(1, 13, 14, 13, kInk);
         c.line(7, 13, 7, 1, kBlue);
         c.rect(7, 10, 10, 13, kInk);
       }},
      {"tangent",
       [](Canvas& c) {
         c.circle(8, 10, 4, kInk);
         // Row 6 is the top of the circle, 10 - 4, so the line touches it without cutting through.
         c.line(1, 6, 15, 6, kBlue);
       }},
      {"tangent2",
       [](Canvas& c) {
         c.circle(4, 10, 3, kInk);
         c.circle(11, 10, 3, kInk);
         c.line(0, 6, 15, 6, kBlue);
       }},
      {"bisect",
       [](Canvas& c) {
         c.line(1, 14, 14, 14, kInk);
         c.line(1, 14, 8, 1, kInk);
         c.dashed(1, 14, 14, 5, kBlue);
       }},
      {"angle",
       [](Canvas& c) {
         c.line(1, 14, 14, 14, kInk);
         c.line(1, 14, 11, 2, kInk);
         // The slanted line rises 12 over 10 columns, about 50 degrees, so the arc ends on it.
         c.arc(1, 14, 7, 7, 0, 50, kBlue);
       }},
      {"trim",
       [](Canvas& c) {
         c.line(9, 1, 9, 14, kGrey);
         c.line(1, 8, 9, 8, kInk);
         c.dashed(10, 8, 15, 8, kRed);
       }},
      {"extend",
       [](Canvas& c) {
         c.line(13, 1, 13, 14, kGrey);
         c.line(1, 8, 6, 8, kInk);
         c.dashed(7, 8, 12, 8, kBlue);
         c.head(12, 8, 0, kBlue);
       }},
      {"gap",
       [](Canvas& c) {
         c.line(1, 8, 5, 8, kInk);
         c.line(10, 8, 14, 8, kInk);
         c.px(7, 7, kRed);
         c.px(8, 9, kRed);
       }},
      {"swap",
       [](Canvas& c) {
         c.arrow(2, 5, 13, 5, 0, kGreen);
         c.arrow(13, 11, 2, 11, 2, kGreen);
       }},
      {"stretch",
       [](Canvas& c) {
         c.line(1, 12, 6, 12, kInk);
         c.dashed(6, 12, 14, 12, kBlue);
         c.arrow(6, 7, 14, 7, 0, kGreen);
       }},
      {"merge",
       [](Canvas& c) {
         c.line(1, 4, 7, 8, kInk);
         c.line(1, 12, 7, 8, kInk);
         c.line(7, 8, 14, 8, kBlue);
       }},
      {"align",
       [](Canvas& c) {
         c.dashed(2, 0, 2, 15, kRed);
         c.line(2, 3, 12, 3, kInk);
         c.line(2, 8, 14, 8, kInk);
         c.line(2, 13, 9, 13, kInk);
       }},
      // Curves.
      {"curve",
       [](Canvas& c) {
         // One full sine wave over columns 1 to 15, with crest and trough at rows 3 and 13. Each
         // piece ends at the height computed for x + 1, which is the start of the next piece, so
         // the curve has no breaks.
         for (int x = 1; x < 15; ++x)
           c.line(x, 8 - static_cast<int>(std::lround(5 * std::sin((x - 1) * kPi / 7))), x + 1,
                  8 - static_cast<int>(std::lround(5 * std::sin(x * kPi / 7))), kInk);
       }},
      {"controls",
       [](Canvas& c) {
         c.poly({{1, 13}, {4, 2}, {11, 2}, {14, 13}}, kGrey, false);
         // The first pair is spelled out because the loop takes its element type from it; the bare
         // braces that follow are converted to that type. Each marker is a 3 x 3 square around its
         // point.
         for (auto [x, y] : {std::pair{1, 13}, {4, 2}, {11, 2}, {14, 13}})
           c.fill(x - 1, y - 1, x + 1, y + 1, kRed);
       }},
      {"bow",
       [](Canvas& c) {
         c.arc(8, 14, 6.5, 9, 0, 180, kBlue);
       }},
      {"closedcurve", [](Canvas& c) { c.arc(8, 8, 6, 5, 0, 360, kBlue); }},
      {"polyline", [](Canvas& c) { c.poly({{1, 13}, {4, 3}, {8, 11}, {11, 2}, {14, 9}}, kInk, false); }},
      {"helix",
       [](Canvas& c) {
         for (int k = 0; k < 4; ++k) c.arc(3 + 3 * k, 8, 2.5, 5, 0, 360, kInk);
       }},
      {"transition",
       [](Canvas& c) {
         c.line(1, 13, 6, 13, kInk);
         c.arc(6, 4, 9, 9, 270, 330, kBlue);
         c.line(13, 8, 13, 1, kInk);
       }},
      {"trace",
       [](Canvas& c) {
         c.dashed(1, 13, 14, 13, kGrey);
         c.dashed(14, 13, 14, 2, kGrey);
         c.poly({{1, 10}, {11, 10}, {11, 2}}, kBlue, false);
       }},
      // Circles and arcs.
      {"circle", [](Canvas& c) { c.circle(8, 8, 6, kInk); }},
      {"centre",
       [](Canvas& c) {
         c.line(6, 8, 10, 8, kRed);
         c.line(8, 6, 8, 10, kRed);
       }},
      {"radius", [](Canvas& c) { c.line(8, 8, 13, 5, kRed); }},
      {"diameter", [](Canvas& c) { c.line(2, 8, 14, 8, kRed); }},
      {"arc", [](Canvas& c) { c.arc(8, 11, 6, 6, 0, 180, kInk); }},
      {"semicircle",
       [](Canvas& c) {
         c.arc(8, 11, 6, 6, 0, 180, kInk);
         c.dashed(2, 11, 14, 11, kGrey);
       }},
      {"ellipse", [](Canvas& c) { c.arc(8, 8, 7, 4, 0, 360, kInk); }},
      {"polygon",
       [](Canvas& c) { c.poly({{4, 2}, {11, 2}, {14, 8}, {11, 14}, {4, 14}, {1, 8}}, kInk); }},
      {"erase",
       [](Canvas& c) {
         c.box(8, 9, 14, 13, kWhite, kRed);
         c.line(9, 9, 12, 6, kRed);
         c.line(14, 9, 15, 8, kRed);
       }},
      {"points3",
       [](Canvas& c) {
         for (auto [x, y] : {std::pair{2, 8}, {8, 2}, {14, 8}}) c.fill(x - 1, y - 1, x + 1, y + 1, kRed);
       }},
      {"points2",
       [](Canvas& c) {
         for (auto [x, y] : {std::pair{3, 5}, {13, 5}}) c.fill(x - 1, y - 1, x + 1, y + 1, kRed);
       }},
      {"lines2",
       [](Canvas& c) {
         c.line(0, 2, 15, 2, kGrey);
         c.line(0, 14, 15, 14, kGrey);
       }},
      {"lines3",
       [](Canvas& c) {
         c.line(0, 1, 15, 1, kGrey);
         c.line(0, 15, 15, 15, kGrey);
         c.line(1, 0, 1, 15, kGrey);
       }},
      // Planes and solids.
      {"plane",
       [](Canvas& c) {
         // Each row is ten pixels long and moves right by one for every two rows upwards: row 12
         // covers columns 1 to 10, row 4 covers 5 to 14. The outline follows, so the fill cannot
         // hide it.
         for (int y = 4; y <= 12; ++y) c.line(1 + (12 - y) / 2, y, 10 + (12 - y) / 2, y, kSky);
         c.poly({{1, 12}, {10, 12}, {14, 4}, {5, 4}}, kInk);
       }},
      {"cuboid", [](Canvas& c) { cube(c, kInk, false, kFace); }},
      {"prism",
       [](Canvas& c) {
         c.poly({{1, 13}, {5, 5}, {9, 13}}, kInk);
         c.poly({{5, 5}, {11, 2}, {15, 10}, {9, 13}}, kInk, false);
       }},
      {"pyramid",
       [](Canvas& c) {
         c.poly({{1, 12}, {10, 14}, {14, 9}, {8, 1}}, kInk);
         c.line(8, 1, 10, 14, kInk);
       }},
      {"cone",
       [](Canvas& c) {
         c.arc(8, 12, 6, 2, 0, 360, kInk);
         c.line(2, 12, 8, 1, kInk);
         c.line(14, 12, 8, 1, kInk);
       }},
      {"torus",
       [](Canvas& c) {
         c.arc(8, 8, 7, 5, 0, 360, kInk);
         c.arc(8, 8, 3, 1.5, 0, 360, kInk);
       }},
      {"pipe",
       [](Canvas& c) {
         c.arc(3, 8, 2, 5, 0, 360, kInk);
         c.line(3, 3, 13, 3, kInk);
         c.line(3, 13, 13, 13, kInk);
         c.arc(13, 8, 2, 5, -90, 90, kInk);
       }},
      {"surface",
       [](Canvas& c) {
         for (int k = 0; k < 4; ++k) c.arc(8, 14 - 3 * k, 7, 3, 0, 180, kBlue);
       }},
      {"hatch",
       [](Canvas& c) {
         c.rect(1, 1, 14, 14, kInk);
         // Rising diagonals cut to the frame by min and max. k = 4 runs from (1, 3) to (3, 1), and
         // k = 24 from (11, 14) to (14, 11). The ends lie on the frame and recolour it there.
         for (int k = 4; k < 28; k += 4) c.line(std::max(1, k - 13), std::min(14, k - 1), std::min(14, k - 1), std::max(1, k - 13), kBlue);
       }},
      {"solidfill", [](Canvas& c) { c.box(1, 1, 14, 14, kBlue, kInk); }},
      {"unpack",
       [](Canvas& c) {
         c.rect(1, 1, 8, 8, kInk);
         c.arrow(8, 8, 14, 14, 0, kGreen);
       }},
      {"extract",
       [](Canvas& c) {
         c.rect(1, 1, 14, 14, kGrey);
         c.arrow(8, 12, 8, 3, 3, kGreen);
       }},
      // Symbols, pictures, dimensions.
      {"star",
       [](Canvas& c) {
         c.poly({{8, 1}, {10, 6}, {15, 6}, {11, 9}, {13, 14}, {8, 11}, {3, 14}, {5, 9}, {1, 6}, {6, 6}},
                kNavy);
       }},
      {"keyboard",
       [](Canvas& c) {
         c.box(1, 4, 14, 12, kLight, kInk);
         for (int y = 6; y <= 8; y += 2)
           for (int x = 3; x <= 12; x += 2) c.px(x, y, kInk);
         c.line(4, 10, 11, 10, kInk);
       }},
      {"picture",
       [](Canvas& c) {
         c.box(1, 2, 14, 13, kSky, kInk);
         c.poly({{2, 12}, {6, 6}, {9, 10}, {11, 8}, {13, 12}}, kGreen, false);
         c.fill(10, 4, 11, 5, kYellow);
       }},
      {"dimension",
       [](Canvas& c) {
         c.line(1, 4, 1, 14, kInk);
         c.line(14, 4, 14, 14, kInk);
         c.line(2, 9, 13, 9, kBlue);
         // The tips at columns 2 and 13 stop right beside the extension lines in columns 1 and 14.
         c.head(2, 9, 2, kBlue);
         c.head(13, 9, 0, kBlue);
       }},
      {"dimangle",
       [](Canvas& c) {
         c.line(1, 14, 14, 14, kInk);
         c.line(1, 14, 8, 2, kInk);
         c.arc(1, 14, 10, 10, 5, 55, kBlue);
         // At 5 degrees the arc starts on (11, 13), which is where the tip is placed.
         c.head(11, 13, 1, kBlue);
       }},
      {"dimradius",
       [](Canvas& c) {
         c.circle(8, 8, 6, kInk);
         c.arrow(8, 8, 12, 4, 3, kBlue);
       }},
      {"area",
       [](Canvas& c) {
         c.poly({{1, 12}, {4, 3}, {13, 1}, {14, 12}}, kInk);
         c.fill(5, 6, 10, 9, kSky);
       }},
      {"compass",
       [](Canvas& c) {
         c.circle(8, 8, 6, kGrey);
         c.arrow(8, 14, 8, 2, 3, kRed);
         c.text(10, 1, "N", kInk);
       }},
      // Views.
      {"magnifier",
       [](Canvas& c) {
         // The white lens comes before its rim. It also hides whatever was drawn there earlier, so
         // a sign meant to appear in the lens has to follow this word in the recipe.
         c.disc(6, 6, 4.5, kWhite);
         c.circle(6, 6, 4.5, kInk);
         for (int d = 0; d < 2; ++d) c.line(9 + d, 10, 14 + d - 1, 15, kBrown);
       }},
      {"plus",
       [](Canvas& c) {
         // Centred on (6, 6), like the lens of the magnifier, so it lands in the middle of it. The
         // minus is the same horizontal stroke.
         c.line(4, 6, 8, 6, kInk);
         c.line(6, 4, 6, 8, kInk);
       }},
      {"minus", [](Canvas& c) { c.line(4, 6, 8, 6, kInk); }},
      {"fit",
       [](Canvas& c) {
         c.rect(1, 1, 14, 14, kInk);
         c.arrow(7, 7, 3, 3, 2, kGreen);
         c.arrow(8, 8, 12, 12, 0, kGreen);
       }},
      {"eye",
       [](Canvas& c) {
         // The two arcs have their centres below and above the eye, and the angles are chosen so
         // that they meet at (2, 8) and (14, 8).
         c.arc(8, 12, 7, 7, 35, 145, kInk);
         c.arc(8, 4, 7, 7, 215, 325, kInk);
         c.disc(8, 8, 2, kBlue);
       }},
      {"arrowkeys",
       [](Canvas& c) {
         for (auto [x, y] : {std::pair{6, 1}, {1, 8}, {6, 8}, {11, 8}}) c.rect(x, y, x + 4, y + 5, kInk);
         c.head(8, 3, 3, kInk);
       }},
      {"grid",
       [](Canvas& c) {
         for (int y = 2; y < 16; y += 4)
           for (int x = 2; x < 16; x += 4) c.px(x, y, kInk);
       }},
      {"swatches",
       [](Canvas& c) {
         c.box(1, 1, 7, 7, kRed, kInk);
         c.box(8, 1, 14, 7, kGreen, kInk);
         c.box(1, 8, 7, 14, kBlue, kInk);
         c.box(8, 8, 14, 14, kYellow, kInk);
       }},
      {"list",
       [](Canvas& c) {
         c.box(2, 1, 13, 14, kWhite, kInk);
         for (int y = 4; y <= 11; y += 3) {
           c.px(4, y, kInk);
           c.line(6, y, 11, y, kGrey);
         }
       }},
      {"gear",
       [](Canvas& c) {
         c.disc(8, 8, 5, kGrey);
         // Eight teeth at steps of 45 degrees. Each is a 2 x 2 block whose lower right pixel is
         // the rounded point on radius 6, so the first one covers columns 13 to 14 and rows 7 to
         // 8.
         for (int k = 0; k < 8; ++k) {
           const double a = k * kPi / 4;
           const int x = static_cast<int>(std::lround(8 + 6 * std::cos(a)));
           const int y = static_cast<int>(std::lround(8 - 6 * std::sin(a)));
           c.fill(x - 1, y - 1, x, y, kGrey);
         }
         // The hub is painted in the face colour after the body. It looks like a hole but also
         // covers earlier glyphs.
         c.disc(8, 8, 2, kFace);
       }},
      {"textpage",
       [](Canvas& c) {
         c.box(1, 1, 14, 14, kWhite, kInk);
         c.text(3, 3, "A", kNavy, 2);
       }},
      {"axes",
       [](Canvas& c) {
         c.arrow(3, 12, 14, 12, 0, kRed);
         c.arrow(3, 12, 3, 1, 3, kGreen);
         c.line(3, 12, 0, 15, kBlue);
       }},
      {"play", [](Canvas& c) {
         // Upright lines that shrink toward the right: column 2 spans rows 1 to 11, column 6 rows
         // 3 to 9, and column 10 only row 6, the point of the triangle.
         for (int x = 2; x <= 10; ++x) c.line(x, 1 + (x - 2) * 5 / 8, x, 11 - (x - 2) * 5 / 8, kGreen);
       }},
      {"layers",
       [](Canvas& c) {
         for (int k = 2; k >= 0; --k) {
           const int y = 3 + 4 * k;
           c.poly({{1, y + 2}, {8, y - 1}, {15, y + 2}, {8, y + 5}}, kInk);
         }
       }},
      {"sliders",
       [](Canvas& c) {
         for (int k = 0; k < 3; ++k) {
           c.line(1, 3 + 5 * k, 14, 3 + 5 * k, kGrey);
           c.fill(3 + 4 * k, 2 + 5 * k, 5 + 4 * k, 4 + 5 * k, kBlue);
         }
       }},
      {"window", [](Canvas& c) { window(c); }},
      {"barleft", [](Canvas& c) { c.fill(2, 5, 4, 12, kGrey); }},
      {"bartop", [](Canvas& c) { c.fill(2, 5, 13, 6, kGrey); }},
      {"barbottom", [](Canvas& c) { c.fill(2, 11, 13, 12, kGrey); }},
      {"buttons",
       [](Canvas& c) {
         for (int y = 1; y <= 9; y += 8)
           for (int x = 1; x <= 9; x += 8) c.box(x, y, x + 5, y + 5, kLight, kInk);
       }},
      {"lock",
       [](Canvas& c) {
         c.arc(8, 7, 3, 4, 0, 180, kInk);
         // Drawn after the shackle, whose ends at (5, 7) and (11, 7) fall on the upper edge of the
         // body.
         c.box(4, 7, 12, 14, kYellow, kInk);
       }},
      {"bulb",
       [](Canvas& c) {
         c.disc(8, 6, 4.5, kYellow);
         c.circle(8, 6, 4.5, kInk);
         c.fill(6, 11, 10, 14, kGrey);
       }},
      {"bigt", [](Canvas& c) { c.text(2, 2, "T", kInk, 3); }},
      {"refresh",
       [](Canvas& c) {
         c.arc(8, 8, 6, 6, 20, 160, kBlue);
         // The first arc ends at 160 degrees on (2, 6) and the second at 340 degrees on (14, 10).
         // The heads sit on those ends and point on in the counter-clockwise direction.
         c.head(2, 6, 1, kBlue);
         c.arc(8, 8, 6, 6, 200, 340, kBlue);
         c.head(14, 10, 3, kBlue);
       }},
      {"wirecube", [](Canvas& c) { cube(c, kInk, true, kFace); }},
      {"shadedcube", [](Canvas& c) { cube(c, kInk, false, kSky); }},
      {"aeroplane",
       [](Canvas& c) {
         c.line(1, 8, 14, 8, kInk);
         c.poly({{6, 8}, {9, 2}, {10, 2}, {9, 8}}, kInk);
         c.poly({{6, 8}, {9, 14}, {10, 14}, {9, 8}}, kInk);
         c.line(2, 6, 2, 10, kInk);
       }},
      {"feet",
       [](Canvas& c) {
         c.arc(5, 10, 2, 3, 0, 360, kBrown);
         c.arc(11, 5, 2, 3, 0, 360, kBrown);
       }},
      {"parts",
       [](Canvas& c) {
         c.box(1, 6, 7, 12, kSky, kInk);
         c.box(9, 2, 14, 7, kYellow, kInk);
         c.arrow(7, 9, 12, 9, 0, kGreen);
       }},
      {"question", [](Canvas& c) { c.text(3, 1, "?", kNavy, 3); }},
      {"help",
       [](Canvas& c) {
         c.disc(8, 8, 7, kBlue);
         c.text(6, 3, "?", kWhite, 2);
       }},
      {"ruler",
       [](Canvas& c) {
         c.box(0, 9, 15, 14, kYellow, kInk);
         for (int x = 2; x < 15; x += 3) c.line(x, 9, x, 11, kInk);
       }},
      {"ortho",
       [](Canvas& c) {
         c.line(2, 13, 14, 13, kInk);
         c.line(2, 13, 2, 1, kInk);
         c.rect(2, 10, 5, 13, kBlue);
       }},
      // Small marks over a glyph.
      {"zmark", [](Canvas& c) { c.poly({{11, 1}, {14, 1}, {14, 4}}, kRed); }},
      {"delmark",
       [](Canvas& c) {
         // Two crosses one column apart give a stroke two pixels wide. This corner is also where a
         // "t:" label puts its patch, so with both in one recipe the later word covers the earlier
         // one.
         c.line(10, 10, 14, 14, kRed);
         c.line(14, 10, 10, 14, kRed);
         c.line(11, 10, 15, 14, kRed);
         c.line(15, 10, 11, 14, kRed);
       }},
      {"addmark",
       [](Canvas& c) {
         c.fill(9, 12, 15, 13, kGreen);
         c.fill(11, 10, 12, 15, kGreen);
       }},
      {"chgmark",
       [](Canvas& c) {
         c.line(9, 15, 15, 9, kBrown);
         c.line(10, 15, 15, 10, kYellow);
       }},
      {"onoff",
       [](Canvas& c) {
         c.box(9, 10, 15, 14, kWhite, kInk);
         c.fill(12, 11, 14, 13, kGreen);
       }},
  };
  return kGlyphs;
}

}  // namespace

// An empty recipe succeeds and leaves a plain face. For "sheet t:A" the sheet is drawn first, then
// a white patch over columns 11 to 15 and rows 9 to 15 with the letter starting at (12, 10).
bool drawRecipe(const std::string& recipe, pl::Surface& canvas, std::string& error) {
  // Replaces whatever the caller passed in, size included, so a surface can be reused without
  // traces of the former picture.
  canvas = pl::Surface(kSide, kSide, kFace);
  Canvas c{canvas};
  std::istringstream words(recipe);
  std::string word;
  // The stream splits at any whitespace and skips runs of it, which is why a label text cannot
  // contain a blank.
  while (words >> word) {
    // rfind with position 0 can match only at the very start, which makes it a prefix test. It
    // comes before the lookup, so label words are not taken for unknown glyphs.
    if (word.rfind("t:", 0) == 0 || word.rfind("u:", 0) == 0) {
      label(c, word.substr(2), word[0] == 'u');
      continue;
    }
    auto it = vocabulary().find(word);
    if (it == vocabulary().end()) {
      // Stops at the first unknown word. The canvas keeps what the words before it drew, so a
      // caller should not use the picture after a false result. On success error is left
      // untouched.
      error = word;
      return false;
    }
    it->second(c);
  }
  return true;
}

}  // namespace glyphs
