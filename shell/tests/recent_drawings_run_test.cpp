// The File menu's list of recent drawings in the running program, headless:
// a fresh start offers no entry at all; each drawing saved into a store goes
// to the front of the list under its store's name and its own ("&1
// <store>|<drawing>"), the others moving down, with no item for an empty
// slot; choosing an entry clicked in the menu opens that drawing and moves
// it to the front; and the next start shows the list as it was left (it is
// kept in [SubDrawings] of the main INI file) and opens from it too. The
// drawings are saved by the program's own save of a sub-drawing into an
// entry named beforehand, as File > Save As does once its file-name dialog
// is answered. The runs end the process, so they run in death tests; what
// they saw goes to a report file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/fixed_text.h"
#include "console/drawing_counts.h"
#include "database/clear_drawing.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "database/tests/entity_makers.h"
#include "files/drawing_names.h"
#include "files/drawing_save.h"
#include "graphics/input_state.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/menu_test_input.h"
#include "gui/recent_list.h"
#include "shell/tests/live_lines.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "shell/tests/sub_drawing_save.h"

namespace {

using frametest::report;
using frametest::runStages;
using frametest::Stage;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185;
constexpr int kFirstRecentItem = kFirstRecentCommand;      // "&0": the home page
constexpr int kLastRecentItem = kFirstRecentCommand + 30;  // "&30"
constexpr int kEntry1 = kFirstRecentCommand + 1, kEntry2 = kFirstRecentCommand + 2;

std::string storeFile(const char* file) {
  return (std::filesystem::current_path() / file).string();
}

// Saves the drawing into entry `entry` of a new store `file`; 0 when saved.
int saveInto(const char* file, const char* entry) {
  return frametest::saveIntoNewStore(storeFile(file), entry);
}

void drawLines(int n) {
  for (int i = 0; i < n; ++i)
    yv::test::makeLine(yv::test::makePoint(10.0 * i, 0), yv::test::makePoint(10.0 * i, 50));
}

// The recent items the File menu shows, "command=text;" each.
std::string recentItems() {
  std::string items;
  for (int c = kFirstRecentItem; c <= kLastRecentItem; ++c)
    if (yv::test::mainMenuItemOffered(c) >= 0)
      items += std::to_string(c) + "=" + yv::test::mainMenuItemText(c) + ";";
  return items;
}

// What the menu should show for "store|drawing" as entry k.
std::string label(int k, const char* file, const char* entry) {
  return "&" + std::to_string(k) + " " + storeFile(file) + "|" + entry;
}

int liveLines() { return Drawing_Counts.inUse(yv::kLineClass); }
bool idle() { return Input_State.waitingForLocator == 0; }
bool always() { return true; }

void saveTwoAndOpenTheOlder() {
  static constexpr Stage kStages[] = {
      {always,
       [] {
         report("atStart", recentItems());
         drawLines(2);
         report("ground", frametest::liveLinesText());
         report("groundSaved", saveInto("PLANS.DTA", "GROUND"));
         Clear_Drawing(yv::clear::kFull);
         drawLines(1);
         report("firstSaved", saveInto("SHEETS.DTA", "FIRST"));
         report("afterSaves", recentItems());
         report("expectedAfterSaves",
                std::to_string(kEntry1) + "=" + label(1, "SHEETS.DTA", "FIRST") + ";" +
                    std::to_string(kEntry2) + "=" + label(2, "PLANS.DTA", "GROUND") + ";");
         // An empty drawing: nothing is asked before the open.
         Clear_Drawing(yv::clear::kFull);
         report("chosen", yv::test::chooseMainMenuItem(kEntry2) ? 1 : 0);
       }},
      {[] { return liveLines() == 2 && idle(); },
       [] {
         report("opened", frametest::liveLinesText());
         report("openedName",
                std::string(yv::trimmedRight(Current_Drawing_Names.nameInStore.view())));
         report("afterOpen", recentItems());
         report("expectedAfterOpen",
                std::to_string(kEntry1) + "=" + label(1, "PLANS.DTA", "GROUND") + ";" +
                    std::to_string(kEntry2) + "=" + label(2, "SHEETS.DTA", "FIRST") + ";");
         // The drawing was just opened: nothing to ask about on the way out.
         yv::test::postMenuCommand(kExitCommand);
       }},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

void openFromTheKeptList() {
  static constexpr Stage kStages[] = {
      {always,
       [] {
         report("atNextStart", recentItems());
         report("chosenNext", yv::test::chooseMainMenuItem(kEntry2) ? 1 : 0);
       }},
      {[] { return liveLines() == 1 && idle(); },
       [] {
         report("openedNext",
                std::string(yv::trimmedRight(Current_Drawing_Names.nameInStore.view())));
         yv::test::postMenuCommand(kExitCommand);
       }},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

class RecentDrawingsRun : public frametest::ProgramRunBase {};

TEST_F(RecentDrawingsRun, SavedDrawingsAreListedByNameAndOpenFromTheMenu) {
  EXPECT_EXIT(run({"yorvane"}, saveTwoAndOpenTheOlder), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("afterOpen")) << "the run did not open the entry";
  EXPECT_EQ(r.at("atStart"), "") << "no item for an empty entry";
  EXPECT_EQ(r.at("groundSaved"), "0");
  EXPECT_EQ(r.at("firstSaved"), "0");
  EXPECT_EQ(r.at("afterSaves"), r.at("expectedAfterSaves"));
  EXPECT_EQ(r.at("chosen"), "1");
  EXPECT_EQ(r.at("opened"), r.at("ground"));
  EXPECT_EQ(r.at("openedName"), "GROUND");
  EXPECT_EQ(r.at("afterOpen"), r.at("expectedAfterOpen"));

  EXPECT_EXIT(run({"yorvane"}, openFromTheKeptList), ExitedWithCode(0), "");
  const auto next = reported();
  ASSERT_TRUE(next.count("openedNext")) << "the second run did not open the entry";
  EXPECT_EQ(next.at("atNextStart"), r.at("expectedAfterOpen"));
  EXPECT_EQ(next.at("chosenNext"), "1");
  EXPECT_EQ(next.at("openedNext"), "FIRST");
}

}  // namespace
