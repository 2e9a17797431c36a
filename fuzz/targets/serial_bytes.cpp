// The bytes of the digitiser tablet's port: a text decoded with the serial
// escapes (at most 80 characters of it) and the whole input read as tablet
// lines of several expected lengths, then silence.
#include <algorithm>
#include <cstring>
#include <string>

#include "base/serial_port.h"
#include "base/tablet_lines.h"
#include "fuzz/fuzz_support.h"

namespace {

class InputBytes : public yv::Tablet_Bytes {
 public:
  InputBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  int next(int& /*error*/) override { return at_ < size_ ? data_[at_++] : kNoByte; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  char text[81] = {};
  std::memcpy(text, data, std::min<std::size_t>(size, 80));
  Decode_Serial_Escapes(text);
  for (int expected : {-1, 0, 5, 39, 60}) {
    InputBytes bytes(data, size);
    int status = 0, count = 0;
    std::string field(40, ' ');
    yv::readTabletLine(bytes, expected, 2, status, count, field);
    if (field.size() != 40 || count < 0 || count > 39) __builtin_trap();
  }
  return 0;
}
