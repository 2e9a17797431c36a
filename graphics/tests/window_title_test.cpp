#include <gtest/gtest.h>

#include <string>

#include "graphics/window_title.h"
#include "gui/main_window.h"

namespace {
TEST(WindowTitle, TheStandardFormatTakesTheVersionAndTheMinimumIsComplete) {
  init_title_texts();
  EXPECT_EQ(composeTitle(Title_Formats.standard, ""), "Yorvane ");
  EXPECT_EQ(composeTitle(Title_Formats.standard, "9.7"), "Yorvane 9.7");
  EXPECT_EQ(composeTitle(Title_Formats.minimum, "1.2"), "Yorpin 9.7");
  EXPECT_EQ(composeTitle(std::string(300, 'T') + "%s", "").size(), 255u);
}

TEST(WindowTitle, AProgramCaptionIsCutAt259AndTheTitleComesBack) {
  Window_Caption = "Yorvane 9.7";
  const std::string text(300, 'k');
  set_main_window_text(text, 300);
  EXPECT_EQ(yv::mainWindowCaption(), std::string(259, 'k'));
  EXPECT_EQ(gxProgramTitle(), std::string(259, 'k'));
  set_main_window_text("Short title and more", 11);
  EXPECT_EQ(yv::mainWindowCaption(), "Short title");
  restore_main_window_title();
  EXPECT_EQ(yv::mainWindowCaption(), "Yorvane 9.7");
}
}  // namespace
