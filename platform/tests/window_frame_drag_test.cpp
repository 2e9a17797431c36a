// Moving a window by its caption and sizing it by its frame with the mouse.
#include "platform/window/metrics.h"
#include "platform/tests/window_fixture.h"

using namespace wintest;

namespace {

class FrameDragTest : public WindowTest {
 protected:
  // Presses the left button at a screen point, moves by (dx, dy) in two
  // steps and lets go (or presses Escape first); then runs the queue.
  void drag(pl::Point at, int dx, int dy, bool escape = false) {
    pl::test::mouseMove(at);
    pl::test::mouseDown(1, at);
    pl::test::mouseMove({at.x + dx / 2, at.y + dy / 2});
    pl::test::mouseMove({at.x + dx, at.y + dy});
    if (escape) pl::test::keyDown(pl::key::escape);
    pl::test::mouseUp(1, {at.x + dx, at.y + dy});
    pump();
  }
};

TEST_F(FrameDragTest, TheCaptionMovesTheWindowAndEscapePutsItBack) {
  const pl::Window w = topLevel(100, 100, 200, 150);
  const pl::Rect before = pl::windowRect(w);
  const pl::Point caption{before.left + 60,
                          before.top + pl::systemMetric(pl::Metric::frameHeight) + 4};
  ASSERT_EQ(pl::hitTestWindow(w, caption), pl::hit::caption);
  drag(caption, 40, -30);
  const pl::Rect moved = pl::windowRect(w);
  EXPECT_EQ(moved.left, before.left + 40);
  EXPECT_EQ(moved.top, before.top - 30);
  EXPECT_EQ(moved.width(), before.width());
  EXPECT_EQ(moved.height(), before.height());
  EXPECT_EQ(pl::captureWindow(), pl::kNoWindow);

  const pl::Point again{moved.left + 60, caption.y - 30};
  drag(again, 25, 25, true);
  EXPECT_EQ(pl::windowRect(w), moved);
}

TEST_F(FrameDragTest, TheFrameSizesItsSidesAndCornersAndStopsAtTheSmallestSize) {
  struct Case {
    const char* part;
    int x, y;  // where on the outer rectangle (-1 left/top, 0 middle, 1 right/bottom)
    int dx, dy;
    int dl, dt, dr, db;  // how each edge moves
  } cases[] = {
      {"right", 1, 0, 30, 99, 0, 0, 30, 0},           {"left", -1, 0, -20, 0, -20, 0, 0, 0},
      {"bottom", 0, 1, 50, 15, 0, 0, 0, 15},          {"top left", -1, -1, 10, 12, 10, 12, 0, 0},
      {"bottom right", 1, 1, -25, 40, 0, 0, -25, 40},
  };
  for (const Case& c : cases) {
    const pl::Window w = topLevel(200, 200, 300, 200);
    const pl::Rect r = pl::windowRect(w);
    const pl::Point at{c.x < 0   ? r.left + 1
                       : c.x > 0 ? r.right - 2
                                 : (r.left + r.right) / 2,
                       c.y < 0   ? r.top + 1
                       : c.y > 0 ? r.bottom - 2
                                 : (r.top + r.bottom) / 2};
    drag(at, c.dx, c.dy);
    const pl::Rect s = pl::windowRect(w);
    EXPECT_EQ(s.left, r.left + c.dl) << c.part;
    EXPECT_EQ(s.top, r.top + c.dt) << c.part;
    EXPECT_EQ(s.right, r.right + c.dr) << c.part;
    EXPECT_EQ(s.bottom, r.bottom + c.db) << c.part;
    pl::destroyWindow(w);
  }
  // Pushed past the far side, the edge stops at the smallest window.
  const pl::Window w = topLevel(200, 200, 300, 200);
  const pl::Rect r = pl::windowRect(w);
  drag({r.right - 2, (r.top + r.bottom) / 2}, -1000, 0);
  EXPECT_EQ(pl::windowRect(w).left, r.left);
  EXPECT_EQ(pl::windowRect(w).width(), pl::systemMetric(pl::Metric::minimumWidth));
}

// Lets the button go from inside the drag, as the user would later.
int ticksDuringDrag = 0;
pl::Point releaseAt;
void releaseFromTimer(pl::Window, std::uint32_t, std::uintptr_t, std::uint32_t) {
  if (++ticksDuringDrag == 1) pl::test::mouseUp(1, releaseAt);
}

TEST_F(FrameDragTest, AChildMovesInItsParentAndTimersRunDuringTheDrag) {
  const pl::Window parent = topLevel(0, 0, 500, 400);
  pl::CreateParams p;
  p.className = "Logged";
  p.title = "box";
  p.style = pl::ws::child | pl::ws::visible | pl::ws::caption;
  p.parent = parent;
  p.x = 20;
  p.y = 30;
  p.width = 120;
  p.height = 90;
  const pl::Window box = pl::createWindow(p);
  ASSERT_NE(box, pl::kNoWindow);
  const pl::Rect r = pl::windowRect(box);
  const pl::Point caption{r.left + 30, r.top + 6};
  ASSERT_EQ(pl::hitTestWindow(box, caption), pl::hit::caption);
  // The drag's own loop keeps the parent's timer running; its first tick
  // lets the button go.
  ticksDuringDrag = 0;
  releaseAt = {caption.x + 50, caption.y + 20};
  pl::setTimer(parent, 7, 10, releaseFromTimer);
  pl::test::mouseMove(caption);
  pl::test::mouseDown(1, caption);
  pl::test::mouseMove(releaseAt);
  pl::test::advanceClock(20);
  pump();
  EXPECT_GE(ticksDuringDrag, 1);
  EXPECT_EQ(pl::captureWindow(), pl::kNoWindow);
  const pl::Rect moved = pl::windowRect(box);
  EXPECT_EQ(moved.left, r.left + 50);
  EXPECT_EQ(moved.top, r.top + 20);
  // Placed in the parent's client coordinates.
  EXPECT_EQ(pl::screenToClient(parent, {moved.left, moved.top}), (pl::Point{70, 50}));
}

}  // namespace
