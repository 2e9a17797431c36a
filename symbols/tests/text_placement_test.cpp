// The relative placements of the text command: at a typed offset from a
// given point, and relative to a picked line, where mode 11 centres the
// text on the position along the line's direction; the placement options
// dialog turns its fields into the mode and the value.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "database/tests/entity_makers.h"
#include "symbols/tests/text_gap_fixture.h"
#include "symbols/tests/typed_targets.h"
#include "symbols/text_commands.h"
#include "symbols/text_extents.h"

using namespace yv;
using namespace yv::test;

namespace {

class TextPlacement : public TextGapTest {
 protected:
  struct Placed {
    int status;
    double x, y, cosine, sine;
  };
  static Placed place(const std::string& text, int mode, double along, double across) {
    double reference[3] = {along, across, 0.0};
    Placed p{-1, 0, 0, 0, 0};
    double z = 0;
    Place_Text_Interactive(text, static_cast<int>(text.size()), mode, reference, p.x, p.y, z,
                           nullptr, p.status);
    p.cosine = Text_Settings.cosine;
    p.sine = Text_Settings.sine;
    Set_Text_Scale(1.0, 0.0, 0);
    return p;
  }
};

TEST_F(TextPlacement, AtAnOffsetFromTheGivenPoint) {
  const Typed_Targets targets;
  ASSERT_TRUE(targets.open());
  targets.give({{20, 30, false}});
  const Placed p = place("AB", 4, 5, -2);
  EXPECT_EQ(p.status, 0);
  EXPECT_NEAR(p.x, 25, 1e-9);
  EXPECT_NEAR(p.y, 28, 1e-9);
  targets.give({{0, 0, true}});
  EXPECT_EQ(place("AB", 4, 5, -2).status, 1) << "a cancelled point places nothing";
}

TEST_F(TextPlacement, AlongALineModeElevenCentresTheTextOnThePosition) {
  makeLine(makePoint(0, 0), makePoint(100, 0));
  const Typed_Targets targets;
  ASSERT_TRUE(targets.open());
  // The line picked, then the side.
  targets.give({{50, 0, false}, {50, 10, false}});
  const Placed plain = place("ABCD", 1, 0, 3);
  ASSERT_EQ(plain.status, 0);
  targets.give({{50, 0, false}, {50, 10, false}});
  const Placed centred = place("ABCD", 11, 0, 3);
  ASSERT_EQ(centred.status, 0);
  EXPECT_NEAR(std::hypot(plain.cosine, plain.sine), 1.0, 1e-9);
  EXPECT_NEAR(centred.cosine, plain.cosine, 1e-9);
  EXPECT_NEAR(centred.sine, plain.sine, 1e-9);
  Set_Text_Scale(plain.cosine, plain.sine, 0);
  double W = 0, H = 0;
  Text_Extent("ABCD", 4, W, H);
  Set_Text_Scale(1.0, 0.0, 0);
  EXPECT_NEAR(centred.x, plain.x - 0.5 * W * plain.cosine, 1e-6);
  EXPECT_NEAR(centred.y, plain.y - 0.5 * W * plain.sine, 1e-6);
  EXPECT_FALSE(Typed_Targets::keysLeft());
}

TEST_F(TextPlacement, TheOptionsDialogGivesTheModeAndTheValue) {
  // OK takes the values as the dialog shows them: the first field ticked
  // by the preset negates the mode.
  const struct {
    int fields, mode, preset, control;
    int wantMode, wantCancelled;
  } cases[] = {{3, 1, 0, kDlgOkId, 1, 0},
               {3, 1, 1, kDlgOkId, -1, 0},
               {2, 2, 1, kDlgOkId, -2, 0},
               {2, 2, 0, kDlgCancelId, 2, 1}};
  for (const auto& c : cases) {
    yv::test::clearDialogScript();
    yv::test::clickInDialog(c.control);
    int mode = c.mode, cancelled = -1;
    double value = -1;
    Ask_Placement_Options(c.fields, mode, value, c.preset, cancelled);
    EXPECT_EQ(mode, c.wantMode) << c.fields << "/" << c.preset;
    EXPECT_EQ(cancelled, c.wantCancelled);
  }
}

}  // namespace
