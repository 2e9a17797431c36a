// The engine's entry points into the dialog layer.
#include "gui/dlg_engine.h"

#include <cstring>

#include "base/engine_reset.h"
#include "base/settings.h"
#include "graphics/device_primitives.h"
#include "graphics/dialog_display.h"
#include "gui/dlg_events.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/event_reader.h"
#include "gui/main_layout.h"
#include "gui/main_window.h"
#include "shell/toolbox_visibility.h"

YV_ENGINE_RECORD(Engine_Dialog_Common_Record, Engine_Dialog_Common);

namespace {

// In characters: an empty title or "A" counts as none, "AB" is kept.
constexpr int kShortestTitle = 2;

// The length of an item read into buffer, 0 when it was not read.
void itemLength(bool read, const char* buffer, int& length) {
  // The read is made as the caller's argument, so the buffer is already filled here. When it
  // failed, the buffer is not looked at, since it may hold no terminated text.
  length = read && buffer != nullptr ? static_cast<int>(std::strlen(buffer)) : 0;
}

}  // namespace

void yvDlgCreate(int& row, const char* title, int x, int y, int width, int height) {
  // A null title is passed on as it is; the test for null must come first because strlen cannot
  // take one.
  if (title != nullptr && std::strlen(title) < static_cast<std::size_t>(kShortestTitle))
    title = nullptr;
  row = dlgCreate(title, x, y, width, height, nullptr, nullptr);
}

void yvDlgDefaultFont(int row) { dlgSetFontCode(row, 1); }

void yvDlgFixedFont(int row) {
  dlgSetFontCode(row, 2);
  // Unlike the font code, the mode is set without a row, so the call is not tied to this dialog.
  dlgSetFontMode(1);
}

void yvDlgPushButton(int row, const char* text, int flags, int id, int x, int y, int w, int h) {
  dlgPushButton(row, text, flags, id, x, y, w, h);
}

// The Msg forms take a message number where the plain forms take a text; the other arguments keep
// their order.
void yvDlgPushButtonMsg(int row, int message, int flags, int id, int x, int y, int w, int h) {
  dlgPushButtonMsg(row, message, flags, id, x, y, w, h);
}

void yvDlgCheckBox(int row, const char* text, int id, int x, int y, int w, int h) {
  dlgCheckBox(row, text, id, x, y, w, h);
}

void yvDlgCheckBoxMsg(int row, int message, int id, int x, int y, int w, int h) {
  dlgCheckBoxMsg(row, message, id, x, y, w, h);
}

void yvDlgRadioButton(int row, const char* text, int group, int id, int x, int y, int w, int h) {
  dlgRadioButton(row, text, group, id, x, y, w, h);
}

void yvDlgRadioButtonMsg(int row, int message, int group, int id, int x, int y, int w, int h) {
  dlgRadioButtonMsg(row, message, group, id, x, y, w, h);
}

void yvDlgLabel(int row, const char* text, int alignment, int id, int x, int y, int w, int h) {
  dlgLabel(row, text, alignment, id, x, y, w, h);
}

void yvDlgLabelMsg(int row, int message, int alignment, int id, int x, int y, int w, int h) {
  dlgLabelMsg(row, message, alignment, id, x, y, w, h);
}

void yvDlgGroupBox(int row, const char* text, int x, int y, int w, int h) {
  dlgGroupBox(row, text, x, y, w, h);
}

void yvDlgGroupBoxMsg(int row, int message, int x, int y, int w, int h) {
  dlgGroupBoxMsg(row, message, x, y, w, h);
}

void yvDlgEditBox(int row, const char* text, int style, int id, int x, int y, int w, int h) {
  // The whole text is dropped, not just the blank: " abc" gives an empty box.
  if (text != nullptr && text[0] == ' ') text = nullptr;
  dlgEditBox(row, text, style, id, x, y, w, h);
}

void yvDlgEditBox2(int row, const char* text, int style, int id, int x, int y, int w, int h) {
  // Here " abc" is kept, which is the difference from yvDlgEditBox; callers that need leading
  // blanks depend on it.
  if (text != nullptr && std::strcmp(text, " ") == 0) text = nullptr;
  dlgEditBox(row, text, style, id, x, y, w, h);
}

void yvDlgEditBoxMsg(int row, int message, int style, int id, int x, int y, int w, int h) {
  dlgEditBoxMsg(row, message, style, id, x, y, w, h);
}

// The argument after the row is accepted but not used.
void yvDlgSpinEdit(int row, int, int id, int x, int y, int w, int h, int minimum, int maximum,
                   int position) {
  dlgSpinEdit(row, id, x, y, w, h, minimum, maximum, position);
}

void yvDlgIcon(int row, const char* name, int icon, int x, int y, int w, int h) {
  dlgIcon(row, name, icon, x, y, w, h);
}

void yvDlgFrame(int row, int value, int filled, int x, int y, int w, int h) {
  // The flag is reduced to 0 or 1 before it is narrowed. A plain cast to unsigned char would turn
  // 256 into 0 and lose the fill.
  dlgFrame(row, 0, value, static_cast<unsigned char>(filled != 0), x, y, w, h);
}

GxHandle yvDlgComboBox(int row, int type, int id, int x, int y, int w, int h) {
  return dlgComboBox(row, type, id, x, y, w, h);
}

GxHandle yvDlgComboBox2(int row, int styleOrType, int id, int x, int y, int w, int h,
                        const int* factor) {
  // The pointer decides and not the number behind it: a factor of 0 still makes a palette combo.
  // styleOrType is passed to either call in the same place.
  if (factor != nullptr) return dlgPaletteCombo(row, styleOrType, id, x, y, w, h, *factor);
  return dlgComboBox(row, styleOrType, id, x, y, w, h);
}

void yvDlgListBox(int row, int extraStyle, int id, int x, int y, int w, int h) {
  dlgListBox(row, extraStyle, id, x, y, w, h);
}

void yvDlgShow(int row, int flag) {
  // Only the low byte counts, so 257 acts as 1 and 256 as 0.
  dlgShow(row, static_cast<unsigned char>(flag & 0xFF));
  flush_output();
}

void yvDlgWaitEvent(int row, int& id, int& value, int& notification) {
  id = dlgWaitEvent(row, value, notification);
}

// The row goes first, so that messages still queued, including those its removal causes, are
// handled afterwards. The key is cleared last, so that one delivered while those messages are
// handled is forgotten as well.
void yvDlgDestroy(int row) {
  dlgDestroy(row);
  gxFlushMessages();
  clear_window_key();
}

void yvDlgGetText(int row, int id, char* buffer, int n, int& length) {
  int got = dlgGetText(row, id, buffer, n);
  // A negative result is reported as length 0, so the engine never sees a negative length.
  length = got > 0 ? got : 0;
}

void yvDlgGetText2(int row, int id, char* buffer, int n, int& length) {
  yvDlgGetText(row, id, buffer, n, length);
}

void yvDlgSetText(int row, int id, const char* text) { dlgSetText(row, id, text); }

// The id alone does not tell the kind of control, so the kinds are tried in turn: edit box, label,
// push button. An id found in none of them is taken for a check box or radio button. When controls
// of different kinds share an id, the first kind tried wins.
void yvDlgSetTextMsg(int row, int id, int message) {
  if (dlgFindControl(row, kDlgEdit, id) >= 0) {
    dlgSetTextMsg(row, id, message);
  } else if (dlgFindControl(row, kDlgLabel, id) >= 0) {
    dlgSetLabelMsg(row, id, message);
  } else if (dlgFindControl(row, kDlgPushButton, id) < 0) {
    // Reached when the id is not a push button either; the test is for absence, so the button case
    // is the last branch.
    dlgSetCheckTextMsg(row, id, message);
  } else {
    dlgSetButtonTextMsg(row, id, message);
  }
}

// Id 0 is settled before any lookup, so a label made with id 0 cannot be changed through this
// call. Push buttons are tried before labels, the reverse of yvDlgSetTextMsg, and edit boxes are
// not looked for.
void yvDlgSetCaption(int row, int id, const char* text) {
  if (id == 0) {
    dlgSetTitle(row, text);
  } else if (dlgFindControl(row, kDlgPushButton, id) >= 0) {
    dlgSetButtonText(row, id, text);
  } else if (dlgFindControl(row, kDlgLabel, id) < 0) {
    dlgSetCheckText(row, id, text);
  } else {
    dlgSetLabel(row, id, text);
  }
}

void yvDlgSelectText(int row, int id, int from, int to) { dlgSelectText(row, id, from, to); }
void yvDlgSetFocus(int row, int kind, int id) { dlgSetFocus(row, kind, id); }

void yvDlgMoveCursorTo(int row, int kind, int id, int dx, int dy) {
  dlgMoveCursorTo(row, kind, id, dx, dy);
}

void yvDlgTextWidth(int row, const char* text, int& width) { width = dlgTextWidth(row, text); }
// The row is ignored, because the width in the fixed font is asked for without naming a dialog.
void yvDlgFixedTextWidth(int, const char* text, int& width) { width = dlgFixedTextWidth(text); }

void yvDlgComboAdd(int row, int id, const char* text) { dlgComboAdd(row, id, text); }
void yvDlgComboReset(int row, int id) { dlgComboReset(row, id); }
void yvDlgComboFillMsg(int row, int id, int first, int n) { dlgComboFillMsg(row, id, first, n); }
void yvDlgComboSelect(int row, int id, int index) { dlgComboSelect(row, id, index); }

void yvDlgComboItem(int row, int id, int index, char* buffer, int n, int& length) {
  int data = 0;
  // dlgComboItem takes the size before the buffer, while dlgListItem takes it after. The item's
  // data value is read but not handed to the engine.
  itemLength(dlgComboItem(row, id, index, n, buffer, data), buffer, length);
}

// Items added by the engine carry the data value 0.
void yvDlgListAdd(int row, int id, const char* text) { dlgListAdd(row, id, text, 0); }
void yvDlgListReset(int row, int id) { dlgListReset(row, id); }
void yvDlgListFillMsg(int row, int id, int first, int n) { dlgListFillMsg(row, id, first, n); }
void yvDlgListSelect(int row, int id, int index) { dlgListSelect(row, id, index); }

void yvDlgListItem(int row, int id, int index, char* buffer, int n, int& length) {
  int data = 0;
  itemLength(dlgListItem(row, id, index, buffer, n, data), buffer, length);
}

void yvDlgToggleCheck(int row, int id) { dlgToggleCheck(row, id); }
void yvDlgSetCheck(int row, int id, int flag) { dlgSetCheck(row, id, flag); }
void yvDlgSetRadio(int row, int group, int id) { dlgSetRadio(row, group, id); }

void yvIniReadString(const char* section, const char* key, const char* defaultValue, char* buffer,
                     int size, const char* file, int& length) {
  length = iniReadString(section, key, defaultValue, buffer, size, file);
}

void yvIniReadInt(const char* section, const char* key, int defaultValue, const char* file,
                  int& value) {
  value = iniReadInt(section, key, defaultValue, file);
}

void yvIniWriteString(const char* section, const char* key, const char* value, const char* file) {
  iniWriteString(section, key, value, file);
}

void yvGetDisplayOptions(int& menu, int& sideToolbar, int& toolboxes, int& statusLine1,
                         int& statusLine2, int& textWindow, int& statusBox) {
  // The menu and toolbox states are passed on as their owners report them; the other five are
  // reduced to 0 or 1.
  menu = gxMainMenuShown();
  sideToolbar = guiSideToolbarShown() ? 1 : 0;
  toolboxes = tbToolboxesAllowed();
  statusLine1 = guiMenuToolbarShown() ? 1 : 0;
  statusLine2 = guiStatusLine2Shown() ? 1 : 0;
  textWindow = guiTextWindowShown() ? 1 : 0;
  statusBox = guiStatusBoxShown() ? 1 : 0;
}

void yvSetDisplayOptions(int menu, int sideToolbar, int toolboxes, int statusLine1, int statusLine2,
                         int textWindow, int statusBox) {
  // Every call below uses the threshold 1: a negative value changes nothing, 0 hides the bar and 1
  // or more shows it.
  auto apply = [](int value, void (*show)(), void (*hide)(), int threshold) {
    if (value < 0) return;
    if (value >= threshold) {
      show();
    } else {
      hide();
    }
  };
  // The menu and the toolboxes do not go through apply, because their functions take the value
  // itself instead of being a show and hide pair.
  if (menu >= 0) gxShowMainMenu(menu);
  apply(sideToolbar, guiShowSideToolbar, guiHideSideToolbar, 1);
  if (toolboxes >= 0) tbSetToolboxesVisible(toolboxes);
  apply(statusLine1, guiShowMenuToolbar, guiHideMenuToolbar, 1);
  apply(statusLine2, guiShowStatusLine2, guiHideStatusLine2, 1);
  apply(textWindow, guiShowTextWindow, guiHideTextWindow, 1);
  apply(statusBox, guiShowStatusBox, guiHideStatusBox, 1);
  // The layout is done once after all the changes, and also when every argument was negative.
  guiLayoutBars();
}

void yvShowMainMenu(int flag) { gxShowMainMenu(flag); }
