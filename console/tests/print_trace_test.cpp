// The print-trace lines on a headless drawing window: each writer's line on
// the message line, the wait for a click made on the window, the switch and
// the diversion to the trace file.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "base/engine_trace.h"
#include "base/directories.h"
#include "base/host_path.h"
#include "base/text_window.h"
#include "base/units.h"
#include "console/click_waits.h"
#include "console/print_trace.h"
#include "graphics/tests/input_fixture.h"

namespace inputtest {
namespace {

class PrintTrace : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    Trace_Switches.printTrace = 1;
  }
  static std::string lastLine() {
    const auto& lines = yv::textWindowLines();
    return lines.empty() ? std::string() : lines.back();
  }
  // A click of the left button on the drawing window, as the user makes it.
  void click() {
    press(1);
    release(1);
  }
  static std::string blanks(std::size_t n) { return std::string(n, ' '); }
};

TEST_F(PrintTrace, EachWriterShowsItsLabelAndFieldsOnTheMessageLine) {
  const std::string long80(80, 'L');
  struct Case {
    const char* writer;
    std::function<void()> show;
    std::string line;
  } cases[] = {
      {"Text", [] { Print_Trace_Text("STEP ONE   "); }, "STEP ONE"},
      {"Int", [] { Print_Trace_Int("COUNT", 42); }, "COUNT " + blanks(14) + "42"},
      {"Int, blank label", [] { Print_Trace_Int("    ", 3); }, "  " + blanks(15) + "3"},
      {"Two_Ints", [] { Print_Trace_Two_Ints("AB", 1, -2); },
       "AB " + blanks(11) + "1 " + blanks(10) + "-2"},
      // The label measured from its 43rd character: the rest is not part of it.
      {"Three_Ints", [&] { Print_Trace_Three_Ints(long80, 1, 22, -333); },
       std::string(43, 'L') + blanks(11) + "1" + blanks(10) + "22" + blanks(8) + "-333"},
      {"Four_Ints", [] { Print_Trace_Four_Ints("P", 1, 2, 3, 4); },
       "P" + blanks(11) + "1" + blanks(11) + "2" + blanks(11) + "3" + blanks(11) + "4"},
      {"Int_Text", [] { Print_Trace_Int_Text("N", 5, "TEXT  "); }, "N " + blanks(7) + "5 TEXT"},
      {"Int_Real", [] { Print_Trace_Int_Real("K", 7, 0.5); },
       "K " + blanks(7) + "7 " + blanks(9) + ".500000"},
      {"Int_Two_Reals", [] { Print_Trace_Int_Two_Reals("K", 7, 0.5, 250.0); },
       "K " + blanks(7) + "7 " + blanks(9) + ".500000" + blanks(10) + "250.00"},
      {"Int_Three_Reals", [] { Print_Trace_Int_Three_Reals("K", 7, 0.5, 250.0, 2.0); },
       "K " + blanks(7) + "7 " + blanks(9) + ".500000" + blanks(10) + "250.00 " + blanks(10) +
           "2.0000"},
      {"Real", [] { Print_Trace_Real("X", 1234567.0); }, "X " + blanks(5) + ".123457E+07"},
      {"Two_Reals", [] { Print_Trace_Two_Reals("XY", -0.5, 1.0); },
       "XY " + blanks(8) + "-.500000 " + blanks(8) + "1.000000"},
      {"Three_Reals", [] { Print_Trace_Three_Reals("XYZ", 1000000.0, 100.5, 1.5); },
       "XYZ " + blanks(6) + "1000000.00 " + blanks(10) + "100.50 " + blanks(10) + "1.5000"},
      {"Four_Reals", [] { Print_Trace_Four_Reals("Q", 1.5, -2.0, 0.0, 300.0); },
       "Q " + blanks(8) + "1.5000 " + blanks(7) + "-2.0000 " + blanks(7) + ".000000 " + blanks(8) +
           "300.00"},
  };
  for (const Case& c : cases) {
    c.show();
    EXPECT_EQ(lastLine(), c.line) << c.writer;
  }
}

// Reals by magnitude: the G form starts above 1000000; 1 and below keep six
// decimals.
TEST_F(PrintTrace, RealsTakeTheirFormByMagnitude) {
  struct Case {
    double x;
    const char* sixteen;
    const char* fourteen;
  } cases[] = {
      {1000000.0, "      1000000.00", "    1000000.00"},
      {1000001.0, "     .100000E+07", "   .100000E+07"},
      {-0.5, "        -.500000", "      -.500000"},
      {1.0, "        1.000000", "      1.000000"},
      {1.25, "          1.2500", "        1.2500"},
      {-100.0, "       -100.0000", "     -100.0000"},
  };
  for (const Case& c : cases) {
    std::string t16, t14;
    Format_Trace_Real_16(c.x, t16);
    Format_Trace_Real_14(c.x, t14);
    EXPECT_EQ(t16, c.sixteen) << c.x;
    EXPECT_EQ(t14, c.fourteen) << c.x;
  }
}

// A long text: the label, a blank and 220 - L characters, then continuation
// lines of up to 200 characters.
TEST_F(PrintTrace, ALongTextGoesOnOverContinuationLines) {
  std::string text;
  for (int i = 0; i < 500; ++i) text += static_cast<char>('a' + i % 26);
  const std::size_t before = yv::textWindowLines().size();
  Print_Trace_Text_Text(std::string(70, 'L'), text);
  const auto& lines = yv::textWindowLines();
  ASSERT_EQ(lines.size() - before, 3u);
  EXPECT_EQ(lines[before], std::string(60, 'L') + " " + text.substr(0, 160));
  EXPECT_EQ(lines[before + 1], "$ " + text.substr(160, 200));
  EXPECT_EQ(lines[before + 2], "$ " + text.substr(360));
}

// The line is shown, then the program waits for a click on the drawing
// window: one click answers one line, a later click is left for the next.
TEST_F(PrintTrace, EachLineWaitsForOneClick) {
  click();
  click();
  Print_Trace_Int("FIRST", 1);
  EXPECT_EQ(lastLine(), "FIRST " + blanks(15) + "1");
  EXPECT_EQ(Input_State.gestureLock, 0);
  EXPECT_NE(peek_locator_event(), yv::kRingEmpty);
  Print_Trace_Int("SECOND", 2);
  EXPECT_EQ(peek_locator_event(), yv::kRingEmpty);
}

// A key typed while a click is awaited does not end the wait, nor does it
// leave the wait spinning: it is taken away and the click answers.
TEST_F(PrintTrace, AKeyTypedMeanwhileIsPassedOver) {
  keyDown('A');
  pl::test::mouseDown(1, screen(50, 60));
  pl::test::mouseUp(1, screen(50, 60));
  int code = 0;
  Wait_For_Button(1, code);
  EXPECT_NE(code, 0);
  EXPECT_EQ(next_key(), 0);
  EXPECT_EQ(peek_locator_event(), yv::kRingEmpty);
}

TEST_F(PrintTrace, WithTheSwitchOffNothingIsShownAndNothingAwaited) {
  Trace_Switches.printTrace = 0;
  click();
  const std::size_t before = yv::textWindowLines().size();
  Print_Trace_Real("X", 1.0);
  Show_Trace_Real("X", 1.0);
  Wait_For_Click();
  EXPECT_EQ(yv::textWindowLines().size(), before);
  EXPECT_NE(peek_locator_event(), yv::kRingEmpty);
}

// Diverted, the line goes to the trace file as its ftrace twin writes it;
// with the trace level 0 nowhere at all. Neither waits.
TEST_F(PrintTrace, TheDiversionWritesTheTwinLineWithoutAWait) {
  Set_Print_Trace_To_File(1);
  click();
  const std::size_t before = yv::textWindowLines().size();
  Print_Trace_Int_Text("N", 5, "TEXT");
  EXPECT_EQ(yv::textWindowLines().size(), before);
  EXPECT_NE(peek_locator_event(), yv::kRingEmpty);

  Trace_Switches.ftraceLevel = 1;
  Open_Ftrace_File();
  Print_Trace_Int_Text("N", 5, "TEXT");
  Print_Trace_Four_Reals("Q", 1.0, 2.0, 3.0, 4.0);
  Close_Unit(yv::kEngineTraceUnit);
  const std::string file = yv::hostFileName(yv::workDir() + "ftrace.txt");
  std::ifstream in(file, std::ios::binary);
  const std::string written(std::istreambuf_iterator<char>(in), {});
  std::filesystem::remove(file);
  EXPECT_EQ(written,
            "N TEXT" + blanks(14) + "5\nQ       1.000       2.000       3.000       4.000\n");
  EXPECT_EQ(yv::textWindowLines().size(), before);
  EXPECT_NE(peek_locator_event(), yv::kRingEmpty);
}

TEST_F(PrintTrace, TheMacroFlagWordFollowsThePlayingFlag) {
  int flag = -1;
  Macro_Flag_Word(flag);
  EXPECT_EQ(flag, 0);
  yv::macroWord(yv::kMacroPlaying) = 1;
  Macro_Flag_Word(flag);
  EXPECT_EQ(flag, 1);
}

}  // namespace
}  // namespace inputtest
