// Menu bars that programs build on the main window and on their dialogs,
// the items that start procedures when the user chooses them from the bar,
// the bar greyed, and the main window's title.
#include <string>
#include <vector>

#include "graphics/window_title.h"
#include "gui/control_ids.h"
#include "gui/dlg_table.h"
#include "gui/event_reader.h"
#include "gui/kirn_procedures.h"
#include "gui/main_window.h"
#include "gui/menu_test_input.h"
#include "gui/run_time_menus.h"
#include "gui/toolkit_handles.h"
#include "gui/window_table.h"
#include "kirn/tests/kirn_run.h"

namespace yv::test {
namespace {

// Globals are cells 0-9; the stack starts above them (sp 9 when empty).
constexpr int kEmpty = 9;
constexpr int kBar = 0;
constexpr int kFirstProcedure = 40;
constexpr int kExitCommand = 185;

struct Proc_Run {
  int procedure, argument, greyed;
  bool operator==(const Proc_Run&) const = default;
};
std::vector<Proc_Run>& procRuns() {
  static std::vector<Proc_Run> runs;
  return runs;
}
void recordRun(int procedure, int argument) {
  procRuns().push_back({procedure, argument, guiKirnMenuGreyed()});
}

// A bar with one drop-down "Tools2" in globals 0 and 1.
const char* const kBarWithDropDown = R"(.string TOOLS "Tools2"
push 0
leag 0
op 621 0
leag 1
op 622 0
ldg 0
ldg 1
push TOOLS
op 623 0
)";

// The item with value v and procedure 40 + v appended to the drop-down.
std::string programItem(int v) {
  return ".string I" + std::to_string(v) + " \"Item " + std::to_string(v) + "\"\nldg 1\npush " +
         std::to_string(v) + "\npush I" + std::to_string(v) + "\npush " +
         std::to_string(kFirstProcedure + v) + "\npush 0\nop 627 0\n";
}
const char* const kShowOnMain = "push 0\nldg 0\nop 626 0\n";

class ProgramMenus : public KirnRun {
 protected:
  void SetUp() override {
    KirnRun::SetUp();
    gxLoadMainMenu();  // the standard menu the program's bar takes the place of
    gxFlushMessages();
    procRuns().clear();
    guiSetKirnProcRunner(recordRun);
  }
  void TearDown() override {
    unsigned none = 0;
    kirnSetMainMenu(none);
    kirnClearMainItems();
    guiSetKirnProcRunner(nullptr);
    KirnRun::TearDown();
  }
  static std::string program(const std::string& body) { return "reserve 10\n" + body + "end\n"; }
  // The user clicks the item on the main window's menu bar.
  static bool choose(int commandId) {
    const bool offered = chooseMainMenuItem(commandId);
    gxFlushMessages();
    return offered;
  }
};

TEST_F(ProgramMenus, AHundredItemsFromTenThousandAndTheFifthStartsItsProcedure) {
  std::string body = kBarWithDropDown;
  for (int v = 1; v <= kKirnMenuItemLimit + 1; ++v) body += programItem(v);
  body += kShowOnMain;
  ASSERT_EQ(run(program(body)), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty) << "every argument popped";

  ASSERT_EQ(Kirn_Menus.count, kKirnMenuItemLimit) << "the 101st item is ignored";
  for (int i = 0; i < Kirn_Menus.count; ++i) {
    EXPECT_GE(Kirn_Menus.items[i].commandId, kFirstControlId);
    EXPECT_EQ(Kirn_Menus.items[i].procedure, kFirstProcedure + i + 1);
    EXPECT_EQ(mainMenuItemOffered(Kirn_Menus.items[i].commandId), 1)
        << "item " << i + 1 << " on the main window's bar";
  }
  EXPECT_EQ(guiKirnMenuHandle(), static_cast<unsigned>(cellInt(kBar)));
  EXPECT_EQ(mainMenuItemText(Kirn_Menus.items[4].commandId), "Item 5");

  ASSERT_TRUE(choose(Kirn_Menus.items[4].commandId));
  EXPECT_EQ(procRuns(), (std::vector<Proc_Run>{{kFirstProcedure + 5, 5, 1}}))
      << "procedure 45 with the item's value, the bar greyed while it runs";
  EXPECT_EQ(guiKirnMenuGreyed(), 0) << "the bar is offered again afterwards";
}

TEST_F(ProgramMenus, ANewMainBarEmptiesTheItemsAndBarZeroBringsTheStandardMenuBack) {
  ASSERT_EQ(run(program(std::string(kBarWithDropDown) + programItem(1) + programItem(2) +
                        kShowOnMain + "push 0\nop 630 0\n")),
            1)
      << allShown();
  EXPECT_EQ(Kirn_Menus.count, 2);
  EXPECT_EQ(guiKirnMenuGreyed(), 1);
  EXPECT_EQ(mainMenuBarGreyed(), 1);
  const int first = Kirn_Menus.items[0].commandId;
  choose(first);
  EXPECT_TRUE(procRuns().empty()) << "a greyed bar starts nothing";

  // The next program starts a new bar: the old items are gone, then it
  // gives the main window its standard menu back, offered again.
  ASSERT_EQ(run(program("push 0\nleag 0\nop 621 0\npush 0\npush 0\nop 626 0\n"), "BACK"), 1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_EQ(Kirn_Menus.count, 0);
  EXPECT_EQ(gxControlValue(first), -1) << "the items' identifiers are free again";
  EXPECT_EQ(mainMenuItemOffered(first), -1) << "the program's bar is gone";
  EXPECT_EQ(mainMenuItemOffered(kExitCommand), 1) << "the standard menu is back";
  EXPECT_EQ(guiKirnMenuGreyed(), 0);
}

// 630 greys and offers the program's bar; without a program bar it does
// nothing.
TEST_F(ProgramMenus, GreyingTheBarNeedsAProgramBar) {
  ASSERT_EQ(run(program("push 0\nop 630 0\n")), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_EQ(guiKirnMenuGreyed(), 0) << "no program bar: nothing greyed";

  ASSERT_EQ(
      run(program(std::string(kBarWithDropDown) + kShowOnMain + "push 0\nop 630 0\n"), "GREY"), 1)
      << allShown();
  EXPECT_EQ(mainMenuBarGreyed(), 1);
  ASSERT_EQ(run(program("push 1\nop 630 0\n"), "OFFER"), 1) << allShown();
  EXPECT_EQ(mainMenuBarGreyed(), 0);
  EXPECT_EQ(guiKirnMenuGreyed(), 0);
}

// A dialog's own bar: its items (at most 100) belong to the dialog, a
// separator between them, and a second bar replaces the first. Window 0
// names the main window, so the dialog is the program's second.
TEST_F(ProgramMenus, ADialogsBarHoldsItsOwnItems) {
  std::string body = R"(.string TITLE "Menus"
.string FILE "File"
leag 3
push TITLE
push 10
push 10
push 100
push 60
op 265 0
leag 2
push TITLE
push 10
push 10
push 200
push 120
op 265 0
ldg 2
leag 0
op 621 0
leag 1
op 622 0
ldg 0
ldg 1
push FILE
op 623 0
)";
  for (int v = 1; v <= kKirnMenuItemLimit + 1; ++v) {
    body += ".string D" + std::to_string(v) + " \"Entry " + std::to_string(v) +
            "\"\nldg 2\nldg 1\npush " + std::to_string(v) + "\npush D" + std::to_string(v) +
            "\nop 624 0\n";
    if (v == 1) body += "ldg 1\nop 625 0\n";
  }
  body += "ldg 2\nldg 0\nop 626 0\n";
  ASSERT_EQ(run(program(body)), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  const int row = cellInt(2);
  ASSERT_NE(row, 0);
  const Dlg_Row* r = dialogRow(row);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->menu, static_cast<unsigned>(cellInt(kBar)));
  ASSERT_EQ(r->menuItems.size(), static_cast<std::size_t>(kKirnMenuItemLimit));
  EXPECT_EQ(r->menuItems[4].userId, 5);
  EXPECT_GE(r->menuItems[4].commandId, kFirstControlId);
  EXPECT_EQ(Kirn_Menus.count, 0) << "the main window's table is not touched";

  // A new bar for the dialog empties its items.
  ASSERT_EQ(run(program("push " + std::to_string(row) + "\nleag 0\nop 621 0\n"), "AGAIN"), 1)
      << allShown();
  EXPECT_TRUE(dialogRow(row)->menuItems.empty());
}

TEST_F(ProgramMenus, TheMainTitleIsTheProgramsUntilItIsRestored) {
  set_main_window_text("Yorvane 9.7 - PLAN", 18);
  Window_Caption = "Yorvane 9.7 - PLAN";
  ASSERT_EQ(run(program(".string T \"Counting rooms\"\npush T\nop 628 0\n")), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_EQ(mainWindowCaption(), "Counting rooms");
  EXPECT_EQ(gxProgramTitle(), "Counting rooms") << "the main window's title";
  ASSERT_EQ(run(program("op 629 0\n"), "RESTORE"), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_EQ(mainWindowCaption(), "Yorvane 9.7 - PLAN");
}

}  // namespace
}  // namespace yv::test
