#pragma once
#include <string>
#include <vector>

// The view commands the drawing window starts from the mouse and the keys:
// zooms, pans by dragging, the right-drag choice, the wheel, the inline view
// control's timer step and the redraws the display layer asks for.

// The zoom command for one viewport in a fixed mode: 2 in and 3 out by the
// zoom factor about the pointer, 4 a zoom-in box, 5 the whole drawing.
void Zoom_With_Mode(int mode);
// The inline moves: code mod 100 of 10 centres on the pointer, 11 to 14 pan
// left, right, up and down by the pan factor; from 100 the cursor echo is
// left alone.
void Zoom_With_Code(int code);
// One pan step between two window device points; a step that is too small
// for the last redraw time keeps the start point (final 0 only).
void Drag_Pan(int final, int& x0, int& y0, int x1, int y1);
// The right-drag choice from the window device point where it started.
void Right_Drag_Action(int x, int y);
// The wheel (the drawing window's codes: 2 and 3 up and down, 11 and 12
// with Control, 13 and 14 with Shift, 99 with both): 2 and 3 zoom in and
// out by half a zoom step about the pointer, 11 to 14 pan by half a pan
// step, 99 fits the drawing. Nothing while a wheel step runs or a hot link
// is busy.
void Wheel_Zoom(int code);
// One step of the inline view control (timer 2).
void View_Timer_Tick(int code);
// Kills the view-control timer and finishes a pending inline view step.
void Cancel_View_Timer(int flag);
// 1 while an inline view step of the view control runs.
int View_Step_Active();
// Shows the view by stretching the saved screen image (toolbox hiding).
void Stretch_Redraw();
// The redraw of every viewport by mode.
void Redraw_Display(int mode);
// Marks every symbol of a category (64: hot-link symbols with an action).
void Mark_Symbols_Of_Kind(int kind, int& result);

namespace yv {
// What the view commands were asked, one line each ("pan 0 10 20 30 40").
std::vector<std::string>& viewCommandLog();
}  // namespace yv
