// The backslash escapes of the texts sent to the digitiser tablet.
#include <cstdio>
#include <cstring>

#include "base/serial_port.h"

namespace {

constexpr int kLimit = 80;

// The character of a one-letter escape, or -1.
int letterEscape(char c) {
  switch (c) {
    case '\\': return '\\';
    case 'n': return 10;
    case 'r': return 13;
    case ' ': return ' ';
    case 't': return 9;
    case '^': return 30;
    default: return -1;
  }
}

}  // namespace

void Decode_Serial_Escapes(char* text) {
  if (text == nullptr) return;
  // A copy of at most 80 characters, so that the scan never reads past the
  // text's end and the result can be written over it.
  char copy[kLimit + 1] = {};
  for (int i = 0; i < kLimit && text[i] != '\0'; ++i) copy[i] = text[i];
  int out = 0;
  int i = 0;
  while (i < kLimit && copy[i] != '\0' && copy[i] != ' ') {
    const char c = copy[i];
    if (c != '\\' || i == kLimit - 1) {
      text[out++] = c;
      ++i;
      continue;
    }
    // A backslash at the end takes the end as its character.
    if (copy[i + 1] == '\0') break;
    const int letter = letterEscape(copy[i + 1]);
    if (letter >= 0) {
      text[out++] = static_cast<char>(letter);
      i += 2;
      continue;
    }
    // Up to three characters read as a decimal number; only those left
    // before the end of the text are consumed.
    char digits[4] = {};
    int taken = 0;
    while (taken < 3 && i + 1 + taken < kLimit && copy[i + 1 + taken] != '\0') {
      digits[taken] = copy[i + 1 + taken];
      ++taken;
    }
    int value = 0;
    if (std::sscanf(digits, "%3d", &value) == 1) {
      text[out++] = static_cast<char>(value);
      i += 1 + taken;
    } else {
      text[out++] = copy[i + 1];
      i += 2;
    }
  }
  text[out] = '\0';
}
