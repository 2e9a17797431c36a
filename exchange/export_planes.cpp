// The plane step of the export: every plane by its code word, as a HATCH,
// as SOLID or 3DFACE pieces, as its pattern lines, or as what the
// generator of a solid or surface draws.
#include <cstdlib>
#include <string>

#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/utilities.h"
#include "display/compound_generators.h"
#include "display/entity_drawing.h"
#include "display/plane_outlines.h"
#include "display/view_tables.h"
#include "display/view_transforms.h"
#include "exchange/dxf_export.h"
#include "exchange/export_planes.h"
#include "exchange/export_walk.h"
#include "exchange/export_walk_steps.h"
#include "exchange/hatch_writers.h"
#include "exchange/plane_export_hooks.h"
#include "graphics/attribute_words.h"
#include "graphics/pen_attributes.h"
#include "shell/text_slots.h"

namespace {

constexpr int kPlanesMessage = 2471;
constexpr int kLowestStyle = -9997;
constexpr int kPassedCodes[] = {yv::plane::kPlain, -902, -903};
constexpr int kLastProgramFill = 999, kLastMarkedFill = 19;
constexpr int kHatchRelease = 6;
constexpr int kSolidFill = 1;

// The drawing calls of this step draw once, not once for each viewport
// the screen shows.
struct One_Drawing_Pass {
  int kept = Viewport_Output_State.drawingTarget;
  One_Drawing_Pass() { Viewport_Output_State.drawingTarget = 1; }
  ~One_Drawing_Pass() { Viewport_Output_State.drawingTarget = kept; }
};

// A flag of the export set for the length of a drawing call.
struct Flag_On {
  int& flag;
  int kept = flag;
  explicit Flag_On(int& f) : flag(f) { flag = 1; }
  ~Flag_On() { flag = kept; }
};

void drawPlane(int plane) {
  const One_Drawing_Pass once;
  int status = 0;
  Draw_Plane_Entity(plane, 0, status);
}

void setSlot(int n, const std::string& text) {
  Set_Text_Slot(n, text, static_cast<int>(text.size()));
}

// A plain plane the step passes over: an outline that begins with a
// negative word, an outline-only code, a chain of one node.
bool passedOver(int plane, int code) {
  for (int c : kPassedCodes)
    if (code == c) return true;
  int word = 0, next = 0;
  Get_Chain_Node(plane + Chains.planeOffset, word, next);
  return word < 0 || next == 0;
}

}  // namespace

void Export_Planes() {
  const yv::Export_Range r = yv::exportRange(yv::kPlaneClass, kPlanesMessage);
  for (int n = r.first; n <= r.last; ++n) {
    Load_Plane(n);
    const Plane_Record rec = Current.plane.rec;
    if (rec.w[yv::plane::kStyle] < kLowestStyle) continue;
    Current.attrLayerWord = rec.w[yv::plane::kLayer];
    Decode_Attribute_Word(rec.w[yv::plane::kStyle], rec.w[yv::plane::kLayer]);
    const Export_Attributes_Record& a = Export_Attributes_State;
    if (Skip_Entity_For_Export(a.pen, a.layer, 0) != 0) continue;
    if (Plane_Kind(n) != yv::plane_outline::kPlainKind) {
      Export_Solid(n);
      continue;
    }
    const int code = rec.w[yv::plane::kKindHatch];
    if (passedOver(n, code)) continue;
    int fill = 0, second = 0;
    Split_Halves(code, fill, second);
    if (second != 0 || fill > kLastProgramFill)
      Export_Fill_Lines(n);
    else if (Dxf_Output_State.release >= kHatchRelease && fill != 0)
      Export_Hatch(n, fill);
    else
      Export_Triangulated_Fill(n, fill);
  }
}

void Export_Hatch(int plane, int fillCode) {
  int loops = 0;
  Count_Boundary_Loops(plane, loops);
  if (loops == 0) return;
  const Dxf_Output_State_Record& o = Dxf_Output_State;
  const Export_Attributes_Record& a = Export_Attributes_State;
  wdwg_hatch_begin(a.pen, a.layer, o.targetSlot, o.targetPaper, kSolidFill);
  if (loops == 1) {
    int position = 0, curves = 0, arcs = 0, written = 0;
    for (int edges = Next_Boundary_Loop(position, curves, arcs); edges > 0;
         edges = Next_Boundary_Loop(position, curves, arcs)) {
      Export_Boundary_Loop(position, edges);
      ++written;
    }
    wdwg_hatch_end(written, o.targetSlot);
    return;
  }
  // Several loops: the plane drawer walks the outline and writes each loop
  // it draws as a polyline path.
  {
    const Flag_On collecting(Plane_Export_Hooks.outlineCollect);
    drawPlane(plane);
  }
  if (fillCode >= 1 && fillCode <= kLastMarkedFill) {
    setSlot(1, "FILL");
    setSlot(2, std::to_string(fillCode));
    wdwg_pending_attr(1);
  }
  wdwg_hatch_end(-1, o.targetSlot);
}

void Export_Fill_Lines(int plane) {
  const Flag_On filling(Dxf_Output_State.fill);
  drawPlane(plane);
}

void Export_Solid(int plane) {
  Load_Plane(plane);
  const Plane_Record rec = Current.plane.rec;
  Set_Attributes_From_Word(rec.w[yv::plane::kStyle], Attribute_Line_Type(rec.w[yv::plane::kLayer]));
  int lineType = 0;
  double width = 0.0;
  Export_Line_Type(lineType, width);
  const Dxf_Output_State_Record& o = Dxf_Output_State;
  const Export_Attributes_Record& a = Export_Attributes_State;
  wdwg_mesh_style(a.pen, lineType, a.layer, o.targetSlot, o.targetPaper);
  const Flag_On filling(Dxf_Output_State.fill);
  const One_Drawing_Pass once;
  int n = plane, mode = yv::compound::kDrawMode;
  Draw_Compound_Entity(n, mode, Plane_Kind(plane));
}
