#include "display/zoom_points.h"

#include "console/prompt_line.h"
#include "display/zoom_pan.h"
#include "geometry/view_projection.h"
#include "graphics/input_state.h"
#include "graphics/point_wrappers.h"
#include "graphics/rubber_band.h"
#include "graphics/world_coordinates.h"

namespace {

constexpr int kCancelFrom = 3;

bool readModelPoint(double& x, double& y, double& z, int& key) {
  Get_Point_And_Key(x, y, z, key);
  return key < kCancelFrom;
}

void toDevice(double x, double y, double z, double& dx, double& dy) {
  View_Transform_Point(x, y, z);
  World_To_Device_Real(x, y, dx, dy);
}

// The cursor shape 0 while the second point or corner is read.
class PlainCursor {
 public:
  PlainCursor() {
    get_cursor_type(saved_);
    int plain = 0;
    if (saved_ != plain) set_cursor_type(plain);
  }
  ~PlainCursor() {
    int now = 0;
    get_cursor_type(now);
    if (now != saved_) set_cursor_type(saved_);
  }
  PlainCursor(const PlainCursor&) = delete;
  PlainCursor& operator=(const PlainCursor&) = delete;

 private:
  int saved_ = 0;
};

}  // namespace

bool yv::readZoomBox(Device_Box& box) {
  double x = 0, y = 0, z = 0;
  int key = 0;
  if (!readModelPoint(x, y, z, key)) return false;
  toDevice(x, y, z, box.x1, box.y1);
  PlainCursor cursor;
  Rubber_Band_From(x, y, z);
  // The box from the first corner follows the pointer to the second: the
  // pick mode's size is the kind of band the point input starts.
  const int pickMode = Get_Pick_Mode();
  Set_Pick_Mode(yv::echo::kRubberBox);
  const bool given = readModelPoint(x, y, z, key);
  Set_Pick_Mode(pickMode);
  if (!given) return false;
  toDevice(x, y, z, box.x2, box.y2);
  return true;
}

bool yv::readZoomPoint(int message, double& x, double& y, double& z, int& key) {
  Prompt_Message(message);
  return readModelPoint(x, y, z, key);
}

bool yv::readSecondPanPoint(double fromX, double fromY, double& x, double& y, double& z, int& key) {
  PlainCursor cursor;
  Rubber_Band_From(fromX, fromY, yv::point_input::kNoDepth);
  Prompt_Message(yv::zoom::kPanSecondMessage);
  Set_Pick_Mode(1);
  const bool given = readModelPoint(x, y, z, key);
  Set_Pick_Mode(0);
  return given;
}

void yv::pointerDevice(double& x, double& y) {
  int outside = 0;
  read_locator(x, y, outside);
}
