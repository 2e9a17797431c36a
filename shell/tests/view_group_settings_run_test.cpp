// Settings of the display and settings menus in the running program,
// headless: Options > Define Variables takes a name and a value, Set > Set
// Parameters > Hatching Parameters the spacings of the hatch words, Setting
// Angle Constraint Mode the switch and its step, Set > Axes defines the local axes by
// three points, stores and retrieves them, and File > New, confirmed, clears
// the sub-drawing and leaves an empty picture. The run ends the process, so
// it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "attributes/variable_table.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/records.h"
#include "base/fixed_text.h"
#include "database/tests/entity_makers.h"
#include "display/display_state.h"
#include "display/entity_drawing.h"
#include "display/stored_views.h"
#include "files/loaded_settings.h"
#include "geometry/view_records.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/engine_start.h"
#include "shell/ini_access.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

// Identifiers of menu items, handed to postMenuCommand. They have to follow the menu catalogue: a
// renumbered item would make a step post some other command.
constexpr int kNew = 100, kDefineVariables = 555, kHatching = 624, kAngleConstraint = 634,
              kAxesByPoints = 598, kRetrieveAxes = 600, kStoreAxes = 601, kExitCommand = 185;
// A line in the list Retrieve Local Axes offers, not a command. Choosing it is expected to switch
// the local axes off.
constexpr int kWorldAxesPosition = 2;

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }
// Hundredths as a whole number, so tiny floating point differences and a negative zero do not
// reach the comparison: 1.0 gives "100", -0.0 gives "0".
std::string rounded(double v) { return std::to_string(std::lround(v * 100.0)); }

// Places a point by client pixel, so the entities land at known pixels of the window whatever the
// model scale is.
int pointAt(int cx, int cy) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  return yv::test::makePoint(x, y);
}

// Counts lines and circles only. The points made to carry them are left out, so one line and one
// circle give 2.
int entitiesInUse() {
  int n = 0;
  for (int cls : {yv::kLineClass, yv::kCircleClass}) n += Drawing_Counts.inUse(cls);
  return n;
}

void leave() {
  // Answers a command did not take are dropped first, or the exit could meet them. Any count of
  // answers left must therefore be reported before leave() is called.
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// Comes last of the steps because it empties the drawing, and ends the run through leave().
void newSubDrawing() {
  report("entitiesBefore", entitiesInUse());
  yv::test::clickInDialog(yv::prompt_form::kOk);  // discard the changes: yes
  yv::test::postMenuCommand(kNew);
  yv::test::runWhenIdle([] {
    report("entitiesAfter", entitiesInUse());
    report("newAnswersLeft", yv::test::dialogStepsLeft());
    report("newPicture", yv::test::drawingWindowDifference(reference("new_sub_drawing.png")));
    leave();
  });
}

void angleConstraint();

// Set > Axes > Local Axes (by 3 Pts): the origin, a point on the x axis and
// one in the XY plane; then Store Local Axes into the first slot and
// Retrieve Local Axes of the world axes.
void localAxes() {
  yv::test::postMenuCommand(kAxesByPoints);
  yv::test::runWhenIdle([] {
    yv::test::clickInDrawingWindow(60, 300);
    yv::test::clickInDrawingWindow(200, 300);
    yv::test::clickInDrawingWindow(60, 200);
    // The matrix is read only once the axes are on, which shows that the three clicks have been
    // taken.
    frametest::runWhen(
        [] { return Local_Axes_State.on != 0; },
        [] {
          double x = 0, y = 0;
          frametest::clientToModel(60, 300, x, y);
          report("expectedOrigin", rounded(x) + "," + rounded(y));
          // Rows of four values: the origin is in elements 3 and 7, the x axis in the column 0, 4,
          // 8. The first two clicks share their client y, so that axis is expected as 1,0,0,
          // reported as "100,0,0".
          const double* m = Local_Axes_State.localToWorld;
          report("origin", rounded(m[3]) + "," + rounded(m[7]));
          report("xAxis", rounded(m[0]) + "," + rounded(m[4]) + "," + rounded(m[8]));
          report("workingPlane",
                 rounded(Drawing_Plane.plane[2]) + "," + rounded(Drawing_Plane.plane[3]));
          yv::test::runWhenIdle([] {
            // Answers are queued before the command is posted, in the order its dialogs ask: first
            // the slot, then the name.
            yv::test::chooseInDialog(1);
            yv::test::answerInDialog("FRONT");
            yv::test::postMenuCommand(kStoreAxes);
            yv::test::runWhenIdle([] {
              // The first slot is index 1 in the names but index 0 in the stored matrices.
              report("storedName",
                     std::string(yv::trimmedRight(Stored_Axes_Names.names[1].view())));
              report("storedOrigin", rounded(Local_Axes_State.storedAxes[0][3]));
              yv::test::chooseInDialog(kWorldAxesPosition);
              yv::test::postMenuCommand(kRetrieveAxes);
              yv::test::runWhenIdle([] {
                report("axesOnAfterWorld", Local_Axes_State.on);
                report("axesAnswersLeft", yv::test::dialogStepsLeft());
                angleConstraint();
              });
            });
          });
        });
  });
}

void angleConstraint() {
  yv::test::clickInDialog(yv::prompt_form::kOk);  // switch the constraint on: yes
  yv::test::answerInDialog("45");
  yv::test::postMenuCommand(kAngleConstraint);
  yv::test::runWhenIdle([] {
    // Starts at 0, so the 45 expected below can only come from the setting read back.
    double written = 0;
    Get_Misc_Real("InlineAngleConstraint", written, 0);
    report("constraintOn", Display_State.commandLock);
    report("constraintStep", std::to_string(written));
    report("constraintAnswersLeft", yv::test::dialogStepsLeft());
    newSubDrawing();
  });
}

void hatching() {
  // The order matters: the first three values fill a word each, the next two share the fourth word
  // and the last three the fifth.
  for (const char* typed : {"1.5", "2", "0.1", "3", "4.5", "1", "2", "3.3"})
    yv::test::answerInDialog(typed);
  yv::test::postMenuCommand(kHatching);
  yv::test::runWhenIdle([] {
    std::string words;
    for (int k = 1; k <= 5; ++k)
      words += std::to_string(Drawing_Counts.w[yv::counts::kHatchPatternBase + k]) + ";";
    report("hatchWords", words);
    report("hatchAnswersLeft", yv::test::dialogStepsLeft());
    localAxes();
  });
}

// Each step starts the next from inside its last idle callback: variables, hatching, local axes,
// angle constraint, File > New. The callbacks capture nothing, since the function that queued them
// has returned by the time they run.
void script() {
  yv::test::runWhenIdle([] {
    yv::test::makeLine(pointAt(40, 60), pointAt(220, 160));
    yv::test::makeCircle(pointAt(150, 100), pointAt(190, 100));
    Redraw_Picture();
    yv::test::answerInDialog("SPAN");
    yv::test::answerInDialog("12.5");
    yv::test::answerInDialog("");
    yv::test::postMenuCommand(kDefineVariables);
    yv::test::runWhenIdle([] {
      double v = 0;
      report("variable", yv::variableValue("SPAN", v) ? std::to_string(v) : "none");
      report("variableAnswersLeft", yv::test::dialogStepsLeft());
      hatching();
    });
  });
}

class ViewGroupSettingsRun : public frametest::ProgramRunBase {};

TEST_F(ViewGroupSettingsRun, VariablesHatchingLocalAxesConstraintAndNewReachTheirCommands) {
  // The program runs in a child process, so its variables are lost here and only the reported
  // values come back.
  EXPECT_EXIT(run({"yorvane"}, script), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("variable")) << "the run did not reach the variables";
  EXPECT_EQ(r.at("variable"), "12.500000");
  EXPECT_EQ(r.at("variableAnswersLeft"), "0");
  ASSERT_TRUE(r.count("hatchWords")) << "the run did not reach the hatching";
  // Spacings are held in tenths, shared words in base 200. 1.5 gives 15; 3 and 4.5 give 30 + 45 *
  // 200 = 9030; 1, 2 and 3.3 give 10 + 20 * 200 + 33 * 40000 = 1324010.
  EXPECT_EQ(r.at("hatchWords"), "15;20;1;9030;1324010;");
  EXPECT_EQ(r.at("hatchAnswersLeft"), "0");
  // The constraint runs after the local axes although it is checked before them, so a run that
  // stops among the axes steps already ends the test here.
  ASSERT_TRUE(r.count("constraintOn")) << "the run did not reach the angle constraint";
  EXPECT_EQ(r.at("constraintOn"), "1");
  EXPECT_EQ(r.at("constraintStep"), "45.000000");
  EXPECT_EQ(r.at("constraintAnswersLeft"), "0");
  ASSERT_TRUE(r.count("axesOnAfterWorld")) << "the run did not reach the local axes";
  EXPECT_EQ(r.at("origin"), r.at("expectedOrigin"));
  EXPECT_EQ(r.at("xAxis"), "100,0,0");
  EXPECT_EQ(r.at("workingPlane"), "100,0");
  EXPECT_EQ(r.at("storedName"), "FRONT");
  // Only the x of the stored origin was reported, so it is compared with the part of "x,y" before
  // the comma.
  EXPECT_EQ(r.at("storedOrigin"), r.at("origin").substr(0, r.at("origin").find(',')));
  EXPECT_EQ(r.at("axesOnAfterWorld"), "0");
  EXPECT_EQ(r.at("axesAnswersLeft"), "0");
  ASSERT_TRUE(r.count("entitiesAfter")) << "the run did not reach File > New";
  EXPECT_EQ(r.at("entitiesBefore"), "2");
  EXPECT_EQ(r.at("entitiesAfter"), "0");
  EXPECT_EQ(r.at("newAnswersLeft"), "0");
  EXPECT_EQ(r.at("newPicture"), "") << "the drawing window differs from new_sub_drawing.png";
}

}  // namespace
