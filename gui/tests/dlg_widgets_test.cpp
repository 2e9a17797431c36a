// Dialog widgets: every creator makes its record, its control and its focus
// entry; the geometry rules of lists, labels and icons; the push-button
// flags; colour combos; removal and moving.
#include <vector>

#include "gui/control_ids.h"
#include "gui/tests/dialog_fixture.h"
#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/fonts/font.h"
#include "platform/window/metrics.h"

using guitest::Dialogs;

namespace {

// Graphic areas and style lists are handed a function for their drawing. These stand-alone ones
// draw nothing, which is enough where records and windows are compared.
void paintNothing(const Dlg_Graphic_Area&) {}
void drawNothing(const Dlg_Draw_Item&) {}

}  // namespace

TEST_F(Dialogs, EachCreatorMakesItsKindWithItsIdClassAndFocusEntry) {
  int row = modal();
  struct Made {
    int kind;
    GxHandle window;
    const char* className;
    int id;
  };
  // The elements of a braced list are evaluated from left to right, so the widgets are made in the
  // order written. The comparison of the focus list further down depends on that order.
  std::vector<Made> made = {
      {kDlgEdit, dlgEditBox(row, "text", 1, 11, 5, 5, 60, 12), "EditBoxClass", 11},
      {kDlgList, dlgListBox(row, 0, 12, 5, 20, 60, 40), "ListBoxClass", 12},
      {kDlgPushButton, dlgPushButton(row, "&OK", 1, 1050, 5, 65, 40, 14), "PushButtonClass", 1050},
      {kDlgCheckBox, dlgCheckBox(row, "Check", 14, 70, 5, 50, 10), "PushButtonClass", 14},
      {kDlgRadio, dlgRadioButton(row, "Radio", 3, 15, 70, 20, 50, 10), "PushButtonClass", 15},
      {kDlgOwnerButton, dlgOwnerButton(row, "A", "B", 16, 500, 200, 10, 30, 20, 0),
       "OwnerButtonClass", 16},
      {kDlgCombo, dlgComboBox(row, 3, 17, 70, 35, 50, 40), "ComboBoxClass", 17},
      {kDlgLabel, dlgLabel(row, "Label", 1, 18, 5, 100, 40, 8), "StaticClass", 18},
      {kDlgFrame, dlgFrame(row, 19, 0, 0, 5, 110, 40, 8), "StaticClass", 19},
      {kDlgIcon, dlgIcon(row, "icon", 20, 50, 100, 10, 10), "IconClass", 20},
      {kDlgColourCombo, dlgPaletteCombo(row, 0, 21, 70, 50, 50, 40, 1), "ComboBoxClass", 21},
      {kDlgOwnerMenu, dlgOwnerMenu(row, "M", "", 22, 501, 250, 10, 30, 20, 0), "OwnerMenuClass",
       22},
      {kDlgStyleList, dlgStyleList(row, 0, 23, 70, 90, 50, 30, drawNothing), "ListBoxClass", 23},
  };
  for (const Made& m : made) {
    // A creator that failed would leave 0 here, and the checks after this need a real window, so
    // the test stops at once.
    ASSERT_NE(m.window, 0u) << m.kind;
    EXPECT_EQ(pl::classNameOf(window(m.window)), m.className) << m.kind;
    EXPECT_EQ(pl::parentOf(window(m.window)), dialogWindow(row)) << m.kind;
    EXPECT_EQ(dlgFindControl(row, m.kind, m.id), 0) << m.kind;
    EXPECT_EQ(yv::dialogWidgetWindow(row, m.kind, m.id), m.window) << m.kind;
    int controlId = pl::idOf(window(m.window));
    // Most controls get an id from the table, counted from kFirstControlId, which translates back
    // to the id given by the caller. Owner buttons and owner menus are left out, as their number
    // is the separate control number, 500 for the button with id 16.
    if (m.kind != kDlgOwnerButton && m.kind != kDlgOwnerMenu) {
      EXPECT_GE(controlId, kFirstControlId) << m.kind;
      EXPECT_EQ(dlgControlUserId(controlId), m.id) << m.kind;
    }
  }
  // The owner buttons' windows carry their control user id.
  EXPECT_EQ(dlgControlUserId(pl::idOf(window(made[5].window))), 500);
  // A group box takes no id, so it can be found by its handle but not by dlgFindControl.
  GxHandle group = dlgGroupBox(row, "Group", 1, 1, 100, 50);
  int gr = 0, gi = 0;
  EXPECT_EQ(dlgFindByHandle(gr, gi, group, kDlgGroupBox), row);
  EXPECT_EQ(dlgFindControl(row, kDlgGroupBox, 0), kDlgNoSuchOperation);
  // A graphic area comes back as a window index and not as a handle, so it is tested with
  // gxWindowInUse.
  int area = dlgGraphicArea(row, 24, 5, 120, 40, 20, 1, paintNothing, 0);
  EXPECT_TRUE(gxWindowInUse(area));
  EXPECT_EQ(dlgFindControl(row, kDlgGraphicArea, 24), 0);

  const Dlg_Row& r = dlgTable.rows[static_cast<std::size_t>(row)];
  std::vector<int> kinds;
  for (const Dlg_Focus_Entry& e : r.focus) kinds.push_back(e.kind);
  // Fifteen widgets were made but ten entries are expected: not every kind takes part in the focus
  // order.
  EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 13, 15, 16}));
  // The default button is held as an index into pushButtons, not as an id: 0 means the button with
  // id 1050.
  EXPECT_EQ(r.defaultButton, 0);
  // The letter after the ampersand is stored in lower case, so "&OK" gives 'o'.
  EXPECT_EQ(r.pushButtons[0].mnemonic, 'o');
  for (const Dlg_Widget* w :
       std::vector<const Dlg_Widget*>{&r.editBoxes[0], &r.labels[0], &r.colourCombos[0]})
    EXPECT_EQ(w->colour, -1);
}

TEST_F(Dialogs, CreatorsGivenABadRowMakeNothing) {
  EXPECT_EQ(dlgEditBox(0, "x", 1, 1, 0, 0, 10, 10), 0u);
  EXPECT_EQ(dlgPushButton(-1, "x", 0, 1, 0, 0, 10, 10), 0u);
  // Creators that return a handle fail with 0, but this one returns a window index and fails with
  // -1.
  EXPECT_EQ(dlgGraphicArea(5, 1, 0, 0, 10, 10, 0, nullptr, 0), -1);
  int row = modal();
  dlgDestroy(row);
  // A row number that was good before its dialog was destroyed is refused like one that never
  // existed. The empty id table shows that the refused creators left no id behind.
  EXPECT_EQ(dlgLabel(row, "x", 1, 1, 0, 0, 10, 10), 0u);
  EXPECT_EQ(_id_table.count, 0);
}

TEST_F(Dialogs, EditStyleCodes) {
  // Code 1 is a plain box, 2 hides what is typed and 3 is read-only. A null text makes an empty
  // box.
  int row = modal();
  GxHandle plain = dlgEditBox(row, nullptr, 1, 1, 5, 5, 60, 12);
  GxHandle password = dlgEditBox(row, nullptr, 2, 2, 5, 20, 60, 12);
  GxHandle readOnly = dlgEditBox(row, "fixed", 3, 3, 5, 35, 60, 12);
  EXPECT_FALSE(pl::styleOf(window(plain)) & pl::es::password);
  EXPECT_TRUE(pl::styleOf(window(password)) & pl::es::password);
  EXPECT_TRUE(pl::styleOf(window(readOnly)) & pl::es::readOnly);
  EXPECT_TRUE(pl::exStyleOf(window(plain)) & pl::wsx::clientEdge);
  dlgShow(row, 1);
  pl::setFocus(window(readOnly));
  pl::test::typeText("abc");
  // Typed keys arrive as messages, so they have to be handled before the text is read. Otherwise
  // the read-only check would pass without testing anything.
  drain();
  EXPECT_EQ(pl::windowText(window(readOnly)), "fixed");
  pl::setFocus(window(password));
  pl::test::typeText("abc");
  drain();
  char text[8];
  // The password style affects display alone: the text comes back as typed.
  EXPECT_EQ(dlgGetText(row, 2, text, 7), 3);
  EXPECT_STREQ(text, "abc");
  EXPECT_EQ(dlgTable.rows[0].editBoxes[1].style, 2);
}

TEST_F(Dialogs, ListBoxHeightsAreWholeLines) {
  int row = modal();
  dlgTable.rows[0].baseY = 13;
  dlgListBox(row, 0, 1, 5, 5, 60, 50);    // 81 pixels: 6 lines
  dlgListBox(row, 256, 2, 5, 5, 60, 50);  // no integral height
  // Fifty units at a baseY of 13 are 50 * 13 / 8 = 81 pixels. Six lines take 78, and with 2 pixels
  // more the list is 80 high. Style 256 keeps the 81.
  EXPECT_EQ(dlgTable.rows[0].listBoxes[0].height, 80);
  EXPECT_EQ(dlgTable.rows[0].listBoxes[1].height, 81);
  EXPECT_EQ(pl::windowRect(window(dlgTable.rows[0].listBoxes[0].window)).bottom -
                pl::windowRect(window(dlgTable.rows[0].listBoxes[0].window)).top,
            80);
  // A negative id asks for the system's list box class, and the widget is recorded under the
  // positive number. Looking up 3 gives 2, its index as the third list of the dialog.
  GxHandle system = dlgListBox(row, 0, -3, 5, 5, 60, 50);
  EXPECT_EQ(pl::classNameOf(window(system)), "listbox");  // the system class
  EXPECT_EQ(dlgFindControl(row, kDlgList, 3), 2);
}

TEST_F(Dialogs, LabelAlignmentsFontsAndWidths) {
  int row = modal();
  // Codes beyond 1 to 3 are accepted: 7 falls back to left, -3 aligns like 3, and -25 is centred.
  struct Case {
    int alignment;
    std::uint32_t kind;
  } cases[] = {{1, pl::ss::left},   {2, pl::ss::centre},   {3, pl::ss::right}, {7, pl::ss::left},
               {-3, pl::ss::right}, {-25, pl::ss::centre}, {-1, pl::ss::left}};
  int id = 1;
  for (const Case& c : cases) {
    GxHandle label = dlgLabel(row, "Name", c.alignment, id++, 5, 5, 40, 8);
    EXPECT_EQ(pl::styleOf(window(label)) & pl::ss::kindMask, c.kind) << c.alignment;
  }
  // w = -1: as wide as the text is drawn in the label's font, so that none
  // of it is cut, for short and long texts and the display's fonts alike.
  id = 50;
  for (const char* t : {"u", "Name", "(2-100)", "Draw steps", "Value out of range: [1 - 100]"}) {
    for (int alignment : {1, -1, -25}) {
      GxHandle sized = dlgLabel(row, t, alignment, id++, 5, 5, -1, 8);
      const int shown = dlgTable.rows[0].labels.back().width;
      const pl::Hdc dc = pl::getDC(window(sized));
      auto font = static_cast<pl::Hfont>(pl::sendMessage(window(sized), pl::ctl::getFont, 0, 0));
      // A control that was given no font answers 0 to getFont, so the default GUI font is measured
      // in its place.
      pl::selectObject(dc, font ? font : pl::getStockObject(pl::StockObject::DefaultGuiFont));
      pl::Size drawn;
      pl::textExtent(dc, t, drawn);
      pl::releaseDC(window(sized), dc);
      EXPECT_GE(shown, drawn.width) << t << " " << alignment;
      // The upper bound keeps the label from being much too wide: one base width of slack is
      // allowed.
      EXPECT_LE(shown, drawn.width + dlgTable.rows[0].baseX) << t << " " << alignment;
    }
  }
  int px, py, pw, ph;
  // Without a text there is nothing to measure, and the label gets the width of one dialog unit
  // instead of a negative one.
  dlgLabel(row, nullptr, 1, 51, 5, 5, -1, 8);
  dlgScaleRect(row, 0, 0, 1, 8, px, py, pw, ph);
  EXPECT_EQ(dlgTable.rows[0].labels.back().width, pw);
}

TEST_F(Dialogs, PushButtonFlags) {
  int row = modal();
  // The codes are not independent bits: 8 alone gives a disabled button without a tab stop, but 9
  // is enabled, has the default look and can be reached by tab.
  struct Case {
    int flags;
    std::uint32_t kind;
    bool enabled;
    bool tabStop;
  } cases[] = {{0, pl::bs::pushButton, true, true},
               {1, pl::bs::defPushButton, true, true},
               {8, pl::bs::pushButton, false, false},
               {9, pl::bs::defPushButton, true, true},
               {4, pl::bs::pushButton, true, true}};
  int id = 100;
  for (const Case& c : cases) {
    GxHandle b = dlgPushButton(row, "B", c.flags, id++, 5, 5, 40, 14);
    EXPECT_EQ(pl::styleOf(window(b)) & pl::bs::kindMask, c.kind) << c.flags;
    EXPECT_EQ(pl::isEnabled(window(b)), c.enabled) << c.flags;
    EXPECT_EQ((pl::styleOf(window(b)) & pl::ws::tabStop) != 0, c.tabStop) << c.flags;
  }
  // Only flags of exactly 1 make the designated default button.
  EXPECT_EQ(dlgTable.rows[0].defaultButton, 1);
}

TEST_F(Dialogs, IconsTakeTheSystemIconSize) {
  int row = modal();
  // The size of 1 by 1 asked for is ignored.
  dlgIcon(row, "x", 5, 5, 5, 1, 1);
  EXPECT_EQ(dlgTable.rows[0].icons[0].width, pl::systemMetric(pl::Metric::iconWidth));
  EXPECT_EQ(dlgIconId(dlgTable.rows[0].icons[0].window), 5);
  // A handle that belongs to no icon gives 0.
  EXPECT_EQ(dlgIconId(0), 0);
}

TEST_F(Dialogs, CheckBoxColumnsAndOwnerGrids) {
  int row = modal();
  const char* captions[] = {"One", "Two", "Three"};
  // Ids count up from the first one, 40 to 42, and each box sits one height below the box before
  // it.
  EXPECT_EQ(dlgCheckBoxColumn(row, captions, 3, 40, 5, 5, 50, 10), 3);
  const Dlg_Row& r = dlgTable.rows[0];
  ASSERT_EQ(r.checkBoxes.size(), 3u);
  EXPECT_EQ(r.checkBoxes[2].id, 42);
  EXPECT_EQ(r.checkBoxes[2].caption, "Three");
  EXPECT_EQ(r.checkBoxes[1].y - r.checkBoxes[0].y, r.checkBoxes[0].height);

  Dlg_Owner_Item items[5];
  for (int i = 0; i < 5; ++i) items[i] = {60 + i, 600 + i, "t", "u"};
  // With two in a row, the third button starts a new line: x goes back to 0 and y goes down by the
  // height, 10.
  dlgOwnerButtonRows(row, items, 5, 0, 0, 20, 10, 2, 0, 0);
  // These three follow the five made above, at indices 5 to 7, and reuse ids 60 to 62. Here two go
  // below each other before a new column starts, at 0 + 2 * 20 + 3 = 43.
  EXPECT_EQ(dlgOwnerButtonColumns(row, items, 3, 0, 0, 20, 10, 0, 2, 0), 3);
  ASSERT_EQ(r.ownerButtons.size(), 8u);
  EXPECT_EQ(r.ownerButtons[1].x, 20);
  EXPECT_EQ(r.ownerButtons[2].x, 0);
  EXPECT_EQ(r.ownerButtons[2].y, 10);
  EXPECT_EQ(r.ownerButtons[6].y, 10);  // second of the first column
  EXPECT_EQ(r.ownerButtons[7].x, 43);  // next column: x + 2w + 3
  dlgOwnerMenuColumns(row, items, 3, 0, 0, 20, 10, 0, 2, 0);
  EXPECT_EQ(r.ownerMenus[2].x, 20);  // owner menus: x + w
}

TEST_F(Dialogs, ColourCombosKeepEntriesAndFactors) {
  int row = modal();
  dlgPaletteCombo(row, 0, 5, 5, 5, 60, 40, 30);
  const Dlg_Colour_Combo& c = dlgTable.rows[0].colourCombos[0];
  EXPECT_EQ(c.factor, 30);
  // A first value of -1 marks an entry that has not been set.
  EXPECT_EQ(c.entries[0].first, -1);
  // Entry numbers out of range are brought to the nearest end: 250 lands in entry 99 and -3 in
  // entry 0.
  dlgSetColourEntry(row, 5, 250, 1, 2, 3, 4, 5, 6);
  dlgSetColourEntry(row, 5, -3, 7, -1, 0, -1, 0, 0);
  EXPECT_EQ(c.entries[99].first, 1);
  EXPECT_EQ(c.entries[99].blue2, 6);
  EXPECT_EQ(c.entries[0].first, 7);
  EXPECT_EQ(c.entries[0].green, -1);
  dlgSetColourEntry(row, 99, 1, 1, 1, 1, 1, 1, 1);  // no such combo: nothing
  // A small factor multiplies e: 10 * 5 = 50. A large one is the width itself, as 30 shows. With e
  // at 12 and a factor of 11 the result is 13, one more than e, so the swatch does not get
  // narrower than it is high.
  struct Case {
    int e, factor, width;
  } widths[] = {{10, 1, 10}, {10, 30, 30}, {10, 5, 50}, {12, 11, 13}};
  for (const Case& w : widths) EXPECT_EQ(dlgSwatchWidth(w.e, w.factor), w.width) << w.factor;
  EXPECT_EQ(dlgMeasureComboItem(), dlgFonts.plainSet.baseY + 2);
}

TEST_F(Dialogs, RemovingAPushButtonMovesTheOthersDown) {
  int row = modal();
  dlgPushButton(row, "A", 0, 1, 5, 5, 40, 14);
  GxHandle b = dlgPushButton(row, "B", 0, 2, 5, 25, 40, 14);
  dlgPushButton(row, "C", 1, 3, 5, 45, 40, 14);
  int bid = pl::idOf(window(b));
  dlgRemovePushButton(row, 2);
  // Removing an id that is not there changes nothing.
  dlgRemovePushButton(row, 99);
  const Dlg_Row& r = dlgTable.rows[0];
  ASSERT_EQ(r.pushButtons.size(), 2u);
  EXPECT_EQ(r.pushButtons[1].id, 3);
  // The default was C at index 2. With B gone, C moves to 1 and the stored index has to follow, or
  // it would point past the end.
  EXPECT_EQ(r.defaultButton, 1);
  // The focus entry of the removed button goes too, leaving one for A and one for C.
  EXPECT_EQ(r.focus.size(), 2u);
  EXPECT_FALSE(pl::isWindow(window(b)));
  EXPECT_EQ(gxControlValue(bid), -1);
}

TEST_F(Dialogs, MovingControls) {
  int row = modal();
  // Style 256 keeps the height as given, so no rounding to whole lines enters the comparison.
  dlgListBox(row, 256, 1, 5, 5, 60, 40);
  dlgLabel(row, "x", 1, 2, 5, 5, 60, 8);
  dlgEditBox(row, "x", 1, 3, 5, 5, 60, 8);
  int area = dlgGraphicArea(row, 4, 5, 5, 20, 20, 0, nullptr, 0);
  EXPECT_EQ(dlgMoveControl(row, kDlgList, 1, 8, 16, 40, 24), 1);
  int px, py, pw, ph;
  dlgScaleRect(row, 8, 16, 40, 24, px, py, pw, ph);
  pl::Rect moved = pl::windowRect(window(dlgTable.rows[0].listBoxes[0].window));
  // Window positions are in screen pixels, while a control is placed relative to the client area.
  // Subtracting the client's corner makes the two comparable.
  pl::Rect client = pl::clientRectOnScreen(dialogWindow(row));
  EXPECT_EQ(moved.left - client.left, px);
  EXPECT_EQ(moved.top - client.top, py);
  EXPECT_EQ(dlgTable.rows[0].listBoxes[0].width, pw);
  // An empty rectangle is refused: the width is 0 here.
  EXPECT_EQ(dlgMoveControl(row, kDlgLabel, 2, 0, 0, 0, 8), kDlgEmptyRect);
  // Edit boxes cannot be moved by this call. Frames can, so the next line gets as far as the id
  // and fails there, since 3 is the edit box.
  EXPECT_EQ(dlgMoveControl(row, kDlgEdit, 3, 0, 0, 10, 8), kDlgNoSuchOperation);
  EXPECT_EQ(dlgMoveControl(row, kDlgFrame, 3, 0, 0, 10, 8), kDlgNoSuchId);
  EXPECT_EQ(dlgMoveControl(row, kDlgGraphicArea, 4, 0, 0, 10, 8), 1);
  dlgScaleRect(row, 0, 0, 10, 8, px, py, pw, ph);
  int w = 0, h = 0;
  // The area's own window must follow the record, as the drawing surface would otherwise keep the
  // old size.
  gxClientSize(area, w, h);
  EXPECT_EQ(dlgTable.rows[0].graphicAreas[0].width, pw);
  EXPECT_EQ(w, pw);
  EXPECT_EQ(h, ph);
  EXPECT_EQ(dlgShowList(row, kDlgLabel, 2, 1), kDlgNoSuchOperation);
  EXPECT_EQ(dlgShowList(row, kDlgList, 1, 0), 0);
  EXPECT_FALSE(pl::isVisible(window(dlgTable.rows[0].listBoxes[0].window)));
}

TEST_F(Dialogs, DestroyClosesEveryControlAndFreesItsId) {
  int row = modal();
  // The handles are kept apart from the dialog because the records holding them go with the row.
  std::vector<GxHandle> controls = {
      dlgEditBox(row, "x", 1, 1, 5, 5, 60, 12),     dlgListBox(row, 0, 2, 5, 20, 60, 40),
      dlgPushButton(row, "B", 0, 3, 5, 65, 40, 14), dlgCheckBox(row, "C", 4, 5, 5, 5, 5),
      dlgComboBox(row, 2, 5, 5, 5, 5, 5),           dlgBitmap(row, 6, 606, "bmp", 0, 5, 5, 5, 5)};
  int area = dlgGraphicArea(row, 7, 0, 0, 10, 10, 0, nullptr, 0);
  dlgDestroy(row);
  for (GxHandle c : controls) EXPECT_FALSE(pl::isWindow(window(c)));
  EXPECT_FALSE(gxWindowInUse(area));
  EXPECT_EQ(_id_table.count, 0);
}

TEST_F(Dialogs, SpinEditsAreAnEditBoxWithAnUpDownBesideIt) {
  int row = modal();
  GxHandle edit = dlgSpinEdit(row, 9, 5, 5, 40, 12, 1, 20, 7);
  ASSERT_NE(edit, 0u);
  const Dlg_Row& r = dlgTable.rows[0];
  ASSERT_EQ(r.spinEdits.size(), 1u);
  EXPECT_EQ(dlgFindControl(row, kDlgEdit, 9), 0);
  // The up-down part is a window of its own, held by index. It has to be closed with the dialog as
  // well, which the end of the test checks.
  int spin = r.spinEdits[0].spinIndex;
  EXPECT_TRUE(gxWindowInUse(spin));
  EXPECT_EQ(pl::windowText(window(edit)), "7");
  // Both are seen: the up-down control does not swallow its edit box.
  pl::Rect e = pl::windowRect(window(edit));
  pl::Rect s = pl::windowRect(pl::Window{gxWindowHandle(spin)});
  EXPECT_GT(e.right - e.left, 0);
  // The recorded width covers the whole spin edit, so the up-down part must take less than that to
  // leave room for the text.
  EXPECT_LT(s.right - s.left, dlgTable.rows[0].spinEdits[0].width);
  dlgDestroy(row);
  EXPECT_FALSE(gxWindowInUse(spin));
  EXPECT_FALSE(pl::isWindow(window(edit)));
}
