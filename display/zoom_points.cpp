#include "display/zoom_points.h"

#include "base/engine_reset.h"
#include "console/prompt_line.h"
#include "display/zoom_pan.h"
#include "geometry/view_projection.h"
#include "graphics/input_state.h"
#include "graphics/point_wrappers.h"
#include "graphics/rubber_band.h"
#include "graphics/world_coordinates.h"
#include "geometry/view_points.h"

YV_ENGINE_RECORD(Drag_Zoom_Points_Record, Drag_Zoom_Points);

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

bool dragGiven() { return Drag_Zoom_Points.given != 0; }

// The drag's point (the start, or the end for the second point) as a model
// point, as the point input gives a position of the pointer.
bool dragPoint(bool second, double& x, double& y, double& z, int& key) {
  Drag_Zoom_Points_Record& d = Drag_Zoom_Points;
  const int wanted = second ? 1 : 0;
  if (d.pointsTaken != wanted) {
    d.pointsTaken = 2;
    return false;
  }
  d.pointsTaken = wanted + 1;
  x = second ? d.endX : d.startX;
  y = second ? d.endY : d.startY;
  z = 0.0;
  Device_To_Model_Point(x, y, z);
  key = 1;
  return true;
}

}  // namespace

bool yv::readZoomBox(Device_Box& box) {
  if (dragGiven()) {
    Drag_Zoom_Points_Record& d = Drag_Zoom_Points;
    if (d.pointsTaken != 0) return false;
    d.pointsTaken = 2;
    box = Device_Box{d.startX, d.startY, d.endX, d.endY};
    return true;
  }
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
  if (dragGiven()) return dragPoint(false, x, y, z, key);
  Prompt_Message(message);
  return readModelPoint(x, y, z, key);
}

bool yv::readSecondPanPoint(double fromX, double fromY, double& x, double& y, double& z, int& key) {
  if (dragGiven()) return dragPoint(true, x, y, z, key);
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
