#include "base/pending.h"
#include "gui/status_box.h"

// The status box is not built yet: counts are not shown anywhere and the
// requests of the window procedures are only counted.
void statusBoxSetCount(int /*cls*/, int /*count*/) { YV_PENDING(); }

void guiPaintStatusBox() {
  YV_PENDING();
  yv::statusBoxRequests().paints++;
}

void guiDockStatusBox() {
  YV_PENDING();
  yv::statusBoxRequests().docks++;
}

void guiFloatStatusBox() {
  YV_PENDING();
  yv::statusBoxRequests().floats++;
}

int guiStatusBoxWindow() {
  YV_PENDING();
  return yv::statusBoxRequests().window;
}

yv::StatusBoxRequests& yv::statusBoxRequests() {
  static StatusBoxRequests requests;
  return requests;
}
