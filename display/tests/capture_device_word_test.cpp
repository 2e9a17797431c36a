// The device layer's capture word follows the capture: on at its start, off
// at its end and when capture is switched off.
#include <gtest/gtest.h>

#include "display/capture_buffer.h"
#include "graphics/device_records.h"
#include "graphics/pen_moves.h"

namespace {

TEST(CaptureDeviceWord, FollowsTheCapture) {
  struct Step {
    const char* what;
    void (*run)();
    int word;
  };
  const Step steps[] = {
      {"start", [] { Set_Capture_Mode(1, 0.0, 0.0, 0.0); }, 1},
      {"end", [] { End_Capture(); }, 0},
      {"start again", [] { Set_Capture_Mode(1, 0.0, 0.0, 0.0); }, 1},
      {"switched off", [] { Set_Capture_Mode(0, 0.0, 0.0, 0.0); }, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.run();
    EXPECT_EQ(Device_State.captureWord, s.word);
  }
}

}  // namespace
