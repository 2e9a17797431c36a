// A host window for control tests: it logs the notifications, owner-draw
// and measure requests its controls send, and answers measures with a
// fixed height.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/controls/controls.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

namespace ctltest {

// What the host window has received in the current test. It is reached through hostLog() because
// the window procedure is a plain function without access to the fixture; SetUp replaces it with
// an empty one.
struct HostLog {
  std::vector<std::pair<int, int>> commands;  // (control id, code)
  std::vector<pl::DrawItem> draws;
  std::vector<pl::MeasureItem> measures;
  // The answer to a measure request; a test that needs another height sets it before the control
  // asks.
  int measureHeight = 18;
};

inline HostLog& hostLog() {
  static HostLog l;
  return l;
}

inline pl::LResult hostProc(pl::Window w, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
  switch (m) {
    case pl::msg::command:
      // The cast keeps the sign of negative codes: a high word of 0xFFFE is logged as -2.
      hostLog().commands.push_back({pl::loWord(wp), static_cast<std::int16_t>(pl::hiWord(wp))});
      return 0;
    case pl::msg::drawItem:
      // Logged as a copy, so the entry does not depend on the sender's structure after this call.
      hostLog().draws.push_back(*reinterpret_cast<const pl::DrawItem*>(lp));
      return 1;
    case pl::msg::measureItem: {
      auto* mi = reinterpret_cast<pl::MeasureItem*>(lp);
      // Logged before the height is filled in, so the entry shows the request as the control sent
      // it.
      hostLog().measures.push_back(*mi);
      mi->itemHeight = hostLog().measureHeight;
      return 1;
    }
    default: return pl::defaultWindowProc(w, m, wp, lp);
  }
}

// Takes and dispatches every message until the queue is empty.
inline void pump() {
  pl::Message m;
  // The limit ends the loop when handlers keep posting new messages, so a test fails its checks
  // instead of hanging.
  for (int n = 0; n < 10000 && pl::peekMessage(m); ++n) {
    pl::translateMessage(m);
    pl::dispatchMessage(m);
  }
}

class ControlTest : public ::testing::Test {
 protected:
  // The reset comes first, so windows and classes are set up afresh for each test. Control classes
  // are registered before make() can use them, and the log is emptied before the host exists, so
  // it keeps whatever the host receives from its creation on.
  void SetUp() override {
    pl::test::reset();
    pl::test::useVirtualClock(true);
    pl::registerControlClasses();
    hostLog() = HostLog{};
    pl::WindowClass wc;
    wc.name = "Host";
    wc.proc = hostProc;
    wc.background = pl::rgb(192, 192, 192);
    ASSERT_TRUE(pl::registerClass(wc));
    pl::CreateParams p;
    p.className = "Host";
    p.title = "host";
    p.style = pl::ws::popup | pl::ws::visible;
    p.x = 50;
    p.y = 50;
    p.width = 400;
    p.height = 300;
    host_ = pl::createWindow(p);
    ASSERT_NE(host_, pl::kNoWindow);
    pl::setActiveWindow(host_);
  }
  void TearDown() override { pl::test::reset(); }

  // Creates a visible child of the host; style is added to those two bits. The id is the number
  // its notifications carry in the log, and what count() looks for.
  pl::Window make(const char* cls, std::uint32_t style, int id, const std::string& text = "",
                  pl::Rect r = {10, 10, 160, 34}, std::uint32_t exStyle = 0) {
    pl::CreateParams p;
    p.className = cls;
    p.title = text;
    p.style = pl::ws::child | pl::ws::visible | style;
    p.exStyle = exStyle;
    p.parent = host_;
    p.x = r.left;
    p.y = r.top;
    p.width = r.width();
    p.height = r.height();
    p.id = id;
    return pl::createWindow(p);
  }

  // Key down and up of a key (with its typed character) and the messages.
  static void press(int key) {
    pl::test::keyDown(key);
    pl::test::keyUp(key);
    pump();
  }
  // The modifier goes down first and up last, so the key is pressed and released while it is held.
  // Messages are pumped only after all four events.
  static void pressWith(int modifier, int key) {
    pl::test::keyDown(modifier);
    pl::test::keyDown(key);
    pl::test::keyUp(key);
    pl::test::keyUp(modifier);
    pump();
  }
  static void type(const std::string& s) {
    pl::test::typeText(s);
    pump();
  }
  // Counts exact pairs of id and code since SetUp, or since the test last cleared the log.
  static int count(int id, int code) {
    int n = 0;
    for (auto& c : hostLog().commands) n += c.first == id && c.second == code;
    return n;
  }

  pl::Window host_ = pl::kNoWindow;
};

}  // namespace ctltest
