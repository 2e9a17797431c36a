// Answers typed into the drawing window, and the progress switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "console/typed_input.h"
#include "database/records.h"
#include "graphics/main_window.h"
#include "graphics/progress_switch.h"
#include "graphics/tests/input_fixture.h"
#include "graphics/typed_answers.h"
#include "kirn/kirn_quiet.h"
#include "symbols/symbol_services.h"

namespace {

using inputtest::InputTest;

// Input is posted to the window's queue first and read afterwards, so a test has to queue an
// ending, Enter or a button, before it calls read().
class TypedAnswer : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    // The passed lines are a shared list that the tests index from 0, so it has to start empty.
    yv::forgetTextLines();
  }
  void type(const std::string& text) {
    // The cast to unsigned char keeps a character above 127 from being sign-extended in the
    // message parameter.
    for (char c : text)
      pl::postMessage(window, pl::msg::character, static_cast<unsigned char>(c),
                      pl::makeLParam(1, 0));
  }
  struct Result {
    // The -1 marks a value the call has not set, since 0 and 1 are real answers.
    int answered = -1, code = -1, outside = -1;
    double x = 0, y = 0;
    std::string answer;
  };
  static Result read(int max) {
    Result r;
    read_answer_or_locator(r.answered, r.code, r.x, r.y, r.outside, r.answer, max);
    return r;
  }
};

TEST_F(TypedAnswer, EnterEndsTheAnswerPaddedToItsLength) {
  type("ab\r");
  const Result r = read(6);
  EXPECT_EQ(r.answered, 1);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.answer, "ab    ");
  // Each typed character echoes the text so far with an underscore behind it; Enter passes a line
  // of blanks.
  const auto& lines = yv::textLinesPassed();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "a_");
  EXPECT_EQ(lines[1], "ab_");
  EXPECT_EQ(lines[2], "  ");
}

TEST_F(TypedAnswer, AFullAnswerTakesNoMoreButStillBackspaceAndEnter) {
  // With a length of 2 the c is refused, \b and \x7f each remove one character, and d is then the
  // whole answer. The literal is split because \x7fd would be read as a single hex escape.
  type(
      "abc\b\x7f"
      "d\r");
  const Result r = read(2);
  EXPECT_EQ(r.answered, 1);
  EXPECT_EQ(r.answer, "d ");
  EXPECT_EQ(yv::textLinesPassed()[2], "a_    ") << "the echo after a backspace";
}

TEST_F(TypedAnswer, EnterOnNothingAnswersBlanks) {
  type("\r");
  const Result r = read(4);
  // Both Enter on nothing and a button give blanks; this value tells them apart, being 0 after a
  // button.
  EXPECT_EQ(r.answered, 1);
  EXPECT_EQ(r.answer, "    ");
}

TEST_F(TypedAnswer, AButtonDiscardsWhatWasTyped) {
  wantInput();
  Screen_Setup.twoButtons = 0;
  type("xy");
  pl::postMessage(window, pl::msg::leftDown, 0, pl::makeLParam(30, 20));
  pl::postMessage(window, pl::msg::leftUp, 0, pl::makeLParam(30, 20));
  const Result r = read(5);
  EXPECT_EQ(r.answered, 0);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.answer, "     ");
  const Viewport_Entry& v = Viewport_Table.entry[Viewport_Table.current];
  EXPECT_EQ(r.x, 30 - v.left);
  // Pointer rows count down, device rows count up from the viewport's bottom: with top 0 and
  // height 120, row 20 would become 99.
  EXPECT_EQ(r.y, v.top + v.height - 1 - 20) << "the device point drawn on the pointer's pixel";
  EXPECT_EQ(r.outside, 0);
  EXPECT_EQ(peek_locator_event(), yv::kRingEmpty) << "the rest of the button's events went";
  EXPECT_EQ(Screen_Setup.currentCursor, Screen_Setup.arrowCursor) << "the query cursor is gone";
}

TEST_F(TypedAnswer, TypedTextFillsTheCallersBufferAndEndsIt) {
  struct Case {
    const char* typed;
    bool button;
    int out;
    const char* text;
  };
  const Case cases[] = {
      {"ab\r", false, 1, "ab   "},
      {"abcdefgh\r", false, 1, "abcde"},  // the terminator keeps its place
      {"xy", true, 0, "     "},
  };
  wantInput();
  Screen_Setup.twoButtons = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    type(c.typed);
    if (c.button) {
      pl::postMessage(window, pl::msg::leftDown, 0, pl::makeLParam(30, 20));
      pl::postMessage(window, pl::msg::leftUp, 0, pl::makeLParam(30, 20));
    }
    char buffer[8];
    std::fill(std::begin(buffer), std::end(buffer), '#');
    int out = -1;
    // The length 6 includes the terminator, so at most five characters fit and shorter text is
    // padded with blanks to five.
    readDeviceText(0, 0, 0, 0, out, buffer, 6);
    EXPECT_EQ(out, c.out);
    EXPECT_STREQ(buffer, c.text);
    EXPECT_EQ(buffer[6], '#') << "nothing beyond the length";
  }
}

TEST_F(TypedAnswer, MessageLinesStopAtTheTextWidthAndTheSwitch) {
  Screen_Setup.columns = 5;
  write_message_line("abcdefgh", 8);
  // The zero byte ends the text at ab although the given length is 5.
  write_message_line_value("ab\0cd", 5);
  int off = 0, on = 1;
  set_text_output(off);
  // A line written while output is off is dropped, not held back until it is on again.
  write_message_line("hidden", 6);
  set_text_output(on);
  EXPECT_EQ(yv::textLinesPassed(), (std::vector<std::string>{"abcde", "ab"}));
}

TEST(ProgressCounts, InnerPairSwitchesOnAndQuietKeepsOff) {
  Progress_Counts_Off();
  Progress_Counts_Off();
  Progress_Counts_On();
  EXPECT_EQ(Numbering.showUsage, 1) << "no nesting is counted";
  Progress_Counts_Off();
  Kirn_Quiet_Flag = 1;
  Progress_Counts_On();
  EXPECT_EQ(Numbering.showUsage, 0);
  // The flag is global and would keep the counts off for later tests.
  Kirn_Quiet_Flag = 0;
}

TEST(ProgressCounts, OptionPanelStateAtStartUp) {
  Input_Line_State.reading = 1;
  EXPECT_EQ(Input_Pending(), 1);
  Reset_Option_Panel_State();
  EXPECT_EQ(Input_Pending(), 0);
}

}  // namespace
