// Re-parenting: a top-level window docked into another window becomes its
// child (and is shown inside it), a child can move to another parent or
// become top-level again, and a move that would make a cycle is refused.
#include <algorithm>

#include "platform/tests/window_fixture.h"
#include "platform/window/metrics.h"

using namespace wintest;

namespace {

// Moves windows between parents with setParent() and checks that every view of the tree agrees:
// parent and child lists, style bits, screen rectangles, drawn pixels, lookup by id and
// activation. Each test builds its windows, re-parents them and, where pixels matter, pumps so
// that the paints are done before it reads a surface. Red and blue backgrounds tell which window
// was drawn at a given pixel.
constexpr pl::Colour kRed = pl::rgb(200, 0, 0);
constexpr pl::Colour kBlue = pl::rgb(0, 0, 200);

class Reparent : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    registerColoured("RedBox", kRed);
    registerColoured("BlueBox", kBlue);
  }
  // Has to return void, because ASSERT_TRUE leaves the function with a plain return.
  static void registerColoured(const std::string& name, pl::Colour c) {
    pl::WindowClass wc;
    wc.name = name;
    wc.proc = loggingProc;
    wc.background = c;
    ASSERT_TRUE(pl::registerClass(wc));
  }
  // Hides the base fixture's function to make RedBox the default class; the qualified call is
  // needed, as an unqualified one would call this function again.
  static pl::Window popup(int x, int y, int w, int h, const std::string& cls = "RedBox") {
    return WindowTest::popup(x, y, w, h, cls);
  }
  static bool contains(const std::vector<pl::Window>& list, pl::Window w) {
    return std::find(list.begin(), list.end(), w) != list.end();
  }
};

TEST_F(Reparent, DockedPopupBecomesAChildShownInsideItsNewParent) {
  const pl::Window main = topLevel(100, 100, 300, 200);
  const pl::Window box = popup(600, 500, 40, 30);
  const pl::Window button = child(box, 5, 6, 10, 10, 7, "BlueBox");
  pump();
  ASSERT_TRUE(contains(pl::topLevelWindows(), box));

  ASSERT_TRUE(pl::setParent(box, main));
  // Docking keeps the numbers 600, 500, which lie outside the 300 by 200 parent, so the box has to
  // be moved to be seen.
  pl::moveWindow(box, 20, 10, 40, 30);
  pump();
  EXPECT_EQ(pl::parentOf(box), main);
  EXPECT_FALSE(contains(pl::topLevelWindows(), box));
  EXPECT_TRUE(contains(pl::childrenOf(main), box));
  // The two style bits change places: child is set and popup is cleared.
  EXPECT_TRUE(pl::styleOf(box) & pl::ws::child);
  EXPECT_FALSE(pl::styleOf(box) & pl::ws::popup);
  EXPECT_EQ(pl::topLevelOf(button), main);

  // On the screen it is where the parent's client area puts it, and its
  // own child went along.
  const pl::Point origin = pl::clientToScreen(main, {0, 0});
  EXPECT_EQ(pl::windowRect(box),
            (pl::Rect{origin.x + 20, origin.y + 10, origin.x + 60, origin.y + 40}));
  // The button sits at 5 inside the box and the box at 20 inside the parent, which gives 25.
  EXPECT_EQ(pl::windowRect(button).left, origin.x + 25);
  const pl::Surface shown = pl::test::windowPixels(main);
  // One pixel inside the box's corner at (20, 10); the next check is one inside the button's, at
  // (20 + 5 + 1, 10 + 6 + 1).
  EXPECT_EQ(shown.pixel(21, 11), pl::pixelOf(kRed));
  EXPECT_EQ(shown.pixel(26, 17), pl::pixelOf(kBlue));
  EXPECT_EQ(pl::childWithId(box, 7), button);
}

TEST_F(Reparent, KeepsItsPositionNumbersInTheNewCoordinates) {
  const pl::Window main = topLevel(100, 100, 300, 200);
  const pl::Window box = popup(30, 40, 40, 30);
  // No moveWindow() follows: the pair 30, 40 stays the same and is only read from the parent's
  // client origin instead of the screen's.
  ASSERT_TRUE(pl::setParent(box, main));
  const pl::Point origin = pl::clientToScreen(main, {0, 0});
  EXPECT_EQ(pl::windowRect(box).left, origin.x + 30);
  EXPECT_EQ(pl::windowRect(box).top, origin.y + 40);

  // Undocked, the numbers are screen positions again.
  pl::moveWindow(box, 12, 14, 40, 30);
  ASSERT_TRUE(pl::setParent(box, pl::kNoWindow));
  pump();
  EXPECT_EQ(pl::parentOf(box), pl::kNoWindow);
  EXPECT_TRUE(contains(pl::topLevelWindows(), box));
  EXPECT_FALSE(pl::styleOf(box) & pl::ws::child);
  EXPECT_FALSE(contains(pl::childrenOf(main), box));
  EXPECT_EQ(pl::windowRect(box), (pl::Rect{12, 14, 52, 44}));
  // The box was last docked at (12, 14), so red at (13, 15) would mean that the parent still shows
  // it.
  EXPECT_NE(pl::test::windowPixels(main).pixel(13, 15), pl::pixelOf(kRed));
}

TEST_F(Reparent, ChildMovesToAnotherParent) {
  const pl::Window a = topLevel(0, 0, 200, 100);
  const pl::Window b = topLevel(300, 300, 200, 100);
  const pl::Window c = child(a, 10, 10, 30, 30, 3, "RedBox");
  pump();
  ASSERT_EQ(pl::test::windowPixels(a).pixel(15, 15), pl::pixelOf(kRed));
  ASSERT_TRUE(pl::setParent(c, b));
  pump();
  EXPECT_EQ(pl::parentOf(c), b);
  EXPECT_EQ(pl::childWithId(a, 3), pl::kNoWindow);
  EXPECT_EQ(pl::childWithId(b, 3), c);
  // The pixel lies where the child used to be; the old parent must have repainted the uncovered
  // place during pump().
  EXPECT_NE(pl::test::windowPixels(a).pixel(15, 15), pl::pixelOf(kRed));
  EXPECT_EQ(pl::test::windowPixels(b).pixel(15, 15), pl::pixelOf(kRed));
  // Destroying the old parent leaves the moved child alone.
  pl::destroyWindow(a);
  EXPECT_TRUE(pl::isWindow(c));
  // Destruction follows the present parent: the child survived the end of the old one and goes
  // with the new one.
  pl::destroyWindow(b);
  EXPECT_FALSE(pl::isWindow(c));
}

TEST_F(Reparent, RefusesWhatWouldMakeNoTreeOrACycle) {
  const pl::Window main = topLevel(0, 0, 200, 100);
  const pl::Window box = popup(300, 300, 40, 30);
  const pl::Window inner = child(box, 0, 0, 10, 10, 1);
  const pl::Window gone = popup(0, 0, 5, 5);
  // The handle is kept after destruction on purpose, to serve as a dead window and as a dead
  // parent.
  pl::destroyWindow(gone);
  struct Case {
    const char* what;
    pl::Window w, parent;
  };
  const Case cases[] = {
      {"window that is gone", gone, main},
      {"parent that is gone", box, gone},
      {"itself", box, box},
      {"its own child", box, inner},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_FALSE(pl::setParent(k.w, k.parent));
  }
  // Checked after all four refusals, since a refused call must leave the tree as it was.
  EXPECT_EQ(pl::parentOf(box), pl::kNoWindow);
  EXPECT_EQ(pl::parentOf(inner), box);
  EXPECT_TRUE(contains(pl::topLevelWindows(), box));
}

TEST_F(Reparent, ActiveWindowDockedHandsActivationToItsNewTopLevel) {
  const pl::Window main = topLevel(0, 0, 200, 100);
  const pl::Window box = popup(300, 300, 40, 30);
  pl::setActiveWindow(box);
  ASSERT_EQ(pl::activeWindow(), box);
  ASSERT_TRUE(pl::setParent(box, main));
  // A docked window is a child and no longer top-level, so activation passes to the top-level
  // window that now holds it.
  EXPECT_EQ(pl::activeWindow(), main);
}

}  // namespace
