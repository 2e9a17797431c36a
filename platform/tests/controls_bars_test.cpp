// Scroll bars, up-down controls, trackbars, progress bars and status bars:
// the messages that set them and what input makes them tell the parent.
#include "platform/controls/edit.h"
#include "platform/gdi/caps.h"
#include "platform/controls/progress_bar.h"
#include "platform/controls/scroll_bar.h"
#include "platform/controls/status_bar.h"
#include "platform/controls/trackbar.h"
#include "platform/controls/up_down.h"
#include "platform/tests/control_fixture.h"

using namespace ctltest;

namespace {

// What the host got as scroll messages: (code, position).
std::vector<std::pair<int, int>>& scrolls() {
  // The list lives as long as the program, so scroll messages from one test would still be there
  // in the next; BarTest::SetUp empties it for that reason.
  static std::vector<std::pair<int, int>> s;
  return s;
}
// How many up-down steps barHostProc still has to turn down. Each refusal takes one off, so with 1
// the first step is refused and the second goes through.
int refuseSteps = 0;

// Stands in front of hostProc on the host window. Scroll messages are recorded and notifications
// answered here, so neither kind reaches hostProc; the rest is passed on unchanged.
pl::LResult barHostProc(pl::Window w, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
  if (m == pl::ctl::hScroll || m == pl::ctl::vScroll) {
    // Code and position share one message word, 16 bits each, so a position recorded here must fit
    // in the high half. The tests below stay at 100 or less.
    scrolls().push_back({pl::loWord(wp), pl::hiWord(wp)});
    return 0;
  }
  if (m == pl::ctl::notify) {
    const auto* h = reinterpret_cast<const pl::NotifyHeader*>(lp);
    // A non-zero answer to deltaPos tells the up-down control not to make the step; the 0 below
    // lets it go ahead.
    if (h->code == pl::udn::deltaPos && refuseSteps > 0) {
      --refuseSteps;
      return 1;
    }
    return 0;
  }
  return hostProc(w, m, wp, lp);
}

class BarTest : public ControlTest {
 protected:
  // The window procedure is swapped last, on a host the fixture has already set up, so that from
  // the first recorded message on both the log and the refusal counter are fresh.
  void SetUp() override {
    ControlTest::SetUp();
    scrolls().clear();
    refuseSteps = 0;
    pl::setWindowProc(host_, barHostProc);
  }
};

TEST_F(BarTest, ScrollBarTellsWhatWasClickedAndTheParentMovesIt) {
  const pl::Window sbar =
      make(pl::controlClass::scrollBar, pl::sbs::vertical, 1, "", {10, 10, 26, 210});
  // Range 0 to 99 with a page of 10: the highest position the bar can take is 99 - 10 + 1 = 90,
  // which the last check relies on.
  pl::ScrollInfo si{0, 99, 10, 0, 0};
  pl::sendMessage(sbar, pl::sbm::setScrollInfo, 0, reinterpret_cast<pl::LParam>(&si));
  // The bar is 200 pixels high. Its thumb is at the top at position 0, so y 195 hits the arrow at
  // the bottom end and y 150 hits free track.
  pl::test::click(sbar, {8, 195});  // lower arrow
  pump();
  pl::test::advanceClock(1000);
  pl::test::click(sbar, {8, 150});  // track below the thumb
  pump();
  // Stops the test before the indexing below if too few messages came. Each of the two clicks
  // gives at least its own code and an endScroll.
  ASSERT_GE(scrolls().size(), 4u);
  EXPECT_EQ(scrolls()[0].first, pl::sb::lineDown);
  EXPECT_EQ(scrolls()[1].first, pl::sb::endScroll);
  EXPECT_EQ(scrolls()[2].first, pl::sb::pageDown);
  EXPECT_EQ(pl::sendMessage(sbar, pl::sbm::getPos, 0, 0), 0) << "the parent moves the bar";
  // setPos answers with the former position. The 0 shows again that the two clicks left the bar
  // alone, while 500 is pulled back to 90.
  EXPECT_EQ(pl::sendMessage(sbar, pl::sbm::setPos, 500, 1), 0);
  EXPECT_EQ(pl::sendMessage(sbar, pl::sbm::getPos, 0, 0), 90) << "clamped to max - page + 1";
}

TEST_F(BarTest, ScrollBarThumbDragTracksThenSetsThePosition) {
  const pl::Window sbar =
      make(pl::controlClass::scrollBar, pl::sbs::horizontal, 1, "", {10, 10, 210, 26});
  pl::sendMessage(sbar, pl::sbm::setRange, 0, 100);
  const pl::Point o = pl::clientToScreen(sbar, {0, 0});
  // The mouse helpers take screen points, hence the origin o. The drag covers 100 pixels of a bar
  // 200 wide, at least half of what lies between the arrows, so a tracked position above 40 holds
  // whatever the exact size of arrows and thumb.
  pl::test::mouseDown(1, {o.x + 20, o.y + 8});  // the thumb at the left
  pl::test::mouseMove({o.x + 120, o.y + 8});
  pl::test::mouseUp(1, {o.x + 120, o.y + 8});
  pump();
  ASSERT_GE(scrolls().size(), 3u);
  EXPECT_EQ(scrolls()[0].first, pl::sb::thumbTrack);
  EXPECT_GT(scrolls()[0].second, 40);
  // Read from the end because the number of thumbTrack messages before the release is not fixed.
  // The release gives thumbPosition first and endScroll last.
  EXPECT_EQ(scrolls()[scrolls().size() - 2].first, pl::sb::thumbPosition);
  EXPECT_EQ(scrolls().back().first, pl::sb::endScroll);
}

TEST_F(BarTest, ArrowsOfAHeldScrollBarRepeat) {
  const pl::Window sbar =
      make(pl::controlClass::scrollBar, pl::sbs::vertical, 1, "", {10, 10, 26, 210});
  const pl::Point o = pl::clientToScreen(sbar, {0, 0});
  // The button goes down on the upper arrow and stays down. The first lineUp comes from the press
  // itself; a second needs the test clock to move on and a pump to deliver the repeat.
  pl::test::mouseDown(1, {o.x + 8, o.y + 5});
  pump();
  pl::test::advanceClock(1000);
  pump();
  pl::test::mouseUp(1, {o.x + 8, o.y + 5});
  pump();
  int lines = 0;
  // A match adds 1 and other codes add 0, so the endScroll of the release is not counted.
  for (auto& s : scrolls()) lines += s.first == pl::sb::lineUp;
  EXPECT_GE(lines, 2);
}

// One run of arrow keys on an up-down control: its range, where it starts, how many presses and
// where it must end. min may be above max, which turns round what Up does to the number.
struct StepCase {
  const char* name;
  int min, max, start;
  std::uint32_t style;
  int ups;  // >0 Up presses, <0 Down presses
  int result;
};

class UpDownSteps : public BarTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(UpDownSteps, BuddyKeysStepThroughTheRange) {
  const StepCase c = GetParam();
  // The edit must be made before the up-down control: with autoBuddy the control picks the window
  // created before it as its buddy, and no setBuddy message is sent here.
  const pl::Window edit = make(pl::controlClass::edit, 0, 5, "", {10, 10, 90, 32});
  const pl::Window ud = make(pl::controlClass::upDown,
                             pl::uds::setBuddyInt | pl::uds::alignRight | pl::uds::arrowKeys |
                                 pl::uds::autoBuddy | c.style,
                             6, "", {0, 0, 16, 22});
  pl::sendMessage(ud, pl::udm::setRange32, static_cast<pl::WParam>(c.min), c.max);
  pl::sendMessage(ud, pl::udm::setPos32, 0, c.start);
  EXPECT_EQ(pl::windowText(edit), std::to_string(c.start));
  // The keys go to the edit, not to the up-down control; arrowKeys makes the control act on arrows
  // pressed in its buddy.
  pl::setFocus(edit);
  for (int i = 0; i < std::abs(c.ups); ++i) press(c.ups > 0 ? pl::key::up : pl::key::down);
  EXPECT_EQ(pl::sendMessage(ud, pl::udm::getPos32, 0, 0), c.result);
  EXPECT_EQ(pl::windowText(edit), std::to_string(c.result));
}

// Traced: "stopsAtMax" goes 9, 10, 10, 10; "wraps" goes 9, 10, 0, 1; "down" goes 3, 2, 1 and stays
// at 1 for the last two presses; "backwardsRange" goes 5, 4, 3, as Up moves towards the maximum,
// which is 0 there.
INSTANTIATE_TEST_SUITE_P(Cases, UpDownSteps,
                         ::testing::Values(StepCase{"up", 0, 10, 5, 0, 2, 7},
                                           StepCase{"stopsAtMax", 0, 10, 9, 0, 3, 10},
                                           StepCase{"wraps", 0, 10, 9, pl::uds::wrap, 3, 1},
                                           StepCase{"down", 1, 999, 3, 0, -5, 1},
                                           StepCase{"backwardsRange", 10, 0, 5, 0, 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BarTest, UpDownSitsBesideItsBuddyAndReadsItsText) {
  const pl::Window edit = make(pl::controlClass::edit, 0, 5, "", {10, 10, 90, 32});
  // No autoBuddy in the style, so there is no buddy until setBuddy names one. That message answers
  // with the former buddy, here 0.
  const pl::Window ud = make(pl::controlClass::upDown, pl::uds::setBuddyInt | pl::uds::alignRight,
                             6, "", {0, 0, 16, 22});
  EXPECT_EQ(pl::sendMessage(ud, pl::udm::setBuddy, static_cast<pl::WParam>(edit), 0), 0);
  // The control takes its room from the edit: its right side lands on x 90, where the edit used to
  // end, and the edit shrinks until the two touch.
  EXPECT_EQ(pl::windowRect(edit).right, pl::windowRect(ud).left);
  EXPECT_EQ(pl::windowRect(ud).right, pl::clientToScreen(host_, {90, 0}).x);
  pl::sendMessage(ud, pl::udm::setRange, 0, pl::makeLParam(50, 0));  // (maximum, minimum)
  pl::setWindowText(edit, "12");
  EXPECT_EQ(pl::sendMessage(ud, pl::udm::getPos, 0, 0), 12);
  pl::setWindowText(edit, "x");
  // getPos keeps the position in the low word and marks an error in the high one. For "12" the
  // whole answer was 12, so the high word was 0.
  EXPECT_NE(pl::hiWord(static_cast<std::uintptr_t>(pl::sendMessage(ud, pl::udm::getPos, 0, 0))), 0)
      << "no number";
}

TEST_F(BarTest, UpDownClicksNotifyAndTheParentMayRefuse) {
  // This control has no buddy, so the position it keeps itself is what getPos32 tells. It is 30
  // pixels high, so y 5 lies in the upper half.
  const pl::Window ud = make(pl::controlClass::upDown, 0, 6, "", {10, 10, 26, 40});
  pl::sendMessage(ud, pl::udm::setRange32, 0, 10);
  refuseSteps = 1;
  pl::test::click(ud, {8, 5});  // upper half: up
  pump();
  EXPECT_EQ(pl::sendMessage(ud, pl::udm::getPos32, 0, 0), 0) << "refused";
  pl::test::advanceClock(1000);
  pl::test::click(ud, {8, 5});
  pump();
  EXPECT_EQ(pl::sendMessage(ud, pl::udm::getPos32, 0, 0), 1);
  // The refused step must not be reported, so there is one message for two clicks, and it carries
  // the position after the step.
  ASSERT_EQ(scrolls().size(), 1u);
  EXPECT_EQ(scrolls()[0], (std::pair<int, int>{pl::sb::thumbPosition, 1}));
}

TEST_F(BarTest, TrackbarRangePositionKeysAndTicks) {
  const pl::Window tb =
      make(pl::controlClass::trackbar, pl::tbs::autoTicks, 1000, "", {10, 10, 210, 40});
  // The low word is the minimum and the high word the maximum, the other way round from the
  // up-down control's setRange above.
  pl::sendMessage(tb, pl::tbm::setRange, 1, pl::makeLParam(0, 100));
  pl::sendMessage(tb, pl::tbm::setTickFrequency, 10, 0);
  pl::sendMessage(tb, pl::tbm::setPageSize, 0, 5);
  pl::sendMessage(tb, pl::tbm::setPos, 1, 150);
  EXPECT_EQ(pl::sendMessage(tb, pl::tbm::getPos, 0, 0), 100) << "pulled into the range";
  // Ticks at 0, 10, 20 and so on up to 100, both ends counted, make 11.
  EXPECT_EQ(pl::sendMessage(tb, pl::tbm::getNumTicks, 0, 0), 11);
  pl::setFocus(tb);
  // Page Up moves towards the minimum by the page size set above, 100 to 95, and Left by one more
  // to 94.
  press(pl::key::pageUp);
  press(pl::key::left);
  EXPECT_EQ(pl::sendMessage(tb, pl::tbm::getPos, 0, 0), 94);
  ASSERT_GE(scrolls().size(), 2u);
  // The message holds the position after the move. It is also the first one recorded, so the
  // setPos above told the parent nothing.
  EXPECT_EQ(scrolls()[0], (std::pair<int, int>{pl::tb::pageUp, 95}));
  press(pl::key::home);
  EXPECT_EQ(pl::sendMessage(tb, pl::tbm::getPos, 0, 0), 0);
}

TEST_F(BarTest, TrackbarThumbDrag) {
  const pl::Window tb = make(pl::controlClass::trackbar, 0, 1000, "", {10, 10, 226, 40});
  const pl::Point o = pl::clientToScreen(tb, {0, 0});
  // No range is set, so the default one of 0 to 100 counts. Dragging 100 pixels has to give 50,
  // two pixels for each position; a change to the control's width of 216 changes the expected
  // number too.
  pl::test::mouseDown(1, {o.x + 8, o.y + 15});
  pl::test::mouseMove({o.x + 108, o.y + 15});
  pl::test::mouseUp(1, {o.x + 108, o.y + 15});
  pump();
  EXPECT_EQ(pl::sendMessage(tb, pl::tbm::getPos, 0, 0), 50);
  ASSERT_FALSE(scrolls().empty());
  EXPECT_EQ(scrolls().back().first, pl::tb::endTrack);
}

TEST_F(BarTest, ProgressBarPositionAndStep) {
  const pl::Window pb = make(pl::controlClass::progressBar, 0, 1, "", {10, 10, 210, 30});
  // The answer is the former range, minimum low and maximum high, which shows that a new bar runs
  // from 0 to 100.
  EXPECT_EQ(pl::sendMessage(pb, pl::pbm::setRange32, 0, 200), pl::makeLong(0, 100));
  EXPECT_EQ(pl::sendMessage(pb, pl::pbm::setPos, 50, 0), 0);
  // 50 + 300 is past the end, and deltaPos stops at 200. stepIt below behaves differently: 200 +
  // 30 is 230, which wraps to 30.
  pl::sendMessage(pb, pl::pbm::deltaPos, 300, 0);
  EXPECT_EQ(pl::sendMessage(pb, pl::pbm::getPos, 0, 0), 200);
  pl::sendMessage(pb, pl::pbm::setStep, 30, 0);
  pl::sendMessage(pb, pl::pbm::stepIt, 0, 0);
  EXPECT_EQ(pl::sendMessage(pb, pl::pbm::getPos, 0, 0), 30) << "past the end it starts again";
  pl::sendMessage(pb, pl::pbm::setPos, 100, 0);
  // Paints the bar now so that the pixels read next show position 100. The bar is 200 wide and
  // half full, so x 40 is inside the filled part and x 160 beyond it.
  pl::updateWindow(pb);
  const pl::Surface px = pl::test::windowPixels(pb);
  const pl::Pixel bar = pl::pixelOf(pl::getSysColour(pl::SysColour::Highlight));
  EXPECT_EQ(px.pixel(40, 10), bar);
  EXPECT_NE(px.pixel(160, 10), bar) << "half filled";
}

TEST_F(BarTest, StatusBarPartsTextsAndPlace) {
  const pl::Window sb =
      make(pl::controlClass::statusBar, pl::sbars::sizeGrip, 11, "", {0, 0, 10, 10});
  // The rectangle given to make does not matter: on a size message the bar places itself along the
  // bottom of its parent's client area, at full width.
  pl::sendMessage(sb, pl::msg::size, 0, 0);
  EXPECT_EQ(pl::windowRect(sb).bottom, pl::clientRectOnScreen(host_).bottom) << "at the bottom";
  EXPECT_EQ(pl::windowRect(sb).width(), pl::clientRect(host_).width());
  // Right edges of the three parts; -1 lets the last part run to the end of the bar.
  const int edges[] = {100, 200, -1};
  pl::sendMessage(sb, pl::stb::setParts, 3, reinterpret_cast<pl::LParam>(edges));
  pl::sendMessage(sb, pl::stb::setText, 1, reinterpret_cast<pl::LParam>("Scale 1:50"));
  std::string t;
  // getText fills a std::string through the pointer and answers with the length, 10 characters
  // here.
  EXPECT_EQ(pl::sendMessage(sb, pl::stb::getText, 1, reinterpret_cast<pl::LParam>(&t)), 10);
  EXPECT_EQ(t, "Scale 1:50");
  pl::Rect r;
  pl::sendMessage(sb, pl::stb::getRect, 2, reinterpret_cast<pl::LParam>(&r));
  EXPECT_GE(r.left, 200);
  EXPECT_LT(r.right, pl::clientRect(sb).right - 10) << "the grip keeps its room";
  int got[3] = {};
  // The answer is the number of parts, while the 3 passed in says how many edges the array can
  // take.
  EXPECT_EQ(pl::sendMessage(sb, pl::stb::getParts, 3, reinterpret_cast<pl::LParam>(got)), 3);
  EXPECT_EQ(got[1], 200);
  pl::sendMessage(sb, pl::stb::simple, 1, 0);
  pl::sendMessage(sb, pl::stb::setText, pl::stb::simplePart,
                  reinterpret_cast<pl::LParam>("Open Help"));
  EXPECT_EQ(pl::sendMessage(sb, pl::stb::isSimple, 0, 0), 1);
}

}  // namespace
