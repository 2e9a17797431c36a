// The program's print options dialog, answered by typing into its entries
// and clicking its buttons: the widths it takes and refuses, the scaling
// factor as it shows it, the switches it toggles and Cancel.
#include "gui/print_options_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "output/print_job_state.h"
#include "output/print_view.h"
#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/window/test.h"

namespace {

// Control ids in the dialog: two buttons, the pen and minimum width entries, the colour switch and
// the scale entry.
constexpr int kOk = 103, kCancel = 104, kPen = 107, kMin = 108, kColour = 102, kScale = 215;

// Texts read as the dialog opens, before anything is typed or clicked.
struct Shown {
  std::string scale, defaultPen;
};

// The next dialog: what it shows read, the entry's text replaced by the
// typed one (if any), then the button clicked.
Shown& answer(int entry, const std::string& typed, int button, int toggle = 0) {
  // Static because the lambda runs only later, inside Show_Print_Options_Dialog, when this
  // function has returned. All callers share the one object, and each call empties it, so a
  // reference from an earlier call shows the newest dialog.
  static Shown shown;
  shown = {};
  pl::test::answerDialog([entry, typed, button, toggle](pl::Window d) {
    shown.scale = pl::dialogItemText(d, kScale);
    shown.defaultPen = pl::dialogItemText(d, 117);
    if (entry != 0) {
      pl::focusDialogItem(d, pl::dialogItem(d, entry));
      // Selects the whole text, so typing replaces it: 99 typed over 12 gives 99, not a mixture of
      // both.
      pl::sendDialogItemMessage(d, entry, pl::em::setSel, 0, static_cast<pl::LParam>(-1));
      pl::test::typeText(typed);
    }
    // The switch comes before the button, since the button ends the dialog.
    if (toggle != 0) pl::test::click(pl::dialogItem(d, toggle), {3, 3});
    pl::test::click(pl::dialogItem(d, button), {10, 7});
  });
  return shown;
}

class PrnOptDlgTest : public ::testing::Test {
 protected:
  // The widths 12 and 2 set here are the values the tests expect to find again after a refused
  // entry.
  void SetUp() override {
    pl::test::reset();
    Print_Job_State = {};
    Print_Plot_Settings = {};
    Print_Job_State.penWidth = 12;
    Print_Job_State.minLineWidth = 2;
    Print_Job_State.defaultPenWidth = 12;
  }
  void TearDown() override { pl::test::reset(); }
};

// The limits themselves are refused: a pen of 99 is taken and 100 is not, a minimum of 49 is taken
// and 50 is not. A negative or non-numeric entry also keeps the old value, and OK still returns 1.
TEST_F(PrnOptDlgTest, WidthsBelowTheirLimitsAreTakenAndTheLimitsRefused) {
  const struct {
    int entry;
    const char* typed;
    int pen, min;
  } cases[] = {{kPen, "99", 99, 2}, {kPen, "100", 12, 2}, {kMin, "49", 12, 49},
               {kMin, "50", 12, 2}, {kPen, "-1", 12, 2},  {kPen, "x", 12, 2}};
  for (const auto& c : cases) {
    // Set again for each case, since a width taken in one would otherwise be the old value of the
    // next.
    Print_Job_State.penWidth = 12;
    Print_Job_State.minLineWidth = 2;
    answer(c.entry, c.typed, kOk);
    EXPECT_EQ(Show_Print_Options_Dialog(), 1) << c.typed;
    EXPECT_EQ(Print_Job_State.penWidth, c.pen) << c.typed;
    EXPECT_EQ(Print_Job_State.minLineWidth, c.min) << c.typed;
  }
}

TEST_F(PrnOptDlgTest, TheScaleIsShownWithDecimalsByItsSizeAndATinyOneIsRefused) {
  const struct {
    double scale;
    const char* shown;
  } cases[] = {{2.0, "2.000"}, {0.5, "0.5000"}, {0.05, "0.05000"}, {0.005, "0.005000"}};
  for (const auto& c : cases) {
    Print_Job_State.printScale = c.scale;
    const Shown& s = answer(0, "", kOk);
    // Only this call fills the texts that s refers to.
    Show_Print_Options_Dialog();
    EXPECT_EQ(s.scale, c.shown) << c.scale;
    EXPECT_EQ(yv::print_options::scaleText(c.scale), c.shown);
  }
  Print_Job_State.printScale = 2.0;
  answer(kScale, "0.00001", kOk);
  Show_Print_Options_Dialog();
  EXPECT_DOUBLE_EQ(Print_Job_State.printScale, 2.0) << "the old value stays";
  answer(kScale, "0.25", kOk);
  Show_Print_Options_Dialog();
  EXPECT_DOUBLE_EQ(Print_Job_State.printScale, 0.25);
}

// The first dialog turns colour from 0 to 1 and returns 1. The second clicks the switch again and
// types 30, but Cancel returns 2 and leaves colour at 1 and the pen at 12.
TEST_F(PrnOptDlgTest, ColourIsToggledOnOkAndCancelChangesNothing) {
  const Shown& s = answer(0, "", kOk, kColour);
  EXPECT_EQ(Show_Print_Options_Dialog(), 1);
  EXPECT_EQ(Print_Job_State.colour, 1);
  EXPECT_EQ(s.defaultPen, "(Default = 12)");
  answer(kPen, "30", kCancel, kColour);
  EXPECT_EQ(Show_Print_Options_Dialog(), 2);
  EXPECT_EQ(Print_Job_State.colour, 1);
  EXPECT_EQ(Print_Job_State.penWidth, 12);
}

}  // namespace
