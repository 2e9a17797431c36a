/*
 * Checks how catalogue messages and plain texts reach the user, as lines of the text window or as
 * message boxes. Expected texts mostly come from the catalogue itself, so rewording a message does
 * not break those checks.
 */
#include "exchange/dwg_messages.h"

#include <gtest/gtest.h>

#include "exchange/dwg_dialog_settings.h"
#include "exchange/tests/exchange_fixture.h"

namespace {

using DwgMessages = yv::test::ExchangeTest;

TEST_F(DwgMessages, TextIsTheMessageCutAtItsTrimmedLength) {
  EXPECT_EQ(std::string(dwg_msg_text(2421)), yv::messageUsed(2421));
  // The last character must be a letter of the message, not padding.
  EXPECT_EQ(std::string(dwg_msg_text(2421)).back(), 'e');
}

TEST_F(DwgMessages, LinesGoToTheTextWindow) {
  // Lambdas without captures turn into plain function pointers, so calls with different arguments
  // fit one table. The beep row fills only the first placeholder: 2 goes in, while %d and %s stay.
  const struct {
    void (*show)();
    std::string expected;
  } cases[] = {
      {[] { dwg_msg_line(2421); }, yv::messageUsed(2421)},
      {[] { dwg_msg_line_quiet(3165); }, yv::messageUsed(3165)},
      {[] { dwg_msg_text_line(2421, "PLAN.DWG"); }, yv::messageUsed(2421) + " PLAN.DWG"},
      {[] { dwg_text_line("as it stands"); }, "as it stands"},
      {[] { dwg_msg_beep(3136, 2); }, "Out of memory (code 2, error %d: %s)"},
      {[] { dwg_msg_skipped("RAY"); }, "Entity kind not supported, skipped: RAY"},
      {[] { dwg_msg_skipped(26); }, "Entity kind not supported, skipped: 26"},
  };
  for (const auto& c : cases) {
    yv::clearTextWindowLines();
    c.show();
    ASSERT_EQ(lines().size(), 1u) << c.expected;
    EXPECT_EQ(lastLine(), c.expected);
  }
}

TEST_F(DwgMessages, NoTextShowsNothing) {
  dwg_msg_text_line(2421, nullptr);
  // A null text suppresses the whole line, the message included.
  EXPECT_TRUE(lines().empty());
}

TEST_F(DwgMessages, BoxesTakeTheirCaptionFromTheCatalogue) {
  dwg_msg_box(2421, 3213);
  dwg_text_box(3213, "PLAN.DWG cannot be read");
  ASSERT_EQ(boxes().size(), 2u);
  EXPECT_EQ(boxes()[0].text, yv::messageUsed(2421));
  EXPECT_EQ(boxes()[0].caption, yv::messageUsed(3213));
  EXPECT_EQ(boxes()[1].text, "PLAN.DWG cannot be read");
  EXPECT_EQ(boxes()[1].caption, yv::messageUsed(3213));
  // The mask 0xF0 picks the icon bits out of the style, leaving the buttons aside.
  for (const auto& b : boxes()) EXPECT_EQ(b.style & 0xF0u, yv::box::IconExclamation);
}

TEST_F(DwgMessages, ShowMessageWithoutThePromptLineWritesAMessageLine) {
  dwg_show_msg(2421, 0);
  ASSERT_FALSE(lines().empty());
  EXPECT_NE(lastLine().find(yv::messageUsed(2421)), std::string::npos);
}

}  // namespace
