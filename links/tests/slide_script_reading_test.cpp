// Slide-show scripts as the player reads them: lines found in the known
// folders and read from the file, hostile files ended with a message and
// never a hang, the kinds of lines, and the start labels by name and by
// count.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "links/slide_show_script.h"
#include "links/tests/link_target_fixture.h"

using namespace yv::slide_script;

namespace {

// Script files are written into the fixture's folders and read back through Slide_Script_File,
// whose open, next and rewind report by a status and by messages that shown() looks up. readFile
// and readAll turn a whole script into a list of lines plus the status that ended it, so a test
// can compare both. The line classifier and the label splitter are checked on plain strings,
// without a file. SlideScriptStart then joins the parts: split the name, open the file, classify
// each line, and skip to the label at the first start line.
class SlideScriptReading : public linktest::Link_Target_Folders {
 protected:
  // Every line the script gives until it ends; status: how it ended.
  static std::vector<std::string> readAll(Slide_Script_File& script, int& status) {
    std::vector<std::string> lines;
    std::string line;
    // The bound turns a reader that never ends into a failed comparison instead of a hanging test.
    for (int n = 0; n < 100000; ++n) {
      script.next(line, status);
      // The status is tested before the line is kept, so whatever text comes with an end or an
      // error is not counted as a line.
      if (status != kLineRead) break;
      lines.push_back(line);
    }
    return lines;
  }
  std::vector<std::string> readFile(const std::string& text, int& status) {
    write("work/YSH_TEST.TXT", text);
    Slide_Script_File script;
    // Starting at 1 makes the check for 0 prove that open set the status itself.
    int opened = 1;
    script.open("YSH_TEST.TXT", opened);
    EXPECT_EQ(opened, 0);
    return readAll(script, status);
  }
};

TEST_F(SlideScriptReading, LinesComeWithoutTheirEndsCutAt256Characters) {
  // 300 characters are 44 more than a line keeps; the rest must be dropped, not handed out as a
  // second line.
  const std::string long300(300, 'A');
  const struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"line feeds", "ONE\nTWO\n", {"ONE", "TWO"}},
      {"carriage returns and line feeds", "ONE\r\nTWO\r\n\r\n", {"ONE", "TWO", ""}},
      {"no end on the last line", "ONE\nTWO", {"ONE", "TWO"}},
      {"empty file", "", {}},
      {"a long line cut, the next one whole",
       long300 + "\nNEXT\n",
       {std::string(256, 'A'), "NEXT"}},
      {"a return just past the kept characters",
       std::string(256, 'B') + "\r\n",
       {std::string(256, 'B')}},
      {"end-of-file marks stay for the line checks", "\x1a\nA\x1a\n", {"\x1a", "A\x1a"}},
      {"other control characters pass", "A\tB\x01\n", {"A\tB\x01"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int status = kLineRead;
    EXPECT_EQ(readFile(c.text, status), c.lines);
    EXPECT_EQ(status, kEndOfScript);
    // An ordinary end, even that of an empty file, must not be reported to the user as a read
    // error.
    EXPECT_FALSE(shown("cannot be read"));
  }
}

TEST_F(SlideScriptReading, AHugeLineWithoutEndIsReadToItsEnd) {
  // Several blocks of the reader without a line end, then one more line.
  std::string text(5 * 1024 * 1024, 'X');
  // The line feed here ends the huge line; LAST itself has no end and still counts as a line.
  text += "\nLAST";
  int status = kLineRead;
  const std::vector<std::string> lines = readFile(text, status);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(256, 'X'));
  EXPECT_EQ(lines[1], "LAST");
  EXPECT_EQ(status, kEndOfScript);
}

TEST_F(SlideScriptReading, BinaryContentEndsTheScriptThereWithItsName) {
  // The texts with a NUL inside need their length given, because a string built from a plain
  // literal would stop at the NUL. In the second case the NUL is character 14 of 22: two lines
  // come out, and neither the damaged line nor E.JPG follows. In the third it is character 301, so
  // the part of a line beyond the 256 kept characters is checked as well.
  const struct Case {
    const char* what;
    std::string text;
    std::size_t linesBefore;
  } cases[] = {
      {"a NUL on the first line", std::string("\0\x01\x02\xff", 4), 0},
      {"a NUL after two good lines", std::string("A.JPG\nB.JPG\nC\0D\nE.JPG\n", 22), 2},
      {"a NUL past the kept characters", std::string(300, 'A') + std::string(1, '\0') + "\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reset for each case, since the messages looked up below must come from this case's script.
    yv::resetPromptLine();
    write("work/YSH_BIN.TXT", c.text);
    Slide_Script_File script;
    int opened = 1;
    script.open("YSH_BIN.TXT", opened);
    ASSERT_EQ(opened, 0);
    int status = kLineRead;
    EXPECT_EQ(readAll(script, status).size(), c.linesBefore);
    EXPECT_EQ(status, kReadError);
    EXPECT_TRUE(script.failed());
    EXPECT_TRUE(shown("The slide-show script cannot be read further; the show ends:"));
    EXPECT_TRUE(shown("YSH_BIN.TXT"));
    // The error stays, also after a rewind: a "~~REWIND" cannot loop on it.
    script.rewind();
    std::string line;
    script.next(line, status);
    EXPECT_EQ(status, kReadError);
  }
}

TEST_F(SlideScriptReading, AFailingReadIsAReadErrorNamingTheFile) {
  // A regular file whose first read fails (the process's memory at 0).
  if (!std::filesystem::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc";
  Slide_Script_File script;
  int opened = 1;
  script.open("/proc/self/mem", opened);
  ASSERT_EQ(opened, 0);
  // Filled beforehand so that the check for an empty line shows that a failed read clears it.
  std::string line = "left";
  int status = kLineRead;
  script.next(line, status);
  EXPECT_EQ(status, kReadError);
  EXPECT_EQ(line, "");
  EXPECT_TRUE(shown("The slide-show script cannot be read further; the show ends:"));
  // The message gives the name in capitals, though the script was opened with small letters.
  EXPECT_TRUE(shown("/PROC/SELF/MEM"));
}

TEST_F(SlideScriptReading, AScriptThatCannotBeOpenedIsNamed) {
  std::filesystem::create_directories(path("work/YSH_DIR.TXT"));
  for (const char* name : {"YSH_MISSING.TXT", "YSH_DIR.TXT", ""}) {
    SCOPED_TRACE(name);
    yv::resetPromptLine();
    Slide_Script_File script;
    // Here 0 would mean success, so the status starts there and open has to change it.
    int status = 0;
    script.open(name, status);
    EXPECT_NE(status, 0);
    EXPECT_FALSE(script.isOpen());
    EXPECT_TRUE(shown("The slide-show script cannot be opened; the show does not start:"));
    EXPECT_TRUE(shown(name));
    std::string line;
    // Reading a script that is not open is an ordinary end and not a read error, so a reading loop
    // simply stops.
    script.next(line, status);
    EXPECT_EQ(status, kEndOfScript) << "nothing to read";
  }
}

TEST_F(SlideScriptReading, AScriptNamedByItsPathIsReadAndRewound) {
  write("elsewhere/SHOWS/YSH_TRIP.TXT", "ONE\nTWO\n");
  Slide_Script_File script;
  int status = 1;
  script.open(path("elsewhere/SHOWS/YSH_TRIP.TXT"), status);
  ASSERT_EQ(status, 0);
  EXPECT_TRUE(script.isOpen());
  std::string line;
  script.next(line, status);
  EXPECT_EQ(line, "ONE");
  // Rewound after one of two lines: the next read must give ONE again and not go on with TWO.
  script.rewind();
  EXPECT_EQ(readAll(script, status), (std::vector<std::string>{"ONE", "TWO"}));
  script.rewind();
  script.next(line, status);
  EXPECT_EQ(line, "ONE") << "rewound again after the end";
  script.close();
  EXPECT_FALSE(script.isOpen());
}

TEST(SlideScriptLines, EachLineIsTakenForWhatItIs) {
  const struct Case {
    std::string line;
    // The skipping flag is passed in and changed by the classifier: a skip line sets it to 1, a
    // no-skip line clears it. While it is 1, steps, directives and rewinds are passed over, but a
    // start label is still recognised and leaves the flag alone.
    int skippingBefore;
    Line_Kind kind;
    int skippingAfter;
    // The line as the classifier rewrites it, in capitals and without trailing blanks; an empty
    // entry means the text is not compared. A leading blank is kept and matters: " ~~TI=5" is a
    // step, not a directive.
    std::string after;
  } cases[] = {
      {"\x1a~~TI=5", 0, Line_Kind::Passed, 0, ""},
      {"##START", 0, Line_Kind::StartLabel, 0, "##START"},
      {"##START", 1, Line_Kind::StartLabel, 1, "##START"},
      {"##start", 0, Line_Kind::Passed, 0, ""},  // a comment: capitals only
      {"", 0, Line_Kind::Passed, 0, ""},
      {"   \t ", 0, Line_Kind::Passed, 0, ""},
      {"# trip.jpg", 0, Line_Kind::Passed, 0, ""},
      {"##PART2", 0, Line_Kind::Passed, 0, ""},
      {"~~skip", 0, Line_Kind::Skip, 1, "~~SKIP"},
      {"pics\\a.jpg", 1, Line_Kind::Passed, 1, ""},
      {"~~TI=5", 1, Line_Kind::Passed, 1, ""},
      {"~~REWIND", 1, Line_Kind::Passed, 1, ""},
      {"~~noskip", 1, Line_Kind::NoSkip, 0, "~~NOSKIP"},
      {"~~NOSKIP", 0, Line_Kind::NoSkip, 0, "~~NOSKIP"},
      {"~~rewind  ", 0, Line_Kind::Rewind, 0, "~~REWIND"},
      {"~~ti=250", 0, Line_Kind::Directive, 0, "~~TI=250"},
      {"~~RANDOM_END", 0, Line_Kind::Directive, 0, "~~RANDOM_END"},
      {"pics\\a.jpg   ", 0, Line_Kind::Step, 0, "PICS\\A.JPG"},
      {" ~~TI=5", 0, Line_Kind::Step, 0, " ~~TI=5"},
      {"plans|ground", 0, Line_Kind::Step, 0, "PLANS|GROUND"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A copy, because the classifier changes the line it is given.
    std::string line = c.line;
    int skipping = c.skippingBefore;
    EXPECT_EQ(Classify_Script_Line(line, skipping), c.kind);
    EXPECT_EQ(skipping, c.skippingAfter);
    if (!c.after.empty()) { EXPECT_EQ(line, c.after); }
  }
}

TEST(SlideScriptLabels, ALabelBetweenTheHashesAndTheExtensionIsTakenOff) {
  const struct Case {
    const char* name;
    const char* file;
    // The label comes back in capitals and cut to 20 characters, so the alphabet ends at T. Hashes
    // in a folder name do not start a label, and of three hashes in a row the first stays with the
    // file name.
    const char* label;
    // The count is the label's number, or 0 when it is not a number. As "##0" also gives 0, only
    // hasLabel tells whether there was a label.
    int count, hasLabel;
  } cases[] = {
      {"YSH_TRIP##PART2.TXT", "YSH_TRIP.TXT", "PART2", 0, 1},
      {"C:\\SHOWS\\YSH_TRIP##part2.txt", "C:\\SHOWS\\YSH_TRIP.txt", "PART2", 0, 1},
      {"YSH_TRIP##3.TXT", "YSH_TRIP.TXT", "3", 3, 1},
      {"YSH###12.TXT", "YSH#.TXT", "12", 12, 1},
      {"YSH_TRIP##0.TXT", "YSH_TRIP.TXT", "0", 0, 1},
      {"YSH_TRIP##ABCDEFGHIJKLMNOPQRSTUVWXYZ.TXT", "YSH_TRIP.TXT", "ABCDEFGHIJKLMNOPQRST", 0, 1},
      {"YSH_TRIP.TXT", "YSH_TRIP.TXT", "", 0, 0},
      {"YSH_TRIP##.TXT", "YSH_TRIP##.TXT", "", 0, 0},
      {"C:\\A##B\\YSH_TRIP.TXT", "C:\\A##B\\YSH_TRIP.TXT", "", 0, 0},
      {"##", "##", "", 0, 0},
      {"", "", "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = "x", label = "x";
    // Values the splitter would not give, so an output it leaves unset fails the checks, also for
    // names without a label.
    int count = -5, hasLabel = -5;
    // Every name gets trailing blanks, which must not end up in the file name or the label.
    Split_Start_Label(std::string(c.name) + "   ", file, label, count, hasLabel);
    EXPECT_EQ(file, c.file);
    EXPECT_EQ(label, c.label);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(hasLabel, c.hasLabel);
  }
}

// Starting a labelled script as the player does: lines before the first
// "##START" play; there it skips to the label, and reads on after it.
class SlideScriptStart : public SlideScriptReading {
 protected:
  // Returns the steps played. found stays -1 when no label was looked for, and becomes 1 or 0 once
  // a search succeeded or failed.
  std::vector<std::string> play(const std::string& name, int& found) {
    std::string file, label;
    int count = 0, hasLabel = 0;
    Split_Start_Label(name, file, label, count, hasLabel);
    Slide_Script_File script;
    int status = 1;
    script.open(file, status);
    EXPECT_EQ(status, 0);
    std::vector<std::string> played;
    std::string line;
    int skipping = 0;
    found = -1;
    for (int n = 0; n < 1000; ++n) {
      script.next(line, status);
      if (status != kLineRead) break;
      const Line_Kind kind = Classify_Script_Line(line, skipping);
      // Without a label in the name the start line is just passed, and the script plays from top
      // to bottom.
      if (kind == Line_Kind::StartLabel && hasLabel != 0) {
        // The search moves the script's own reading position, so the loop's next read continues
        // behind the place found.
        Skip_To_Start_Label(script, label, count, found);
        // A label that is not found ends the show; the steps before the start line have been
        // played by then.
        if (found == 0) break;
      } else if (kind == Line_Kind::Step) {
        played.push_back(line);
      }
    }
    return played;
  }
};

TEST_F(SlideScriptStart, TheLabelIsFoundByNameOrByCount) {
  // The label lines differ in case on purpose: "##part3" is found although the splitter gives
  // PART3. Once playing has resumed, later label lines are passed like comments. Count 1 means the
  // first line after the start line, so nothing is left out, while count 40 runs past the end and
  // finds nothing.
  write("work/YSH_TRIP.TXT",
        "INTRO.JPG\n##START\nA.JPG\n\x1a\n# a comment\n##PART2\nB.JPG\n##part3\nC.JPG\n");
  const struct Case {
    const char* name;
    int found;
    std::vector<std::string> played;
  } cases[] = {
      {"YSH_TRIP##PART2.TXT", 1, {"INTRO.JPG", "B.JPG", "C.JPG"}},
      {"YSH_TRIP##part3.TXT", 1, {"INTRO.JPG", "C.JPG"}},
      {"YSH_TRIP##1.TXT", 1, {"INTRO.JPG", "A.JPG", "B.JPG", "C.JPG"}},
      // Two lines on: A.JPG, the mark passed over uncounted, the comment.
      {"YSH_TRIP##3.TXT", 1, {"INTRO.JPG", "B.JPG", "C.JPG"}},
      {"YSH_TRIP##NONE.TXT", 0, {"INTRO.JPG"}},
      {"YSH_TRIP##40.TXT", 0, {"INTRO.JPG"}},
      {"YSH_TRIP.TXT", -1, {"INTRO.JPG", "A.JPG", "B.JPG", "C.JPG"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int found = -1;
    EXPECT_EQ(play(c.name, found), c.played);
    EXPECT_EQ(found, c.found);
  }
}

TEST_F(SlideScriptStart, AReadErrorWhileLookingForTheLabelIsKept) {
  // The NUL stands between the start line and the label, so the search meets the error before it
  // can reach PART2.
  write("work/YSH_BAD.TXT", std::string("##START\nA.JPG\n\0\n##PART2\n", 25));
  Slide_Script_File script;
  int status = 1;
  script.open("YSH_BAD.TXT", status);
  std::string line;
  // Takes the start line off first, as play does, since the search begins with the line after it.
  script.next(line, status);
  int found = 1;
  Skip_To_Start_Label(script, "PART2", 0, found);
  EXPECT_EQ(found, 0);
  // found is 0 for a missing label too; only failed() tells the two apart.
  EXPECT_TRUE(script.failed()) << "the player ends the show rather than rewinding";
}

}  // namespace
