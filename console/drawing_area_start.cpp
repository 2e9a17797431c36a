// The start-up of the drawing area (terminal): its size as the device
// reports it, the view state, the output areas and the transcript path.
#include <string>

#include "console/output_areas.h"
#include "console/start_services.h"
#include "graphics/core_close.h"
#include "graphics/device_services.h"
#include "graphics/world_coordinates.h"

void initt(int& flag) {
  Drawing_Area_Geometry_Record& g = Drawing_Area_Geometry;
  int top = 0, zero = 0;
  get_drawing_area(g.width, top, zero, g.height);
  Init_View_State();
  Init_Output_Areas();
  Resolve_Transfer_Path(0, std::string(kTranscriptNameWidth, ' '));
  flag = 0;
  if (g.height < 0) {
    g.height = -g.height;
    flag = 1;
  }
  g.pivotX = g.width / 2;
  g.pivotY = g.height / 2;
}
