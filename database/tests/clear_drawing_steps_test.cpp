// The display-side steps of the drawing clear: which modes reset the view,
// the drawing scale and unit and the culling switches.
#include <gtest/gtest.h>

#include <cmath>

#include "console/drawing_settings.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/clear_drawing.h"
#include "database/tests/journal_fixture.h"
#include "display/capture_buffer.h"
#include "display/draw_switches.h"
#include "geometry/view_records.h"
#include "graphics/world_coordinates.h"

namespace {

using namespace yv;

// The clear overwrites state that outlives a test, so each test starts from a zeroed Clear_State
// and the old clear state, view transform and view mode are put back afterwards.
class Clear_Steps : public test::FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    saved_ = Clear_State;
    view_ = View_Transform;
    mode_ = View_Mode;
    Clear_State = Clear_Drawing_State{0, 0, 0, 0, 0};
    yv::test::clearDialogScript();
  }
  void TearDown() override {
    Clear_State = saved_;
    View_Transform = view_;
    View_Mode = mode_;
    // Units and scale are not among the saved copies, so the changes made by Change_Units are
    // dropped here.
    resetDrawingSettings();
    yv::test::clearDialogScript();
    FreshJournal::TearDown();
  }
  Clear_Drawing_State saved_{};
  View_Transform_Record view_{};
  View_Mode_Record mode_{};
};

TEST_F(Clear_Steps, ModesResetTheViewScaleAndUnitAsTheySay) {
  struct Case {
    int mode;
    bool viewReset, unitReset;
  };
  // Mode 0 leaves xOrigin at 123 but takes the unit from 3 back to 1; mode -1 leaves both alone.
  // The switches, the capture count and the view mode are reset in all three.
  const Case cases[] = {{2, true, true}, {0, false, true}, {-1, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // Everything is set up anew on each pass, because the clear of the pass before has already
    // reset it.
    Change_Units(3, 1);  // inches
    View_Transform.xOrigin = 123.0;
    Draw_Switches.outOfLimits = 1;
    Draw_Switches.drawWithoutWindowTest = Draw_Switches.penStep = 1;
    Capture_Buffer.count = 12;
    View3D_State.currentMode = kViewPlain + 1;
    Clear_Drawing(c.mode);
    EXPECT_EQ(View_Transform.xOrigin == 123.0, !c.viewReset);
    EXPECT_EQ(currentUnit(), c.unitReset ? 1 : 3);
    EXPECT_EQ(Draw_Switches.outOfLimits, 0);
    EXPECT_EQ(Draw_Switches.drawWithoutWindowTest, 0);
    EXPECT_EQ(Draw_Switches.penStep, 0);
    EXPECT_EQ(Capture_Buffer.count, capture::kNone);
    EXPECT_EQ(View3D_State.currentMode, kViewPlain) << "every viewport back to the plain view";
  }
}

TEST_F(Clear_Steps, LineWidthsAreFiniteAfterAClear) {
  Clear_Drawing(-1);
  for (int code = 1; code <= 32; ++code) {
    SCOPED_TRACE(code);
    // An infinite width fails the upper bound, and a NaN would fail both comparisons.
    EXPECT_GE(deviceLineWidth(code), 1);
    EXPECT_LT(deviceLineWidth(code), 1000);
  }
}

}  // namespace
