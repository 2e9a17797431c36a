/*
 * Formats and parses single colour-table lines in fixed columns, without touching a file; a colour
 * written as asterisks is refused when read back.
 */
#include "files/colour_table_lines.h"

#include <cstdio>

namespace yv::clf {

namespace {
std::string rightAligned(int value, int width) {
  char text[16];
  const int n = std::snprintf(text, sizeof text, "%*d", width, value);
  // snprintf returns the length the number needs: 1234567 in six columns gives 7, so asterisks
  // replace it.
  if (n < 0 || n > width) return std::string(static_cast<std::size_t>(width), '*');
  return text;
}
}  // namespace

std::string colourLine(int colour, int pen) {
  return rightAligned(colour, kColourColumns) + "," + rightAligned(pen - 1, 2);
}

bool readColourField(std::string_view line, int& colour) {
  const std::string_view field = line.substr(0, kColourColumns);
  int sign = 1, value = 0;
  bool digits = false, signSeen = false;
  for (const char c : field) {
    // Blanks are skipped even between digits, so "1 2" reads as 12.
    if (c == ' ' || c == '\r' || c == '\n') continue;
    if ((c == '-' || c == '+') && !digits && !signSeen) {
      signSeen = true;
      if (c == '-') sign = -1;
      continue;
    }
    if (c < '0' || c > '9') return false;
    digits = true;
    value = value * 10 + (c - '0');  // six columns at most: no overflow
  }
  if (signSeen && !digits) return false;
  colour = sign * value;
  return true;
}

}  // namespace yv::clf
