// Opening, closing and choosing the files of KIRN programs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/engine_reset.h"
#include "kirn/kirn_files.h"
#include "kirn/tests/kirn_files_fixture.h"

namespace kirntest {
namespace {

using FileTable = KirnFilesTest;

// A free entry is looked for from 199 downwards at every open. With 198 and 197 still in use,
// closing 199 makes it the next one given out. One file may be open several times, under a number
// for each open.
TEST_F(FileTable, OpensFromTheTopAndReusesAClosedEntry) {
  write("A.TXT", "a\n");
  int first = 0, second = 0, third = 0;
  ASSERT_EQ(kirn_fopen(path("A.TXT"), 0, first), 1);
  ASSERT_EQ(kirn_fopen(path("A.TXT"), 0, second), 1);
  EXPECT_EQ(first, 199);
  EXPECT_EQ(second, 198);
  ASSERT_EQ(kirn_fopen(path("A.TXT"), 0, third), 1);
  EXPECT_EQ(third, 197);
  Kirn_Close_File(199);
  int again = 0;
  ASSERT_EQ(kirn_fopen(path("A.TXT"), 0, again), 1);
  EXPECT_EQ(again, 199);
}

TEST_F(FileTable, AFullTableRefusesTheNextOpen) {
  write("A.TXT", "a\n");
  // Entries 199 down to 1 can hold files, which makes 199 opens; number 0 stands for the internal
  // line and is not given out.
  for (int i = 0; i < 199; ++i) {
    int n = 0;
    ASSERT_EQ(kirn_fopen(path("A.TXT"), 0, n), 1);
    EXPECT_EQ(n, 199 - i);
  }
  // A refused open must not write the number, so the 77 has to remain.
  int untouched = 77;
  EXPECT_EQ(kirn_fopen(path("A.TXT"), 0, untouched), 0);
  EXPECT_EQ(untouched, 77);
}

TEST_F(FileTable, FailedOpensLeaveTheNumberAndTheTable) {
  write("A.TXT", "a\n");
  std::filesystem::create_directory(path("FOLDER"));
  const struct {
    std::string name;
    // Modes 0, 1 and 2 read, write and append; the values on either side, -1 and 3, are refused
    // even for a file that exists.
    int mode;
  } cases[] = {
      {"MISSING.TXT", 0},
      {"A.TXT", 3},
      {"A.TXT", -1},
      {"FOLDER", 0},
      {"FOLDER", 1},
      {"", 1},
      {"NO/SUCH/DIR/OUT.TXT", 1},
  };
  for (const auto& c : cases) {
    int n = 55;
    // The empty name is passed as it is, so that it is tried itself and not a path built from it.
    const std::string name = c.name.empty() ? std::string() : path(c.name);
    EXPECT_EQ(kirn_fopen(name, c.mode, n), 0) << c.name << " mode " << c.mode;
    EXPECT_EQ(n, 55) << c.name;
  }
  // Nothing was taken: the next open still gets the top entry.
  int n = 0;
  ASSERT_EQ(kirn_fopen(path("A.TXT"), 0, n), 1);
  EXPECT_EQ(n, 199);
}

TEST_F(FileTable, WriteEmptiesAndAppendKeeps) {
  write("OUT.TXT", "old line\n");
  const struct {
    int mode;
    std::string expected;
  } cases[] = {{1, "new\n"}, {2, "old line\nnew\n"}};
  for (const auto& c : cases) {
    // Written anew for each mode, or the append would start from what the write mode left behind.
    write("OUT.TXT", "old line\n");
    const int n = openCurrent("OUT.TXT", c.mode);
    Kirn_Append_Text("new", 0, 0);
    std::string text;
    int file = 0;
    // The last argument comes back as the number of the file that took the line.
    Kirn_Write_Line(1, text, file);
    EXPECT_EQ(file, n);
    Kirn_Close_File(n);
    EXPECT_EQ(read("OUT.TXT"), c.expected) << "mode " << c.mode;
  }
}

TEST_F(FileTable, SelectingAnythingButAnOpenFileChoosesTheInternalLine) {
  write("A.TXT", "a\n");
  const int n = openCurrent("A.TXT");
  ASSERT_EQ(Kirn_Files.currentFile, n);
  // 250, 200 and -1 lie outside the table, 5 is inside but not open, and 0 is the internal line
  // itself.
  for (int selected : {250, 200, -1, 5, 0}) {
    // The open file is selected again first, so that every case has to bring the choice back to 0.
    Kirn_Select_File(n);
    Kirn_Select_File(selected);
    EXPECT_EQ(Kirn_Files.currentFile, 0) << selected;
  }
  Kirn_Close_File(n);
  // A number whose file has been closed no longer counts as open either.
  Kirn_Select_File(n);
  EXPECT_EQ(Kirn_Files.currentFile, 0);
}

TEST_F(FileTable, ClosingOutsideTheTableDoesNothing) {
  write("A.TXT", "a\n");
  const int n = openCurrent("A.TXT");
  for (int outside : {-1, 200, 1000}) Kirn_Close_File(outside);
  Kirn_Close_File(0);
  // Selecting succeeds only for an open file, so this shows that none of the closes reached it.
  Kirn_Select_File(n);
  EXPECT_EQ(Kirn_Files.currentFile, n);
}

TEST_F(FileTable, CloseAllKeepsTheInternalLine) {
  write("A.TXT", "a\n");
  openCurrent("A.TXT");
  openCurrent("A.TXT");
  // Without this the text would go to the file opened last and not to the internal line.
  Kirn_Select_File(0);
  Kirn_Append_Text("kept", 0, 0);
  Kirn_Close_All_Files();
  for (int n = 1; n < 200; ++n) EXPECT_EQ(Kirn_Files.table[n].handle, nullptr) << n;
  EXPECT_EQ(internalLine(), "kept");
}

TEST_F(FileTable, TheEngineResetClosesWhatWasOpen) {
  write("A.TXT", "a\n");
  openCurrent("A.TXT");
  // Set beforehand, so that the reset has a raw mark to clear.
  Kirn_Set_Raw_Read(1);
  yv::resetEngineState();
  EXPECT_EQ(Kirn_Files.table[199].handle, nullptr);
  EXPECT_EQ(Kirn_Files.currentFile, 0);
  EXPECT_EQ(Kirn_Get_Raw_Read(), 0);
}

}  // namespace
}  // namespace kirntest
