#include "base/pending.h"
#include "display/viewport_layout.h"
#include "display/viewports.h"

// The view model of the viewports is not built yet: one full view.
void Select_Viewport_Area(int /*area*/) { YV_PENDING(); }
int Count_Active_Viewports() {
  YV_PENDING();
  return 1;
}
void Limit_To_Current_Viewport(int /*mode*/) { YV_PENDING(); }
void Enable_All_Viewports() { YV_PENDING(); }
void Get_View_Window_Corners(double& a, double& b, double& c, double& d) {
  YV_PENDING();
  a = b = c = d = 0.0;
}
