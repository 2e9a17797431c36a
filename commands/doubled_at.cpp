/*
 * Turns each doubled @ into one byte 127 in place, then blanks the freed tail and shortens the
 * length.
 */
#include "commands/circle_storing.h"

void Collapse_Doubled_At(char* text, int /*reserved*/, int& length) {
  constexpr char kAt = '@', kMarker = 127;
  int out = 0;
  for (int in = 0; in < length; ++in, ++out) {
    if (text[in] == kAt && in + 1 < length && text[in + 1] == kAt) {
      // Three in a row give the marker and one plain @.
      text[out] = kMarker;
      ++in;
    } else {
      text[out] = text[in];
    }
  }
  for (int i = out; i < length; ++i) text[i] = ' ';
  length = out;
}
