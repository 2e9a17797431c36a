// The doors into the point-input loop: a point inside the drawing area, the
// reading with its cursor mode, and the choice between the loop and the
// digitiser.
#include "console/cursor_digitiser.h"
#include "console/digitiser_input.h"
#include "console/output_areas.h"
#include "console/point_input_loop.h"
#include "console/prompt_line.h"
#include "geometry/view_points.h"
#include "graphics/pen_state.h"
#include "graphics/rubber_band.h"  // set_cursor_mode

namespace {
constexpr int kOutsideMessage = 82;
constexpr int kDigitiserKey = 6;
constexpr int kCancelKey = 4;
constexpr int kNoReadMode = 1;
}  // namespace

void Read_Point_Inside(int& key, double& x, double& y, double& z, int cursorMode) {
  Read_Point_With_Mode(key, x, y, z, cursorMode, 0, 1);
}

void Read_Point_With_Mode(int& key, double& x, double& y, double& z, int cursorMode, int drag,
                          int requireInside) {
  // In highlight drawing the highlight cross marks the pointer: a crosshair
  // over it (both in exclusive-or) would wipe the cross and the drag echo
  // out where they meet.
  const bool crossMarks = Pen_State.highlightMode != 0;
  int mode = Output_Area_State.pickMode < 0 || crossMarks ? 0 : cursorMode;
  set_cursor_mode(mode);
  if (cursorMode == kNoReadMode) return;
  for (;;) {
    int outside = 0;
    Read_Cursor_Or_Digitiser(x, y, z, outside, key, drag, cursorMode, 0);
    if (outside == 0 || key > 2 || requireInside == 0) break;
    Prompt_Message(kOutsideMessage);
  }
  Rubber_Band_Off();
}

// The mouse's loop until key 6 hands over to the puck; a puck point is a
// drawing position mapped into the model. When the mouse takes over during
// a puck read, its loop answers the prompt.
void Read_Cursor_Or_Digitiser(double& x, double& y, double& z, int& outside, int& key, int drag,
                              int cursorMode, int noEcho) {
  for (;;) {
    if (Cursor_Digitiser_Block.active != 0) {
      Read_Digitiser_Point(x, y, outside, key, drag);
      if (Cursor_Digitiser_Block.active != 0 || key == kCancelKey) {
        z = 0.0;
        if (outside == 0) View_Point_To_Model(x, y, z);
        return;
      }
    }
    Point_Input_Loop(x, y, z, outside, key, drag, cursorMode, noEcho);
    if (key != kDigitiserKey) return;
    Digitiser_On();
  }
}

void Set_Digitiser_Mode(int n) {
  if (n != 0) return;
  Cursor_Digitiser_Block.active = 0;
  Cursor_Digitiser_Block.level = yv::digitiser::kNotCalibrated;
}

// A button of the puck while the digitiser answers; 0 otherwise.
void Read_Digitiser_Answer(int& key) {
  key = 0;
  if (Cursor_Digitiser_Block.active == 0) return;
  int outside = 0;
  Read_Digitiser_Key(outside, key);
}
