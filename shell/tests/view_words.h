#pragma once
// The 2D view of the drawing window as one report value: origin x and y,
// scale and angle.
#include <cstdio>
#include <string>

#include "display/view_history.h"

namespace frametest {
inline std::string viewWords() {
  double x = 0, y = 0, scale = 0, angle = 0;
  Get_2D_View(x, y, scale, angle);
  char text[128];
  std::snprintf(text, sizeof text, "%.6g %.6g %.6g %.6g", x, y, scale, angle);
  return text;
}
}  // namespace frametest
