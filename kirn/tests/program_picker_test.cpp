// The picker of KIRN programs: the listings it reads, the short names it
// shows, the pages of 30 programs with LAST and NEXT, the type folders and
// the name it gives back, chosen by clicks in its window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/directories.h"
#include "gui/dialog_script.h"
#include "kirn/program_picker.h"
#include "kirn/tests/kirn_start_fixture.h"

namespace {
using namespace yv::kirn;

// Fills folders with empty .Y2X files, as the picker needs only their names, and reads the
// listings either directly or through the picker's windows. For the windows, a test queues looks
// and clicks in the order in which they will appear and then calls Kirn_Pick_Program, which uses
// them up. The result is a path without extension and a key: 2 or less after a choice, more than 2
// after a cancel. The name tables are filled from index 1.
class KirnPicker : public yv::test::KirnStartTest {
 protected:
  void programsIn(const std::string& folder, int count) const {
    for (int i = 1; i <= count; ++i) {
      char name[16];
      // Two digits keep the order of the names equal to the order of the numbers up to 99, so P31
      // is the thirty-first program of a sorted listing.
      std::snprintf(name, sizeof name, "P%02d.Y2X", i);
      writeFile(folder + "/" + name, "");
    }
  }
  // The buttons the next choice window shows, in the order of its controls.
  void lookAtChoices(std::vector<std::string>& texts) {
    // The look runs later, inside the picker's call, and adds to the caller's vector by reference.
    // The vector must live until then and is empty before. A look queued ahead of a click sees the
    // window which that click answers.
    yv::test::lookAtDialog([&texts](int row) {
      for (const auto& c : yv::test::controlsShown(row)) texts.push_back(c.text);
    });
  }
  static bool has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find_if(texts.begin(), texts.end(), [&text](const std::string& t) {
             // A part of the text is enough for a match, so a short name such as P3 would also be
             // found in P30.
             return t.find(text) != std::string::npos;
           }) != texts.end();
  }
};

TEST_F(KirnPicker, ShortNamesStopAtTheFirstDotOrAfterEightCharacters) {
  const struct {
    const char* listed;
    const char* shown;
  } cases[] = {{"A.B", "A       "}, {"LONGNAME12.Y2X", "LONGNAME"}, {"SUM.Y2X", "SUM     "},
               {"", "        "},    {"TWO.PART.Y2X", "TWO     "},   {"EIGHTCHR", "EIGHTCHR"}};
  std::vector<std::string> table = newNameTable(), choices = newChoiceList();
  int n = 0;
  for (const auto& c : cases) table[static_cast<std::size_t>(++n)] = c.listed;
  // Table entries 1 to 6 go to the choices from 3 on, so case i lands at i + 3 and the last one at
  // 8. Each choice is 8 characters wide: "A.B" becomes A and seven blanks, and LONGNAME12 loses
  // its last two characters.
  Kirn_Short_Names(table, choices, 1, 3, n);
  for (int i = 0; i < n; ++i)
    EXPECT_EQ(choices[static_cast<std::size_t>(i + 3)], cases[i].shown) << cases[i].listed;
  EXPECT_EQ(choices[1], "        ") << "entries before the first choice stay";
}

TEST_F(KirnPicker, AListingTakesTheMatchingNamesFromItsFirstIndexAndBlanksTheRest) {
  const std::string folder = work() + "/list";
  // Three of these five names are taken. NOTE.TXT has another extension, and .HIDDEN.Y2X is left
  // out for its leading dot although its extension fits.
  for (const char* f : {"B.Y2X", "A.Y2X", "NOTE.TXT", ".HIDDEN.Y2X", "AVERYLONGPROGRAMNAME1.Y2X"})
    writeFile(folder + "/" + f, "");
  std::filesystem::create_directories(folder + "/SUB");
  std::vector<std::string> table = newNameTable();
  table[1] = "KEPT";
  // Index 9 lies behind the last name, so its old text must become 20 blanks, while index 1 lies
  // before the first and must stay.
  table[9] = "STALE";
  int last = 0;
  Kirn_Read_Listing(folder, table, ".Y2X", 2, last);
  // Three names from index 2 on end at 2 + 3 - 1 = 4.
  ASSERT_EQ(last, 4);
  std::vector<std::string> got(table.begin() + 2, table.begin() + 5);
  // Sorted here so that the checks do not depend on the order in which the folder gives its names.
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got[0], "A.Y2X               ");
  EXPECT_EQ(got[1], "AVERYLONGPROGRAMNAME") << "cut to 20 characters";
  EXPECT_EQ(got[2], "B.Y2X               ");
  EXPECT_EQ(table[1], "KEPT");
  EXPECT_EQ(table[9], std::string(20, ' '));
  // The extension .DIR asks for sub-folders: SUB is listed although its name has no such ending,
  // and the files beside it are not.
  Kirn_Read_Listing(folder, table, ".DIR", 1, last);
  ASSERT_EQ(last, 1);
  EXPECT_EQ(table[1], "SUB                 ");
  Kirn_Read_Listing(work() + "/none", table, ".Y2X", 1, last);
  EXPECT_EQ(last, 0) << "an empty listing gives first - 1";
}

TEST_F(KirnPicker, AListingStopsAt120Names) {
  // Together 99 + 30 = 129 matching files, more than a listing takes. From first index 1, the last
  // index is also the number of names taken.
  programsIn(work() + "/many", 99);
  for (int i = 1; i <= 30; ++i) writeFile(work() + "/many/Q" + std::to_string(i) + ".Y2X", "");
  std::vector<std::string> table = newNameTable();
  int last = 0;
  Kirn_Read_Listing(work() + "/many", table, ".Y2X", 1, last);
  EXPECT_EQ(last, kListingLimit);
}

TEST_F(KirnPicker, ThirtyOneProgramsShowLastAndNextAndNextShowsTheThirtyFirst) {
  programsIn(work(), 31);
  std::vector<std::string> types, first, second;
  lookAtChoices(types);
  yv::test::chooseInDialog(1);  // USER
  lookAtChoices(first);
  // A full page has choices 1 to 30 for its programs, 31 for LAST and 32 for NEXT. The second page
  // counts from 1 again, so choice 1 there is P31.
  yv::test::chooseInDialog(32);  // NEXT
  lookAtChoices(second);
  yv::test::chooseInDialog(1);
  std::string name;
  int key = 0;
  Kirn_Pick_Program(name, key);
  EXPECT_LE(key, 2);
  EXPECT_EQ(name, yv::workDir() + "P31");
  EXPECT_TRUE(has(types, "USER"));
  EXPECT_TRUE(has(first, "P01"));
  EXPECT_TRUE(has(first, "P30"));
  EXPECT_FALSE(has(first, "P31"));
  EXPECT_TRUE(has(first, "\"LAST\""));
  EXPECT_TRUE(has(first, "\"NEXT\""));
  EXPECT_TRUE(has(second, "P31"));
  EXPECT_FALSE(has(second, "P01"));
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(KirnPicker, LastOnTheFirstPageAndNextOnTheLastStayOnTheirPage) {
  programsIn(work(), 31);
  yv::test::chooseInDialog(1);   // USER
  yv::test::chooseInDialog(31);  // LAST on the first page: ignored
  // Choice 2 still means P02, which shows that the click on LAST neither moved the page nor ended
  // the picker.
  yv::test::chooseInDialog(2);
  std::string name;
  int key = 0;
  Kirn_Pick_Program(name, key);
  EXPECT_EQ(name, yv::workDir() + "P02");
}

TEST_F(KirnPicker, ATypeIsASubFolderShownUpToItsDotAndItsProgramsAreSorted) {
  const std::string type = work() + "/kirn/TOOLS.X";
  // ZED is written first, yet choice 1 gives DRILL, so the order comes from sorting and not from
  // the writing.
  for (const char* f : {"ZED.Y2X", "DRILL.Y2X"}) writeFile(type + "/" + f, "");
  std::vector<std::string> types, programs;
  lookAtChoices(types);
  // USER holds choice 1, so the first sub-folder is choice 2. Its button drops the part after the
  // dot, but the path given back needs the whole folder name, TOOLS.X.
  yv::test::chooseInDialog(2);
  lookAtChoices(programs);
  yv::test::chooseInDialog(1);
  std::string name;
  int key = 0;
  Kirn_Pick_Program(name, key);
  EXPECT_EQ(name, yv::workDir() + "kirn\\TOOLS.X\\DRILL");
  EXPECT_TRUE(has(types, "TOOLS"));
  EXPECT_FALSE(has(types, "TOOLS.X"));
  ASSERT_GE(programs.size(), 2u);
  EXPECT_TRUE(has(programs, "ZED"));
}

TEST_F(KirnPicker, CancellingTheProgramsGoesBackToTheTypesAndCancellingThemEnds) {
  programsIn(work(), 2);
  yv::test::chooseInDialog(1);  // USER
  yv::test::chooseInDialog(0);  // the programs cancelled: the types again
  yv::test::chooseInDialog(0);  // the types cancelled
  // The name starts with a text so that the empty result must have been written by the cancelled
  // picker.
  std::string name = "old";
  int key = 0;
  Kirn_Pick_Program(name, key);
  EXPECT_GT(key, 2);
  EXPECT_EQ(name, "");
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

// A folder for writable files holds the types: the work folder's programs
// are listed once, not a second time as that folder's.
TEST_F(KirnPicker, WithAFolderForWritableFilesTheUsersProgramsShowOnce) {
  const std::string writable = work() + "/writable";
  std::filesystem::create_directories(writable);
  setSecondDirectory(writable.c_str(), static_cast<int>(writable.size()));
  writeFile(work() + "/ONLY.Y2X", "");
  std::vector<std::string> programs;
  yv::test::chooseInDialog(1);  // USER
  lookAtChoices(programs);
  yv::test::chooseInDialog(1);
  std::string name;
  int key = 0;
  Kirn_Pick_Program(name, key);
  EXPECT_EQ(name, yv::workDir() + "ONLY");
  // The buttons are counted because has() would be content with two of them.
  EXPECT_EQ(std::count_if(programs.begin(), programs.end(),
                          [](const std::string& t) { return t.find("ONLY") != std::string::npos; }),
            1);
}

}  // namespace
