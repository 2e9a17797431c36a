// The start-up replay of a recorded retrieve: the recorded line names a
// backup file (entry 0), a store and its entry (1 and above) or a part file
// (-1, -2); the drawing comes back from it. A line that does not read, or a
// file that is not there, changes nothing.
#include <filesystem>
#include <fstream>

#include "base/recording_file.h"
#include "files/tests/backup_fixture.h"

using namespace yv::test::backups;

namespace {

class BackupReplay : public BackupFolder {
 protected:
  void TearDown() override {
    trsCloseDelete();
    BackupFolder::TearDown();
  }
  // Opens the recording with the one line and replays the retrieve.
  int replay(const std::string& line) {
    const std::string file = path("replay.rec");
    std::ofstream(file) << line << "\n";
    int st = 0;
    trsOpen(file.c_str(), static_cast<int>(file.size()), 1, st);
    EXPECT_EQ(st, 0);
    int item = -13, status = 1;
    Retrieve_Backup(item, status);
    return status;
  }
};

TEST_F(BackupReplay, TheRecordedBackupFileOrStoreEntryIsLoaded) {
  linesOf(4);
  const Snapshot before = snapshot();
  backUp(1);
  save("PLAN", true);
  struct Case {
    std::string line;
    const char* name;
  } cases[] = {{"0 " + work_ + "/BCKFDEMO.BCK", nullptr}, {"1 '" + path("D.DTA") + "'", "PLAN"}};
  for (const Case& c : cases) {
    freshDrawing();
    Current_Drawing_Names.nameInStore.set("OTHER");
    EXPECT_EQ(replay(c.line), 0) << c.line;
    EXPECT_EQ(snapshot(), before) << c.line;
    if (c.name != nullptr) {  // a store entry names the drawing
      EXPECT_EQ(std::string(yv::trimmedRight(Current_Drawing_Names.nameInStore.view())), c.name);
    }
    trsClose();
  }
}

TEST_F(BackupReplay, ALineThatDoesNotReadOrNamesNothingChangesNothing) {
  const std::string lines[] = {"",
                               "junk",
                               "0",
                               "0 " + work_ + "/NONE.BCK",
                               "7 " + path("D.DTA"),
                               "99999 " + path("D.DTA"),
                               "1 " + path("NONE.DTA")};
  for (const std::string& line : lines) {
    freshDrawing();
    linesOf(1);
    const Snapshot mine = snapshot();
    yv::test::clickInDialog(yv::prompt_form::kOk);  // add to the drawing: yes
    replay(line);
    yv::test::clearDialogScript();
    EXPECT_EQ(snapshot(), mine) << line;
    trsClose();
  }
}

}  // namespace
