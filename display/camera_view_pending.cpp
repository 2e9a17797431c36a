#include "base/pending.h"
#include "display/camera_view.h"

// Pending: the view stays as it is.
void Set_Camera_View(const double*, const double*, const double*, int, double, int& keyPressed) {
  YV_PENDING();
  keyPressed = 0;
}
