#include <string>

#include "base/pending.h"
#include "console/start_services.h"
#include "graphics/core_close.h"
#include "graphics/device_services.h"
#include "graphics/world_coordinates.h"

// No digitiser is read yet.
void initdg() { YV_PENDING(); }

// The drawing area is the one the device reported, and the view state starts
// on it.
void initt(int& flag) {
  YV_PENDING();
  int top = 0, zero = 0;
  get_drawing_area(Drawing_Area_Geometry.width, top, zero, Drawing_Area_Geometry.height);
  Resolve_Transfer_Path(0, std::string(kTranscriptNameWidth, ' '));
  flag = 0;
  if (Drawing_Area_Geometry.height < 0) {
    Drawing_Area_Geometry.height = -Drawing_Area_Geometry.height;
    flag = 1;
  }
  Init_View_State();
  Drawing_Area_Geometry.pivotX = Drawing_Area_Geometry.width / 2;
  Drawing_Area_Geometry.pivotY = Drawing_Area_Geometry.height / 2;
}

// Variables and function keys are not kept yet.
void RDDEF2() { YV_PENDING(); }
