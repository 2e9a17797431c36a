// Paints of long work at most once a frame: a window that changes more often
// is painted at the first change of each frame, and what changed in between
// stays to be painted, so the newest state shows at the next paint.
#include <string>
#include <vector>

#include "platform/tests/control_fixture.h"

using namespace ctltest;

namespace {

// The window text at each paint, in order.
std::vector<std::string>& painted() {
  static std::vector<std::string> texts;
  return texts;
}

pl::LResult painterProc(pl::Window w, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
  if (m != pl::msg::paint) return pl::defaultWindowProc(w, m, wp, lp);
  const pl::PaintInfo p = pl::beginPaint(w);
  painted().push_back(pl::windowText(w));
  pl::endPaint(w, p);
  return 0;
}

// After afterMs of the clock the window's text becomes text (empty: the
// window is left as it is) and the work asks for its paint.
struct Step {
  unsigned afterMs;
  std::string text;
};

// The texts 0, 1, 2, ... one each ms apart.
std::vector<Step> everyMs(int count) {
  std::vector<Step> steps;
  for (int i = 0; i < count; ++i) steps.push_back({i == 0 ? 0u : 1u, std::to_string(i)});
  return steps;
}

class PacedPaint : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    pl::WindowClass wc;
    wc.name = "Painter";
    wc.proc = painterProc;
    wc.background = pl::rgb(255, 255, 255);
    ASSERT_TRUE(pl::registerClass(wc));
  }
  void TearDown() override {
    painted().clear();
    ControlTest::TearDown();
  }
  // A fresh window, painted once by the queue, with the paints it had
  // forgotten.
  pl::Window freshWindow(std::uint32_t style = 0) {
    const pl::Window w = make("Painter", style, 7, "start", {10, 10, 200, 40});
    pump();
    painted().clear();
    return w;
  }
  static void run(pl::Window w, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
      pl::test::advanceClock(s.afterMs);
      if (!s.text.empty()) {
        pl::setWindowText(w, s.text);
        pl::invalidateRect(w, nullptr, true);
      }
      pl::updateWindowOncePerFrame(w);
    }
  }
};

TEST_F(PacedPaint, AWindowIsPaintedAtTheFirstChangeOfEachFrame) {
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::vector<std::string> painted;  // while the work runs
  } cases[] = {
      {"changes a ms apart", everyMs(25), {"0", "10", "20"}},
      {"a change after a pause", {{0, "a"}, {4, "b"}, {30, "c"}}, {"a", "c"}},
      {"a frame after the last paint", {{0, "a"}, {9, "b"}, {1, "c"}, {9, "d"}}, {"a", "c"}},
      {"a call with nothing to paint is not a paint", {{0, ""}, {1, "a"}}, {"a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const pl::Window w = freshWindow();
    run(w, c.steps);
    EXPECT_EQ(painted(), c.painted);
    // The work is done: the queue paints what the last change left, and no
    // change is lost.
    pump();
    ASSERT_FALSE(painted().empty());
    EXPECT_EQ(painted().back(), c.steps.back().text);
    EXPECT_TRUE(pl::updateRegion(w).empty());
    pl::destroyWindow(w);
  }
}

// A window that is not shown is not painted, and that is no paint: shown
// again, its first change is painted at once.
TEST_F(PacedPaint, AHiddenWindowIsNotPaintedAndKeepsNoFrame) {
  const pl::Window w = freshWindow();
  pl::showWindow(w, pl::sw::hide);
  run(w, {{0, "hidden"}});
  pl::showWindow(w, pl::sw::show);
  pump();
  painted().clear();
  run(w, {{1, "shown"}});
  EXPECT_EQ(painted(), std::vector<std::string>{"shown"});
}

// Each window keeps its own frame: two windows changed together are both
// painted at once.
TEST_F(PacedPaint, WindowsArePacedEachOnItsOwn) {
  const pl::Window one = freshWindow(), two = freshWindow();
  run(one, {{0, "one"}});
  run(two, {{1, "two"}});
  run(one, {{1, "one again"}});
  EXPECT_EQ(painted(), (std::vector<std::string>{"one", "two"}));
}

}  // namespace
