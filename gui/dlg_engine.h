#pragma once
// The dialog layer as the drawing engine calls it: one entry point per
// operation, named yvDlg and the operation, taking the engine's row word and
// NUL-terminated texts (the display layer's blank-padded wrappers trim the
// engine's fields first). Each forwards to the dialog layer; a few add a rule
// of their own. Results come back through references.
#include "gui/dlg_table.h"

// The words of the engine's shared dialog record that the interface and its
// wrappers use.
struct Engine_Dialog_Common_Record {
  int row = -1;              // the dialog the engine's dialog code builds and waits on
  int pendingFixedFont = 0;  // 1: the next dialog made by the wrapper gets the fixed font
  int listDialogMode = 0;    // the engine's list and text dialogs
  int buttonRowKind = 0;
  int layout[4] = {0, 0, 0, 0};
  int startMessageWidth = 190;  // base units of the start-message window
};
extern Engine_Dialog_Common_Record Engine_Dialog_Common;

// A title of fewer than 2 characters makes a dialog without caption; no
// callback, no menu.
void yvDlgCreate(int& row, const char* title, int x, int y, int width, int height);
void yvDlgDefaultFont(int row);
// The fixed-pitch font on the row, then font mode 1.
void yvDlgFixedFont(int row);
void yvDlgPushButton(int row, const char* text, int flags, int id, int x, int y, int w, int h);
void yvDlgPushButtonMsg(int row, int message, int flags, int id, int x, int y, int w, int h);
void yvDlgCheckBox(int row, const char* text, int id, int x, int y, int w, int h);
void yvDlgCheckBoxMsg(int row, int message, int id, int x, int y, int w, int h);
void yvDlgRadioButton(int row, const char* text, int group, int id, int x, int y, int w, int h);
void yvDlgRadioButtonMsg(int row, int message, int group, int id, int x, int y, int w, int h);
void yvDlgLabel(int row, const char* text, int alignment, int id, int x, int y, int w, int h);
void yvDlgLabelMsg(int row, int message, int alignment, int id, int x, int y, int w, int h);
void yvDlgGroupBox(int row, const char* text, int x, int y, int w, int h);
void yvDlgGroupBoxMsg(int row, int message, int x, int y, int w, int h);
// A text whose first character is a blank makes an empty edit box.
void yvDlgEditBox(int row, const char* text, int style, int id, int x, int y, int w, int h);
// Only a text of exactly one blank makes an empty edit box.
void yvDlgEditBox2(int row, const char* text, int style, int id, int x, int y, int w, int h);
void yvDlgEditBoxMsg(int row, int message, int style, int id, int x, int y, int w, int h);
void yvDlgSpinEdit(int row, int ignored, int id, int x, int y, int w, int h, int minimum,
                   int maximum, int position);
void yvDlgIcon(int row, const char* name, int icon, int x, int y, int w, int h);
void yvDlgFrame(int row, int value, int filled, int x, int y, int w, int h);
GxHandle yvDlgComboBox(int row, int type, int id, int x, int y, int w, int h);
// With a factor: a palette combo; without (nullptr): a combo box of the type.
GxHandle yvDlgComboBox2(int row, int styleOrType, int id, int x, int y, int w, int h,
                        const int* factor);
void yvDlgListBox(int row, int extraStyle, int id, int x, int y, int w, int h);
// The low byte of the flag: 1 shows, anything else hides.
void yvDlgShow(int row, int flag);
void yvDlgWaitEvent(int row, int& id, int& value, int& notification);
// Destroys the row, handles every queued message and forgets the last key
// typed while the dialog had the keyboard.
void yvDlgDestroy(int row);
// Copies up to n characters of the control's text into buffer (n + 1 room);
// length out (0 when there is no such text).
void yvDlgGetText(int row, int id, char* buffer, int n, int& length);
void yvDlgGetText2(int row, int id, char* buffer, int n, int& length);
void yvDlgSetText(int row, int id, const char* text);
void yvDlgSetTextMsg(int row, int id, int message);
// id 0: the dialog's caption; else the push button's, check box's or radio
// button's caption, or else the label's text.
void yvDlgSetCaption(int row, int id, const char* text);
void yvDlgSelectText(int row, int id, int from, int to);
void yvDlgSetFocus(int row, int kind, int id);
void yvDlgMoveCursorTo(int row, int kind, int id, int dx, int dy);
void yvDlgTextWidth(int row, const char* text, int& width);
void yvDlgFixedTextWidth(int row, const char* text, int& width);
void yvDlgComboAdd(int row, int id, const char* text);
void yvDlgComboReset(int row, int id);
void yvDlgComboFillMsg(int row, int id, int first, int n);
void yvDlgComboSelect(int row, int id, int index);
void yvDlgComboItem(int row, int id, int index, char* buffer, int n, int& length);
void yvDlgListAdd(int row, int id, const char* text);
void yvDlgListReset(int row, int id);
void yvDlgListFillMsg(int row, int id, int first, int n);
void yvDlgListSelect(int row, int id, int index);
void yvDlgListItem(int row, int id, int index, char* buffer, int n, int& length);
void yvDlgToggleCheck(int row, int id);
void yvDlgSetCheck(int row, int id, int flag);
void yvDlgSetRadio(int row, int group, int id);

// The settings service for the engine; lengths and values out.
void yvIniReadString(const char* section, const char* key, const char* defaultValue, char* buffer,
                     int size, const char* file, int& length);
void yvIniReadInt(const char* section, const char* key, int defaultValue, const char* file,
                  int& value);
void yvIniWriteString(const char* section, const char* key, const char* value, const char* file);

// The main window's bars for the engine. A negative argument leaves its bar.
void yvGetDisplayOptions(int& menu, int& sideToolbar, int& toolboxes, int& statusLine1,
                         int& statusLine2, int& textWindow, int& statusBox);
void yvSetDisplayOptions(int menu, int sideToolbar, int toolboxes, int statusLine1, int statusLine2,
                         int textWindow, int statusBox);
void yvShowMainMenu(int flag);
