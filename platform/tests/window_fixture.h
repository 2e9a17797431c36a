// A small fixture for window-system tests: a fresh window system on the
// virtual clock, and a class whose procedure logs what it gets.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window/test.h"
#include "platform/window/window.h"

namespace wintest {

struct Logged {
  pl::Window window;
  std::uint32_t id;
  pl::WParam wparam;
  pl::LParam lparam;
};

inline std::vector<Logged>& log() {
  static std::vector<Logged> l;
  return l;
}

// Messages that are noise for order tests.
inline bool quiet(std::uint32_t id) {
  switch (id) {
    case pl::msg::hitTest:
    case pl::msg::setCursor:
    case pl::msg::mouseActivate:
    case pl::msg::positionChanging:
    case pl::msg::positionChanged:
    case pl::msg::move:
    case pl::msg::size:
    case pl::msg::create:
    case pl::msg::showWindow:
    case pl::msg::activate:
    case pl::msg::setFocus:
    case pl::msg::killFocus:
    case pl::msg::eraseBackground:
    case pl::msg::captureChanged: return true;
    default: return false;
  }
}

inline pl::LResult loggingProc(pl::Window w, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
  log().push_back({w, m, wp, lp});
  return pl::defaultWindowProc(w, m, wp, lp);
}

// The ids the logged window got, without the noise.
inline std::vector<std::uint32_t> ids(pl::Window w = pl::kNoWindow) {
  std::vector<std::uint32_t> out;
  for (const auto& l : log())
    if (!quiet(l.id) && (w == pl::kNoWindow || l.window == w)) out.push_back(l.id);
  return out;
}

// Takes and dispatches every message until the queue is empty.
inline int pump() {
  pl::Message m;
  int n = 0;
  while (pl::peekMessage(m)) {
    pl::translateMessage(m);
    pl::dispatchMessage(m);
    if (++n > 10000) break;
  }
  return n;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pl::test::reset();
    pl::test::useVirtualClock(true);
    log().clear();
    registerLogging("Logged", 0);
    registerLogging("LoggedDouble", pl::cs::doubleClicks);
  }
  void TearDown() override { pl::test::reset(); }

 public:
  // Helpers that other fixtures use too.
  static void registerLogging(const std::string& name, std::uint32_t style) {
    pl::WindowClass wc;
    wc.name = name;
    wc.proc = loggingProc;
    wc.style = style;
    wc.background = pl::rgb(255, 255, 255);
    ASSERT_TRUE(pl::registerClass(wc));
  }

  // A shown top-level window with a caption; client area w x h.
  static pl::Window topLevel(int x, int y, int w, int h, const std::string& cls = "Logged",
                             std::uint32_t style = pl::ws::overlappedWindow | pl::ws::visible) {
    const pl::Rect outer = pl::adjustWindowRect({x, y, x + w, y + h}, style, false);
    pl::CreateParams p;
    p.className = cls;
    p.title = "test";
    p.style = style;
    p.x = outer.left;
    p.y = outer.top;
    p.width = outer.width();
    p.height = outer.height();
    return pl::createWindow(p);
  }

  // A shown top-level window without frame or caption.
  static pl::Window popup(int x, int y, int w, int h, const std::string& cls = "Logged") {
    pl::CreateParams p;
    p.className = cls;
    p.style = pl::ws::popup | pl::ws::visible;
    p.x = x;
    p.y = y;
    p.width = w;
    p.height = h;
    return pl::createWindow(p);
  }

  static pl::Window child(pl::Window parent, int x, int y, int w, int h, int id = 1,
                          const std::string& cls = "Logged") {
    pl::CreateParams p;
    p.className = cls;
    p.style = pl::ws::child | pl::ws::visible;
    p.parent = parent;
    p.x = x;
    p.y = y;
    p.width = w;
    p.height = h;
    p.id = id;
    return pl::createWindow(p);
  }
};

}  // namespace wintest
