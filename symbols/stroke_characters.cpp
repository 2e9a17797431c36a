/*
 * Interprets the packed definition words of one stroke-font character and turns them into pen
 * output. Draw_Stroke_Character walks the words, places grid points through Character_Frame, sends
 * arcs to Draw_Font_Arc and collects area outlines for finishArea. Strokes leave as snap points,
 * as coloured or clipped segments, or as plain text draws, depending on shared text state. The
 * font image and the stroke units in Text_Settings must be set before a character is drawn. Line
 * type, pen and style words act on shared pen state, which is not put back at the end of the
 * character.
 */
#include "symbols/stroke_characters.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "database/pens.h"
#include "display/display_state.h"
#include "display/pen_substitution.h"
#include "display/polygon_vertices.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"
#include "graphics/device_primitives.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_moves.h"
#include "graphics/pen_state.h"
#include "graphics/styled_drawing.h"
#include "graphics/text_export_modes.h"
#include "output/print_view.h"
#include "symbols/symbol_files.h"
#include "symbols/text_extents.h"
#include "symbols/text_layout.h"
#include "symbols/text_pen_output.h"
#include "symbols/text_settings.h"
#include "display/view_transforms.h"

using namespace yv::stroke;

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kDegree = kTwoPi / 360.0;
// Used on both axes when a symbol has no metrics, so grid point (100, 100) lands on the pen.
constexpr int kNoMetricsOffset = -100;
constexpr int kUnsetChords = 25;  // a chord count word of 0
constexpr int kLargestChordCount = 360;
// Radii that differ by less than this share of the chord size count as equal.
constexpr double kSameRadiusShare = 0.1;

// Where the stroke units of the current text place a grid point.
struct Character_Frame {
  // The origin is the pen at the start of the character; ux and uy are the sizes of one grid unit
  // across and up.
  double originX, originY, ux, uy;
  int transform;
  void at(double gx, double gy, double& x, double& y) const {
    if (transform == 0) {
      x = originX + gx * ux;
      y = originY + gy * uy;
      return;
    }
    // The offset is scaled first and turned afterwards, so the turn works on lengths that already
    // have their final size.
    double ox = 0, oy = 0;
    Rotate_Text_Offset(gx * ux, gy * uy, ox, oy);
    x = originX + ox;
    y = originY + oy;
  }
};

bool fastOrPrinting() {
  return Drawing_Scale_Common.fastDraw != 0 || Print_View_Common.printerOutput != 0;
}

// While pen moves are captured, arcs and areas are left out; straight strokes still go through.
bool captured() { return Pen_Moves_State.captureFlag != 0; }

// The chord size of font arcs: about one chord per this length of arc.
double chordSize() {
  // Recording takes the smaller scale, which gives the shorter chords and so the smoother arc.
  const double scale = Display_State.recording != 0 ? std::min(Drawing_Scale_Common.baseScale,
                                                               Drawing_Scale_Common.drawingScale)
                                                    : Drawing_Scale_Common.drawingScale;
  // A text scale of 0 counts as 1, which keeps the division below defined.
  const double t = Text_Drawing_State.textScale != 0.0 ? Text_Drawing_State.textScale : 1.0;
  return Drawing_Scale_Common.sizeFactor * scale / t;
}

// Integer division does the rounding: 7 to a multiple of 6 is (7 + 5) / 6 * 6 = 12.
int roundUpTo(int n, int multiple) { return (n + multiple - 1) / multiple * multiple; }

// Fills the collected outline of an area (in the text's plane) on the
// screen; hatch patterns are drawn as their outline.
void finishArea(const std::vector<std::pair<double, double>>& outline, double z, int pattern) {
  if (outline.size() < 3 || captured() || Text_Drawing_State.suppressed != 0) return;
  // A pattern of 1 or more is traced with the pen and closed back to its first point; lower values
  // go on to the polygon fill.
  if (pattern >= 1) {
    Text_Move_To_XYZ(outline[0].first, outline[0].second, z);
    for (std::size_t i = 1; i < outline.size(); ++i)
      Text_Draw_To(outline[i].first, outline[i].second, z);
    Text_Draw_To(outline[0].first, outline[0].second, z);
    return;
  }
  // Strokes still pending go out before the polygon is built.
  flush_polyline();
  int count = 0, status = 0;
  for (const auto& [px, py] : outline) {
    // Copies are transformed, as the outline itself stays in the text's plane. If a vertex is
    // refused, the loop stops and the vertices taken so far are filled.
    double x = px, y = py, zz = z, u = 0, v = 0;
    Apply_Transform_8(x, y, zz);
    View_Project_Point(x, y, zz, u, v);
    Add_Polygon_Vertex(count, u, v, status);
    if (status != 0) break;
  }
  Fill_Polygon(-count, 1);
}

}  // namespace

// Finds the direction, radii and sweep of the arc, then either exports it whole or samples it at n
// + 1 points joined by chords. The style override is restored on both ways out.
void Draw_Font_Arc(double penX, double penY, const double* X, const double* Y, double originX,
                   double originY, double z, double ux, double uy, int transform, int /*deviceArc*/,
                   int colourFlag, double /*slant*/, int chordCount, int ratio) {
  const int savedOverride = Get_Style_Override();
  const double u = chordSize();
  // Work in units of uy in both directions; x is stretched by ux / uy when
  // the points are placed.
  double px[4], py[4];
  // One scale for both axes keeps circles round while angles and radii are measured. With ux 0.5
  // and uy 1, a circle of grid radius 10 ends up 10 wide and 20 high.
  for (int k = 0; k < 4; ++k) {
    px[k] = X[k] * uy;
    py[k] = Y[k] * uy;
  }
  // The exact comparison works because the caller derives both points from whole grid numbers with
  // the same offsets. A pen that is not on the start point makes the arc run from end to start.
  const bool forward = penX == X[1] && penY == Y[1];
  const int from = forward ? 1 : 2, to = forward ? 2 : 1;
  const double cx = px[0], cy = py[0];
  // A ratio of 0 also means a circle; 5000 makes the minor half-axis half the major one.
  const bool circle = ratio == kCircleRatio || ratio == 0;
  const double axisRatio = circle ? 1.0 : ratio / static_cast<double>(kCircleRatio);
  // The ellipse's axis: from the centre to the axis point.
  const double axisAngle = circle ? 0.0 : std::atan2(py[3] - cy, px[3] - cx);
  const double major = circle ? 0.0 : std::hypot(px[3] - cx, py[3] - cy);
  auto local = [&](int k, double& a, double& b) {
    const double dx = px[k] - cx, dy = py[k] - cy;
    a = dx * std::cos(axisAngle) + dy * std::sin(axisAngle);
    b = -dx * std::sin(axisAngle) + dy * std::cos(axisAngle);
  };
  double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
  local(from, a1, b1);
  local(to, a2, b2);
  const double minor = major * axisRatio;
  // For an ellipse this is the parameter angle, not the polar one: dividing by the half-axes makes
  // the cosine and sine in pointAt meet the end points. A zero half-axis contributes 0 instead of
  // dividing by zero.
  auto angleOf = [&](double a, double b) {
    if (circle) return std::atan2(b, a);
    return std::atan2(minor > 0 ? b / minor : 0.0, major > 0 ? a / major : 0.0);
  };
  const double R = circle ? std::hypot(a1, b1) : major;
  double E = circle ? std::hypot(a2, b2) : major;
  const double start = angleOf(a1, b1);
  // Equal end points would give a sweep of 0, so they are taken as a whole turn.
  const bool full = X[1] == X[2] && Y[1] == Y[2];
  double sweep = 0.0;
  int multiple = 2;
  if (full) {
    sweep = kTwoPi;
    multiple = 6;
  } else {
    // Points 2 to 3 run counter-clockwise; the reverse runs back.
    double s = angleOf(a2, b2) - start;
    // Brings the angle into the range above 0 up to one turn. From 170 to -170 degrees, s is -340,
    // and one added turn gives 20.
    const double forwardSweep = [&] {
      double f = forward ? s : -s;
      while (f <= 0.0) f += kTwoPi;
      while (f > kTwoPi) f -= kTwoPi;
      return f;
    }();
    sweep = forward ? forwardSweep : -forwardSweep;
  }
  if (circle && std::fabs(E - R) < kSameRadiusShare * u) E = R;
  // A character drawn into its export block keeps its circular arcs whole:
  // counter-clockwise from the first end point to the second.
  if (circle && std::fabs(ux - uy) <= 1e-12 * std::fabs(uy) && yv::exportCharacterBlock() &&
      !Text_Snap_Collecting()) {
    // Unit scale, because px and py already carry uy and ux equals it here.
    const Character_Frame f{originX, originY, 1.0, 1.0, transform};
    double centre[3] = {0, 0, z}, first[3] = {0, 0, z}, second[3] = {0, 0, z};
    f.at(cx, cy, centre[0], centre[1]);
    f.at(px[1], py[1], first[0], first[1]);
    f.at(px[2], py[2], second[0], second[1]);
    for (double* p : {centre, first, second}) Apply_Transform_8(p[0], p[1], p[2]);
    yv::exportFontArc(centre, first, second, centre);
    // The pen is left at the far end in drawing direction, where the chords would also have left
    // it.
    double ex = 0, ey = 0;
    f.at(px[to], py[to], ex, ey);
    Text_Move_To(ex, ey, z);
    Set_Style_Override(savedOverride);
    return;
  }
  const long degrees = std::lround(std::fabs(sweep) / kDegree);
  // A quarter or three-quarter turn with two different radii is drawn as part of an ellipse; with
  // other sweeps the radius changes evenly along the arc.
  const bool quarter = circle && E != R && (degrees == 90 || degrees == 270);
  // Chords.
  int n = chordCount == 0 ? kUnsetChords : chordCount;
  // A stored count of 1 to 24 is used as it is. Otherwise the arc length decides: a quarter circle
  // of radius 100 with chord size 10 gives 15 + 2 = 17, rounded up to 18 on the screen. Fast
  // drawing or printing triples it to 51, rounded up to 52.
  if (n < 1 || n > 24) {
    const double largest = std::max({R, E, minor});
    int m = static_cast<int>(std::fabs(sweep) * largest / (u > 0.0 ? u : 1.0)) + 2;
    m = fastOrPrinting() ? std::min(3 * m, kLargestChordCount) : std::min(n, m);
    // No more than about one chord per degree, with at least one chord.
    n = std::min(m, static_cast<int>(std::ceil(std::fabs(sweep) / kDegree)));
    n = roundUpTo(std::max(n, 1), multiple);
  }
  auto place = [&](double a, double b, double& x, double& y) {
    // Turned back by the axis angle, x stretched by the width ratio.
    const double lx = cx + a * std::cos(axisAngle) - b * std::sin(axisAngle);
    const double ly = cy + a * std::sin(axisAngle) + b * std::cos(axisAngle);
    const Character_Frame f{originX, originY, uy != 0.0 ? ux / uy : 1.0, 1.0, transform};
    f.at(lx, ly, x, y);
  };
  auto pointAt = [&](int i, double& x, double& y) {
    const double t = start + sweep * i / n;
    if (!circle) {
      place(major * std::cos(t), minor * std::sin(t), x, y);
    } else if (quarter) {
      // Radius R along the start direction, E across it.
      const double d = t - start, c = std::cos(start), s = std::sin(start);
      const double along = R * std::cos(d), across = E * std::sin(d);
      place(along * c - across * s, along * s + across * c, x, y);
    } else {
      // The radius moves in equal steps: from 10 to 14 over 4 chords it is 12 at the second.
      const double r = R + (E - R) * i / n;
      place(r * std::cos(t), r * std::sin(t), x, y);
    }
  };
  double x = 0, y = 0;
  pointAt(0, x, y);
  Text_Move_To(x, y, z);
  int penUp = 0;
  double lastX = x, lastY = y;
  for (int i = 1; i <= n; ++i) {
    pointAt(i, x, y);
    if (Text_Snap_Collecting())
      Text_Snap_Point(x, y, z);
    else if (colourFlag != 0 || Text_Drawing_State.clipRows > 0)
      Draw_Text_Segment(lastX, lastY, z, x, y, z, colourFlag, penUp);
    else
      Text_Draw_To(x, y, z);
    lastX = x;
    lastY = y;
  }
  Set_Style_Override(savedOverride);
}

// Reads words from the character's first one until a word with x 0 or the end of the image, then
// moves the pen by the advance. x and y stay at the origin until then, since the arcs are placed
// from them.
void Draw_Stroke_Character(int index, double& x, double& y, double& z, int transform,
                           int colourFlag) {
  const Symbol_File_Image_Record& image = Symbol_File_Image;
  const Text_Settings_Record& t = Text_Settings;
  const double ux = t.strokeWidthUnit, uy = t.strokeUnit, s = t.spacing;
  const int rows = t.rows;
  bool suppressed = false;
  // An index out of range counts as a symbol without metrics or definition: nothing is drawn, but
  // the pen still moves on.
  const int metrics = index >= 1 && index <= yv::symfile::kSymbols ? image.metrics[index - 1] : 0;
  int ox = kNoMetricsOffset, oy = kNoMetricsOffset;
  int advance = 0;
  if (metrics != 0) {
    Char_Origin_Offsets(index, ox, oy);
    // ox is taken off here and added back at the final move. Width 600, spacing 0.1 and ox -100
    // give 760, and the pen then moves 660.
    advance = static_cast<int>(std::lround(Char_Width_Units(index) * (1.0 + s) - ox));
  } else {
    advance = static_cast<int>(std::lround(rows * 100 * (1.0 + s)));
  }
  // Detail groups whose y lies below this limit are skipped. A baseScale of 100 gives 1000 - 30000
  // = -29000, so a group marked -29500 is left out and one marked -28000 is drawn.
  const int detailLimit =
      static_cast<int>(std::lround(10.0 * Drawing_Scale_Common.baseScale)) - 30000;
  const Character_Frame frame{x, y, ux, uy, transform};
  // No point is known yet: a first arc cannot match its start point, and a first coloured or
  // clipped draw has its pen up.
  double lastX = yv::text_draw::kUnknownPen, lastY = yv::text_draw::kUnknownPen;
  double lastGx = yv::text_draw::kUnknownPen, lastGy = yv::text_draw::kUnknownPen;
  // A style word of 0 acts only after another style was set in this character, so a leading 0
  // leaves the current style alone.
  bool styleSeen = false;
  bool areaOpen = false;
  int areaPattern = 0;
  std::vector<std::pair<double, double>> outline;
  int chords = kDefaultChords, ratio = kCircleRatio;
  double axisX = 0, axisY = 0;
  bool axisGiven = false, arcNext = false;
  bool skipping = false, inGroup = false;
  z = 0.0;

  auto reestablish = [&] {
    if (lastX != yv::text_draw::kUnknownPen) Text_Move_To_XYZ(lastX, lastY, z);
  };
  // The image opens with a directory, one word per symbol; its low half is the 1-based position of
  // the first definition word, and 0 means there is none.
  const int directory =
      index >= 1 && index <= yv::symfile::kSymbols ? image.definitions[index - 1] : 0;
  const int first = yv::lowHalf(directory);
  const int limit = std::min(image.count, yv::symfile::kDefinitionWords);
  auto word = [&](int k, int& wx, int& wy) {
    // Reading past the end yields 0, 0, so an arc cut short at the end of the image never reads
    // outside it.
    if (k < 1 || k > limit) {
      wx = wy = 0;
      return;
    }
    const int w = image.definitions[k - 1];
    wx = yv::lowHalf(w);
    wy = yv::highHalf(w);
  };
  for (int k = first; first > 0 && k <= limit; ++k) {
    int wx = 0, wy = 0;
    word(k, wx, wy);
    if (wx == 0) break;
    // The same word opens and closes a group. It must be tested before the skip below, or a
    // skipped group would never end.
    if (wx == kDetail) {
      if (skipping) {
        skipping = false;
        inGroup = false;
      } else if (inGroup) {
        inGroup = false;
      } else {
        inGroup = true;
        skipping = wy < kDetailAlways && wy < detailLimit;
      }
      continue;
    }
    if (skipping) continue;
    // A negative x marks an arc centre, stored negated; the arc-next attribute announces a centre
    // whose x is positive. The next two words are the start and end points.
    if (wx < 0 || arcNext) {
      arcNext = false;
      double X[4] = {static_cast<double>(std::abs(wx)), 0, 0, 0};
      double Y[4] = {static_cast<double>(std::abs(wy)), 0, 0, 0};
      int qx = 0, qy = 0;
      word(++k, qx, qy);
      X[1] = qx;
      Y[1] = qy;
      word(++k, qx, qy);
      X[2] = qx;
      Y[2] = qy;
      X[3] = axisGiven && ratio != kCircleRatio ? axisX : X[1];
      Y[3] = axisGiven && ratio != kCircleRatio ? axisY : Y[1];
      // The offsets put these points on the same footing as lastGx and lastGy, which the direction
      // test in Draw_Font_Arc compares with them.
      for (int p = 0; p < 4; ++p) {
        X[p] += ox;
        Y[p] += oy;
      }
      if (!suppressed && !captured()) {
        Draw_Font_Arc(lastGx, lastGy, X, Y, x, y, z, ux, uy, transform, 0, colourFlag, t.slant,
                      chords, ratio);
      }
      // Even when the arc is not drawn, the pen goes to its end point, so later strokes keep their
      // place.
      frame.at(X[2], Y[2], lastX, lastY);
      lastGx = X[2];
      lastGy = Y[2];
      Text_Move_To_XYZ(lastX, lastY, z);
      // Shape, chord count and axis point hold for one arc only.
      chords = kDefaultChords;
      ratio = kCircleRatio;
      axisGiven = false;
      continue;
    }
    // The ranges are tested from the highest down, as each test has only a lower bound: y 6305 is
    // line type code 5, 6225 pen 5 and 6203 style 3.
    if (wx == kAttribute) {
      if (wy == kArcNext) {
        arcNext = true;
      } else if (wy >= kColourFrom) {
        if (Pen_Substitution.lineTypeLock == 0) {
          const int code = wy - kColourFrom;
          Set_Line_Type_Code(code < 1 ? 3 : code);
          colourFlag = 1;
        }
        reestablish();
      } else if (wy >= kPenFrom) {
        int pen = wy - kPenFrom;
        if (pen >= 65) pen = 1;
        Set_Pen_By_Index(pen);
        // A pen that is switched off hides the strokes up to the end of the character; moves and
        // the advance still happen.
        if (pen + 1 <= yv::pens::kPens && Pen_Tables.penOff[pen + 1] == 1) suppressed = true;
        reestablish();
      } else if (wy >= kStyleFrom) {
        const int style = std::max(wy - kStyleFrom, 0);
        if (style != 0 || styleSeen) {
          styleSeen = styleSeen || style != 0;
          Pen_State.lineStyleCode = style;
          Apply_Current_Pen();
        }
        reestablish();
      } else if (wy == 0) {
        Set_Line_Type_Code(0);
        colourFlag = 0;
        reestablish();
      }
      continue;
    }
    if (wx == kArea) {
      // y 32000 closes and fills the area. The two arc words take their values from the word that
      // follows, and any other y opens an area with y as its pattern.
      if (wy == kArea) {
        if (areaOpen) finishArea(outline, z, areaPattern);
        areaOpen = false;
        outline.clear();
      } else if (wy == kArcShape) {
        int qx = 0, qy = 0;
        word(++k, qx, qy);
        ratio = qx;
        chords = qy;
      } else if (wy == kArcAxisPoint) {
        int qx = 0, qy = 0;
        word(++k, qx, qy);
        axisX = qx;
        axisY = qy;
        axisGiven = true;
      } else {
        areaOpen = true;
        areaPattern = wy;
        outline.clear();
      }
      continue;
    }
    // A move (6401 and above) or a draw.
    const bool move = wx > kAttribute;
    // An x of 6700 is a move to 300, and with ox -100 it lands at 200; an x of 300 draws to the
    // same place.
    const double gx = (move ? wx - kAttribute : wx) + ox, gy = wy + oy;
    double px = 0, py = 0;
    frame.at(gx, gy, px, py);
    // Inside an area, moves and draws alike become outline points, and those beyond the limit are
    // dropped.
    if (areaOpen) {
      if (outline.size() < static_cast<std::size_t>(kOutlinePoints)) outline.emplace_back(px, py);
    } else if (move) {
      Text_Move_To_XYZ(px, py, z);
    } else if (Text_Snap_Collecting() || suppressed) {
      // Snap points are collected even from strokes hidden by a switched-off pen.
      if (Text_Snap_Collecting()) Text_Stroke_End(px, py, z);
    } else if (colourFlag != 0 || Text_Drawing_State.clipRows > 0) {
      // Without a previous point the segment starts at its own end with the pen up, so no line
      // comes from an unknown place.
      int penUp = lastX == yv::text_draw::kUnknownPen ? 1 : 0;
      Draw_Text_Segment(penUp != 0 ? px : lastX, penUp != 0 ? py : lastY, z, px, py, z, colourFlag,
                        penUp);
    } else {
      Text_Draw_To(px, py, z);
    }
    // Kept up to date for hidden strokes and area points too, so the next arc or segment starts
    // from the right point.
    lastX = px;
    lastY = py;
    lastGx = gx;
    lastGy = gy;
  }
  // The pen goes on along the base line by the character's advance.
  double nx = 0, ny = 0;
  frame.at(advance + ox, 0.0, nx, ny);
  Text_Move_To_XYZ(nx, ny, z);
  x = nx;
  y = ny;
  // Sends out the pending strokes before the next character begins.
  flush_polyline();
}

void Draw_Character(int index, double& x, double& y, double& z, int transform, int colourFlag,
                    int /*reverse*/) {
  Draw_Stroke_Character(index, x, y, z, transform, colourFlag);
}
