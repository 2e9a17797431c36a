// Set > Set Parameters > Define Range: the range box edited in the zoom
// limits dialog. An unset range starts from the box the last fit used.
#include <algorithm>
#include <utility>

#include "base/engine_reset.h"
#include "display/range_box.h"
#include "display/set_parameters_commands.h"
#include "display/zoom_pan.h"

YV_ENGINE_RECORD(Range_Box_Record, Range_Box);

namespace {
constexpr int kRangeTitle = 2625;

// The editor keeps its pairs low first; the range keeps them high first.
void swapPairs(double* box) {
  for (int i = 0; i < 3; ++i) std::swap(box[2 * i], box[2 * i + 1]);
}
}  // namespace

void Define_Range() {
  if (Range_Box.state == 0 && yv::lastUserBoxValid())
    std::copy(Zoom_State.lastUserBox, Zoom_State.lastUserBox + 6, Range_Box.box);
  // The editor works on the limits box: the range takes its place for the
  // duration.
  const Zoom_Limits_Box_Record limits = Zoom_Limits_Box;
  std::copy(Range_Box.box, Range_Box.box + 6, Zoom_Limits_Box.box);
  swapPairs(Zoom_Limits_Box.box);
  Zoom_Limits_Box.state = Range_Box.state;
  int state = Range_Box.state;
  Edit_Zoom_Limits(state, kRangeTitle);
  std::copy(Zoom_Limits_Box.box, Zoom_Limits_Box.box + 6, Range_Box.box);
  swapPairs(Range_Box.box);
  Range_Box.state = state;
  Zoom_Limits_Box = limits;
}
