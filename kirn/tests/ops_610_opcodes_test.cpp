// Programs that cut a plane's outline and change the controls of their own
// dialogs: owner-drawn combos, fonts, visibility, enabled state, colours
// and style bits.
#include <filesystem>
#include <fstream>
#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/pending_calls.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/control_properties.h"
#include "gui/dlg_widgets.h"
#include "kirn/tests/kirn_drawing_run.h"
#include "shell/config_paths.h"
#include "shell/ini_access.h"

namespace yv::test {
namespace {

constexpr int kEmpty = 19;

std::string fresh() {
  static int n = 0;
  return "P" + std::to_string(++n);
}
std::string withGlobals(const std::string& body) { return "reserve 20\n" + body + "end\n"; }
std::string pushes(std::initializer_list<int> values) {
  std::string text;
  for (int v : values) text += "push " + std::to_string(v) + "\n";
  return text;
}

// 610: with no cut made the status is 1 and both results 0.
TEST_F(KirnDrawingRun, APlaneCutThatCutsNothingGivesStatusOne) {
  const int plane =
      makePlane({makePoint(0, 0), makePoint(10, 0), makePoint(10, 10), makePoint(0, 10)});
  clearPendingCallLog();
  for (int n : {plane, 999}) {
    ASSERT_EQ(run(withGlobals("leag 0\npush 5\nsti\npush " + std::to_string(n) +
                              "\npushr 1.0\npushr 2.0\npushr 3.0\npushr 4.0\npushr 5.0\npushr "
                              "6.0\npush 1\nleag 0\nleag 1\nop 610 0\n"),
                  fresh()),
              1)
        << allShown();
    EXPECT_EQ(cellInt(kEmpty + 1), 1) << n;
    EXPECT_EQ(cellInt(0), 0) << n;
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  }
  ASSERT_EQ(pendingCallLog().size(), 1u) << "only the plane that exists is cut";
  EXPECT_EQ(pendingCallLog()[0], "Cut_Plane_Outline(" + std::to_string(plane) + ",0,1)");
}

// A dialog of the program's with one push button (id 4).
class ProgramDialog : public KirnDrawingRun {
 protected:
  void SetUp() override {
    KirnDrawingRun::SetUp();
    // Row 0 stands for no dialog: the program's dialog is a later one.
    first = dlgCreate("First", kDlgCentred, kDlgCentred, 100, 60, nullptr, nullptr);
    row = dlgCreate("Program", kDlgCentred, kDlgCentred, 200, 120, nullptr, nullptr);
    ASSERT_GT(row, 0);
    ASSERT_NE(dlgPushButton(row, "A", 0, kButton, 10, 10, 40, 12), 0u);
    dlgShow(row, 1);
  }
  void TearDown() override {
    dlgDestroy(row);
    dlgDestroy(first);
    KirnDrawingRun::TearDown();
  }
  int runOn(std::initializer_list<int> values, int opcode) {
    return run(withGlobals(pushes(values) + "op " + std::to_string(opcode) + " 0\n"), fresh());
  }
  Kirn_Control_Look button() const { return kirnControlLook(row, kButton); }
  static constexpr int kButton = 4, kCombo = 7;
  int first = -1, row = -1;
};

// 611 and 612: the combo is made with its factor, its items keep their six
// drawing values (an item beyond the table is the last one).
TEST_F(ProgramDialog, OwnerDrawnCombosKeepTheirDrawingValues) {
  ASSERT_EQ(runOn({row, 0, kCombo, 10, 30, 80, 60, 3}, 611), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  const int k = dlgFindControl(row, kDlgColourCombo, kCombo);
  ASSERT_GE(k, 0);
  const Dlg_Colour_Combo& combo = dlgTable.rows[static_cast<std::size_t>(row)].colourCombos[k];
  EXPECT_EQ(combo.factor, 3);
  ASSERT_EQ(runOn({row, kCombo, 2, 10, 20, 30, 40, 50, 60}, 612), 1);
  ASSERT_EQ(runOn({row, kCombo, 500, 1, 2, 3, 4, 5, 6}, 612), 1);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  const Dlg_Colour_Entry& e = combo.entries[2];
  EXPECT_EQ(e.first, 10);
  EXPECT_EQ(e.blue2, 60);
  EXPECT_EQ(combo.entries[kDlgColourEntries - 1].first, 1);
}

// 615, 616: shown and enabled by a flag not 0.
TEST_F(ProgramDialog, ControlsAreShownAndEnabledByTheirFlags) {
  struct Case {
    int flag;
    bool on;
  } cases[] = {{0, false}, {1, true}, {0, false}, {-3, true}};
  for (const Case& c : cases) {
    ASSERT_EQ(runOn({row, kButton, c.flag}, 615), 1);
    EXPECT_EQ(button().shown, c.on) << c.flag;
    ASSERT_EQ(runOn({row, kButton, c.flag}, 616), 1);
    EXPECT_EQ(button().enabled, c.on) << c.flag;
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  }
}

// 617: 1 the default GUI font, 2 the second dialog font, 3 the first;
// other values leave the font.
TEST_F(ProgramDialog, ControlFontsAreTheDialogFonts) {
  struct Case {
    int f;
    GxObject font;
  } cases[] = {{3, dlgFonts.bold},
               {2, dlgFonts.fixed},
               {1, kirnDefaultGuiFont()},
               {7, kirnDefaultGuiFont()}};
  for (const Case& c : cases) {
    ASSERT_EQ(runOn({row, kButton, c.f}, 617), 1);
    EXPECT_EQ(button().font, c.font) << c.f;
  }
}

// 618 and 619: the colour word, then style bits set and cleared.
TEST_F(ProgramDialog, ColourAndStyleBitsReachTheControl) {
  ASSERT_EQ(runOn({row, kButton, 10, 20, 30}, 618), 1);
  EXPECT_EQ(*dlgControlColourField(row, kButton), 10 + 256 * 20 + 65536 * 30);
  constexpr int kSet = 0x0100, kClear = 0x0001;
  const std::uint32_t before = button().style;
  ASSERT_EQ(runOn({row, kButton, kSet, kClear}, 619), 1);
  EXPECT_EQ(button().style, (before | kSet) & ~static_cast<std::uint32_t>(kClear));
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
}

// 614 on a dialog: its font for 1 to 3, nothing for another value.
TEST_F(ProgramDialog, TheDialogsFontFollowsTheChoice) {
  Dlg_Row& r = dlgTable.rows[static_cast<std::size_t>(row)];
  ASSERT_EQ(runOn({row, 3}, 614), 1);
  EXPECT_EQ(r.font, dlgFonts.bold);
  ASSERT_EQ(runOn({row, 2}, 614), 1);
  EXPECT_EQ(r.font, dlgFonts.fixed);
  ASSERT_EQ(runOn({row, 9}, 614), 1);
  EXPECT_EQ(r.font, dlgFonts.fixed);
  ASSERT_EQ(runOn({row, 1}, 614), 1);
  EXPECT_EQ(r.font, kirnDefaultGuiFont());
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
}

// 614 without a dialog: 1 and 3 keep plain or bold dialog fonts in the
// settings file and for the next dialogs.
TEST_F(KirnDrawingRun, TheNextDialogsFontModeIsKeptInTheSettings) {
  struct Case {
    int f, mode;
  } cases[] = {{3, 1}, {1, 0}, {3, 1}};
  yv::assignPadded(Config.Ini_File_Path, write("MAIN.INI", "[Miscellaneous]\n"));
  for (const Case& c : cases) {
    ASSERT_EQ(run(withGlobals("push 0\npush " + std::to_string(c.f) + "\nop 614 0\n"), fresh()), 1);
    EXPECT_EQ(dlgFontMode(), c.mode) << c.f;
    int kept = -1;
    Get_Misc_Int("BoldFontInDialog", kept, -1);
    EXPECT_EQ(kept, c.mode) << c.f;
  }
  dlgSetFontMode(0);
}

}  // namespace
}  // namespace yv::test
