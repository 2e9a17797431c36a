#include <string>

#include "base/pending.h"
#include "gui/dialog_hooks.h"

namespace {
std::string g_pictureName;
}

int Backup_Dialog(int&, int&, int& status, int&) {
  YV_PENDING();
  status = 3;  // cancelled: no dialog yet
  return 0;
}
void guiSetPictureName(const char* name) {
  YV_PENDING();
  g_pictureName = name ? name : "";
}
void guiResetCursorMode() { YV_PENDING(); }

namespace yv {
const std::string& pictureName() { return g_pictureName; }
}  // namespace yv
