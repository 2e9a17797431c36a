// A window standing for another program's window on the display, without
// a display: it is never shown, owns dialogs like any window, and its
// rectangle is the screen, so its dialogs come up where ownerless ones do.
#include "platform/controls/button.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/tests/window_fixture.h"
#include "platform/window/metrics.h"

using namespace wintest;

namespace {

// Must not be zero: foreignWindow(0) yields kNoWindow, and the tests need a real handle.
constexpr std::uintptr_t kForeignId = 0x1a00007;

pl::DialogTemplate smallDialog(const char* title) {
  pl::DialogTemplate t;
  t.title = title;
  t.width = 120;
  t.height = 60;
  t.items = {
      {pl::controlClass::button, "Cancel", pl::id::cancel, pl::bs::pushButton, 0, 40, 40, 40, 14}};
  return t;
}

// Ends the dialog with the id of the control that sent the command. The template's button would
// end it with id::cancel, so the id::ok expected below has to come from the answering callback.
pl::LResult endOnCommand(pl::Window d, std::uint32_t m, pl::WParam wp, pl::LParam) {
  if (m == pl::msg::command) {
    pl::endDialog(d, pl::loWord(wp));
    return 1;
  }
  return 0;
}

// The centre of a rectangle.
pl::Point centreOf(const pl::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

using ForeignWindow = WindowTest;

TEST_F(ForeignWindow, StandsForTheIdItWasMadeForAndIsNeverShown) {
  EXPECT_EQ(pl::foreignWindow(0), pl::kNoWindow);
  const pl::Window f = pl::foreignWindow(kForeignId);
  ASSERT_NE(f, pl::kNoWindow);
  EXPECT_EQ(pl::foreignDisplayId(f), kForeignId);
  EXPECT_EQ(pl::parentOf(f), pl::kNoWindow);
  EXPECT_FALSE(pl::showWindow(f, pl::sw::show));
  EXPECT_FALSE(pl::isVisible(f));
  // The rectangle spans the screen, so if hit testing counted this window it would take the
  // pointer wherever no other window lies.
  EXPECT_EQ(pl::windowFromPoint(centreOf(pl::windowRect(f))), pl::kNoWindow);
  const pl::Window ordinary = topLevel(10, 10, 100, 80);
  // Zero means "stands for nothing foreign": an ordinary window gives it, and so does the handle
  // once destroyed.
  EXPECT_EQ(pl::foreignDisplayId(ordinary), 0u);
  EXPECT_TRUE(pl::destroyWindow(f));
  EXPECT_EQ(pl::foreignDisplayId(f), 0u);
}

TEST_F(ForeignWindow, WithoutADisplayItsRectangleIsTheScreen) {
  const pl::Window f = pl::foreignWindow(kForeignId);
  EXPECT_EQ(pl::windowRect(f), (pl::Rect{0, 0, pl::systemMetric(pl::Metric::screenWidth),
                                         pl::systemMetric(pl::Metric::screenHeight)}));
}

TEST_F(ForeignWindow, OwnsAModalDialogCentredAsAnOwnerlessOne) {
  const pl::Window f = pl::foreignWindow(kForeignId);
  pl::Rect owned, ownerless;
  bool ownerDisabled = false;
  // Queued before dialogBox, which returns only when the dialog has ended. Owner and rectangle
  // must be read inside the callback, while the dialog exists and its owner is still disabled.
  pl::test::answerDialog([&](pl::Window d) {
    owned = pl::windowRect(d);
    ownerDisabled = !pl::isEnabled(pl::ownerOf(d));
    EXPECT_EQ(pl::ownerOf(d), f);
    pl::endDialog(d, pl::id::ok);
  });
  EXPECT_EQ(pl::dialogBox(smallDialog("Owned"), f, endOnCommand), pl::id::ok);
  // The same template size without an owner gives the reference position for the comparison below.
  pl::test::answerDialog([&](pl::Window d) {
    ownerless = pl::windowRect(d);
    pl::endDialog(d, pl::id::ok);
  });
  EXPECT_EQ(pl::dialogBox(smallDialog("Ownerless"), pl::kNoWindow, endOnCommand), pl::id::ok);
  EXPECT_EQ(owned, ownerless);
  EXPECT_TRUE(ownerDisabled);
  EXPECT_TRUE(pl::isEnabled(f)) << "enabled again when the dialog ends";
  EXPECT_FALSE(pl::isVisible(f));
  const auto shown = pl::test::shownDialogs();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].owner, f);
}

TEST_F(ForeignWindow, DestroyingItTakesItsDialogsAlong) {
  const pl::Window f = pl::foreignWindow(kForeignId);
  // A modeless dialog comes back at once and stays up, so the owner can be destroyed beneath it.
  const pl::Window d = pl::createDialog(smallDialog("Modeless"), f, endOnCommand);
  ASSERT_NE(d, pl::kNoWindow);
  EXPECT_EQ(pl::ownerOf(d), f);
  EXPECT_TRUE(pl::destroyWindow(f));
  EXPECT_FALSE(pl::isWindow(d));
}

}  // namespace
