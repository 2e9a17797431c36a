// The journal's work file of this instance: the login's own name while no
// other instance holds it; held by another, the name with "1" in place of
// the login's last character, told to the user; with all four names held the
// program stops, and so it does when the user cancels at the notice.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/instance_lock.h"
#include "database/journal.h"
#include "files/scratch_work_file.h"
#include "files/tests/backup_fixture.h"

using namespace yv::test::backups;
using ::testing::ExitedWithCode;

namespace {

class ScratchWorkFile : public BackupFolder {
 protected:
  std::string workFile(const std::string& login) const { return work_ + "/YV05" + login + ".TMP"; }
  static std::string login() { return std::string(yv::trimmedRight(Key_Input.loginName)); }
};

TEST_F(ScratchWorkFile, TheLoginsOwnFileIsTakenAndKept) {
  Init_Scratch_Work_File();
  EXPECT_EQ(login(), "DEMO");
  EXPECT_TRUE(fs::exists(workFile("DEMO")));
  yv::InstanceLock other;
  EXPECT_FALSE(other.take(workFile("DEMO"))) << "this instance holds it";
  Init_Scratch_Work_File();  // a second load keeps the same file
  EXPECT_EQ(login(), "DEMO");
  EXPECT_TRUE(yv::shownMessageLines().empty());
  EXPECT_EQ(Journal.broken, 0);
}

TEST_F(ScratchWorkFile, AFileHeldByAnotherInstanceGivesTheSuffixOne) {
  yv::InstanceLock other;
  ASSERT_TRUE(other.take(workFile("DEMO")));
  yv::test::clickInDialog(yv::prompt_form::kOk);  // the notice read
  Init_Scratch_Work_File();
  EXPECT_EQ(login(), "DEM1");
  EXPECT_TRUE(fs::exists(workFile("DEM1")));
  EXPECT_TRUE(shown(yv::messageUsed(958)));
  EXPECT_TRUE(shown("DEM1"));
  EXPECT_EQ(Journal.broken, 0);
  // The backups of this instance follow the login name now used.
  EXPECT_NE(yv::backups::slotFile(1).find("BCKFDEM1"), std::string::npos);
}

TEST_F(ScratchWorkFile, WithEveryNameHeldOrTheNoticeCancelledTheProgramStops) {
  yv::InstanceLock held[4];
  const char* names[] = {"DEMO", "DEM1", "DEM2", "DEM3"};
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(held[i].take(workFile(names[i])));
  EXPECT_EXIT(Init_Scratch_Work_File(), ExitedWithCode(6), "");
  held[1].release();
  EXPECT_EXIT(
      {
        yv::test::clickInDialog(yv::prompt_form::kCancel);  // the key wait cancelled
        Init_Scratch_Work_File();
      },
      ExitedWithCode(0), "");
}

}  // namespace
