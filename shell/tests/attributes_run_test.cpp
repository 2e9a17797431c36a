// Options > Non Graphics Attributes in the running program, headless: a
// drawing of points and lines in a folder whose path has blanks is opened
// from the File menu; Specify Control File takes the control file from the
// file chooser; Attach puts a typed value on a clicked line; Define Entity
// Number as NGA numbers every point; Save As, File > New and File > Open
// bring the values back; a new value attached and Edit > Undo gives the
// old one back. A second run: Surface > Options' lift from attribute lifts
// the plane whose attribute holds a height. Each run ends the process, so
// it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "attributes/nga.h"
#include "console/drawing_counts.h"
#include "console/prompt_form.h"
#include "database/clear_drawing.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/nga_store.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "files/drawing_entities.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/file_dialogs.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/drawing_text.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "shell/tests/sub_drawing_save.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kNewDrawing = 100, kOpenSubDrawing = 101, kSaveAsSubDrawing = 107;
constexpr int kExitCommand = 185, kEditUndo = 186;
constexpr int kAttach = 556, kNumberEntities = 557, kSpecifyControlFile = 558;
constexpr int kSurfaceOptions = 439, kLiftEntry = 8;
constexpr int kRightButton = 2;
constexpr int kPointKind = 1, kLineKind = 2, kWholeKind = 2;
// The control file's definitions: attribute 3 is TAG, 4 NUMBER, 5 HEIGHT.
constexpr const char* kControlFile =
    "ENT-NAME\nEntity name        1\n"
    "X-CORD\nX of the point     1\n"
    "TAG\nPump tag           1\n"
    "NUMBER\nRunning number     1\n"
    "HEIGHT\nLift height        1\n";
constexpr int kTag = 3, kNumber = 4, kHeight = 5;

std::string& folder() {
  static std::string f;
  return f;
}
std::string fixtureStore() { return folder() + "/PLANT.DTA"; }
std::string copyStore() { return folder() + "/PLANT COPY.DTA"; }
std::string controlFile() { return folder() + "/NGACONT.YVA"; }

int liveLines() { return Drawing_Counts.inUse(yv::kLineClass); }
bool noStepsLeft() { return yv::test::dialogStepsLeft() == 0; }

std::string value(int kind, int n, int attr) {
  std::string text;
  int length = 0;
  Get_NGA(kind, n, attr, text, length);
  return length > 0 ? text.substr(0, static_cast<std::size_t>(length)) : std::string();
}

// Every live line's TAG and every point's NUMBER, in number order.
std::string attributesText() {
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kLineClass); ++n) {
    int a = 0, b = 0;
    Get_Line_Points(n, a, b);
    if (a > 0) text += "line " + std::to_string(n) + " TAG=" + value(yv::kLineClass, n, kTag) + ";";
  }
  for (int p = 1; p <= Drawing_Counts.highest(yv::kPointClass); ++p)
    if (Point_Exists(p) == 0)
      text += "point " + std::to_string(p) + " NUMBER=" + value(yv::kPointClass, p, kNumber) + ";";
  return text;
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// A click on the middle of line n where the current view shows it.
void clickLine(int n, int button = 1) {
  int a = 0, b = 0;
  Get_Line_Points(n, a, b);
  double ax = 0, ay = 0, az = 0, bx = 0, by = 0, bz = 0;
  Get_Point_Xyz(a, ax, ay, az);
  Get_Point_Xyz(b, bx, by, bz);
  int cx = 0, cy = 0;
  frametest::modelToClient((ax + bx) / 2, (ay + by) / 2, cx, cy);
  yv::test::clickInDrawingWindow(cx, cy, button);
}
void endPicks() { yv::test::clickInDrawingWindow(600, 450, kRightButton); }

// Attach: TAG from the list, kind Line, a click on the first line, the
// value typed; then the pick, the kind list and the attribute list
// cancelled, one level each.
void attachTag(const char* typed, void (*next)()) {
  static void (*after)() = nullptr;
  after = next;
  yv::test::chooseInDialog(kTag);
  yv::test::chooseInDialog(kLineKind);
  yv::test::answerInDialog(typed);
  yv::test::chooseInDialog(0);
  yv::test::chooseInDialog(0);
  yv::test::postMenuCommand(kAttach);
  yv::test::runWhenIdle([] {
    clickLine(1);
    yv::test::runWhenIdle([] {
      endPicks();
      frametest::runWhen(noStepsLeft, [] { yv::test::runWhenIdle(after); });
    });
  });
}

void undone() {
  report("undone", attributesText());
  leave();
}

void changed() {
  report("changed", attributesText());
  yv::test::postMenuCommand(kEditUndo);
  yv::test::runWhenIdle(undone);
}

void reopened() {
  report("reopened", attributesText());
  attachTag("PUMP-8", changed);
}

void openCopy() {
  report("cleared", std::to_string(liveLines()));
  yv::test::answerInDialog(copyStore());
  yv::test::chooseInDialog(1);
  yv::test::postMenuCommand(kOpenSubDrawing);
  frametest::runWhen([] { return liveLines() == 2; }, [] { yv::test::runWhenIdle(reopened); });
}

void saveCopy() {
  report("beforeSave", attributesText());
  yv::test::answerInDialog(copyStore());
  yv::test::clickInDialog(yv::prompt_form::kOk);  // a new store: create it
  yv::test::chooseInDialog(1);                    // the first free entry
  yv::test::answerInDialog("ATTACHED");           // its name
  yv::test::postMenuCommand(kSaveAsSubDrawing);
  frametest::runWhen(noStepsLeft, [] {
    yv::test::runWhenIdle([] {
      report("copySaved", std::filesystem::exists(copyStore()) ? "yes" : "no");
      // File > New: the drawing just saved goes without a question.
      yv::test::postMenuCommand(kNewDrawing);
      frametest::runWhen([] { return liveLines() == 0; }, [] { yv::test::runWhenIdle(openCopy); });
    });
  });
}

// Define Entity Number as NGA: NUMBER on every point.
void numberPoints() {
  report("attached", attributesText());
  yv::test::chooseInDialog(kNumber);
  yv::test::chooseInDialog(kPointKind);
  yv::test::chooseInDialog(kWholeKind);
  yv::test::postMenuCommand(kNumberEntities);
  frametest::runWhen(noStepsLeft, [] { yv::test::runWhenIdle(saveCopy); });
}

// Specify Control File: the name prompt's Browse button, the file chosen.
void specifyControlFile() {
  report("opened", frametest::planesAndLinesText(false, 2));
  yv::test::answerFileChooser(controlFile());
  yv::test::clickInDialog(yv::prompt_form::kBrowse);
  yv::test::postMenuCommand(kSpecifyControlFile);
  frametest::runWhen([] { return noStepsLeft() && NGA_Index.definitionCount > 0; },
                     [] {
                       yv::test::runWhenIdle([] {
                         report("definitions", NGA_Index.definitionCount);
                         attachTag("PUMP-7", numberPoints);
                       });
                     });
}

// Two lines, one above the other, over four points.
void drawFixture() {
  Clear_Drawing(yv::clear::kFull);
  int st = 0;
  for (double y : {10.0, 40.0}) {
    const int a = yv::drawing::newPointRecord(10, y, 0, st);
    const int b = yv::drawing::newPointRecord(60, y, 0, st);
    yv::drawing::newLineRecord(a, b, 3, 1, st);
  }
}

// The fixture drawing made and saved into its store, the drawing cleared,
// and the store opened from the File menu.
void makeAndOpenFixture() {
  std::filesystem::create_directories(folder());
  std::ofstream(controlFile()) << kControlFile;
  drawFixture();
  report("made", frametest::planesAndLinesText(false, 2));
  report("fixtureSaved", frametest::saveIntoNewStore(fixtureStore(), "PLANT"));
  Clear_Drawing(yv::clear::kFull);
  yv::test::answerInDialog(fixtureStore());
  yv::test::chooseInDialog(1);
  yv::test::postMenuCommand(kOpenSubDrawing);
  frametest::runWhen([] { return liveLines() == 2; },
                     [] { yv::test::runWhenIdle(specifyControlFile); });
}

// ---- the lift from attribute

int g_plane = 0;

int livePlanes() {
  int count = 0;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kPlaneClass); ++n)
    count += frametest::livePlane(n) ? 1 : 0;
  return count;
}

void lifted() {
  report("planes", livePlanes());
  leave();
}

// Entry 8: the lift settings as offered, the control file offered in its
// prompt (the work folder's), HEIGHT from the list.
void liftFromAttribute() {
  std::ofstream(folder() + "/NGACONT.YVA") << kControlFile;
  int st = 0;
  auto point = [&st](double x, double y) { return yv::drawing::newPointRecord(x, y, 0, st); };
  const int a = point(10, 10), b = point(40, 10), c = point(40, 30), d = point(10, 30);
  g_plane = yv::test::makePlane({a, b, c, d, a});
  Put_NGA(yv::kPlaneClass, g_plane, kHeight, "12.5", 4);
  report("before", livePlanes());
  yv::test::chooseInDialog(kLiftEntry);
  yv::test::clickInDialog(kDlgOkId);
  yv::test::pressKeyInDialog(yv::test::DialogKey::Enter);
  yv::test::chooseInDialog(kHeight);
  yv::test::postMenuCommand(kSurfaceOptions);
  frametest::runWhen(noStepsLeft, [] { yv::test::runWhenIdle(lifted); });
}

class AttributesRun : public frametest::ProgramRunBase {};

TEST_F(AttributesRun, AttachedAndNumberedValuesAreSavedOpenAgainAndUndo) {
  folder() = root() + "/plant drawings";
  EXPECT_EXIT(run({"yorvane"}, [] { yv::test::runWhenIdle(makeAndOpenFixture); }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("opened")) << "the run did not open the fixture drawing";
  EXPECT_EQ(r.at("fixtureSaved"), "0");
  EXPECT_EQ(r.at("opened"), r.at("made"));
  ASSERT_TRUE(r.count("definitions")) << "the run did not read the control file";
  EXPECT_EQ(r.at("definitions"), "5");
  ASSERT_TRUE(r.count("attached")) << "the run did not come back from Attach";
  const std::string points = "point 1 NUMBER=1;point 2 NUMBER=2;point 3 NUMBER=3;point 4 NUMBER=4;";
  const std::string unnumbered = "point 1 NUMBER=;point 2 NUMBER=;point 3 NUMBER=;point 4 NUMBER=;";
  EXPECT_EQ(r.at("attached"), "line 1 TAG=PUMP-7;line 2 TAG=;" + unnumbered);
  ASSERT_TRUE(r.count("beforeSave")) << "the run did not come back from the numbering";
  EXPECT_EQ(r.at("beforeSave"), "line 1 TAG=PUMP-7;line 2 TAG=;" + points);
  EXPECT_EQ(r.at("copySaved"), "yes");
  ASSERT_TRUE(r.count("reopened")) << "the run did not open the saved copy";
  EXPECT_EQ(r.at("cleared"), "0");
  EXPECT_EQ(r.at("reopened"), r.at("beforeSave"));
  ASSERT_TRUE(r.count("undone")) << "the run did not come back from Edit > Undo";
  EXPECT_EQ(r.at("changed"), "line 1 TAG=PUMP-8;line 2 TAG=;" + points);
  EXPECT_EQ(r.at("undone"), r.at("reopened")) << "Edit > Undo gives the old value back";
}

TEST_F(AttributesRun, TheLiftFromAttributeLiftsThePlaneByItsValue) {
  folder() = work();
  EXPECT_EXIT(run({"yorvane"}, [] { yv::test::runWhenIdle(liftFromAttribute); }), ExitedWithCode(0),
              "");
  const auto r = reported();
  ASSERT_TRUE(r.count("planes")) << "the run did not come back from the lift";
  EXPECT_EQ(r.at("before"), "1");
  EXPECT_EQ(r.at("planes"), "2") << "one lift on the plane";
}

}  // namespace
