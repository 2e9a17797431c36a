// The way the kernel's 2D moves and draws take to the device.
#include "graphics/pen_line_way.h"

#include "console/output_areas.h"
#include "display/display_state.h"
#include "display/draw_switches.h"
#include "display/view_tables.h"
#include "exchange/dxf_export.h"
#include "graphics/pen_moves.h"
#include "graphics/view_window.h"

yv::Pen_Line_Way yv::penLineWay() {
  const Draw_Switches_Record& s = Draw_Switches;
  if (Dxf_Output_State.running != 0 || Display_State.recording != 0 ||
      View_Window_State.areaKind != area_kind::kNone || Pen_Moves_State.diversion != 0)
    return Pen_Line_Way::kThroughPen;
  if (s.entityVisible != 0) return Pen_Line_Way::kWholeEntity;
  // The pen's whole-view branch draws from its rounded device point.
  const bool whole = s.nestedDepth == 0 && s.penStep != 0 && View_Window_State.covered != 0;
  const int area = Get_Output_Area();
  if (Viewport_Output_State.drawingTarget != 1 ||
      !(area == 1 || area == 10 || area > kViewportWindowBase))
    return Pen_Line_Way::kThroughPen;
  return whole ? Pen_Line_Way::kWholeView : Pen_Line_Way::kClipped;
}
