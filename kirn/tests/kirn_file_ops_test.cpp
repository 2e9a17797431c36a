// Opcodes 89-99 of programs: their stack effects and what they do to files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/tracing.h"
#include "base/text_window.h"
#include "kirn/kirn_files.h"
#include "kirn/program_loader.h"
#include "kirn/tests/kirn_file_ops_fixture.h"

namespace kirntest {
namespace {

using FileOps = KirnFileOpsTest;

// Opcode 92 pops its integer and 93 leaves its real, while both pop the format values above it.
// The text is a blank followed by the formatted number: 42 in width 5 gives six characters, and
// 3.14159 in width 8 with 3 decimals gives nine.
TEST_F(FileOps, AppendsPopTheirOperands) {
  const struct {
    const char* what;
    void (*pushes)();
    // The operand counts the format values pushed above the number: 0 for none, 1 for a width, 2
    // for a width and decimals.
    int op, operand, depthAfter;
    std::string line;
  } cases[] = {
      {"92 plain", [] { pushInt(42); }, 92, 0, 0, " 42"},
      {"92 with a width", [] { pushInt(42), pushInt(5); }, 92, 1, 0, "    42"},
      {"93 plain, the real stays", [] { pushReal(1.5); }, 93, 0, 1, " 1.500000"},
      {"93 with a width", [] { pushReal(1.5), pushInt(9); }, 93, 1, 1, "  1.500000"},
      // The width and decimals lie above the real: popped, the real stays.
      {"93 with width and decimals", [] { pushReal(3.14159), pushInt(8), pushInt(3); }, 93, 2, 1,
       "    3.142"},
  };
  for (const auto& c : cases) {
    // The stack is put back because 93 leaves its real there, which would spoil the next depth.
    Kirn_Machine.sp = kStackBase;
    c.pushes();
    run(c.op, c.operand);
    EXPECT_EQ(depth(), c.depthAfter) << c.what;
    EXPECT_EQ(internalLine(), c.line) << c.what;
  }
}

TEST_F(FileOps, RealAppendLeavesTheRealOnTop) {
  pushReal(3.14159);
  pushInt(8);
  pushInt(3);
  run(93, 2);
  EXPECT_EQ(depth(), 1);
  // Rounding to three decimals touches only the text; the real on the stack keeps all its digits.
  EXPECT_DOUBLE_EQ(topReal(), 3.14159);
}

TEST_F(FileOps, WriteLineGoesToTheCurrentFile) {
  const int n = openCurrent("OUT.TXT", 1);
  pushInt(7);
  run(92);
  // 95 ends the line and writes it to the current file; it takes nothing from the stack.
  run(95);
  EXPECT_EQ(depth(), 0);
  // 91 pops the file number and closes that file. The contents are read only afterwards, when no
  // output can still wait in a buffer.
  pushInt(n);
  run(91);
  EXPECT_EQ(depth(), 0);
  EXPECT_EQ(Kirn_Files.table[n].handle, nullptr);
  EXPECT_EQ(read("OUT.TXT"), " 7\n");
}

// With no file current, 95 sends the line to the text window in mode 0, to the viewer window in
// mode 1 and to both in mode 2. Mode 7 behaves like mode 0.
TEST_F(FileOps, TheInternalLineGoesByTheOutputMode) {
  const struct {
    int mode;
    bool messageLine, traceWindow;
  } cases[] = {{0, true, false}, {1, false, true}, {2, true, true}, {7, true, false}};
  int serial = 0;
  for (const auto& c : cases) {
    Kirn_Files.outputMode = c.mode;
    // A new text for every case, so that a line left in the window by the case before is not taken
    // for this one.
    const std::string text = "LINE" + std::to_string(++serial);
    const auto sentBefore = viewerWindowSent().size();
    Kirn_Append_Text(text, 0, 0);
    run(95);
    const auto& lines = yv::textWindowLines();
    const bool shown = !lines.empty() && lines.back().find(text) != std::string::npos;
    EXPECT_EQ(shown, c.messageLine) << "mode " << c.mode;
    const auto& sent = viewerWindowSent();
    EXPECT_EQ(sent.size() > sentBefore && sent.back() == text, c.traceWindow) << "mode " << c.mode;
  }
}

TEST_F(FileOps, NumericFieldsUpdateTheVariable) {
  // The three fields are read in turn by 96, 97 and 96 again; the reader keeps its place in the
  // line between opcodes.
  write("IN.TXT", "12,2.5,x\n");
  openCurrent("IN.TXT");
  run(99);
  ASSERT_EQ(topInt(), 1);
  Kirn_Machine.sp = kStackBase;
  constexpr int kIntVar = 3, kRealVar = 4;
  // No field holds -1, so a variable that was not written shows.
  Put_Cell_Int(kIntVar, -1);
  Put_Cell_Real(kRealVar, -1.0);
  // 96 without a width: the address stays and becomes the status.
  pushInt(kIntVar);
  run(96);
  EXPECT_EQ(depth(), 1);
  EXPECT_EQ(topInt(), 1);
  EXPECT_EQ(Get_Cell_Int(kIntVar), 12);
  // 97 with a width popped.
  Kirn_Machine.sp = kStackBase;
  pushInt(kRealVar);
  pushInt(512);
  run(97, 1);
  EXPECT_EQ(depth(), 1);
  EXPECT_EQ(topInt(), 1);
  EXPECT_DOUBLE_EQ(Get_Cell_Real(kRealVar), 2.5);
  // No integer at "x": status 0 and the variable keeps its value.
  Kirn_Machine.sp = kStackBase;
  pushInt(kIntVar);
  run(96);
  EXPECT_EQ(topInt(), 0);
  EXPECT_EQ(Get_Cell_Int(kIntVar), 12);
}

// Two reads push two statuses side by side: 1 for the line, then 0 at the end of the file.
TEST_F(FileOps, LineReadPushesItsStatus) {
  write("IN.TXT", "only\n");
  openCurrent("IN.TXT");
  run(99);
  run(99);
  EXPECT_EQ(depth(), 2);
  EXPECT_EQ(Get_Cell_Int(kStackBase + 1), 1);
  EXPECT_EQ(Get_Cell_Int(kStackBase + 2), 0);
}

// A new string of the slot's pool: its number.
int poolString(const std::string& text) {
  // The text goes into the pool with a closing NUL, and poolText cuts at the first NUL it finds.
  std::string buffer = text + '\0';
  return Kirn_Put_String(buffer);
}
std::string poolText(int n) {
  std::string buffer;
  int length = 0;
  Kirn_Get_String(n, buffer, 512, length);
  return buffer.substr(0, buffer.find('\0'));
}

constexpr int kFileVar = 2;  // the program's file-number variable

// The name's string number is pushed first, then the cell number of the file variable. Opcode 89
// takes both and leaves one status, hence depth 1.
TEST_F(FileOps, OpeningForReadingSetsTheVariableOnlyWhenItOpens) {
  write("IN.TXT", "x\n");
  std::filesystem::create_directories(workFolder());
  std::ofstream(workFolder() + "WORKIN.TXT") << "y\n";
  const struct {
    std::string name;
    int status;
  } cases[] = {
      {path("IN.TXT"), 1},
      {"WORKIN.TXT", 1},  // a relative name is found in the work folder
      {path("MISSING.TXT"), 0},
      {"MISSING.TXT", 0},
      {std::string(300, 'N'), 0},  // too long to pass on: never cut
      {"", 0},
  };
  for (const auto& c : cases) {
    Kirn_Machine.sp = kStackBase;
    // The -5 must survive a failed open; after a good one the cell holds the file's index in the
    // table.
    Put_Cell_Int(kFileVar, -5);
    pushInt(poolString(c.name));
    pushInt(kFileVar);
    run(89);
    EXPECT_EQ(depth(), 1) << c.name;
    EXPECT_EQ(topInt(), c.status) << c.name;
    if (c.status == 0) { EXPECT_EQ(Get_Cell_Int(kFileVar), -5) << c.name; }
    if (c.status == 1) {
      EXPECT_EQ(Kirn_Files.table[Get_Cell_Int(kFileVar)].handle != nullptr, true) << c.name;
      Kirn_Close_File(Get_Cell_Int(kFileVar));
    }
  }
}

TEST_F(FileOps, OpeningForWritingMakesTheFoldersInTheWorkFolder) {
  Put_Cell_Int(kFileVar, -5);
  // Backslashes separate folders here, and neither RESULTS nor DAY1 is made by the test
  // beforehand.
  pushInt(poolString("RESULTS\\DAY1\\OUT.TXT"));
  pushInt(kFileVar);
  run(90);
  ASSERT_EQ(topInt(), 1);
  const int n = Get_Cell_Int(kFileVar);
  EXPECT_EQ(n, 199);
  // The file is made current so that 94 and 95 write to it and not to the internal line.
  Kirn_Select_File(n);
  pushInt(poolString("written"));
  run(94);
  // 94 without a width pops its string; the one cell left is the status of the open.
  EXPECT_EQ(depth(), 1);
  run(95);
  Kirn_Close_File(n);
  EXPECT_EQ(readHost(workFolder() + "RESULTS/DAY1/OUT.TXT"), "written\n");
}

TEST_F(FileOps, TextAppendWithAWidth) {
  pushInt(poolString("AB"));
  pushInt(6);
  run(94, 1);
  EXPECT_EQ(depth(), 0);
  // The width counts the whole text, four blanks and AB; unlike 92 and 93, no further blank is put
  // in front.
  EXPECT_EQ(internalLine(), "    AB");
}

// 98 after 99 reads raw; later fields are quoted; an empty field gives the
// status of the line read before it, or 0.
TEST_F(FileOps, TextFieldsAfterALineRead) {
  write("IN.TXT", "\"raw\" \"q\"\n\n");
  openCurrent("IN.TXT");
  constexpr int kTextVar = 3;
  const struct {
    int op;
    std::string text;  // for 98: the field read
    int top;
  } steps[] = {
      {99, "", 1}, {98, "\"raw\" \"q\"", 1},  // raw: the whole line, quotes kept
      {98, "", 0},                            // the line is used up, no 99 since
      {99, "", 1},                            // the empty line
      {98, "", 1},                            // empty, but the line read gave 1
      {99, "", 0},                            // the end of the file
      {98, "", 0},
  };
  for (const auto& s : steps) {
    // The stack is emptied before every step and 98 finds only its variable's cell number there,
    // so the status it gives for an empty field must come from what the reader remembers of the
    // last 99.
    Kirn_Machine.sp = kStackBase;
    if (s.op == 98) {
      pushInt(kTextVar);
      run(98);
      EXPECT_EQ(poolText(Get_Cell_Int(kTextVar)), s.text);
    } else {
      run(99);
    }
    EXPECT_EQ(depth(), 1);
    EXPECT_EQ(topInt(), s.top) << "opcode " << s.op << " " << s.text;
  }
  // The last 98 leaves the raw mark cleared, so nothing carries over to a later field.
  EXPECT_EQ(Kirn_Get_Raw_Read(), 0);
}

TEST_F(FileOps, QuotedFieldsWhenNoLineReadCameBefore) {
  write("IN.TXT", "\"A B\",\"C\"\n");
  openCurrent("IN.TXT");
  int status = 0;
  // The line is fetched by the function itself and not by opcode 99, so 98 does not read raw: it
  // splits at the comma and takes the quotes off.
  Kirn_Next_Line(status);
  constexpr int kTextVar = 3;
  for (const char* expected : {"A B", "C"}) {
    Kirn_Machine.sp = kStackBase;
    pushInt(kTextVar);
    pushInt(10);
    run(98, 1);
    EXPECT_EQ(topInt(), 1);
    EXPECT_EQ(poolText(Get_Cell_Int(kTextVar)), expected);
  }
}

// Opcode 180 finds the mode in a variable and, when the open succeeds, overwrites it with the file
// number: mode 1 becomes 199. Mode 5 is refused and the variable still holds 5.
TEST_F(FileOps, OpeningInTheProgramsModeAndSelecting) {
  write("A.TXT", "old\n");
  constexpr int kModeVar = 3;
  const struct { int mode, status; } cases[] = {{0, 1}, {1, 1}, {2, 1}, {5, 0}};
  for (const auto& c : cases) {
    Kirn_Machine.sp = kStackBase;
    Put_Cell_Int(kModeVar, c.mode);
    pushInt(poolString(path("A.TXT")));
    pushInt(kModeVar);
    run(180);
    EXPECT_EQ(depth(), 1);
    EXPECT_EQ(topInt(), c.status) << "mode " << c.mode;
    const int n = Get_Cell_Int(kModeVar);
    EXPECT_EQ(n, c.status == 1 ? 199 : c.mode) << "mode " << c.mode;
    if (c.status == 1) {
      Kirn_Machine.sp = kStackBase;
      pushInt(n);
      // 188 pops the file number and makes that file current.
      run(188);
      EXPECT_EQ(depth(), 0);
      EXPECT_EQ(Kirn_Files.currentFile, n);
      // Closing frees the entry, which is why every successful round gets 199 again.
      Kirn_Close_File(n);
    }
  }
}

TEST_F(FileOps, SkippingLeavesTheCountAndAFlagAboveIt) {
  write("IN.TXT", "ABCDEF\n");
  const int n = openCurrent("IN.TXT");
  int status = 0;
  Kirn_Next_Line(status);
  // The position carries over between cases: 2 characters move it from 0 to 2, a count of 0 leaves
  // it there and raises the flag, and 100 stops at 6, the end of ABCDEF.
  const struct { int count, flag, position; } cases[] = {{2, 0, 2}, {0, 1, 2}, {100, 0, 6}};
  for (const auto& c : cases) {
    Kirn_Machine.sp = kStackBase;
    pushInt(c.count);
    // The cell between count and flag is stepped over and not written: the 77 put there must
    // survive.
    Put_Cell_Int(kStackBase + 2, 77);
    run(189, 1);
    EXPECT_EQ(depth(), 3);
    EXPECT_EQ(Get_Cell_Int(kStackBase + 1), c.count);
    EXPECT_EQ(Get_Cell_Int(kStackBase + 2), 77);
    EXPECT_EQ(topInt(), c.flag);
    EXPECT_EQ(Kirn_Files.table[n].position, c.position);
  }
  // Without an operand the run ends.
  Kirn_Machine.sp = kStackBase;
  run(189, 0);
  // A program counter of -1 is how the run ends here; a 1 is still pushed.
  EXPECT_EQ(Kirn_Machine.pc, -1);
  EXPECT_EQ(depth(), 1);
  EXPECT_EQ(topInt(), 1);
}

TEST_F(FileOps, OpcodesOutsideTheGroupDoNothing) {
  pushInt(5);
  for (int op : {89 + 11, 100, 120, -5}) {
    Kirn_Machine.opcode = op;
    Kirn_Ops_90();
  }
  EXPECT_EQ(depth(), 1);
  EXPECT_EQ(topInt(), 5);
}

}  // namespace
}  // namespace kirntest
