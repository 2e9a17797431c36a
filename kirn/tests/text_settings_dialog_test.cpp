// The text settings of a program asked through the text settings dialog:
// what the user types and chooses there comes back in the arguments, and
// a cancel leaves them and the settings as they were.
#include <string>

#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "kirn/kirn_setting_builtins.h"
#include "kirn/tests/kirn_run.h"
#include "symbols/text_settings.h"

namespace yv::test {
namespace {

// The dialog's entries by their place: the height, the angle, the width
// ratio, the first style flag and the justification list.
constexpr int kHeightEntry = 1, kAngleEntry = 3, kWidthEntry = 9, kStyle1Entry = 12,
              kJustificationEntry = 14;
constexpr int kSetMode = 1, kDialogMode = 2;

struct Text_Values {
  int flags = 0;
  double height = 2.5, angle = 0.0, further[3] = {0, 0, 0}, width = 1.0, slant = 0.0, spacing = 0.0;
  int status = 0;
};

Text_Values textSettings(int mode, Text_Values v) {
  Kirn_Text_Settings(mode, v.flags, v.height, v.angle, v.further[0], v.further[1], v.further[2],
                     v.width, v.slant, v.spacing, v.status);
  return v;
}

class TextSettingsDialog : public KirnRun {
 protected:
  void SetUp() override {
    KirnRun::SetUp();
    clearDialogScript();
    textSettings(kSetMode, Text_Values{});  // left, 2.5 high, along x
  }
};

TEST_F(TextSettingsDialog, WhatTheUserTypesAndChoosesComesBack) {
  typeInDialog(kHeightEntry, "4");
  typeInDialog(kAngleEntry, "90");
  typeInDialog(kWidthEntry, "0.8");
  clickInDialog(kStyle1Entry);
  selectInDialog(kJustificationEntry, 4);  // the middle of the middle row
  clickInDialog(kDlgOkId);
  Text_Values probe;
  probe.flags = 999;
  const Text_Values read = textSettings(kDialogMode, probe);
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_EQ(read.status, 0);
  EXPECT_DOUBLE_EQ(read.height, 4.0);
  EXPECT_NEAR(read.angle, 90.0, 1e-9);
  EXPECT_DOUBLE_EQ(read.width, 0.8);
  // The flag word: the first style flag, and the justification of the
  // second row's middle column.
  EXPECT_EQ(read.flags, kirn::text_flag::kStyle1 | kirn::text_flag::kRow2 | 1) << read.flags;
  // Read again without the dialog: the same settings.
  const Text_Values again = textSettings(0, probe);
  EXPECT_EQ(again.flags, read.flags);
  EXPECT_DOUBLE_EQ(again.height, 4.0);
}

TEST_F(TextSettingsDialog, ACancelLeavesTheArgumentsAndTheSettings) {
  typeInDialog(kHeightEntry, "9");
  clickInDialog(kDlgCancelId);
  Text_Values probe;
  probe.flags = 999;
  probe.height = -1.0;
  const Text_Values kept = textSettings(kDialogMode, probe);
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_LT(kept.status, 0);
  EXPECT_EQ(kept.flags, 999);
  EXPECT_DOUBLE_EQ(kept.height, -1.0);
  EXPECT_DOUBLE_EQ(textSettings(0, probe).height, 2.5) << "the settings as they were";
}

}  // namespace
}  // namespace yv::test
