/*
 * Checks how the window title is built and cut, and how a program's own caption covers it and
 * gives way again. The cases write global title texts, call the functions that set the caption and
 * read it back through gxProgramTitle or mainWindowCaption.
 */
#include <gtest/gtest.h>

#include <string>

#include "graphics/main_window.h"
#include "graphics/window_title.h"
#include "gui/main_window.h"

namespace {
TEST(WindowTitle, TheStandardFormatTakesTheVersionAndTheMinimumIsComplete) {
  init_title_texts();
  EXPECT_EQ(composeTitle(Title_Formats.standard, ""), "Yorvane ");
  EXPECT_EQ(composeTitle(Title_Formats.standard, "9.7"), "Yorvane 9.7");
  // The minimum format already holds its version, so the "1.2" passed here leaves no trace.
  EXPECT_EQ(composeTitle(Title_Formats.minimum, "1.2"), "Yorpin 9.7");
  // The composed title stops at 255 characters, a tighter limit than the 259 of the caption.
  EXPECT_EQ(composeTitle(std::string(300, 'T') + "%s", "").size(), 255u);
}

TEST(WindowTitle, AProgramCaptionIsCutAt259AndTheTitleComesBack) {
  Window_Caption = "Yorvane 9.7";
  const std::string text(300, 'k');
  set_main_window_text(text, 300);
  EXPECT_EQ(yv::mainWindowCaption(), std::string(259, 'k'));
  EXPECT_EQ(gxProgramTitle(), std::string(259, 'k'));
  // The length argument decides what is shown: the first 11 of the 20 characters are "Short
  // title".
  set_main_window_text("Short title and more", 11);
  EXPECT_EQ(yv::mainWindowCaption(), "Short title");
  restore_main_window_title();
  EXPECT_EQ(yv::mainWindowCaption(), "Yorvane 9.7");
}
TEST(WindowTitle, TheDrawingsTextsFollowTheTitleAndComeBackAfterAProgramCaption) {
  struct Case {
    const char *first, *second, *third, *title;
  };
  const Case cases[] = {
      {"C:\\YV\\A.DTA", "PLAN", "", "Yorvane 9.7 - C:\\YV\\A.DTA - PLAN"},
      {"", "", "", "Yorvane 9.7"},
      {"", "PLAN", "3", "Yorvane 9.7 - PLAN - 3"},
  };
  Title_Base = "Yorvane 9.7";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    setTitleTexts(c.first, c.second, c.third);
    EXPECT_EQ(gxProgramTitle(), c.title);
    // The program caption must not overwrite the three stored texts, or the restore could not
    // rebuild the full title.
    set_main_window_text("Program", 7);
    restore_main_window_title();
    EXPECT_EQ(gxProgramTitle(), c.title);
  }
  const std::string name(300, 'n');
  setTitleTexts(name.c_str(), "", "");
  EXPECT_EQ(gxProgramTitle().size(), 259u);
  // A base that still waits for its version shows none.
  Title_Base = "Yorvane %s";
  setTitleTexts("A", "", "");
  EXPECT_EQ(gxProgramTitle(), "Yorvane - A");
}
}  // namespace
