/*
 * Checks the openers that put old files on numbered units: what they report when a file is
 * missing, and how they treat a file or unit already in use. Units, the last report and the write
 * permission are global, so the fixture closes the whole unit range and withdraws the permission
 * after each test.
 */
#include <cerrno>

#include "base/fixed_text.h"
#include "base/tests/scratch_dir.h"
#include "base/units.h"

namespace {

class Openers : public yvtest::ScratchDir {
 protected:
  void TearDown() override {
    for (int u = kFirstUnit; u <= kLastUnit; ++u) Close_Unit(u);
    Unit_Write_Access = 0;
    ScratchDir::TearDown();
  }
};

TEST_F(Openers, MissingFileIsReportedWithTheRealStatus) {
  const std::string name = path("MISSING.SYM");
  // The 9 is a value that no opener returns here, so a result left unset is noticed.
  int error = 9, reported = 9;
  // The name goes in padded with blanks to 256 characters, and the report must give it back
  // without them.
  Open_Old_Sequential(15, yv::fixedField(name, 256), error, reported);
  EXPECT_EQ(error, 1);
  EXPECT_EQ(reported, 1);
  EXPECT_EQ(yv::lastOpenReport().name, name);
  EXPECT_EQ(yv::lastOpenReport().status, ENOENT) << "the runtime's status, not the flag 1";
  EXPECT_FALSE(yv::unitOpen(15));

  Open_Old_Direct(11, name, 1024, error, reported);
  EXPECT_EQ(error, 1);
  EXPECT_EQ(reported, 1);
  Open_Old_Text(4, name, error, reported);
  EXPECT_EQ(error, 1);
  EXPECT_FALSE(std::filesystem::exists(name)) << "an OLD open never creates the file";
}

TEST_F(Openers, NoReportWithoutError) {
  int reported = 9;
  Report_Open_Error(reported, 0, "X");
  EXPECT_EQ(reported, 0);
}

TEST_F(Openers, TextFileOpenOnAnotherUnitIsMovedToTheTarget) {
  const std::string name = path("NOTES.TXT");
  writeText(name, "line\n");
  int error = 9, reported = 9;
  // The file is first opened on unit 7, so the opener for unit 4 meets a file that is already
  // connected and has to release it there.
  Open_Unit(7, name, error);
  ASSERT_TRUE(yv::unitOpen(7));
  Open_Old_Text(4, name, error, reported);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(reported, 0);
  EXPECT_FALSE(yv::unitOpen(7)) << "the same file is never open on two units";
  EXPECT_TRUE(yv::unitOpen(4));
  EXPECT_EQ(Text_Open_Inquiry.opened, 1);
  EXPECT_EQ(Text_Open_Inquiry.unit, 4);
  std::string line(10, ' ');
  int status = 9;
  Unit_Read_Line(4, line, status);
  EXPECT_EQ(line, yv::fixedField("line", 10));
}

TEST_F(Openers, PromptFileReopenedOnUnitTwo) {
  // 144 bytes make two records of 72, so record 2 exists. The letters a and b tell which file unit
  // 2 is reading.
  std::vector<unsigned char> records(144, 'a');
  writeBytes(path("P1.PRM"), records);
  writeBytes(path("P2.PRM"), std::vector<unsigned char>(144, 'b'));
  int failed = 9;
  Open_Prompt_File(path("P1.PRM"), failed);
  EXPECT_EQ(failed, 0);
  Open_Prompt_File(path("P2.PRM"), failed);
  EXPECT_EQ(failed, 0);
  int opened = 9, unit = 0;
  File_Open_Unit(path("P1.PRM"), opened, unit);
  EXPECT_EQ(opened, 0);
  File_Open_Unit(path("P2.PRM"), opened, unit);
  EXPECT_EQ(unit, 2);
  char record[72];
  int status = 9;
  Unit_Read_Direct(2, 2, record, 72, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(record[0], 'b');
}

TEST_F(Openers, MissingPromptFileIsAFailureNotAnEmptyFile) {
  int failed = 9;
  Open_Prompt_File(path("NONE.PRM"), failed);
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(std::filesystem::exists(path("NONE.PRM")));
  // With write access the same call may create a missing file; without it, as above, it fails and
  // leaves nothing on disk.
  Unit_Write_Access = 1;
  Open_Prompt_File(path("NEW.PRM"), failed);
  EXPECT_EQ(failed, 0) << "a writer may create it";
}

}  // namespace
