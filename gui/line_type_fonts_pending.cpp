/*
 * Gives an empty name of length 0 for whatever index is asked.
 */
#include "base/pending.h"
#include "gui/line_type_fonts.h"

void lineTypeFontName(char* buffer, int& length, int /*index*/) {
  YV_PENDING();
  if (buffer) buffer[0] = '\0';
  length = 0;
}
