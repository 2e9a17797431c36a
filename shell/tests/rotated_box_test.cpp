// View > Rotated Box through the menu-group dispatcher: the view-direction
// dialog turned and confirmed sets viewport 1's eye along the cube's
// direction; Cancel leaves it.
#include <gtest/gtest.h>

#include <cmath>

#include "database/tests/fresh_drawing.h"
#include "display/viewport_layout.h"
#include "geometry/view_direction_dialog.h"
#include "geometry/view_records.h"
#include "geometry/view_setup.h"
#include "gui/dialog_script.h"
#include "shell/menu_routing.h"

namespace {

namespace V = yv::view_direction;
constexpr int kViewGroup = 10, kRotatedBoxItem = 5;

class RotatedBox : public yv::test::FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    ASSERT_TRUE(yv::test::startDialogToolkit());
    // The dialog's state outlives a test, so it is reset here and again in TearDown; otherwise one
    // test's turn would be the next one's starting direction.
    V::resetViewDirectionDialog();
    Viewport_Layout.count = 1;
    int status = 0;
    View_3D_Setup(0, status, 0);
  }
  void TearDown() override {
    // A step still queued means the dialog closed early or never came up, which the eye checks
    // alone could miss after Cancel.
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    yv::test::clearDialogScript();
    yv::test::stopDialogToolkit();
    V::resetViewDirectionDialog();
  }
  // Queue the dialog's steps before calling this: the dialog runs and closes inside the dispatch,
  // and the tests read the view state straight afterwards.
  static void chooseRotatedBox() {
    int group = kViewGroup, item = kRotatedBoxItem;
    EXPECT_EQ(Dispatch_Menu_Group(group, item), 0);
  }
};

TEST_F(RotatedBox, TurnAndOkLooksFromTheCubesDirection) {
  yv::test::typeInDialog(V::kStepBox, "90");
  yv::test::clickInDialog(V::kXPlus);
  yv::test::clickInDialog(V::kOk);
  chooseRotatedBox();
  const auto& t = View3D_State.View3D_Eye_Table;
  const double d = View3D_State.defaultEyeDistance;
  // One 90 degree step about X carries the eye from (0, 0, d) to (0, d, 0). The tolerance scales
  // with d because the cosine of 90 degrees rounds to about 6e-17, not 0.
  EXPECT_NEAR(t[yv::kEyeX][0], 0, 1e-9 * d);
  EXPECT_NEAR(t[yv::kEyeY][0], d, 1e-9 * d);
  EXPECT_NEAR(t[yv::kEyeZ][0], 0, 1e-9 * d);
  EXPECT_NEAR(View3D_State.viewDirection[1], 1, 1e-9);
  EXPECT_EQ(View3D_State.viewportMode[1], yv::kViewParallel);
}

TEST_F(RotatedBox, CancelLeavesThePlan) {
  yv::test::typeInDialog(V::kStepBox, "90");
  yv::test::clickInDialog(V::kXPlus);
  yv::test::clickInDialog(V::kCancel);
  chooseRotatedBox();
  // Exact comparison works here, as no turn is computed; OK would have given d.
  EXPECT_EQ(View3D_State.View3D_Eye_Table[yv::kEyeY][0], 0);
  EXPECT_EQ(View3D_State.viewportMode[1], yv::kViewPlain);
}

}  // namespace
