#include <string>

#include "base/pending.h"
#include "gui/dialog_hooks.h"

void dlgSaveUnderMoveOff() { YV_PENDING(); }
void dlgSaveUnderMoveOn() { YV_PENDING(); }
int Backup_Dialog(int&, int&, int& status, int&) {
  YV_PENDING();
  status = 3;  // cancelled: no dialog yet
  return 0;
}
void guiSetPictureName(const char*) { YV_PENDING(); }
void guiResetCursorMode() { YV_PENDING(); }
