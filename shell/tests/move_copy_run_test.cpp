// Edit > Copy > Translation and Edit > Move > Rotation in the running
// program, headless: the option dialog taken as it stands, a window drawn
// around one of two lines as the selection, the copy's base point and
// target clicked; then the copy turned a quarter turn by typed angles about
// a clicked centre, drawn in the drawing area; Edit > Undo puts it back.
// And a line turned by an angle typed into the field of each axis of the
// angles dialog, about a clicked centre. Each run ends the process, so it
// runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include "console/prompt_form.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "geometry/view_records.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/live_lines.h"
#include "gui/message_boxes.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kCopyTranslation = 219, kMoveRotation = 203, kEditUndo = 186, kExitCommand = 185;
constexpr int kWindowMethod = 2;
// The angles dialog's fields: rotation about X, about Y, about Z.
constexpr int kAboutX = 1, kAboutY = 2, kAboutZ = 3;
// Client points: the copied line inside the first window, the other line
// outside every window.
constexpr int kCopied[4] = {60, 100, 200, 100};
constexpr int kOther[4] = {320, 60, 320, 220};

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }
long rounded(double v) { return std::lround(v * 100.0); }

int linesInUse() { return Drawing_Counts.inUse(yv::kLineClass); }

// The ends of every line in hundredths of model units, "x1,y1,x2,y2;" each.
void reportLines(const std::string& when) { report(when, frametest::lineEndsText()); }

// Model point of a client point, times 100.
std::string model(int cx, int cy) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  return std::to_string(rounded(x)) + "," + std::to_string(rounded(y));
}

// The selection: the window method, its corners and a click inside it.
void selectWindow(int x1, int y1, int x2, int y2, int cx, int cy) {
  yv::test::clickInDrawingWindow(x1, y1);
  yv::test::clickInDrawingWindow(x2, y2);
  yv::test::clickInDrawingWindow(cx, cy);
}
void answerSelectionLists() {
  yv::test::answerDialogBox(kWindowMethod);
  yv::test::answerDialogBox(kDlgOkId);
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void undoRotation() {
  yv::test::postMenuCommand(kEditUndo);
  yv::test::runWhenIdle([] {
    reportLines("undone");
    leave();
  });
}

// Edit > Move > Rotation: the option dialog taken as it stands, the
// selection, then the angle typed into one field of the angles dialog.
void chooseRotation(int field, const char* angle) {
  yv::test::clickInDialog(kDlgOkId);
  yv::test::typeInDialog(field, angle);
  yv::test::clickInDialog(kDlgOkId);
  answerSelectionLists();
  yv::test::postMenuCommand(kMoveRotation);
}

// The copy (client 60..200 at height 140) turned by 90 degrees about its
// left end.
void rotateCopy() {
  chooseRotation(kAboutZ, "90");
  yv::test::runWhenIdle([] {
    selectWindow(40, 125, 220, 155, 130, 140);
    yv::test::runWhenIdle([] {
      yv::test::clickInDrawingWindow(60, 140);  // the centre
      yv::test::runWhenIdle([] {
        reportLines("rotated");
        report("picture", yv::test::drawingWindowDifference(reference("move_copy_rotation.png")));
        undoRotation();
      });
    });
  });
}

void copyByWindow() {
  yv::test::runWhenIdle([] {
    double a[4], b[4];
    frametest::clientToModel(kCopied[0], kCopied[1], a[0], a[1]);
    frametest::clientToModel(kCopied[2], kCopied[3], a[2], a[3]);
    frametest::clientToModel(kOther[0], kOther[1], b[0], b[1]);
    frametest::clientToModel(kOther[2], kOther[3], b[2], b[3]);
    yv::test::makeLine(yv::test::makePoint(a[0], a[1]), yv::test::makePoint(a[2], a[3]));
    yv::test::makeLine(yv::test::makePoint(b[0], b[1]), yv::test::makePoint(b[2], b[3]));
    reportLines("before");
    report("copyAt", model(kCopied[0], kCopied[1] + 40) + "," + model(kCopied[2], kCopied[3] + 40));
    report("turnedTo", model(60, 140) + "," + model(60, 0));
    yv::test::clickInDialog(kDlgOkId);  // the option dialog
    answerSelectionLists();
    yv::test::answerInDialog("^");  // nothing typed: the base point is clicked
    yv::test::postMenuCommand(kCopyTranslation);
    yv::test::runWhenIdle([] {
      selectWindow(40, 80, 220, 120, 130, 100);
      yv::test::runWhenIdle([] {
        yv::test::clickInDrawingWindow(kCopied[0], kCopied[1]);       // base
        yv::test::clickInDrawingWindow(kCopied[0], kCopied[1] + 40);  // target
        frametest::runWhen([] { return linesInUse() == 3; },
                           [] {
                             reportLines("copied");
                             yv::test::runWhenIdle(rotateCopy);
                           });
      });
    });
  });
}

class MoveCopyRun : public frametest::ProgramRunBase {};

TEST_F(MoveCopyRun, ABoxSelectionCopiedByClicksThenTurnedByTypedAnglesThenUndone) {
  EXPECT_EXIT(run({"yorvane"}, copyByWindow), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("copied")) << "the run did not reach the copy";
  const std::string before = r.at("before");
  EXPECT_EQ(r.at("copied"), before + r.at("copyAt") + ";");
  ASSERT_TRUE(r.count("rotated")) << "the run did not reach the rotation";
  EXPECT_EQ(r.at("rotated"), before + r.at("turnedTo") + ";");
  EXPECT_EQ(r.at("picture"), "");
  ASSERT_TRUE(r.count("undone")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("undone"), r.at("copied"));
}

// A line turned about a clicked centre by an angle typed into the field of
// one axis in the angles dialog: its ends go where a turn about that axis
// puts them (counter-clockwise looking down the axis), and only a turn out
// of the plane marks the drawing as holding 3D data.
struct Axis_Turn {
  const char* name;
  int field;  // kAboutX, kAboutY or kAboutZ
  const char* typed;
  double degrees;
  bool marks3D;
};
const Axis_Turn* g_turn = nullptr;
void PrintTo(const Axis_Turn& t, std::ostream* os) { *os << t.name; }

// Client points: the line's ends and the centre of the turn, below it.
constexpr int kTurned[4] = {60, 100, 200, 100};
constexpr int kTurnCentre[2] = {100, 160};

// p turned about the axis of the field through c: about X the turn mixes
// (y, z), about Y (z, x), about Z (x, y).
void turnAbout(int field, double degrees, const double* c, double* p) {
  const double a = degrees * 3.14159265358979323846 / 180.0;
  const int i = field % 3, j = (field + 1) % 3;
  const double di = p[i] - c[i], dj = p[j] - c[j];
  p[i] = c[i] + di * std::cos(a) - dj * std::sin(a);
  p[j] = c[j] + di * std::sin(a) + dj * std::cos(a);
}

std::string pointText(const double* p) {
  return std::to_string(rounded(p[0])) + "," + std::to_string(rounded(p[1])) + "," +
         std::to_string(rounded(p[2]));
}

// The ends of the first line, "x,y,z>x,y,z" in hundredths of model units.
std::string firstLineEnds() {
  int p1 = 0, p2 = 0;
  Get_Line_Points(1, p1, p2);
  double a[3], b[3];
  Get_Point_Xyz(std::abs(p1), a[0], a[1], a[2]);
  Get_Point_Xyz(std::abs(p2), b[0], b[1], b[2]);
  return pointText(a) + ">" + pointText(b);
}

void turnLine() {
  yv::test::runWhenIdle([] {
    double a[3] = {0, 0, 0}, b[3] = {0, 0, 0}, c[3] = {0, 0, 0};
    frametest::clientToModel(kTurned[0], kTurned[1], a[0], a[1]);
    frametest::clientToModel(kTurned[2], kTurned[3], b[0], b[1]);
    frametest::clientToModel(kTurnCentre[0], kTurnCentre[1], c[0], c[1]);
    yv::test::makeLine(yv::test::makePoint(a[0], a[1]), yv::test::makePoint(b[0], b[1]));
    turnAbout(g_turn->field, g_turn->degrees, c, a);
    turnAbout(g_turn->field, g_turn->degrees, c, b);
    report("expected", pointText(a) + ">" + pointText(b));
    chooseRotation(g_turn->field, g_turn->typed);
    yv::test::runWhenIdle([] {
      selectWindow(40, 85, 220, 115, 130, 100);
      yv::test::runWhenIdle([] {
        yv::test::clickInDrawingWindow(kTurnCentre[0], kTurnCentre[1]);
        yv::test::runWhenIdle([] {
          report("turned", firstLineEnds());
          report("drawing3D", View3D_State.drawing3D);
          leave();
        });
      });
    });
  });
}

class MoveRotationAboutAnAxis : public frametest::ProgramRunBase,
                                public ::testing::WithParamInterface<Axis_Turn> {};

TEST_P(MoveRotationAboutAnAxis, TurnsTheLineAboutTheAxisOfTheFieldTyped) {
  g_turn = &GetParam();
  EXPECT_EXIT(run({"yorvane"}, turnLine), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("turned")) << "the run did not reach the rotation";
  EXPECT_EQ(r.at("turned"), r.at("expected"));
  EXPECT_EQ(r.at("drawing3D"), GetParam().marks3D ? "1" : "0");
}

INSTANTIATE_TEST_SUITE_P(
    EditMoveRotation, MoveRotationAboutAnAxis,
    ::testing::Values(Axis_Turn{"AboutZQuarterTurn", kAboutZ, "90", 90.0, false},
                      Axis_Turn{"AboutZHalfTurn", kAboutZ, "180", 180.0, false},
                      Axis_Turn{"AboutZBackEighth", kAboutZ, "-45", -45.0, false},
                      Axis_Turn{"AboutXQuarterTurn", kAboutX, "90", 90.0, true},
                      Axis_Turn{"AboutYQuarterTurn", kAboutY, "90", 90.0, true}),
    [](const ::testing::TestParamInfo<Axis_Turn>& i) { return std::string(i.param.name); });

}  // namespace
