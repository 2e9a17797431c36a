#include "base/pending.h"
#include "gui/dialog_texts.h"

// The two directory choosers are not built yet: each is cancelled.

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
