#include "console/output_areas.h"

#include "base/engine_reset.h"
#include "base/pending.h"
#include "graphics/device_records.h"
#include "graphics/colour_list.h"
#include "graphics/viewports.h"

YV_ENGINE_RECORD(Output_Area_State_Record, Output_Area_State);

namespace {
int currentArea = 1;

constexpr int kDeviceViewports = 26;

// The device viewport of an output area: 0, 2 and 3 are the drawing area;
// the rest share their numbers with the device's viewports.
int deviceViewportOf(int area) { return area == 0 || area == 2 || area == 3 ? 1 : area; }

bool deviceUp() { return Device_State.initialised != 0; }
}  // namespace

void Select_Output_Area(int area) {
  YV_PENDING();
  currentArea = area;
  const int n = deviceViewportOf(area);
  if (deviceUp() && n >= 0 && n < kDeviceViewports) select_output_viewport_unless_clipped(n);
}

int Get_Output_Area() {
  YV_PENDING();
  return currentArea;
}

void Clear_Output_Area(int area) {
  YV_PENDING();
  const int n = deviceViewportOf(area);
  if (deviceUp() && n >= 0 && n < kDeviceViewports) clear_viewport(n);
}

void Set_Area_Pen_Mode(int mode) {
  YV_PENDING();
  if (deviceUp()) set_device_dash_style(mode);
}

void Set_Area_Line_Width(int width) {
  YV_PENDING();
  if (deviceUp()) set_device_pen_width(width < 1 ? 1 : width);
}

void Rubber_Band_On(int /*kind*/) { YV_PENDING(); }
void Rubber_Band_Off() { YV_PENDING(); }
void Resume_Cursor_Echo() { YV_PENDING(); }
void Cursor_Refresh_Hook() { YV_PENDING(); }

// Pending: the scale display is not built yet.
void Record_View_Factor(double /*factor*/) { YV_PENDING(); }
