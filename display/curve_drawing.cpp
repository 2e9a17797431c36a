// Drawing, measuring, picking and crossing a curve: its rows generated
// under the chord tolerance and handed, chord end by chord end, to the
// curve output in the mode the caller set.
#include "display/curve_drawing.h"

#include <cstdlib>

#include "database/curve_record.h"
#include "database/extents.h"
#include "database/entities.h"
#include "database/records.h"
#include "display/curve_draw_state.h"
#include "display/curve_output.h"
#include "display/curve_pieces.h"
#include "display/curve_plane_pairs.h"
#include "display/curve_points.h"
#include "display/curve_splines.h"
#include "display/display_state.h"
#include "display/entity_drawing.h"
#include "display/group_pick_state.h"
#include "display/pick_mode_drawing.h"
#include "display/curve_crossing_drawing.h"
#include "display/curve_crossings.h"
#include "display/curve_pick_drawing.h"
#include "display/transform_stack.h"
#include "display/view_transforms.h"
#include "display/viewport_drawing.h"
#include "exchange/dxf_export.h"
#include "geometry/drawing_scale.h"
#include "geometry/point_transform.h"
#include "graphics/attribute_words.h"
#include "graphics/chord_run.h"
#include "graphics/composite_line_types.h"
#include "graphics/device_primitives.h"
#include "graphics/interrupt_polling.h"
#include "graphics/kernel_aliases.h"
#include "graphics/line_batch.h"
#include "graphics/line_patterns.h"
#include "graphics/line_type_table.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"
#include "output/print_view.h"

using namespace yv;
using namespace yv::curve_state;

namespace {

constexpr int kFirstSplineKind = 11;
constexpr int kFirstSymbolLineType = 10, kLastSymbolLineType = 17;
constexpr int kReversedStyle = -2;

Curve_Draw_State_Record& st() { return Curve_Draw_State; }

bool printing() { return Print_View_Common.printerOutput != 0; }

bool polyline(int kind) { return kind == 6 || kind == 7; }

// The chord tolerance and the step of the generators for this pass.
void chordTolerance() {
  Curve_Draw_State_Record& s = st();
  const Drawing_Scale_Common_Record& d = Drawing_Scale_Common;
  const double instance = s.instanceScale > 0.0 ? s.instanceScale : 1.0;
  double t = d.sizeFactor * std::min(d.drawingScale, d.baseScale) / instance;
  const bool dxf = Dxf_Output_State.running != 0;
  if (!dxf && s.entityOutput == 0 && s.intersection == kNoCrossing &&
      Group_Pick_State.currentList == 0 && Display_State.recording == 0) {
    t = d.drawingScale * d.sizeFactor / instance;
    if (d.fastDraw != 0 && s.draw == kDraw) t *= 2.0;
  }
  s.tolerance = t;
  const bool fine = d.fastDraw != 0 || s.entityOutput != 0 || printing() || s.draw == kMeasure ||
                    Display_State.recording != 0;
  s.stepMode = fine ? kFine : kCoarse;
  s.step = fine ? t / 2.0 : 2.0 * t;
}

void generate(int count, int kind, int& status) {
  if (kind == 2 || kind == 3) {
    Draw_Bezier_Curve(kind, count);
  } else if (kind >= kFirstSplineKind) {
    int refused = 0;
    Draw_B_Spline_Curve(kind % 10, kind / 10, count, refused);
  } else {
    Draw_Curve_Pieces(count, kind, status, 0);
  }
}

// The curve's rows drawn once in the current output area.
void drawOnce(int n, int count, int kind, int colour, int& status) {
  Curve_Draw_State_Record& s = st();
  if (Curve_Path_Collection.next == 0) {
    const Curve_Record& r = Current.curve.rec;
    Set_Pen_Style(r.w[curve::kStyle], Attribute_Line_Type(r.w[curve::kLayer]));
    if (n < 0) Set_Line_Style(kReversedStyle);
    s.colourCode = Pen_State.colourCode;
    Set_Pen_Colour(colour);
  }
  s.draw = kDraw;
  Draw_Curve_Points(count, kind, status);
}

// The curve's extents hold its rows as well as what is drawn: pieces left
// out off the window still count, so that the curve is found again when the
// view moves onto them.
// The rows are mapped out of the plane and widen the extents one by one,
// x and y worked on together (Plane_Point_Map, Extents_Pairs).
// In a frame that only moves, the rows are moved (Plane_Point_Shift); a
// row not two numbers has them mapped again.
bool widenByShiftedRows(int count, Plane_Point_Shift shift) {
  Extents_Pairs extents(st().extents.v);
  bool rows = false;
  for (int r = 1; r <= count; ++r) {
    const double* p = Curve_Point_Coords.row(r);
    if (curve_rows::isMarker(p[0])) continue;
    extents.widenXy(shift.xy(Coordinate_Pair{p[0], p[1]}));
    rows = true;
  }
  if (!shift.allNumbers()) return false;
  if (rows) extents.widenZ(shift.z());
  extents.store(st().extents.v);
  return true;
}

void widenByRows(int count) {
  const bool plane = transformPairOn(transform::kCurvePair) != 0;
  const double* m = transformMatrix(10);
  if (plane && Plane_Point_Shift::fits(m) && widenByShiftedRows(count, Plane_Point_Shift(m)))
    return;
  const Plane_Point_Map map(m);
  Extents_Pairs extents(st().extents.v);
  for (int r = 1; r <= count; ++r) {
    const double* p = Curve_Point_Coords.row(r);
    if (curve_rows::isMarker(p[0])) continue;
    if (plane)
      extents.widen(map.xy(p[0], p[1]), map.z(p[0], p[1]));
    else
      extents.widen(Coordinate_Pair{p[0], p[1]}, p[2]);
  }
  extents.store(st().extents.v);
}

}  // namespace

void Draw_Curve_Points(int count, int kind, int& status) {
  Curve_Draw_State_Record& s = st();
  chordTolerance();
  s.rows = count;
  // Collecting draws nothing: the pen, its style and the device's pending
  // polyline stay as the caller (a plane's outline) has them.
  const bool device = s.boundary == 0;
  if (device && kind != 6) Set_Style_Override(1);
  // A composite runs along the curve as one polyline, mitred at its vertices.
  const bool composite = device && Is_Composite_Line_Type();
  if (composite) Arc_Pattern_State.curveMode = 1;
  const int code = Pen_State.colourCode;
  s.cullingOff = (code >= kFirstSymbolLineType && code <= kLastSymbolLineType) ||
                         s.perPieceDash != 0 || Group_Pick_State.currentList != 0
                     ? 1
                     : 0;
  status = 0;
  s.length = 0.0;
  s.penDown = polyline(kind) ? 0 : 1;
  if (count >= (polyline(kind) ? 2 : 3)) {
    if (s.pick != 0 && s.found != 0) {
      status = 1;
    } else {
      int interrupted = 0;
      if (s.interruptible != 0 && curveOutputDraws()) Check_Interrupt(interrupted);
      if (interrupted != 0) {
        status = 1;
      } else {
        // The chords of a solid curve are drawn together: handed to the
        // device a piece at a time on the plain screen path, and kept by the
        // device to be drawn in one pass.
        const bool solid = device && curveOutputDraws() && Pen_State.colourCode == 0;
        const Line_Batch batch(solid);
        const Curve_Chord_Run run(solid && chordsGoDirect());
        generate(count, kind, status);
      }
    }
    if (Dxf_Output_State.running != 0 && s.dxfPolylines != 0) End_Dxf_Polyline();
  }
  if (!device) return;
  if (composite) End_Composite_Polyline();
  if (Curve_Path_Collection.next == 0) Set_Pen_Colour(0);
  Set_Style_Override(0);
  flush_polyline();
}

void Redraw_Curve(int n, int colour) {
  int status = 0;
  Redraw_Curve_Status(n, colour, status);
}

void Redraw_Curve_Status(int n, int colour, int& status) {
  status = 0;
  if (Curve_Crossing_Collection.mode != yv::curve_crossings::kOff) {
    Draw_Curve_Crossings(n);
    return;
  }
  if (Pick_Mode_Drawing.active != 0) {
    Draw_Curve_For_Pick(n);
    return;
  }
  const int number = std::abs(n);
  Curve_Draw_State_Record& s = st();
  Load_Curve(number);
  Current.curve.rec.resetExtents(curve::kExtents);
  s.extents = Current.curve.rec.extents(curve::kExtents);
  s.extentsOn = 1;
  int count = 0, kind = 0;
  Get_Curve_Points(number, count, kind);
  widenByRows(count);
  const Curve_Record kept = Current.curve.rec;
  drawInEachViewport([&] {
    Current.curve.rec = kept;
    if (status == 0) drawOnce(n, count, kind, colour, status);
  });
  s.extentsOn = 0;
  Load_Curve(number);
  Current.curve.rec.setExtents(curve::kExtents, s.extents);
  Put_Curve(number);
}

void Curve_Length(int n, double& length) {
  Curve_Draw_State_Record& s = st();
  int count = 0, kind = 0;
  Get_Curve_Points(n, count, kind);
  s.draw = kMeasure;
  s.colourCode = 0;
  int status = 0;
  Draw_Curve_Points(count, kind, status);
  length = s.length;
  s.draw = kDraw;
}

void Curve_Silent_Pass(int n, int& count, int& kind) {
  count = 0;
  Get_Curve_Points(n, count, kind);
  const int keptColour = st().colourCode;
  st().colourCode = 0;
  int status = 0;
  Draw_Curve_Points(count, kind, status);
  st().colourCode = keptColour;
}
