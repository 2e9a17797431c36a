/*
 * Runs the Bezier options dialog from a script and checks what reaches the global Bezier_Options.
 * Each test queues its typing and clicks first, and Bezier_Options_Dialog then plays them,
 * returning 1 after an accept and 0 after leaving. Refused values are read back from the list of
 * notices. A script has to end with the step that closes the dialog, since the teardown expects
 * none left over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/bezier_surfaces.h"
#include "gui/dialog_script.h"
#include "gui/dlg_values.h"
#include "gui/message_boxes.h"

namespace {

using namespace yv::bezier;
using yv::test::clickInDialog;
using yv::test::typeInDialog;

class BezierOptionsDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(yv::test::startDialogToolkit());
    // Options and notices are global, so both start fresh here; the step fields then hold 6 and no
    // switch is set.
    Bezier_Options = Bezier_Options_Record{};
    yv::noticesShown().clear();
  }
  void TearDown() override {
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the dialog ended before all its steps";
    yv::test::stopDialogToolkit();
    Bezier_Options = Bezier_Options_Record{};
  }
  static void typeSteps(const char* patchDraw, const char* patchFacet, const char* rotDraw,
                        const char* rotFacet) {
    typeInDialog(kDlgPatchDrawSteps, patchDraw);
    typeInDialog(kDlgPatchFacetSteps, patchFacet);
    typeInDialog(kDlgRotatedDrawSteps, rotDraw);
    typeInDialog(kDlgRotatedFacetSteps, rotFacet);
  }
};

TEST_F(BezierOptionsDialog, AcceptStoresTheStepsAndTheSwitches) {
  typeSteps("10", "12", "3", "100");
  clickInDialog(kDlgPatchNetBox);
  clickInDialog(kDlgProfileOnly);
  clickInDialog(kDlgAccept);
  EXPECT_EQ(Bezier_Options_Dialog(), 1);
  EXPECT_EQ(Bezier_Options.patch_draw_steps, 10);
  EXPECT_EQ(Bezier_Options.patch_facet_steps, 12);
  EXPECT_EQ(Bezier_Options.rotated_draw_steps, 3);
  EXPECT_EQ(Bezier_Options.rotated_facet_steps, 100);
  // Both switches started off, so one click on each sets exactly these two bits.
  EXPECT_EQ(Bezier_Options.flags, kShowPatchNet | kProfileOnly);
  EXPECT_TRUE(yv::noticesShown().empty());
}

TEST_F(BezierOptionsDialog, TheDialogShowsTheCurrentOptionsAndClearsSwitches) {
  Bezier_Options.flags = kShowRotatedPolygon | kProfileOnly | kShowPatchNet;
  Bezier_Options.rotated_draw_steps = 7;
  clickInDialog(kDlgRotatedPolygonBox);  // unticks
  clickInDialog(kDlgFullSurface);
  clickInDialog(kDlgAccept);
  EXPECT_EQ(Bezier_Options_Dialog(), 1);
  // Three bits were set: the click on the box removes the polygon, and choosing the full surface
  // removes kProfileOnly.
  EXPECT_EQ(Bezier_Options.flags, kShowPatchNet);
  EXPECT_EQ(Bezier_Options.rotated_draw_steps, 7) << "the untouched fields hold the current values";
  EXPECT_EQ(Bezier_Options.patch_facet_steps, 6);
}

TEST_F(BezierOptionsDialog, AnInvalidFieldKeepsTheDialogOpenAndTheFlagsUnchanged) {
  typeSteps("20", "0", "5", "5");
  clickInDialog(kDlgPatchNetBox);
  clickInDialog(kDlgAccept);  // refused at the second field
  clickInDialog(kDlgLeave);
  EXPECT_EQ(Bezier_Options_Dialog(), 0);
  // The count is asserted first because the next check indexes the list.
  ASSERT_EQ(yv::noticesShown().size(), 1u);
  EXPECT_EQ(yv::noticesShown()[0].lines,
            (std::vector<std::string>{"Value out of range: [1 - 100]", "0"}));
  EXPECT_EQ(Bezier_Options.patch_draw_steps, 20) << "fields before the bad one stay stored";
  EXPECT_EQ(Bezier_Options.patch_facet_steps, 6);
  // The 5 typed here was never stored: accepting works through the fields in order and stopped at
  // the 0 before it.
  EXPECT_EQ(Bezier_Options.rotated_draw_steps, 6);
  EXPECT_EQ(Bezier_Options.flags, 0);
}

TEST_F(BezierOptionsDialog, ACorrectedFieldIsAcceptedOnTheSecondTry) {
  typeSteps("5", "5", "101", "5");
  clickInDialog(kDlgAccept);
  // The refused accept has already stored 5 in the first two options; the second accept replaces
  // them with the 6 shown now.
  clickInDialog(kDlgDefaults);  // every field back to 6, nothing stored yet
  typeInDialog(kDlgRotatedDrawSteps, "99");
  clickInDialog(kDlgAccept);
  EXPECT_EQ(Bezier_Options_Dialog(), 1);
  EXPECT_EQ(yv::noticesShown().size(), 1u);
  EXPECT_EQ(Bezier_Options.rotated_draw_steps, 99);
  EXPECT_EQ(Bezier_Options.patch_draw_steps, 6);
  EXPECT_EQ(Bezier_Options.rotated_facet_steps, 6);
}

TEST_F(BezierOptionsDialog, DefaultsShowsTheStartStepsAndLeavingKeepsTheOldOnes) {
  Bezier_Options.patch_draw_steps = Bezier_Options.rotated_facet_steps = 40;
  clickInDialog(kDlgDefaults);
  // The look is queued like a click, so it runs while the dialog is open, after the defaults are
  // shown and before it is left.
  yv::test::lookAtDialog([](int row) {
    for (int id :
         {kDlgPatchDrawSteps, kDlgPatchFacetSteps, kDlgRotatedDrawSteps, kDlgRotatedFacetSteps}) {
      char text[8] = {};
      dlgGetText(row, id, text, 7);
      EXPECT_STREQ(text, "6") << id;
    }
  });
  clickInDialog(kDlgLeave);
  EXPECT_EQ(Bezier_Options_Dialog(), 0);
  // The fields showed 6, but without an accept the stored 40 stays.
  EXPECT_EQ(Bezier_Options.patch_draw_steps, 40);
  EXPECT_EQ(Bezier_Options.rotated_facet_steps, 40);
}

TEST_F(BezierOptionsDialog, LeavingChangesNothing) {
  typeSteps("9", "9", "9", "9");
  clickInDialog(kDlgPatchNetBox);
  clickInDialog(kDlgLeave);
  EXPECT_EQ(Bezier_Options_Dialog(), 0);
  EXPECT_EQ(Bezier_Options.patch_draw_steps, 6);
  EXPECT_EQ(Bezier_Options.flags, 0);
}

}  // namespace
