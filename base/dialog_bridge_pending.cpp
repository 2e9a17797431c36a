#include "base/dialog_bridge.h"
#include "base/pending.h"

// Pending: the dialog bridge of the window layer is not built yet; no
// dialog is shown and no control holds a text.
void yvDlgCreate(int& row, const char*, int, int, int, int) {
  YV_PENDING();
  row = 0;
}
void yvDlgFixedFont(int) { YV_PENDING(); }
void yvDlgLabel(int, const char*, int, int, int, int, int, int) { YV_PENDING(); }
void yvDlgPushButton(int, const char*, int, int, int, int, int, int) { YV_PENDING(); }
void yvDlgEditBox(int, const char*, int, int, int, int, int, int) { YV_PENDING(); }
void yvDlgSetCaption(int, int, const char*) { YV_PENDING(); }
void yvDlgIcon(int, const char*, int, int, int, int, int) { YV_PENDING(); }
void yvDlgListAdd(int, int, const char*) { YV_PENDING(); }
void yvDlgTextWidth(int, const char*, int& width) {
  YV_PENDING();
  width = 0;
}
void yvDlgGetText(int, int, char* buffer, int n, int& length) {
  YV_PENDING();
  if (buffer != nullptr && n > 0) buffer[0] = '\0';
  length = 0;
}
void yvDlgDestroy(int) { YV_PENDING(); }
