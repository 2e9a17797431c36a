#include "base/tablet_lines.h"

#include <algorithm>

#include "base/serial_port.h"

namespace {

constexpr int kAttempts = 6000;
constexpr int kLongestLine = 39;
constexpr int kSearchLimit = 600000;  // counter of the search for a line start
constexpr int kNoLineStart = 3000, kOverflow = 4000, kShortLine = 5000;
constexpr int kLineFeed = 10, kCarriageReturn = 13;

// The next byte's low 7 bits, asking the abort test each round; false with
// the status when the read ends.
bool nextByte(yv::Tablet_Bytes& bytes, int silentRounds, int& byte, int& status) {
  for (int silent = 0;;) {
    const int abort = Serial_Read_Abort();
    if (abort != 0) {
      status = abort;
      return false;
    }
    int error = 0;
    const int b = bytes.next(error);
    if (b >= 0) {
      byte = b & 0x7F;
      return true;
    }
    if (b == yv::Tablet_Bytes::kReadFailed) {
      status = kNoLineStart + error;
      return false;
    }
    if (++silent >= silentRounds) {
      status = kNoLineStart;
      return false;
    }
  }
}

}  // namespace

namespace yv {

void readTabletLine(Tablet_Bytes& bytes, int expected, int silentRounds, int& status, int& count,
                    std::string& text) {
  status = 0;
  count = 0;
  if (text.empty()) text.assign(1, '\0');
  const int room = static_cast<int>(text.size()) - 1;
  const int e = std::clamp(expected, 0, std::min(kLongestLine, room));
  bool overflow = false;
  int last = 0;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    int byte = 0;
    // The start of a line: the byte after the next line feed.
    for (int counter = 0;;) {
      if (!nextByte(bytes, silentRounds, byte, status)) return;
      counter += 10;
      if (counter > kSearchLimit) {
        status = kNoLineStart;
        return;
      }
      if (byte == kLineFeed) break;
    }
    int stored = 0;
    overflow = false;
    for (;;) {
      if (!nextByte(bytes, silentRounds, byte, status)) return;
      if (byte == kCarriageReturn || byte == kLineFeed) break;
      if (stored == e) {
        overflow = true;
        break;
      }
      const bool digit = byte >= '0' && byte <= '9';
      text[static_cast<std::size_t>(stored++)] =
          byte > 13 && !digit ? ' ' : static_cast<char>(byte);
    }
    text[static_cast<std::size_t>(stored)] = '\0';
    // A NUL from the tablet ends the line there.
    last = static_cast<int>(std::find(text.begin(), text.begin() + stored, '\0') - text.begin());
    if (!overflow && last == e) {
      count = e;
      return;
    }
  }
  status = overflow ? kOverflow : last + kShortLine;
}

}  // namespace yv
