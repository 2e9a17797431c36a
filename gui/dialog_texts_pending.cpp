#include "base/pending.h"
#include "gui/dialog_texts.h"

// The file-open dialog with its hook is not built yet: it is cancelled.

void dlgOpenFileName(const char*, int&, char*, int&, const char*, int& nameLength, int& nameOffset,
                     int& extensionOffset, const char*, int& error) {
  YV_PENDING();
  nameLength = 0;
  nameOffset = 0;
  extensionOffset = 0;
  error = 1;  // cancelled, no dialog error
}
