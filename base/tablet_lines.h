#pragma once
// The reader of the digitiser tablet's lines over any source of bytes (the
// serial port, or the bytes a test or fuzz target gives).
#include <string>

namespace yv {

// One round of waiting for a byte: the byte (0-255), kNoByte when none came
// within the round, kReadFailed with the errno in error.
class Tablet_Bytes {
 public:
  static constexpr int kNoByte = -1, kReadFailed = -2;
  virtual ~Tablet_Bytes() = default;
  virtual int next(int& error) = 0;
};

// Reads one line of expected characters into the field (digits kept, other
// characters above 13 as blanks, a NUL after the last), as Read_Serial_Line
// does: up to 6000 attempts, each from the next line feed on. An expected
// length above 39 (or above the field's room for the NUL) is cut to it.
// silentRounds rounds without a byte end the read with status 3000.
void readTabletLine(Tablet_Bytes& bytes, int expected, int silentRounds, int& status, int& count,
                    std::string& text);

}  // namespace yv
