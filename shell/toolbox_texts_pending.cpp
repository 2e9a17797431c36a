#include "base/pending.h"
#include "shell/toolbox_texts.h"

// No toolbox exists yet: every text is empty.

void tbButtonText(int, int, char* buffer, int& length) {
  YV_PENDING();
  if (buffer) buffer[0] = '\0';
  length = 0;
}

void tbEntryTexts(int, char* name, int& nameLength, char* command, int& commandLength) {
  YV_PENDING();
  if (name) name[0] = '\0';
  if (command) command[0] = '\0';
  nameLength = 0;
  commandLength = 0;
}
