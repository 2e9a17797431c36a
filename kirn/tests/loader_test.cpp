/*
 * Starts program files through Load_Run_Kirn and checks what is left behind: the result, the
 * cells, the strings, the messages shown and the slot table. Some files are written out byte by
 * byte to fix the format, others are assembled from listings by the fixture. A start turns the
 * name into a slot name, reads the file only if no slot has that name yet, and then runs the
 * program. The loader, the machine and the slots are global, so checks are made right after a run,
 * and the fixture clears the slots after each test. The integer parser is tested by itself,
 * without a fixture.
 */
#include <string>

#include "kirn/kirn_messages.h"
#include "kirn/kirn_running.h"
#include "kirn/tests/kirn_run.h"

namespace yv::test {
namespace {

using Loader = KirnRun;

// The smallest program file: no strings, the header, a blank line, entry 0
// in column 11 and two instructions.
TEST_F(Loader, MinimalFileRunsFromItsEntry) {
  write("MIN.Y2X", "0\n        1\n\n          0\n0 42\n40 0\n");
  // Started in lower case although the file is MIN.Y2X: the loader adds the extension and finds
  // the file whatever the case.
  EXPECT_EQ(Load_Run_Kirn((folder / "min").string()), 1);
  EXPECT_EQ(cellInt(0), 42);
  // Both values show that the run is over: no current instruction and no running program.
  EXPECT_EQ(Kirn_Machine.pc, -1);
  EXPECT_EQ(Kirn_Run_State.running, 'F');
}

// Strings are numbered from 0 in file order. One without a NUL is filled with blanks to 510
// characters, so ABC gets 507 of them; one with a NUL ends there, and one of 511 stays whole. The
// length counts the closing NUL, which gives 511, 3 and 512.
TEST_F(Loader, StringConstantsLikeTheFileHasThem) {
  const std::string nul(1, '\0');
  const std::string long511 = std::string(510, 'a') + 'b';
  write("STR.Y2X", "3\nABC\nXY" + nul + "junk\n" + long511 + "\n        1\n\n          0\n40 0\n");
  ASSERT_EQ(Load_Run_Kirn((folder / "STR").string()), 1);
  const struct {
    int number;
    std::string text;
  } cases[] = {{0, "ABC" + std::string(507, ' ')}, {1, "XY"}, {2, long511}};
  for (const auto& c : cases) {
    std::string out;
    int length = 0;
    Kirn_Get_String(c.number, out, 512, length);
    EXPECT_EQ(out, c.text + nul) << c.number;
    EXPECT_EQ(length, static_cast<int>(c.text.size()) + 1) << c.number;
  }
}

TEST_F(Loader, NamesGetTheExtensionAndKeepTheArgumentText) {
  program("prog", "push 1\nend\n");
  const std::string base = (folder / "prog").string();
  ASSERT_EQ(Load_Run_Kirn(base), 1);
  const std::string slotName = Kirn_Slot_Name(Program_Slot_Tables.currentSlot);
  EXPECT_EQ(slotName, Kirn_Loader.workName);
  EXPECT_TRUE(slotName.ends_with("/PROG.Y2X")) << slotName;
  // Everything after the extension is argument text, including its leading blank. It stays in
  // programName but not in the slot's name, so this start finds the slot of the first one.
  ASSERT_EQ(Load_Run_Kirn(base + ".Y2X LINE1"), 1);
  EXPECT_EQ(Kirn_Loader.argumentText, " LINE1");
  EXPECT_TRUE(Kirn_Loader.programName.ends_with("/PROG.Y2X LINE1")) << Kirn_Loader.programName;
  EXPECT_EQ(Kirn_Slot_Name(Program_Slot_Tables.currentSlot), slotName)
      << "the argument text is not part of the slot's name";
  EXPECT_EQ(Kirn_Slot_Name(2), "") << "the same program keeps one slot";
}
}  // namespace
}  // namespace yv::test

namespace yv::test {
namespace {

using LoaderFiles = KirnRun;

TEST_F(LoaderFiles, AMissingFileShowsItsNameAndTakesNoSlot) {
  const std::string name = (folder / "nothere").string();
  EXPECT_EQ(Load_Run_Kirn(name), 0);
  EXPECT_TRUE(shown(message(620))) << allShown();
  EXPECT_TRUE(shown("NOTHERE.Y2X")) << allShown();
  EXPECT_EQ(Kirn_Slot_Name(1), "");
  EXPECT_EQ(Load_Run_Kirn(""), 0) << "an empty name does nothing";
}

// A malformed file shows message 101, leaves no slot behind and runs none of
// what was read.
TEST_F(LoaderFiles, MalformedFilesRunNothing) {
  // The rest of a well-formed file, so that in the case using it only the string count is wrong.
  const std::string tail = "\n        1\n\n          0\n0 7\n40 0\n";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty file", ""},
      {"no string count", "x\n        1\n\n          0\n40 0\n"},
      {"lone minus as the count", "-\n        1\n\n          0\n40 0\n"},
      {"fewer strings than counted", "3\nA\n"},
      {"header without a number", "0\nHEADER\n\n          0\n40 0\n"},
      {"no blank line", "0\n        1\n          0\n"},
      {"no entry line", "0\n        1\n\n"},
      {"entry outside its columns", "0\n        1\n\n7\n40 0\n"},
      {"instruction without operand", "0\n        1\n\n          0\n0 7\n101\n"},
      {"instruction of letters", "0\n        1\n\n          0\nPUSH 7\n"},
      {"binary", std::string("\x01\x02\xff\xfe\0\x7f", 6)},
      {"huge string count", "999999999" + tail},
  };
  for (const auto& c : cases) {
    write("BAD.Y2X", c.text);
    // Without this, message 101 from an earlier case would satisfy the check for this one.
    clearTextWindowLines();
    EXPECT_EQ(Load_Run_Kirn((folder / "BAD").string()), 0) << c.what;
    EXPECT_TRUE(shown(message(101))) << c.what << "\n" << allShown();
    EXPECT_EQ(Kirn_Slot_Name(1), "") << c.what << ": the slot is freed";
    EXPECT_EQ(Program_Slot_Tables.slots[1].cells, nullptr) << c.what;
  }
}

// Blanks before, between and after the two numbers don't matter, and the operand may be negative.
TEST_F(LoaderFiles, InstructionLinesTakeOpcodeThenOperand) {
  write("OPS.Y2X", "0\n        1\n\n          0\n101 -3\n   0    5  \n40 0\n");
  ASSERT_EQ(Load_Run_Kirn((folder / "OPS").string()), 1);
  int operand = 0;
  // Get_Code numbers instructions from 1, so the first line is 1 here, while the entry address in
  // the file counts from 0.
  EXPECT_EQ(Get_Code(1, operand), 101);
  EXPECT_EQ(operand, -3);
  EXPECT_EQ(Get_Code(2, operand), 0);
  EXPECT_EQ(operand, 5);
}

TEST_F(LoaderFiles, EntryAddressFromColumnEleven) {
  // Counted from 0, instruction 2 is the second push. A start at 0 would leave 1 in the cell
  // instead of 9.
  write("ENT.Y2X", "0\n        1\n\n          2\n0 1\n40 0\n0 9\n40 0\n");
  ASSERT_EQ(Load_Run_Kirn((folder / "ENT").string()), 1);
  EXPECT_EQ(cellInt(0), 9) << "the run began at instruction 2";
}

// A second start reuses the slot without reading the file again: the cells
// and the strings of the first run stay, new strings number after them.
TEST_F(LoaderFiles, ASecondStartReusesTheSlot) {
  const std::string listing =
      ".string S \"ONE\"\nreserve 10\n"
      "leag 1\nldg 1\npush 1\naddi\nsti\n"  // cell 1 counts the runs
      "leag 2\npush S\nsts\nend\n";         // each run makes a new string
  const std::string name = program("AGAIN", listing);
  // With the flag set, the first start shows messages 2345 and 2346. The second start must not
  // show 2346, which marks a fresh load.
  Kirn_Loader.bannerFlag = 1;
  ASSERT_EQ(Load_Run_Kirn(name), 1);
  EXPECT_EQ(Kirn_Loader.freshLoad, 1);
  EXPECT_TRUE(shown(message(2345) + " 9.70")) << allShown();
  EXPECT_TRUE(shown(message(2346))) << allShown();
  EXPECT_EQ(cellInt(2), 1);
  clearTextWindowLines();
  // Had the loader read this, the start would fail with message 101, so a result of 1 shows that
  // the slot was used as it stood.
  write("AGAIN.Y2X", "garbage that is never read again");
  // The extension in lower case must lead to the same slot.
  ASSERT_EQ(Load_Run_Kirn(name + ".y2x"), 1);
  EXPECT_EQ(Kirn_Loader.freshLoad, 0);
  EXPECT_FALSE(shown(message(2346))) << allShown();
  EXPECT_EQ(cellInt(1), 2) << "the cells keep the first run's values";
  // S is string 0, the first run made string 1 and this run makes string 2. Cleared strings would
  // have given 1 again.
  EXPECT_EQ(cellInt(2), 2) << "the first run's string keeps number 1";
  EXPECT_EQ(Kirn_Slot_Name(2), "");
}

TEST_F(LoaderFiles, ALeadingBackslashTakesTheStartUpDrive) {
  // The start-up folder of the test program is on drive C (the whole file
  // system); a name from its root finds the test's folder on that drive.
  std::string rooted = folder.string();
  for (char& c : rooted)
    if (c == '/') c = '\\';
  program("ROOTED", "reserve 10\nleag 0\npush 8\nsti\nend\n");
  ASSERT_EQ(Load_Run_Kirn(rooted + "\\ROOTED"), 1) << allShown();
  EXPECT_EQ(Kirn_Loader.workName.substr(0, 3), "C:\\");
  EXPECT_EQ(cellInt(0), 8);
}

TEST_F(LoaderFiles, AFullSlotTableRefusesTheStart) {
  for (int s = 1; s <= yv::program::kSlots; ++s) Create_Program_Tables();
  // Every slot gets a name that differs from the program's, so none can be reused for it. Slots
  // are counted from 1.
  for (int s = 1; s <= yv::program::kSlots; ++s) Program_Slot_Tables.slots[s].name = "OTHER";
  const std::string name = program("LAST", "reserve 10\nleag 0\npush 1\nsti\nend\n");
  EXPECT_EQ(Load_Run_Kirn(name), 0);
  EXPECT_TRUE(shown(message(yv::kirn::kSlotsFullMessage))) << allShown();
  for (int s = 1; s <= yv::program::kSlots; ++s)
    EXPECT_EQ(Program_Slot_Tables.slots[s].name, "OTHER") << "slot " << s << " is kept";
}

// The text is read as if filled with blanks up to the width, and count tells how many characters
// were used. Blanks before the first digit are passed, also after a minus sign: the six in the
// first case are a blank, the minus, two blanks, 1 and 2. After a digit, a blank ends the number.
// Without digits, or beyond 32 bits, the value is -99999, yet count still covers what was passed.
TEST(KirnParseInt, ReadsTheProgramFilesIntegers) {
  const struct {
    std::string text;
    int width;
    int count;
    int value;
  } cases[] = {
      {" -  12x", 20, 6, -12},
      {"-", 1, 1, -99999},  // a lone minus sign is no number
      {"-", 10, 10, -99999},
      {"", 5, 5, -99999},
      {"42", 2, 2, 42},
      {"42 7", 20, 2, 42},
      {"4-2", 20, 3, -42},  // a minus after digits still counts
      {"123", 2, 2, 12},
      {"2147483647", 20, 10, 2147483647},
      {"-2147483648", 20, 11, -2147483647 - 1},
      {"2147483648", 20, 10, -99999},
      {"99999999999999999999", 20, 20, -99999},
      {"x5", 20, 0, -99999},
  };
  for (const auto& c : cases) {
    // No case expects these start values, so a result that was never set shows up as a failure.
    int count = -1, value = 0;
    Kirn_Parse_Int(c.text, c.width, count, value);
    EXPECT_EQ(count, c.count) << '"' << c.text << '"';
    EXPECT_EQ(value, c.value) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace yv::test
