// The engine's dialog interface: a dialog made, filled, read and closed
// through the engine's entry points, and their own rules.
#include <string>

#include "gui/dlg_engine.h"
#include "gui/tests/dialog_fixture.h"
#include "platform/window/metrics.h"

using guitest::Dialogs;

TEST_F(Dialogs, TheEngineMakesReadsAndClosesADialog) {
  // This is a reference, so yvDlgCreate stores the new row number in the shared block itself, and
  // all the calls below read it from there.
  int& row = Engine_Dialog_Common.row;
  yvDlgCreate(row, "Engine dialog", -1, -1, 120, 80);
  // ASSERT and not EXPECT, because row indexes dlgTable.rows further down, where a negative number
  // cast to std::size_t would become a huge index.
  ASSERT_GE(row, 0);
  yvDlgLabel(row, "Name", 1, 1, 5, 5, 30, 8);
  yvDlgEditBox(row, "Part", 1, 2, 40, 5, 60, 12);
  yvDlgCheckBox(row, "Hidden", 3, 5, 20, 60, 10);
  // Both radio buttons are in group 4, with ids 41 and 42. yvDlgSetRadio takes the group and the
  // id, while dlgCheckState finds the button by the id alone.
  yvDlgRadioButton(row, "Left", 4, 41, 5, 32, 60, 10);
  yvDlgRadioButton(row, "Right", 4, 42, 5, 44, 60, 10);
  yvDlgListBox(row, 0, 5, 70, 20, 40, 30);
  yvDlgListAdd(row, 5, "first");
  yvDlgComboBox(row, 3, 6, 70, 52, 40, 40);
  yvDlgComboAdd(row, 6, "choice");
  yvDlgPushButton(row, "OK", 1, 1050, 5, 60, 40, 14);
  yvDlgPushButton(row, "Cancel", 0, 1001, 50, 60, 40, 14);
  yvDlgShow(row, 257);  // the low byte is 1
  EXPECT_TRUE(pl::isVisible(dialogWindow(row)));
  EXPECT_EQ(dlgCurrentRow(), row);

  yvDlgSetText(row, 2, "Bracket");
  yvDlgSetCheck(row, 3, 1);
  yvDlgSetRadio(row, 4, 42);
  yvDlgListSelect(row, 5, 0);
  yvDlgComboSelect(row, 6, 0);
  char text[32];
  int length = -1;
  // The engine hands back the text and its length separately. The string is therefore built from
  // length and does not rely on a terminator, and the limit of 31 leaves one char of the buffer
  // spare.
  yvDlgGetText(row, 2, text, 31, length);
  EXPECT_EQ(std::string(text, static_cast<std::size_t>(length)), "Bracket");
  yvDlgListItem(row, 5, 0, text, 31, length);
  EXPECT_EQ(length, 5);
  yvDlgComboItem(row, 6, 0, text, 31, length);
  EXPECT_EQ(length, 6);
  // The combo box has a single item, at index 0, so index 3 is out of range. length still holds 6
  // from the call before, which shows that a failed read writes 0.
  yvDlgComboItem(row, 6, 3, text, 31, length);
  EXPECT_EQ(length, 0);
  yvDlgGetText2(row, 99, text, 31, length);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(dlgCheckState(row, 3), 1);
  EXPECT_EQ(dlgCheckState(row, 42), 1);

  // Setting the edit box's text made its change event; the engine's wait
  // loops over such events, here they are dropped. The user presses OK: the
  // engine's wait takes it.
  dlgQueueDrain();
  // pushButtons[0] is OK because it was the first push button made. Code 0 is the click, which
  // queues id 1050.
  dlgControlEvent(dlgTable.rows[static_cast<std::size_t>(row)].pushButtons[0].window, 0, 0);
  pl::postMessage(mainWindow(), pl::msg::user, 0, 0);
  int id = 0, value = -1, notification = -1;
  yvDlgWaitEvent(row, id, value, notification);
  EXPECT_EQ(id, 1050);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(notification, 0);

  // 256 as a whole is not zero, so a check of the full argument would keep the dialog visible.
  // Only 256 & 255 = 0 decides.
  yvDlgShow(row, 256);  // low byte 0: hidden
  EXPECT_FALSE(pl::isVisible(dialogWindow(row)));
  yvDlgDestroy(row);
  EXPECT_EQ(dlgTable.count, 0);
  EXPECT_TRUE(pl::isEnabled(mainWindow()));
}

TEST_F(Dialogs, EngineTitlesShorterThanTwoCharactersGiveNoCaption) {
  int row = -1;
  struct Case {
    const char* title;
    bool caption;
  } cases[] = {{"X", false}, {"", false}, {nullptr, false}, {"XY", true}};
  for (const Case& c : cases) {
    yvDlgCreate(row, c.title, 10, 10, 100, 60);
    // The whole mask is compared, because a caption style can consist of several bits and a
    // nonzero test would pass on just one of them.
    EXPECT_EQ((pl::styleOf(dialogWindow(row)) & pl::ws::caption) == pl::ws::caption, c.caption)
        << (c.title ? c.title : "null");
    yvDlgDestroy(row);
  }
}

TEST_F(Dialogs, EngineEditBoxesAndTheirBlankRules) {
  int row = -1;
  yvDlgCreate(row, "Edits", 10, 10, 100, 60);
  // yvDlgEditBox shows nothing when the text starts with a blank. yvDlgEditBox2, chosen by second,
  // keeps a leading blank and empties only the text that is a single blank.
  struct Case {
    bool second;
    const char* text;
    const char* shown;
  } cases[] = {{false, " leading", ""},
               {false, "plain", "plain"},
               {true, " leading", " leading"},
               {true, " ", ""},
               {false, " ", ""}};
  // The boxes all stay in one dialog, so each needs its own id for yvDlgGetText to read the right
  // one.
  int id = 1;
  for (const Case& c : cases) {
    if (c.second) {
      yvDlgEditBox2(row, c.text, 1, id, 0, 0, 60, 12);
    } else {
      yvDlgEditBox(row, c.text, 1, id, 0, 0, 60, 12);
    }
    char text[32];
    int length = 0;
    yvDlgGetText(row, id, text, 31, length);
    EXPECT_EQ(std::string(text, static_cast<std::size_t>(length)), c.shown) << c.text;
    ++id;
  }
}

TEST_F(Dialogs, EngineCaptionsGoToTheWidgetThatHasTheId) {
  int row = -1;
  yvDlgCreate(row, "Captions", 10, 10, 100, 60);
  yvDlgPushButton(row, "Push", 0, 1, 0, 0, 30, 12);
  yvDlgCheckBox(row, "Check", 2, 0, 0, 30, 12);
  yvDlgLabel(row, "Label", 1, 3, 0, 0, 30, 8);
  // Id 0 addresses the dialog's own title, so the widgets here are numbered from 1, across all
  // kinds.
  yvDlgSetCaption(row, 0, "New title");
  yvDlgSetCaption(row, 1, "Pushed");
  yvDlgSetCaption(row, 2, "Checked");
  yvDlgSetCaption(row, 3, "Labelled");
  const Dlg_Row& r = dlgTable.rows[static_cast<std::size_t>(row)];
  EXPECT_EQ(pl::windowText(dialogWindow(row)), "New title");
  EXPECT_EQ(pl::windowText(window(r.pushButtons[0].window)), "Pushed");
  EXPECT_EQ(r.checkBoxes[0].caption, "Checked");
  EXPECT_EQ(r.labels[0].text, "Labelled");
}

TEST_F(Dialogs, EngineFontsAndWidths) {
  int row = -1;
  yvDlgCreate(row, "Fonts", 10, 10, 100, 60);
  yvDlgFixedFont(row);
  EXPECT_EQ(dlgTable.rows[static_cast<std::size_t>(row)].font, dlgFonts.fixed);
  EXPECT_EQ(dlgFontMode(), 1);
  yvDlgDefaultFont(row);
  EXPECT_NE(dlgTable.rows[static_cast<std::size_t>(row)].font, dlgFonts.fixed);
  int width = 0;
  yvDlgTextWidth(row, "", width);
  // An empty text measures 1, not 0.
  EXPECT_EQ(width, 1);
  // No dialog has row 12345. The fixed font's width depends on the text alone, so the row does not
  // matter.
  yvDlgFixedTextWidth(12345, "abc", width);
  EXPECT_EQ(width, dlgFixedTextWidth("abc"));
  // The font mode is kept outside the dialog's row, so it is put back to 0 for the tests that
  // follow.
  dlgSetFontMode(0);
}

TEST_F(Dialogs, DisplayOptionsLeaveBarsGivenNegativeArguments) {
  int before[7], after[7];
  yvGetDisplayOptions(before[0], before[1], before[2], before[3], before[4], before[5], before[6]);
  yvSetDisplayOptions(-1, -1, -1, -1, -1, -1, -1);
  yvGetDisplayOptions(after[0], after[1], after[2], after[3], after[4], after[5], after[6]);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(after[i], before[i]) << i;
  yvSetDisplayOptions(0, -1, -1, -1, -1, -1, -1);
  // menu starts at 1, so the 0 expected below must come from the call. The other six values all
  // land in ignore.
  int menu = 1, ignore = 0;
  yvGetDisplayOptions(menu, ignore, ignore, ignore, ignore, ignore, ignore);
  EXPECT_EQ(menu, 0);
}
