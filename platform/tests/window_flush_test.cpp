// Flushing to a display: only the parts of a top-level window that changed
// are sent, the back buffer always equals the composed window, and parts the
// display lost are sent again. A recording backend stands for the display.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/tests/window_fixture.h"
#include "platform/window/backend.h"

namespace {

using namespace wintest;

struct Sent {
  pl::Window window;
  std::vector<pl::Rect> parts;
};

// Shows windows as a display would and keeps what it was asked to show.
class RecordingBackend final : public pl::detail::Backend {
 public:
  std::string_view name() const override { return "recording"; }
  bool showsWindows() const override { return true; }
  pl::Size screenSize() override { return {1280, 1024}; }
  void present(pl::detail::WindowData& d, const pl::Surface& image,
               const std::vector<pl::Rect>& parts) override {
    sent.push_back({d.handle, parts});
    last = image;
  }
  std::vector<Sent> sent;
  pl::Surface last;
};

class Flush : public ::testing::Test {
 protected:
  void SetUp() override {
    pl::test::reset();
    auto b = std::make_unique<RecordingBackend>();
    display_ = b.get();
    pl::detail::installBackend(std::move(b));
    WindowTest::registerLogging("Held", pl::cs::ownDC);
    WindowTest::registerLogging("Lent", 0);
    // A 300 x 200 top-level window with two children side by side.
    top_ = popup(100, 100, 300, 200);
    left_ = WindowTest::child(top_, 10, 20, 100, 80, 1, "Held");
    right_ = WindowTest::child(top_, 150, 20, 120, 90, 2, "Lent");
    flush();
    display_->sent.clear();
  }
  void TearDown() override { pl::test::reset(); }

  static pl::Window popup(int x, int y, int w, int h) {
    return WindowTest::popup(x, y, w, h, "Lent");
  }
  // Paints what waits to be painted, then flushes.
  void flush() {
    pl::Message m;
    while (pl::peekMessage(m)) pl::dispatchMessage(m);
    pl::test::syncDisplay();
  }
  // Bytes of pixels sent since the last clear.
  long long sentArea() const {
    long long area = 0;
    for (const Sent& s : display_->sent)
      for (const pl::Rect& r : s.parts) area += static_cast<long long>(r.width()) * r.height();
    return area;
  }
  void fill(pl::Window w, const pl::Rect& r, pl::Colour c) {
    const pl::Hdc dc = pl::getDC(w);
    const pl::Hbrush b = pl::createSolidBrush(c);
    pl::fillRect(dc, r, b);
    pl::deleteObject(b);
    pl::releaseDC(w, dc);
  }

  RecordingBackend* display_ = nullptr;
  pl::Window top_ = pl::kNoWindow, left_ = pl::kNoWindow, right_ = pl::kNoWindow;
};

// The new window is not drawn on before its first paint: the pump flushes a
// frame's time after the last flush (a moment on a loaded machine), and would
// then send what the paint erases again. Its pixels are the same before and
// after the paint, so whichever flush comes first sends them, and only once.
TEST_F(Flush, FirstFlushSendsTheWholeWindowAndAnIdleOneNothing) {
  const pl::Window w = popup(0, 0, 64, 48);
  flush();
  ASSERT_EQ(display_->sent.size(), 1u);
  EXPECT_EQ(display_->sent[0].window, w);
  EXPECT_EQ(sentArea(), 64 * 48);
  EXPECT_EQ(pl::test::differingPixels(display_->last, pl::test::shownPixels(w)), 0);
  display_->sent.clear();
  flush();
  EXPECT_TRUE(display_->sent.empty());
}

// Each change sends the bounds of the pixels it changed, at their place in
// the shown image, and the back buffer equals the composed window after it.
TEST_F(Flush, AChangeSendsOnlyWhatItChanged) {
  struct Case {
    const char* what;
    int window;  // 0 top, 1 left child, 2 right child
    pl::Rect area;
    pl::Rect expected;  // in the top-level window's image; empty: nothing sent
  };
  const Case cases[] = {
      {"a whole child", 2, {0, 0, 120, 90}, {150, 20, 270, 110}},
      {"part of a child", 2, {5, 6, 25, 16}, {155, 26, 175, 36}},
      {"a child holding its own context", 1, {30, 40, 50, 45}, {40, 60, 60, 65}},
      {"the parent between its children", 0, {120, 10, 140, 190}, {120, 10, 140, 190}},
      {"the parent under a child only", 0, {160, 30, 200, 60}, {}},
  };
  const pl::Window windows[] = {top_, left_, right_};
  pl::Colour colour = pl::rgb(250, 10, 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    display_->sent.clear();
    fill(windows[c.window], c.area, colour);
    colour += 7;  // every case paints a colour of its own
    flush();
    if (c.expected.empty()) {
      EXPECT_TRUE(display_->sent.empty());
    } else {
      ASSERT_EQ(display_->sent.size(), 1u);
      EXPECT_EQ(display_->sent[0].parts, std::vector<pl::Rect>{c.expected});
    }
    EXPECT_EQ(pl::test::differingPixels(display_->last, pl::test::shownPixels(top_)), 0);
  }
}

// A window that keeps its own context draws without asking the window
// layer: its changes are still found and sent.
TEST_F(Flush, DrawingThroughAKeptContextIsShown) {
  const pl::Hdc dc = pl::getDC(left_);
  flush();
  display_->sent.clear();
  const pl::Hbrush b = pl::createSolidBrush(pl::rgb(0, 255, 0));
  pl::fillRect(dc, {0, 0, 8, 8}, b);
  pl::deleteObject(b);
  flush();
  ASSERT_EQ(display_->sent.size(), 1u);
  EXPECT_EQ(display_->sent[0].parts, (std::vector<pl::Rect>{{10, 20, 18, 28}}));
}

// A child of a window that keeps its context, drawn through a kept context
// of its own, is shown too; so are the parent's own pixels around it.
TEST_F(Flush, KeptContextsOfAParentAndItsChildAreBothLookedAt) {
  const pl::Window inner = WindowTest::child(left_, 20, 20, 30, 30, 3, "Held");
  const pl::Hdc innerDc = pl::getDC(inner);
  const pl::Hdc outerDc = pl::getDC(left_);
  flush();
  display_->sent.clear();
  const pl::Hbrush b = pl::createSolidBrush(pl::rgb(0, 0, 255));
  pl::fillRect(innerDc, {0, 0, 4, 4}, b);
  pl::fillRect(outerDc, {90, 70, 100, 80}, b);
  pl::deleteObject(b);
  flush();
  ASSERT_EQ(display_->sent.size(), 1u);
  EXPECT_EQ(display_->sent[0].parts,
            (std::vector<pl::Rect>{{30, 40, 34, 44}, {100, 90, 110, 100}}));
  EXPECT_EQ(pl::test::differingPixels(display_->last, pl::test::shownPixels(top_)), 0);
}

TEST_F(Flush, WhatTheDisplayLostIsSentAgain) {
  pl::detail::displayExposed(top_, {5, 5, 25, 15});
  flush();
  ASSERT_EQ(display_->sent.size(), 1u);
  EXPECT_EQ(display_->sent[0].parts, (std::vector<pl::Rect>{{5, 5, 25, 15}}));
}

// A child moved away shows its parent where it was, and itself where it is.
TEST_F(Flush, AMovedChildSendsItsOldAndNewPlace) {
  fill(top_, {0, 0, 300, 200}, pl::rgb(90, 90, 90));
  flush();
  display_->sent.clear();
  pl::moveWindow(right_, 150, 100, 120, 90, true);
  flush();
  EXPECT_GT(sentArea(), 0);
  EXPECT_LE(sentArea(), 120 * (90 + 80));
  EXPECT_EQ(pl::test::differingPixels(display_->last, pl::test::shownPixels(top_)), 0);
}

// A program busy with long work paints a window at once: what it painted
// reaches the display then, without the queue being looked at; a window with
// nothing to paint sends nothing.
TEST_F(Flush, AnUpdatedWindowIsShownWithoutTheQueue) {
  struct Case {
    const char* what;
    bool invalidated;
    bool shown;
  } cases[] = {{"something to paint", true, true}, {"nothing to paint", false, false}};
  pl::Colour colour = pl::rgb(10, 200, 30);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    display_->sent.clear();
    fill(right_, {0, 0, 40, 30}, colour);
    colour += 9;
    // A frame's time after the last flush, as between two progress lines.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (c.invalidated) pl::invalidateRect(right_, nullptr, false);
    pl::updateWindow(right_);
    EXPECT_EQ(!display_->sent.empty(), c.shown);
    flush();
  }
}

}  // namespace
