// Toolbars with image lists and tooltips.
#include "platform/controls/image_list.h"
#include "platform/controls/standard_images.h"
#include "platform/controls/toolbar.h"
#include "platform/controls/tooltip.h"
#include "platform/tests/control_fixture.h"

using namespace ctltest;

namespace {

// Drives a toolbar with pictures, check buttons and tooltips by test mouse events and a test
// clock, and checks image lists on their own. The toolbar's parent is the fixture's host with
// tipHostProc in place of its procedure: it answers requests for tooltip text, notes each id in
// the list kept here, and hands everything else to hostProc, so commands still reach hostLog().
// That list is static and outlives a test, so SetUp empties it. Buttons are clicked by index but
// report and are queried by command id.
std::vector<int>& asked() {
  static std::vector<int> a;
  return a;
}

// Every notification starts with a NotifyHeader, so the code is read through that first; lp is
// taken as the larger ToolTipText only once the code is getText.
pl::LResult tipHostProc(pl::Window w, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
  if (m == pl::ctl::notify) {
    auto* h = reinterpret_cast<pl::NotifyHeader*>(lp);
    if (h->code == pl::ttn::getText) {
      auto* t = reinterpret_cast<pl::ToolTipText*>(lp);
      asked().push_back(h->id);
      t->text = h->id == 1102 ? "Cut" : "Other";
      return 0;
    }
  }
  return hostProc(w, m, wp, lp);
}

class ToolbarTest : public ControlTest {
 protected:
  // The base must run first, since it makes the host whose procedure is replaced here. The list is
  // filled before the toolbar gets it, and the images are set before the buttons that refer to
  // them.
  void SetUp() override {
    ControlTest::SetUp();
    asked().clear();
    pl::setWindowProc(host_, tipHostProc);
    // A strip of three 16 x 15 images: red, green, blue, magenta background.
    pl::Surface strip(48, 15, pl::pixelOf(pl::rgb(255, 0, 255)));
    // Picture k covers columns k * 16 + 3 to k * 16 + 12 and rows 3 to 11. Its middle is solid
    // colour, so tests can recognise a button by the one pixel at its centre.
    for (int k = 0; k < 3; ++k)
      for (int y = 3; y < 12; ++y)
        for (int x = 3; x < 13; ++x)
          strip.setPixel(k * 16 + x, y,
                         pl::pixelOf(k == 0   ? pl::rgb(255, 0, 0)
                                     : k == 1 ? pl::rgb(0, 255, 0)
                                              : pl::rgb(0, 0, 255)));
    images_ = pl::createImageList(16, 15);
    bitmap_ = pl::bitmapFromSurface(std::make_shared<pl::Surface>(strip));
    // addImages answers the index of the first picture added, which is 0 in an empty list.
    ASSERT_EQ(pl::addImages(images_, bitmap_, pl::rgb(255, 0, 255)), 0);
    bar_ = make(pl::controlClass::toolbar, pl::tbstyle::tooltips | pl::tbstyle::flat, 20, "",
                {0, 0, 10, 10});
    pl::sendMessage(bar_, pl::tbm2::setImageList, 0, static_cast<pl::LParam>(images_));
    // Fields used below are picture index and command id. The separator counts as index 1, so 1300
    // is at index 2 and the two checkGroup buttons, neighbours sharing picture 2, are at 3 and 4.
    const pl::ToolbarButton buttons[] = {
        {0, 1102, pl::tbstate::enabled, pl::btns::button, 0, ""},
        {-1, 0, pl::tbstate::enabled, pl::btns::separator, 0, ""},
        {1, 1300, pl::tbstate::enabled, pl::btns::check, 0, ""},
        {2, 2017, pl::tbstate::enabled, pl::btns::checkGroup, 0, ""},
        {2, 2018, pl::tbstate::enabled, pl::btns::checkGroup, 0, ""},
    };
    pl::sendMessage(bar_, pl::tbm2::addButtons, 5, reinterpret_cast<pl::LParam>(buttons));
  }
  // The list and bitmap are this class's own, so they are released here, before the base takes
  // down the rest.
  void TearDown() override {
    pl::destroyImageList(images_);
    pl::deleteObject(bitmap_);
    ControlTest::TearDown();
  }
  // Works in the bar's client coordinates; mouseMove needs the point turned into screen
  // coordinates first.
  pl::Point centreOf(int index) {
    pl::Rect r;
    pl::sendMessage(bar_, pl::tbm2::getItemRect, static_cast<pl::WParam>(index),
                    reinterpret_cast<pl::LParam>(&r));
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  // Moves the test clock on by a second afterwards, so two clicks in a row are never close
  // together in time.
  void clickButton(int index) {
    pl::test::click(bar_, centreOf(index));
    pump();
    pl::test::advanceClock(1000);
  }
  pl::ImageList images_ = 0;
  pl::Hbitmap bitmap_ = 0;
  pl::Window bar_ = pl::kNoWindow;
};

TEST_F(ToolbarTest, SpansTheTopOfItsParent) {
  EXPECT_EQ(pl::windowRect(bar_).top, pl::clientRectOnScreen(host_).top);
  // The bar was made 10 wide, so a width equal to the host's shows that it sized itself.
  EXPECT_EQ(pl::windowRect(bar_).width(), pl::clientRect(host_).width());
  EXPECT_EQ(pl::sendMessage(bar_, pl::tbm2::buttonCount, 0, 0), 5);
  EXPECT_EQ(pl::sendMessage(bar_, pl::tbm2::commandToIndex, 1300, 0), 2);
}

TEST_F(ToolbarTest, ClicksSendCommandsAndTurnCheckButtons) {
  clickButton(0);
  clickButton(2);
  clickButton(3);
  clickButton(4);
  // Every click sends one command, in order, whether or not the button keeps a checked state.
  EXPECT_EQ(hostLog().commands,
            (std::vector<std::pair<int, int>>{{1102, 0}, {1300, 0}, {2017, 0}, {2018, 0}}));
  EXPECT_NE(pl::sendMessage(bar_, pl::tbm2::getState, 1300, 0) & pl::tbstate::checked, 0);
  // 2017 was checked by its own click and released when 2018 in the same group was clicked.
  EXPECT_EQ(pl::sendMessage(bar_, pl::tbm2::getState, 2017, 0) & pl::tbstate::checked, 0)
      << "one of a check group";
  EXPECT_NE(pl::sendMessage(bar_, pl::tbm2::getState, 2018, 0) & pl::tbstate::checked, 0);
  // A plain check button turns off on the second click, unlike a member of a group.
  clickButton(2);
  EXPECT_EQ(pl::sendMessage(bar_, pl::tbm2::getState, 1300, 0) & pl::tbstate::checked, 0);
}

TEST_F(ToolbarTest, DisabledButtonsIgnoreClicksAndLookGrey) {
  // Pending painting must be done before pixels are read, here and again after the state changes.
  pl::updateWindow(bar_);
  const pl::Point c = centreOf(0);
  EXPECT_EQ(pl::test::windowPixels(bar_).pixel(c.x, c.y), pl::pixelOf(pl::rgb(255, 0, 0)));
  pl::sendMessage(bar_, pl::tbm2::enableButton, 1102, 0);
  clickButton(0);
  EXPECT_TRUE(hostLog().commands.empty());
  pl::updateWindow(bar_);
  // Only the loss of pure red is required, so the exact shade of a disabled picture may change
  // freely.
  EXPECT_NE(pl::test::windowPixels(bar_).pixel(c.x, c.y), pl::pixelOf(pl::rgb(255, 0, 0)));
}

TEST_F(ToolbarTest, ResitingPointerShowsTheParentsTooltipText) {
  const pl::Window tips =
      static_cast<pl::Window>(pl::sendMessage(bar_, pl::tbm2::getToolTips, 0, 0));
  ASSERT_TRUE(pl::isWindow(tips));
  pl::test::mouseMove(pl::clientToScreen(bar_, centreOf(0)));
  pump();
  EXPECT_FALSE(pl::isVisible(tips)) << "not before the pointer rests";
  // The test clock, not real time, makes the pointer rest: 600 ms is enough for the tip to come
  // up.
  pl::test::advanceClock(600);
  pump();
  EXPECT_TRUE(pl::isVisible(tips));
  EXPECT_EQ(pl::sendMessage(tips, pl::ttm::currentTool, 0, 0), 1102);
  // Exactly one request, and with the command id, not the button's index.
  EXPECT_EQ(asked(), (std::vector<int>{1102}));
  pl::test::mouseMove(pl::clientToScreen(bar_, centreOf(2)));
  pump();
  EXPECT_FALSE(pl::isVisible(tips)) << "another button hides it";
}

TEST_F(ToolbarTest, ATipNeverStaysUp) {
  const pl::Window tips =
      static_cast<pl::Window>(pl::sendMessage(bar_, pl::tbm2::getToolTips, 0, 0));
  ASSERT_TRUE(pl::isWindow(tips));
  const pl::Point button = pl::clientToScreen(bar_, centreOf(0));
  const pl::Point away = pl::clientToScreen(host_, {200, 200});
  // Each case is one way for a tip to end. The lambdas capture nothing, so they fit a plain
  // function pointer and get the button's screen point as an argument.
  struct Case {
    const char* what;
    void (*act)(pl::Point button);
  } cases[] = {
      {"the pointer leaves the program's windows",
       [](pl::Point) {
         pl::test::pointerLeaves({1200, 900});
       }},
      {"another program takes the keyboard", [](pl::Point) { pl::test::focusLeavesProgram(); }},
      {"a button is pressed on the tool", [](pl::Point at) { pl::test::mouseDown(1, at); }},
      {"its time is up", [](pl::Point) { pl::test::advanceClock(5000); }},
  };
  for (const Case& c : cases) {
    // Going away first makes the next move a fresh arrival on the button, even when the previous
    // case left the pointer there.
    pl::test::mouseMove(away);
    pl::test::mouseMove(button);
    pump();
    pl::test::advanceClock(600);
    pump();
    // The tip must be up before the act, or finding it hidden afterwards would prove nothing.
    ASSERT_TRUE(pl::isVisible(tips)) << c.what;
    c.act(button);
    pump();
    // Some ends may be noticed only by a timer, so the clock gets 200 ms before the check.
    pl::test::advanceClock(200);
    pump();
    EXPECT_FALSE(pl::isVisible(tips)) << c.what;
    // Nothing brings it back while the pointer stays.
    pl::test::advanceClock(1000);
    // One second is longer than the 600 ms that brought the tip up, so a tip that started over
    // would be visible by now.
    pump();
    EXPECT_FALSE(pl::isVisible(tips)) << c.what;
    // Undone after every case, whichever act it used, so the next starts with the button up and
    // the focus back.
    pl::test::mouseUp(1, button);
    pl::test::focusReturnsToProgram();
    pump();
  }
}

TEST_F(ControlTest, ImageListsCutStripsAndSkipTheTransparentColour) {
  pl::Surface strip(20, 5, pl::pixelOf(pl::rgb(1, 2, 3)));
  // With pictures 10 wide, column 12 of the strip is column 2 of picture 1.
  strip.setPixel(12, 2, pl::pixelOf(pl::rgb(200, 0, 0)));
  const pl::Hbitmap b = pl::bitmapFromSurface(std::make_shared<pl::Surface>(strip));
  const pl::ImageList list = pl::createImageList(10, 5);
  EXPECT_EQ(pl::addImages(list, b, pl::rgb(1, 2, 3)), 0);
  // Without a transparent colour. The first call added pictures 0 and 1, so this one starts at 2.
  EXPECT_EQ(pl::addImages(list, b), 2);
  EXPECT_EQ(pl::imageCount(list), 4);
  auto target = std::make_shared<pl::Surface>(10, 5, pl::pixelOf(pl::rgb(9, 9, 9)));
  const pl::Hdc dc = pl::createSurfaceDc(target);
  EXPECT_TRUE(pl::drawImage(list, 1, dc, 0, 0));
  // The surface is shared with the device context, so drawing shows here directly.
  EXPECT_EQ(target->pixel(2, 2), pl::pixelOf(pl::rgb(200, 0, 0)));
  EXPECT_EQ(target->pixel(0, 0), pl::pixelOf(pl::rgb(9, 9, 9)))
      << "transparent pixels are not drawn";
  // Four pictures have the indices 0 to 3, so 4 is the first one refused.
  EXPECT_FALSE(pl::drawImage(list, 4, dc, 0, 0));
  pl::deleteDc(dc);
  pl::destroyImageList(list);
  pl::deleteObject(b);
}

TEST_F(ToolbarTest, AnIndeterminateCheckButtonLooksGreyAndAClickChecksIt) {
  const pl::Point c = centreOf(2);
  const pl::Pixel green = pl::pixelOf(pl::rgb(0, 255, 0));
  pl::updateWindow(bar_);
  EXPECT_EQ(pl::test::windowPixels(bar_).pixel(c.x, c.y), green);
  ASSERT_EQ(pl::sendMessage(bar_, pl::tbm2::setIndeterminate, 1300, 1), 1);
  // Compared whole, not by one bit: setting indeterminate must not leave the button checked as
  // well.
  EXPECT_EQ(pl::sendMessage(bar_, pl::tbm2::getState, 1300, 0),
            pl::tbstate::enabled | pl::tbstate::indeterminate);
  pl::updateWindow(bar_);
  EXPECT_NE(pl::test::windowPixels(bar_).pixel(c.x, c.y), green) << "neither on nor off";
  clickButton(2);
  EXPECT_EQ(hostLog().commands, (std::vector<std::pair<int, int>>{{1300, 0}}));
  EXPECT_EQ(pl::sendMessage(bar_, pl::tbm2::getState, 1300, 0),
            pl::tbstate::enabled | pl::tbstate::checked)
      << "a click decides: checked, no longer indeterminate";
  EXPECT_EQ(pl::sendMessage(bar_, pl::tbm2::setIndeterminate, 4242, 1), 0) << "no such button";
}

TEST_F(ControlTest, StandardImagesFollowTheListsOwnAndDiffer) {
  const pl::ImageList list = pl::createImageList(16, 15);
  pl::Surface own(32, 15, 0);
  const pl::Hbitmap b = pl::bitmapFromSurface(std::make_shared<pl::Surface>(own));
  ASSERT_EQ(pl::addImages(list, b), 0);
  // The list's own strip of 32 makes two pictures, so the standard ones begin at index 2.
  EXPECT_EQ(pl::addStandardImages(list), 2);
  EXPECT_EQ(pl::imageCount(list), 2 + pl::stdImage::count);
  // Each picture drawn on white: none blank, no two alike.
  std::vector<pl::Surface> drawn;
  for (int i = 0; i < pl::stdImage::count; ++i) {
    auto target = std::make_shared<pl::Surface>(16, 15, 0xFFFFFF);
    const pl::Hdc dc = pl::createSurfaceDc(target);
    // 2 + i skips the list's own pictures.
    ASSERT_TRUE(pl::drawImage(list, 2 + i, dc, 0, 0));
    pl::deleteDc(dc);
    EXPECT_NE(pl::test::differingPixels(*target, pl::Surface(16, 15, 0xFFFFFF)), 0) << i;
    // Compares with every earlier picture, so by the end each pair has been tested once.
    for (std::size_t k = 0; k < drawn.size(); ++k)
      EXPECT_NE(pl::test::differingPixels(*target, drawn[k]), 0) << i << " and " << k;
    drawn.push_back(*target);
  }
  const pl::ImageList other = pl::createImageList(10, 10);
  EXPECT_EQ(pl::addStandardImages(other), -1) << "only 16 by 15 lists";
  EXPECT_EQ(pl::addStandardImages(0), -1);
  pl::destroyImageList(other);
  pl::destroyImageList(list);
  pl::deleteObject(b);
}

}  // namespace
