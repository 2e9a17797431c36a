// The table of file associations (ASSOCIAT.YVA): an extension nobody knows
// is asked for once and then kept and used; a full table keeps its entries
// and its file; a damaged file is named and keeps what read before the
// fault; the desktop's opener stands for a type the desktop knows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "gui/dialog_script.h"
#include "gui/message_boxes.h"
#include "links/association_file.h"
#include "links/link_target_records.h"
#include "links/link_targets.h"
#include "links/tests/link_target_fixture.h"

namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

// Runs the reading, use and removal of associations in temporary folders and compares the table in
// memory, the bytes of ASSOCIAT.YVA and the recorded runs of the test program zview. Opening a
// file of an unregistered extension asks a question, so a test queues the dialog's answer before
// the call. The extension .ZZQ serves as the one that neither the table nor the desktop knows.
class FileAssociations : public linktest::Link_Target_Folders {
 protected:
  void SetUp() override {
    Link_Target_Folders::SetUp();
    write("work/DOCS/DATA.ZZQ", "data");
    addProgram("install/zview");
  }
  // One entry as the file holds it: the extension padded to 5 characters, then the program padded
  // to 256, each on its own line. Whole files are compared with it, so both widths must match the
  // writer's.
  static std::string entry(const std::string& extension, const std::string& program) {
    return yv::fixedField(extension, 5) + "\n" + yv::fixedField(program, 256) + "\n";
  }
};

TEST_F(FileAssociations, AnUnknownExtensionIsAskedOnceThenKeptAndUsed) {
  Read_Associations();
  yv::test::answerInDialog(path("install/zview"));
  Open_Link_File("DOCS\\DATA.ZZQ");
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_TRUE(shown("No program is registered for the extension:"));
  // The count is written right-aligned in 12 columns, and the answer zview is kept as ZVIEW.EXE;
  // the second opening shows that this name still starts zview.
  EXPECT_EQ(read("work/ASSOCIAT.YVA"), "           1\n" + entry(".ZZQ", path("install/ZVIEW.EXE")));
  // Started again from the next run's table, without a question.
  Read_Associations();
  {
    yv::test::Unanswered_Questions nobody;
    Open_Link_File("DOCS\\DATA.ZZQ");
    EXPECT_EQ(nobody.count(), 0);
  }
  const std::vector<Args> runs = [&] {
    // Both starts are waited for, at most ten seconds in all.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::vector<Args> seen = runsOf("install/zview");
    // The started programs may record their runs after Open_Link_File has returned. The time limit
    // turns a missing start into a failed comparison instead of a hang.
    while (seen.size() < 2 && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      seen = runsOf("install/zview");
    }
    return seen;
  }();
  EXPECT_EQ(runs, std::vector<Args>(2, Args{path("work/DOCS/DATA.ZZQ")}));
}

TEST_F(FileAssociations, ACancelledQuestionOpensAndKeepsNothing) {
  Read_Associations();
  yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
  Open_Link_File("DOCS\\DATA.ZZQ");
  EXPECT_EQ(Association_Table.count, 0);
  EXPECT_FALSE(fs::exists(path("work/ASSOCIAT.YVA")));
  EXPECT_FALSE(fs::exists(path("install/zview.args")));
}

TEST_F(FileAssociations, AThirtyFirstAssociationIsUsedOnceAndTheTableAndFileStay) {
  // The count has no padding here, unlike in a file the program writes, so the comparison at the
  // end also catches a rewrite with the same entries.
  std::string text = "30\n";
  for (int i = 0; i < 30; ++i) text += entry(".X" + std::to_string(10 + i), "/bin/true");
  write("work/ASSOCIAT.YVA", text);
  Read_Associations();
  ASSERT_EQ(Association_Table.count, 30);
  yv::test::answerInDialog(path("install/zview"));
  Open_Link_File("DOCS\\DATA.ZZQ");
  EXPECT_TRUE(shown("The table of file associations is full (30 entries); not kept for:"));
  EXPECT_EQ(Association_Table.count, 30);
  EXPECT_EQ(read("work/ASSOCIAT.YVA"), text);
  EXPECT_EQ(runsOf("install/zview"), std::vector<Args>({{path("work/DOCS/DATA.ZZQ")}}));
}

TEST_F(FileAssociations, RemovingAnEntryMovesTheOthersDownAndRewritesTheFile) {
  write("work/ASSOCIAT.YVA", "3\n" + entry(".A", "a") + entry(".B", "b") + entry(".C", "c"));
  Read_Associations();
  Remove_Association(".B");
  EXPECT_EQ(read("work/ASSOCIAT.YVA"), "           2\n" + entry(".A", "a") + entry(".C", "c"));
  Remove_Association(".Q");  // not in the table: nothing changes
  EXPECT_EQ(Association_Table.count, 2);
  // Nothing is written while settings are not written back.
  Config.Ini_Write_Off = 1;
  // Memory and file part here: the table drops to one entry while the file still holds two.
  Remove_Association(".A");
  EXPECT_EQ(Association_Table.count, 1);
  EXPECT_EQ(read("work/ASSOCIAT.YVA"), "           2\n" + entry(".A", "a") + entry(".C", "c"));
}

TEST_F(FileAssociations, ADamagedFileIsNamedAndKeepsTheEntriesReadBeforeTheFault) {
  const std::string two = entry(".A", "a") + entry(".B", "b");
  // Complete entries before the fault are kept, whatever the count claims: 3 or 31 counted with
  // two present keeps 2. An unreadable count keeps none. Unpadded fields and carriage returns are
  // no damage.
  const struct Case {
    const char* what;
    std::string text;
    int kept;
    bool damaged;
  } cases[] = {
      {"whole", "2\n" + two, 2, false},
      {"windows line ends", "1\r\n.A   \r\na\r\n", 1, false},
      {"empty", "", 0, true},
      {"count not a number", "two\n" + two, 0, true},
      {"negative count", "-4\n" + two, 0, true},
      {"count with more after it", "2 x\n" + two, 0, true},
      {"fewer entries than counted", "3\n" + two, 2, true},
      {"an entry without its program", "2\n" + entry(".A", "a") + ".B   \n", 1, true},
      {"more than 30", "31\n" + two, 2, true},
      {"binary", std::string("2\n.A\0\x01\xff\n", 9) + two, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the previous case's message, which could otherwise be taken for this one's.
    yv::resetPromptLine();
    write("work/ASSOCIAT.YVA", c.text);
    Read_Associations();
    EXPECT_EQ(Association_Table.count, c.kept);
    EXPECT_EQ(shown("File associations damaged"), c.damaged);
    if (c.damaged) { EXPECT_TRUE(shown("ASSOCIAT.YVA")); }
  }
}

TEST_F(FileAssociations, TheDesktopsOpenerStandsForATypeTheDesktopKnows) {
  // A program of "0" means that none is known, as for .ZZQ and a blank extension. The letter case
  // of the extension makes no difference.
  const struct Case {
    const char* extension;
    const char* program;
  } cases[] = {{".PDF ", "xdg-open"},
               {".pdf ", "xdg-open"},
               {".HTM ", "xdg-open"},
               {".ZZQ ", "0"},
               {"     ", "0"}};
  for (const Case& c : cases) {
    std::string program;
    Registered_Program(c.extension, program);
    EXPECT_EQ(program, c.program) << c.extension;
  }
}

}  // namespace
