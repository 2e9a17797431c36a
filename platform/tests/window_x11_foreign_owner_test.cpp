// A dialog owned by a window that another program made on the display (as
// a GL toolkit makes its window): the display keeps the dialog above that
// window (it is transient for it) and the dialog comes up centred over it,
// with or without a window manager.
#include <cstdlib>
#include <string>

#include "platform/controls/button.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/tests/x11_fixture.h"

using namespace x11test;

namespace {

// The error sink is a plain function pointer, so the count lives outside the fixture and SetUp
// resets it for each test.
int displayErrors = 0;
void countError(const char*) { ++displayErrors; }

// Works from the edges: {60, 80, 560, 440} has its centre at (310, 260).
pl::Point centreOf(const pl::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

std::string text(const pl::Rect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

class ForeignOwnerTest : public X11Test {
 protected:
  void SetUp() override {
    X11Test::SetUp();
    // A skip in the base SetUp does not end this function by itself. TearDown still runs
    // afterwards, so it copes with other_ being null.
    if (IsSkipped()) return;
    displayErrors = 0;
    pl::setDisplayErrorSink(countError);
    other_ = XOpenDisplay(display_.c_str());
    ASSERT_NE(other_, nullptr);
  }
  void TearDown() override {
    if (other_) {
      // A test that destroys the window itself must set foreign_ to 0, or it would be destroyed
      // twice here.
      if (foreign_) XDestroyWindow(other_, foreign_);
      XCloseDisplay(other_);
    }
    pl::setDisplayErrorSink(nullptr);
    X11Test::TearDown();
  }

  // A plain X window of another connection, shown where it asks to be.
  ::Window foreignWindow(const pl::Rect& r, const char* title) {
    const int screen = DefaultScreen(other_);
    foreign_ =
        XCreateSimpleWindow(other_, DefaultRootWindow(other_), r.left, r.top,
                            static_cast<unsigned>(r.width()), static_cast<unsigned>(r.height()), 0,
                            BlackPixel(other_, screen), WhitePixel(other_, screen));
    XStoreName(other_, foreign_, title);
    XSizeHints hints{};
    // These flags tell a window manager that the user chose the place and size, so that it is
    // inclined to keep them.
    hints.flags = USPosition | USSize;
    hints.x = r.left;
    hints.y = r.top;
    hints.width = r.width();
    hints.height = r.height();
    XSetWMNormalHints(other_, foreign_, &hints);
    XMapWindow(other_, foreign_);
    // The id is about to be used from the backend's own connection, so the server must have
    // handled the creation first.
    XSync(other_, False);
    return foreign_;
  }

  bool viewable(::Window xw) {
    // IsViewable needs the ancestors mapped as well, so a window inside an unmapped frame doesn't
    // count yet.
    XWindowAttributes a{};
    return XGetWindowAttributes(other_, xw, &a) && a.map_state == IsViewable;
  }

  ::Display* other_ = nullptr;
  ::Window foreign_ = 0;
};

TEST_F(ForeignOwnerTest, DialogIsTransientForTheForeignWindowAndCentredOverIt) {
  const ::Window viewer = foreignWindow({60, 80, 560, 440}, "yv-foreign-viewer");
  ASSERT_TRUE(pumpUntil([&] { return viewable(viewer); }, 10000));
  settle();
  const pl::Window owner = pl::foreignWindow(viewer);
  ASSERT_NE(owner, pl::kNoWindow);
  const pl::Rect viewerArea = serverRect(other_, viewer);
  EXPECT_EQ(pl::windowRect(owner), viewerArea) << text(pl::windowRect(owner));

  pl::DialogTemplate t;
  t.title = "yv-foreign-dialog";
  t.width = 120;
  t.height = 60;
  t.items = {
      {pl::controlClass::button, "Cancel", pl::id::cancel, pl::bs::pushButton, 0, 40, 40, 40, 14}};
  ::Window transientFor = 0;
  bool shown = false;
  pl::Rect dialogShown, dialogOuter;
  // The answer is set up before dialogBox is called, because that call returns only once the
  // dialog has ended. What the callback sees is kept in the variables above for the checks
  // afterwards.
  pl::test::answerDialog([&](pl::Window d) {
    ::Window dialogX = 0;
    shown = pumpUntil(
        [&] {
          XSync(other_, False);
          dialogX = xWindowNamed(other_, DefaultRootWindow(other_), t.title);
          return dialogX && viewable(dialogX);
        },
        10000);
    settle();
    // The hint and both rectangles are read while the dialog still exists; after endDialog there
    // is nothing left to measure.
    if (shown) {
      XGetTransientForHint(other_, dialogX, &transientFor);
      dialogShown = serverRect(other_, dialogX);
      dialogOuter = pl::windowRect(d);
    }
    // Runs whether or not the dialog was seen, so a failure ends in the assertion below instead of
    // a dialog that stays open.
    pl::endDialog(d, pl::id::cancel);
  });
  EXPECT_EQ(pl::dialogBox(
                t, owner,
                [](pl::Window, std::uint32_t, pl::WParam, pl::LParam) -> pl::LResult { return 0; }),
            pl::id::cancel);
  ASSERT_TRUE(shown) << "the dialog was not shown";
  EXPECT_EQ(transientFor, viewer);
  // Its outer rectangle is centred over the foreign window; the shown
  // client area sits in the middle across and below the caption.
  const pl::Point want = centreOf(viewerArea);
  EXPECT_LE(std::abs(centreOf(dialogOuter).x - want.x), 2) << text(dialogOuter);
  EXPECT_LE(std::abs(centreOf(dialogOuter).y - want.y), 2) << text(dialogOuter);
  EXPECT_LE(std::abs(centreOf(dialogShown).x - want.x), 2) << text(dialogShown);
  // The viewer's centre is at y = 260 if it was shown where it asked to be, so the client area's
  // centre may lie from 260 to 292: the caption pushes it down, never up.
  EXPECT_GE(centreOf(dialogShown).y, want.y) << text(dialogShown);
  EXPECT_LE(centreOf(dialogShown).y, want.y + 32) << text(dialogShown);
  EXPECT_TRUE(pl::isWindow(owner));
  EXPECT_TRUE(pl::isEnabled(owner));
  // Destroying our handle must not destroy the X window behind it, which belongs to the other
  // connection.
  pl::destroyWindow(owner);
  pl::test::syncDisplay();
  EXPECT_TRUE(viewable(viewer)) << "the foreign window is left as it was";
  EXPECT_EQ(displayErrors, 0);
}

TEST_F(ForeignOwnerTest, AnIdThatNamesNoWindowStandsForTheScreenWithoutAnError) {
  const ::Window gone = foreignWindow({10, 10, 50, 40}, "yv-foreign-gone");
  XDestroyWindow(other_, gone);
  // Makes sure that the id is already dead on the server when the backend looks it up.
  XSync(other_, False);
  foreign_ = 0;
  const pl::Window owner = pl::foreignWindow(gone);
  ASSERT_NE(owner, pl::kNoWindow);
  EXPECT_EQ(pl::windowRect(owner), (pl::Rect{0, 0, DisplayWidth(other_, DefaultScreen(other_)),
                                             DisplayHeight(other_, DefaultScreen(other_))}));
  // X errors arrive later than the requests that caused them, so the count means something only
  // after a round trip.
  pl::test::syncDisplay();
  EXPECT_EQ(displayErrors, 0);
  pl::destroyWindow(owner);
}

}  // namespace
