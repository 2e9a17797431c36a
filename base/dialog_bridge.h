#pragma once
// The window layer's dialog operations as the engine's bridges reach them:
// texts are NUL-terminated.

void yvDlgCreate(int& row, const char* title, int x, int y, int width, int height);
// The alternate (fixed) dialog font on a new dialog, then font mode 1.
void yvDlgFixedFont(int row);
void yvDlgLabel(int row, const char* text, int alignment, int id, int x, int y, int w, int h);
void yvDlgPushButton(int row, const char* text, int flags, int id, int x, int y, int w, int h);
void yvDlgEditBox(int row, const char* text, int style, int id, int x, int y, int w, int h);
void yvDlgSetCaption(int row, int id, const char* text);
void yvDlgIcon(int row, const char* name, int icon, int x, int y, int w, int h);
void yvDlgListAdd(int row, int id, const char* text);
void yvDlgTextWidth(int row, const char* text, int& width);
// Copies up to n characters of the control's text into buffer; length out.
void yvDlgGetText(int row, int id, char* buffer, int n, int& length);
void yvDlgDestroy(int row);
