// Terminated lines: both terminators are built in the plane of the line
// (the view plane or the dimension plane), may shorten or extend the line,
// and are drawn solid through the styled primitives.
#include "graphics/terminators.h"

#include <algorithm>
#include <cmath>

#include "attributes/session_flags.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/edit_permission.h"
#include "database/pens.h"
#include "database/utilities.h"
#include "display/capture_buffer.h"
#include "display/display_state.h"
#include "display/draw_switches.h"
#include "display/polygon_vertices.h"
#include "display/view_tables.h"
#include "display/view_transforms.h"
#include "exchange/dxf_export.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "graphics/device_output.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_moves.h"
#include "graphics/pen_state.h"
#include "graphics/plain_line.h"
#include "graphics/point_markers.h"
#include "graphics/styled_drawing.h"
#include "graphics/terminator_thickness.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"
#include "output/print_view.h"
#include "solids/model_output.h"
#include "symbols/dimension_defaults.h"

using namespace yv;
using namespace yv::terminator;

namespace {

// A point in the plane the terminators are built in: view plane, model plane z = 0 or dimension
// plane. viewPlaneTerminators and the dimension-pair flag tell which, so both must stay unchanged
// while a shape is drawn.
struct Point {
  double x, y;
};

// Open arrowhead half-widths by shape - 9 (below 1 the first entry).
constexpr double kHalfWidths[6] = {0.16667, 0.16667, 0.57735, 1.0, 1.732, 1.732};
// Size codes of the samples, by shape.
constexpr int kSampleCodes[kShapes + 1] = {0, 3, 12, 3, 2, 2, 3, 2, 1, -2, 3, 3, 3, 3, 2, 2};
constexpr double kTwoPi = 6.283185307179586;
constexpr int kMaxCircleSteps = 64;

bool viewPlane() { return Pen_State.viewPlaneTerminators != 0; }
bool dimensionPair() { return Transform_Flag(kDimensionPair) != 0; }
bool exporterRuns() { return Dxf_Output_State.running != 0; }
bool onScreen() { return Pen_Moves_State.diversion == 0; }

// Takes a built point back to model space. For a dimension pair drawTerminated brought the ends in
// through Apply_Transform_5, and this is the way out.
void outOfPlane(const Point& p, double& x, double& y, double& z) {
  x = p.x;
  y = p.y;
  z = 0.0;
  if (dimensionPair()) Apply_Transform_6(x, y, z);
}

// Starts a new stroke, while continueTo carries on from the pen. A shape must therefore begin with
// segment or moveTo before it uses continueTo.
void segment(const Point& a, const Point& b) {
  if (Model_Output_State.facetPass != 0 && Pen_Moves_State.solidText == 0) return;
  if (viewPlane() && Pen_Moves_State.solidText == 0) {
    Draw_Styled_Segment_2D(a.x, a.y, b.x, b.y);
    return;
  }
  double ax = 0, ay = 0, az = 0, bx = 0, by = 0, bz = 0;
  outOfPlane(a, ax, ay, az);
  outOfPlane(b, bx, by, bz);
  if (exporterRuns()) {
    Dxf_Out_Line(ax, ay, az, bx, by, bz);
    // The export keeps its own last point, marked as a 3D one, because this path returns without
    // moving the pen.
    Pen_Moves_State.exportPoint[0] = bx;
    Pen_Moves_State.exportPoint[1] = by;
    Pen_Moves_State.exportPoint[2] = bz;
    Pen_Moves_State.exportPointIs2D = 0;
    return;
  }
  Move_To_3D(ax, ay, az);
  Draw_To_3D(bx, by, bz);
}

void continueTo(const Point& p) {
  if (viewPlane()) {
    Draw_Line_Segment(p.x, p.y);
    return;
  }
  double x = 0, y = 0, z = 0;
  outOfPlane(p, x, y, z);
  Draw_To(x, y, z);
}

void moveTo(const Point& p) {
  if (viewPlane()) {
    Move_To(p.x, p.y);
    return;
  }
  double x = 0, y = 0, z = 0;
  outOfPlane(p, x, y, z);
  Move_To_XYZ(x, y, z);
}

// Fill polygons are held in view coordinates, so points of the other planes are projected first.
void polygonVertex(int& count, const Point& p) {
  double u = p.x, v = p.y;
  if (!viewPlane()) {
    double x = 0, y = 0, z = 0;
    outOfPlane(p, x, y, z);
    View_Project_Point(x, y, z, u, v);
  }
  int status = 0;
  Add_Polygon_Vertex(count, u, v, status);
}

// The line-style code of a terminator entry while one piece draws.
struct Terminator_Style {
  // The code is saved on construction and put back by the destructor, so the thickness lasts
  // exactly as long as the enclosing block. An entry outside the table or a thickness of 0 changes
  // nothing.
  int saved = Pen_State.lineStyleCode;
  bool changed = false;
  explicit Terminator_Style(int entry) {
    if (entry < 1 || entry > yv::terminator::kThicknessEntries) return;
    const int thickness = Terminator_Thickness.shape[entry - 1];
    if (thickness == 0) return;
    Pen_State.lineStyleCode = thickness;
    Apply_Current_Pen();
    changed = true;
  }
  ~Terminator_Style() {
    if (!changed) return;
    Pen_State.lineStyleCode = saved;
    Apply_Current_Pen();
  }
};

// The two ends of the line as the shapes see them.
struct Line_Ends {
  // drawShape moves these ends as gaps, circles and hollow arrows shorten or extend the line. The
  // second terminator and the line itself then see the moved ends.
  Point p[2];
  Point dir() const {
    const double dx = p[1].x - p[0].x, dy = p[1].y - p[0].y;
    const double l = std::sqrt(dx * dx + dy * dy);
    // Ends that coincide have no direction; the x axis stands in and avoids a division by zero.
    return l > 0.0 ? Point{dx / l, dy / l} : Point{1.0, 0.0};
  }
  double length() const { return std::hypot(p[1].x - p[0].x, p[1].y - p[0].y); }
  // The end of index i (1 start, 2 end) and the direction into the line.
  Point& end(int i) { return p[i == 1 ? 0 : 1]; }
  Point into(int i) const {
    const Point d = dir();
    return i == 1 ? d : Point{-d.x, -d.y};
  }
  // A positive amount shortens the line at that end, a negative one extends it beyond the end.
  void moveIn(int i, double by) {
    const Point u = into(i);
    end(i).x += by * u.x;
    end(i).y += by * u.y;
  }
};

double sizeOfCode(int k) {
  const int a = std::abs(k);
  // Codes 9 to 16 stand for the half sizes 0.5 to 7.5, other codes for their own value: 3 gives 3,
  // 10 gives 1.5 and -10 gives -1.5.
  const double s = a >= 9 && a <= 16 ? a - 9 + 0.5 : a;
  return k < 0 ? -s : s;
}

double scaledSize(int k, int endIndex) {
  double size = 0, scale = 0;
  Marker_Size_From_Code(k, endIndex, size, scale);
  return size * scale;
}

// P is the tip, L the signed length along d (negative at end 2, so that the head opens back into
// the line) and W half the width. With P at (0, 0), d = (1, 0), L = 3 and W = 0.5 the back corners
// are (3, 0.5) and (3, -0.5).
void arrowhead(const Point& P, double L, double W, const Point& d, int entry, bool fill,
               int shape) {
  {
    Terminator_Style style(entry);
    const Point b1{P.x + L * d.x - W * d.y, P.y + L * d.y + W * d.x};
    const Point b2{b1.x + 2 * W * d.y, b1.y - 2 * W * d.x};
    segment(P, b1);
    // Shapes 12 and above leave the back edge open by lifting the pen between the corners; shapes
    // 3, 10 and 11 draw it and form a closed triangle.
    if (std::abs(shape) - 9 > 2)
      moveTo(b2);
    else
      continueTo(b2);
    continueTo(P);
  }
  if (!fill) return;
  // The corners are worked out again because the block above ends before the fill, which restores
  // the line's own style code first.
  const Point b1{P.x + L * d.x - W * d.y, P.y + L * d.y + W * d.x};
  const Point b2{b1.x + 2 * W * d.y, b1.y - 2 * W * d.x};
  flushg();
  int count = 0;
  polygonVertex(count, P);
  polygonVertex(count, b1);
  polygonVertex(count, b2);
  if (Dxf_Output_State.dimension != 0) {
    const double t1[3] = {P.x, P.y, 0.0}, t2[3] = {b1.x, b1.y, 0.0}, t3[3] = {b2.x, b2.y, 0.0};
    Dxf_Out_Filled_Arrow(t1, t2, t3);
  }
  Fill_Polygon(-count, 1);
}

// Circle of radius R about C with m fill chords and n segments.
void terminatorCircle(const Point& C, double R, int m, int n) {
  // The override is set to 0 at the end, not to an earlier value, so the circle must not be drawn
  // inside another override.
  Set_Style_Override(1);
  // The circle is filled as a polygon on the screen and on printers. Other diverted output, or
  // fewer than two fill chords, gets the outline.
  const bool outline = (!onScreen() && Print_View_Common.printerOutput == 0) || m < 2;
  int steps = 0, fill = 0;
  if (!onScreen() || m < 2) {
    steps = std::clamp(n, 1, kMaxCircleSteps);
    fill = m;
  } else {
    steps = std::clamp(n / 2, 8, 16);
    fill = (m + 1) / 2;
  }
  // Each point is the previous one turned by the fixed angle a, so cosine and sine are computed
  // once. With 8 steps the first point lies at 45 degrees, C + R (0.7071, 0.7071).
  const double a = kTwoPi / steps, ca = std::cos(a), sa = std::sin(a);
  double c = 1.0, s = 0.0;
  const Point start{C.x + R, C.y};
  int count = 0;
  if (!outline) polygonVertex(count, start);
  for (int j = 1; j <= steps; ++j) {
    const double nc = c * ca - s * sa;
    s = c * sa + s * ca;
    c = nc;
    const Point q{C.x + R * c, C.y + R * s};
    if (!outline)
      polygonVertex(count, q);
    else if (j == 1)
      segment(start, q);
    else
      continueTo(q);
  }
  if (outline && m > 1) {
    // Chords are laid from right to left, 2 fill - 1 of them: R = 2 and fill = 4 give x = 1.5, 1.0
    // and so on down to -1.5. The sign alternates so that each chord starts on the side where the
    // last one ended, and the pen never has to lift.
    const double step = R / fill;
    double sign = -1.0;
    for (double x = R - step; x > -R; x -= step) {
      // The lower bound of 0 keeps rounding from giving sqrt a negative value.
      const double h = std::sqrt(std::max(R * R - x * x, 0.0));
      continueTo({C.x + x, C.y + sign * h});
      continueTo({C.x + x, C.y - sign * h});
      sign = -sign;
    }
  }
  if (!outline) Fill_Polygon(-count, 1);
  Set_Style_Override(0);
  flushg();
}

// A 45-degree stroke centred on the end. With d = (1, 0) and s = 1 it runs from (1, 1) to (-1,
// -1), or from (1, -1) to (-1, 1) when back is set. The sign of s only swaps the two ends of the
// stroke.
void tick(Line_Ends& e, int i, double s, bool back) {
  const Point d = e.dir(), perp{-d.y, d.x};
  const Point& P = e.end(i);
  const double b = back ? -s : s;
  segment({P.x + s * d.x + b * perp.x, P.y + s * d.y + b * perp.y},
          {P.x - s * d.x - b * perp.x, P.y - s * d.y - b * perp.y});
}

void markSample(const Point& p) {
  int x = 0, y = 0;
  World_To_Device(p.x, p.y, x, y);
  Draw_Point_Marker(x, y, 0, 1);
}

void filledTriangle(Line_Ends& e, int i, int endIndex, double size, double scale) {
  const double h = std::fabs(size * scale), W = 0.59 * h;
  const Point P = e.end(i), in = e.into(i), d = e.dir();
  int q = Nearest_Int(std::fabs(size) + 1.0);
  if (endIndex >= 0 && onScreen()) q = q / 2 + 1;
  const double L = i == 1 ? h : -h;
  if (onScreen() || Print_View_Common.printerOutput != 0) {
    // The triangle points into the line with its base at the line's end. For h = 2 at start (0, 0)
    // along x, the apex is (2, 0) and passing -L puts the base corners at (0, 1.18) and (0,
    // -1.18).
    const Point apex{P.x + h * in.x, P.y + h * in.y};
    arrowhead(apex, -L, W, d, 1, true, 10);
    return;
  }
  // A plotter draws the triangle as nested outlines shrinking to its centre.
  const double u = L / (3.0 * q);
  const Point perp{-d.y, d.x};
  // The outlines share one centroid. With L = 3 and q = 3 the apex moves from 3 to 2.333 to 1.667
  // while the base moves from 0 to 0.333 to 0.667, closing in on 1.
  for (int k = 1; k <= q; ++k) {
    const double along = (3 * q - 2 * k + 2) * u, back = (3 * q - 3 * k + 3) * u;
    const double across = (q - k + 1) * (W / q);
    const Point A{P.x + along * d.x, P.y + along * d.y};
    const Point c1{A.x - back * d.x + across * perp.x, A.y - back * d.y + across * perp.y};
    const Point c2{A.x - back * d.x - across * perp.x, A.y - back * d.y - across * perp.y};
    segment(A, c1);
    continueTo(c2);
    continueTo(A);
  }
}

// One terminator at end |endIndex| (1 start, 2 end); a negative index draws a
// sample (with the point marker of shapes 1 and 2).
void drawShape(int shape, int endIndex, int k, Line_Ends& e) {
  const int i = std::abs(endIndex);
  double size = 0, scale = 0;
  Marker_Size_From_Code(k, endIndex, size, scale);
  const double s = size * scale;
  switch (shape) {
    case 1:
      if (endIndex < 0) markSample(e.end(i));
      // Shape 1 is a plain gap: nothing is drawn, the line just starts later.
      e.moveIn(i, s);
      break;
    case 2: {
      const double g =
          endIndex < 0 ? Drawing_Scale_Common.drawingScale : Drawing_Scale_Common.baseScale;
      if (endIndex < 0) markSample(e.end(i));
      // Shape 2 extends the line by quarter units, reading k directly instead of through
      // sizeOfCode: k = 6 adds 1.5 units. Input_Terminator_Size codes this shape to match, as four
      // times the size.
      e.moveIn(i, -k * g * 0.25);
      break;
    }
    case 3:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: {
      const int index = std::max(shape - 9, 1);
      const double W = s * kHalfWidths[index - 1];
      arrowhead(e.end(i), i == 1 ? s : -s, W, e.dir(), shape, index == 1, shape);
      // Only the hollow closed arrow shortens the line, which would otherwise run through its open
      // interior.
      if (shape == 11) e.moveIn(i, s);
      break;
    }
    case 4:
    case 9: {
      Terminator_Style style(shape);
      tick(e, i, shape == 9 ? scaledSize(-k, endIndex) : s, shape == 9);
      break;
    }
    case 5: {
      // The segment count grows with the radius: a radius of 2 drawing units gives 8 * 2 + 4 = 20,
      // and terminatorCircle caps it at 64. The single fill chord asks for an outline only.
      const int n = Nearest_Int(8.0 * s / Drawing_Scale_Common.drawingScale) + 4;
      Terminator_Style style(5);
      terminatorCircle(e.end(i), s, 1, n);
      e.moveIn(i, s);
      break;
    }
    case 6: {
      // A dash of s / 2 at the end is followed by a gap of s / 2, and the line starts after both.
      // A line shorter than s has no room for this and stays whole.
      if (s > e.length()) break;
      const Point P = e.end(i), in = e.into(i);
      segment({P.x + s / 2 * in.x, P.y + s / 2 * in.y}, P);
      e.moveIn(i, s);
      break;
    }
    case 7: {
      Terminator_Style style(7);
      tick(e, i, s, false);
      tick(e, i, s, true);
      break;
    }
    case 8: {
      if (Dimension_Defaults.generating != 0) size *= 0.65;
      const double R = size * scale, ds = Drawing_Scale_Common.drawingScale;
      // More chords for larger dots: size 2 gives 9. On the screen the count is also limited by
      // the radius in display units, and a dot that falls to one chord becomes an outline.
      int m = static_cast<int>(std::trunc(4.0 * size)) + 1;
      const int n = Nearest_Int(4.0 * R / ds) + 4;
      if (onScreen())
        m = std::min(m,
                     static_cast<int>(std::trunc(R / Drawing_Area_Geometry.displayUnit / ds)) + 1);
      terminatorCircle(e.end(i), R, m, n);
      e.moveIn(i, R);
      break;
    }
    case 10: filledTriangle(e, i, endIndex, size, scale); break;
    default: break;
  }
}

// End shapes after which the line is drawn only once both ends are done.
bool lineWaitsFor(int shape) {
  // Tested on the shape at end 2. These include the shapes that move their end, so drawing the
  // line before them would use the unmoved point.
  switch (shape) {
    case 1:
    case 2:
    case 5:
    case 6:
    case 8:
    case 9:
    case 11: return true;
    default: return false;
  }
}

// Restores the recording switch on every way out of drawTerminated, its early returns included.
struct RecordingKept {
  int value = Display_State.recording;
  ~RecordingKept() { Display_State.recording = value; }
};

bool penSwitchedOff() {
  const int pen = Pen_State.currentPen;
  if (pen < 0 || Pen_State.lineStyleCode > 31) return true;
  // A pen number beyond the table is not looked up and counts as on.
  return pen < pens::kPens && Pen_Tables.penOff[pen + 1] != 0;
}

void drawTerminated(double x1, double y1, double z1, double x2, double y2, double z2) {
  const double far = kFarLimit * Drawing_Scale_Common.drawingScale;
  // A first end beyond the far limit makes the line solid. Draw_Line_With_Terminators puts the
  // line type back afterwards.
  if (Pen_State.colourCode != 0 && (std::fabs(x1) > far || std::fabs(y1) > far))
    Pen_State.colourCode = 0;
  RecordingKept kept;
  if (Display_State.recording != 0 && !exporterRuns() && Pen_Moves_State.areaRecording == 0) {
    // The line goes into the display list as one item with its original ends. Recording is then
    // off, so the strokes of the terminators and the line are not recorded as well.
    Record_Display_Item(kListStart, x1, y1, z1);
    Record_Display_Item(kListEnd, x2, y2, z2);
    Display_State.recording = 0;
  }
  if (Pen_Moves_State.captureFlag != 0 && Pen_Moves_State.areaRecording == 0) {
    Capture_Point(capture::kMove, x1, y1, z1);
    Capture_Point(capture::kDraw, x2, y2, z2);
    // A capture count of 0 or more means the line was only to be captured; with a negative count
    // it is drawn too.
    if (Capture_Buffer.count >= 0) return;
  }
  double ax = x1, ay = y1, ad = z1, bx = x2, by = y2, bd = z2;
  int r = 0;
  const int mode = View3D_State.currentMode;
  if (mode != 0) {
    View_Transform_Point(ax, ay, ad);
    View_Transform_Point(bx, by, bd);
    if (mode > 0) {
      // Result 0 means there is nothing left to draw. Result 2 sends the line to the view plane
      // below, where these clipped ends are used instead of the model ends.
      Clip_Behind_Eye(ax, ay, ad, bx, by, bd, r);
      if (r == 0) return;
    }
  }
  // The returns of the window test come before the switch is changed, so restoring it once at the
  // end is enough.
  const int visibleKept = Draw_Switches.entityVisible;
  if (!exporterRuns()) {
    if (Draw_Switches.entityVisible == 0 || Draw_Switches.drawWithoutWindowTest == 0 ||
        Viewport_Output_State.drawingTarget > 1) {
      int in = 0;
      Segment_In_View(ax, ay, bx, by, in);
      if (in == 0) return;
      if (in == -1) Draw_Switches.entityVisible = 1;
    } else if (std::fabs(ax) > far) {
      Draw_Switches.entityVisible = 0;
    }
  }
  const bool pair = dimensionPair();
  Line_Ends e;
  // A line off the plane z = 0 that is no dimension pair gets its terminators in the view plane.
  // Otherwise they are built on the model's x and y, or in the dimension plane reached by
  // Apply_Transform_5, and leave again through outOfPlane.
  if (((z1 != 0.0 || z2 != 0.0) && !pair) || r == 2) {
    e.p[0] = {ax, ay};
    e.p[1] = {bx, by};
    Pen_State.viewPlaneTerminators = 1;
  } else {
    Pen_State.viewPlaneTerminators = 0;
    double px = x1, py = y1, pz = z1, qx = x2, qy = y2, qz = z2;
    if (pair) {
      Apply_Transform_5(px, py, pz);
      Apply_Transform_5(qx, qy, qz);
    }
    e.p[0] = {px, py};
    e.p[1] = {qx, qy};
  }
  int shapes[2] = {0, 0}, sizes[2] = {0, 0};
  Split_Code_Nibbles(Pen_State.auxCode, shapes, sizes);
  const int lineType = Pen_State.colourCode;
  bool drawn = false;
  // End 1 comes first, then usually the line, then end 2. When end 2 may still move, the line
  // waits until after the loop. A shape or size of 0 means no terminator at that end.
  for (int i = 1; i <= 2; ++i) {
    if (shapes[i - 1] != 0 && sizes[i - 1] != 0) {
      Pen_State.colourCode = 0;  // terminators are always solid
      drawShape(shapes[i - 1], i, sizes[i - 1], e);
      Pen_State.colourCode = lineType;
    }
    if (i == 1 && !lineWaitsFor(shapes[1])) {
      segment(e.p[0], e.p[1]);
      drawn = true;
    }
  }
  if (!drawn) segment(e.p[0], e.p[1]);
  Draw_Switches.entityVisible = visibleKept;
}

}  // namespace

// A negative end marks a sample, which takes the drawing scale whatever the session flag says.
// During dimension export the size is divided by the export scale, if that is positive.
void Marker_Size_From_Code(int code, int end, double& size, double& scale) {
  size = sizeOfCode(code) * Dimension_Defaults.terminatorFactor;
  if (Dxf_Output_State.dimension != 0 && Dxf_Exchange_State.drawingScale > 0.0)
    size /= Dxf_Exchange_State.drawingScale;
  scale = end >= 0 && Session_Flags.terminatorScale != 0 ? Drawing_Scale_Common.baseScale
                                                         : Drawing_Scale_Common.drawingScale;
}

void Draw_Line_With_Terminators(double x1, double y1, double z1, double x2, double y2, double z2) {
  const int lineType = Pen_State.colourCode;
  // The plain-line path gets the first try, and the full construction runs only if it declines the
  // line.
  if (!penSwitchedOff() && !drawPlainLine(x1, y1, z1, x2, y2, z2))
    drawTerminated(x1, y1, z1, x2, y2, z2);
  Pen_State.colourCode = lineType;
}

void yv::Terminated_Line_Run::findWay() {
  // A switched-off pen ends the test early, so the plain run is not started for it. The answer is
  // kept in plain_ and known_ marks it as found.
  plain_ = !penSwitchedOff() && plainRun_.start();
  known_ = true;
}

void Draw_Line_With_Terminators_2D(double x1, double y1, double x2, double y2) {
  double z1 = 0.0, z2 = 0.0;
  Apply_Transform_6(x1, y1, z1);
  Apply_Transform_6(x2, y2, z2);
  Draw_Line_With_Terminators(x1, y1, z1, x2, y2, z2);
}

void Draw_Terminator_Shape(int shape, double x1, double y1, double x2, double y2) {
  // This stays set after the call; drawTerminated chooses the plane anew for each line it builds.
  Pen_State.viewPlaneTerminators = 1;
  if (shape < 1 || shape > kShapes) return;
  Line_Ends e;
  e.p[0] = {x1, y1};
  e.p[1] = {x2, y2};
  // Index -1 draws the shape as a sample at the first end. The line itself is not drawn, and any
  // shortening is lost with the local ends.
  drawShape(shape, -1, kSampleCodes[shape], e);
}

// A negative shape asks nothing and returns the code of the size remembered for it. A shape out of
// range is treated as shape 1. If the question ends with a nonzero status, the code and the
// remembered size stay as they were.
void Input_Terminator_Size(int shape, int& code, int& status) {
  status = 0;
  int s = std::abs(shape);
  if (s < 1 || s > kShapes) s = 1;
  double v = Dimension_Defaults.terminatorSizes[s];
  if (shape >= 0) {
    Open_Message_Window();
    Window_Message(kSizeTitle);
    const double fallback = v;
    if (s == 2)
      Ask_Real(kGapSizeQuestion, fallback, v, 0.25, 4.0, status);
    else
      Ask_Real(kSizeQuestion, fallback, v, 0.5, 8.0, status);
    if (status != 0) return;
  }
  // A gap size of 1.5 becomes code 6, which drawShape reads back as six quarters.
  code = s == 2 ? Nearest_Int(4.0 * v) : Terminator_Size_Code(s, v);
  if (shape >= 0) Dimension_Defaults.terminatorSizes[s] = v;
}
