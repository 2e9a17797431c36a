// The window table: entry 0, index reuse, growth, lookups and the creators'
// checks.
#include <vector>

#include "gui/option_dialog.h"
#include "gui/tests/toolkit_fixture.h"
#include "platform/window/metrics.h"

using guitest::Toolkit;
using guitest::ToolkitUp;

// Checks the table that maps small integer indexes to windows: its two fixed entries, how indexes
// are handed out, freed and found again, and what the creators and geometry calls answer for bad
// input. Most tests start from a running toolkit, where index 0 is the screen and index 1 the main
// window, so the first window a test makes gets index 2. Callers hold indexes, which stay valid
// when the table grows but are given to new windows once freed. Failed creators return -1, and so
// does a handle lookup for the screen or an unused index.
TEST_F(ToolkitUp, EntryZeroIsTheScreenAndEntryOneTheMainWindow) {
  EXPECT_EQ(gxWindowTable.count, 2);
  const Gx_Window_Entry& screen = gxWindowTable.entries[0];
  EXPECT_EQ(screen.window, 0u);
  EXPECT_TRUE(screen.inUse);
  EXPECT_TRUE(screen.shown);
  EXPECT_EQ(screen.width, pl::systemMetric(pl::Metric::screenWidth));
  EXPECT_EQ(screen.dc, gxWindowTable.entries[1].dc);
  EXPECT_EQ(gxTextDC, gxWindowTable.entries[1].dc);
  // The screen has no window of its own: its entry stores 0, yet the lookup answers -1, the same
  // as for an index that is not in use.
  EXPECT_EQ(gxWindowHandle(0), static_cast<GxHandle>(-1));
  EXPECT_EQ(gxWindowHandle(1), hwndMain);
  EXPECT_EQ(gxFindWindow(hwndMain), 1);
  EXPECT_TRUE(gxWindowInUse(0));
  EXPECT_EQ(gxWindowParent(1), 0);
  EXPECT_TRUE(gxWindowTable.entries[1].shown);
  EXPECT_EQ(gxInitGUI(), 1);  // a second call changes nothing
  EXPECT_EQ(gxWindowTable.count, 2);
}

TEST_F(ToolkitUp, LookupsOfUnknownHandlesAndIndexes) {
  // The indexes lie below the table, at its count and far past its end. Index 2 is the closest
  // miss, as the running toolkit uses only 0 and 1.
  struct Case {
    int index;
    GxHandle handle;
  } cases[] = {{-1, static_cast<GxHandle>(-1)},
               {2, static_cast<GxHandle>(-1)},
               {100, static_cast<GxHandle>(-1)}};
  for (const Case& c : cases) EXPECT_EQ(gxWindowHandle(c.index), c.handle) << c.index;
  // The screen's entry stores window 0, so a plain search for that value would find index 0; the
  // lookup must answer that there is none.
  EXPECT_EQ(gxFindWindow(0), kNoWindowIndex);
  EXPECT_EQ(gxFindWindow(0x7777), kNoWindowIndex);
  EXPECT_FALSE(gxWindowInUse(-1));
  EXPECT_FALSE(gxWindowInUse(2));
  gxDestroyWindow(0);   // the screen is never destroyed
  gxDestroyWindow(57);  // nothing there
  EXPECT_TRUE(gxWindowInUse(0));
  EXPECT_TRUE(gxWindowInUse(1));
}

TEST_F(ToolkitUp, DestroyedIndexesAreReusedLowestFirst) {
  std::vector<int> made;
  for (int i = 0; i < 6; ++i) made.push_back(gxCreateGraphicWindow(1, 0, 0, 10, 10, 0));
  EXPECT_EQ(made, (std::vector<int>{2, 3, 4, 5, 6, 7}));
  // The handle is kept before the window goes, so that both the table and the window system can be
  // asked about it afterwards.
  GxHandle old = gxWindowHandle(5);
  gxDestroyWindow(5);
  gxDestroyWindow(3);
  EXPECT_FALSE(gxWindowInUse(5));
  EXPECT_EQ(gxFindWindow(old), kNoWindowIndex);
  EXPECT_FALSE(pl::isWindow(pl::Window{old}));
  // Window 5 was freed before window 3, yet 3 is handed out first. With both gaps filled the next
  // window goes to the end as index 8, which makes the count 9 for indexes 0 to 8.
  EXPECT_EQ(gxCreateGraphicWindow(1, 0, 0, 10, 10, 0), 3);
  EXPECT_EQ(gxCreateGraphicWindow(1, 0, 0, 10, 10, 0), 5);
  EXPECT_EQ(gxCreateGraphicWindow(1, 0, 0, 10, 10, 0), 8);
  EXPECT_EQ(gxWindowTable.count, 9);
}

TEST_F(ToolkitUp, TheTableGrowsByThirtyAndKeepsIndexes) {
  EXPECT_EQ(gxWindowTable.entries.size(), 30u);
  GxHandle second = 0;
  // Indexes 0 to 29 fill the first 30 entries, so making window 30 forces the one growth to 60.
  // The handle of window 2 is noted before that and compared after it.
  for (int i = 2; i < 40; ++i) {
    ASSERT_EQ(gxCreateGraphicWindow(1, 0, 0, 5, 5, 0), i);
    if (i == 2) second = gxWindowHandle(2);
  }
  EXPECT_EQ(gxWindowTable.entries.size(), 60u);
  EXPECT_EQ(gxWindowHandle(2), second);
  EXPECT_EQ(gxFindWindow(gxWindowHandle(39)), 39);
}

TEST_F(ToolkitUp, CreatorsRefuseBadParentsAndRaiseSmallSizes) {
  int dialog = gxCreateDialogWindow(1, 10, 10, 60, 40, 0, pl::ws::popup, 0, nullptr, nullptr);
  ASSERT_GT(dialog, 1);
  gxDestroyWindow(dialog);  // a freed parent
  // The four bad parents are a negative index, one whose window was destroyed, the table's current
  // count and one far beyond it.
  for (int parent : {-1, dialog, gxWindowTable.count, 99}) {
    EXPECT_EQ(gxCreateDialogWindow(parent, 0, 0, 50, 50, 0, pl::ws::popup, 0, nullptr, nullptr),
              -1);
    EXPECT_EQ(gxCreateToolbox(parent, 0, 0, 50, 50, 0, 0, nullptr, nullptr), -1);
    EXPECT_EQ(gxCreateStatusBoxWindow(parent, 0, 0, 50, 50, 0, 0, nullptr, nullptr), -1);
    EXPECT_EQ(gxCreateGraphicWindow(parent, 0, 0, 50, 50, 0), -1);
  }
  int small = gxCreateDialogWindow(1, 0, 0, 2, 1, 0, pl::ws::popup, 1, nullptr, nullptr);
  ASSERT_GT(small, 1);
  // The requested 2 x 1 is raised to 4 x 4. The entry must hold the raised size as well, so that
  // it agrees with the real window.
  EXPECT_EQ(pl::windowRect(pl::Window{gxWindowHandle(small)}).width(), 4);
  EXPECT_EQ(gxWindowTable.entries[static_cast<std::size_t>(small)].width, 4);
  EXPECT_EQ(gxWindowTable.entries[static_cast<std::size_t>(small)].height, 4);
}

TEST_F(ToolkitUp, ToolboxOfStyleZeroIsACaptionedPopupWithAllButtons) {
  int box = gxCreateToolbox(1, 20, 30, 80, 60, 0, 0, nullptr, nullptr);
  ASSERT_GT(box, 1);
  std::uint32_t style = pl::styleOf(pl::Window{gxWindowHandle(box)});
  // Every bit of the default style must be present; further bits are allowed.
  EXPECT_EQ(style & kStyleDefaultPopup, kStyleDefaultPopup);
  pl::Menu menu{gxToolboxSystemMenu()};
  ASSERT_TRUE(pl::isMenu(menu));
  // Positions count from 0, so the last item is at the count less one. The toolbox's own command
  // is looked for there, after the other items of the system menu.
  int last = pl::menuItemCount(menu) - 1;
  EXPECT_EQ(pl::menuItemId(menu, last), kAllButtonsCommand);
  EXPECT_EQ(pl::menuString(menu, static_cast<unsigned>(last), pl::mf::byPosition), "All Buttons");
  int dx = 0, dy = 0;
  gxToolboxOffsets(dx, dy);
  // The offsets are one frame width across, and one caption plus one frame height down.
  EXPECT_EQ(dx, pl::systemMetric(pl::Metric::frameWidth));
  EXPECT_EQ(
      dy, pl::systemMetric(pl::Metric::captionHeight) + pl::systemMetric(pl::Metric::frameHeight));
}

TEST_F(ToolkitUp, ShowHideAndSizesKeepTheEntry) {
  int area = gxCreateGraphicWindow(1, 5, 6, 40, 30, 0);
  ASSERT_GT(area, 1);
  // A graphic window starts hidden, and its entry's shown flag changes only with the show and hide
  // calls below.
  EXPECT_FALSE(gxWindowTable.entries[static_cast<std::size_t>(area)].shown);
  gxShowWindow(area);
  EXPECT_TRUE(gxWindowTable.entries[static_cast<std::size_t>(area)].shown);
  int w = 0, h = 0;
  gxClientSize(area, w, h);
  EXPECT_EQ(w, 40);
  EXPECT_EQ(h, 30);
  gxMoveWindow(area, 1, 2, 70, 50);
  gxWindowSize(area, w, h);
  EXPECT_EQ(w, 70);
  EXPECT_EQ(h, 50);
  gxHideWindow(area);
  EXPECT_FALSE(gxWindowTable.entries[static_cast<std::size_t>(area)].shown);
  EXPECT_FALSE(pl::isVisible(pl::Window{gxWindowHandle(area)}));
  // Index 0 has no real window, so its size has to come from the screen metrics.
  gxClientSize(0, w, h);
  EXPECT_EQ(w, pl::systemMetric(pl::Metric::screenWidth));
}

TEST_F(Toolkit, GeometryAnswersZerosWhileTheToolkitIsNotUp) {
  // This test uses the fixture that does not start the toolkit, so the table exists but the
  // screen's size and origin are not to be reported.
  yv::makeWindowTable();
  // The variables start at 9 so that zeros afterwards prove the calls wrote to them and did not
  // just return.
  int w = 9, h = 9, x = 9, y = 9;
  gxClientSize(0, w, h);
  gxWindowOrigin(0, x, y);
  EXPECT_EQ(w + h + x + y, 0);
}

TEST_F(ToolkitUp, TheOptionDialogsAreToldOnceWhenTheMainWindowGoes) {
  int dialog = gxCreateDialogWindow(1, 10, 10, 60, 40, 0, pl::ws::popup, 0, nullptr, nullptr);
  ASSERT_GT(dialog, 1);
  gxDestroyWindow(dialog);
  EXPECT_EQ(yv::optionDialogsMainWindowGoneCalls(), 0) << "other windows are not the main window";
  // Closing the toolkit takes the main window down, which raises the count of calls from 0 to 1.
  // Destroying index 1 afterwards must not raise it again.
  gxCloseGUI();
  EXPECT_EQ(yv::optionDialogsMainWindowGoneCalls(), 1);
  gxDestroyWindow(kMainWindowIndex);  // already gone
  EXPECT_EQ(yv::optionDialogsMainWindowGoneCalls(), 1);
}
