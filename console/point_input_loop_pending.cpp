/*
 * Each entry marks itself pending, and the point readers then hand the caller's references
 * straight to Read_Locator_Point with a fixed last argument of 2. The unnamed mode, drag and echo
 * arguments have no effect.
 */
#include "base/pending.h"
#include "console/locator_point.h"
#include "console/point_input_loop.h"

// Pending: the point-input loop is not built; the locator point reader
// (console/locator_point_pending.cpp) waits for the drawing window itself.
void Deferred_Redraw(int) { YV_PENDING(); }
void Set_Digitiser_Mode(int) { YV_PENDING(); }
void Read_Digitiser_Answer(int& key) {
  YV_PENDING();
  // Key 0 tells the caller that no puck button was given.
  key = 0;
}

void Read_Point_Inside(int& key, double& x, double& y, double& z, int) {
  YV_PENDING();
  Read_Locator_Point(key, x, y, z, 2);
}

void Read_Point_With_Mode(int& key, double& x, double& y, double& z, int, int, int) {
  YV_PENDING();
  Read_Locator_Point(key, x, y, z, 2);
}

void Read_Cursor_Or_Digitiser(double& x, double& y, double& z, int& outside, int& key, int, int,
                              int) {
  YV_PENDING();
  // Read_Locator_Point has no outside argument, so the flag is set here and every point counts as
  // inside.
  outside = 0;
  Read_Locator_Point(key, x, y, z, 2);
}

void Point_Input_Loop(double& x, double& y, double& z, int& outside, int& key, int, int, int) {
  YV_PENDING();
  outside = 0;
  Read_Locator_Point(key, x, y, z, 2);
}

void Point_Input_Loop_Plain(double& x, double& y, double& z, int& outside, int& key, int, int,
                            int) {
  YV_PENDING();
  outside = 0;
  Read_Locator_Point(key, x, y, z, 2);
}

void Restore_Echo_Marks() { YV_PENDING(); }
