// The main window on a real X display: it is created and shown, and a menu
// command chosen on it reaches the command path.
#include "gui/tests/toolkit_fixture.h"

namespace {

using MainWindowX11 = guitest::ToolkitX11;

}  // namespace

TEST_F(MainWindowX11, TheMainWindowIsShownAndAMenuChoiceReachesTheCommandPath) {
  ASSERT_STREQ(pl::test::backendName(), "x11");
  ASSERT_EQ(gxInitGUI(), 1);
  gxLoadMainMenu();
  pl::test::syncDisplay();
  EXPECT_TRUE(pl::isVisible(mainWindow()));
  EXPECT_EQ(gxFindWindow(hwndMain), kMainWindowIndex);

  // Line > Add clicked on the drawn menu bar and its drop-down.
  pl::test::trackMenusOnScreen(true);
  pl::Rect line = pl::menuBarItemRect(mainWindow(), 1);
  ASSERT_GT(line.width(), 0);
  for (pl::Point p : {pl::Point{(line.left + line.right) / 2, (line.top + line.bottom) / 2},
                      pl::Point{line.left + 20, line.bottom + 3 + 19 / 2}}) {
    pl::test::mouseMove(p);
    pl::test::mouseDown(1, p);
    pl::test::mouseUp(1, p);
  }
  int index = 0, code = G_NONE, x = 0, y = 0;
  for (int i = 0; i < 50 && code != guitest::kLineAddCommand; ++i) gxReadEvent(index, code, x, y);
  EXPECT_EQ(code, guitest::kLineAddCommand);
  EXPECT_EQ(index, kMainWindowIndex);
  EXPECT_EQ(tcPopCode(), guitest::kLineAddCommand);
}
