// The main window's bars and drawing window on a real X display: they are
// placed by the layout rule when the display options are read, again when
// the main window changes size, and when the display mode changes.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/directories.h"
#include "base/settings.h"
#include "gui/main_layout.h"
#include "gui/tests/toolkit_fixture.h"
#include "shell/toolbox_visibility.h"

namespace {
namespace fs = std::filesystem;

class MainLayoutX11 : public guitest::ToolkitX11 {
 protected:
  void SetUp() override {
    guitest::ToolkitX11::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    std::string pattern = (fs::temp_directory_path() / "layoutx11XXXXXX").string();
    dir = ::mkdtemp(pattern.data());
    std::ofstream(dir + "/YORVANE.INI", std::ios::binary)
        << "[display options]\nleft=20\ntop=30\nwidth=640\nheight=480\n";
    setMainIniFile((dir + "/YORVANE.INI").c_str());
    Ini_Write_Blocked = 0;
    Main_Layout = Gui_Layout();
  }
  void TearDown() override {
    if (!dir.empty()) {
      guiDestroyDrawingWindow();
      for (auto destroy : {guiDestroyMenuToolbar, guiDestroyStatusLine2, guiDestroyTextWindow,
                           guiDestroySideToolbar, guiDestroyStatusBox})
        destroy();
      Main_Layout = Gui_Layout();
      tbAllowToolboxes(1);
      setMainIniFile("");
      std::error_code ec;
      fs::remove_all(dir, ec);
    }
    guitest::ToolkitX11::TearDown();
  }
  void settle() {
    pl::test::syncDisplay();
    gxFlushMessages();
    pl::test::syncDisplay();
  }
  // The drawing window's outer rectangle in the main window's client area, as
  // the display has it, against the layout rule for the bars shown now.
  void expectDrawingAreaByTheRule(const char* when) {
    const pl::Rect client = pl::clientRectOnScreen(mainWindow());
    const pl::Rect drawing = pl::windowRect(pl::Window{gxWindowHandle(Main_Layout.drawingWindow)});
    const int W = client.width(), H = client.height();
    const int x = kSideToolbarWidth * (guiSideToolbarShown() ? 1 : 0);
    const int y = guiStatusLine1Height() * (guiMenuToolbarShown() ? 1 : 0);
    const int below = guiTextWindowHeight() * (guiTextWindowShown() ? 1 : 0) +
                      guiStatusLine2Height() * (guiStatusLine2Shown() ? 1 : 0);
    EXPECT_EQ(drawing.left - client.left, x) << when;
    EXPECT_EQ(drawing.top - client.top, y) << when;
    EXPECT_EQ(drawing.width(), W - x) << when;
    EXPECT_EQ(drawing.height(), H - y - below) << when;
  }
  std::string dir;
};

TEST_F(MainLayoutX11, TheDrawingWindowFollowsTheBarsAndTheMainWindowsSize) {
  ASSERT_STREQ(pl::test::backendName(), "x11");
  ASSERT_EQ(gxInitGUI(), 1);
  gxLoadMainMenu();
  ASSERT_TRUE(guiLoadDisplayOptions());
  settle();
  ASSERT_TRUE(guiDrawingWindowCreated());
  EXPECT_TRUE(pl::isVisible(pl::Window{gxWindowHandle(Main_Layout.drawingWindow)}));
  expectDrawingAreaByTheRule("after the display options");

  pl::moveWindow(mainWindow(), 20, 30, 800, 600);
  settle();
  EXPECT_EQ(pl::windowRect(mainWindow()).width(), 800);
  expectDrawingAreaByTheRule("after the main window grew");

  guiSetDisplayMode(13);  // presentation: no status line 1, no text window
  settle();
  EXPECT_FALSE(gxMainMenuShown());
  expectDrawingAreaByTheRule("in presentation mode");

  guiSetDisplayMode(15);  // full screen: the drawing takes the whole client area
  settle();
  const pl::Rect client = pl::clientRectOnScreen(mainWindow());
  const pl::Rect drawing = pl::windowRect(pl::Window{gxWindowHandle(Main_Layout.drawingWindow)});
  EXPECT_EQ(drawing.left, client.left);
  EXPECT_EQ(drawing.top, client.top);
  EXPECT_EQ(drawing.width(), client.width());
  EXPECT_EQ(drawing.height(), client.height());
}
}  // namespace
