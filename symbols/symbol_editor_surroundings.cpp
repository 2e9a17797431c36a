// The editor's surroundings kept at its start and put back at its end.
#include "symbols/symbol_editor_surroundings.h"

#include "console/output_areas.h"
#include "graphics/device_records.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_state.h"
#include "graphics/point_wrappers.h"

namespace yv::symbol_editor {

namespace {
// The entry whose attributes the device pen draws with.
const Viewport_Entry& penEntry() {
  const int n = Viewport_Table.penViewport;
  return Viewport_Table.entry[n >= 0 && n < kDeviceViewportCount ? n : kDrawingArea];
}
}  // namespace

Surroundings currentSurroundings() {
  Surroundings s;
  s.area = Get_Output_Area();
  s.pickMode = Get_Pick_Mode();
  s.drawingMode = Get_Pen_Colour();
  s.dashStyle = penEntry().dashStyle;
  s.lineWidth = penEntry().penWidth;
  s.penStyle = Pen_State.lineStyleCode;
  s.currentPen = Pen_State.currentPen;
  s.lineType = Pen_State.colourCode;
  return s;
}

void restoreSurroundings(const Surroundings& before) {
  Select_Output_Area(before.area);
  Restore_Attributes();
  Pen_State.lineStyleCode = before.penStyle;
  Pen_State.currentPen = before.currentPen;
  Pen_State.colourCode = before.lineType;
  Set_Pen_Colour(before.drawingMode);
  Set_Area_Pen_Mode(before.dashStyle);
  Set_Area_Line_Width(before.lineWidth);
  Set_Pick_Mode(before.pickMode);
}

}  // namespace yv::symbol_editor
