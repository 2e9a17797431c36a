#include <gtest/gtest.h>

#include <string>

#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "console/user_answers.h"
#include "console_fixture.h"

namespace {

using PromptLine = yv::test::ConsoleTest;

TEST_F(PromptLine, PromptWithModeZeroShowsTheWindowAndWaits) {
  Prompt_Line_State.lineMode = 0;
  yv::pressControl(yv::kControlOk);
  Prompt_Message(59);
  EXPECT_EQ(Message_Window_State.state, 0);  // shown, waited and closed
  EXPECT_EQ(yv::userAnswersLeft(), 0);       // the wait took the key
  Prompt_Line_State.lineMode = 1;
  Prompt_Message(59);
  EXPECT_EQ(lastTextWindowLine(), "*** " + yv::messageUsed(59));
}

TEST_F(PromptLine, RangeValueGoesToThePromptLineWhileTheTextWindowShows) {
  Prompt_Line_State.lineMode = 0;
  Prompt_Message_Int(223, 7);
  EXPECT_EQ(lastTextWindowLine(), "*** " + yv::messageUsed(223) + "  7");
  EXPECT_EQ(Prompt_Line_State.lineMode, 0);
}

TEST_F(PromptLine, LongTextsWrapInTheMessageWindow) {
  Open_Message_Window();
  const std::string message = yv::messageUsed(99);
  const std::string t200(200, 'a');
  Prompt_Message_Text(99, t200, 200);
  const auto lines = windowLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "*** " + message);
  EXPECT_EQ(lines[1], "    " + std::string(97, 'a'));
  EXPECT_EQ(lines[3], "    " + std::string(6, 'a'));
  // up to 126 together stays on one line
  Close_Message_Window();
  Open_Message_Window();
  const std::string fit(126 - message.size(), 'b');
  Prompt_Message_Text(99, fit, static_cast<int>(fit.size()));
  EXPECT_EQ(windowLines().size(), 1u);
}

TEST_F(PromptLine, CollectionLimitsAndShowOnce) {
  Open_Message_Window();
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
  Show_Message_Real(1352, 2e6);
  EXPECT_EQ(lastTextWindowLine(), m + "    2000000.0");
  Show_Message_Real(1352, 0.5);
  EXPECT_EQ(lastTextWindowLine(), m + "     0.500000");
  Show_Message_Real(1352, 3e8);
  EXPECT_EQ(lastTextWindowLine(), m + " 0.300000E+09");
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
  } cases[] = {{yv::kControlOk, 0}, {yv::kControlCancel, 0}};
  for (const auto& c : cases) {
    Open_Message_Window();
    Show_Message(1);
    yv::pressControl(c.control);
    int out = -1;
    Show_Messages_Ask_Choice(out, 0);
    EXPECT_EQ(out, c.out);
  }
  Open_Message_Window();
  yv::pressControl(yv::kControlCancel);
  int out = 0;
  Show_Messages_Ask_Escape(out);
  EXPECT_EQ(out, 1);
}

TEST_F(PromptLine, ErrorReportOfTheDrawingCore) {
  yv::pressControl(yv::kControlOk);
  Show_Message_Block(0, 6415, 0, "FILE.DTA", 99);
  // collected, shown and closed; the last lines went to the dialog
  EXPECT_EQ(Message_Window_State.state, 0);
  EXPECT_EQ(yv::userAnswersLeft(), 0);
}

TEST_F(PromptLine, AsciiDisplayOfSymbols) {
  std::string text(512, ' ');
  text.replace(0, 3, "A\x7f" "B");
  Show_Symbol_Ascii(text);
  const auto& lines = yv::textWindowLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], " ASCII Equivalent of Symbols (  3 CHAR) :-");
  EXPECT_EQ(lines.back(), " A@@B");
}

}  // namespace
