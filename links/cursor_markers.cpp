// Cursor markers at world points in every viewport, the link cursor, the
// mouse pictogram and temporary symbols, and the drawing window's size in
// world units.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "base/fixed_text.h"
#include "database/journal.h"
#include "database/point_store.h"
#include "display/entity_drawing.h"
#include "files/drawing_mark.h"
#include "geometry/view_points.h"
#include "graphics/device_primitives.h"
#include "graphics/model_drawing.h"
#include "graphics/point_markers.h"
#include "graphics/viewport_walk.h"
#include "graphics/world_coordinates.h"
#include "links/cursor_marker.h"
#include "links/cursor_marker_state.h"
#include "links/link_zoom.h"
#include "links/presentation_settings.h"
#include "links/slideshow_state.h"
#include "symbols/symbol_record_store.h"

namespace {

using namespace yv::cursor_marker;

constexpr int kSolidFill = 1;
constexpr int kReferenceCode = 998;
constexpr int kNewUnjournalled = -1;
constexpr int kViewPointMark = 5;
constexpr double kDefaultHandFactor = 15.0;
const char* const kBackButtonSymbol = "LINK_SYM|MOUSE_B2";

// The hand outline in marker units, fingertip at (0, 0), y upwards.
constexpr std::array<int, 29> kHandX = {0,  2,  2,  4,  4, 7, 7,  9,  9,  12, 12, 14, 14, 17, 18,
                                        18, 18, 16, 16, 0, 0, -5, -9, -9, -6, -3, -2, -2, 0};
constexpr std::array<int, 29> kHandY = {0,   -1,  -23, -23, -13, -13, -23, -23, -14, -14,
                                        -23, -23, -14, -16, -22, -25, -38, -43, -50, -50,
                                        -42, -35, -28, -17, -17, -25, -25, -2,  0};

// The mouse body outline in pixels from its point, closed.
constexpr std::array<std::array<int, 2>, 13> kMouseBody = {{{-12, 3},
                                                            {12, 3},
                                                            {15, 1},
                                                            {17, -2},
                                                            {17, -22},
                                                            {10, -37},
                                                            {5, -42},
                                                            {-5, -42},
                                                            {-10, -37},
                                                            {-17, -22},
                                                            {-17, -2},
                                                            {-15, 1},
                                                            {-12, 3}}};
// Left edges from the mouse's point. With the width added the buttons span -13 to -7, -3 to 3 and
// 7 to 13, which keeps them inside the body's 17 pixels on either side.
constexpr std::array<int, 3> kButtonLeft = {-13, -3, 7};  // each 6 pixels wide
constexpr int kButtonTop = -3, kButtonBottom = -18;

// The letters of TERMINATE as strokes on a grid 5 wide and 8 high (from
// y = -10 to -2), placed at their left edges; no stroke starts on a pixel
// another has drawn, which exclusive-or would clear.
struct Stroke {
  int x1, y1, x2, y2;
};
// One letter: its left edge from the mouse's point and its strokes. Only the first `count` strokes
// are meant; the rest of the array stays zero and must not be drawn.
struct Letter {
  int left;
  std::array<Stroke, 4> strokes;
  int count;
};
constexpr Stroke kT[] = {{0, 8, 5, 8}, {2, 7, 2, 0}};
constexpr Stroke kE[] = {{5, 8, 0, 8}, {0, 8, 0, 0}, {0, 0, 5, 0}, {1, 4, 4, 4}};
constexpr Stroke kR[] = {{0, 0, 0, 8}, {0, 8, 5, 6}, {5, 6, 1, 4}, {1, 4, 5, 0}};
constexpr Stroke kM[] = {{0, 0, 0, 8}, {0, 8, 2, 4}, {2, 4, 5, 8}, {5, 8, 5, 0}};
constexpr Stroke kI[] = {{0, 0, 0, 8}};
constexpr Stroke kN[] = {{0, 0, 0, 8}, {0, 8, 5, 0}, {5, 0, 5, 8}};
constexpr Stroke kA[] = {{0, 0, 2, 8}, {2, 8, 5, 0}, {1, 4, 4, 4}};
// Takes the stroke count from the array's size, so the two cannot disagree. A letter of five
// strokes would index past the array and stop the constant table below from compiling.
template <std::size_t N>
constexpr Letter letter(int left, const Stroke (&s)[N]) {
  Letter l{left, {}, static_cast<int>(N)};
  for (std::size_t i = 0; i < N; ++i) l.strokes[i] = s[i];
  return l;
}
constexpr std::array<Letter, 9> kTerminateLetters = {
    letter(23, kT), letter(30, kE), letter(37, kR), letter(44, kM), letter(51, kI),
    letter(54, kN), letter(61, kA), letter(68, kT), letter(75, kE)};
constexpr int kLetterBase = -10;

// The pressed button, filled row by row with the pictogram's own lines: a
// polygon fill takes the fill colour, which in the marker pen may be the
// one colour exclusive-or leaves unchanged.
void fillBox(int x1, int y1, int x2, int y2) {
  // Both end rows are included: a button from -18 to -3 takes 16 lines.
  for (int y = y1; y <= y2; ++y) draw_line_dev(x1, y, x2 + 1, y);
}

// The array is a ring: the slot is the count so far modulo 16, taken before the count goes up. The
// 17th marker (count 16) lands in slot 0 and replaces the oldest.
void remember(double x, double y, double z, int pen, int kind) {
  Cursor_Marker_State_Record& s = Cursor_Marker_State;
  s.recent[static_cast<std::size_t>(s.shownCount) % s.recent.size()] = {x, y, z, pen, kind};
  ++s.shownCount;
}

// The hand's size is the window height divided by this, so zero or a negative setting must not get
// through; the default stands in for it.
double handFactor() {
  const double f = Slideshow_Presentation.handFactor;
  return f > 0.0 ? f : kDefaultHandFactor;
}

// The comparison is exact, case included: "Hand" would be drawn as a symbol of that name, not as
// the outline.
bool isHandOutline(const std::string& name) {
  const std::string used = yv::usedText(name);
  return used == "HAND";
}

}  // namespace

// The marker is remembered once, ahead of the viewport walk, so it is kept even when the point
// lies outside every viewport and nothing is drawn.
void Show_Cursor_Marker(double x, double y, double z, int pen, int kind) {
  remember(x, y, z, pen, kind);
  yv::forEachDrawingViewport([&](int, int area) {
    double dx = 0.0, dy = 0.0;
    Model_To_Device(x, y, z, dx, dy);
    int w = 0, h = 0;
    // The size bounds the test below, edges included: with w = 800 a point at 800.0 is still drawn
    // and one at 800.5 is not.
    yv::outputAreaSize(area, w, h);
    // A point outside the viewport shows nothing there.
    if (dx >= 0.0 && dx <= w && dy >= 0.0 && dy <= h)
      Draw_Playback_Marker(Nearest_Int(dx), Nearest_Int(dy), pen, kind);
  });
}

// Takes two opposite window corners, (w, h) and (0, 0), back to model space and subtracts the
// second from the first. The results are differences along the model axes and keep their sign.
void Window_Size_World(double& width, double& height, double& depth) {
  int w = 0, h = 0;
  Get_View_Rect(w, h);
  double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
  Device_To_World(w, h, x1, y1);
  View_Point_To_Model(x1, y1, z1);
  Device_To_World(0, 0, x2, y2);
  View_Point_To_Model(x2, y2, z2);
  width = x1 - x2;
  height = y1 - y2;
  depth = z1 - z2;
}

// With a window 800 wide, a point at device x 200 gives u = 0.25. Nothing is clamped: a point
// outside the window gives a fraction below 0 or above 1. A window without width or height gives 0
// instead of a division by zero.
void Point_Window_Fraction(double x, double y, double z, double& u, double& v) {
  int w = 0, h = 0;
  Get_View_Rect(w, h);
  double dx = 0, dy = 0;
  Model_To_Device(x, y, z, dx, dy);
  u = w > 0 ? dx / w : 0.0;
  v = h > 0 ? dy / h : 0.0;
}

void Mark_View_Point(int point) {
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(point, x, y, z);
  // Only x and y go to the marking; z is fetched because the point lookup returns all three.
  Mark_Point_All_Views(kViewPointMark, x, y);
}

void Draw_Link_Cursor_Marker(int x, int y) {
  const Slideshow_Presentation_Record& p = Slideshow_Presentation;
  // A negative hand mode leaves the current colour as it is.
  if (p.handMode >= 0) Set_Colour_Number(p.handMode);
  std::string name = yv::usedText(p.handIcon);
  // The back button replaces whatever icon is set, and does so before the test for an empty name,
  // so it shows even when no hand icon is set.
  if (Link_Zoom_State() != 0 || Slideshow_State.backButtonMarker != 0) name = kBackButtonSymbol;
  if (name.empty()) return;
  if (isHandOutline(name)) {
    int w = 0, h = 0;
    Get_View_Rect(w, h);
    // The outline is 50 units high, so the hand becomes the window height divided by the factor: h
    // = 750 with factor 15 gives s = 1 and a hand 50 pixels high.
    const double s = h / handFactor() / 50.0;
    int xs[kHandX.size()], ys[kHandY.size()];
    for (std::size_t i = 0; i < kHandX.size(); ++i) {
      // The scaled offset is rounded before the point is added, so the fingertip, at offset 0,
      // falls exactly on (x, y) at every scale.
      xs[i] = static_cast<int>(std::lround(kHandX[i] * s)) + x;
      ys[i] = static_cast<int>(std::lround(kHandY[i] * s)) + y;
    }
    fill_polygon(static_cast<int>(kHandX.size()), xs, ys, kSolidFill);
    return;
  }
  double width = 0, height = 0, depth = 0;
  Window_Size_World(width, height, depth);
  // A symbol is sized in world units, not pixels: a window 300 units high with factor 15 gives a
  // height of 2.
  const double size = height / handFactor() / 10.0;
  double wx = 0, wy = 0, wz = 0;
  Device_To_World(x, y, wx, wy);
  View_Point_To_Model(wx, wy, wz);
  const double frame[3] = {0.0, 0.0, 0.0};
  Draw_Temporary_Symbol(name, wx, wy, wz, 0.0, size, 1.0, 0.0, frame);
}

void Draw_Mouse_Pictogram(int x, int y, int kind) {
  // The outline repeats its first point at the end, so 13 points give 12 sides and the loop stops
  // one short.
  for (std::size_t i = 0; i + 1 < kMouseBody.size(); ++i)
    draw_line_dev(x + kMouseBody[i][0], y + kMouseBody[i][1], x + kMouseBody[i + 1][0],
                  y + kMouseBody[i + 1][1]);
  // Kind 2 presses the middle button, 3 and above the right one, and everything else, zero and
  // negative kinds included, the left one.
  const int pressed = kind == 2 ? 2 : (kind >= kTerminate ? 3 : 1);
  for (int b = 1; b <= 3; ++b) {
    const int left = x + kButtonLeft[static_cast<std::size_t>(b - 1)], right = left + 6;
    if (b == pressed) {
      fillBox(left, y + kButtonBottom, right, y + kButtonTop);
    } else {
      draw_rect_dev(left, y + kButtonBottom, right, y + kButtonTop);
    }
  }
  if (kind < kTerminate) return;
  for (const Letter& l : kTerminateLetters) {
    for (int i = 0; i < l.count; ++i) {
      const Stroke& s = l.strokes[static_cast<std::size_t>(i)];
      // The grid's bottom lies 10 below the point: the bar of the first T runs from (x + 23, y -
      // 2) to (x + 28, y - 2).
      draw_line_dev(x + l.left + s.x1, y + kLetterBase + s.y1, x + l.left + s.x2,
                    y + kLetterBase + s.y2);
    }
  }
}

void Draw_Temporary_Symbol(const std::string& name, double x, double y, double z, double direction,
                           double height, double widthRatio, double slant, const double frame[3]) {
  const std::string used = yv::usedText(name);
  if (used.empty()) return;
  // A scratch record: placed, drawn and taken out again, unjournalled.
  Drawing_Mark_Record mark;
  // The mark must be set before the symbol is stored, since the removal below goes by it.
  Set_Drawing_Mark(mark);
  const int journalOff = Journal.off;
  Journal.off = 1;
  int n = 0;
  // Width ratio, height, slant and direction go in another order than this function receives them.
  // All are doubles, so the compiler would not notice a swap.
  Store_Symbol_Record(n, used, x, y, z, widthRatio, height, slant, direction, frame[1], frame[2],
                      -1, kReferenceCode, kNewUnjournalled, 0);
  if (n > 0) Draw_Symbol_Entity(n, 0);
  Remove_Entities_Since_Mark(mark);
  // Restored only after the removal, so that this is not journalled either, and to the value
  // found, so that a journal already off stays off.
  Journal.off = journalOff;
}
