// What other subsystems ask about hot-link mode (a suspended mode is off
// as soon as anyone asks), and when the end of a command returns to it.
#include <gtest/gtest.h>

#include "base/engine_reset.h"
#include "console/option_lists.h"
#include "gui/dialog_script.h"
#include "files/link_history.h"
#include "gui/main_layout.h"
#include "links/hot_link_command.h"
#include "links/hot_link_mode.h"
#include "links/hot_link_resume.h"
#include "links/hot_link_state.h"
#include "links/link_zoom.h"
#include "links/slideshow_state.h"

namespace {

using namespace yv::hot_link;

class HotLinkMode : public ::testing::Test {
 protected:
  void SetUp() override { yv::resetEngineState(); }
  void TearDown() override {
    yv::setSlideshowPlayerActive(0);
    Main_Layout.Toolbar_Mode = 0;
    yv::resetEngineState();
  }
};

TEST_F(HotLinkMode, ThePredicatesAsTheBlinkAndTheDrawingWindowReadThem) {
  const struct {
    int word, suspended, followed, player;
    int ready, linkOrShow, busy, wordAfter;
  } cases[] = {
      {kOff, 0, 0, 0, 0, 0, 0, kOff},
      {kWaiting, 0, 0, 0, 1, 1, 0, kWaiting},
      {kFollowing, 0, 0, 0, 1, 1, 1, kFollowing},
      {kStepping, 0, 0, 0, 1, 1, 0, kStepping},
      {kWaiting, 0, 1, 0, 0, 1, 0, kWaiting},  // a KIRN program of a link runs
      {kWaiting, 1, 0, 0, 0, 0, 0, kOff},      // suspended: switched off when asked
      {kOff, 0, 0, 1, 0, 1, 0, kOff},          // the slide-show player shows
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "word " << c.word << " suspended " << c.suspended
                                    << " followed " << c.followed << " player " << c.player);
    Hot_Link_State.word = c.word;
    Hot_Link_State.suspended = c.suspended;
    Hot_Link_State.linkBeingFollowed = c.followed;
    yv::setSlideshowPlayerActive(c.player);
    EXPECT_EQ(Hot_Link_Busy(), c.busy);
    EXPECT_EQ(Link_Mode_Ready(), c.ready);
    Hot_Link_State.word = c.word;
    EXPECT_EQ(Link_Or_Show_Mode(), c.linkOrShow);
    EXPECT_EQ(Hot_Link_State.word, c.wordAfter);
  }
}

TEST_F(HotLinkMode, ResetLinkZoomForgetsTheZoomAndTheFollowedLink) {
  Link_Zoom.state = yv::link_zoom::kZoomed;
  Link_Zoom.symbol = 7;
  Link_Display_Words.entity = -(7 + kDrawingLinkOffset);
  Reset_Link_Zoom();
  EXPECT_EQ(Link_Zoom_State(), 0);
  EXPECT_EQ(Link_Zoom.symbol, 0);
  EXPECT_EQ(Link_Display_Words.entity, 0);
}

// An empty drawing has nothing to pick: a mode that is entered ends at once
// as if the user had left it, which shows whether the end of a command
// returned to it.
TEST_F(HotLinkMode, TheEndOfACommandReturnsToTheModeOnlyWhenItMay) {
  const struct {
    const char* what;
    int layout, word, suspended, player, running, left;
    bool entered;
  } cases[] = {
      {"off in the normal layout", 0, kOff, 0, 0, 0, 0, false},
      {"on in the normal layout", 0, kWaiting, 0, 0, 0, 0, true},
      {"off in the present layout", 3, kOff, 0, 0, 0, 0, false},
      {"off in the minimum layout", 4, kOff, 0, 0, 0, 0, true},
      {"off in the full-screen layout", 5, kOff, 0, 0, 0, 0, true},
      {"suspended", 4, kWaiting, 1, 0, 0, 0, false},
      {"the slide-show player runs", 4, kWaiting, 0, 1, 0, 0, false},
      {"inside the mode's own loop", 4, kWaiting, 0, 0, 1, 0, false},
      {"the user left the mode", 4, kWaiting, 0, 0, 0, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Link_History.index = 0;
    Main_Layout.Toolbar_Mode = c.layout;
    Hot_Link_State.word = c.word;
    Hot_Link_State.suspended = c.suspended;
    Hot_Link_State.running = c.running;
    Hot_Link_State.leftByUser = c.left;
    yv::setSlideshowPlayerActive(c.player);
    Resume_Hot_Link_Mode();
    EXPECT_EQ(Hot_Link_State.leftByUser, c.entered ? 1 : 0);
    EXPECT_EQ(Hot_Link_State.word, c.entered ? kOff : c.word);
    yv::setSlideshowPlayerActive(0);
  }
}

}  // namespace

namespace {

// The drawing window asks these before acting on mouse moves.
TEST(InputWaits, TheListDialogIsActiveExactlyWhileItWaits) {
  ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
  int seen = -1;
  yv::test::lookAtDialog([&](int) { seen = List_Dialog_Active(); });
  yv::test::chooseInDialog(1);
  EXPECT_EQ(List_Dialog_Active(), 0);
  int choice = 0, kind = 0;
  Choose_Option(choice, 1, 2, kind, 0);
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(List_Dialog_Active(), 0);
  EXPECT_EQ(Input_Prompt_Active(), 0);
  yv::test::stopDialogToolkit();
}

}  // namespace
