// Status line 2 with its three panes and the percent bar, the status box, the
// text window and the recent sub-drawings list, on the headless toolkit with
// the dialog layer and the bar fonts up.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/settings.h"
#include "console/messages.h"
#include "gui/gui_fonts.h"
#include "gui/main_layout.h"
#include "gui/main_window.h"
#include "gui/program_resources.h"
#include "gui/recent_list.h"
#include "gui/status_box.h"
#include "gui/status_field_bridges.h"
#include "gui/status_panes.h"
#include "gui/tests/dialog_fixture.h"
#include "gui/text_window.h"
#include "gui/text_window_state.h"
#include "gui/toolkit_handles.h"
#include "gui/dlg_values.h"
#include "platform/window/menu.h"
#include "shell/text_slots.h"

namespace {
namespace fs = std::filesystem;

// Drives the bars around the drawing on the headless toolkit and reads back what they show. SetUp
// brings up the dialogs, catalogue, fonts, resources and menu; a test then calls layOut to create
// the bars, or leaves it out to see what the calls do without them. Texts and counts go in through
// the gui calls or their engine forms and are read from the panes, the status box, the text
// window, the menu or the INI file. The bars and the layout are program-wide state, so TearDown
// takes them down for the next test.
constexpr int kPercentField = 200;
// The same number as in the percent pane: a field is found by its pane and number together, so the
// two do not clash.
constexpr int kPromptField = 200;

class StatusBars : public guitest::Dialogs {
 protected:
  // The catalogue is read before any bar is made, since the captions of the information pane come
  // from it. A failed ASSERT ends SetUp at once, and the test body is then not run.
  void SetUp() override {
    Dialogs::SetUp();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    ASSERT_TRUE(guiInitLcv());
    gxRegisterProgramResources();
    gxLoadMainMenu();
    std::string pattern = (fs::temp_directory_path() / "statusbarsXXXXXX").string();
    dir = ::mkdtemp(pattern.data());
    ini = dir + "/YORVANE.INI";
    setMainIniFile(ini.c_str());
    Ini_Write_Blocked = 0;
    Main_Layout = Gui_Layout();
    yv::statusBoxRequests() = {};
  }
  void TearDown() override {
    for (auto destroy : {guiDestroyStatusLine2, guiDestroyTextWindow, guiDestroyStatusBox})
      destroy();
    guiDestroyDrawingWindow();
    Main_Layout = Gui_Layout();
    guiFreeFonts();
    setMainIniFile("");
    yv::resetMessageCatalogue();
    std::error_code ec;
    fs::remove_all(dir, ec);
    Dialogs::TearDown();
  }
  // The layout with every bar of the normal mode shown.
  void layOut() {
    // The section is empty, so the display options take their defaults. The stream is a temporary
    // that closes at the end of the statement, so the file is complete before the loaders read it.
    std::ofstream(ini, std::ios::binary) << "[display options]\n";
    guiLoadDisplayOptions();
    guiLoadStatusBoxOption();
    guiLayoutBars();
  }
  void subDrawings(const std::string& lines) {
    std::ofstream(ini, std::ios::binary) << "[SubDrawings]\n" << lines;
  }
  std::string dir, ini;
};

// ---- status line 2

TEST_F(StatusBars, TheInformationPaneShowsItsCaptionsFromTheCatalogue) {
  layOut();
  ASSERT_EQ(Status_Line2.filled, 1);
  EXPECT_EQ(yv::statusMode(), kInformationPane);
  EXPECT_EQ(yv::statusFieldText(kInformationPane, 10), "Ready");
  EXPECT_EQ(yv::statusFieldText(kInformationPane, 97), "Scale 1:");
  EXPECT_EQ(yv::statusFieldText(kInformationPane, 21), "Text height:");
  yvSetScaleField("1:250");
  EXPECT_EQ(yv::statusFieldText(kInformationPane, 90), "250") << "the caption holds the 1:";
  guiSetUnitField("mm");
  EXPECT_EQ(yv::statusFieldText(kInformationPane, 35), "mm");
}

// The engine's blank-padded texts reach their fields without the padding;
// field 15 is addressed but the pane has none.
TEST_F(StatusBars, TheEngineFormsSetTheInformationFields) {
  layOut();
  const std::string padded = yv::fixedField("mm", 8);
  yvSetUnitField(padded);
  EXPECT_EQ(yv::statusFieldText(kInformationPane, 35), "mm");
  yvSetStatusField20(yv::fixedField("STROKE.SYM", 256));
  EXPECT_EQ(yv::statusFieldText(kInformationPane, 20), "STROKE.SYM");
  yvSetStatusMessage(yv::fixedField("Add lines", 256));
  EXPECT_EQ(yv::statusFieldText(kInformationPane, 10), "Add lines");
  yvSetStatusField15(yv::fixedField("WALLS", 32));
  EXPECT_EQ(yv::statusFieldText(kInformationPane, 15), "");
}

// Rows 1 to 7 are the box's rows 0 to 6; a row outside them changes nothing.
TEST_F(StatusBars, TheEngineCountsGoToTheStatusBoxRowBelow) {
  layOut();
  struct Case {
    int row, count, boxRow;
  } cases[] = {{1, 40, 0}, {7, 12, 6}, {4, 3, 3}};
  for (const Case& c : cases) {
    int row = c.row, count = c.count;
    yvSetStatusBoxCount(row, count);
    EXPECT_EQ(yv::statusBoxCount(c.boxRow), c.count) << c.row;
  }
  for (int outside : {0, 8}) {
    // None of the cases above uses 99, so finding it in the box would show that a count for row 0
    // or 8 had landed there.
    int count = 99;
    yvSetStatusBoxCount(outside, count);
  }
  for (int k = 0; k < 7; ++k) EXPECT_NE(yv::statusBoxCount(k), 99) << k;
}

TEST_F(StatusBars, ALongStatusTextKeepsItsEndAndALongSettingItsStart) {
  layOut();
  std::string path = "D:\\SYMBOLS";
  // Forty folders bring the whole path to 368 characters, more than the field takes.
  for (int k = 0; k < 40; ++k) path += "\\FOLDER" + std::to_string(k);
  path += "\\END.SYM";
  guiSetStatusMessage(path.c_str());
  const std::string shown = yv::statusFieldText(kInformationPane, 10);
  ASSERT_FALSE(shown.empty());
  EXPECT_LT(shown.size(), path.size());
  // The text shown must be an exact tail of the path, with no mark where it was cut.
  EXPECT_EQ(path.substr(path.size() - shown.size()), shown);

  const std::string setting(200, 'W');
  guiSetStatusField20((std::string("AB") + setting).c_str());
  const std::string field = yv::statusFieldText(kInformationPane, 20);
  EXPECT_LT(field.size(), setting.size());
  EXPECT_EQ(field.substr(0, 2), "AB");
}

TEST_F(StatusBars, ThePromptPaneTakesTextsOnlyWhileItShows) {
  layOut();
  set_statusline_text("not shown");
  EXPECT_EQ(yv::statusFieldText(kPromptPane, kPromptField), "");
  // 0 means that the pane was changed; a refused change returns 1, as the locked percent pane
  // does.
  EXPECT_EQ(guiSetStatusMode(kPromptPane), 0);
  set_statusline_text("File > Open");
  EXPECT_EQ(yv::statusFieldText(kPromptPane, kPromptField), "File > Open");
  guiSetStatusMode(kInformationPane);
  EXPECT_EQ(yv::statusMode(), kInformationPane);
}

TEST_F(StatusBars, TheProgressBarShowsEvenPercentsAndOnlyGrows) {
  layOut();
  int on = 1;
  yvStatusProgressMode(on);
  ASSERT_EQ(yv::statusMode(), kPercentPane);
  struct Step {
    int from, to, done, total;
    const char* shown;
  };
  // The steps run on one bar, so their order matters: 1 of 7 works out at 14, but coming after 42%
  // it has to leave 42% standing.
  const Step steps[] = {
      {0, 100, 0, 0, "0%"},      // nothing of nothing does nothing
      {0, 100, 3, 7, "42%"},     // 42.8 truncated, already even
      {0, 100, 1, 7, "42%"},     // a falling value leaves the bar
      {0, 101, 1, 2, "50%"},     // 50.5 truncated to 50
      {0, 100, 51, 100, "50%"},  // 51 rounded down to even
      {0, 100, 7, 7, "100%"},
  };
  for (const Step& s : steps) {
    guiSetProgress(s.from, s.to, s.done, s.total);
    EXPECT_EQ(yv::statusFieldText(kPercentPane, kPercentField), s.shown)
        << s.done << " of " << s.total;
  }
  // At 100% the fill must reach the full width of the bar, with no strip left over from the
  // rounding to even percents.
  EXPECT_EQ(Status_Line2.drawnTo, Status_Line2.barWidth);
}

TEST_F(StatusBars, ALockedPercentPaneStaysUntilTheOperationEnds) {
  layOut();
  int on = 1;
  yvStatusProgressMode(on);
  guiSetProgress(0, 100, 1, 2);
  EXPECT_EQ(guiSetStatusMode(kPromptPane), 1) << "menu help cannot hide the bar";
  EXPECT_EQ(yv::statusMode(), kPercentPane);
  int off = 0;
  // Switching the progress mode off releases the lock. It also puts the percent back to 0; as the
  // bar only grows, the next operation would otherwise begin at 50%.
  yvStatusProgressMode(off);
  EXPECT_EQ(yv::statusMode(), kInformationPane);
  EXPECT_EQ(yv::statusFieldText(kPercentPane, kPercentField), "0%");
  EXPECT_EQ(Status_Line2.percent, 0);
  EXPECT_EQ(Status_Line2.barBrush, 0u) << "the bar's tools live only in the percent pane";
}

TEST_F(StatusBars, WithoutStatusLine2NothingIsShownButTheRequestIsKept) {
  set_statusline_text("prompt");
  EXPECT_EQ(guiSetStatusMode(kPromptPane), 0);
  guiSetProgress(0, 100, 1, 2);
  guiSetStatusMessage("status");
  EXPECT_EQ(Status_Line2.filled, 0);
  EXPECT_STREQ(yv::statusLineText(), "prompt");
  EXPECT_EQ(yv::statusMode(), kPromptPane);
}

TEST_F(StatusBars, TheInformationPaneWidensOnWideScreens) {
  struct Case {
    int width, fontHeight, extra;
  };
  // The font height counts as well as the width: at 1024 a height of 15 adds nothing and 14 adds
  // 100, and 1261 at height 15 adds less than 1260 at 13.
  const Case cases[] = {{800, 13, 0},   {1024, 15, 0},   {1024, 14, 100}, {1100, 20, 100},
                        {1133, 15, 56}, {1260, 13, 180}, {1261, 15, 112}, {1600, 13, 240}};
  for (const Case& c : cases)
    EXPECT_EQ(guiStatusExtraWidth(c.width, c.fontHeight), c.extra)
        << c.width << " " << c.fontHeight;
}

TEST_F(StatusBars, InANarrowWindowTheMessageShortensAndTheFieldsAfterItStay) {
  struct Case {
    int paneUnits, extra, message;
  };
  // The figures fit one rule: the message gets the pane less 196, but at most 342 plus the extra
  // and at least 40. So 537 gives 341, 200 would leave 4 and is held at 40, and 600 with an extra
  // of 100 gives 404, below its limit of 442.
  const Case cases[] = {
      {900, 0, 342}, {538, 0, 342},   {537, 0, 341},   {400, 0, 204},
      {200, 0, 40},  {900, 240, 582}, {600, 100, 404}, {100, 0, 40},
  };
  for (const Case& c : cases)
    EXPECT_EQ(yv::informationMessageWidth(c.paneUnits, c.extra), c.message)
        << c.paneUnits << " " << c.extra;

  // The fields keep their place inside the bar at every width, and the
  // message field follows the width when the window is made large again.
  layOut();
  // The widest comes last, because the check after the loop expects the message back at its full
  // width after the narrow layouts.
  for (int width : {800, 640, 2000}) {
    const pl::Rect outer = pl::windowRect(mainWindow());
    int cw = 0, ch = 0;
    gxClientSize(kMainWindowIndex, cw, ch);
    // moveWindow takes the outer size, while the widths wanted are those of the client area, so
    // the frame is added. With an outer width of 810 and a client width of 800, asking for 640
    // gives 650.
    pl::moveWindow(mainWindow(), outer.left, outer.top, outer.width() + width - cw, outer.height());
    guiLayoutBars();
    const pl::Window pane{gxWindowHandle(Status_Line2.paneWindow[1])};
    // windowRect gives screen coordinates, so the pane's right edge is converted to them before
    // the fields are compared with it.
    const int right = pl::clientToScreen(pane, {pl::clientRect(pane).right, 0}).x;
    for (int id : {97, 90, 21, 20, 35}) {
      const pl::Window field =
          yv::toWindow(yv::dialogWidgetWindow(Status_Line2.paneRow[1], kDlgLabel, id));
      ASSERT_NE(field, pl::kNoWindow) << id;
      EXPECT_LE(pl::windowRect(field).right, right) << "field " << id << " at " << width;
      EXPECT_GT(pl::windowRect(field).width(), 0) << "field " << id << " at " << width;
    }
    EXPECT_LT(Status_Line2.messageWidth, 342 + Status_Line2.extraWidth + 1);
  }
  EXPECT_EQ(Status_Line2.messageWidth, 342 + Status_Line2.extraWidth) << "wide again";
}

// ---- status box

TEST_F(StatusBars, TheDockedStatusBoxShowsSixCountersAndTheFloatingSeven) {
  layOut();
  ASSERT_TRUE(guiStatusBoxShown());
  ASSERT_EQ(Main_Layout.statusBoxDocked, 1);
  EXPECT_EQ(std::string(Status_Box_State.rows[6].caption), "Dimensions     ");
  EXPECT_EQ(guiStatusBoxWidth(), Status_Box_State.cellWidth * 2 + 2);
  for (int cls = 1; cls <= 7; ++cls) {
    // Row cls is the box's row cls - 1, so box row 6 gets 700 and box row 2 gets 300, the values
    // looked for below.
    int count = cls * 100;
    yvSetStatusBoxCount(cls, count);
  }
  guiPaintStatusBox();
  // Two columns of three: rows 4 to 6 start again at the top.
  EXPECT_EQ(Status_Box_State.rows[0].y, Status_Box_State.rows[3].y);
  EXPECT_LT(Status_Box_State.rows[0].y, Status_Box_State.rows[2].y);
  EXPECT_EQ(yv::statusBoxCount(6), 700) << "row 7 keeps its count while docked";

  guiFloatStatusBox();
  ASSERT_TRUE(guiStatusBoxShown());
  EXPECT_EQ(Main_Layout.statusBoxDocked, 0);
  EXPECT_EQ(Status_Box_State.type, kStatusBoxFloatingType);
  for (int row = 1; row < 7; ++row)
    EXPECT_GT(Status_Box_State.rows[row].y, Status_Box_State.rows[row - 1].y);
  int w = 0, h = 0;
  gxClientSize(guiStatusBoxWindow(), w, h);
  // Floating, the box is one cell wide plus 2, against two cells plus 2 when docked.
  EXPECT_EQ(w, Status_Box_State.cellWidth + 2);

  guiDockStatusBox();
  EXPECT_EQ(Main_Layout.statusBoxDocked, 1);
  EXPECT_EQ(yv::statusBoxCount(2), 300) << "counts survive docking";
}

TEST_F(StatusBars, AFloatingStatusBoxDocksOnlyBesideAShownTextWindow) {
  layOut();
  guiHideTextWindow();
  ASSERT_EQ(Main_Layout.statusBoxDocked, 0);
  guiDockStatusBox();
  EXPECT_EQ(Main_Layout.statusBoxDocked, 0);
  guiShowTextWindow();
  guiDockStatusBox();
  EXPECT_EQ(Main_Layout.statusBoxDocked, 1);
  // The refused request is counted too. The total of 2 relies on SetUp clearing the counters,
  // which outlive a test.
  EXPECT_EQ(yv::statusBoxRequests().docks, 2);
}

// ---- text window

TEST_F(StatusBars, TheTextWindowFillsWhileHiddenAndScrollsToTheNewLine) {
  guiTextWindowAdd("before the window");
  layOut();
  EXPECT_EQ(yv::textWindowLineCount(), 0) << "lines before the window existed are not kept";
  EXPECT_EQ(guiTextWindowVisible(), 1);
  guiTextWindowAdd("first");
  guiHideTextWindow();
  EXPECT_EQ(guiTextWindowVisible(), 0);
  guiTextWindowAdd("second");
  EXPECT_EQ(yv::textWindowLineCount(), 2);
  EXPECT_EQ(yv::textWindowSelection(), 1);
}

TEST_F(StatusBars, TheTextWindowListFollowsTheWidthOnly) {
  layOut();
  const pl::Window main{gxWindowHandle(kMainWindowIndex)};
  pl::Rect before{};
  // An ASSERT returns without a value, which a lambda that returns a Rect cannot do, so a missing
  // row is reported with EXPECT and gives an empty Rect. Two empty ones have equal widths, so the
  // width check below fails as well.
  const auto listRect = [&] {
    const Dlg_Row* r = yv::dialogRow(dlgRowOfWindow(Main_Layout.textWindow.index));
    EXPECT_NE(r, nullptr);
    pl::Rect rect{};
    if (r && !r->listBoxes.empty()) rect = pl::clientRect(pl::Window{r->listBoxes[0].window});
    return rect;
  };
  before = listRect();
  pl::moveWindow(main, 0, 0, 900, 700, true);
  guiLayoutBars();
  const pl::Rect after = listRect();
  EXPECT_NE(after.right - after.left, before.right - before.left);
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
}

// ---- recent sub-drawings

TEST_F(StatusBars, TheRecentListFillsTheMenuAndTheTextSlots) {
  const std::string longName = "D:\\" + std::string(120, 'F') + "\\LAST.DTA";
  subDrawings("0=HOME.DTA\n1=C:\\DRW\\ONE.DTA\n2=" + longName + "\n");
  EXPECT_EQ(guiLoadRecentList(), 0);
  const pl::Menu menu{gxMainMenu()};
  EXPECT_EQ(pl::menuString(menu, kFirstRecentCommand, pl::mf::byCommand), "&0 HOME.DTA");
  EXPECT_EQ(pl::menuString(menu, kFirstRecentCommand + 1, pl::mf::byCommand),
            "&1 C:\\DRW\\ONE.DTA");
  const std::string shortened = pl::menuString(menu, kFirstRecentCommand + 2, pl::mf::byCommand);
  // The "&2 " in front takes three characters, which leaves 80 for the shortened name; the whole
  // name has 132.
  EXPECT_LE(shortened.size(), 83u);
  EXPECT_NE(shortened.find("..."), std::string::npos);
  // Entry n of the list stands in text slot n + 1, so entry 2 is in slot 3.
  EXPECT_EQ(yv::textSlot(3), longName) << "the slot keeps the whole name";
  EXPECT_EQ(yv::textSlot(2), "C:\\DRW\\ONE.DTA");
}

TEST_F(StatusBars, UpdatingTheRecentListMovesRemovesAndAddsNames) {
  struct Case {
    const char* name;
    int n;
    const char* slot1;  // the name just opened (n = 0)
    const char *first, *second, *third;
  };
  // n picks the change: 0 puts the name from text slot 1 at the front, 3 moves entry 3 there, and
  // -1 removes entry 1. Names are matched whatever their case: c:\b.dta finds C:\B.DTA, which goes
  // ahead of A.DTA and C.DTA in its listed spelling.
  const Case cases[] = {
      {"an opened name already listed moves up, keeping its spelling", 0, "c:\\b.dta", "C:\\B.DTA",
       "A.DTA", "C.DTA"},
      {"a new name goes first", 0, "NEW.DTA", "NEW.DTA", "A.DTA", "C:\\B.DTA"},
      {"entry 3 to the front", 3, "", "C.DTA", "A.DTA", "C:\\B.DTA"},
      {"entry 1 removed", -1, "", "C:\\B.DTA", "C.DTA", ""},
  };
  for (const Case& c : cases) {
    // The list is written anew for each case, because the update changes the file.
    subDrawings("0=HOME.DTA\n1=A.DTA\n2=C:\\B.DTA\n3=C.DTA\n");
    Set_Text_Slot(1, c.slot1, static_cast<int>(std::string(c.slot1).size()));
    int n = c.n;
    yvUpdateRecentList(n);
    char value[300] = {};
    std::string got[3];
    for (int k = 1; k <= 3; ++k) {
      iniReadString("SubDrawings", std::to_string(k).c_str(), " ", value, sizeof value,
                    ini.c_str());
      got[k - 1] = value;
    }
    EXPECT_EQ(got[0], c.first) << c.name;
    EXPECT_EQ(got[1], c.second) << c.name;
    EXPECT_EQ(got[2], c.third) << c.name;
    iniReadString("SubDrawings", "0", " ", value, sizeof value, ini.c_str());
    EXPECT_STREQ(value, "HOME.DTA") << "entry 0 is never written";
  }
}

TEST_F(StatusBars, Update99ReloadsWithoutWriting) {
  subDrawings("1=A.DTA\n2=B.DTA\n");
  // 99 is not taken as an entry to move. It reads the file into the list, which is why
  // recentEntry(2) is filled without a call of guiLoadRecentList.
  int n = 99;
  yvUpdateRecentList(n);
  char value[300] = {};
  iniReadString("SubDrawings", "3", "missing", value, sizeof value, ini.c_str());
  EXPECT_STREQ(value, "missing");
  EXPECT_EQ(yv::recentEntry(2), "B.DTA");
}

}  // namespace
