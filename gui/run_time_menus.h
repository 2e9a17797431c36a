#pragma once
#include <string>

// The run-time menus that KIRN programs build: a menu bar of their own on
// the main window whose items start KIRN procedures, and menu bars on their
// dialogs whose items arrive as dialog events. The interpreter passes every
// argument by reference; menu handles travel as plain integers.
//
// Rows and menu handles the program passes are checked: an unknown row or
// handle changes nothing. Texts are read up to n characters (at most 259, and
// never past their end) into a copy; the program's buffer is not written.

// At most this many items per dialog and on the main menu table.
inline constexpr int kKirnMenuItemLimit = 100;
// Texts are cut at this many characters.
inline constexpr int kKirnTextLimit = 259;

// One item a program appended to its main-window menu bar.
struct Kirn_Main_Item {
  int userId = 0;
  int commandId = 0;
  int procedure = 0;
  int argument = 0;
};
struct Kirn_Menu_State {
  Kirn_Main_Item items[kKirnMenuItemLimit];
  int count = 0;
  unsigned kirnBar = 0;  // the program's bar on the main window, 0 none
  int disabled = 0;      // 1 while a procedure started from that bar runs
};
extern Kirn_Menu_State Kirn_Menus;

// At most n characters of the program's text (at most the limit), never read
// past its end: the copy the menus and fonts use.
std::string kirnCutText(const char* text, int n);

void kirnCreateMenu(unsigned& menu);
void kirnCreatePopupMenu(unsigned& menu);
void kirnAppendPopup(unsigned& menu, unsigned& popup, const char* text, int& n);
void kirnAppendDialogItem(int& row, unsigned& menu, int& userId, const char* text, int& n);
void kirnAppendMainItem(unsigned& menu, int& userId, const char* text, int& n, int& procedure,
                        int& argument);
void kirnAppendSeparator(unsigned& menu);
void kirnSetDialogMenu(int& row, unsigned& menu);
void kirnSetMainMenu(unsigned& menu);
void kirnEnableMainMenu(int& flag);
void kirnClearMainItems();
void kirnClearDialogItems(int& row);

void dlgAppendPopup(unsigned menu, unsigned popup, const char* text);
void dlgAppendDialogItem(int row, unsigned menu, int userId, const char* text);
void dlgAppendMainItem(unsigned menu, int userId, const char* text, int procedure, int argument);
void dlgClearMainItems();
void dlgClearDialogItems(int row);

// True while a KIRN program's run-time menu bar exists.
int guiKirnMenuExists();
// True while a KIRN program has greyed its run-time menu bar.
int guiKirnMenuGreyed();
// Runs the procedure of the first main-menu item with that user id, the bar
// greyed meanwhile; nothing while an earlier one still runs.
void guiRunKirnMenuItem(int value);
// The menu handle word of the program's run-time menu bar (0 none).
unsigned guiKirnMenuHandle();
