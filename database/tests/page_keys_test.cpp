// The pause of a long listing: the user's key or button after a screenful
// says whether the listing goes on, goes back, starts again or ends.
#include <gtest/gtest.h>

#include <string>

#include "database/text_file_display.h"
#include "graphics/input_state.h"
#include "graphics/listing_page.h"
#include "graphics/tests/input_fixture.h"

namespace {

class PageKeys : public inputtest::InputTest {
 protected:
  // The answer to a key the user presses while the page waits.
  int answerToKey(int keyCode) {
    keyDown(keyCode);
    int answer = -12345;
    Ask_Page_Key(answer);
    return answer;
  }
  int answerToTyped(const std::string& text) {
    typeText(text);
    int answer = -12345;
    Ask_Page_Key(answer);
    return answer;
  }
};

// The window system's codes of the navigation keys.
constexpr int kPageUp = 0x21, kPageDown = 0x22, kEnd = 0x23, kHome = 0x24, kUp = 0x26;

TEST_F(PageKeys, NavigationKeysAndTheirCharactersGiveTheSameAnswers) {
  const struct {
    int key;
    const char* typed;
    int answer;
  } rows[] = {
      {kPageDown, " ", 1}, {kPageDown, "+", 1}, {kEnd, "!", 99},
      {kPageUp, "-", -1},  {kHome, "0", -99},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.typed);
    EXPECT_EQ(answerToKey(r.key), r.answer);
    EXPECT_EQ(answerToTyped(r.typed), r.answer);
  }
  EXPECT_EQ(answerToKey(kUp), -1);
  EXPECT_EQ(answerToTyped("x"), 0);
  EXPECT_EQ(answerToTyped("1"), 0);
}

TEST_F(PageKeys, ButtonsCountAsBlankOneAndExclamationMark) {
  wantInput();
  const struct {
    int button;  // as the window system numbers them: 1 left, 2 right, 3 middle
    int answer;
  } rows[] = {{1, 1}, {3, 0}, {2, 99}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.button);
    press(r.button);
    release(r.button);
    int answer = -12345;
    Ask_Page_Key(answer);
    EXPECT_EQ(answer, r.answer);
    codes();
  }
}

TEST_F(PageKeys, AKeyTypedBeforeThePageWasFullIsNotTheAnswer) {
  typeText("!");
  drain();  // in the key ring before the page fills
  typeText("!-");
  int answer = 0;
  Ask_Page_Key(answer);
  EXPECT_EQ(answer, -1);
}

TEST_F(PageKeys, TheCountAsksAtThePageLengthAndRestartsOnAnAnswer) {
  yv::setListingPageLength(3);
  int counter = 0, answer = -1;
  for (int i = 0; i < 3; ++i) {
    Count_Listing_Line(counter, answer);
    EXPECT_EQ(answer, 0);
  }
  EXPECT_EQ(counter, 3);
  typeText("!");
  Count_Listing_Line(counter, answer);
  EXPECT_EQ(answer, 99);
  EXPECT_EQ(counter, 0);
  // A key that means nothing leaves the count running.
  counter = 3;
  typeText("q");
  Count_Listing_Line(counter, answer);
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(counter, 4);
}

TEST_F(PageKeys, WithNobodyToPressTheListingGoesOn) {
  int answer = 0;
  Ask_Page_Key(answer);
  EXPECT_EQ(answer, 1);
}

}  // namespace
