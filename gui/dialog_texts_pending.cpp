#include "base/pending.h"
#include "gui/dialog_texts.h"

// No dialog exists yet: every control is missing and every question is
// cancelled.

void dlgLastAnswer(char* buffer, int& length) {
  YV_PENDING();
  if (buffer) buffer[0] = '\0';
  length = 0;
}

void dlgAskText(const char*, const char*, char* answer, int, int& length, int& status) {
  YV_PENDING();
  if (answer) answer[0] = '\0';
  length = 0;
  status = -1;
}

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
