// The output point of a viewport in one step is the point outputX and
// outputY give.
#include <gtest/gtest.h>

#include <climits>

#include "graphics/device_internal.h"
#include "graphics/device_output_point.h"

namespace {

TEST(DeviceOutputPoint, IsTheOutputPointOfTheCurrentViewport) {
  // outputX and outputY read this global table, so it is saved here and put back at the end. The
  // checks are EXPECTs, which do not leave the test, so the restore is reached after a mismatch
  // too.
  const Viewport_Table_Record kept = Viewport_Table;
  const Viewport_Entry viewports[] = {{0, 0, 1280, 1024}, {37, 412, 300, 199}, {-5, -9, 1, 1}};
  // The values straddle 2^28 on the positive side and end at the int limits, where adding a
  // viewport offset in plain int could overflow.
  const int values[] = {0,         1,         -1,        639,        1279,    1024,   -70000,
                        268435455, 268435456, 268435457, -268435456, INT_MAX, INT_MIN};
  for (const Viewport_Entry& v : viewports) {
    Viewport_Table.current = 1;
    Viewport_Table.entry[1] = v;
    for (int x : values)
      for (int y : values) {
        const pl::Point p = yv::device::outputPointIn(Viewport_Table.entry[1], x, y);
        EXPECT_EQ(p.x, yv::device::outputX(x)) << v.left << " " << x;
        EXPECT_EQ(p.y, yv::device::outputY(y)) << v.top << " " << y;
      }
  }
  Viewport_Table = kept;
}

}  // namespace
