// One dialog with every control, drawn headless and under the test X
// display, compared with the reference picture kept beside the tests
// (data/controls_dialog.png; YV_UPDATE_REFERENCES=1 writes it anew). Font
// rendering may differ a little between machines: a few pixels may differ.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/progress_bar.h"
#include "platform/controls/scroll_bar.h"
#include "platform/controls/status_bar.h"
#include "platform/controls/toolbar.h"
#include "platform/controls/trackbar.h"
#include "platform/controls/up_down.h"
#include "platform/dialogs/dialog.h"
#include "platform/tests/control_fixture.h"

// Xlib last: its macros clash with our names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace ctltest;

namespace {

// Creates one dialog from a fixed template, fills its controls by messages, and compares the
// painted pixels with a stored picture. everyControl() gives the template and buildEveryControl()
// turns it into a shown, painted window; both tests go through the same pair, so headless and X11
// drawing are held to one reference. The X11 test also reads the screen back over a second
// connection and compares it with the library's own pixels. Any change to the template or the
// filling changes the picture.
const std::string kReference = std::string(YV_TEST_DATA) + "/controls_dialog.png";

// The ids 10 to 25 given here are used as bare numbers in buildEveryControl(), so the two must
// change together. Items with id 0 are not addressed again.
pl::DialogTemplate everyControl() {
  using namespace pl::controlClass;
  using pl::ws::group;
  using pl::ws::tabStop;
  pl::DialogTemplate t;
  t.title = "Every control";
  t.style = pl::ws::popup;
  t.exStyle = 0;
  // A fixed place instead of a centred one, so the position does not depend on the size of the
  // screen.
  t.centred = false;
  t.x = 20;
  t.y = 20;
  t.width = 280;
  t.height = 200;
  // Order matters in this list: radio button 15 has no group flag and so belongs with 14 before
  // it, and up-down 22 directly follows edit 21, the field it works with through autoBuddy.
  t.items = {
      {label, "&Name:", 0, pl::ss::left, 0, 6, 8, 30, 9},
      {edit, "Wall plan", 10, pl::es::autoHScroll | tabStop | group, pl::wsx::clientEdge, 38, 6, 90,
       12},
      {edit, "secret", 11, pl::es::password | tabStop | group, pl::wsx::clientEdge, 38, 22, 90, 12},
      {button, "Options", 0, pl::bs::groupBox, 0, 6, 38, 122, 58},
      {button, "&Colour", 12, pl::bs::autoCheckBox | tabStop | group, 0, 12, 50, 60, 10},
      {button, "&Fit to page", 13, pl::bs::autoCheckBox | tabStop, 0, 12, 62, 60, 10},
      {button, "&Screen", 14, pl::bs::autoRadioButton | tabStop | group, 0, 76, 50, 48, 10},
      {button, "&Window", 15, pl::bs::autoRadioButton, 0, 76, 62, 48, 10},
      {label, "Centred text", 0, pl::ss::centre | pl::ss::sunken, 0, 12, 78, 110, 12},
      {listBox, "", 16, pl::lbs::notify | pl::ws::verticalScroll | tabStop | group,
       pl::wsx::clientEdge, 136, 6, 70, 50},
      {comboBox, "", 17, pl::cbs::dropDownList | tabStop | group, 0, 212, 6, 62, 60},
      {comboBox, "", 18, pl::cbs::dropDown | tabStop | group, 0, 212, 24, 62, 60},
      {label, "", 0, pl::ss::blackRect, 0, 212, 44, 10, 10},
      {label, "", 0, pl::ss::etchedFrame, 0, 226, 44, 48, 10},
      {scrollBar, "", 19, pl::sbs::horizontal, 0, 136, 62, 138, 10},
      {trackbar, "", 20, pl::tbs::autoTicks | tabStop | group, 0, 6, 100, 122, 20},
      {edit, "", 21, pl::es::number | tabStop | group, pl::wsx::clientEdge, 136, 78, 40, 12},
      {upDown, "", 22,
       pl::uds::setBuddyInt | pl::uds::alignRight | pl::uds::autoBuddy | pl::uds::arrowKeys, 0, 170,
       78, 8, 12},
      {progressBar, "", 23, 0, 0, 136, 96, 138, 10},
      {button, "OK", pl::id::ok, pl::bs::defPushButton | tabStop | group, 0, 160, 124, 52, 14},
      {button, "Cancel", pl::id::cancel, pl::bs::pushButton | tabStop, 0, 220, 124, 52, 14},
      {toolbar, "", 24, pl::ccs::noParentAlign | pl::ccs::noResize | pl::ccs::noDivider, 0, 6, 124,
       100, 16},
      {statusBar, "Ready", 25, 0, 0, 0, 0, 10, 10},
  };
  return t;
}

// Returns kNoWindow, with strip and images untouched, if the dialog cannot be made. Otherwise the
// caller owns the image list and must keep it until the toolbar has been drawn for the last time.
pl::Window buildEveryControl(pl::Surface& strip, pl::ImageList& images) {
  const pl::Window dlg = pl::createDialog(everyControl(), pl::kNoWindow, nullptr);
  if (dlg == pl::kNoWindow) return dlg;
  for (const char* t : {"Layer 1", "Layer 2", "Walls", "Doors", "Windows", "Roof"})
    pl::sendDialogItemMessage(dlg, 16, pl::lb::addString, 0, reinterpret_cast<pl::LParam>(t));
  // Selects the third row, "Walls", so the picture shows a selected row among plain ones.
  pl::sendDialogItemMessage(dlg, 16, pl::lb::setCurSel, 2, 0);
  for (const char* t : {"A4", "A3"}) {
    pl::sendDialogItemMessage(dlg, 17, pl::cb::addString, 0, reinterpret_cast<pl::LParam>(t));
    pl::sendDialogItemMessage(dlg, 18, pl::cb::addString, 0, reinterpret_cast<pl::LParam>(t));
  }
  pl::sendDialogItemMessage(dlg, 17, pl::cb::setCurSel, 0, 0);
  // Combo 18 is a dropDown with an edit field, so it can show a text that is not in its list; 17
  // can only show one of its items.
  pl::setDialogItemText(dlg, 18, "Custom");
  pl::checkDialogButton(dlg, 12, 1);
  pl::checkDialogButton(dlg, 14, 1);
  pl::ScrollInfo si{0, 99, 20, 40, 0};
  pl::sendDialogItemMessage(dlg, 19, pl::sbm::setScrollInfo, 0, reinterpret_cast<pl::LParam>(&si));
  pl::sendDialogItemMessage(dlg, 20, pl::tbm::setTickFrequency, 10, 0);
  pl::sendDialogItemMessage(dlg, 20, pl::tbm::setPos, 1, 70);
  // The range goes in before the position, so that 3 is already a valid value when it is set.
  pl::sendDialogItemMessage(dlg, 22, pl::udm::setRange32, 1, 99);
  pl::sendDialogItemMessage(dlg, 22, pl::udm::setPos32, 0, 3);
  pl::sendDialogItemMessage(dlg, 23, pl::pbm::setPos, 60, 0);
  // Two pictures of 16 by 15 side by side on magenta, the colour later named as transparent.
  strip = pl::Surface(32, 15, pl::pixelOf(pl::rgb(255, 0, 255)));
  for (int y = 2; y < 13; ++y)
    for (int x = 2; x < 14; ++x) {
      // Columns 2 to 13 and rows 2 to 12 are filled, which leaves a transparent margin. The left
      // picture is one dark blue; the right one is red in rows 2 to 6 and green from row 7.
      strip.setPixel(x, y, pl::pixelOf(pl::rgb(0, 0, 128)));
      strip.setPixel(16 + x, y, pl::pixelOf(y < 7 ? pl::rgb(200, 0, 0) : pl::rgb(0, 128, 0)));
    }
  images = pl::createImageList(16, 15);
  // The bitmap gets a copy of the surface, so strip stays the caller's own.
  const pl::Hbitmap b = pl::bitmapFromSurface(std::make_shared<pl::Surface>(strip));
  pl::addImages(images, b, pl::rgb(255, 0, 255));
  // The list is used for drawing after this, so it must not depend on the bitmap it was filled
  // from.
  pl::deleteObject(b);
  const pl::ToolbarButton buttons[] = {
      {0, 1, pl::tbstate::enabled, pl::btns::button, 0, ""},
      {1, 2, pl::tbstate::enabled | pl::tbstate::checked, pl::btns::check, 0, ""}};
  pl::sendDialogItemMessage(dlg, 24, pl::tbm2::setImageList, 0, static_cast<pl::LParam>(images));
  pl::sendDialogItemMessage(dlg, 24, pl::tbm2::addButtons, 2,
                            reinterpret_cast<pl::LParam>(buttons));
  // The template gives the status bar only a nominal 10 by 10; the size message makes it work out
  // its real place.
  pl::sendMessage(pl::dialogItem(dlg, 25), pl::msg::size, 0, 0);
  pl::showWindow(dlg, pl::sw::normal);
  // Focus is put on a fixed control, because a caret or focus mark elsewhere would change the
  // picture.
  pl::focusDialogItem(dlg, pl::dialogItem(dlg, 10));
  // Paints whatever is still pending in the children and the dialog now, so the pixels can be read
  // without waiting for paint messages.
  for (pl::Window c : pl::childrenOf(dlg)) pl::updateWindow(c);
  pl::updateWindow(dlg);
  return dlg;
}

void expectLikeReference(const pl::Surface& shot) {
  // The helper answers with a text, so a mismatch is described in the test's output.
  EXPECT_EQ(pl::test::differenceFromReference(shot, kReference), "");
}

TEST_F(ControlTest, EveryControlLooksAsTheReference) {
  pl::Surface strip;
  pl::ImageList images = 0;
  const pl::Window dlg = buildEveryControl(strip, images);
  ASSERT_NE(dlg, pl::kNoWindow);
  expectLikeReference(pl::test::windowPixels(dlg));
  // Only after the pixels are read, as the toolbar draws from this list.
  pl::destroyImageList(images);
}

// A plain TEST without the fixture, so it does the set-up itself: it chooses the X11 display,
// registers the control classes, and resets the platform at the end.
TEST(ControlsUnderX11, EveryControlOnTheTestDisplay) {
  const char* d = std::getenv("YV_TEST_DISPLAY");
  if (!d || !*d) GTEST_SKIP() << "YV_TEST_DISPLAY is not set";
  ASSERT_TRUE(pl::test::useX11(d));
  pl::registerControlClasses();
  pl::Surface strip;
  pl::ImageList images = 0;
  const pl::Window dlg = buildEveryControl(strip, images);
  ASSERT_NE(dlg, pl::kNoWindow);
  // Lets the events caused by showing the window be handled before the picture is taken.
  pump();
  const pl::Surface mine = pl::test::windowPixels(dlg);
  expectLikeReference(mine);
  // What the server shows is what we drew.
  const pl::Rect at = pl::clientRectOnScreen(dlg);
  ::Display* other = XOpenDisplay(d);
  // A connection apart from the library's own, so it sees only what has really reached the server.
  ASSERT_NE(other, nullptr);
  // Starts at -1 so that the loop is entered and 0 can only come from a completed comparison.
  int differing = -1;
  // Showing a window under X11 is asynchronous, so the screen may lag behind. At most 100 tries
  // with 20 ms between them give it about two seconds.
  for (int attempt = 0; attempt < 100 && differing != 0; ++attempt) {
    pump();
    pl::test::syncDisplay();
    // Reading the root window gives what is visible on the screen, child windows included. The
    // rectangle must lie wholly on the screen, or the server refuses the request.
    XImage* shot = XGetImage(other, DefaultRootWindow(other), at.left, at.top,
                             static_cast<unsigned>(at.width()), static_cast<unsigned>(at.height()),
                             AllPlanes, ZPixmap);
    ASSERT_NE(shot, nullptr);
    differing = 0;
    // Counts differing pixels on the low 24 bits; the mask drops the unused high byte a 32-bit
    // pixel may carry.
    for (int y = 0; y < at.height(); ++y)
      for (int x = 0; x < at.width(); ++x)
        differing += (XGetPixel(shot, x, y) & 0xFFFFFF) != mine.pixel(x, y);
    // Each try allocates a new image, so it is freed before the next one.
    XDestroyImage(shot);
    if (differing) {
      struct timespec t {
        0, 20'000'000
      };
      nanosleep(&t, nullptr);
    }
  }
  EXPECT_EQ(differing, 0);
  XCloseDisplay(other);
  pl::destroyImageList(images);
  pl::test::reset();
}

}  // namespace
