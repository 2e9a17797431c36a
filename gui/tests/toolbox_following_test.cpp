// The floating toolboxes follow the main window: dragged by its caption, the
// main window takes each floating toolbox along by the same amount.
#include "gui/tests/toolkit_fixture.h"
#include "platform/window/metrics.h"

namespace {

class ToolboxFollowing : public guitest::ToolkitUp {
 protected:
  pl::Window toolbox(int x, int y, std::uint32_t style) {
    const int index = gxCreateToolbox(1, x, y, 120, 80, 0, style, nullptr, nullptr);
    EXPECT_GT(index, kMainWindowIndex);
    gxShowWindow(index);
    drain();
    return pl::Window{gxWindowHandle(index)};
  }
  // Drags the main window by its caption as a user does.
  void dragMain(int dx, int dy) {
    const pl::Rect r = pl::windowRect(mainWindow());
    const pl::Point at{r.left + 200, r.top + pl::systemMetric(pl::Metric::frameHeight) + 4};
    ASSERT_EQ(pl::hitTestWindow(mainWindow(), at), pl::hit::caption);
    pl::test::mouseMove(at);
    pl::test::mouseDown(1, at);
    pl::test::mouseMove({at.x + dx / 2, at.y + dy / 2});
    pl::test::mouseMove({at.x + dx, at.y + dy});
    pl::test::mouseUp(1, {at.x + dx, at.y + dy});
    drain();
  }
};

TEST_F(ToolboxFollowing, AFloatingToolboxMovesWithTheMainWindow) {
  const pl::Window box = toolbox(300, 200, pl::ws::popup | pl::ws::border);
  const pl::Rect before = pl::windowRect(box);
  const pl::Rect mainBefore = pl::windowRect(mainWindow());
  dragMain(60, 45);
  const pl::Rect mainAfter = pl::windowRect(mainWindow());
  ASSERT_EQ(mainAfter.left - mainBefore.left, 60);
  ASSERT_EQ(mainAfter.top - mainBefore.top, 45);
  EXPECT_EQ(pl::windowRect(box), before.offset(60, 45));
  // And back again: the toolbox keeps its place by the main window.
  dragMain(-100, -20);
  EXPECT_EQ(pl::windowRect(box), before.offset(-40, 25));
}

}  // namespace
