// The 3D move and draw of the entity drawers: the display list and capture
// records, the paths that bypass line types, and the styled view-plane move
// and draw that start and continue the pattern.
#include "graphics/styled_drawing.h"

#include <algorithm>

#include "attributes/session_flags.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/pens.h"
#include "display/capture_buffer.h"
#include "display/display_state.h"
#include "display/draw_switches.h"
#include "display/polygon_vertices.h"
#include "display/view_tables.h"
#include "exchange/dxf_export.h"
#include "geometry/clip_window.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "graphics/composite_line_types.h"
#include "graphics/kernel_device.h"
#include "graphics/line_patterns.h"
#include "graphics/line_type_table.h"
#include "graphics/pen_moves.h"
#include "graphics/pen_state.h"
#include "graphics/symbol_line_types.h"
#include "graphics/world_coordinates.h"
#include "output/print_view.h"
#include "solids/model_output.h"

using namespace yv;
using namespace yv::styled;

namespace {

Pen_Moves_State_Record& pm() { return Pen_Moves_State; }

bool exporterRuns() { return Dxf_Output_State.running != 0; }

// Keeps the display-list recording flag for one call.
struct RecordingKept {
  int value = Display_State.recording;
  ~RecordingKept() { Display_State.recording = value; }
};

// Moves and draws that skip the line type: facets, extents and solid types.
bool plainPath() {
  return pm().solidText != 0 || (Draw_Switches.measuringExtents != 0 && Pen_State.colourCode == 0);
}

// True when the capture took the item and nothing more is drawn.
bool captured(int code, double x, double y, double z) {
  if (pm().captureFlag == 0) return false;
  Capture_Point(code, x, y, z);
  return Capture_Buffer.count >= 0;
}

// The display-list record and the capture of a model point, then the styled
// move or draw of its projection (the recording flag kept off meanwhile).
void styledPoint(int listCode, int captureCode, double x, double y, double z,
                 void (*styled)(double, double)) {
  RecordingKept kept;
  if (Display_State.recording != 0) {
    Record_Display_Item(listCode, x, y, z);
    Display_State.recording = 0;
  }
  if (captured(captureCode, x, y, z)) return;
  double u = 0.0, v = 0.0;
  View_Project_Point(x, y, z, u, v);
  styled(u, v);
}

// Symbol line types are drawn solid in 3D views (and when switched off).
void symbolTypeInThreeD() {
  const bool threeD = Any_View_Is_3D(0) != 0;
  if (Session_Flags.lineTypesOff == 0 && threeD && Display_State.lineTypeWarning != 0) {
    Prompt_Message(kSymbolInThreeDMessage);
    Window_Message(kDrawnSolidMessage);
    Display_State.lineTypeWarning = 0;
  }
  Pen_State.colourCode = 0;
}

// Half a wide printer pen, in drawing units, taken off each dash end.
double dashEndAllowance() {
  if (Print_View_Common.printerOutput == 0 || pm().diversion != 0) return 0.0;
  const Drawing_Scale_Common_Record& s = Drawing_Scale_Common;
  const int code = std::clamp(Pen_State.lineStyleCode, 0, 31);
  const double w = Line_Style_Dashes.width[code];
  if (w * s.baseScale / s.drawingScale <= kWidePrinterPen) return 0.0;
  const int unit = std::clamp(s.unitIndex, 1, kDrawingUnitCount) - 1;
  // Millimetres on paper to drawing units.
  return s.baseScale * (w / 2.0) / s.unitFactors[unit];
}

void prepareAtMove(double u, double v) {
  const int type = Pen_State.colourCode;
  Dash_Position.dashEndAllowance = 0.0;
  if (type >= kFirstTableType) {
    Select_Line_Type(type);
    if (Line_Type_Table.current.composite()) {
      Prepare_Composite_Line_Type(u, v);
      // An arc too short for the composite's pattern is drawn solid.
      if (Pen_State.colourCode != type) {
        Dash_Position.x = u;
        Dash_Position.y = v;
        Dash_Position.position = 0.0;
        return;
      }
    } else if (Has_Line_Type_Texts())
      Prepare_Line_Type_Texts();
  } else if (type >= kFirstSymbolType) {
    Prepare_Line_Symbol();
  } else {
    Dash_Position.dashEndAllowance = dashEndAllowance();
  }
  if (Pen_State.preparedLineType != type || !Is_Plain_Pattern()) Prepare_Line_Type(type);
  Dash_Position.x = u;
  Dash_Position.y = v;
  Dash_Position.position = 0.0;
}

// A composite's own length is no pattern: its components judge theirs.
bool tooFineToShow() {
  if (Display_State.recording != 0) return false;
  const Drawing_Scale_Common_Record& s = Drawing_Scale_Common;
  const bool paper = Print_View_Common.printerOutput != 0 || pm().diversion > 0;
  const double reference = paper ? std::min(s.baseScale, s.drawingScale) : s.drawingScale;
  return Dash_Position.length / reference < kFinestPattern;
}

}  // namespace

void Move_To_3D(double x, double y, double z) {
  if (plainPath()) {
    Move_To_XYZ(x, y, z);  // records and captures the move itself
    return;
  }
  if (exporterRuns()) {
    pm().exportPoint[0] = x;
    pm().exportPoint[1] = y;
    pm().exportPoint[2] = z;
    pm().exportPointIs2D = 0;
    if (Dxf_Output_State.styled == 0) return;
  }
  styledPoint(kListMove3D, capture::kMove, x, y, z, Move_Styled_2D);
}

void Draw_To_3D(double x, double y, double z) {
  if (plainPath() || View3D_State.perspective != 0 || pm().areaRecording != 0 ||
      (exporterRuns() && Dxf_Output_State.styled == 0)) {
    Draw_To(x, y, z);
    return;
  }
  styledPoint(kListDraw3D, capture::kDraw, x, y, z, Draw_Styled_2D);
}

void Move_Styled_2D(double u, double v) {
  Dash_Position.textStretch = 1.0;
  const int type = Pen_State.colourCode;
  if (type >= kFirstSymbolType && (Session_Flags.lineTypesOff != 0 || Any_View_Is_3D(0) != 0))
    symbolTypeInThreeD();
  else if (type > 0)
    prepareAtMove(u, v);
  Move_To(u, v);
}

void Draw_Styled_2D(double u, double v) {
  const int code = Pen_State.lineStyleCode;
  const bool skipped = (code == kConstructionCode && Pen_State.drawingStyle8 != 0) || code >= 32;
  if (!skipped) {
    if (pm().captureFlag != 0 || Pen_State.colourCode <= 0 || Pen_Tables.penOff[0] == 1 ||
        Pen_State.highlightMode > 0 || (tooFineToShow() && !Is_Composite_Line_Type())) {
      Draw_Line_Segment(u, v);
      return;
    }
    double eu = u, ev = v;
    bool visible = true;
    const bool clip = Viewport_Output_State.drawingTarget <= 1 &&
                      (Draw_Switches.noCulling != 0 ||
                       (Draw_Switches.penStep == 0 && Draw_Switches.entityVisible == 0));
    if (clip) {
      double a = 0, b = 0, c = 0, d = 0;
      World_To_Device_Real(Dash_Position.x, Dash_Position.y, a, b);
      World_To_Device_Real(u, v, c, d);
      const double a0 = a, b0 = b, c0 = c, d0 = d;
      int r = 0;
      Clip_Segment_To_Window(a, b, c, d, r);
      if (r == 0) {
        visible = false;
      } else if (a != a0 || b != b0 || c != c0 || d != d0) {
        Device_To_World_Real(a, b, Dash_Position.x, Dash_Position.y);
        Device_To_World_Real(c, d, eu, ev);
        Move_To(Dash_Position.x, Dash_Position.y);
      }
    }
    if (visible) {
      const int type = Pen_State.colourCode;
      if (type >= kFirstSymbolType && type <= kLastSymbolType)
        Draw_Symbol_Pattern_Segment(eu, ev);
      else
        Draw_Pattern_Segment(eu, ev);
    }
  }
  Dash_Position.x = u;
  Dash_Position.y = v;
  Move_To(u, v);
}

void Draw_Styled_Segment_2D(double x1, double y1, double x2, double y2) {
  Move_Styled_2D(x1, y1);
  Draw_Styled_2D(x2, y2);
}

void Fill_Polygon(int n, int style) {
  if (Model_Output_State.suppressPolygons != 0) return;
  const int count = std::min(std::abs(n), kPolygonVertexLimit);
  kernelDevice().fill(count, Polygon_Vertices.x, Polygon_Vertices.y, style);
}
