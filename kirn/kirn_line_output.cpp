// Building and writing the current line of a KIRN program's file.
#include <algorithm>
#include <cstdio>
#include <string>

#include "kirn/kirn_files.h"

namespace {

using yv::kirn_files::kLineChars;

// A width beyond the line cannot show more than the line holds: widths are
// kept within it so that a huge one costs nothing.
int boundedWidth(int width) { return std::clamp(width, -(kLineChars + 1), kLineChars + 1); }

Kirn_File_Entry& currentEntry() { return Kirn_Files.table[Kirn_Files.currentFile]; }

// Appends what the format writes, cut where the line would pass its size.
template <typename... Values>
void appendFormatted(const char* format, Values... values) {
  char piece[1024];
  const int n = std::snprintf(piece, sizeof piece, format, values...);
  if (n <= 0) return;
  Kirn_File_Entry& e = currentEntry();
  const std::size_t room =
      static_cast<std::size_t>(kLineChars) - std::min(e.line.size(), std::size_t{kLineChars});
  e.line.append(piece, std::min({static_cast<std::size_t>(n), sizeof piece - 1, room}));
  e.length = static_cast<int>(e.line.size());
}

}  // namespace

void Kirn_Append_Int(int widthFlag, int width, int value) {
  if (widthFlag == 0)
    appendFormatted(" %d", value);
  else
    appendFormatted(" %*d", boundedWidth(width), value);
}

void Kirn_Append_Real(int mode, int width, int decimals, double value) {
  // A negative number of decimals reads as none given (the default six);
  // more than the line can hold are of no use.
  const int places = decimals < 0 ? 6 : std::min(decimals, kLineChars);
  if (mode == 0)
    appendFormatted(" %f", value);
  else if (mode == 1)
    appendFormatted(" %*f", boundedWidth(width), value);
  else
    appendFormatted(" %*.*f", boundedWidth(width), places, value);
}

void Kirn_Append_Text(std::string_view text, int widthFlag, int width) {
  const std::string used(
      text.substr(0, std::min(text.find('\0'), text.size())).substr(0, kLineChars));
  if (widthFlag == 0)
    appendFormatted("%s", used.c_str());
  else
    appendFormatted("%*s", boundedWidth(width), used.c_str());
}

void Kirn_Append_Blanks(int widthFlag, int width) {
  if (widthFlag == 0)
    appendFormatted("%c", ' ');
  else
    appendFormatted("%*c", boundedWidth(width), ' ');
}

void Kirn_Write_Line(int newline, std::string& text, int& fileNumber) {
  fileNumber = Kirn_Files.currentFile;
  Kirn_File_Entry& e = currentEntry();
  if (fileNumber == 0) {
    text = e.line;
  } else if (e.handle != nullptr) {
    std::fputs(e.line.c_str(), e.handle);
    std::fputc(newline != 0 ? '\n' : ' ', e.handle);
    std::fflush(e.handle);
  }
  e.line.clear();
  e.position = 0;
  e.length = 0;
}
