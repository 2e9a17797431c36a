/*
 * Drives the prompt and message writers and compares the exact lines they produce, column by
 * column. With a message window open, the lines are collected there and read through windowLines;
 * with none open, the writers' output is read as the last line of the text window.
 * Prompt_Line_State and Message_Window_State are globals shared by the calls, so the order of
 * opening, writing, showing and closing decides where a text ends up. Answers to questions are
 * queued before the call that asks, because that call waits for them.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "console_fixture.h"

namespace {

using PromptLine = yv::test::ConsoleTest;

TEST_F(PromptLine, PromptWithModeZeroShowsTheWindowAndWaits) {
  Prompt_Line_State.lineMode = 0;
  Prompt_Message(59);
  EXPECT_EQ(Message_Window_State.state, 0);  // shown, waited and closed
  Prompt_Line_State.lineMode = 1;
  Prompt_Message(59);
  EXPECT_EQ(lastTextWindowLine(), "*** " + yv::messageUsed(59));
}

TEST_F(PromptLine, RangeValueGoesToThePromptLineWhileTheTextWindowShows) {
  Prompt_Line_State.lineMode = 0;
  Prompt_Message_Int(223, 7);
  EXPECT_EQ(lastTextWindowLine(), "*** " + yv::messageUsed(223) + "  7");
  // The mode is still 0 after the call, although the line went to the text window.
  EXPECT_EQ(Prompt_Line_State.lineMode, 0);
}

TEST_F(PromptLine, LongTextsWrapInTheMessageWindow) {
  Open_Message_Window();
  const std::string message = yv::messageUsed(99);
  const std::string t200(200, 'a');
  // The 200 characters split into 97 + 97 + 6, each part on a line of its own after four blanks.
  // With the message line that makes four.
  Prompt_Message_Text(99, t200, 200);
  const auto lines = windowLines();
  // An ASSERT, because the lines are indexed below.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "*** " + message);
  EXPECT_EQ(lines[1], "    " + std::string(97, 'a'));
  EXPECT_EQ(lines[3], "    " + std::string(6, 'a'));
  // up to 126 together stays on one line
  Close_Message_Window();
  Open_Message_Window();
  // This relies on the message being shorter than 126 characters; otherwise the unsigned
  // subtraction would wrap round.
  const std::string fit(126 - message.size(), 'b');
  Prompt_Message_Text(99, fit, static_cast<int>(fit.size()));
  EXPECT_EQ(windowLines().size(), 1u);
}

TEST_F(PromptLine, CollectionLimitsAndShowOnce) {
  Open_Message_Window();
  // One call more than the 400 lines the window holds; the last is dropped without disturbing the
  // count.
  for (int i = 0; i < 401; ++i) Show_Message(1);
  EXPECT_EQ(Message_Window_State.count, 400);
  Show_Message_Window();
  EXPECT_EQ(Message_Window_State.state, 2);
  Show_Message(1);  // dropped while shown
  EXPECT_EQ(Message_Window_State.count, 400);
  Close_Message_Window();
  EXPECT_EQ(Message_Window_State.count, 0);
}

TEST_F(PromptLine, ValueWriters) {
  const std::string m = yv::messageUsed(1352);
  // The three reals below each fill 13 columns, and the size of the value picks the form: one
  // decimal for 2e6, six for 0.5, an exponent for 3e8.
  Show_Message_Real(1352, 2e6);
  EXPECT_EQ(lastTextWindowLine(), m + "    2000000.0");
  Show_Message_Real(1352, 0.5);
  EXPECT_EQ(lastTextWindowLine(), m + "     0.500000");
  Show_Message_Real(1352, 3e8);
  EXPECT_EQ(lastTextWindowLine(), m + " 0.300000E+09");
  // A third coordinate of -1e19 stands for none and is left out of the line, while the 3 in the
  // next call is written. Each coordinate takes 14 columns after one separating blank.
  Show_Message_Point(1352, 1, 2, -1e19);
  EXPECT_EQ(lastTextWindowLine(), m + "          1.000         2.000");
  Show_Message_Point(1352, 1, 2, 3);
  EXPECT_EQ(lastTextWindowLine(), m + "          1.000         2.000         3.000");
  Show_Message_Int(1352, 42);
  EXPECT_EQ(lastTextWindowLine(), m + "       42");
}

TEST_F(PromptLine, ChoiceAnswers) {
  struct Case {
    int control;
    int out;
  } cases[] = {{yv::prompt_form::kOk, 0}, {yv::prompt_form::kCancel, 0}};
  for (const auto& c : cases) {
    Open_Message_Window();
    Show_Message(1);
    yv::test::clickInDialog(c.control);
    // Starting from -1 shows that the 0 expected for both buttons was written by the call.
    int out = -1;
    Show_Messages_Ask_Choice(out, 0);
    EXPECT_EQ(out, c.out);
  }
  Open_Message_Window();
  Show_Message(1);
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  int out = 0;
  Show_Messages_Ask_Escape(out);
  // Cancel gives 1 here, whereas the choice question above gives 0 for the same button.
  EXPECT_EQ(out, 1);
}

TEST_F(PromptLine, ErrorReportOfTheDrawingCore) {
  Show_Message_Block(0, 6415, 0, "FILE.DTA", 99);
  // collected, shown and closed
  EXPECT_EQ(Message_Window_State.state, 0);
}

TEST_F(PromptLine, AsciiDisplayOfSymbols) {
  std::string text(512, ' ');
  // The literal is split because a hex escape takes in every hex digit that follows, and B is one.
  text.replace(0, 3,
               "A\x7f"
               "B");
  Show_Symbol_Ascii(text);
  const auto& lines = yv::textWindowLines();
  ASSERT_GE(lines.size(), 2u);
  // The count of 3 stops at the last character that is not blank, not at the 512 of the buffer.
  EXPECT_EQ(lines[lines.size() - 2], " ASCII Equivalent of Symbols (  3 CHAR) :-");
  EXPECT_EQ(lines.back(), " A@@B");
}

TEST_F(PromptLine, LiteralWritersPutTheirValuesAfterTheText) {
  struct Case {
    // A lambda without captures converts to a plain function pointer, so each case can carry its
    // own call.
    void (*write)();
    std::string line;
  } cases[] = {
      {[] { Show_Text_Int("Count", 42); }, "Count         42"},
      {[] { Show_Text_Two_Ints("Rows and columns   ", 3, -4); },
       "Rows and columns          3        -4"},
      {[] { Show_Text_Three_Ints("N", 1, 2, 3); }, "N          1         2         3"},
      {[] { Show_Text_Real("Length", 2.5); }, "Length           2.5000"},
      {[] { Show_Text_Two_Reals("XY", -1.25, 1e3); }, "XY          -1.2500       1000.0000"},
      {[] { Show_Text_Three_Reals("P", 0.0, 1.0, 2.0); },
       "P           0.0000          1.0000          2.0000"},
      {[] { Show_Text_Four_Reals("Box", 1, 2, 3, 4); },
       "Box          1.000         2.000         3.000         4.000"},
      {[] { Show_Text_Text("File   ", "A.DTA"); }, "File A.DTA"},
  };
  for (const Case& c : cases) {
    // Clearing first means the line compared can only come from this case.
    yv::clearTextWindowLines();
    c.write();
    EXPECT_EQ(lastTextWindowLine(), c.line);
  }
  // The integer forms keep the text within 69 characters; the others keep
  // long texts whole.
  yv::clearTextWindowLines();
  Show_Text_Int(std::string(80, 'w'), 1);
  EXPECT_EQ(lastTextWindowLine(), std::string(69, 'w') + "          1");
  Show_Text_Real(std::string(300, 'r'), 1);
  EXPECT_EQ(lastTextWindowLine(), std::string(300, 'r') + "           1.0000");
  Open_Message_Window();
  // With a message window open the literal writers are collected there too, in the same layout.
  Show_Text_Int("Collected", 5);
  EXPECT_EQ(windowLines().back(), "Collected          5");
  Close_Message_Window();
}

}  // namespace
