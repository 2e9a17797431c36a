// The main window's menu bar on a real X display: a click on File opens its
// drop-down, which shows every entry of the File menu with its labels.
// Runs on the display in YV_TEST_DISPLAY (scripts/test starts an Xvfb).
#include "gui/program_resources.h"
#include "gui/tests/toolkit_fixture.h"
#include "platform/gdi/caps.h"
#include "shell/menu_catalogue.h"

namespace {

constexpr int kItemHeight = 19, kSeparatorHeight = 8, kEdge = 3;
constexpr int kEscapeKey = 0x1B;
constexpr std::uintptr_t kLookTimer = 77;

// What the drop-down showed when the timer looked.
struct Seen {
  bool found = false;
  bool visible = false;
  pl::Rect client;
  pl::Surface pixels{1, 1};
  int looks = 0;
};
Seen seen;

void lookAtTheDropDown(pl::Window owner, std::uint32_t, std::uintptr_t id, std::uint32_t) {
  ++seen.looks;
  for (pl::Window w : pl::topLevelWindows()) {
    if (pl::classNameOf(w) != "#menu") continue;
    seen.found = true;
    seen.visible = pl::isVisible(w);
    seen.client = pl::clientRect(w);
    seen.pixels = pl::test::windowPixels(w);
  }
  if (seen.found || seen.looks > 50) {
    pl::killTimer(owner, id);
    // The first Escape closes the drop-down, the second leaves the bar.
    for (int i = 0; i < 2; ++i) {
      pl::test::keyDown(kEscapeKey);
      pl::test::keyUp(kEscapeKey);
    }
  }
}

// The main window with the whole catalogue's menu.
class MainMenuX11 : public guitest::ToolkitX11 {
 protected:
  void registerResources() override { gxRegisterProgramResources(); }
};

// The File menu's own entries (not those of its popups).
void countFileEntries(int& entries, int& separators) {
  entries = separators = 0;
  const auto& tree = yv::menuTree();
  const auto& file = tree[static_cast<std::size_t>(tree[0].children.front())];
  for (int c : file.children) {
    if (tree[static_cast<std::size_t>(c)].kind == yv::Menu_Row_Kind::separator) {
      ++separators;
    } else {
      ++entries;
    }
  }
}

}  // namespace

TEST_F(MainMenuX11, ClickingFileShowsItsDropDown) {
  ASSERT_STREQ(pl::test::backendName(), "x11");
  ASSERT_EQ(gxInitGUI(), 1);
  gxLoadMainMenu();
  pl::test::syncDisplay();
  const pl::Window main{hwndMain};
  ASSERT_TRUE(pl::isVisible(main));

  pl::test::trackMenusOnScreen(true);
  const pl::Rect file = pl::menuBarItemRect(main, 0);
  ASSERT_GT(file.width(), 0);
  seen = Seen{};
  pl::setTimer(main, kLookTimer, 200, lookAtTheDropDown);
  const pl::Point at{(file.left + file.right) / 2, (file.top + file.bottom) / 2};
  pl::test::mouseMove(at);
  pl::test::mouseDown(1, at);
  pl::test::mouseUp(1, at);
  // The menu is tracked inside this pump; the timer looks while it is open
  // and then closes it with Escape.
  int index = 0, code = G_NONE, x = 0, y = 0;
  for (int i = 0; i < 200 && seen.looks == 0; ++i) gxReadEvent(index, code, x, y);
  gxFlushMessages();

  ASSERT_TRUE(seen.found) << "no drop-down was open";
  EXPECT_TRUE(seen.visible);
  int entries = 0, separators = 0;
  countFileEntries(entries, separators);
  ASSERT_GT(entries, 10);
  // As tall as the File menu's entries and separators.
  EXPECT_EQ(seen.client.height(),
            2 * kEdge + entries * kItemHeight + separators * kSeparatorHeight);
  // Every entry's row carries the dark ink of its label on the menu colour.
  const pl::Pixel menu = pl::pixelOf(pl::getSysColour(pl::SysColour::Menu));
  ASSERT_EQ(seen.pixels.height(), seen.client.height());
  int rowsWithInk = 0;
  const auto& tree = yv::menuTree();
  const auto& fileNode = tree[static_cast<std::size_t>(tree[0].children.front())];
  int top = kEdge;
  for (int c : fileNode.children) {
    const bool separator = tree[static_cast<std::size_t>(c)].kind == yv::Menu_Row_Kind::separator;
    const int h = separator ? kSeparatorHeight : kItemHeight;
    if (!separator) {
      int ink = 0;
      for (int py = top; py < top + h; ++py)
        for (int px = kEdge; px < seen.pixels.width() - kEdge; ++px)
          ink += seen.pixels.pixel(px, py) != menu;
      rowsWithInk += ink > 10;
    }
    top += h;
  }
  EXPECT_EQ(rowsWithInk, entries);
  // The screenshot of the open menu, for a person to look at.
  EXPECT_TRUE(pl::test::writePng(seen.pixels, ::testing::TempDir() + "file_menu_open.png"));
  // The drop-down closed again.
  for (pl::Window w : pl::topLevelWindows()) EXPECT_NE(pl::classNameOf(w), "#menu");
}
