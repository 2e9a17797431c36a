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

void Get_N_Points(int n, double* x, double* y, double* z, int& rc) {
  YV_PENDING();
  for (int i = 0; i < n; ++i) {
    int number = 0;
    Get_Point(number, x[i], y[i], z[i], rc);
    if (rc >= 3) return;
  }
}

void Ask_Two_Points(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2,
                    int& rc) {
  YV_PENDING();
  int number = 0;
  Get_Point(number, x1, y1, z1, rc);
  if (rc >= 3) return;
  Get_Point(number, x2, y2, z2, rc);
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

void Beep_If_Enabled() {
  YV_PENDING();
  if (guiTextWindowVisible() != 0) beep();
}

namespace {
void noLine(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2, double& dx,
            double& dy, double& dz) {
  x1 = y1 = z1 = x2 = y2 = z2 = 0.0;
  dx = 1.0;
  dy = dz = 0.0;
}
}  // namespace

void Line_Direction_By_Ref(int, double& x1, double& y1, double& z1, double& x2, double& y2,
                           double& z2, double& dx, double& dy, double& dz) {
  YV_PENDING();
  noLine(x1, y1, z1, x2, y2, z2, dx, dy, dz);
}

void Line_In_View_Plane(int, double& x1, double& y1, double& z1, double& x2, double& y2, double& z2,
                        double& dx, double& dy, double& dz) {
  YV_PENDING();
  noLine(x1, y1, z1, x2, y2, z2, dx, dy, dz);
}

int Pack_Entity_Ref(int kind, int n) {
  switch (kind) {
    case 1:
    case 2: return n;
    case 3: return 40000000 + n;
    case 4: return 50000000 + n;
    case 5: return 60000000 + n;
    case 6: return 70000000 + n;
    default: return 80000000 + n;
  }
}

void Deferred_Redraw(int) { YV_PENDING(); }
void Set_Pick_Prompt(int) { YV_PENDING(); }
void Set_Digitiser_Mode(int) { YV_PENDING(); }
void Read_Digitiser_Answer(int& key) {
  YV_PENDING();
  key = 0;
}
