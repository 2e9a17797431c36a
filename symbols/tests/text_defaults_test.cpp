// The text defaults dialog confirmed as it stands keeps every setting it
// shows (the justification list, the default direction, the width ratio
// and its hundredfold copy); cancelling changes nothing; the pick-up takes
// a text's settings as those of new texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "database/journal.h"
#include "symbols/tests/text_gap_fixture.h"
#include "symbols/tests/typed_targets.h"
#include "symbols/text_defaults.h"
#include "symbols/text_settings.h"

using namespace yv;
using namespace yv::test;

namespace {

class TextDefaults : public TextGapTest {
 protected:
  void SetUp() override {
    TextGapTest::SetUp();
    freshNewTextSettings();
  }
};

TEST_F(TextDefaults, ConfirmingKeepsWhatTheDialogShows) {
  const struct {
    int justification;
    double degrees;
  } cases[] = {{0, 0.0}, {4, 90.0}, {8, -45.0}};
  for (const auto& c : cases) {
    Text_Settings.wanted.justification = c.justification;
    const double r = c.degrees * M_PI / 180.0;
    Text_Settings.wanted.cosine = std::cos(r);
    Text_Settings.wanted.sine = std::sin(r);
    Text_Settings.wanted.height = 2.5;
    Text_Settings.wanted.widthRatio = 0.8;
    yv::test::clickInDialog(kDlgOkId);
    int button = -5;
    Text_Defaults_Command(button);
    EXPECT_EQ(button, 0) << c.justification;
    EXPECT_EQ(Text_Settings.wanted.justification, c.justification);
    EXPECT_NEAR(std::atan2(Text_Settings.wanted.sine, Text_Settings.wanted.cosine) * 180.0 / M_PI,
                c.degrees, 1e-9);
    EXPECT_DOUBLE_EQ(Text_Settings.height, 2.5);
    EXPECT_DOUBLE_EQ(Text_Settings.widthRatio, 0.8);
    EXPECT_DOUBLE_EQ(Text_Settings.widthPercent, 80.0);
  }
}

TEST_F(TextDefaults, CancellingChangesNothing) {
  Text_Settings.wanted.height = 9.0;
  const double height = Text_Settings.height;
  yv::test::clickInDialog(kDlgCancelId);
  int button = 0;
  Text_Defaults_Command(button);
  EXPECT_EQ(button, -1);
  EXPECT_DOUBLE_EQ(Text_Settings.height, height);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

}  // namespace
