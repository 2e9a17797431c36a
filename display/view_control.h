#pragma once
// The inline view control: the view steps on every tick of the drawing
// window's timer 2 (View_Timer_Tick, display/view_commands.h) until the
// user clicks or presses a key. Started by View_Control_Command
// (gui/screen_layout_services.h).

namespace yv::view_control {
// Steps: zoom in and out by the zoom factor about the pointer, pan by the
// pan factor toward the pointer.
inline constexpr int kAsk = 1, kZoomIn = 2, kZoomOut = 3, kPanToPointer = 4;
inline constexpr int kTickTenths = 3;
}  // namespace yv::view_control

struct View_Control_State_Record {
  int active = 0;       // the timer steps the view
  int step = 0;         // one of yv::view_control's steps
  double factor = 1.0;  // the zoom step is the zoom factor to this power
  int stepRunning = 0;  // a step's zoom or pan runs now
  int stepsTaken = 0;   // since the control started
};
extern View_Control_State_Record View_Control_State;

namespace yv {
// Ends the stepping (the timer is the caller's to kill).
void endViewControl();
}  // namespace yv
