#include "console/output_areas.h"

#include "base/engine_reset.h"
#include "base/pending.h"

YV_ENGINE_RECORD(Output_Area_State_Record, Output_Area_State);

namespace {
int currentArea = 1;
}

void Select_Output_Area(int area) {
  YV_PENDING();
  currentArea = area;
}

int Get_Output_Area() {
  YV_PENDING();
  return currentArea;
}

void Clear_Output_Area(int /*area*/) { YV_PENDING(); }
void Set_Area_Pen_Mode(int /*mode*/) { YV_PENDING(); }
void Set_Area_Line_Width(int /*width*/) { YV_PENDING(); }
void Rubber_Band_On(int /*kind*/) { YV_PENDING(); }
void Rubber_Band_Off() { YV_PENDING(); }
void Resume_Cursor_Echo() { YV_PENDING(); }
void Cursor_Refresh_Hook() { YV_PENDING(); }

// Pending: the scale display is not built yet.
void Record_View_Factor(double /*factor*/) { YV_PENDING(); }
