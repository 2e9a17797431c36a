#pragma once
// Dialog fonts, the engine's small text dialogs and the fields of the status
// line and tool bar, as the engine's bridges reach them (NUL-terminated
// texts).

// dlgSetFontMode is the dialog table's.
#include "gui/dlg_table.h"

// Width of a text in dialog base units of the default dialog font, plus 1.
int dlgDefaultTextWidth(int ignored, const char* text);
// A one-line edit of a text of up to 512 characters; OK copies it to result.
void dlgEditText(const char* text, char* result, int& status, int dialogNumber);
void dlgCloseOptionDialogs();
// Nothing while the bar is off.
void gxSetStatusField(int field, const char* text);
void gxSetToolbarField(int field, const char* text);
void gxSelectToolbarEntry(int field, int index);
