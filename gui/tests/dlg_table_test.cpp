// The dialog table: rows and their reuse, placement and size of new dialogs,
// conversions, the font mode, the modal chain and attached rows.
#include <filesystem>
#include <fstream>

#include "base/directories.h"
#include "gui/command_path.h"
#include "gui/control_ids.h"
#include "gui/dialog_script.h"
#include "gui/dialog_text_fit.h"
#include "gui/dlg_widgets.h"
#include "gui/tests/dialog_fixture.h"
#include "platform/window/metrics.h"

using guitest::Dialogs;

namespace {

int metric(pl::Metric m) { return pl::systemMetric(m); }

}  // namespace

// The count is a high-water mark, not the number of live dialogs: a freed row below the top keeps
// its place with free set. Code that walks the table up to count therefore has to look at that
// flag.
TEST_F(Dialogs, RowsAreReusedLowestFirstAndTheTableShrinksFromTheTop) {
  EXPECT_EQ(modal(), 0);
  EXPECT_EQ(modal(), 1);
  EXPECT_EQ(modal(), 2);
  dlgDestroy(1);
  EXPECT_EQ(dlgTable.count, 3);
  EXPECT_TRUE(dlgTable.rows[1].free);
  EXPECT_EQ(dlgRowWindow(1), 0);
  // The lowest free index is taken before the table grows, so the gap at 1 is filled and the new
  // dialog does not become row 3.
  EXPECT_EQ(modal(), 1);
  dlgDestroy(1);
  dlgDestroy(2);
  // Destroying the top row takes just that row off the mark, 3 to 2. Row 1, freed one call
  // earlier, is not trimmed along with it.
  EXPECT_EQ(dlgTable.count, 2);
  dlgDestroy(0);
  EXPECT_EQ(dlgTable.count, 2);  // row 1 is free but stays below the mark
  EXPECT_EQ(modal(), 0);
  dlgDestroy(0);
}

TEST_F(Dialogs, DestroyingTheOnlyRowReleasesTheTable) {
  int row = modal();
  // The window index is read before the row goes, because a freed or missing row no longer gives
  // one.
  int window = dlgRowWindow(row);
  EXPECT_TRUE(gxWindowInUse(window));
  dlgDestroy(row);
  EXPECT_EQ(dlgTable.count, 0);
  EXPECT_EQ(dlgTable.capacity, 0);
  EXPECT_FALSE(gxWindowInUse(window));
  // Destroying a row of an empty table is harmless and answers 0, and the table then grows again
  // from row 0.
  EXPECT_EQ(dlgDestroy(0), 0);
  EXPECT_EQ(modal(), 0);
}

// Without the layer there are no fonts to measure by, so creation, attaching and the conversions
// answer one common code. A first argument of 0 asks the conversions for the layer's own character
// size.
TEST_F(Dialogs, OperationsBeforeTheLayerIsUpAnswerNotUp) {
  yv::resetDialogLayer();
  EXPECT_EQ(modal(), kDlgNotUp);
  EXPECT_EQ(dlgAttach(2, nullptr), kDlgNotUp);
  EXPECT_EQ(dlgYUnitsToPixels(0, 8), kDlgNotUp);
  EXPECT_EQ(dlgPixelsToYUnits(0, 8), kDlgNotUp);
  EXPECT_EQ(dlgPixelsToXUnits(0, 8), kDlgNotUp);
  EXPECT_EQ(dlgXUnitsToPixels(0, 8), kDlgNotUp);
}

TEST_F(Dialogs, OnlyARealTitleGivesACaption) {
  int frameH = metric(pl::Metric::dialogFrameHeight);
  int frameW = metric(pl::Metric::dialogFrameWidth);
  // Eight vertical units make one base height. With a baseY of 13, 60 units are 60 * 13 / 8 = 97
  // pixels of client area, to which the frame is added twice and the caption once if there is one.
  int client = 60 * dlgFonts.plainSet.baseY / 8;
  // The word FIXED is compared with its case: in capitals it asks for a dialog without a caption
  // and is not shown as window text, while "fixed" is an ordinary title.
  struct Case {
    const char* title;
    bool caption;
  } cases[] = {{nullptr, false}, {"FIXED", false}, {"fixed", true}, {"Options", true}};
  for (const Case& c : cases) {
    int row = dlgCreate(c.title, 10, 10, 200, 60, nullptr, nullptr);
    pl::Rect r = pl::windowRect(dialogWindow(row));
    int expected = client + 2 * frameH + (c.caption ? metric(pl::Metric::captionHeight) : 0);
    EXPECT_EQ(r.bottom - r.top, expected) << (c.title ? c.title : "null");
    // Four horizontal units make one base width, so a baseX of 6 gives 200 * 6 / 4 = 300 pixels
    // plus both frames. A caption adds nothing here, since these titles fit the width asked for.
    EXPECT_EQ(r.right - r.left, 200 * dlgFonts.plainSet.baseX / 4 + 2 * frameW);
    EXPECT_EQ(pl::windowText(dialogWindow(row)), c.caption ? c.title : "");
    dlgDestroy(row);
  }
}

// Option lists are 112 units wide at least: too narrow for these titles
// beside a caption's icon and buttons, which cut them ("Selec… ptions").
TEST_F(Dialogs, ADialogTooNarrowForItsTitleIsWidenedWithItsContentCentred) {
  // The button is centred in the width asked for: 36 + 40 + 36 = 112. If the dialog were widened
  // without moving its content, the button would end up left of the middle.
  constexpr int kWidth = 112, kButtonX = 36, kButtonWidth = 40, kOk = 1050;
  for (const char* title : {"Ellipse: choose how to define it", "Choose the items",
                            "Delete by kind", "Selection options"}) {
    const int row = dlgCreate(title, 10, 10, kWidth, 40, nullptr, nullptr);
    dlgPushButton(row, "OK", kDlgButtonDefault, kOk, kButtonX, 20, kButtonWidth, 14);
    const pl::Window dialog = dialogWindow(row);
    EXPECT_GE(pl::clientRect(dialog).width(), dlgCaptionWidth(title)) << title;
    for (const yv::test::CutText& cut : yv::test::textsCutIn(row))
      ADD_FAILURE() << title << ": \"" << cut.text << "\" is cut";
    // The OK button is the one widget made in this dialog, so the first control shown is that
    // button.
    const yv::test::ShownControl ok = yv::test::controlsShown(row).front();
    // For a centred control, left plus right equals the client width: in 200 pixels a button from
    // 80 to 120 sums to 200. A tolerance of 2 on the sum allows one pixel off centre from integer
    // division.
    EXPECT_NEAR(ok.left + ok.right, pl::clientRect(dialog).width(), 2) << title << ": centred";
    dlgDestroy(row);
  }
}

TEST_F(Dialogs, PlacementCodes) {
  // Screen size and cursor are fixed first, because the expected corners below are worked out from
  // 1000 by 800 and the point 300, 600.
  pl::test::setScreenSize(1000, 800);
  pl::setCursorPosition({300, 600});
  int w = 100 * dlgFonts.plainSet.baseX / 4 + 2 * metric(pl::Metric::dialogFrameWidth);
  int h = 60 * dlgFonts.plainSet.baseY / 8 + 2 * metric(pl::Metric::dialogFrameHeight) +
          metric(pl::Metric::captionHeight);
  // A dialog placed at the cursor has its top at cursor - h + drop, so its bottom edge lies drop
  // pixels below the cursor. With a baseY of 13 that is 13 * 13 / 8 = 21 pixels plus one frame.
  int drop = 13 * dlgFonts.plainSet.baseY / 8 + metric(pl::Metric::dialogFrameHeight);
  // Code -3 means 5 pixels from the left or top, -4 means 5 pixels from the right or bottom, and
  // -2 means at the cursor. Positions such as 40, 50 are screen pixels taken as they stand, though
  // the size beside them is in dialog units. The minimum keeps a dialog at the cursor 5 pixels
  // above the bottom of the screen.
  struct Case {
    int x, y, left, top;
  } cases[] = {
      {-3, -3, 5, 5},
      {-4, -4, 1000 - w - 5, 800 - h - 5},
      {-2, -2, 300 - w / 2, std::min(600 - h + drop, 800 - h - 5)},
      {-7, -9, 300 - w / 2, std::min(600 - h + drop, 800 - h - 5)},  // below -4: at the cursor
      {40, 50, 40, 50},
  };
  for (const Case& c : cases) {
    int row = dlgCreate("Place", c.x, c.y, 100, 60, nullptr, nullptr);
    pl::Rect r = pl::windowRect(dialogWindow(row));
    EXPECT_EQ(r.left, c.left) << c.x;
    EXPECT_EQ(r.top, c.top) << c.y;
    dlgDestroy(row);
  }
  // The cursor near the top: the dialog is kept 5 pixels inside the screen.
  pl::setCursorPosition({2, 3});
  // Centring on x = 2 would put the left edge at 2 - w / 2, off the screen, so it is moved to 5.
  int row = dlgCreate("Place", -2, -2, 100, 60, nullptr, nullptr);
  pl::Rect r = pl::windowRect(dialogWindow(row));
  EXPECT_EQ(r.left, 5);
  EXPECT_EQ(r.top, std::max(3 - h + drop, 5));
  dlgDestroy(row);
}

TEST_F(Dialogs, Conversions) {
  int cw = 0, ch = 0;
  dlgCharSize(cw, ch);
  EXPECT_GT(cw, 0);
  EXPECT_GT(ch, 0);
  EXPECT_EQ(dlgPixelsToYUnits(13, 0), 0);
  // Going from pixels to units adds one after the division: 26 * 8 / 13 = 16, giving 17. Zero
  // pixels stay at zero units.
  EXPECT_EQ(dlgPixelsToYUnits(13, 26), 17);
  EXPECT_EQ(dlgPixelsToXUnits(6, 0), 0);
  // The horizontal conversions reckon with one pixel more than the width passed in: 70 * 4 / 7 =
  // 40, plus one is 41. In the other direction 10 units give 10 * 7 / 4 = 17, where a base of 6
  // would give 15.
  EXPECT_EQ(dlgPixelsToXUnits(6, 70), 41);
  EXPECT_EQ(dlgYUnitsToPixels(13, 50), 81);
  EXPECT_EQ(dlgXUnitsToPixels(6, 10), 17);
  // A base of 0 stands for the default character size, and 8 units are one character height, hence
  // exactly ch.
  EXPECT_EQ(dlgYUnitsToPixels(0, 8), ch);
  int row = modal();
  // Empty text measures 1 rather than 0, while a row that does not exist measures 0, so the two
  // can be told apart.
  EXPECT_EQ(dlgTextWidth(row, ""), 1);
  EXPECT_GT(dlgTextWidth(row, "Wide text"), dlgTextWidth(row, "W"));
  EXPECT_EQ(dlgTextWidth(row + 5, "x"), 0);
  EXPECT_EQ(dlgFixedTextWidth(""), 1);
  int px, py, pw, ph;
  // The bases are set by hand so that the expected pixels do not depend on the display's fonts: 10
  // * 7 / 4 = 17 and 50 * 13 / 8 = 81.
  dlgTable.rows[0].baseX = 7;
  dlgTable.rows[0].baseY = 13;
  dlgScaleRect(row, 4, 8, 10, 50, px, py, pw, ph);
  EXPECT_EQ(px, 7);
  EXPECT_EQ(py, 13);
  EXPECT_EQ(pw, 17);
  EXPECT_EQ(ph, 81);
  // A set constant in place of a row number scales by that font set. The rectangle position 4, 8
  // is one base cell, so the bases themselves come back.
  dlgScaleRect(kDlgBoldSet, 4, 8, 0, 0, px, py, pw, ph);
  EXPECT_EQ(px, dlgFonts.boldSet.baseX);
  EXPECT_EQ(py, dlgFonts.boldSet.baseY);
  dlgScaleRect(kDlgPlainSet, 4, 8, 0, 0, px, py, pw, ph);
  EXPECT_EQ(px, dlgFonts.plainSet.baseX);
  EXPECT_EQ(py, dlgFonts.plainSet.baseY);
}

TEST_F(Dialogs, MessageTextsLoseTheirTrailingBlanks) {
  // Non-positive numbers are shown as the number itself, right-aligned.
  EXPECT_STREQ(dlgMsgText(-5), "        -5");
}

TEST_F(Dialogs, FontModeOneIsKeptAndOtherModesGiveWayToTheIniSetting) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "dlgfontmode";
  std::filesystem::create_directories(dir);
  std::string ini = (dir / "yorvane.ini").string();
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before a dialog is made.
  std::ofstream(ini) << "[Miscellaneous]\nBoldFontInDialog=1\n";
  setMainIniFile(ini.c_str());
  dlgSetFontMode(0);
  int row = modal();
  EXPECT_EQ(dlgFontMode(), 1);
  EXPECT_EQ(dlgTable.rows[static_cast<std::size_t>(row)].baseX, dlgFonts.boldSet.baseX);
  EXPECT_EQ(dlgTable.rows[static_cast<std::size_t>(row)].font, dlgFonts.bold);
  // The file now says 0, so a mode that is still 1 after the next dialog can come only from the
  // call with 1. Mode 2 afterwards is replaced by the file's value.
  std::ofstream(ini) << "[Miscellaneous]\nBoldFontInDialog=0\n";
  dlgSetFontMode(1);
  modal();
  EXPECT_EQ(dlgFontMode(), 1);
  dlgSetFontMode(2);
  modal();
  EXPECT_EQ(dlgFontMode(), 0);
  setMainIniFile("");
  std::filesystem::remove_all(dir);
}

TEST_F(Dialogs, ModalDialogsFormAChainUndoneInReverse) {
  int a = modal("A");
  int b = modal("B");
  EXPECT_TRUE(dlgIsModal(a));
  // Being modal is settled at creation, but a dialog joins the chain when it is shown. Until then
  // there is no current row.
  EXPECT_EQ(dlgCurrentRow(), -1);
  dlgShow(a, 1);
  EXPECT_EQ(dlgCurrentRow(), a);
  EXPECT_FALSE(pl::isEnabled(mainWindow()));
  EXPECT_TRUE(pl::isVisible(dialogWindow(a)));
  dlgShow(b, 1);
  EXPECT_EQ(dlgCurrentRow(), b);
  // The row shown second remembers the one below it in parentRow. Hiding it follows that link
  // back, which makes A current and enabled again.
  EXPECT_EQ(dlgTable.rows[static_cast<std::size_t>(b)].parentRow, a);
  EXPECT_FALSE(pl::isEnabled(dialogWindow(a)));
  dlgShow(b, 0);
  EXPECT_EQ(dlgCurrentRow(), a);
  EXPECT_TRUE(pl::isEnabled(dialogWindow(a)));
  EXPECT_FALSE(pl::isVisible(dialogWindow(b)));
  // The main window stays disabled while A is up. It is enabled again when the last dialog of the
  // chain goes.
  EXPECT_FALSE(pl::isEnabled(mainWindow()));
  // B is hidden and already out of the chain, so destroying it changes nothing for A. A is still
  // shown when it is destroyed, so that call has to undo its place in the chain itself.
  dlgDestroy(b);
  dlgDestroy(a);
  EXPECT_EQ(dlgCurrentRow(), -1);
  EXPECT_TRUE(pl::isEnabled(mainWindow()));
}

TEST_F(Dialogs, ModelessDialogsLeaveTheChainAlone) {
  int a = modal("A");
  dlgShow(a, 1);
  // This dialog is made with a callback and is not modal. Showing and destroying it must neither
  // change the current row nor enable or disable another window.
  int m = dlgCreate(
      "M", 10, 10, 50, 50, [](int, int, int, int) {}, nullptr);
  EXPECT_FALSE(dlgIsModal(m));
  dlgShow(m, 1);
  EXPECT_EQ(dlgCurrentRow(), a);
  EXPECT_TRUE(pl::isEnabled(dialogWindow(a)));
  dlgDestroy(m);
  EXPECT_EQ(dlgCurrentRow(), a);
  EXPECT_FALSE(pl::isEnabled(mainWindow()));
  dlgDestroy(a);
}

TEST_F(Dialogs, ADialogKeptHiddenByAQueuedCommandLeavesTheDialogUnderItAlone) {
  int a = modal("A");
  dlgShow(a, 1);
  // While a command is queued, dlgShow keeps the new dialog hidden and out of the chain.
  tcSetQueued(1);
  int b = modal("B");
  dlgShow(b, 1);
  EXPECT_FALSE(pl::isVisible(dialogWindow(b)));
  EXPECT_EQ(dlgCurrentRow(), a);
  // B was asked to show but never joined the chain. If its removal undid a link as for a shown
  // dialog, A would lose its place and the main window would be enabled too early.
  dlgDestroy(b);
  // A is still up: it stays the current dialog and the main window stays
  // disabled under it.
  EXPECT_EQ(dlgCurrentRow(), a);
  EXPECT_FALSE(pl::isEnabled(mainWindow()));
  tcSetQueued(0);
  dlgDestroy(a);
  EXPECT_EQ(dlgCurrentRow(), -1);
  EXPECT_TRUE(pl::isEnabled(mainWindow()));
}

TEST_F(Dialogs, TheLastDialogKeepsControlIdsThatMenuItemsStillUse) {
  // Menu items and dialog controls draw their ids from one table. The item's entry has to outlive
  // the dialog, so the table cannot simply be dropped when the last row goes.
  int menuId = gxAllocMenuId(77);
  int row = modal();
  GxHandle ok = dlgPushButton(row, "OK", 1, 1050, 5, 5, 40, 14);
  // The id is read while the button still exists; after the destroy it is used to see that its
  // entry answers -1.
  int okId = pl::idOf(window(ok));
  EXPECT_EQ(gxControlValue(okId), 1050);
  dlgDestroy(row);
  EXPECT_EQ(gxControlValue(menuId), 77);
  EXPECT_EQ(gxControlValue(okId), -1);
  gxFreeControlId(menuId);
  row = modal();
  dlgPushButton(row, "OK", 1, 1050, 5, 5, 40, 14);
  dlgDestroy(row);
  EXPECT_EQ(_id_table.count, 0);  // nothing held: the table goes with the dialog
}

TEST_F(Dialogs, AttachedRows) {
  // The main window itself is refused as a dialog row; a child window of it, like the bar below,
  // is accepted.
  EXPECT_EQ(dlgAttach(kMainWindowIndex, nullptr), -1);
  int bar = gxCreateGraphicWindow(kMainWindowIndex, 0, 0, 200, 20, 0);
  int row = dlgAttach(bar, nullptr);
  ASSERT_GE(row, 0);
  EXPECT_TRUE(dlgTable.rows[static_cast<std::size_t>(row)].attached);
  EXPECT_EQ(dlgRowOfWindow(bar), row);
  EXPECT_TRUE(dlgIsDialogWindow(bar));
  EXPECT_TRUE(dlgRowHasHandle(row, gxWindowHandle(bar)));
  dlgShow(row, 1);  // nothing for a bar
  EXPECT_EQ(dlgCurrentRow(), -1);
  GxHandle label = dlgLabel(row, "Bar", 1, 7, 1, 1, 20, 8);
  // Detaching gives back the row and closes nothing, unlike dlgDestroy, which closes the window
  // and its controls.
  dlgDetach(row);
  EXPECT_EQ(dlgTable.count, 0);
  EXPECT_TRUE(gxWindowInUse(bar));  // the bar's window and controls are the bar's
  EXPECT_TRUE(pl::isWindow(window(label)));
  EXPECT_EQ(dlgRowOfWindow(bar), -1);
}

TEST_F(Dialogs, RowQueriesOfBadRows) {
  EXPECT_EQ(dlgRowWindow(0), kDlgBadRow);
  EXPECT_EQ(dlgRowWindow(-1), kDlgBadRow);
  EXPECT_FALSE(dlgIsModal(3));
  EXPECT_EQ(dlgRowOfWindow(1), -1);
  // These two calls report nothing. What counts is that they return without touching a row that
  // does not exist.
  dlgShow(4, 1);
  dlgSetTitle(4, "x");
  EXPECT_EQ(dlgDestroy(9), 0);
  int row = modal();
  dlgSetTitle(row, "New");
  EXPECT_EQ(pl::windowText(dialogWindow(row)), "New");
  char title[16];
  // Id 0 asks for the dialog's title as stored at creation. dlgSetTitle changes the window text
  // alone, so the two now differ.
  EXPECT_EQ(dlgGetText(row, 0, title, 15), 4);
  EXPECT_STREQ(title, "Test");  // the stored title stays
}

TEST_F(Dialogs, SaveUnderSwitch) {
  EXPECT_FALSE(dlgSaveUnderMoveState());
  dlgSaveUnderMoveOn();
  EXPECT_TRUE(dlgSaveUnderMoveState());
  dlgSaveUnderMoveOff();
  EXPECT_FALSE(dlgSaveUnderMoveState());
}
