// Widget lookups and their codes, texts with their bounds, check and radio
// states, latched owner buttons, lists and combos, enabled state and focus.
#include <string>
#include <vector>

#include "gui/tests/dialog_fixture.h"
#include "platform/controls/button.h"
#include "platform/controls/list_box.h"

using guitest::Dialogs;

namespace {

class DialogValues : public Dialogs {
 protected:
  void SetUp() override {
    // The base set-up has to run first, since modal answers kDlgNotUp while the layer is down.
    Dialogs::SetUp();
    // The table is empty at this point, so the dialog becomes row 0. The tests below rely on that
    // when they read dlgTable.rows[0] directly.
    row = modal("Dialog title");
  }
  int row = -1;
};

}  // namespace

TEST_F(DialogValues, LookupsAndTheirCodes) {
  dlgEditBox(row, "x", 1, 5, 0, 0, 30, 12);
  // The kind is judged before the id: 5 exists as an edit box, yet kinds without lookup answer
  // kDlgNoSuchOperation. Ids are searched within their kind, so 5 asked for as a list is not
  // found. A hit gives the index among the widgets of that kind, here 0.
  struct Case {
    int row, kind, id, result;
  } cases[] = {
      {row + 1, kDlgEdit, 5, kDlgBadRow},
      {-1, kDlgEdit, 5, kDlgBadRow},
      {row, 8, 5, kDlgNoSuchOperation},
      {row, 0, 5, kDlgNoSuchOperation},
      {row, 14, 5, kDlgNoSuchOperation},
      {row, kDlgGroupBox, 5, kDlgNoSuchOperation},
      {row, kDlgEdit, 999, kDlgNoSuchId},
      {row, kDlgList, 5, kDlgNoSuchId},
      {row, kDlgEdit, 5, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dlgFindControl(c.row, c.kind, c.id), c.result)
        << c.row << " " << c.kind << " " << c.id;
  int r = 0, i = 0;
  // An unknown handle gives -1 for a kind that can be searched by handle. Combos cannot, and that
  // is reported by its own code.
  EXPECT_EQ(dlgFindByHandle(r, i, 0x7777, kDlgEdit), -1);
  EXPECT_EQ(dlgFindByHandle(r, i, 0x7777, kDlgCombo), kDlgNoSuchOperation);
  // The edit box exists, but it is not a list, so there is no list index for it. A bad row gives
  // the same -1.
  EXPECT_EQ(dlgFindListIndex(row, kDlgEdit, 5), -1);
  EXPECT_EQ(dlgFindListIndex(-1, kDlgCombo, 5), -1);
}

TEST_F(DialogValues, TextsAreCopiedWithinTheirBounds) {
  dlgEditBox(row, "Hello world", 1, 5, 0, 0, 60, 12);
  dlgComboBox(row, 2, 6, 0, 0, 60, 40);
  dlgLabel(row, "Label", 1, 7, 0, 0, 60, 8);
  char buffer[32];
  // The filler makes visible how far the copy writes: ten characters go to 0 to 9, the terminator
  // to 10, and index 11 must still hold its X.
  std::fill(std::begin(buffer), std::end(buffer), 'X');
  // The length counts characters without the terminator, so a buffer needs one byte more than the
  // number passed.
  EXPECT_EQ(dlgGetText(row, 0, buffer, 10), 10);
  EXPECT_STREQ(buffer, "Dialog tit");
  EXPECT_EQ(buffer[11], 'X');  // nothing written past n + 1
  EXPECT_EQ(dlgGetText(row, 5, buffer, 5), 5);
  EXPECT_STREQ(buffer, "Hello");
  // Zero and negative lengths still write the terminator, so the buffer must have room for one
  // byte and reads as empty afterwards.
  EXPECT_EQ(dlgGetText(row, 5, buffer, 0), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(dlgGetText(row, 5, buffer, -3), 0);
  EXPECT_EQ(dlgSetText(row, 5, "New"), 1);
  EXPECT_EQ(dlgGetText(row, 5, buffer, 31), 3);
  EXPECT_STREQ(buffer, "New");
  // The text is put into the window behind the dialog layer's back. Getting it returned shows that
  // combo text is read from the control and not from the record.
  pl::setWindowText(window(dlgTable.rows[0].comboBoxes[0].window), "Typed");
  EXPECT_EQ(dlgGetText(row, 6, buffer, 31), 5);
  EXPECT_STREQ(buffer, "Typed");
  // A label that exists is no error here: the answer is 0 and the buffer is emptied, so text from
  // the call before cannot be mistaken for its own.
  EXPECT_EQ(dlgGetText(row, 7, buffer, 31), 0);  // a label has no text to get
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(dlgGetText(row + 3, 5, buffer, 31), kDlgBadRow);
  EXPECT_EQ(dlgGetText(row, 5, nullptr, 31), 0);
  EXPECT_EQ(dlgSetText(row, 99, "x"), kDlgNoSuchId);
  // The longest line given back is 511 characters.
  std::string longText(700, 'a');
  dlgSetText(row, 5, longText.c_str());
  std::vector<char> big(800);
  // The buffer has room for all 700 characters, so the cut to 511 comes from the call's own limit.
  EXPECT_EQ(dlgGetText(row, 5, big.data(), 799), 511);
}

TEST_F(DialogValues, CaptionsAndLabelsKeepTheirRecords) {
  dlgPushButton(row, "Push", 0, 1, 0, 0, 30, 12);
  dlgCheckBox(row, "Check", 2, 0, 0, 30, 12);
  dlgRadioButton(row, "Radio", 1, 3, 0, 0, 30, 12);
  dlgLabel(row, "Label", 1, 4, 0, 0, 30, 8);
  const Dlg_Row& r = dlgTable.rows[0];
  // A push button's new text goes to the window alone, whereas check boxes, radio buttons and
  // labels update their records too. Code that wants a button's present text has to ask the
  // window.
  EXPECT_EQ(dlgSetButtonText(row, 1, "Pushed"), 1);
  EXPECT_EQ(pl::windowText(window(r.pushButtons[0].window)), "Pushed");
  EXPECT_EQ(r.pushButtons[0].caption, "Push");  // the record keeps the made caption
  EXPECT_EQ(dlgSetCheckText(row, 2, "Checked"), 1);
  EXPECT_EQ(r.checkBoxes[0].caption, "Checked");
  // One call serves both kinds: id 3 is a radio button and is found as well.
  EXPECT_EQ(dlgSetCheckText(row, 3, "Radioed"), 1);
  EXPECT_EQ(r.radioButtons[0].caption, "Radioed");
  EXPECT_EQ(dlgSetLabel(row, 4, "Labelled"), 1);
  EXPECT_EQ(r.labels[0].text, "Labelled");
  EXPECT_EQ(pl::windowText(window(r.labels[0].window)), "Labelled");
  EXPECT_EQ(dlgSetLabel(row, 9, "x"), kDlgNoSuchId);
  EXPECT_EQ(dlgSetCheckText(row, 9, "x"), kDlgNoSuchId);
  std::string longCaption(600, 'c');
  dlgSetLabel(row, 4, longCaption.c_str());
  // The 600 characters are cut to the record's limit.
  EXPECT_EQ(r.labels[0].text.size(), static_cast<std::size_t>(kDlgCaptionChars));
}

TEST_F(DialogValues, ChecksAndRadioGroups) {
  GxHandle check = dlgCheckBox(row, "C", 2, 0, 0, 30, 12);
  // The answer is the id of the box and not its new state, which has to be asked for separately.
  EXPECT_EQ(dlgToggleCheck(row, 2), 2);
  EXPECT_EQ(dlgCheckState(row, 2), 1);
  // State is kept in the record and in the control. Both are read, since they would drift apart if
  // one were set without the other.
  EXPECT_EQ(pl::sendMessage(window(check), pl::bm::getCheck, 0, 0), pl::bst::checked);
  EXPECT_EQ(dlgSetCheck(row, 2, 0), 2);
  EXPECT_EQ(pl::sendMessage(window(check), pl::bm::getCheck, 0, 0), pl::bst::unchecked);
  EXPECT_EQ(dlgToggleCheck(row, 99), kDlgNoSuchId);

  // The number after the caption is the group: 10 and 11 share group 1, and 12 is alone in group
  // 2.
  dlgRadioButton(row, "A", 1, 10, 0, 0, 30, 12);
  dlgRadioButton(row, "B", 1, 11, 0, 0, 30, 12);
  dlgRadioButton(row, "C", 2, 12, 0, 0, 30, 12);
  EXPECT_EQ(dlgSetRadio(row, 2, 12), 12);
  EXPECT_EQ(dlgSetRadio(row, 1, 10), 10);
  EXPECT_EQ(dlgSetRadio(row, 1, 11), 11);
  EXPECT_EQ(dlgCheckState(row, 10), 0);
  EXPECT_EQ(dlgCheckState(row, 11), 1);
  EXPECT_EQ(dlgCheckState(row, 12), 1);                 // another group
  // The failed call must leave both groups as they were. If it cleared buttons before finding that
  // 10 is not in the group, a choice would be lost.
  EXPECT_EQ(dlgSetRadio(row, 2, 10), kDlgNoSuchRadio);  // 10 is not in group 2
  EXPECT_EQ(dlgCheckState(row, 10), 0);
  EXPECT_EQ(dlgCheckState(row, 11), 1);
}

TEST_F(DialogValues, OwnerButtonLatching) {
  dlgOwnerButton(row, "1", "", 1, 801, 0, 0, 20, 20, 0);
  dlgOwnerButton(row, "2", "", 2, 802, 20, 0, 20, 20, 0);
  dlgOwnerButton(row, "3", "", 3, 803, 40, 0, 20, 20, 0);
  dlgOwnerButton(row, "4", "", 4, 804, 60, 0, 20, 20, 1);  // momentary
  // The state is read by control number, 801 to 804, while dlgLatchOwnerButton takes the button's
  // id, 1 to 4. The two numberings must not be mixed.
  auto latched = [] {
    std::vector<int> v;
    for (int c = 801; c <= 804; ++c) v.push_back(dlgOwnerButtonLatched(c));
    return v;
  };
  EXPECT_EQ(dlgLatchOwnerButton(row, 1), 1);
  EXPECT_EQ(latched(), (std::vector<int>{1, 0, 0, 0}));
  // Latching one button releases the others of the dialog, so 1 goes out as 3 comes in.
  dlgLatchOwnerButton(row, 3);
  EXPECT_EQ(latched(), (std::vector<int>{0, 0, 1, 0}));
  dlgLatchOwnerButton(row, 4);  // momentary: only clears the others
  EXPECT_EQ(latched(), (std::vector<int>{0, 0, 0, 0}));
  dlgLatchOwnerButtonByControl(802);
  EXPECT_EQ(latched(), (std::vector<int>{0, 1, 0, 0}));
  // This call sets its button and leaves the rest alone, so 801 and 802 are latched together. Code
  // that wants a single choice needs one of the latching calls above.
  dlgSetOwnerButtonLatched(801);
  EXPECT_EQ(latched(), (std::vector<int>{1, 1, 0, 0}));
  EXPECT_EQ(dlgLatchOwnerButton(row, 99), kDlgNoSuchId);
  // An unknown control reads as not latched, so 0 does not prove that the button exists.
  EXPECT_EQ(dlgOwnerButtonLatched(999), 0);
}

TEST_F(DialogValues, PushButtonValuesStylesAndTheDefault) {
  GxHandle a = dlgPushButton(row, "A", 0, 1, 0, 0, 30, 12);
  GxHandle b = dlgPushButton(row, "B", 1, 2, 0, 0, 30, 12);
  dlgEditBox(row, "", 1, 3, 0, 0, 30, 12);
  dlgSetButtonValue(row, 1, 42);
  EXPECT_EQ(dlgButtonValueOfHandle(a), 42);
  EXPECT_EQ(dlgButtonValueOfHandle(0x7777), 0);
  int id = -1;
  // The default button is looked up in the current dialog. Before dlgShow there is none, so the
  // handle is 0 and the id is overwritten with 0 instead of keeping its -1.
  EXPECT_EQ(dlgDefaultButton(id), 0u);  // no current dialog
  EXPECT_EQ(id, 0);
  dlgShow(row, 1);
  EXPECT_EQ(dlgDefaultButton(id), b);
  EXPECT_EQ(id, 2);
  int r = row, bid = 1, type = 1;
  yvDlgSetButtonStyle(r, bid, type);
  // The style changes in the window and in the record's flags alike.
  EXPECT_EQ(pl::styleOf(window(a)) & pl::bs::kindMask, pl::bs::defPushButton);
  EXPECT_EQ(dlgTable.rows[0].pushButtons[0].flags, 1);
  int eid = 3, style = 7;
  // The same call finds other kinds by id: 3 is an edit box, whose recorded style becomes 7.
  yvDlgSetButtonStyle(r, eid, style);
  EXPECT_EQ(dlgTable.rows[0].editBoxes[0].style, 7);
}

TEST_F(DialogValues, ListBoxes) {
  dlgListBox(row, 0, 1, 0, 0, 60, 60);
  dlgListBox(row, 8, 2, 0, 0, 60, 60);  // multiple selection
  for (const char* t : {"alpha", "beta", "gamma"}) EXPECT_EQ(dlgListAdd(row, 1, t, 0), 1);
  EXPECT_EQ(dlgTable.rows[0].listBoxes[0].itemCount, 3);
  char buffer[16];
  int data = -1;
  // The length again excludes the terminator: three characters of "beta" fill four bytes.
  EXPECT_TRUE(dlgListItem(row, 1, 1, buffer, 3, data));
  EXPECT_STREQ(buffer, "bet");
  // Three lines have the indices 0 to 2, so -1 and 3 miss on either side, and 9 is no list. The X
  // put in before the call shows that a failed read empties the buffer.
  struct Bad {
    int id, index;
  } bad[] = {{1, -1}, {1, 3}, {9, 0}};
  for (const Bad& b : bad) {
    buffer[0] = 'X';
    EXPECT_FALSE(dlgListItem(row, b.id, b.index, buffer, 15, data)) << b.index;
    EXPECT_STREQ(buffer, "");
  }
  // The answer is the index of the list box among the lists of the dialog, not the line selected.
  // Selecting -1 clears the selection.
  EXPECT_EQ(dlgListSelect(row, 1, 2), 0);
  EXPECT_EQ(dlgListSelection(row, 1), 2);
  EXPECT_TRUE(dlgListIsSelected(row, 1, 2));
  dlgListSelect(row, 1, -1);
  EXPECT_EQ(dlgListSelection(row, 1), -1);
  const char* fill[] = {"one", "two"};
  EXPECT_EQ(dlgListFill(row, 1, fill, 0), kDlgFewItems);
  EXPECT_EQ(dlgListFill(row, 1, fill, 2), 1);
  EXPECT_TRUE(dlgListItem(row, 1, 4, buffer, 15, data));  // filled lines can be read too
  EXPECT_STREQ(buffer, "two");
  dlgListReset(row, 1);
  EXPECT_FALSE(dlgListItem(row, 1, 0, buffer, 15, data));

  for (const char* t : {"a", "b", "c", "d"}) dlgListAdd(row, 2, t, 0);
  // Both ends belong to the range: 1 to 2 selects two lines.
  EXPECT_EQ(dlgListSelectRange(row, 2, 1, 2, 1), 0);
  std::vector<bool> selected;
  for (int i = 0; i < 4; ++i) selected.push_back(dlgListIsSelected(row, 2, i));
  EXPECT_EQ(selected, (std::vector<bool>{false, true, true, false}));
  EXPECT_EQ(dlgListSelectRange(row, 1, 0, 1, 1), 0);  // not multiple: its index, nothing done
}

TEST_F(DialogValues, AFullListDropsItsOldestLine) {
  GxHandle list = dlgListBox(row, 0, 1, 0, 0, 60, 60);
  // Redraw is turned off so that the list does not repaint for each of the many lines added below.
  pl::sendMessage(window(list), pl::ctl::setRedraw, 0, 0);
  std::string text;
  for (int i = 0; i < pl::lb::maxItems; ++i) {
    text = "line " + std::to_string(i);
    // The lines go straight to the control, so the record's itemCount knows nothing of them. The
    // limit therefore has to show through the control itself when dlgListAdd meets it.
    pl::sendMessage(window(list), pl::lb::addString, 0, reinterpret_cast<pl::LParam>(text.c_str()));
  }
  EXPECT_EQ(dlgListAdd(row, 1, "newest", 0), 1);
  EXPECT_EQ(pl::sendMessage(window(list), pl::lb::getCount, 0, 0), pl::lb::maxItems);
  char buffer[32];
  int data = 0;
  ASSERT_TRUE(dlgListItem(row, 1, 0, buffer, 31, data));
  EXPECT_STREQ(buffer, "line 1");
  ASSERT_TRUE(dlgListItem(row, 1, pl::lb::maxItems - 1, buffer, 31, data));
  EXPECT_STREQ(buffer, "newest");
}

TEST_F(DialogValues, StyleListsAndCombos) {
  dlgStyleList(row, 0, 1, 0, 0, 60, 60, nullptr);
  Dlg_Style_Item items[] = {{"Solid", 10}, {"Dashed", 20}, {"Dotted", 30}};
  EXPECT_EQ(dlgStyleListFill(row, 1, items, 3), 3);
  EXPECT_EQ(dlgStyleListFill(row, 1, items, 0), kDlgFewItems);
  // A search matches the start of a line without regard to case, so "dot" finds "Dotted". It
  // selects what it finds; a miss gives -1.
  EXPECT_EQ(dlgStyleListFind(row, 1, "dot"), 2);
  EXPECT_TRUE(dlgListIsSelected(row, 1, 2));
  EXPECT_EQ(dlgStyleListFind(row, 1, "wavy"), -1);
  char buffer[16];
  int data = 0;
  EXPECT_TRUE(dlgListItem(row, 1, 1, buffer, 15, data));
  EXPECT_STREQ(buffer, "Dashed");
  EXPECT_EQ(data, 20);

  dlgComboBox(row, 3, 2, 0, 0, 60, 60);
  dlgPaletteCombo(row, 0, 3, 0, 0, 60, 60, 1);
  Dlg_Combo_Item pens[] = {{"Red", 1}, {"Green", 2}, {"Blue", 3}};
  EXPECT_EQ(dlgComboFill(row, 2, pens, 3), 3);
  EXPECT_EQ(dlgColourComboFill(row, 3, pens, 3), 3);
  EXPECT_EQ(dlgComboFind(row, 2, "gr"), 1);
  EXPECT_EQ(dlgComboSelection(row, kDlgCombo, 2), 1);
  // A miss among plain combos is -1, but a kind this call does not serve gives 0, which looks like
  // the first line. Callers have to pass the right kind.
  EXPECT_EQ(dlgComboSelection(row, kDlgColourCombo, 3), 0);  // other kinds
  EXPECT_EQ(dlgComboSelection(row, kDlgCombo, 9), -1);
  EXPECT_EQ(dlgColourComboFind(row, 3, "BLUE"), 2);
  // One call reads both plain and colour combos by id. Its length comes before the buffer, the
  // reverse of dlgListItem.
  EXPECT_TRUE(dlgComboItem(row, 3, 2, 15, buffer, data));
  EXPECT_STREQ(buffer, "Blue");
  EXPECT_EQ(data, 3);
  EXPECT_TRUE(dlgComboItem(row, 2, 0, 2, buffer, data));
  EXPECT_STREQ(buffer, "Re");
  EXPECT_FALSE(dlgComboItem(row, 2, -1, 15, buffer, data));
  EXPECT_FALSE(dlgComboItem(row, 2, 7, 15, buffer, data));
  EXPECT_FALSE(dlgComboItem(row, 9, 0, 15, buffer, data));
  EXPECT_STREQ(buffer, "");
  dlgComboReset(row, 2);
  EXPECT_FALSE(dlgComboItem(row, 2, 0, 15, buffer, data));
}

TEST_F(DialogValues, EnabledStateOfTheKindsThatHaveIt) {
  GxHandle check = dlgCheckBox(row, "C", 1, 0, 0, 30, 12);
  GxHandle edit = dlgEditBox(row, "", 1, 2, 0, 0, 30, 12);
  dlgDisableControl(row, kDlgCheckBox, 1);
  // The call is ignored without a sign, so the edit box stays enabled.
  dlgDisableControl(row, kDlgEdit, 2);  // edit boxes have no such operation
  EXPECT_FALSE(pl::isEnabled(window(check)));
  EXPECT_TRUE(pl::isEnabled(window(edit)));
  dlgEnableControl(row, kDlgCheckBox, 1);
  EXPECT_TRUE(pl::isEnabled(window(check)));
}

TEST_F(DialogValues, FocusGoesToTheWidgetOrElseToTheMainWindow) {
  GxHandle edit = dlgEditBox(row, "", 1, 2, 0, 0, 30, 12);
  dlgLabel(row, "L", 1, 3, 0, 0, 30, 8);
  dlgShow(row, 1);
  EXPECT_EQ(dlgSetFocus(row, kDlgEdit, 2), 1);
  EXPECT_EQ(pl::focusWindow(), window(edit));
  // A kind that cannot take the focus leaves it where it was. A missing id of a kind that can, as
  // below, sends it to the main window.
  EXPECT_EQ(dlgSetFocus(row, kDlgLabel, 3), kDlgNoSuchOperation);
  EXPECT_EQ(pl::focusWindow(), window(edit));
  EXPECT_EQ(dlgSetFocus(row, kDlgEdit, 99), kDlgNoSuchId);
  EXPECT_EQ(pl::focusWindow(), mainWindow());
  EXPECT_EQ(dlgSetFocus(row + 1, kDlgEdit, 2), kDlgBadRow);
}

TEST_F(DialogValues, ThePointerMovesToAWidgetsCorner) {
  GxHandle button = dlgPushButton(row, "B", 0, 1, 10, 10, 30, 12);
  dlgShow(row, 1);
  // The offset is in dialog units from the widget's upper left corner: 4 by 8 is one base cell, so
  // the pointer lands baseX to the right and baseY down.
  dlgMoveCursorTo(row, kDlgPushButton, 1, 4, 8);
  pl::Rect at = pl::windowRect(window(button));
  const Dlg_Row& r = dlgTable.rows[0];
  EXPECT_EQ(pl::cursorPosition().x, at.left + r.baseX);
  EXPECT_EQ(pl::cursorPosition().y, at.top + r.baseY);
}

TEST_F(DialogValues, ColourAndWindowFieldsInLookupOrder) {
  GxHandle label = dlgLabel(row, "L", 1, 5, 0, 0, 30, 8);
  // The label and the edit box share id 5 on purpose. Lookups without a kind go through the kinds
  // in a fixed order, and the label is met first.
  dlgEditBox(row, "", 1, 5, 0, 0, 30, 12);
  // The pointer leads into the widget's record, so writing through it changes the record at once.
  // It is null if no widget has the id, hence the check before the write.
  int* colour = dlgControlColourField(row, 5);
  ASSERT_NE(colour, nullptr);
  *colour = 0x0000FF;
  EXPECT_EQ(dlgTable.rows[0].labels[0].colour, 0x0000FF);  // labels come before edit boxes
  EXPECT_EQ(*dlgControlWindowField(row, 5), label);
  EXPECT_EQ(dlgControlColourField(row, 6), nullptr);
  EXPECT_EQ(dlgKindOfId(row, 5), kDlgLabel);
  EXPECT_EQ(dlgKindOfId(row, 6), 0);
}
