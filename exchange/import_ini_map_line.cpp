// One line of a mapping file (dxflayer.ini, dxfblock.ini, dxfltyp7.ini).
#include "exchange/import_ini.h"

namespace {

constexpr std::size_t kKept = 99;
constexpr int kStored = 10;

// After CR or LF: a CR LF pair is one line end.
void endLine(int c, Dxf_Map_Stream& s) {
  if (c == '\r') {
    const int n = std::getc(s.file);
    if (n != '\n' && n != EOF) std::ungetc(n, s.file);
  }
  ++s.nextLine;
}

// From after "/*" to the next "*/" (any "*" before the "/" closes it, so a
// row of stars ends a comment as well), then the rest of that line with its
// line end.
void skipComment(Dxf_Map_Stream& s) {
  int previous = 0;
  for (;;) {
    const int c = std::getc(s.file);
    if (c == EOF) return;
    if (c == '\r' || c == '\n') {
      endLine(c, s);
      previous = 0;
      continue;
    }
    if (previous == '*' && c == '/') break;
    previous = c;
  }
  for (;;) {
    const int c = std::getc(s.file);
    if (c == EOF) return;
    if (c == '\r' || c == '\n') {
      endLine(c, s);
      return;
    }
  }
}

}  // namespace

int dxf_map_line(std::string& buffer, Dxf_Map_Stream& s) {
  buffer.clear();
  bool stored = false;
  s.line = s.nextLine;
  if (s.file == nullptr) return EOF;
  for (;;) {
    const int c = std::getc(s.file);
    if (c == EOF) return stored ? kStored : EOF;
    if (c == '\r' || c == '\n') {
      endLine(c, s);
      return stored ? kStored : c;
    }
    if (c == '/') {
      const int n = std::getc(s.file);
      if (n == '*') {
        skipComment(s);
        continue;
      }
      if (n != EOF) std::ungetc(n, s.file);
    }
    if (!stored) s.line = s.nextLine;  // the line the text comes from
    stored = true;
    if (buffer.size() < kKept) buffer.push_back(static_cast<char>(c));
  }
}
