// File > Open > Sub-Drawing through a name group, in the running program,
// headless. A first run saves two lines as GROUND into HOUSE.DTA in the work
// folder. The second starts with a drawing list file PLANS.DTL that puts
// HOUSE into the group "## Houses": the user types "@" at the file-name
// prompt, chooses the group in the list, HOUSE in the group's own list and
// GROUND in the store; the two lines come back. Each run ends the process,
// so it runs in a death test; what it saw goes to a report file, and the
// opened drawing is compared with a golden picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/drawing_counts.h"
#include "console/file_list_table.h"
#include "database/clear_drawing.h"
#include "database/entity_class.h"
#include "files/drawing_entities.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "files/drawing_names.h"
#include "files/drawing_save.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/live_lines.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "shell/tests/sub_drawing_save.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kOpenSubDrawing = 101, kExitCommand = 185;
constexpr int kDrawingLists = 4;  // the .DTL groups among the six kinds

std::string& storeFile() {
  static std::string f;
  return f;
}

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

int liveLines() { return Drawing_Counts.inUse(yv::kLineClass); }

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// Saves the drawing into entry `entry` of a new store; 0 when saved.
int saveInto(const std::string& file, const char* entry) {
  return frametest::saveIntoNewStore(file, entry);
}

void saveHouse() {
  yv::test::runWhenIdle([] {
    int st = 0;
    auto point = [&st](double x, double y) { return yv::drawing::newPointRecord(x, y, 0, st); };
    const int a = point(10, 10), b = point(40, 30), c = point(10, 40);
    yv::drawing::newLineRecord(a, b, 3, 1, st);
    yv::drawing::newLineRecord(b, c, 3, 1, st);
    report("saved", saveInto(storeFile(), "GROUND"));
    report("drawn", frametest::liveLinesText());
    Clear_Drawing(yv::clear::kFull);
    leave();
  });
}

void openThroughGroup() {
  yv::test::runWhenIdle([] {
    const File_List_Kind_Record& lists = File_List_Table.kinds[kDrawingLists];
    report("groups", lists.groupCount);
    report("group", std::string(yv::trimmedRight(lists.groups[0])));
    yv::test::answerInDialog("@");  // the list of drawing stores
    yv::test::chooseInDialog(1);    // ## Houses
    yv::test::chooseInDialog(1);    // HOUSE
    yv::test::chooseInDialog(1);    // its drawing GROUND
    yv::test::postMenuCommand(kOpenSubDrawing);
    frametest::runWhen(
        [] { return yv::test::dialogStepsLeft() == 0; },
        [] {
          yv::test::runWhenIdle([] {
            report("opened", frametest::liveLinesText());
            report("lines", liveLines());
            std::string said;
            for (const std::string& line : yv::textWindowLines()) said += line + "/";
            report("said", said);
            report("name", std::string(yv::trimmedRight(Current_Drawing_Names.nameInStore.view())));
            report("steps", yv::test::dialogStepsLeft());
            report("picture", yv::test::drawingWindowDifference(reference("store_group_open.png")));
            leave();
          });
        });
  });
}

class StoreGroupOpenRun : public frametest::ProgramRunBase {};

TEST_F(StoreGroupOpenRun, ADrawingIsOpenedByItsGroupInTheList) {
  std::filesystem::create_directories(work());
  storeFile() = work() + "/HOUSE.DTA";
  EXPECT_EXIT(run({"yorvane"}, saveHouse), ExitedWithCode(0), "");
  auto r = reported();
  ASSERT_EQ(r["saved"], "0") << "the store was not written";
  const std::string drawn = r["drawn"];
  std::ofstream(work() + "/PLANS.DTL", std::ios::binary) << "## Houses\nHOUSE\n";
  std::filesystem::remove(root() + "/report.txt");
  EXPECT_EXIT(run({"yorvane"}, openThroughGroup), ExitedWithCode(0), "");
  r = reported();
  ASSERT_TRUE(r.count("groups")) << "the run did not reach the command loop";
  EXPECT_EQ(r["groups"], "1");
  EXPECT_EQ(r["group"], "## Houses");
  ASSERT_TRUE(r.count("opened")) << "the drawing was not opened";
  EXPECT_EQ(r["opened"], drawn) << r["said"];
  EXPECT_EQ(r["name"], "GROUND");
  EXPECT_EQ(r["steps"], "0");
  EXPECT_EQ(r["picture"], "") << "the opened drawing as drawn";
}

}  // namespace
