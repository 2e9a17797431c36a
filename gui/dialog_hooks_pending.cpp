#include "base/pending.h"
#include "gui/dialog_hooks.h"

int Backup_Dialog(int&, int&, int& status, int&) {
  YV_PENDING();
  status = 3;  // cancelled: no dialog yet
  return 0;
}
