#include "base/pending.h"
#include "gui/dialog_texts.h"

// The file-open dialog with its hook and the two directory choosers are not
// built yet: each is cancelled.

void dlgOpenFileName(const char*, int&, char*, int&, const char*, int& nameLength, int& nameOffset,
                     int& extensionOffset, const char*, int& error) {
  YV_PENDING();
  nameLength = 0;
  nameOffset = 0;
  extensionOffset = 0;
  error = 1;  // cancelled, no dialog error
}

void dlgChooseSubDir(const char*, char* chosen, int& count) {
  YV_PENDING();
  if (chosen) chosen[0] = '\0';
  count = 0;
}

void dlgChooseAltDir(const char*, char* chosen, int& count) {
  YV_PENDING();
  if (chosen) chosen[0] = '\0';
  count = 0;
}
