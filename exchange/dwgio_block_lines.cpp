// Lines of a block-cached file: a line ends in CR, LF, CR LF or LF CR.
#include "exchange/dwgio.h"

namespace {

// After a line end byte, the other line end byte of a pair is consumed; any
// other byte is put back, and reaching the end there still leaves the line
// counted (the end is found by the next read).
void takePairedLineEnd(Block_File& f, int lineEnd) {
  if (f.endFlag) return;
  const int pair = lineEnd == '\r' ? '\n' : '\r';
  const int next = dwgio_bgetc(&f);
  if (f.endFlag) {
    f.endFlag = 0;
    return;
  }
  if (next != pair) dwgio_bungetc(next, &f);
}

}  // namespace

char* dwgio_bgets(char* buffer, int n, Block_File* file) {
  Block_File& f = *file;
  if (n <= 0 || f.endFlag) return nullptr;
  dwgio_bstamp(file);
  char* p = buffer;
  int left = n;
  int last = -1;
  // A line longer than the buffer is cut after n - 1 bytes, and the rest is
  // left for the next call: no byte is read that has no room.
  while (left > 1 && last != '\r' && last != '\n' && !f.endFlag) {
    last = dwgio_bgetc(&f);
    *p++ = static_cast<char>(last);
    --left;
  }
  if (f.endFlag) {
    // The last byte stored is the end's 0; a call that finds nothing before
    // the end gives no line rather than an empty one.
    --p;
    if (p == buffer) return nullptr;
  }
  *p = '\0';
  if (last == '\r' || last == '\n') takePairedLineEnd(f, last);
  return p;
}
