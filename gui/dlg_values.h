#pragma once
// Widgets by row and user id: the lookups every operation starts with (with
// their negative codes), texts, check and radio states, list and combo
// contents and selections, latched owner buttons, push-button styles,
// enabled state and the keyboard focus. They work on the live controls; the
// records keep only what they list.
//
// Lookup codes: -2 no widget of that kind has the id, -3 the kind has no
// lookup, -4 the row is not a live row.
#include "gui/dlg_table.h"

// ---- lookups
int dlgFindControl(int row, int kind, int id);
// The row holding a record of that kind with the handle, and its index; -1
// when none; -3 for a kind without this lookup.
int dlgFindByHandle(int& row, int& index, GxHandle handle, int kind);
// The window handle (what 1) or the colour (what 2) of the first widget of
// the row with that id; nullptr when none.
int* dlgControlColourField(int row, int id);
GxHandle* dlgControlWindowField(int row, int id);
int dlgFindListIndex(int row, int kind, int id);
// The kind of the first widget of the row with the id (lookup order of the
// records), 0 when none.
int dlgKindOfId(int row, int id);

// ---- texts
// id 0: the dialog's title; else the first line of the edit box or the text
// of the combo box with the id; at most n characters into buffer (which
// holds n + 1), terminated; the length. The lookup error for a bad row.
int dlgGetText(int row, int id, char* buffer, int n);
int dlgSetText(int row, int id, const char* text);
int dlgSetTextMsg(int row, int id, int message);
void dlgSelectText(int row, int id, int from, int to);
int dlgSetButtonText(int row, int id, const char* text);
int dlgSetButtonTextMsg(int row, int id, int message);
int dlgSetLabel(int row, int id, const char* text);
int dlgSetLabelMsg(int row, int id, int message);
int dlgSetCheckText(int row, int id, const char* text);
int dlgSetCheckTextMsg(int row, int id, int message);

// ---- check boxes and radio buttons
int dlgToggleCheck(int row, int id);
int dlgSetCheck(int row, int id, int flag);
// The check state of the check box (or else radio button) with the id; the
// lookup error when there is none.
int dlgCheckState(int row, int id);
int dlgSetRadio(int row, int group, int id);
void dlgCheckRadio(int row, int index);

// ---- owner buttons and owner menus
int dlgLatchOwnerButton(int row, int id);
int dlgLatchOwnerMenu(int row, int id);
void dlgLatchOwnerButtonByControl(int controlUserId);
void dlgLatchOwnerMenuByControl(int controlUserId);
int dlgOwnerButtonLatched(int controlUserId);
void dlgSetOwnerButtonLatched(int controlUserId);

// ---- push buttons
void dlgSetButtonValue(int row, int id, int value);
int dlgButtonValueOfHandle(GxHandle handle);
void dlgSetButtonStyle(GxHandle handle, int type);
void yvDlgSetButtonStyle(int& row, int& id, int& type);
GxHandle dlgDefaultButton(int& id);

// ---- list boxes
int dlgListAdd(int row, int id, const char* text, int scroll);
int dlgListSelect(int row, int id, int index);
void dlgListReset(int row, int id);
int dlgListFill(int row, int id, const char* const* texts, int n);
void dlgListFillMsg(int row, int id, int first, int n);
bool dlgListItem(int row, int id, int index, char* buffer, int n, int& data);
int dlgListSelectRange(int row, int id, int from, int to, int flag);
bool dlgListIsSelected(int row, int id, int index);
// The current selection of the list box, -1 none (the lookup error when none).
int dlgListSelection(int row, int id);

// ---- style lists
struct Dlg_Style_Item {
  char text[32];
  int data;
};
void dlgStyleListReset(int row, int id);
int dlgStyleListSelect(int row, int id, int index);
int dlgStyleListFind(int row, int id, const char* text);
int dlgStyleListFill(int row, int id, const Dlg_Style_Item* items, int n);

// ---- combo boxes and colour combos
struct Dlg_Combo_Item {
  const char* text;
  int data;
};
int dlgComboAdd(int row, int id, const char* text);
void dlgComboReset(int row, int id);
int dlgComboSelect(int row, int id, int index);
void dlgColourComboSelect(int row, int id, int index);
int dlgComboFind(int row, int id, const char* text);
int dlgColourComboFind(int row, int id, const char* text);
int dlgComboFill(int row, int id, const Dlg_Combo_Item* items, int n);
int dlgColourComboFill(int row, int id, const Dlg_Combo_Item* items, int n);
void dlgComboFillMsg(int row, int id, int first, int n);
int dlgComboSelection(int row, int kind, int id);
bool dlgComboItem(int row, int id, int index, int n, char* buffer, int& data);
void dlgComboCloseUp(int row, int id);
void dlgColourComboCloseUp(int row, int id);

// ---- enabled state, focus and pointer
void dlgDisableControl(int row, int kind, int id);
void dlgEnableControl(int row, int kind, int id);
int dlgSetFocus(int row, int kind, int id);
void dlgMoveCursorTo(int row, int kind, int id, int dx, int dy);

namespace yv {
// The window of the widget of that kind and id, 0 when none.
GxHandle dialogWidgetWindow(int row, int kind, int id);
// Copies at most n characters of the text into buffer (n + 1 room),
// terminated; the length copied.
int copyBounded(const std::string& text, char* buffer, int n);
}  // namespace yv
