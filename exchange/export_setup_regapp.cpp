/*
 * Registers the application name YORVANE in the drawing and keeps the record's handle once the
 * append has succeeded.
 */
#include "base/tracing.h"
#include "exchange/export_setup.h"

void wdwg_regapp() {
  adDrawing* dwg = Dwg_Work_Buffers.drawing;
  adRegapp& app = Dwg_Work_Buffers.table;
  adRegappInit(dwg, &app);
  app.name = "YORVANE";
  dwg_new_handle(app.handle);
  if (adRegappAppend(dwg, &app))
    Export_Setup_State.regapp = app.handle;
  else
    ctracePrintf("0:AR err==%s\n", app.name.c_str());
}
