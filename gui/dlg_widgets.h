#pragma once
// Widgets of the dialogs: each is a child window of one of the toolkit's
// control classes with a control id from the control-id table, and a record
// in its row's array of that kind. Callers name a widget by row and their own
// id; the windows see only the control id, which maps back to that id.
//
// Positions and sizes are base units of the row unless said. A creator given
// a row that is not a live row makes nothing and returns 0.
#include "gui/dlg_table.h"

// A grid item of owner buttons and owner menus.
struct Dlg_Owner_Item {
  int id = 0;
  int controlUserId = 0;
  const char* first = nullptr;
  const char* second = nullptr;
};

// ---- creators (each returns the control's window handle unless said)
GxHandle dlgEditBox(int row, const char* text, int styleCode, int id, int x, int y, int w, int h);
GxHandle dlgEditBoxMsg(int row, int message, int styleCode, int id, int x, int y, int w, int h);
// An edit box (style code 1, no text) with an up-down control beside it;
// returns the edit box.
GxHandle dlgSpinEdit(int row, int id, int x, int y, int w, int h, int minimum, int maximum,
                     int position);
GxHandle dlgBitmap(int row, int id, int controlUserId, const char* name, int ignored, int x, int y,
                   int w, int h);
// Returns the area's window-table index (-1 when it could not be made). Unit
// mode 0: all four in base units; 2: x and y in base units, w and h in
// pixels; any other: all in pixels.
int dlgGraphicArea(int row, int id, int x, int y, int w, int h, unsigned char border,
                   Dlg_Area_Paint paint, int unitMode);
GxHandle dlgComboBox(int row, int type, int id, int x, int y, int w, int h);
GxHandle dlgColourCombo(int row, int extraStyle, int id, int x, int y, int w, int h,
                        Dlg_Item_Painter painter);
GxHandle dlgPaletteCombo(int row, int extraStyle, int id, int x, int y, int w, int h, int factor);
GxHandle dlgStyleList(int row, int extraStyle, int id, int x, int y, int w, int h,
                      Dlg_Item_Painter painter);
// A negative id makes a plain system list box with the id made positive.
GxHandle dlgListBox(int row, int extraStyle, int id, int x, int y, int w, int h);
GxHandle dlgGroupBox(int row, const char* caption, int x, int y, int w, int h);
GxHandle dlgGroupBoxMsg(int row, int message, int x, int y, int w, int h);
GxHandle dlgIcon(int row, const char* name, int icon, int x, int y, int w, int h);
// x, y, w, h in pixels.
GxHandle dlgOwnerButton(int row, const char* first, const char* second, int id, int controlUserId,
                        int x, int y, int w, int h, int momentary);
GxHandle dlgOwnerMenu(int row, const char* first, const char* second, int id, int controlUserId,
                      int x, int y, int w, int h, int momentary);
GxHandle dlgPushButton(int row, const char* caption, int flags, int id, int x, int y, int w, int h);
GxHandle dlgPushButtonMsg(int row, int message, int flags, int id, int x, int y, int w, int h);
GxHandle dlgRadioButton(int row, const char* caption, int group, int id, int x, int y, int w,
                        int h);
GxHandle dlgRadioButtonMsg(int row, int message, int group, int id, int x, int y, int w, int h);
GxHandle dlgCheckBox(int row, const char* caption, int id, int x, int y, int w, int h);
GxHandle dlgCheckBoxMsg(int row, int message, int id, int x, int y, int w, int h);
// n boxes with ids first, first + 1, ..., each h lower; returns n.
int dlgCheckBoxColumn(int row, const char* const* captions, int n, int firstId, int x, int y, int w,
                      int h);
GxHandle dlgFrame(int row, int id, int value, unsigned char filled, int x, int y, int w, int h);
// Alignment 1 left, 2 centred, 3 right; negative: the display layer's small
// font, or its large font when -alignment is above 10 (then divided by 10).
// w = -1: as wide as the text has characters.
GxHandle dlgLabel(int row, const char* text, int alignment, int id, int x, int y, int w, int h);
GxHandle dlgLabelMsg(int row, int message, int alignment, int id, int x, int y, int w, int h);

// ---- grids of owner buttons and owner menus (x, y base units; w, h pixels)
void dlgOwnerButtonRows(int row, const Dlg_Owner_Item* items, int n, int x, int y, int w, int h,
                        int perLine, int ignored, int momentary);
int dlgOwnerButtonColumns(int row, const Dlg_Owner_Item* items, int n, int x, int y, int w, int h,
                          int ignored, int perColumn, int momentary);
void dlgOwnerMenuRows(int row, const Dlg_Owner_Item* items, int n, int x, int y, int w, int h,
                      int perLine, int ignored, int momentary);
int dlgOwnerMenuColumns(int row, const Dlg_Owner_Item* items, int n, int x, int y, int w, int h,
                        int ignored, int perColumn, int momentary);

// ---- colour combos
void dlgSetColourEntry(int row, int id, int entry, int first, int green, int blue, int second,
                       int green2, int blue2);
void yvSetColourEntry(int& row, int& id, int& entry, int& first, int& green, int& blue, int& second,
                      int& green2, int& blue2);
void dlgSetColourFactor(int row, int id, int factor);
// The standard painter: a swatch (and a lower half) and the item's text.
void dlgPaintColourItem(const Dlg_Draw_Item& request);
// The width of the swatch of an item e pixels high with the factor.
int dlgSwatchWidth(int e, int factor);
// The item height of owner-drawn combos.
int dlgMeasureComboItem();

// ---- focus list and control ids
void dlgAddFocus(int row, int kind, GxHandle window, int id);
int dlgControlUserId(int controlId);

// ---- removal and moving
void dlgRemovePushButton(int row, int id);
void dlgDestroyBitmaps(int row);
int dlgMoveControl(int row, int kind, int id, int x, int y, int w, int h);
int dlgShowList(int row, int kind, int id, int flag);

// ---- lookups by handle
int dlgIconId(GxHandle handle);
int dlgBitmapId(int row, GxHandle handle);
int dlgStyleListFlag(int row, GxHandle handle);

namespace yv {
// The window style of a push button with those flags.
std::uint32_t pushButtonStyle(int flags);
// The lower-case character after the first "&" of a caption, 0 for none.
char captionMnemonic(const std::string& caption);
}  // namespace yv
