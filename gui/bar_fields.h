#pragma once
// Dialog fonts, the engine's small text dialogs and the fields of the status
// line and tool bar, as the engine's bridges reach them (NUL-terminated
// texts).

// dlgSetFontMode is the dialog table's.
#include "gui/dlg_table.h"

// Width of a text in dialog base units of the default dialog font (the
// system font, bold metrics), plus 1, whatever the dialog.
int dlgDefaultTextWidth(int ignored, const char* text);
// The text editor (titled by message dialogNumber) for a text of up to 512
// characters, its trailing blanks left out; character 127 shows as "@@".
// OK copies the edited text, terminated, into result (room for 513) and
// gives status 0; Cancel copies the text it was given and gives 1.
void dlgEditText(const char* text, char* result, int& status, int dialogNumber);
void dlgCloseOptionDialogs();
// Nothing while the bar is off.
void gxSetStatusField(int field, const char* text);
// Paints the message line (the status line's message field and the text
// window) at once: a long command's progress is seen while it runs. Each is
// painted at most once a frame; the newest text shows at the next paint.
void gxShowMessageLineNow();
void gxSetToolbarField(int field, const char* text);
void gxSelectToolbarEntry(int field, int index);
