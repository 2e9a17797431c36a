// File > Backup and File > Retrieve in the running program, headless: with
// four backups recorded in [Backup], the chooser shows their dates and times
// and the slot chosen reaches the backup command; Retrieve goes on to the
// automatic backups and hands over the one chosen there (the drawing holds a
// line: an empty drawing is not backed up); a drawing retrieved into an empty
// drawing is counted in the status box. The run ends the process, so it runs
// in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/settings.h"
#include "console/prompt_form.h"
#include "files/backup_commands.h"
#include "database/clear_drawing.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "files/drawing_entities.h"
#include "gui/application_dialogs.h"
#include "gui/backup_chooser.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "gui/status_box.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;
namespace B = yv::backup_chooser;

constexpr int kBackup = 114, kRetrieve = 115, kExitCommand = 185;

void reportChoice(const std::string& when) {
  const yv::BackupChoice& c = yv::lastBackupChoice();
  report(when, std::to_string(c.mode) + " " + std::to_string(c.choice) + " " +
                   std::to_string(c.status) + " " + std::to_string(c.calls));
}

void retrieve() {
  reportChoice("backup");
  // Retrieve asks first whether the backup goes into the drawing, then
  // shows the chooser.
  yv::test::clickInDialog(yv::prompt_form::kOk);     // add the backup to the drawing: yes
  yv::test::clickInDialog(B::kPageButton);           // the automatic backups
  yv::test::clickInDialog(B::kFirstSlotButton + 4);  // the fifth newest
  yv::test::postMenuCommand(kRetrieve);
  frametest::runWhen([] { return yv::lastBackupChoice().calls >= 2; },
                     [] {
                       reportChoice("retrieve");
                       yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
                       yv::test::postMenuCommand(kExitCommand);
                     });
}

void backUpThenRetrieve() {
  yv::test::runWhenIdle([] {
    int st = 0;
    const int a = yv::drawing::newPointRecord(10, 10, 0, st);
    const int b = yv::drawing::newPointRecord(40, 30, 0, st);
    yv::drawing::newLineRecord(a, b, 3, 1, st);
    for (int k = 1; k <= 4; ++k) {
      const std::string date = "0" + std::to_string(k) + "/12/26";
      iniWriteString("Backup", ("DATE" + std::to_string(k)).c_str(), date.c_str(),
                     yv::mainIniFile());
      iniWriteString("Backup", ("TIME" + std::to_string(k)).c_str(), "10:00:00", yv::mainIniFile());
    }
    yv::test::lookAtDialog([](int row) {
      std::vector<std::string> dates;
      for (const auto& c : yv::test::controlsShown(row))
        if (c.text.find("/12/26") != std::string::npos) dates.push_back(c.text.substr(0, 2));
      std::sort(dates.begin(), dates.end());
      std::string shown;
      for (const std::string& d : dates) shown += d;
      report("dates", shown);
    });
    yv::test::clickInDialog(B::kFirstSlotButton + 2);  // slot 3
    yv::test::postMenuCommand(kBackup);
    frametest::runWhen([] { return yv::lastBackupChoice().calls >= 1; }, retrieve);
  });
}

// The points and lines of the status box, and of the drawing, as "points
// lines".
void reportCounts(const std::string& when) {
  report(when, std::to_string(yv::statusBoxCount(0)) + " " + std::to_string(yv::statusBoxCount(1)));
  report(when + "Drawing", std::to_string(Drawing_Counts.inUse(yv::kPointClass)) + " " +
                               std::to_string(Drawing_Counts.inUse(yv::kLineClass)));
}

// Two lines backed up into slot 1, the drawing emptied, then slot 1
// retrieved: the status box counts what came back.
void backUpEmptyAndRetrieve() {
  yv::test::runWhenIdle([] {
    int st = 0;
    const int a = yv::drawing::newPointRecord(10, 10, 0, st);
    const int b = yv::drawing::newPointRecord(40, 30, 0, st);
    const int c = yv::drawing::newPointRecord(70, 10, 0, st);
    yv::drawing::newLineRecord(a, b, 3, 1, st);
    yv::drawing::newLineRecord(b, c, 3, 1, st);
    yv::test::clickInDialog(B::kFirstSlotButton);
    yv::test::postMenuCommand(kBackup);
    frametest::runWhen([] { return yv::lastBackupChoice().calls >= 1; },
                       [] {
                         Clear_Drawing(0);
                         reportCounts("emptied");
                         yv::test::clickInDialog(B::kFirstSlotButton);
                         yv::test::postMenuCommand(kRetrieve);
                         frametest::runWhen(
                             [] { return yv::lastBackupChoice().calls >= 2; },
                             [] {
                               yv::test::runWhenIdle([] {
                                 reportCounts("retrieved");
                                 yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
                                 yv::test::postMenuCommand(kExitCommand);
                               });
                             });
                       });
  });
}

class BackupChooserRun : public frametest::ProgramRunBase {};

TEST_F(BackupChooserRun, TheChosenSlotReachesTheBackupCommands) {
  EXPECT_EXIT(run({"yorvane"}, backUpThenRetrieve), ExitedWithCode(0), "");
  const auto seen = reported();
  ASSERT_TRUE(seen.count("retrieve")) << "the run did not come back from the choosers";
  EXPECT_EQ(seen.at("dates"), "01020304");  // the four slots shown
  EXPECT_EQ(seen.at("backup"), "0 3 0 1");
  EXPECT_EQ(seen.at("retrieve"), "1 1005 0 2");
}

TEST_F(BackupChooserRun, ARetrievedDrawingIsCountedInTheStatusBox) {
  EXPECT_EXIT(run({"yorvane"}, backUpEmptyAndRetrieve), ExitedWithCode(0), "");
  const auto seen = reported();
  ASSERT_TRUE(seen.count("retrieved")) << "the run did not come back from the retrieve";
  EXPECT_EQ(seen.at("emptied"), "0 0");
  EXPECT_EQ(seen.at("retrievedDrawing"), "3 2");
  EXPECT_EQ(seen.at("retrieved"), "3 2");
}

}  // namespace
