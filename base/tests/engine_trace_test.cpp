// The engine's trace file: opened on its unit in the directory for writable
// files when the level is set, and not at all otherwise.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>

#include "base/engine_trace.h"
#include "base/host_path.h"
#include "bridge/startup_services.h"
#include "base/tests/base_fixture.h"
#include "base/units.h"

namespace {

// The unit, the INI file name and the second directory belong to the process and not to the test
// object. They are put back after each test, and the unit is closed before the folder is torn
// down.
class EngineTrace : public basetest::TempFolder {
 protected:
  void TearDown() override {
    Close_Unit(yv::kEngineTraceUnit);
    setMainIniFile("");
    setSecondDirectory("", 0);
    TempFolder::TearDown();
  }
};

TEST_F(EngineTrace, TheLevelDecidesWhetherTheFileIsOpened) {
  struct Case {
    const char* level;
    // Whether a file is expected at this level; the sign does not matter here, only 0 leaves it
    // out.
    bool opened;
  } cases[] = {{"1", true}, {"-1", true}, {"0", false}};
  for (const auto& c : cases) {
    write("main.ini", std::string("[miscellaneous]\nftrace=") + c.level + "\n");
    setMainIniFile(path("main.ini").c_str());
    const std::string second = root() + "/OUT";
    std::filesystem::create_directory(second);
    setSecondDirectory(second.c_str(), static_cast<int>(second.size()));
    const std::string file = yv::hostFileName(yv::secondDir() + "ftrace.txt");
    // The cases share one file name, so without this the file of level -1 would still be there
    // when level 0 is checked.
    std::filesystem::remove(file);
    Start_Traces();
    EXPECT_EQ(Trace_Switches.ftraceLevel, std::atoi(c.level));
    // Also called for level 0, where the start opened no file.
    Close_Unit(yv::kEngineTraceUnit);
    EXPECT_EQ(std::filesystem::exists(file), c.opened) << c.level;
  }
}

// No second directory is set here, which is what sends the file to the work directory.
TEST_F(EngineTrace, WithoutADirectoryForWritableFilesTheWorkDirectoryHoldsIt) {
  write("main.ini", "[miscellaneous]\nftrace=2\n");
  setMainIniFile(path("main.ini").c_str());
  Start_Traces();
  Close_Unit(yv::kEngineTraceUnit);
  EXPECT_TRUE(std::filesystem::exists(yv::hostFileName(yv::workDir() + "ftrace.txt")));
}

// These tests set no second directory either, so their trace is in the work directory.
class EngineTraceLines : public EngineTrace {
 protected:
  // Opens the trace at the level; the file's name.
  std::string start(const char* level) {
    write("main.ini", std::string("[miscellaneous]\nftrace=") + level + "\n");
    setMainIniFile(path("main.ini").c_str());
    Start_Traces();
    return yv::hostFileName(yv::workDir() + "ftrace.txt");
  }
  // Read in binary, so that line ends are compared as written. A file that does not exist gives an
  // empty string too.
  static std::string content(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

// A text line is on the disk as soon as it is written, while the file is
// still open.
TEST_F(EngineTraceLines, ATextLineReachesTheFileAtOnce) {
  const std::string file = start("1");
  Trace_Text("Init_Program> start   ", 23);
  // The length counts, not the end of the text: 11 characters are "second line".
  Trace_Text("second line and more", 11);
  EXPECT_EQ(content(file), "Init_Program> start\nsecond line\n");
}

TEST_F(EngineTraceLines, APairWrapsItsTextOverContinuationLines) {
  const std::string file = start("1");
  const std::string label(40, 'L');  // cut to 38
  std::string text;
  // The running alphabet makes each piece recognisable, so a character lost or doubled at a break
  // would show.
  for (int i = 0; i < 110; ++i) text += static_cast<char>('a' + i % 26);
  Trace_Text_Text(label, static_cast<int>(label.size()), text, static_cast<int>(text.size()));
  // A short pair stays on one line, without a continuation mark.
  Trace_Text_Text("Found:", 6, "C:\\A.DAT", 8);
  Close_Unit(yv::kEngineTraceUnit);
  // The first line holds 38 + 1 + 34 = 73 columns, the second 70 characters after its mark and the
  // third the last 6: 34 + 70 + 6 = 110.
  const std::string expected = std::string(38, 'L') + " " + text.substr(0, 34) + "\n$ " +
                               text.substr(34, 70) + "\n$ " + text.substr(104) +
                               "\nFound: C:\\A.DAT\n";
  EXPECT_EQ(content(file), expected);
}

// A negative level opens the file but writes no line; level 0 writes
// nothing and makes no file.
TEST_F(EngineTraceLines, OnlyAPositiveLevelWritesLines) {
  for (const char* level : {"-1", "0"}) {
    const std::string file = start(level);
    Trace_Text("quiet", 5);
    Trace_Text_Text("label", 5, "text", 4);
    Close_Unit(yv::kEngineTraceUnit);
    // At level 0 there is no file and the content is empty for that reason; at -1 the file is
    // there without a line.
    EXPECT_EQ(content(file), "") << level;
    std::filesystem::remove(file);
  }
}

// Each writer's line: its label limit and its format, as the formatted
// output of the runtime writes it (no zero before the point of a fraction,
// the G form's four trailing blanks, asterisks for a value too wide).
TEST_F(EngineTraceLines, EachWriterWritesItsLabelAndValuesInItsFormat) {
  // Longer than every label limit, so where a case passes it, the number of L's in the expected
  // line is that writer's limit, for example 64 for a plain text and 48 for a label with one
  // integer.
  const std::string hundred(100, 'L');
  const auto L = [&](std::size_t n) { return std::string(n, 'L'); };
  // Integers fill a fixed width: 42 after 13 blanks makes 15 columns, and 123456789 does not fit
  // 8, so eight asterisks appear. Reals in the G form change to an exponent outside their digits:
  // with six digits 1.5 gives 1.50000 but 1234567 gives .123457E+07. Three_Reals writes eight
  // decimals after a label of 20 characters and two after one of 21. A blank label still counts as
  // one blank, and Flag keeps the trailing blanks of its label.
  struct Case {
    const char* writer;
    // Held as a function, because the call may only run once the trace has been started for its
    // case.
    std::function<void()> write;
    std::string line;
  } cases[] = {
      {"Text, 100 characters", [&] { Trace_Text(hundred, 100); }, L(64)},
      {"Text, blank", [] { Trace_Text("    ", 4); }, " "},
      {"Three_Texts", [&] { Trace_Three_Texts(hundred, 100, "B  ", 3, hundred, 100); },
       L(26) + " B " + L(26)},
      {"Int, 100 characters", [&] { Trace_Text_Int(hundred, 100, 42); },
       L(48) + " " + std::string(13, ' ') + "42"},
      {"Int, blank label", [] { Trace_Text_Int("   ", 3, -7); },
       "  " + std::string(13, ' ') + "-7"},
      {"Text_Int", [&] { Trace_Text_Text_Int("N", 1, hundred, 100, 5); },
       "N " + L(30) + std::string(14, ' ') + "5"},
      {"Two_Ints", [] { Trace_Text_Two_Ints("AB", 2, 1, -2); },
       "AB " + std::string(14, ' ') + "1" + std::string(13, ' ') + "-2"},
      {"Three_Ints", [] { Trace_Text_Three_Ints("P", 1, 1, 22, -333); },
       "P          1        22      -333"},
      {"Four_Ints", [&] { Trace_Text_Four_Ints(hundred, 100, 1, 2, 3, 4); },
       L(38) + "          1         2         3         4"},
      {"Five_Ints", [&] { Trace_Text_Five_Ints(hundred, 100, 1, 2, 3, 4, 5); },
       L(38) + "        1       2       3       4       5"},
      {"Six_Ints", [&] { Trace_Text_Six_Ints(hundred, 100, 1, 2, 3, 4, 5, 123456789); },
       L(30) + "        1       2       3       4       5********"},
      {"Real", [] { Trace_Text_Real("X", 1, 1.5); }, "X         1.50000    "},
      {"Real, large", [] { Trace_Text_Real("X", 1, 1234567.0); }, "X         .123457E+07"},
      {"Real_Precise", [&] { Trace_Text_Real_Precise(hundred, 100, 1.0 / 3.0); },
       L(40) + "                .33333333333333331"},
      {"Two_Reals", [] { Trace_Text_Two_Reals("XY", 2, 2.0, -0.03125); },
       "XY       2.000          -.3125E-01"},
      {"Three_Reals, 20 characters", [&] { Trace_Text_Three_Reals(L(20), 20, 1.0, 2.0, 3.0); },
       L(20) + "      1.00000000          2.00000000          3.00000000    "},
      {"Three_Reals, 21 characters", [&] { Trace_Text_Three_Reals(L(21), 21, 1.0, 2.0, 3.0); },
       L(21) + "     1.00         2.00         3.00    "},
      {"Four_Reals", [&] { Trace_Text_Four_Reals(hundred, 100, 1.0, -2.5, 0.0, 1e9); },
       L(30) + "       1.000      -2.500        .000************"},
      {"Five_Reals", [&] { Trace_Text_Five_Reals(hundred, 100, 1, 2, 3, 4, 5); },
       L(15) + "     1.00         2.00         3.00         4.00         5.00    "},
      {"Int_Real", [] { Trace_Text_Int_Real("K", 1, 7, 0.5); }, "K       7           .5000"},
      {"Int_Two_Reals", [] { Trace_Text_Int_Two_Reals("K", 1, 7, 0.5, 10.0); },
       "K       7           .5000         10.0000"},
      {"Int_Three_Reals", [] { Trace_Text_Int_Three_Reals("K", 1, -7, 0.5, 10.0, -1.0); },
       "K      -7           .5000         10.0000         -1.0000"},
      {"Flag, true", [] { Trace_Text_Flag("ON  ", 4, 1); }, " ON   T"},
      {"Flag, false", [] { Trace_Text_Flag("ON", 2, 0); }, " ON F"},
  };
  for (const Case& c : cases) {
    // Each case has the file to itself: started, one line written, closed before it is read, and
    // removed so that the next case begins without it.
    const std::string file = start("1");
    c.write();
    Close_Unit(yv::kEngineTraceUnit);
    EXPECT_EQ(content(file), c.line + "\n") << c.writer;
    std::filesystem::remove(file);
  }
}

// A 38-character label leaves 34 columns of the first line to the text; the
// rest follows 70 characters a line.
TEST_F(EngineTraceLines, ALongTextIsWrappedAfterItsLabel) {
  const std::string file = start("1");
  std::string text;
  for (int i = 0; i < 200; ++i) text += static_cast<char>('a' + i % 26);
  const std::string label(38, 'L');
  Trace_Text_Text(label, 38, text, 200);
  Close_Unit(yv::kEngineTraceUnit);
  // The 200 characters divide into 34 + 70 + 70 + 26, which makes three continuation lines.
  EXPECT_EQ(content(file), label + " " + text.substr(0, 34) + "\n$ " + text.substr(34, 70) +
                               "\n$ " + text.substr(104, 70) + "\n$ " + text.substr(174) + "\n");
  EXPECT_EQ(text.size() - 174, 26u);
}

// The start clears the flag word and takes both switches from the INI file.
TEST_F(EngineTraceLines, TheStartClearsTheFlagWordAndReadsBothSwitches) {
  // Set to something other than 0 beforehand, or the clearing could not be seen.
  Trace_Switches.flagWord = 5;
  // The two switches get different values, so a mix-up between them would be noticed.
  write("main.ini", "[miscellaneous]\nftrace=0\nptrace=3\n");
  setMainIniFile(path("main.ini").c_str());
  Start_Traces();
  EXPECT_EQ(Trace_Switches.flagWord, 0);
  EXPECT_EQ(Trace_Switches.printTrace, 3);
  EXPECT_EQ(Print_Trace_Off(), 0);
  // Changed directly, without a new start: the function looks at the word on each call and gives 1
  // only when it is 0.
  Trace_Switches.printTrace = 0;
  EXPECT_EQ(Print_Trace_Off(), 1);
}

}  // namespace
