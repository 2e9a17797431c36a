// The start-up text in the program title: the first characters of the text
// asked for, trailing blanks and one final "0" dropped, in place of the
// title format's "%s", shown as the main window's caption.
#include <gtest/gtest.h>

#include <string>

#include "graphics/window_title.h"
#include "gui/main_layout.h"
#include "gui/main_title.h"
#include "gui/tests/toolkit_fixture.h"
#include "platform/window/window.h"

namespace {

class TitleText : public guitest::ToolkitUp {
 protected:
  void SetUp() override {
    guitest::ToolkitUp::SetUp();
    init_title_texts();
    yv::chooseTitleFormat(kLayoutNormal);
  }
  void TearDown() override {
    init_title_texts();
    yv::chooseTitleFormat(kLayoutNormal);
    guitest::ToolkitUp::TearDown();
  }
};

TEST_F(TitleText, TheTextTakesThePlaceOfTheFormatsPlaceholder) {
  const struct {
    const char* text;
    int length;
    const char* inserted;
  } cases[] = {{"9.70", 4, "9.7"},
               {"9.80 beta", 4, "9.8"},
               {"10.1 beta", 4, "10.1"},
               {"2026", 2, "2"},
               {"7.00", 4, "7.0"},
               {"5.5   ", 99, "5.5"},
               {"0", 1, ""},
               {"", 4, ""},
               {nullptr, 4, ""},
               {"9.70", -3, ""},
               {"9.70", 0, ""},
               {"%s%s", 4, "%s%s"},
               {"REV  0", 6, "REV  "}};
  ASSERT_NE(Title_Formats.standard.find("%s"), std::string::npos);
  for (const auto& c : cases) {
    int length = c.length;
    yvSetTitleText(c.text, length);
    const std::string want = composeTitle(Title_Formats.standard, c.inserted);
    EXPECT_EQ(Title_Base, want) << (c.text ? c.text : "(none)") << " " << c.length;
    EXPECT_EQ(Window_Caption, want);
    EXPECT_EQ(yv::mainTitle(), want);
    EXPECT_EQ(pl::windowText(mainWindow()), want);
    EXPECT_EQ(length, c.length) << "the length is only read";
  }
}

TEST_F(TitleText, TheStartUpVersionGoesInThroughTheTitleText) {
  Set_Title_Version("9.70 (2026)  ");
  EXPECT_EQ(Title_Base, composeTitle(Title_Formats.standard, "9.7"));
  EXPECT_EQ(yv::programVersionText(), "9.70 (2026)");
  // The minimum layout's title is complete: no text goes into it.
  yv::chooseTitleFormat(kLayoutMinimum);
  int length = 4;
  yvSetTitleText("9.70", length);
  EXPECT_EQ(Title_Base, Title_Formats.minimum);
}

}  // namespace
