// Curves of the export: a plain curve becomes one 3D polyline built from
// the kernel's segments, a styled one reaches the line hook piece by piece.
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "display/curve_draw_state.h"
#include "display/curve_drawing.h"
#include "display/curve_points.h"
#include "exchange/dxf_export.h"
#include "exchange/export_tables.h"
#include "exchange/export_walk.h"
#include "exchange/export_walk_steps.h"
#include "graphics/line_type_table.h"
#include "graphics/pen_state.h"

namespace {
// The message number that exportRange puts out when there is at least one curve to visit.
constexpr int kCurvesMessage = 2468;
constexpr int kLowestStyle = -9997;

// The segment mode of the kernel's curve drawer for one curve.
struct Segment_Mode {
  Curve_Draw_State_Record& s = Curve_Draw_State;
  int entityOutput = s.entityOutput, dxfPolylines = s.dxfPolylines;
  // The members are initialised in declaration order before this body runs, so both flags are
  // saved before they are overwritten; the destructor puts them back when the block around the
  // drawing call ends.
  explicit Segment_Mode(int on) { s.entityOutput = s.dxfPolylines = on; }
  ~Segment_Mode() {
    s.entityOutput = entityOutput;
    s.dxfPolylines = dxfPolylines;
  }
};
}  // namespace

void Export_Curves() {
  const yv::Export_Range r = yv::exportRange(yv::kCurveClass, kCurvesMessage);
  for (int n = r.first; n <= r.last; ++n) {
    Load_Curve(n);
    const int style = Current.curve.rec.w[yv::curve::kStyle];
    const int layerWord = Current.curve.rec.w[yv::curve::kLayer];
    if (style < kLowestStyle) continue;
    int first = 0, second = 0;
    Curve_First_Point_Numbers(n, first, second);
    // A first number of 0 drops the curve; the second number plays no part in this walk.
    if (first == 0) continue;
    const int boundary = Boundary_Curve_Index(n);
    // The decoding comes before the line type choice, the skip test and Export_Curve, since they
    // work from the attributes it leaves.
    Decode_Attribute_Word(style, layerWord);
    const Export_Attributes_Record& a = Export_Attributes_State;
    if (a.lineTypeCode >= yv::kFirstTableType) Select_Line_Type(a.lineTypeCode);
    if (Skip_Entity_For_Export(a.pen, a.layer, boundary) != 0) continue;
    // The end of the curve before is overwritten, so that it does not carry over into this one.
    for (double& v : Dxf_Output_State.lastEnd) v = 1e20;
    // Export_Curve ends its polyline before it returns, so the boundary number is still set then;
    // the 0 afterwards keeps it off polylines written later.
    Export_Polyline_State.viewport = boundary;
    Load_Curve(n);
    Export_Curve(n, a.layer);
    Export_Polyline_State.viewport = 0;
    Export_Attributes(3, n);
  }
}

void Export_Curve(int n, int layer) {
  Load_Curve(n);
  int count = 0, kind = 0;
  Get_Curve_Points(n, count, kind);
  Load_Curve(n);
  Curve_Draw_State_Record& s = Curve_Draw_State;
  if (count >= 1) {
    const double* p = Curve_Point_Coords.row(1);
    // Rows count from 1. Without points both positions keep their old values.
    for (int i = 0; i < 3; ++i) s.previous[i] = s.lastOutput[i] = p[i];
  }
  s.draw = yv::curve_state::kDraw;
  s.colourCode = Pen_State.colourCode;
  Dxf_Output_State.newPolyline = 1;
  int status = 0;
  if (yv::exportEntityIsPlain()) {
    const Segment_Mode segments(1);
    Draw_Curve_Points(count, kind, status);
  } else {
    const Segment_Mode segments(0);
    // The styled pieces are drawn on the entity's layer, and the kept number goes back once they
    // are out.
    const int kept = Current_Layer();
    Set_Current_Layer(layer);
    Dxf_Output_State.styled = 1;
    Draw_Curve_Points(count, kind, status);
    Dxf_Output_State.styled = 0;
    Set_Current_Layer(kept);
  }
  // A polyline the drawer left open (it ends its own) is ended here.
  End_Dxf_Polyline();
}
