#include "base/pending.h"
#include "kirn/kirn_file_builtins.h"

void Kirn_Drawing_Unit(int&, int&, int&) { YV_PENDING(); }
void Kirn_Set_Scale(double&) { YV_PENDING(); }
void View_Window_Rect(double& x1, double& y1, double& x2, double& y2, int&) {
  YV_PENDING();
  x1 = y1 = x2 = y2 = 0.0;
}
