// Status line 1 on a real X display: the captions and the coordinates the
// engine sets show in their fields, and the menu toolbox stands after the
// pickers.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/directories.h"
#include "base/settings.h"
#include "console/messages.h"
#include "gui/bar_fields.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/gui_fonts.h"
#include "gui/main_layout.h"
#include "gui/status_line1.h"
#include "gui/status_line_mode.h"
#include "gui/status_panes.h"
#include "gui/tests/toolkit_fixture.h"
#include "gui/toolbox_bars.h"
#include "gui/toolbox_enable_hold.h"
#include "gui/toolkit_handles.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/controls.h"
#include "platform/gdi/surface.h"
#include "shell/toolbox_model.h"
#include "shell/toolbox_visibility.h"

namespace {
namespace fs = std::filesystem;

class StatusLine1X11 : public guitest::ToolkitX11 {
 protected:
  void SetUp() override {
    guitest::ToolkitX11::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    std::string pattern = (fs::temp_directory_path() / "line1x11XXXXXX").string();
    dir = ::mkdtemp(pattern.data());
    std::ofstream(dir + "/YORVANE.INI", std::ios::binary)
        << "[display options]\nleft=20\ntop=30\nwidth=900\nheight=500\n";
    setMainIniFile((dir + "/YORVANE.INI").c_str());
    Ini_Write_Blocked = 0;
    Main_Layout = Gui_Layout();
    set_statusline1(0);
    yv::resetToolboxModel();
    yv::resetDialogLayer();
    pl::registerControlClasses();
  }
  void TearDown() override {
    if (!dir.empty()) {
      guiDestroyDrawingWindow();
      for (auto destroy : {guiDestroyMenuToolbar, guiDestroyStatusLine2, guiDestroyTextWindow,
                           guiDestroySideToolbar, guiDestroyStatusBox})
        destroy();
      Main_Layout = Gui_Layout();
      yv::resetToolboxModel();
      yv::resetDialogLayer();
      guiFreeFonts();
      yv::resetMessageCatalogue();
      tbAllowToolboxes(1);
      setMainIniFile("");
      std::error_code ec;
      fs::remove_all(dir, ec);
    }
    guitest::ToolkitX11::TearDown();
  }
  void settle() {
    for (pl::Window c : pl::childrenOf(bar())) pl::updateWindow(c);
    pl::test::syncDisplay();
    gxFlushMessages();
    pl::test::syncDisplay();
  }
  pl::Window bar() const { return pl::Window{gxWindowHandle(Main_Layout.menuToolbar.index)}; }
  // A widget's rectangle in the shown picture of the main window (its client
  // area lies at the bottom of the picture, under the menu bar).
  pl::Rect inPicture(const pl::Surface& shot, pl::Window w) const {
    const pl::Rect r = pl::windowRect(w);
    const pl::Rect client = pl::clientRectOnScreen(mainWindow());
    const int top = shot.height() - client.height();
    return {r.left - client.left, r.top - client.top + top, r.right - client.left,
            r.bottom - client.top + top};
  }
  // Dark pixels: the text of a label on the bar's face.
  static int inkIn(const pl::Surface& s, const pl::Rect& r) {
    int ink = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) {
        const pl::Pixel p = s.pixel(x, y);
        if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 0x60) ++ink;
      }
    return ink;
  }
  static pl::Window label(int id) {
    return yv::toWindow(yv::dialogWidgetWindow(yv::statusLine1Row(), kDlgLabel, id));
  }
  // The toolkit and the dialog layer up and the bars of the saved layout
  // shown, status line 1 with its widgets.
  void startBars() {
    ASSERT_EQ(gxInitGUI(), 1);
    ASSERT_TRUE(guiInitLcv());
    ASSERT_TRUE(dlgInit());
    // The bars' captions come from the installed catalogue, as in the
    // program.
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    tbInit();
    gxLoadMainMenu();
    ASSERT_TRUE(guiLoadDisplayOptions());
    settle();
    ASSERT_GE(yv::statusLine1Row(), 0);
  }
  std::string dir;
};

TEST_F(StatusLine1X11, TheFieldsShowTheirCaptionsAndTheCoordinatesGiven) {
  ASSERT_STREQ(pl::test::backendName(), "x11");
  ASSERT_NO_FATAL_FAILURE(startBars());
  ASSERT_TRUE(pl::isVisible(bar()));

  const int fields[] = {kXFieldId, kYFieldId, kZFieldId};
  pl::Surface before = pl::test::shownPixels(mainWindow());
  for (int id : fields)
    EXPECT_EQ(inkIn(before, inPicture(before, label(id))), 0) << "field " << id << " empty";
  const Dlg_Row* row = yv::dialogRow(yv::statusLine1Row());
  ASSERT_NE(row, nullptr);
  for (const Dlg_Label& caption : row->labels) {
    if (caption.id != 0) continue;
    EXPECT_GT(inkIn(before, inPicture(before, yv::toWindow(caption.window))), 5) << caption.text;
  }

  gxSetToolbarField(kXFieldId, "120.5");
  gxSetToolbarField(kYFieldId, "-36");
  gxSetToolbarField(kZFieldId, "8");
  settle();
  const pl::Surface after = pl::test::shownPixels(mainWindow());
  for (int id : fields)
    EXPECT_GT(inkIn(after, inPicture(after, label(id))), 5) << "field " << id << " shows its text";

  // The menu toolbox stands right of the line-width picker.
  const pl::Rect picker = pl::windowRect(yv::toWindow(
      yv::dialogWidgetWindow(yv::statusLine1Row(), kDlgColourCombo, kLineWidthPickerId)));
  const Toolbox* t = yv::toolboxInUse(guiMenuToolbox());
  ASSERT_NE(t, nullptr);
  const pl::Rect toolbox = pl::windowRect(pl::Window{gxWindowHandle(t->window)});
  EXPECT_GE(toolbox.left, picker.right);
  EXPECT_TRUE(pl::isVisible(pl::Window{gxWindowHandle(t->window)}));
}

TEST_F(StatusLine1X11, ThePickersDropDownListsWithTheirPensAndWidthsDrawn) {
  ASSERT_NO_FATAL_FAILURE(startBars());
  for (int id : {kPenPickerId, kLineWidthPickerId}) {
    const pl::Window combo =
        yv::toWindow(yv::dialogWidgetWindow(yv::statusLine1Row(), kDlgColourCombo, id));
    const pl::Rect r = pl::clientRect(combo);
    pl::test::click(combo, {r.right - 4, r.height() / 2});
    gxFlushMessages();
    const pl::Window list = pl::comboListWindow(combo);
    ASSERT_TRUE(pl::isVisible(list)) << id;
    pl::updateWindow(list);
    pl::test::syncDisplay();
    const pl::Surface shown = pl::test::shownPixels(list);
    // Every item draws its text and a swatch or bar: far more ink than a
    // blank white list, in each item's own row.
    const int rows = std::min(6, static_cast<int>(pl::sendMessage(combo, pl::cb::getCount, 0, 0)));
    const int itemHeight = static_cast<int>(pl::sendMessage(combo, pl::cb::getItemHeight, 0, 0));
    for (int i = 0; i < rows; ++i)
      EXPECT_GT(inkIn(shown, {0, i * itemHeight, shown.width(), (i + 1) * itemHeight}), 5)
          << "picker " << id << " item " << i;
    guiCloseDropDowns();
    settle();
    EXPECT_FALSE(pl::isVisible(list));
  }
}

}  // namespace
