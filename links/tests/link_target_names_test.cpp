// The names of link targets: the extension found (a program's first), the
// file looked for where links look, the drive of a run from a stick, and a
// picture target's frame, sound and text codes.
#include <gtest/gtest.h>

#include <string>

#include "base/fixed_text.h"
#include "base/host_path.h"
#include "base/startup_drive.h"
#include "links/link_targets.h"
#include "links/picture_target_name.h"
#include "links/tests/link_target_fixture.h"

namespace {

// The extension comes back in upper case in a field of five characters padded with blanks, and the
// position counts the dot from 1. In "A.B.C.TXT" the last dot is the sixth character, so 6; in
// "tool.exe a.b" the program's dot at 5 wins over the later one at 10. No extension gives five
// blanks and 0.
TEST(LinkTargetNames, TheExtensionIsAProgramsFirstElseTheLastDot) {
  const struct Case {
    const char* name;
    const char* extension;
    int position;
  } cases[] = {
      {"C:\\DOCS\\PLAN.PDF", ".PDF ", 13},
      {"plan.mpeg", ".MPEG", 5},
      {"C:\\TOOLS\\VIEW.EXE PLAN.TXT", ".EXE ", 14},  // a program wherever it stands
      {"tool.exe a.b", ".EXE ", 5},
      {"A.B.C.TXT", ".TXT ", 6},
      {"A.PDF", ".PDF ", 2},
      {".PDF", "     ", 0},   // shorter than 5 characters
      {".PDFX", "     ", 0},  // the dot is never the first character
      {"NOEXTENSION", "     ", 0},
      {"", "     ", 0},
  };
  for (const Case& c : cases) {
    std::string extension;
    // Starting from -1 shows that 0 is really written when no extension is found.
    int position = -1;
    Find_File_Extension(yv::fixedField(c.name, 256), extension, position);
    EXPECT_EQ(extension, c.extension) << c.name;
    EXPECT_EQ(position, c.position) << c.name;
  }
}

TEST(LinkTargetNames, APictureNamesItsFrameSoundAndText) {
  const struct Case {
    const char* name;
    const char* picture;
    const char* base;
    int frame, sound;
    bool text;
  } cases[] = {
      {"C:\\PICS\\HOUSE??5.JPG", "C:\\PICS\\HOUSE.JPG", "C:\\PICS\\HOUSE", 1, 1, false},
      {"C:\\PICS\\HOUSE?#2.JPG", "C:\\PICS\\HOUSE.JPG", "C:\\PICS\\HOUSE", 2, 0, true},
      {"HOUSE??3.JPEG", "HOUSE.JPEG", "HOUSE", 3, 0, false},
      {"HOUSE??X.JPG", "HOUSE??X.JPG", "HOUSE??X", 0, 0, false},  // no digit: no code
      {"HOUSE.JPG", "HOUSE.JPG", "HOUSE", 0, 0, false},
      {"P.JPG", "P.JPG", "P", 0, 0, false},
  };
  for (const Case& c : cases) {
    yv::link_targets::Picture_Name n;
    ASSERT_TRUE(yv::link_targets::pictureName(c.name, n)) << c.name;
    EXPECT_EQ(n.picture, c.picture) << c.name;
    EXPECT_EQ(n.base, c.base) << c.name;
    EXPECT_EQ(n.frame, c.frame) << c.name;
    EXPECT_EQ(n.sound, c.sound) << c.name;
    EXPECT_EQ(n.text, c.text) << c.name;
  }
  yv::link_targets::Picture_Name n;
  // A name without an extension and one with five letters after the dot are both turned down,
  // while the four of ".JPEG" above are accepted.
  EXPECT_FALSE(yv::link_targets::pictureName("HOUSE", n));
  EXPECT_FALSE(yv::link_targets::pictureName("HOUSE.JPGXX", n));
}

class LinkFileCheck : public linktest::Link_Target_Folders {};

TEST_F(LinkFileCheck, AFoundFileBecomesItsFullPathAMissingOneIsTold) {
  write("work/DOCS/PLAN.PDF", "%PDF");
  write("install/HELP.PDF", "%PDF");
  const struct Case {
    const char* name;
    std::string found;  // "" missing
  } cases[] = {
      {"DOCS\\PLAN.PDF", path("work/DOCS/PLAN.PDF")},
      {"HELP.PDF", path("install/HELP.PDF")},
      {"*HELP.PDF", path("install/HELP.PDF")},  // "*": the installation folder
      {"DOCS\\GONE.PDF", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    yv::resetPromptLine();
    std::string name = yv::fixedField(c.name, 256);
    int status = -1;
    // The name is both input and result, in a field that keeps its 256 characters whether or not
    // the file is found. A status of 1 or more means missing, 0 or less means found.
    Check_Link_File(name, status);
    EXPECT_EQ(name.size(), 256u);
    if (c.found.empty()) {
      EXPECT_GE(status, 1);
      EXPECT_TRUE(shown("File not found"));
      // The text is fixed to the one missing case, so another missing name in the table needs its
      // own expected text.
      EXPECT_TRUE(shown("GONE.PDF"));
      continue;
    }
    EXPECT_LE(status, 0);
    EXPECT_EQ(yv::hostFileName(yv::usedText(name)), c.found);
  }
}

TEST_F(LinkFileCheck, ARunFromAStickPutsItsDriveBeforeNamesWithoutOne) {
  // The drive is asked of the program, so the expected names hold wherever the test runs.
  const std::string drive = Startup_Drive();
  const struct Case {
    int writeOff, mode;
    const char* name;
    std::string result;
  } cases[] = {
      {1, 0, "\\DOCS\\A.PDF", drive + "\\DOCS\\A.PDF"},
      {1, 0, "DOCS\\A.PDF", drive + "\\DOCS\\A.PDF"},
      {1, 1, "DOCS\\A.PDF", "DOCS\\A.PDF"},  // mode 1 keeps a relative name
      {1, 1, "\\DOCS\\A.PDF", drive + "\\DOCS\\A.PDF"},
      {1, 0, "D:\\A.PDF", "D:\\A.PDF"},
      {1, 0, "\"Q\\A.PDF\"", "\"Q\\A.PDF\""},
      {0, 0, "DOCS\\A.PDF", "DOCS\\A.PDF"},  // settings written back: unchanged
  };
  for (const Case& c : cases) {
    // A 1 here stands for the run from a stick. If the drive were E:, mode 0 would turn
    // "DOCS\A.PDF" into "E:\DOCS\A.PDF", adding the backslash as well. A name that has a drive or
    // begins with a quote stays as it is.
    Config.Ini_Write_Off = c.writeOff;
    std::string name = yv::fixedField(c.name, 256);
    Add_Startup_Drive(c.mode, name);
    EXPECT_EQ(yv::usedText(name), c.result) << c.name << " mode " << c.mode;
  }
}

}  // namespace
