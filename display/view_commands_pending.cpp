#include "base/engine_reset.h"
#include "base/pending.h"
#include "display/view_commands.h"

#include <initializer_list>

// Pending: the view commands are not built yet. Each call is logged so the
// drawing window's gestures can be followed; nothing is zoomed or redrawn.
namespace {
void logLine(const std::string& line) { yv::viewCommandLog().push_back(line); }
std::string words(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += " " + std::to_string(v);
  return s;
}
}  // namespace

std::vector<std::string>& yv::viewCommandLog() {
  static std::vector<std::string> log;
  return log;
}
YV_ENGINE_RESET_HOOK([] { yv::viewCommandLog().clear(); });

void Zoom_With_Mode(int mode) {
  YV_PENDING();
  logLine("zoom mode" + words({mode}));
}
void Zoom_With_Code(int code) {
  YV_PENDING();
  logLine("zoom code" + words({code}));
}
void Pan_By_Drag(int final, int& x0, int& y0, int x1, int y1) {
  YV_PENDING();
  logLine("pan" + words({final, x0, y0, x1, y1}));
  x0 = x1;
  y0 = y1;
}
void Right_Drag_Action(int x, int y) {
  YV_PENDING();
  logLine("right drag" + words({x, y}));
}
void Mouse_Wheel_Zoom(int code) {
  YV_PENDING();
  logLine("wheel" + words({code}));
}
void View_Timer_Tick(int code) {
  YV_PENDING();
  logLine("view tick" + words({code}));
}
void Cancel_View_Timer(int) { YV_PENDING(); }
int View_Step_Active() {
  YV_PENDING();
  return 0;
}
void Stretch_Redraw() {
  YV_PENDING();
  logLine("stretch redraw");
}
void Mark_Symbols_Of_Kind(int kind, int& result) {
  YV_PENDING();
  logLine("mark symbols" + words({kind}));
  result = 0;
}
