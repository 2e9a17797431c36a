#include "console/point_input.h"

#include <deque>

#include "base/engine_reset.h"
#include "base/pending.h"
#include "console/locator_point.h"
#include "console/user_answers.h"
#include "graphics/device_records.h"
#include "graphics/input_state.h"
#include "graphics/point_wrappers.h"
#include "graphics/device_output.h"
#include "gui/output_hooks.h"
#include "gui/text_window_state.h"

namespace {
// Points come from the drawing window once the display device is up on it.
bool pointerInputReady() { return Device_State.initialised != 0 && yv::drawingWindowWord() != 0; }

std::deque<yv::Point_Answer>& pointAnswers() {
  static std::deque<yv::Point_Answer> queue;
  return queue;
}
}  // namespace

namespace yv {
void queuePointAnswer(const Point_Answer& answer) { pointAnswers().push_back(answer); }
void queuePointerMove(double x, double y, double z) {
  pointAnswers().push_back({0, x, y, z, 0, true});
}
void clearPointAnswers() { pointAnswers().clear(); }
YV_ENGINE_RESET_HOOK(clearPointAnswers);
int pointAnswersLeft() { return static_cast<int>(pointAnswers().size()); }
}  // namespace yv

void Get_Point(int& number, double& x, double& y, double& z, int& status) {
  YV_PENDING();
  while (!pointAnswers().empty() && pointAnswers().front().pointerOnly) {
    const yv::Point_Answer a = pointAnswers().front();
    pointAnswers().pop_front();
    yvCallOutputHooks(a.x, a.y, a.z);
  }
  if (!pointAnswers().empty()) {
    const yv::Point_Answer a = pointAnswers().front();
    pointAnswers().pop_front();
    number = a.number;
    x = a.x;
    y = a.y;
    z = a.z;
    status = a.status;
    return;
  }
  number = 0;
  x = y = z = 0.0;
  if (!pointerInputReady()) {
    status = 4;  // no drawing window to point in: the point input is cancelled
    return;
  }
  int key = 0;
  Get_Point_And_Key(x, y, z, key);
  status = key;
  if (key <= 2) yv::keepLastPoint(x, y, z);
}

void Snap_To_Intersection(double&, double&, double&, int& number, int, int& failed) {
  YV_PENDING();
  number = 0;
  failed = 1;
}

void Show_Hint_Text(std::string_view, int& answer) {
  YV_PENDING();
  answer = 0;
}

void Get_Point_Stored(int& number, double& x, double& y, double& z, int& status) {
  YV_PENDING();
  Get_Point(number, x, y, z, status);
}

void Get_Point_Intersection(int& number, double& x, double& y, double& z, int& status) {
  YV_PENDING();
  Get_Point(number, x, y, z, status);
}

void Get_Point_Keyed(int, double& x, double& y, double& z, int& number, int&) {
  YV_PENDING();
  int status = 0;
  Get_Point(number, x, y, z, status);
  if (status >= 3) number = 0;
}

void Cursor_Point_Input(int& number, double& x, double& y, double& z, int& status, int) {
  YV_PENDING();
  Get_Point(number, x, y, z, status);
}

void Limit_Snap_Menu(int) { YV_PENDING(); }
