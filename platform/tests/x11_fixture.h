// A fixture for tests under a real X server (the test display): windows of
// the window layer shown through the X11 backend, and a pump that runs the
// queue until something holds.
#pragma once

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/tests/window_fixture.h"

// Xlib last: its macros clash with our names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/tests/x11_windows.h"

namespace x11test {

using namespace wintest;

// Paints a pattern of stripes and a diagonal through its own context.
inline pl::LResult patternProc(pl::Window w, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
  if (m == pl::msg::paint) {
    pl::PaintInfo p = pl::beginPaint(w);
    const pl::Rect c = pl::clientRect(w);
    for (int x = 0; x < c.right; x += 8) {
      const pl::Hbrush b = pl::createSolidBrush(pl::rgb(x * 3 & 255, 40, 255 - (x & 255)));
      pl::fillRect(p.dc, {x, 0, x + 8, c.bottom}, b);
      pl::deleteObject(b);
    }
    const pl::Hpen pen = pl::createPen(pl::PenStyle::Solid, 1, pl::rgb(255, 255, 0));
    const pl::Hgdiobj old = pl::selectObject(p.dc, pen);
    pl::moveTo(p.dc, 0, 0);
    pl::lineTo(p.dc, c.right, c.bottom);
    pl::selectObject(p.dc, old);
    pl::deleteObject(pen);
    pl::endPaint(w, p);
    return 0;
  }
  return loggingProc(w, m, wp, lp);
}

class X11Test : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* d = std::getenv("YV_TEST_DISPLAY");
    if (!d || !*d) GTEST_SKIP() << "YV_TEST_DISPLAY is not set";
    display_ = d;
    ASSERT_TRUE(pl::test::useX11(display_)) << "cannot open " << display_;
    ASSERT_STREQ(pl::test::backendName(), "x11");
    log().clear();
    pl::WindowClass wc;
    wc.name = "Pattern";
    wc.proc = patternProc;
    wc.style = pl::cs::ownDC;
    wc.background = pl::rgb(0, 0, 0);
    ASSERT_TRUE(pl::registerClass(wc));
  }
  void TearDown() override { pl::test::reset(); }

  pl::Window popup(int x, int y, int w, int h) { return WindowTest::popup(x, y, w, h, "Pattern"); }

 public:
  // Takes messages until pred holds or the time is up.
  // Takes messages for a while: what a window manager does to new or moved
  // windows (framing, placing) has arrived then.
  void settle(int ms = 400) {
    pumpUntil([] { return false; }, ms);
  }
  template <class Pred>
  bool pumpUntil(Pred pred, int ms = 3000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    pl::Message m;
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      if (pl::peekMessage(m)) {
        pl::translateMessage(m);
        pl::dispatchMessage(m);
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

 protected:
  std::string display_;
};

}  // namespace x11test
