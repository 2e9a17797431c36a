#include "base/pending.h"
#include "commands/circle_plane.h"

// Pending: circles are taken as lying in the drawing plane.
void Set_Circle_Plane(int /*n*/, int& status) {
  YV_PENDING();
  status = 0;
}
