// The 3D view set-up through its list and dialogs: the standard views, the
// eye/target/up dialog with its picks, the perspective settings and the key
// navigation they lead into, and every cancel leaving the view as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "console/macro_state.h"
#include "console/messages.h"
#include "geometry/tests/plane_clicks.h"
#include "console/prompt_form.h"
#include "geometry/local_axes.h"
#include "geometry/tests/view_fixture.h"
#include "geometry/view_navigation.h"
#include "geometry/view_records.h"
#include "geometry/view_setup.h"
#include "graphics/arrow_key_navigation.h"
#include "graphics/input_state.h"
#include "gui/bar_fields.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/message_boxes.h"

namespace {

using yv::test::clickInDialog;
using yv::test::Look;
using yv::test::typeInDialog;

// Item numbers of the eye/target/up dialog. Its fields 1 to 3 are the eye and 4 is the target's x;
// typing into a wrong number would change another part of the look.
constexpr int kPickEye = 12, kPickTarget = 13, kUpZ = 9, kPerspectiveBox = 10;
// Item numbers of the perspective settings, a different dialog, so they may repeat numbers used in
// the other one.
constexpr int kNewTarget = 4, kStep = 5, kFitBox = 2;

// Answers for lists, steps for dialogs and points for picks are all queued before View_3D_Setup is
// called, which then runs to its end without a user. The queues are global, so each test has to
// use up what it queued, and TearDown checks that it did.
class ViewSetupDialogs : public yv::test::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    // A failed ASSERT here leaves SetUp at once and skips the test body, but TearDown still runs.
    ASSERT_TRUE(yv::test::startDialogToolkit());
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::test::clearDialogBoxAnswers();
    yv::test::clearDialogScript();
    clicks_.open();
    yv::noticesShown().clear();
    // The set-up remembers its last choices between calls. Starting from an empty record keeps one
    // test's choices out of the next.
    View_Setup_Memory = View_Setup_Memory_Record{};
    // The standard views place the eye at this distance, so the same number goes into the state
    // and into d, from which the expected eyes are computed.
    d = View3D_State.defaultEyeDistance = Default_Eye_Distance();
  }
  void TearDown() override {
    // Counted before the script is cleared below, as clearing would drop the steps that were left
    // over.
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the dialog ended before all its steps";
    dlgCloseOptionDialogs();
    yv::test::clearDialogScript();
    yv::test::clearDialogBoxAnswers();
    EXPECT_TRUE(yv::test::Plane_Clicks::allClicksRead()) << "a point was left";
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "a typed point was left";
    clicks_.close();
    yv::test::clearDialogScript();
    yv::resetMessageCatalogue();
    yv::test::stopDialogToolkit();
    yv::resetMacroState();
    ViewTest::TearDown();
  }
  // Viewports are numbered from 1, but the table's second index starts at 0.
  static double at(int column, int n) { return View3D_State.View3D_Eye_Table[column][n - 1]; }
  static void expectLook(int n, const double* eye, const double* up, const char* what) {
    // Relies on the x, y and z columns of eye, target and up following one another. The target is
    // expected at the origin, so this helper does not suit a look with a moved target.
    for (int c = 0; c < 3; ++c) {
      EXPECT_NEAR(at(yv::kEyeX + c, n), eye[c], 1e-9) << what << " eye " << c;
      EXPECT_NEAR(at(yv::kTargetX + c, n), 0.0, 1e-9) << what << " target " << c;
      EXPECT_NEAR(at(yv::kUpX + c, n), up[c], 1e-9) << what << " up " << c;
    }
  }
  // The matrices and modes of the viewports, to see that a cancel kept them.
  struct Snapshot {
    double matrix[yv::kViewportCount][yv::kMatrixWords];
    double inverse[yv::kViewportCount][yv::kMatrixWords];
    // One longer than the matrices because slot 0 holds the current viewport; a cancel that
    // selected another viewport would show here too.
    int modes[yv::kViewportCount + 1];
  };
  static Snapshot snapshot() {
    Snapshot s{};
    std::memcpy(s.matrix, View3D_State.viewportMatrix, sizeof s.matrix);
    std::memcpy(s.inverse, View3D_State.viewportInverse, sizeof s.inverse);
    std::memcpy(s.modes, View3D_State.viewportMode, sizeof s.modes);
    return s;
  }
  static bool same(const Snapshot& a, const Snapshot& b) {
    // Compares the bytes, so even a change in the last bit of a matrix counts. Going member by
    // member leaves padding out of the comparison.
    return std::memcmp(a.matrix, b.matrix, sizeof a.matrix) == 0 &&
           std::memcmp(a.inverse, b.inverse, sizeof a.inverse) == 0 &&
           std::memcmp(a.modes, b.modes, sizeof a.modes) == 0;
  }
  double d = 0;
  yv::test::Plane_Clicks clicks_;
};

TEST_F(ViewSetupDialogs, EachStandardEntryGivesItsEyeUpAndMode) {
  // The eye is given as a direction in units of d. Entry 10 with (-1, -1, 1) puts the eye at (-d,
  // -d, d), so the diagonal views stand farther from the target than d.
  struct Case {
    int entry;
    double eye[3], up[3];
    int mode;
  } cases[] = {
      {4, {0, 0, 1}, {0, 1, 0}, yv::kViewPlain},  // the plan, shown as plain
      {5, {0, 0, -1}, {0, -1, 0}, yv::kViewAlongZ},
      {6, {-1, 0, 0}, {0, 0, 1}, yv::kViewParallel},
      {7, {1, 0, 0}, {0, 0, 1}, yv::kViewParallel},
      {8, {0, -1, 0}, {0, 0, 1}, yv::kViewParallel},
      {9, {0, 1, 0}, {0, 0, 1}, yv::kViewParallel},
      {10, {-1, -1, 1}, {0, 0, 1}, yv::kViewParallel},
      {11, {1, -1, 1}, {0, 0, 1}, yv::kViewParallel},
      {12, {1, 1, 1}, {0, 0, 1}, yv::kViewParallel},
      {13, {-1, 1, 1}, {0, 0, 1}, yv::kViewParallel},
      {14, {-1, -1, -1}, {0, 0, 1}, yv::kViewParallel},
      {15, {1, -1, -1}, {0, 0, 1}, yv::kViewParallel},
      {16, {1, 1, -1}, {0, 0, 1}, yv::kViewParallel},
      {17, {-1, 1, -1}, {0, 0, 1}, yv::kViewParallel},
  };
  for (const Case& c : cases) {
    View3D_State.perspective = 1;  // cleared by every entry from 4 on
    yv::test::answerDialogBox(c.entry);
    // No expected status is 9, so a call that never sets it fails the check.
    int status = 9;
    View_3D_Setup(2, status, 0);
    EXPECT_EQ(status, 0) << c.entry;
    const double eye[3] = {c.eye[0] * d, c.eye[1] * d, c.eye[2] * d};
    expectLook(2, eye, c.up, std::to_string(c.entry).c_str());
    EXPECT_EQ(View3D_State.viewportMode[2], c.mode) << c.entry;
    EXPECT_EQ(View3D_State.viewportMode[0], 2) << "the viewport's view is selected";
    EXPECT_EQ(View3D_State.perspective, 0) << c.entry;
  }
}

TEST_F(ViewSetupDialogs, TheLocalAxisListLooksAlongTheLocalAxes) {
  struct Case {
    int entry;
    double eye[3], up[3];
  } cases[] = {{1, {0, 0, 1}, {0, 1, 0}}, {2, {1, 0, 0}, {0, 0, 1}}, {3, {0, 1, 0}, {0, 0, 1}}};
  for (const Case& c : cases) {
    // Entry 18 opens the second list, so two answers are queued and are used in that order. The
    // expected looks run along the model's axes, which the local axes match in this test.
    yv::test::answerDialogBox(18);
    yv::test::answerDialogBox(c.entry);
    int status = 9;
    View_3D_Setup(1, status, 0);
    EXPECT_EQ(status, 0) << c.entry;
    const double eye[3] = {c.eye[0] * d, c.eye[1] * d, c.eye[2] * d};
    expectLook(1, eye, c.up, "local");
  }
}

TEST_F(ViewSetupDialogs, EveryCancelKeepsTheViewportsMatrices) {
  // A look unlike the plan, so that a cancel which fell back to the plan or rebuilt the viewport
  // would change the snapshot.
  look(1, Look{{100, -100, 100}, {0, 0, 0}, {0, 0, 1}}, yv::kViewParallel);
  const Snapshot before = snapshot();
  int status = 0;
  // The list closed; the local-axis list closed; the eye/target/up dialog
  // cancelled; the perspective settings cancelled.
  yv::test::answerDialogBox(kDlgOkId);
  View_3D_Setup(1, status, 0);
  EXPECT_EQ(status, 1);
  yv::test::answerDialogBox(18);
  yv::test::answerDialogBox(kDlgOkId);
  View_3D_Setup(1, status, 0);
  EXPECT_EQ(status, 1);
  yv::test::answerDialogBox(1);
  clickInDialog(kDlgCancelId);
  View_3D_Setup(1, status, 0);
  EXPECT_EQ(status, 1);
  clickInDialog(kDlgCancelId);
  // The last argument 1 goes straight to the perspective settings. No list is shown, so no list
  // answer is queued.
  View_3D_Setup(1, status, 1);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(same(before, snapshot()));
}

TEST_F(ViewSetupDialogs, TypedEyeTargetAndUpGoThroughFinish) {
  yv::test::answerDialogBox(1);
  typeInDialog(1, "10");
  typeInDialog(2, "-20");
  typeInDialog(3, "30");
  typeInDialog(4, "1");
  clickInDialog(kPerspectiveBox);
  clickInDialog(kDlgOkId);
  int status = 9;
  View_3D_Setup(3, status, 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(at(yv::kEyeX, 3), 10);
  EXPECT_EQ(at(yv::kEyeY, 3), -20);
  EXPECT_EQ(at(yv::kEyeZ, 3), 30);
  EXPECT_EQ(at(yv::kTargetX, 3), 1);
  EXPECT_EQ(View3D_State.viewportMode[3], yv::kViewPerspective);
  EXPECT_EQ(View3D_State.perspective, 1);
}

TEST_F(ViewSetupDialogs, PickingATargetSetsTheUpByTheLineOfSight) {
  struct Case {
    // From the eye at (0, 0, 100) the first target lies straight down, where an up along z would
    // be parallel to the line of sight, so up becomes y. The second gives the direction (70, 0,
    // -100), for which z serves as up.
    double target[3];
    double up[3];
  } cases[] = {{{0, 0, -50}, {0, 1, 0}},  // straight below the eye
               {{70, 0, 0}, {0, 0, 1}}};  // beside it
  for (const Case& c : cases) {
    look(1, Look{{0, 0, 100}, {0, 0, 0}, {0, 1, 0}}, yv::kViewPlain);
    yv::test::answerDialogBox(1);
    clickInDialog(kPickTarget);
    // The pick button takes its point before the dialog comes back for the OK, so the point is
    // queued between the two clicks.
    clicks_.typePoint(c.target[0], c.target[1], c.target[2]);
    clickInDialog(kDlgOkId);
    int status = 9;
    View_3D_Setup(1, status, 0);
    EXPECT_EQ(status, 0);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(at(yv::kTargetX + k, 1), c.target[k]) << c.target[0];
      EXPECT_EQ(at(yv::kUpX + k, 1), c.up[k]) << c.target[0];
    }
  }
}

TEST_F(ViewSetupDialogs, ACancelledPickReturnsToTheDialog) {
  look(1, Look{{0, 0, 100}, {0, 0, 0}, {0, 1, 0}}, yv::kViewPlain);
  yv::test::answerDialogBox(1);
  clickInDialog(kPickEye);
  clicks_.clickAt(5, 5, 2);  // cancelled with the right button
  // Needed because the cancelled pick only ends the pick: the dialog is shown again and still
  // waits for an OK, which then accepts the unchanged eye.
  clickInDialog(kDlgOkId);
  int status = 9;
  View_3D_Setup(1, status, 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(at(yv::kEyeZ, 1), 100);
  EXPECT_EQ(at(yv::kUpZ, 1), 0) << "looking straight down z: up along y";
  EXPECT_EQ(at(yv::kUpY, 1), 1);
}

TEST_F(ViewSetupDialogs, AnUpOfOneClearsTheOtherComponentsAndShowsTheDialogAgain) {
  look(1, Look{{100, 0, 0}, {0, 0, 0}, {0.5, 0.5, 0.5}}, yv::kViewParallel);
  yv::test::answerDialogBox(1);
  // A component of exactly 1 makes up that axis alone: (0.5, 0.5, 0.5) becomes (0, 0, 1), not
  // (0.5, 0.5, 1).
  typeInDialog(kUpZ, "1");
  // The changed exit item ends the first showing; the second shows the
  // cleared up.
  clickInDialog(kDlgOkId);
  yv::test::lookAtDialog([](int row) {
    char text[32] = {};
    dlgGetText(row, 7, text, sizeof text);
    EXPECT_EQ(std::stod(text), 0.0);
  });
  clickInDialog(kDlgOkId);
  int status = 9;
  View_3D_Setup(1, status, 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(at(yv::kUpX, 1), 0);
  EXPECT_EQ(at(yv::kUpY, 1), 0);
  EXPECT_EQ(at(yv::kUpZ, 1), 1);
}

TEST_F(ViewSetupDialogs, TheSettingsTakeANewTargetThenSteerWithTheKeys) {
  look(1, Look{{100, 0, 0}, {0, 0, 0}, {0, 0, 1}}, yv::kViewParallel);
  yv::viewNavigationFlag() = 1;
  yv::startRecording();
  clickInDialog(kNewTarget);
  clicks_.typePoint(10, 20, 30);
  // 90 is still accepted as a step, while 91 is refused in the test on the range below.
  typeInDialog(kStep, "90");
  clickInDialog(kFitBox);  // fit off
  clickInDialog(kDlgOkId);
  // Farther, then Escape, once the keys steer the view. The navigation word
  // is the prompt's busy word, which the typed point's prompt cleared: it
  // is set again as for the set-up's keys.
  clicks_.when([] { return Arrow_Key_Navigation_On() != 0; },
               [] {
                 yv::viewNavigationFlag() = 1;
                 put_key('-');
                 put_key(27);
               });
  int status = 9;
  View_3D_Setup(1, status, 1);
  EXPECT_EQ(status, 1) << "the key navigation ends the command";
  EXPECT_EQ(at(yv::kTargetX, 1), 10);
  EXPECT_EQ(at(yv::kTargetZ, 1), 30);
  // The eye moves with the target from (100, 0, 0) to (110, 20, 30), keeping its distance of 100.
  // The minus key then doubles that distance, which gives x = 10 + 200 = 210.
  EXPECT_NEAR(at(yv::kEyeX, 1), 10 + 2 * 100, 1e-9) << "moved with the target, then farther";
  EXPECT_EQ(View3D_State.stepAngle, 90);
  EXPECT_EQ(View_Setup_Memory.fitChoice, 0);
  // The memory keeps the model choice for the next dialog, although the working flag
  // modelAfterStep is cleared when the keys end.
  EXPECT_EQ(View_Setup_Memory.modelChoice, 1);
  EXPECT_EQ(View3D_State.fitAfterStep, 0);
  EXPECT_EQ(View3D_State.modelAfterStep, 0) << "cleared when the keys end";
  EXPECT_EQ(Arrow_Key_Navigation_On(), 0);
  const auto& lines = yv::recordedLines();
  // Stops the test on a short recording; with fewer than two lines the unsigned size() - 2 below
  // would wrap around.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_NE(lines[lines.size() - 2].find("AR_KEY"), std::string::npos);
  EXPECT_NE(lines.back().find("AK_END"), std::string::npos);
}

TEST_F(ViewSetupDialogs, AStepOutOfRangeIsRefused) {
  // Starts at a value that is neither typed one, so the final 45 can only come from the second
  // entry.
  View3D_State.stepAngle = 15;
  typeInDialog(kStep, "91");
  clickInDialog(kDlgOkId);  // refused with the range notice
  typeInDialog(kStep, "45");
  clickInDialog(kDlgOkId);
  // The Escape is put in before the call and is left for the key navigation, which would otherwise
  // wait for a key after the accepted dialog.
  put_key(27);
  int status = 0;
  View_3D_Setup(1, status, 1);
  EXPECT_EQ(View3D_State.stepAngle, 45);
  EXPECT_FALSE(yv::noticesShown().empty());
}

}  // namespace
