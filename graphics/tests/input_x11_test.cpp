// Real pointer events from an X server reach the drawing window's locator
// ring (the test display; skipped without one).
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "graphics/point_wrappers.h"
#include "graphics/popup_drawing_window.h"
#include "graphics/tests/input_fixture.h"
#include "graphics/world_coordinates.h"

// Xlib last: its macros clash with our names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace {

class DrawingWindowX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* d = std::getenv("YV_TEST_DISPLAY");
    if (d == nullptr || *d == '\0') GTEST_SKIP() << "YV_TEST_DISPLAY is not set";
    display_ = d;
    ASSERT_TRUE(pl::test::useX11(display_)) << "cannot open " << display_;
    window_ = yv::openPopupDrawingWindow(200, 200, 160, 100);
    ASSERT_NE(window_, pl::kNoWindow);
    devicetest::resetRecords();
    yv::noteDrawingWindow(static_cast<std::uint32_t>(window_));
    yv::noteScreenSize(1280, 1024);
    inityv(1);
    inputtest::resetInput();
    started_ = true;
  }
  void TearDown() override {
    if (started_) {
      closeg();
      devicetest::resetRecords();
      inputtest::resetInput();
    }
    pl::test::reset();
  }
  template <class Pred>
  bool pumpUntil(Pred pred, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      if (input_pending() != 0) {
        int noWait = 1;
        pump_message(noWait);
      } else {
        pl::test::syncDisplay();
        struct timespec t {
          0, 2'000'000
        };
        nanosleep(&t, nullptr);
      }
    }
    return true;
  }
  bool xdotool(std::vector<std::string> args) {
    const std::string env = "DISPLAY=" + display_;
    char* envp[] = {const_cast<char*>(env.c_str()), nullptr};
    std::vector<char*> argv{const_cast<char*>("xdotool")};
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), envp) != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  std::string display_;
  pl::Window window_ = pl::kNoWindow;
  bool started_ = false;
};

TEST_F(DrawingWindowX11, ServerClickReachesTheLocatorRing) {
  draw_line_dev(0, 50, 159, 50);
  flush_output();
  pl::invalidateRect(window_, nullptr, false);
  // Click only once the server shows the window's own pixels.
  ::Display* other = XOpenDisplay(display_.c_str());
  ASSERT_NE(other, nullptr);
  const std::uint32_t expected = pl::test::windowPixels(window_).pixel(60, 49);
  ASSERT_TRUE(pumpUntil(
      [&] {
        XImage* shot =
            XGetImage(other, DefaultRootWindow(other), 260, 249, 1, 1, AllPlanes, ZPixmap);
        const bool shown = shot != nullptr && (XGetPixel(shot, 0, 0) & 0xFFFFFF) == expected;
        if (shot != nullptr) XDestroyImage(shot);
        return shown;
      },
      10000));
  XCloseDisplay(other);
  Screen_Setup.twoButtons = 0;
  int on = 1;
  set_gesture_lock(on);
  Clear_Input_Rings();
  ASSERT_TRUE(xdotool({"mousemove", "--sync", "260", "250", "click", "1"}))
      << "xdotool is needed (scripts/deps)";
  std::vector<int> codes;
  ASSERT_TRUE(pumpUntil(
      [&] {
        for (int c = next_locator_event(); c != yv::kRingEmpty; c = next_locator_event()) {
          codes.push_back(c);
          if (c == 1) return true;
        }
        return false;
      },
      10000));
  EXPECT_EQ(codes.back(), 1) << "the left code";
  EXPECT_EQ(Device_State.pointerX, 60);
  EXPECT_EQ(Device_State.pointerY, 50);
}

// The point reader answers the server's buttons with their key codes, the
// left and middle buttons with the clicked position in the model.
TEST_F(DrawingWindowX11, ServerClicksReachThePointReaderWithTheirKeyCodes) {
  Drawing_Area_Geometry = {160, 100, 80, 50, 1.0};
  Init_View_State();  // world (0, 0) at device (10, 10)
  Screen_Setup.twoButtons = 0;
  int on = 1;
  set_gesture_lock(on);
  Clear_Input_Rings();
  pumpUntil([] { return false; }, 300);  // the window is mapped and shown
  const struct {
    const char* button;  // the server's numbering: 3 is the right button
    int key;
  } cases[] = {{"1", 1}, {"2", 2}, {"3", 4}};
  for (const auto& c : cases) {
    ASSERT_TRUE(xdotool({"mousemove", "--sync", "250", "240", "click", c.button}))
        << "xdotool is needed (scripts/deps)";
    // Handled as the events come (the reader then finds the press queued).
    ASSERT_TRUE(pumpUntil(
        [] {
          const Input_State_Record& s = Input_State;
          const int newest = (s.eventWrite + yv::kRingSize - 1) % yv::kRingSize;
          return s.eventRead != s.eventWrite && s.events[newest].code != 0;
        },
        10000));
    double x = 0, y = 0, z = 0;
    int key = 0;
    Get_Point_And_Key(x, y, z, key);
    EXPECT_EQ(key, c.key) << "button " << c.button;
    // The right button cancels at once: the point input reads no position.
    if (c.key == 4) continue;
    EXPECT_EQ(x, 40.0) << "client x 50 is world 40";
    EXPECT_EQ(y, 49.0)
        << "client row 40 is device row 59 (rows count up from 0 at the bottom), world 49";
  }
}

}  // namespace
