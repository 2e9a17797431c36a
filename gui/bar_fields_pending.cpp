#include "base/pending.h"
#include "gui/bar_fields.h"

// Pending: the window layer's dialogs and bars are not built yet.
int dlgDefaultTextWidth(int, const char*) {
  YV_PENDING();
  return 1;
}
void dlgEditText(const char*, char* result, int& status, int) {
  YV_PENDING();
  if (result != nullptr) result[0] = '\0';
  status = 1;  // cancelled
}
