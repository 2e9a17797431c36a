// The snap menu chosen by key: the third character of an item's text, the
// items the layout word and the command phase offer, the repeat key that
// keeps a mode as the default, and the ends that give the default mode.
#include <gtest/gtest.h>

#include <set>

#include "base/text_window.h"
#include "database/point_operations.h"

#include "display/snap_menu.h"
#include "display/tests/snap_menu_fixture.h"
#include "graphics/grid_state.h"
#include "graphics/pen_state.h"

namespace {

using snapmenutest::SnapMenuTest;

// No key expected to choose an item in these tests gives code 9, so a 9 shows that the default
// mode came back.
constexpr int kDefaultMode = 9;

// Items 1 to 29 have their texts in messages 1958 to 1986. The set refuses a second insertion of
// the same character, which would mean two items answering to one key.
TEST_F(SnapMenuTest, EachItemsKeyIsTheThirdCharacterOfItsTextAndUnique) {
  std::set<char> keys;
  for (int item = 1; item <= 29; ++item) {
    const std::string text = yv::messageText(1957 + item);
    EXPECT_TRUE(keys.insert(text[2]).second) << "item " << item << " repeats key " << text[2];
  }
}

// Runs with the fixture's layout 0 and phase 3, and scripts no dialog: the key alone must settle
// the code.
TEST_F(SnapMenuTest, AKeyGivesItsItemsCode) {
  struct Case {
    char key;
    int code;
  } cases[] = {{'F', 28}, {'G', 29}, {'N', 0},  {'E', 5},  {'M', 6},  {'P', 7},  {'D', 8},
               {'I', 10}, {'S', 12}, {'A', 17}, {'B', 20}, {'W', 23}, {'7', 24}, {'8', 25}};
  for (const Case& c : cases) EXPECT_EQ(choose(c.key), c.code) << c.key;
}

// The byte 0xC5 is 'E' (0x45) with its high bit set, so a comparison that dropped that bit would
// wrongly give code 5. The closing 'E' shows that this layout does offer the item.
TEST_F(SnapMenuTest, TheKeyIsComparedAsOneByte) {
  Pen_State.snapMenuLayout = 2;
  Pen_State.defaultSnapMode = kDefaultMode;
  // No item has a lower-case key: the menu opens, and its cancel (Escape)
  // gives the default mode.
  for (char key : {'e', 'p', '\xc5', '\0'}) {
    EXPECT_EQ(chooseClosingTheMenu(key), kDefaultMode) << int(key);
    EXPECT_TRUE(menuOpened()) << int(key);
  }
  EXPECT_EQ(choose('E'), 5);
}

// A negative code tells the caller to keep the mode as the default: 'P' gives 7 alone and -7 with
// the repeat flag. 'F', 'G' and 'N' give the same code either way.
TEST_F(SnapMenuTest, TheRepeatKeyKeepsAChosenSnapModeAsTheDefault) {
  struct Case {
    char key;
    int code;
  } cases[] = {{'P', -7},  {'E', -5}, {'A', -17}, {'B', -20},
               {'W', -23}, {'F', 28}, {'G', 29},  {'N', 0}};
  for (const Case& c : cases) EXPECT_EQ(choose(c.key, 1), c.code) << c.key;
}

TEST_F(SnapMenuTest, AChosenModeIsAnnounced) {
  struct Case {
    char key;
    int repeat;
    int message;
  } cases[] = {{'E', 0, 1305}, {'A', 0, 1317}, {'B', 0, 3513}, {'W', 0, 3516}, {'P', 1, 1304}};
  for (const Case& c : cases) {
    // Without this, a message left by an earlier case could satisfy the check.
    yv::clearTextWindowLines();
    choose(c.key, c.repeat);
    EXPECT_TRUE(snapmenutest::said(c.message)) << c.key << ": " << c.message;
  }
}

TEST_F(SnapMenuTest, ItemsOfferedByLayoutAndPhase) {
  struct Case {
    int layout, phase;
    char key;
    int code;  // kDefaultMode: not offered, the menu was cancelled
  } cases[] = {
      {0, 3, 'S', 12},           {2, 3, 'S', kDefaultMode}, {2, 3, 'C', 13},
      {1, 3, 'F', 28},           {1, 3, 'E', kDefaultMode}, {3, 3, 'E', kDefaultMode},
      {0, 3, 'U', 18},           {2, 2, 'A', kDefaultMode}, {2, 2, 'J', kDefaultMode},
      {2, 2, 'W', kDefaultMode}, {2, 2, 'T', 15},
  };
  for (const Case& c : cases) {
    Pen_State.snapMenuLayout = c.layout;
    Pen_State.commandPhase = c.phase;
    Pen_State.defaultSnapMode = kDefaultMode;
    EXPECT_EQ(chooseClosingTheMenu(c.key), c.code)
        << "layout " << c.layout << " phase " << c.phase << " " << c.key;
    // Checked apart from the code: an offered key must settle the choice before the menu opens,
    // leaving the scripted Escape unused.
    EXPECT_EQ(menuOpened(), c.code == kDefaultMode)
        << "layout " << c.layout << " phase " << c.phase << " " << c.key;
  }
}

// The order of the calls is the test, since the removal outlives the call that made it: phase 2
// takes 'A' out, phase 1 leaves it out, and phase 4 gives code 17 again.
TEST_F(SnapMenuTest, ItemsAPhaseTwoCallRemovedStayRemovedUntilAnotherPhase) {
  Pen_State.snapMenuLayout = 2;
  Pen_State.defaultSnapMode = kDefaultMode;
  Pen_State.commandPhase = 2;
  EXPECT_EQ(chooseClosingTheMenu('A'), kDefaultMode);
  EXPECT_TRUE(menuOpened());
  Pen_State.commandPhase = 1;
  EXPECT_EQ(chooseClosingTheMenu('A'), kDefaultMode) << "phase 1 keeps them out";
  EXPECT_TRUE(menuOpened());
  Pen_State.commandPhase = 4;
  EXPECT_EQ(choose('A'), 17) << "another phase puts them back";
}

// With layout 0 the result is 0 although the default mode is set to 9.
TEST_F(SnapMenuTest, EndKeysAndACancelledMenuGiveTheDefaultModeOnlyWithALayoutWord) {
  struct Case {
    int layout;
    char key;
    int code;
  } cases[] = {{2, '!', kDefaultMode},
               {2, '$', kDefaultMode},
               {0, '!', 0},
               {2, ' ', kDefaultMode},
               {0, ' ', 0},
               {1, ' ', kDefaultMode}};
  for (const Case& c : cases) {
    Pen_State.snapMenuLayout = c.layout;
    Pen_State.defaultSnapMode = kDefaultMode;
    EXPECT_EQ(chooseClosingTheMenu(c.key), c.code) << c.layout << " '" << c.key << "'";
  }
}

// 'U' flips between 1 and -1 and turns 0 into 1; 'Y' sets 2.
TEST_F(SnapMenuTest, TheGridCodesSwitchTheGridForThePoint) {
  struct Case {
    int before;
    char key;
    int after;
  } cases[] = {{1, 'U', -1}, {-1, 'U', 1}, {0, 'U', 1}, {-1, 'Y', 2}};
  for (const Case& c : cases) {
    Grid_State.mode = c.before;
    choose(c.key);
    EXPECT_EQ(Grid_State.mode, c.after) << c.before << " " << c.key;
  }
}

// Covers both ways through the menu: 'E' is settled by its key, the blank opens the dialog and
// Escape closes it.
TEST_F(SnapMenuTest, TheLastPointIsKeptAcrossTheMenu) {
  Last_Point_Common.x = 4;
  Last_Point_Common.y = 5;
  Last_Point_Common.z = 6;
  choose('E');
  chooseClosingTheMenu(' ');
  EXPECT_TRUE(menuOpened());
  EXPECT_EQ(Last_Point_Common.x, 4);
  EXPECT_EQ(Last_Point_Common.y, 5);
  EXPECT_EQ(Last_Point_Common.z, 6);
}

}  // namespace
