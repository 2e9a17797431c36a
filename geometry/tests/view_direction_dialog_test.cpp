// The view-direction dialog answered through the dialog script: the turn
// buttons with the typed step, Reset, the trackball, what OK and Cancel
// return, the orientation kept between showings, and the macro answers.
#include "geometry/view_direction_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "base/fixed_text.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "geometry/tests/view_fixture.h"
#include "geometry/vector_library.h"
#include "geometry/view_direction_setup.h"
#include "geometry/view_setup.h"
#include "gui/dialog_script.h"
#include "gui/tests/dialog_picture.h"
#include "gui/dlg_events.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/event_reader.h"
#include "gui/message_boxes.h"
#include "gui/window_table.h"

namespace {

namespace V = yv::view_direction;
using Orientation = yv::view_cube::Orientation;
using yv::test::clickInDialog;
using yv::test::typeInDialog;

constexpr double kDegree = 0.017453292519943295;
constexpr double kTight = 1e-9;
const Orientation kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1};

// The starting values differ from one another and from the answers expected below, so an argument
// the dialog leaves alone can be recognised afterwards. The result starts at -5 because the dialog
// itself answers 1 for OK and 0 for Cancel.
struct Answer {
  double angles[3] = {7, 8, 9};
  double eye[3] = {4, 5, 6};
  double up[3] = {1, 2, 3};
  int result = -5;
};

// Shows the dialog once and returns what it wrote into the arguments. The script steps must be
// queued before this call, because they are played while the dialog is up. The parameter is a
// copy, so the caller's own values are not touched.
Answer openDialog(Answer a = {}) {
  View_Direction_Dialog(a.angles[0], a.angles[1], a.angles[2], a.eye[0], a.eye[1], a.eye[2],
                        a.up[0], a.up[1], a.up[2], a.result);
  return a;
}

void expectTriple(const double* got, double x, double y, double z, const char* what) {
  EXPECT_NEAR(got[0], x, kTight) << what;
  EXPECT_NEAR(got[1], y, kTight) << what;
  EXPECT_NEAR(got[2], z, kTight) << what;
}

// Looks at the orientation the dialog keeps for itself, not at the returned answers, so it also
// works after Cancel.
void expectOrientation(const Orientation& expected) {
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(V::orientation()[i], expected[i], kTight) << i;
}

// The identity turned about axis (0 x, 1 y, 2 z) by the angle.
Orientation turned(int axis, double angle) {
  // Begins at the identity on each call, so the result stands for one single turn and not for a
  // series of them.
  Orientation m = kIdentity;
  void (*const turns[])(double*, double) = {Mat3_Rotate_X, Mat3_Rotate_Y, Mat3_Rotate_Z};
  turns[axis](m.data(), angle);
  return m;
}

std::string fieldText(int row, int id) {
  // The buffer is one byte longer than the length passed, which leaves room for the closing zero.
  char text[64] = {};
  dlgGetText(row, id, text, 63);
  return text;
}

// A press, moves through the points (pixels from the ball's centre, y
// upward) and a release in the cube's area, played as the user's drag.
void dragThrough(const std::vector<std::pair<int, int>>& points) {
  // The points are captured by copy because the step runs later, when the dialog opens, and by
  // then the argument of this function may be gone.
  yv::test::lookAtDialog([points](int row) {
    const int area = yv::dialogRow(row)->graphicAreas.at(0).index;
    int w = 0, h = 0;
    gxClientSize(area, w, h);
    // The ball's centre is taken from the shorter side less a 4 pixel border: an area of 204 by
    // 300 gives c = 100.
    const int c = (std::min(w, h) - 4) / 2;
    auto at = [c](int dx, int dy) {
      // An event carries x in the high 16 bits and y in the low 16. The y offset is subtracted
      // because area pixels count downward: with c = 100 the point (20, -8) becomes x 120, y 108.
      // The mask keeps a negative y, such as 100 - 200, from spilling into the x half.
      const auto x = static_cast<std::uint32_t>(c + dx) & 0xFFFF;
      const auto y = static_cast<std::uint32_t>(c - dy) & 0xFFFF;
      return static_cast<int>((x << 16) | y);
    };
    // The press has to come before the moves, since a move without one turns nothing. The first
    // move then repeats the point of the press.
    yv::pushRowEvent(row, V::kCubeArea, kDlgAreaDown, at(points[0].first, points[0].second), false);
    for (const auto& [dx, dy] : points)
      yv::pushRowEvent(row, V::kCubeArea, kDlgAreaMove, at(dx, dy), false);
    const auto& last = points.back();
    yv::pushRowEvent(row, V::kCubeArea, kDlgAreaUp, at(last.first, last.second), false);
  });
}

// The dialog keeps its orientation and step between showings, and the macro state and notices are
// shared too, so they are put back before each test. Without that a turn made in one test would be
// the starting position of the next.
class ViewDirectionDialog : public yv::test::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    ASSERT_TRUE(yv::test::startDialogToolkit());
    V::resetViewDirectionDialog();
    yv::resetMacroState();
    yv::noticesShown().clear();
  }
  void TearDown() override {
    // The count must be read before the script is cleared. Steps left over mean that a click
    // closed the dialog sooner than the test planned.
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the dialog ended before all its steps";
    yv::test::clearDialogScript();
    yv::test::stopDialogToolkit();
    V::resetViewDirectionDialog();
    yv::resetMacroState();
    ViewTest::TearDown();
  }
};

TEST_F(ViewDirectionDialog, TheFirstOpeningShowsTheTopAndOkGivesThePlan) {
  std::string step, angle;
  // Steps are played in the order they are queued, so the fields are read before OK closes the
  // dialog. Capturing by reference works because openDialog runs while step and angle are still in
  // scope.
  yv::test::lookAtDialog([&](int row) {
    step = fieldText(row, V::kStepBox);
    angle = fieldText(row, V::kAngleX);
  });
  clickInDialog(V::kOk);
  const Answer a = openDialog();
  EXPECT_EQ(step, "5.00");
  EXPECT_EQ(angle, "0");
  EXPECT_EQ(a.result, 1);
  expectTriple(a.angles, 0, 0, 0, "angles");
  expectTriple(a.eye, 0, 0, 1, "eye");
  expectTriple(a.up, 0, 1, 0, "up");
}

TEST_F(ViewDirectionDialog, CancelReturnsNothing) {
  typeInDialog(V::kStepBox, "30");
  clickInDialog(V::kYPlus);
  clickInDialog(V::kCancel);
  const Answer a = openDialog();
  // Cancel writes the result alone; the nine other arguments keep the values they came with.
  EXPECT_EQ(a.result, 0);
  expectTriple(a.angles, 7, 8, 9, "angles");
  expectTriple(a.eye, 4, 5, 6, "eye");
  expectTriple(a.up, 1, 2, 3, "up");
  expectOrientation(turned(1, 30 * kDegree));  // the turn made stays for the next showing
}

TEST_F(ViewDirectionDialog, EachTurnButtonTurnsByTheTypedStep) {
  struct Case {
    int button, axis;
    double sign;
  };
  const Case cases[] = {{V::kXMinus, 0, -1}, {V::kXPlus, 0, 1},   {V::kYMinus, 1, -1},
                        {V::kYPlus, 1, 1},   {V::kZMinus, 2, -1}, {V::kZPlus, 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Puts the identity back, as otherwise the turns of the earlier buttons would add up.
    V::resetViewDirectionDialog();
    typeInDialog(V::kStepBox, "90");
    clickInDialog(c.button);
    clickInDialog(V::kOk);
    EXPECT_EQ(openDialog().result, 1);
    expectOrientation(turned(c.axis, c.sign * 90 * kDegree));
  }
}

TEST_F(ViewDirectionDialog, AStepOutsideTheRangeIsRefusedWithTheNotice) {
  struct Case {
    const char* typed;
    bool taken;
  };
  // The ends of the range are tried from both sides: 359 and -359 are taken, 359.5 and -360 are
  // refused.
  const Case cases[] = {{"400", false}, {"-360", false}, {"359.5", false},
                        {"359", true},  {"-359", true},  {"12.5", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    V::resetViewDirectionDialog();
    // Notices pile up from one showing to the next, so the list is emptied for the count of one
    // below to hold.
    yv::noticesShown().clear();
    typeInDialog(V::kStepBox, c.typed);
    clickInDialog(V::kZPlus);
    clickInDialog(V::kOk);
    openDialog();
    if (c.taken) {
      EXPECT_TRUE(yv::noticesShown().empty());
      expectOrientation(turned(2, std::atof(c.typed) * kDegree));
    } else {
      ASSERT_EQ(yv::noticesShown().size(), 1u);
      const yv::Notice& n = yv::noticesShown()[0];
      EXPECT_EQ(n.title, "Yorvane");
      // The second line repeats the text as it was typed, not a number formatted again.
      EXPECT_EQ(n.lines,
                (std::vector<std::string>{"Increment value out of range (-360, 360):", c.typed}));
      expectOrientation(kIdentity);
    }
  }
  // A refused step keeps the step before it: 10 degrees, then 400 refused,
  // then a turn with the box mended to a step in range.
  V::resetViewDirectionDialog();
  typeInDialog(V::kStepBox, "10");
  clickInDialog(V::kXPlus);
  typeInDialog(V::kStepBox, "400");
  clickInDialog(V::kXPlus);
  clickInDialog(V::kOk);
  openDialog();
  // The second click must turn nothing at all. Had it fallen back on the earlier step of 10, the
  // total would be 20 degrees.
  expectOrientation(turned(0, 10 * kDegree));
}

TEST_F(ViewDirectionDialog, ResetGivesTheIdentityAndFiveDegrees) {
  std::string shown;
  typeInDialog(V::kStepBox, "45");
  clickInDialog(V::kXPlus);
  clickInDialog(V::kReset);
  // Queued between Reset and the next turn, so it sees the text Reset itself wrote, "5.", which
  // differs from the "5.00" of a first opening.
  yv::test::lookAtDialog([&](int row) { shown = fieldText(row, V::kStepBox); });
  clickInDialog(V::kYPlus);  // the box after Reset reads 5 degrees
  clickInDialog(V::kOk);
  openDialog();
  EXPECT_EQ(shown, "5.");
  // The 45 degrees about x are gone: what is left is the single 5 degree turn about y.
  expectOrientation(turned(1, 5 * kDegree));
}

TEST_F(ViewDirectionDialog, TheOrientationAndStepAreKeptBetweenOpenings) {
  typeInDialog(V::kStepBox, "90");
  clickInDialog(V::kXPlus);
  clickInDialog(V::kOk);
  const Answer first = openDialog();
  std::string step;
  yv::test::lookAtDialog([&](int row) { step = fieldText(row, V::kStepBox); });
  clickInDialog(V::kOk);
  const Answer second = openDialog();
  // The box is filled from the kept number, not from the typed text, so "90" comes back as "90.0".
  EXPECT_EQ(step, "90.0");
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(second.angles[i], first.angles[i], kTight);
    EXPECT_NEAR(second.eye[i], first.eye[i], kTight);
  }
}

TEST_F(ViewDirectionDialog, AQuarterTurnAboutXReturnsItsAnglesEyeAndUp) {
  typeInDialog(V::kStepBox, "90");
  clickInDialog(V::kXPlus);
  clickInDialog(V::kOk);
  const Answer a = openDialog();
  EXPECT_EQ(a.result, 1);
  // The back face is turned toward the viewer: the eye looks from +y, and
  // the screen's upward direction is the model's -z.
  expectTriple(a.angles, 90 * kDegree, 0, 0, "angles");
  // Angles are in radians, eye and up are unit directions in the model. The turn carries model +y
  // onto the screen's +z, toward the viewer, which makes +y the eye; it carries model -z onto the
  // screen's +y, which makes -z the up.
  expectTriple(a.eye, 0, 1, 0, "eye");
  expectTriple(a.up, 0, 0, -1, "up");
}

TEST_F(ViewDirectionDialog, ADragTurnsTheCubeAndShowsTheAngles) {
  std::string shown[3];
  dragThrough({{5, 5}, {20, -8}});
  // The angles are read in a step of their own after the drag, so the pushed events have been
  // handled by then.
  yv::test::lookAtDialog([&](int row) {
    for (int i = 0; i < 3; ++i) shown[i] = fieldText(row, V::kAngleX + i);
  });
  clickInDialog(V::kOk);
  const Answer a = openDialog();
  bool turnedAtAll = false;
  for (int i = 0; i < 9; ++i) turnedAtAll |= std::fabs(V::orientation()[i] - kIdentity[i]) > 1e-6;
  EXPECT_TRUE(turnedAtAll);
  for (int i = 0; i < 3; ++i) {
    char expected[40];
    // The fields show degrees with the six significant digits of %g, while the answers are
    // radians, hence the factor 180/pi. The texts must agree character for character.
    std::snprintf(expected, sizeof expected, "%g", a.angles[i] * 57.29577951308232);
    EXPECT_EQ(shown[i], expected) << i;
  }
}

TEST_F(ViewDirectionDialog, DegenerateAxesAndPointsOutsideTheBallTurnNothing) {
  const std::vector<std::pair<int, int>> drags[] = {
      {{0, 0}, {15, 0}},         // along the centre row: the axis lies in x = 0
      {{0, 0}, {0, 15}},         // along the centre column: the axis lies in y = 0
      {{200, 200}, {300, 250}},  // outside the ball
  };
  // No reset is needed between the drags: each must leave the identity, which is where the next
  // one starts.
  for (const auto& d : drags) {
    dragThrough(d);
    clickInDialog(V::kOk);
    openDialog();
    expectOrientation(kIdentity);
  }
}

TEST_F(ViewDirectionDialog, AMoveWithoutThePressTurnsNothing) {
  yv::test::lookAtDialog([](int row) {
    yv::pushRowEvent(row, V::kCubeArea, kDlgAreaMove, (30 << 16) | 30, false);
    yv::pushRowEvent(row, V::kCubeArea, kDlgAreaMove, (45 << 16) | 20, false);
  });
  clickInDialog(V::kOk);
  openDialog();
  expectOrientation(kIdentity);
}

TEST_F(ViewDirectionDialog, TheAnswersAreRecordedAndReplayed) {
  yv::startRecording();
  typeInDialog(V::kStepBox, "90");
  clickInDialog(V::kXPlus);
  clickInDialog(V::kOk);
  const Answer recorded = openDialog();
  const std::vector<std::string> lines = yv::recordedLines();
  // Eleven lines: the marker, three angles, three eye and three up values, then the result.
  ASSERT_EQ(lines.size(), 11u);
  const std::string marker(yv::trimmedRight(yv::messageText(2603)));
  EXPECT_EQ(lines[0], marker);
  EXPECT_EQ(lines[10], "1");

  yv::resetMacroState();
  // The kept orientation is put back too, so the quarter turn in the replayed answers can come
  // only from the recorded lines.
  V::resetViewDirectionDialog();
  yv::startPlayback(lines);
  const Answer replayed = openDialog();  // no step queued: no dialog may show
  EXPECT_EQ(replayed.result, 1);
  for (int i = 0; i < 3; ++i) {
    // Compared exactly, so the recorded text must carry enough digits to give back the same
    // double.
    EXPECT_EQ(replayed.angles[i], recorded.angles[i]);
    EXPECT_EQ(replayed.eye[i], recorded.eye[i]);
    EXPECT_EQ(replayed.up[i], recorded.up[i]);
  }
  // A recording that ends early gives what it holds and keeps the rest.
  yv::resetMacroState();
  // The first angle takes 0.5, the second keeps 8 because "x" is no number, and the third keeps 9
  // because the lines have run out. The result stays at -5 for the same reason.
  yv::startPlayback({marker, "0.5", "x"});
  const Answer shortOne = openDialog();
  EXPECT_EQ(shortOne.angles[0], 0.5);
  EXPECT_EQ(shortOne.angles[1], 8) << "a line that is no number leaves its answer";
  EXPECT_EQ(shortOne.angles[2], 9);
  EXPECT_EQ(shortOne.result, -5);
}

TEST_F(ViewDirectionDialog, TheTextsByIndex) {
  EXPECT_STREQ(V::dialogText(0), "OK");
  EXPECT_STREQ(V::dialogText(4), "View");
  EXPECT_STREQ(V::dialogText(6), "Increment value out of range (-360, 360):");
  // Index 6 is the last text tried; 7 and -1 give the fallback text instead of reading outside the
  // list.
  EXPECT_STREQ(V::dialogText(7), "VW: Bad locale string.");
  EXPECT_STREQ(V::dialogText(-1), "VW: Bad locale string.");
}

TEST_F(ViewDirectionDialog, TheSetUpPlacesTheEyeAlongTheChosenDirection) {
  const double d = View3D_State.defaultEyeDistance;
  typeInDialog(V::kStepBox, "90");
  clickInDialog(V::kXPlus);
  clickInDialog(V::kOk);
  int status = 9;
  // The set-up opens the dialog itself, so the steps queued above are played inside this call. The
  // status starts at 9 to show that 0 is really written.
  View_3D_Setup(1, status, yv::kViewDirectionCode);
  EXPECT_EQ(status, 0);
  const auto& t = View3D_State.View3D_Eye_Table;
  EXPECT_NEAR(t[yv::kEyeX][0], 0, 1e-9 * d);
  // The dialog's unit eye direction (0, 1, 0) is stretched by the default distance d, so the
  // tolerance grows with d as well. The up direction is not stretched.
  EXPECT_NEAR(t[yv::kEyeY][0], d, 1e-9 * d);
  EXPECT_NEAR(t[yv::kEyeZ][0], 0, 1e-9 * d);
  EXPECT_NEAR(t[yv::kUpZ][0], -1, kTight);
  for (int k = yv::kTargetX; k <= yv::kTargetZ; ++k) EXPECT_EQ(t[k][0], 0);
  // Viewport 1 is column 0 of the eye table but element 1 here, because element 0 of the modes
  // names the current viewport.
  EXPECT_EQ(View3D_State.viewportMode[1], yv::kViewParallel);
}

TEST_F(ViewDirectionDialog, ACancelledSetUpLeavesTheViewportAsItWas) {
  // A full copy taken beforehand, so that the matrices and the eye table can be compared byte for
  // byte after Cancel.
  const View3D_State_Record before = View3D_State;
  clickInDialog(V::kCancel);
  int status = 0;
  View_3D_Setup(1, status, yv::kViewDirectionCode);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(
      std::memcmp(View3D_State.viewportMatrix, before.viewportMatrix, sizeof before.viewportMatrix),
      0);
  EXPECT_EQ(std::memcmp(View3D_State.View3D_Eye_Table, before.View3D_Eye_Table,
                        sizeof before.View3D_Eye_Table),
            0);
  EXPECT_EQ(View3D_State.viewportMode[1], before.viewportMode[1]);
}

// The dialog after two turns drawn headless against its reference picture
// (data/view_direction_dialog.png; YV_UPDATE_REFERENCES=1 writes it anew).
TEST_F(ViewDirectionDialog, AfterTwoTurnsItLooksAsTheReference) {
  // If the look step never runs, this text remains and the test fails; a matching picture gives an
  // empty string.
  std::string difference = "not shown";
  typeInDialog(V::kStepBox, "30");
  clickInDialog(V::kXPlus);
  clickInDialog(V::kYMinus);
  yv::test::lookAtDialog([&](int row) {
    difference = guitest::dialogPictureDifference(
        row, std::string(YV_TEST_DATA) + "/view_direction_dialog.png");
  });
  clickInDialog(V::kCancel);
  openDialog();
  EXPECT_EQ(difference, "");
}

}  // namespace
