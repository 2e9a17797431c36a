// The model exchange file in the running program, headless, with
// [Miscellaneous] ZK4F on: File > Save As > DWG offers the list of file
// kinds, whose model item writes the drawing's points, marker group and
// face into the file named at the prompt (compared with a golden file);
// then File > Open > DWG and the same item read that file back into the
// cleared drawing. Each run ends the process, so it runs in a death test;
// what it saw goes to a report file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "console/prompt_form.h"
#include "database/clear_drawing.h"
#include "database/entity_class.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/store_open.h"
#include "base/settings.h"
#include "files/drawing_entities.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kOpenDwg = 104, kSaveAsDwg = 110, kExitCommand = 185;
constexpr int kModelListItem = 10;

std::string& modelFile() {
  static std::string f;
  return f;
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

int newPoint(double x, double y, double z) {
  int st = 0;
  return yv::drawing::newPointRecord(x, y, z, st);
}

void label(int p, int attribute, const std::string& text) {
  Put_NGA(yv::kPointClass, p, attribute, text, static_cast<int>(text.size()));
}

void join(int a, int b) {
  const int ends[2] = {a, b};
  int line = 0, st = 0;
  Add_Line_Between_Points(ends, 3, 1, 0, 0, line, st);
}

// A square face, a handle with its three markers.
void buildModel() {
  const int c[4] = {newPoint(0, 0, 0), newPoint(10, 0, 0), newPoint(10, 10, 2), newPoint(0, 10, 0)};
  const int outline[5] = {c[0], c[1], c[2], c[3], c[0]};
  int plane = 0;
  Store_Plane_Record(outline, 5, 0, 0, plane, 0);
  const int handle = newPoint(5, 5, 5);
  label(handle, 1, "HANDLE");
  for (int m = 1; m <= 3; ++m) {
    const int q = newPoint(5 + m, 5, 5);
    label(q, 1, std::to_string(m));
    join(handle, q);
  }
}

std::string pointsText() {
  std::string text;
  for (int p = 1; p <= Drawing_Counts.highest(yv::kPointClass); ++p) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(p, x, y, z);
    text += std::to_string(std::lround(x)) + "," + std::to_string(std::lround(y)) + "," +
            std::to_string(std::lround(z)) + ";";
  }
  return text;
}

void openModel() {
  Clear_Drawing(0);
  yv::test::chooseInDialog(kModelListItem);
  yv::test::answerInDialog(modelFile());  // the file to read
  yv::test::postMenuCommand(kOpenDwg);
  frametest::runWhen([] { return Drawing_Counts.inUse(yv::kPlaneClass) == 1; },
                     [] {
                       yv::test::runWhenIdle([] {
                         report("readPoints", pointsText());
                         report("readLines", Drawing_Counts.inUse(yv::kLineClass));
                         report("handle", yv::attributeText(1, 9, yv::kPointClass));
                         report("marker3", yv::attributeText(1, 12, yv::kPointClass));
                         leave();
                       });
                     });
}

void saveModel() {
  // The user's configuration (the main INI file the program copied into
  // its work folder at the first start) has ZK4F on.
  iniWriteString("Miscellaneous", "ZK4F", "1", yv::mainIniFile());
  yv::test::runWhenIdle([] {
    buildModel();
    report("drawnPoints", pointsText());
    yv::test::chooseInDialog(kModelListItem);
    yv::test::answerInDialog(modelFile());          // the file to write
    yv::test::clickInDialog(yv::prompt_form::kOk);  // a new file: create it
    yv::test::postMenuCommand(kSaveAsDwg);
    frametest::runWhen([] { return yv::test::dialogStepsLeft() == 0; },
                       [] { yv::test::runWhenIdle(openModel); });
  });
}

class ModelFileRun : public frametest::ProgramRunBase {};

TEST_F(ModelFileRun, SaveAsWritesTheModelFileAndOpenReadsItBack) {
  modelFile() = root() + "/ROOF.ZK4";
  EXPECT_EXIT(run({"yorvane"}, saveModel), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("readPoints")) << "the run did not come back from File > Open";
  EXPECT_EQ(read(modelFile()), read(std::string(YV_TEST_DATA) + "/model_save.zk4"));
  // The file holds the coordinates 20 times over; the markers as they are.
  EXPECT_EQ(r.at("readPoints"),
            "0,0,0;200,0,0;200,200,40;0,200,0;100,100,100;120,100,100;140,100,100;160,100,100;"
            "5,5,5;6,5,5;7,5,5;8,5,5;");
  EXPECT_EQ(r.at("readLines"), "7");  // the face's four edges and the three marker lines
  EXPECT_EQ(r.at("handle"), "HANDLE");
  EXPECT_EQ(r.at("marker3"), "3");
}

}  // namespace
