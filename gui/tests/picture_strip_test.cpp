// The picture strip: shown once however often it is asked for, the bars and
// the menu bar put away while it is up and brought back as they were, the
// drawing window below it, the layout placing only the strip, the export
// button writing the drawing window's picture, the strip as it looks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/settings.h"
#include "console/messages.h"
#include "gui/dlg_values.h"
#include "gui/file_name_dialogs.h"
#include "gui/gui_fonts.h"
#include "gui/main_layout.h"
#include "gui/main_window.h"
#include "gui/message_boxes.h"
#include "gui/picture_strip.h"
#include "gui/picture_strip_test_input.h"
#include "gui/status_panes.h"
#include "gui/tests/dialog_fixture.h"
#include "gui/toolbar.h"
#include "gui/toolkit_handles.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/window/menu.h"
#include "platform/window/test.h"
#include "platform/window/window.h"
#include "shell/toolbox_visibility.h"

namespace {

namespace fs = std::filesystem;
namespace S = yv::picture_strip;

// Which bars are shown: status line 1, status line 2, text window, status
// box, side toolbar.
struct Bars {
  // Kept as ints in the order guiSetBars takes them, so one value can both set up a case and be
  // compared whole with what is shown.
  int line1, line2, text, box, side;
  bool operator==(const Bars&) const = default;
};

Bars barsShown() {
  return {guiMenuToolbarShown(), guiStatusLine2Shown(), guiTextWindowShown(), guiStatusBoxShown(),
          guiSideToolbarShown()};
}

// Gives each test a settings file in a folder of its own and freshly made layout and strip state,
// so no test sees the bars another one left.
class PictureStrip : public guitest::Dialogs {
 protected:
  // The order matters: the settings file has to exist and be named before guiLoadDisplayOptions
  // reads it at the end. A failed ASSERT here skips the test body, but TearDown still runs.
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so it needs a writable string and not a
    // literal.
    std::string pattern = (fs::temp_directory_path() / "picturestripXXXXXX").string();
    dir = ::mkdtemp(pattern.data());
    ini = dir + "/YORVANE.INI";
    // The unnamed stream closes at the end of this statement, so the file is complete before its
    // name is handed on.
    std::ofstream(ini, std::ios::binary) << "[display options]\n";
    setMainIniFile(ini.c_str());
    Ini_Write_Blocked = 0;
    // Both are globals that outlive a test, so they are replaced before any window is made.
    Main_Layout = Gui_Layout();
    Picture_Strip = Picture_Strip_State();
    tbAllowToolboxes(1);
    yv::noticesShown().clear();
    Dialogs::SetUp();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    guiInitLcv();
    // The strip's height is worked out from the text height, so a height of zero would make the
    // size checks meaningless.
    ASSERT_GT(guiTextHeight(), 0);
    ASSERT_TRUE(guiLoadDisplayOptions());
    drain();
  }
  // Undoes SetUp from the windows inwards: the strip goes first, while the bars it put away still
  // exist, then the drawing window and the bars, and only then the state, the fonts and the
  // toolkit.
  void TearDown() override {
    guiHidePictureStrip();
    guiDestroyDrawingWindow();
    for (auto destroy : {guiDestroyMenuToolbar, guiDestroyStatusLine2, guiDestroyTextWindow,
                         guiDestroySideToolbar, guiDestroyStatusBox})
      destroy();
    Main_Layout = Gui_Layout();
    Picture_Strip = Picture_Strip_State();
    tbAllowToolboxes(1);
    guiFreeFonts();
    yv::resetMessageCatalogue();
    Dialogs::TearDown();
    setMainIniFile("");
    // With an error code the removal reports a failure instead of throwing out of TearDown.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  struct Box {
    int x, y, w, h;
    bool operator==(const Box&) const = default;
  };
  // A window's place in the main window's client area. The position is converted from screen
  // coordinates, so the result does not depend on where the main window stands.
  Box box(int index) const {
    Box b{};
    gxWindowPosition(index, b.x, b.y);
    const pl::Point at = pl::screenToClient(mainWindow(), pl::Point{b.x, b.y});
    b.x = at.x;
    b.y = at.y;
    gxWindowSize(index, b.w, b.h);
    return b;
  }
  // Asked anew at each call, since the layout test changes the main window's width.
  int clientWidth() const {
    int w = 0, h = 0;
    gxClientSize(kMainWindowIndex, w, h);
    return w;
  }
  static pl::Window button(int id) {
    return yv::toWindow(yv::dialogWidgetWindow(Picture_Strip.row, kDlgPushButton, id));
  }
  // A click on the strip's button, as the user gives it.
  void press(int id) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the checks after a
    // press still run.
    ASSERT_TRUE(yv::test::clickPictureStripButton(id));
    drain();
  }
  // Counts the dialog table's rows in use. Tests compare it with an earlier count, so other open
  // dialogs do not matter.
  static int liveRows() {
    int n = 0;
    for (int i = 0; i < dlgTable.count; ++i) n += yv::dialogRow(i) ? 1 : 0;
    return n;
  }
  std::string dir, ini;
};

TEST_F(PictureStrip, ComesUpOnceOverTheDrawingWithTheBarsAndMenuAway) {
  const pl::Menu menu = pl::menuOf(mainWindow());
  ASSERT_NE(menu, pl::kNoMenu);
  // Taken before the strip exists: after three requests, two here and one through yvWindowStrip,
  // the count may have grown by one only.
  const int rows = liveRows();
  guiShowPictureStrip();
  const int strip = Picture_Strip.window;
  ASSERT_GT(strip, 0);
  guiShowPictureStrip();
  yvWindowStrip();
  EXPECT_EQ(Picture_Strip.window, strip);
  EXPECT_EQ(liveRows(), rows + 1);

  EXPECT_EQ(barsShown(), (Bars{0, 0, 0, 0, 0}));
  EXPECT_EQ(pl::menuOf(mainWindow()), pl::kNoMenu);
  // The height is 18 eighths of the text height, multiplied before dividing so that little is lost
  // to rounding: a text height of 13 gives 234 / 8 = 29.
  const int height = 18 * guiTextHeight() / 8;
  EXPECT_EQ(Picture_Strip.height, height);
  EXPECT_EQ(box(strip), (Box{0, 0, clientWidth(), height}));
  EXPECT_TRUE(pl::isVisible(yv::entryWindow(strip)));
  const Box drawing = box(Main_Layout.drawingWindow);
  EXPECT_EQ(drawing.x, 0);
  EXPECT_EQ(drawing.y, height);

  EXPECT_EQ(pl::windowText(button(S::kOkButton)), yv::messageUsed(S::kOkMessage));
  EXPECT_EQ(pl::windowText(button(S::kExportButton)), yv::messageUsed(S::kExportMessage));
  EXPECT_EQ(pl::focusWindow(), button(S::kOkButton));
}

// Runs show and OK over six mixtures of bars, among them all shown and none shown, in one main
// window, so a bar wrongly left behind by one case could also upset the next.
TEST_F(PictureStrip, OkBringsBackExactlyTheBarsThatWereShown) {
  const Bars cases[] = {{1, 1, 0, 0, 1}, {1, 1, 1, 1, 1}, {0, 1, 0, 0, 0},
                        {1, 0, 1, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 1, 1, 1}};
  const pl::Menu menu = pl::menuOf(mainWindow());
  for (const Bars& c : cases) {
    guiSetBars(c.line1, c.line2, c.text, c.box, c.side);
    drain();
    // The bars are read back after guiSetBars and compared with that reading, so the test asks for
    // what was really shown and not for what was requested.
    const Bars before = barsShown();
    const Box drawing = box(Main_Layout.drawingWindow);
    guiShowPictureStrip();
    ASSERT_TRUE(Picture_Strip.up);
    EXPECT_EQ(barsShown(), (Bars{0, 0, 0, 0, 0}));
    press(S::kOkButton);
    EXPECT_FALSE(Picture_Strip.up);
    EXPECT_EQ(Picture_Strip.window, 0);
    EXPECT_EQ(barsShown(), before) << c.line1 << c.line2 << c.text << c.box << c.side;
    EXPECT_EQ(pl::menuOf(mainWindow()), menu);
    EXPECT_EQ(box(Main_Layout.drawingWindow), drawing);
    EXPECT_TRUE(pl::isVisible(yv::entryWindow(Main_Layout.drawingWindow)));
  }
}

// Narrows the main window by 120 and lays out again: the strip must take the new width and keep
// its height, with no bar coming back.
TEST_F(PictureStrip, TheLayoutPlacesOnlyTheStripWhileItIsUp) {
  guiShowPictureStrip();
  const pl::Rect outer = pl::windowRect(mainWindow());
  pl::moveWindow(mainWindow(), outer.left, outer.top, outer.width() - 120, outer.height());
  guiLayoutBars();
  drain();
  EXPECT_EQ(box(Picture_Strip.window), (Box{0, 0, clientWidth(), Picture_Strip.height}));
  EXPECT_EQ(barsShown(), (Bars{0, 0, 0, 0, 0}));
  EXPECT_EQ(box(Main_Layout.drawingWindow).y, Picture_Strip.height);
  press(S::kOkButton);
  EXPECT_EQ(box(Main_Layout.drawingWindow).y, guiStatusLine1Height());
}

TEST_F(PictureStrip, TheExportButtonWritesTheDrawingWindowsPicture) {
  dlgRegisterPictureFilter();
  guiShowPictureStrip();
  const std::string file = dir + "/STRIP.BMP";
  // The answer is set up before the click, because the file dialog opens and is answered while the
  // click is being handled.
  pl::test::answerFileDialog(file);
  press(S::kExportButton);
  ASSERT_TRUE(fs::exists(file));
  std::ifstream in(file, std::ios::binary);
  char head[2] = {};
  in.read(head, 2);
  // A bitmap file begins with the letters BM, so this tells a written picture from an empty or
  // different file.
  EXPECT_EQ(std::string(head, 2), "BM");
  EXPECT_TRUE(Picture_Strip.up) << "the strip stays until OK";
  // A cancelled file dialog must leave the strip up as well.
  pl::test::answerDialogButton(pl::fileDialogId::cancel);
  press(S::kExportButton);
  EXPECT_TRUE(Picture_Strip.up);
}

TEST_F(PictureStrip, TheMessageFieldCanSayReady) {
  // Another text goes in first, so the check cannot pass on a message that was there already.
  guiSetStatusMessage("busy");
  guiSetLabelMessage();
  // Pane numbers start at 1 and the array at 0, hence the minus one.
  const int row = Status_Line2.paneRow[kInformationPane - 1];
  EXPECT_EQ(pl::windowText(yv::toWindow(yv::dialogWidgetWindow(row, kDlgLabel, 10))),
            yv::messageUsed(S::kReadyMessage));
}

// The strip drawn headless (data/picture_strip.png; YV_UPDATE_REFERENCES=1
// writes it anew).
TEST_F(PictureStrip, LooksAsItsReference) {
  guiShowPictureStrip();
  const pl::Window strip = yv::entryWindow(Picture_Strip.window);
  // Painting still pending is carried out for the children and the strip before the pixels are
  // read; otherwise the picture could lack a button.
  for (pl::Window c : pl::childrenOf(strip)) pl::updateWindow(c);
  pl::updateWindow(strip);
  drain();
  // An empty text means no difference; otherwise the text itself shows up in the failure.
  EXPECT_EQ(pl::test::differenceFromReference(pl::test::windowPixels(strip),
                                              std::string(YV_TEST_DATA) + "/picture_strip.png"),
            "");
}

}  // namespace
