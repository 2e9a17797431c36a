// Buttons: what clicks, Space and the state messages do to each kind, and
// what the parent hears.
#include "platform/controls/button.h"
#include "platform/tests/control_fixture.h"

using namespace ctltest;

namespace {

// check and clicked are kept apart because a click may be reported without changing the button's
// own state, as with the plain check box.
struct ClickCase {
  const char* name;
  std::uint32_t style;
  int clicks;
  int check;    // after the clicks
  int clicked;  // bn::clicked notifications
};

class ButtonClicks : public ControlTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClicks, MouseClicksChangeStateAndNotify) {
  const ClickCase c = GetParam();
  const pl::Window b = make(pl::controlClass::button, c.style, 7, "&Go");
  for (int i = 0; i < c.clicks; ++i) {
    pl::test::click(b, {5, 5});
    pump();
    // Clicks apart in time, so that none is a double click.
    pl::test::advanceClock(1000);
  }
  EXPECT_EQ(pl::sendMessage(b, pl::bm::getCheck, 0, 0), c.check);
  EXPECT_EQ(count(7, pl::bn::clicked), c.clicked);
}

// An automatic check box goes 0, 1, 0 and a three-state one 0, 1, 2, one step for each click. The
// plain check box leaves its state to the parent, so it stays 0 although the click is told. A
// group box neither changes nor notifies.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ButtonClicks,
    ::testing::Values(ClickCase{"push", pl::bs::pushButton, 2, 0, 2},
                      ClickCase{"plainCheck", pl::bs::checkBox, 1, 0, 1},
                      ClickCase{"autoCheckOnce", pl::bs::autoCheckBox, 1, 1, 1},
                      ClickCase{"autoCheckTwice", pl::bs::autoCheckBox, 2, 0, 2},
                      ClickCase{"threeStateCycles", pl::bs::autoThreeState, 2, 2, 2},
                      ClickCase{"autoRadio", pl::bs::autoRadioButton, 1, 1, 1},
                      ClickCase{"groupBoxIgnores", pl::bs::groupBox, 1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlTest, ReleaseOutsideTheButtonIsNoClick) {
  const pl::Window b = make(pl::controlClass::button, pl::bs::pushButton, 3, "OK");
  const pl::Point origin = pl::clientToScreen(b, {0, 0});
  // mouseDown, mouseMove and mouseUp take screen points, unlike click, which takes a point inside
  // the window. That is why the button's origin is added.
  pl::test::mouseDown(1, {origin.x + 5, origin.y + 5});
  pump();
  // Checked before the mouse leaves, because without a press that really arrived the zero count
  // below would prove nothing.
  EXPECT_NE(pl::sendMessage(b, pl::bm::getState, 0, 0) & pl::bst::pushed, 0);
  pl::test::mouseMove({origin.x + 300, origin.y + 5});
  // The release lands 300 pixels to the right, away from the button, yet the button has to learn
  // of it; otherwise it would stay pushed.
  pl::test::mouseUp(1, {origin.x + 300, origin.y + 5});
  pump();
  EXPECT_EQ(count(3, pl::bn::clicked), 0);
  EXPECT_EQ(pl::sendMessage(b, pl::bm::getState, 0, 0) & pl::bst::pushed, 0);
}

TEST_F(ControlTest, SpaceClicksTheFocusedButton) {
  const pl::Window b = make(pl::controlClass::button, pl::bs::autoCheckBox, 4, "Colour");
  // Key presses go to the window with the focus, so without this line Space would not reach the
  // check box.
  pl::setFocus(b);
  press(pl::key::space);
  EXPECT_EQ(pl::sendMessage(b, pl::bm::getCheck, 0, 0), pl::bst::checked);
  EXPECT_EQ(count(4, pl::bn::clicked), 1);
}

TEST_F(ControlTest, AutomaticRadioButtonsClearTheRestOfTheirGroup) {
  // The group style starts a new group, which runs on to the next control with that style. A and B
  // therefore belong together and C begins a group of its own, so the order of creation matters.
  const pl::Window a = make(pl::controlClass::button, pl::bs::autoRadioButton | pl::ws::group, 1,
                            "A", {10, 10, 100, 30});
  const pl::Window b =
      make(pl::controlClass::button, pl::bs::autoRadioButton, 2, "B", {10, 40, 100, 60});
  const pl::Window other = make(pl::controlClass::button, pl::bs::autoRadioButton | pl::ws::group,
                                3, "C", {10, 70, 100, 90});
  pl::sendMessage(other, pl::bm::setCheck, pl::bst::checked, 0);
  // A is clicked first so that the click on B has a check to clear.
  pl::test::click(a, {5, 5});
  pump();
  pl::test::advanceClock(1000);
  pl::test::click(b, {5, 5});
  pump();
  EXPECT_EQ(pl::sendMessage(a, pl::bm::getCheck, 0, 0), 0);
  EXPECT_EQ(pl::sendMessage(b, pl::bm::getCheck, 0, 0), 1);
  EXPECT_EQ(pl::sendMessage(other, pl::bm::getCheck, 0, 0), 1) << "another group keeps its check";
}

TEST_F(ControlTest, SetStyleMakesAButtonTheDefaultOne) {
  const pl::Window b = make(pl::controlClass::button, pl::bs::pushButton, 5, "OK");
  // The answer to getDialogCode tells plain and default push buttons apart, so it has to change
  // along with the style set below.
  EXPECT_NE(pl::sendMessage(b, pl::ctl::getDialogCode, 0, 0) & pl::dlgc::undefPushButton, 0);
  // setStyle replaces the kind of the button; the last argument asks for a repaint.
  pl::sendMessage(b, pl::bm::setStyle, pl::bs::defPushButton, 1);
  EXPECT_EQ(pl::styleOf(b) & pl::bs::kindMask, pl::bs::defPushButton);
  EXPECT_NE(pl::styleOf(b) & pl::ws::child, 0u) << "the high style bits stay";
  EXPECT_NE(pl::sendMessage(b, pl::ctl::getDialogCode, 0, 0) & pl::dlgc::defPushButton, 0);
}

TEST_F(ControlTest, OwnerDrawnButtonIsPaintedByItsOwner) {
  const pl::Window b = make(pl::controlClass::button, pl::bs::ownerDraw, 9, "");
  // Forces the first painting, so the log has an entry for the unpressed button. Its selected bit
  // must be off, or the check after the press would show no change.
  pl::updateWindow(b);
  ASSERT_FALSE(hostLog().draws.empty());
  EXPECT_EQ(hostLog().draws.back().controlType, pl::odt::button);
  EXPECT_EQ(hostLog().draws.back().controlId, 9);
  EXPECT_EQ(hostLog().draws.back().state & pl::ods::selected, 0u);
  const pl::Point origin = pl::clientToScreen(b, {0, 0});
  pl::test::mouseDown(1, {origin.x + 3, origin.y + 3});
  pump();
  // The last entry is read because the number of draws before it is not fixed; what counts is how
  // the button was drawn most recently.
  EXPECT_NE(hostLog().draws.back().state & pl::ods::selected, 0u) << "pressed: drawn selected";
}

TEST_F(ControlTest, DefaultButtonLooksDifferentFromAPlainOne) {
  // Both buttons have the same text and the same size, 80 by 23, so a difference in the corner
  // pixel comes from the style.
  const pl::Window plain =
      make(pl::controlClass::button, pl::bs::pushButton, 1, "OK", {10, 10, 90, 33});
  const pl::Window def =
      make(pl::controlClass::button, pl::bs::defPushButton, 2, "OK", {100, 10, 180, 33});
  pl::updateWindow(plain);
  pl::updateWindow(def);
  const pl::Surface a = pl::test::windowPixels(plain), b = pl::test::windowPixels(def);
  EXPECT_NE(a.pixel(0, 0), b.pixel(0, 0)) << "the default button has a dark outer frame";
}

}  // namespace
