#include "console/locator_point.h"

#include "base/engine_reset.h"
#include "console/macro_state.h"
#include "console/point_input_loop.h"

YV_ENGINE_RECORD(Point_Input_State_Record, Point_Input_State);

void Read_Locator_Point(int& key, double& x, double& y, double& z, int readerMode) {
  // While it waits the drawing window takes every button press as input.
  int& waiting = yv::macroWord(yv::kMacroInputWait);
  const int wasWaiting = waiting;
  waiting = 1;
  Read_Point_Inside(key, x, y, z, readerMode);
  waiting = wasWaiting;
}
