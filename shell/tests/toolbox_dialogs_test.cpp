// The toolbox dialogs answered as a user would: the Toolbox Control dialog
// (activate, deactivate, rename, delete, show and hide), the export of a
// toolbox to a .TBE file, and the user-button list, editor and internal
// picture chooser.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "bridge/message_box.h"
#include "base/settings.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "gui/dialog_script.h"
#include "gui/dialog_text_fit.h"
#include "gui/message_boxes.h"
#include "gui/window_table.h"
#include "shell/toolbox_dialogs.h"
#include "shell/toolbox_model.h"
#include "shell/toolbox_services.h"

namespace {

namespace fs = std::filesystem;
namespace C = yv::toolbox_control;
namespace U = yv::user_buttons;

class ToolboxDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tbdialogsXXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    ASSERT_TRUE(yv::test::startDialogToolkit());
    yv::resetToolboxModel();
    yv::test::clearDialogScript();
    yv::test::clearDialogBoxAnswers();
    yv::test::clearShownBoxes();
    yv::clearTextWindowLines();
    tbInit();
  }
  void TearDown() override {
    yv::test::clearDialogScript();
    yv::test::clearDialogBoxAnswers();
    yv::resetToolboxModel();
    yv::test::stopDialogToolkit();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  static Toolbox& box(int t) { return Toolbox_Model.toolboxes[static_cast<std::size_t>(t)]; }
  // A shown toolbox and one macro button, for every toolbox dialog to show.
  static void shownToolboxAndMacroButton() {
    toolbox("Shown", 1);
    tbNewUserButton(kKindMacro);
    Toolbox_Model.users[0].file = "DOORS.MEX";
    Toolbox_Model.users[0].picture = "MEX001";
    Toolbox_Model.userCount = 1;
  }
  static int toolbox(const char* title, int active) {
    const int t = tbNewToolbox(title, 50, 50, active);
    const Toolbox_Button_Spec cells[] = {{"", tbFindCommand("LINE ADD"), 0, 0},
                                         {"", tbFindCommand("PAN"), 1, 0}};
    tbAddButtons(t, cells, 2, 0, 0);
    return t;
  }
  static bool lineShown(const std::string& text) {
    for (const std::string& l : yv::textWindowLines())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string dir_;
};

TEST_F(ToolboxDialogs, ExportNamesAreEightSafeCharactersOfTheTitle) {
  struct Case {
    const char* title;
    const char* name;
  };
  const Case cases[] = {
      {"Arc/Tools 2", "Arc_Tool.TBE"}, {"ab", "ab.TBE"}, {"x$-_y.z", "x$-_y_z.TBE"}, {"", ".TBE"}};
  for (const Case& c : cases) EXPECT_EQ(yv::toolboxExportName(c.title), c.name) << c.title;
}

TEST_F(ToolboxDialogs, ExportingTheSameTitleAgainReplacesItsSection) {
  const std::string file = dir_ + "/SET.TBE";
  const int arcs = toolbox("Arcs", 1);
  const int lines = toolbox("Lines", 0);
  yv::exportToolboxTo(arcs, file);
  yv::exportToolboxTo(lines, file);
  EXPECT_EQ(iniReadInt("Toolbox.main", "toolboxes", 0, file.c_str()), 2);
  // The same title in another case, now with one more button.
  box(arcs).title = "ARCS";
  tbAddButtonAt(arcs, "REDRAW", 2 * 21, 0, -1);
  yv::exportToolboxTo(arcs, file);
  EXPECT_EQ(iniReadInt("Toolbox.main", "toolboxes", 0, file.c_str()), 2);
  EXPECT_EQ(iniReadInt("tb1", "buttons", 0, file.c_str()), 3);
  EXPECT_EQ(iniReadInt("ToolBox.main", "version", 0, file.c_str()), 620);
  char title[64] = {};
  iniReadString("tb1", "title", "", title, sizeof title, file.c_str());
  EXPECT_STREQ(title, "ARCS");

  // Imported, the file adds its toolboxes (the taken titles asked anew).
  yv::resetToolboxModel();
  tbInit();
  yv::test::answerDialogBox(kDlgOkId, "Arcs again");
  yv::test::answerDialogBox(kDlgOkId, "Lines again");
  toolbox("ARCS", 1);
  toolbox("Lines", 1);
  tbReadFile(1, file.c_str());
  EXPECT_GE(tbFindByTitle("Arcs again"), 0);
  EXPECT_GE(tbFindByTitle("Lines again"), 0);
  EXPECT_EQ(box(tbFindByTitle("Arcs again")).button_count, 3);
}

TEST_F(ToolboxDialogs, ControlActivatesAndDeactivatesTheChosenToolbox) {
  const int b = toolbox("Beta", 0);
  const int a = toolbox("alpha", 1);
  // Lists sorted without regard to case: alpha, Beta.
  yv::test::selectInDialog(C::kAllList, 1);
  yv::test::clickInDialog(C::kActivate);
  yv::test::clickInDialog(C::kActivate);  // already active: said so
  yv::test::selectInDialog(C::kActiveList, 0);
  yv::test::clickInDialog(C::kDeactivate);  // alpha
  yv::test::clickInDialog(C::kClose);
  tbToolboxControl();
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(box(b).active, 1);
  EXPECT_EQ(box(a).active, 0);
  EXPECT_TRUE(lineShown("alpha"));  // the deactivation is reported with the title
}

TEST_F(ToolboxDialogs, ControlDeletesOnlyWhenConfirmed) {
  const int t = toolbox("Gone", 1);
  const int keep = toolbox("Kept", 1);
  yv::test::queueBoxAnswer(yv::answer::Cancel);
  yv::test::queueBoxAnswer(yv::answer::Ok);
  yv::test::selectInDialog(C::kAllList, 0);
  yv::test::clickInDialog(C::kDelete);
  yv::test::clickInDialog(C::kDelete);
  yv::test::clickInDialog(C::kClose);
  tbToolboxControl();
  EXPECT_FALSE(box(t).in_use);
  EXPECT_TRUE(box(keep).in_use);
  EXPECT_EQ(yv::test::shownBoxes().size(), 2u);
}

TEST_F(ToolboxDialogs, ControlRenamesUntilTheTitleIsFree) {
  const int t = toolbox("Old", 1);
  toolbox("Taken", 1);
  yv::test::answerDialogBox(kDlgOkId, "   ");
  yv::test::answerDialogBox(kDlgOkId, "Taken");
  yv::test::answerDialogBox(kDlgOkId, "New");
  yv::test::selectInDialog(C::kAllList, 0);  // Old
  yv::test::clickInDialog(C::kRename);
  yv::test::clickInDialog(C::kClose);
  tbToolboxControl();
  EXPECT_EQ(*box(t).title, "New");
  EXPECT_EQ(yv::test::dialogBoxesShown(), 4);  // the control dialog and three answers

  // Cancel leaves the title.
  yv::test::answerDialogBox(kDlgCancelId, "Other");
  yv::test::selectInDialog(C::kAllList, 0);
  yv::test::clickInDialog(C::kRename);
  yv::test::clickInDialog(C::kClose);
  tbToolboxControl();
  EXPECT_EQ(*box(t).title, "New");
}

TEST_F(ToolboxDialogs, ControlHidesAllAndShowsTheActiveOnesAgain) {
  const int t = toolbox("Shown", 1);
  tbShowActive(1, 0);
  yv::test::clickInDialog(C::kHideAll);
  yv::test::clickInDialog(C::kClose);
  tbToolboxControl();
  EXPECT_EQ(Toolbox_Model.listactive, 0);
  EXPECT_EQ(gxWindowTable.entries[static_cast<std::size_t>(box(t).window)].shown, 0);
  yv::test::clickInDialog(C::kShowActive);
  yv::test::clickInDialog(C::kClose);
  tbToolboxControl();
  EXPECT_EQ(Toolbox_Model.listactive, 1);
}

// The Toolbox Control dialog as the user reads it, from the shipped prompt
// file: every button says what it does (the rename button shares its text
// with other dialogs' buttons and must still fit it), and the one label
// given twice stands once above the active list and once in front of the
// show and hide radio buttons, on their line.
TEST_F(ToolboxDialogs, TheControlDialogReadsAsItsButtonsAndRowsDo) {
  ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
  toolbox("Shown", 1);
  std::vector<yv::test::ShownControl> shown;
  yv::test::lookAtDialog([&](int row) { shown = yv::test::controlsShown(row); });
  yv::test::clickInDialog(C::kClose);
  tbToolboxControl();
  yv::resetMessageCatalogue();
  const auto find = [&](const std::string& text) {
    std::vector<yv::test::ShownControl> found;
    for (const auto& c : shown)
      if (c.text == text) found.push_back(c);
    return found;
  };
  for (const char* button :
       {"Close", "Activate", "Deactivate", "Edit...", "Delete", "Import", "Export"})
    EXPECT_EQ(find(button).size(), 1u) << button;
  EXPECT_TRUE(find("Extra button 4").empty());
  ASSERT_EQ(find("All toolboxes").size(), 1u);
  const auto active = find("Active toolboxes");
  ASSERT_EQ(active.size(), 2u);
  const auto shownRadio = find("Shown"), hiddenRadio = find("Hidden");
  ASSERT_EQ(shownRadio.size(), 1u);
  ASSERT_EQ(hiddenRadio.size(), 1u);
  // The one above the list is level with "All toolboxes"; the other is on
  // the radio buttons' line, ending before the first of them.
  const auto& overList = active[0].top < active[1].top ? active[0] : active[1];
  const auto& rowLabel = active[0].top < active[1].top ? active[1] : active[0];
  EXPECT_EQ(overList.top, find("All toolboxes")[0].top);
  for (const auto& radio : {shownRadio[0], hiddenRadio[0]}) {
    EXPECT_LT(rowLabel.top, radio.bottom);
    EXPECT_GT(rowLabel.bottom, radio.top);
    EXPECT_LE(rowLabel.right, radio.left);
  }
  EXPECT_LT(shownRadio[0].right, hiddenRadio[0].left + 1);
}

// Every toolbox dialog, opened; what it returned.
struct Toolbox_Dialog_Case {
  const char* dialog;
  std::function<int()> open;
  int result;
};
std::vector<Toolbox_Dialog_Case> toolboxDialogs() {
  return {
      {"toolbox control",
       [] {
         tbToolboxControl();
         return 0;
       },
       0},
      {"palette",
       [] {
         tbCreateModifyDialog();
         return 0;
       },
       0},
      {"user-button list",
       [] {
         tbUserButtonsDialog(kKindMacro);
         return 0;
       },
       0},
      {"new user button", [] { return tbEditUserButton(kKindMacro, -1); }, 0},
      {"user-button edit", [] { return tbEditUserButton(kKindMacro, 0); }, 0},
      {"internal picture",
       [] {
         int line = 2;
         return tbChooseInternalPicture(kKindMacro, line);
       },
       0},
  };
}

// Escape ends each toolbox dialog as its Close or Cancel button would,
// though none of them has the toolkit's cancel button 1001. Every dialog
// must end on the key: none may be left waiting for an answer.
TEST_F(ToolboxDialogs, EscapeEndsEveryToolboxDialogAsItsCloseOrCancel) {
  shownToolboxAndMacroButton();
  const std::vector<Toolbox_Dialog_Case> cases = toolboxDialogs();
  for (const Toolbox_Dialog_Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    yv::test::setUnansweredDialogHandler([](const std::string&) {});
    yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
    EXPECT_EQ(c.open(), c.result);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    EXPECT_EQ(yv::test::unansweredDialogs(), 0);
    yv::test::setUnansweredDialogHandler(nullptr);
  }
  // The cancelled new button left nothing behind; the edited one is as it was.
  EXPECT_EQ(Toolbox_Model.userCount, 1);
  EXPECT_EQ(Toolbox_Model.users[0].picture, "MEX001");
  EXPECT_EQ(Toolbox_Model.users[0].kind, kKindMacro);
}

TEST_F(ToolboxDialogs, EveryCaptionOfTheToolboxDialogsShowsWhole) {
  shownToolboxAndMacroButton();
  for (const Toolbox_Dialog_Case& c : toolboxDialogs()) {
    SCOPED_TRACE(c.dialog);
    int looked = 0;
    yv::test::lookAtDialog([&](int row) {
      ++looked;
      for (const yv::test::CutText& cut : yv::test::textsCutIn(row))
        ADD_FAILURE() << "\"" << cut.text << "\" is drawn " << cut.drawn << " pixels wide in "
                      << cut.room;
    });
    yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
    c.open();
    EXPECT_EQ(looked, 1);
  }
}

TEST_F(ToolboxDialogs, ANewUserButtonIsMadeFromTheEditorAndAnEqualOneIsNotMadeTwice) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    yv::test::typeInDialog(U::kFileEdit, "DOORS.MEX");
    yv::test::typeInDialog(U::kTooltipEdit, "Doors");
    yv::test::typeInDialog(U::kPictureEdit, "MEX003 (Internal)");
    yv::test::clickInDialog(U::kOk);
    EXPECT_EQ(tbEditUserButton(kKindMacro, -1), 1);
    ASSERT_EQ(Toolbox_Model.userCount, 1);
    const UserButton& u = Toolbox_Model.users[0];
    EXPECT_EQ(u.file, "DOORS.MEX");
    EXPECT_EQ(u.picture, "MEX003");
    EXPECT_EQ(u.kind, -kKindMacro);
    EXPECT_EQ(u.tooltip, "Doors");
    EXPECT_EQ(u.identifier, kFirstUserButtonId);
  }
  // Cancelled, a new button leaves nothing behind.
  yv::test::typeInDialog(U::kFileEdit, "OTHER.MEX");
  yv::test::clickInDialog(U::kCancel);
  EXPECT_EQ(tbEditUserButton(kKindMacro, -1), 0);
  EXPECT_EQ(Toolbox_Model.userCount, 1);
}

TEST_F(ToolboxDialogs, CancellingAnEditPutsThePictureBack) {
  tbNewUserButton(kKindKirn);
  UserButton& u = Toolbox_Model.users[0];
  u.file = "STAIR.Y2X";
  u.picture = "stair.bmp";
  u.tooltip = "Stairs";
  Toolbox_Model.userCount = 1;
  // The chooser runs inside the editor: its steps come after the click.
  yv::test::clickInDialog(U::kPictureInternal);
  yv::test::selectInDialog(U::kInternalList, 4);
  yv::test::clickInDialog(U::kChooserOk);
  yv::test::clickInDialog(U::kCancel);
  EXPECT_EQ(tbEditUserButton(kKindKirn, 0), 0);
  EXPECT_EQ(u.picture, "stair.bmp");
  EXPECT_EQ(u.kind, kKindKirn);

  // Taken with OK, the internal picture stays.
  yv::test::clickInDialog(U::kPictureInternal);
  yv::test::selectInDialog(U::kInternalList, 4);
  yv::test::clickInDialog(U::kChooserOk);
  yv::test::clickInDialog(U::kOk);
  EXPECT_EQ(tbEditUserButton(kKindKirn, 0), 1);
  EXPECT_EQ(u.picture, "Y2X005");
  EXPECT_EQ(u.kind, -kKindKirn);
  EXPECT_EQ(tbUserInternalPicture(u.identifier), 2 * 5 + 4616);
}

TEST_F(ToolboxDialogs, ADeletedUserButtonLeavesTheListButStaysOnItsToolbox) {
  for (const char* file : {"A.MSY", "B.MSY"}) {
    tbNewUserButton(kKindMacroSymbol);
    UserButton& u = Toolbox_Model.users[static_cast<std::size_t>(Toolbox_Model.userCount)];
    u.file = file;
    u.picture = "MSY001";
    ++Toolbox_Model.userCount;
  }
  const int t = tbNewToolbox("Symbols", 10, 10, 1);
  const Toolbox_Button_Spec cells[] = {{"", kToolCommandCount + 1, 0, 0}};
  tbAddButtons(t, cells, 1, 0, 0);
  yv::test::queueBoxAnswer(yv::answer::Ok);
  yv::test::selectInDialog(U::kButtonList, 1);
  yv::test::clickInDialog(U::kDelete);
  yv::test::clickInDialog(U::kClose);
  tbUserButtonsDialog(kKindMacroSymbol);
  EXPECT_EQ(Toolbox_Model.users[1].kind, 0);
  EXPECT_EQ(Toolbox_Model.users[0].kind, kKindMacroSymbol);
  EXPECT_EQ(box(t).button_count, 1);
}

}  // namespace

namespace {

TEST_F(ToolboxDialogs, PalettePagesShowAGroupsButtonsAndItsUserButtons) {
  const int cell = 21;  // twelve to a page: four in a row, three rows
  std::vector<int> placed;
  // The numbered macro slots are never offered; a macro user button is.
  EXPECT_EQ(yv::palettePage(-1, kMacroGroup, 0, cell, cell, &placed), 0);
  EXPECT_TRUE(placed.empty());
  tbNewUserButton(kKindMacro);
  Toolbox_Model.users[0].file = "DOORS.MEX";
  Toolbox_Model.userCount = 1;
  EXPECT_EQ(yv::palettePage(-1, kMacroGroup, 0, cell, cell, &placed), 0);
  EXPECT_EQ(placed, std::vector<int>{kToolCommandCount});

  // The symbols (38 buttons) take more than one page; the pages together
  // hold every one of them once, in order, and the last page says "again".
  std::vector<int> all;
  int next = 0, pages = 0;
  do {
    placed.clear();
    next = yv::palettePage(-1, 7, next, cell, cell, &placed);
    ASSERT_FALSE(placed.empty());
    all.insert(all.end(), placed.begin(), placed.end());
  } while (next != 0 && ++pages < 10);
  EXPECT_GT(pages, 0);
  ASSERT_EQ(all.size(), 38u);
  EXPECT_EQ(all.front(), tbFindCommand("SYMBOL ADD"));
  EXPECT_EQ(all.back(), tbFindCommand("REPLACE BITMAP NAME"));
}

}  // namespace
